// Lotogol: five matches, each team's goals as one of the classes 0, 1, 2, 3, "+". A ticket is one score per
// match, written "1x0 2x2 0x+ 3x1 +x0" (19 characters). For the closure a match is one position whose value
// is the score pair (first · 5 + second); the selector ticks classes per team (box k, 1 … 50: team
// ⌈k/5⌉, class (k − 1) mod 5).
#pragma once

#include "jogoslaterais.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kembra {

inline constexpr RegrasLaterais kRegrasLotogol{5, 25};
inline constexpr RegrasLaterais kSeletorLotogol{10, 5};
inline constexpr int kJogosLotogol = 5;
inline constexpr std::size_t kLarguraLotogol = 19;
inline constexpr std::string_view kExtensaoLotogol = ".lotogol";

// A score class from its character ("0" … "3", "+"); -1 otherwise.
int classeGol(char c);
char caractereGol(int classe);

std::optional<Mascara> leBilheteLotogol(std::string_view texto);
std::string textoBilheteLotogol(const Mascara& m);
// The selector's boxes a ticket ticks.
Mascara marcasDoBilheteLotogol(const Mascara& bilhete);

// Team positions with one … five ticked classes.
std::array<int, 5> contaSeletorLotogol(const Mascara& marcas);
// The closure's selection: per match, the score pairs of the ticked classes.
SelecaoLateral selecaoLotogol(const Mascara& marcas);
Mascara completaLotogol(const Mascara& marcas, Aleatorio& rng);
int ajustaGarantiaLotogol(int garantia);

// Complete mode when the guarantee is 5 and nothing is kept.
void geraLotogol(const Mascara& marcas, int garantia, const FiltroLateral* filtro,
                 std::vector<Mascara>& bilhetes, const std::atomic<bool>& parar,
                 ProgressoLateral* progresso = nullptr);

// A filter pattern: five groups, a group that is not a score ("-x-") matching nothing.
std::optional<Mascara> padraoLotogol(std::string_view texto);
// The typed pattern as stored: each group trimmed, anything not three characters long becomes "-x-".
std::string normalizaPadraoLotogol(std::string_view texto);
// A result "1x0 2x2 0x+ 3x1 +x0"; nullopt unless every match is a score.
std::optional<Mascara> leResultadoLotogol(std::string_view texto);

std::string mensagemFormatoLotogol();
// "Kembra_GL_3gr_se5.txt"
std::string nomePadraoLotogol(int garantia, int condicao);

} // namespace kembra
