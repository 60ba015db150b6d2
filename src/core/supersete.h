// Super Sete: seven columns drawn as one digit each; a ticket holds one to three digits per column.
// Text form: seven cells of the column's digits ascending, padded with "x" to three characters,
// separated by blanks (27 characters). Box k of the selector (1 … 70) is column ⌈k/10⌉, digit (k − 1) mod 10,
// which is also bit k of a ticket mask.
#pragma once

#include "jogoslaterais.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

inline constexpr RegrasLaterais kRegrasSuperSete{7, 10};
inline constexpr int kColunasSuperSete = 7;
inline constexpr std::size_t kLarguraSuperSete = 27;
inline constexpr std::string_view kExtensaoSuperSete = ".supersete";

std::optional<Mascara> leBilheteSuperSete(std::string_view texto);
std::string textoBilheteSuperSete(const Mascara& m);
// The ticked boxes as "01 05 12" (MaskEdit2), and back (nullopt for anything but box numbers 01 … 70).
std::string textoCaixas(const Mascara& m);
std::optional<Mascara> padraoSuperSete(std::string_view texto);

// Largest numbers per ticket the selection allows (never below 7).
int maximoNumerosSuperSete(const Mascara& marcas);
// Why tickets of `numeros` numbers cannot be drawn from the selection; empty when they can.
std::string faltaParaSuperSete(const Mascara& marcas, int numeros);
// The outcome's ticket with `extras` more ticked digits drawn at random, at most two per column until every
// column has two, then three. The selection must allow them (faltaParaSuperSete empty).
Mascara expandebilhete(const Mascara& resultado, int extras, const Mascara& marcas, Aleatorio& rng);
// Every column without a ticked digit gets one at random ("Sortear/Completar").
Mascara completaSuperSete(const Mascara& marcas, Aleatorio& rng);

// Generation; complete mode when the guarantee is 7, the tickets have 7 numbers and nothing is kept.
// Refuses (std::invalid_argument with the message) what faltaParaSuperSete names.
void geraSuperSete(const Mascara& marcas, int numeros, int garantia, const FiltroLateral* filtro,
                   Aleatorio& rng, std::vector<Mascara>& bilhetes, const std::atomic<bool>& parar,
                   ProgressoLateral* progresso = nullptr);

// A result "3 5 1 5 2 7 4": seven digits (blanks between them optional).
std::optional<Mascara> leResultadoSuperSete(std::string_view texto);
std::string textoResultadoSuperSete(const std::vector<int>& digitos);

// The operator's online numbering: 7·d + c for every digit d of column c, first digits, then second, then
// third.
std::string numeracaoOnline(const Mascara& bilhete);

std::string mensagemFormatoSuperSete();
// "Kembra_SuperSete_3gr_se7.txt"
std::string nomePadraoSuperSete(int garantia, int condicao);

} // namespace kembra
