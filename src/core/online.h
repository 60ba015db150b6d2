// The online bet list: one line per ticket with its month (Dia de Sorte), its clovers (+Milionária) or its
// team (Timemania), for pasting into the operator's online betting.
#pragma once

#include "aleatorio.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// The item list of the print tab: "Janeiro" … "Dezembro" for Dia de Sorte, else the 80 clubs.
const std::array<std::string_view, 12>& nomesMeses();
inline constexpr int kTimes = 80;
std::vector<std::string> itensOnline(std::string_view jogo);
// "ABC-RN" … "Ypiranga-RS": the club of number n on the slip (TMnn) is the n-th.
const std::array<std::string_view, kTimes>& nomesClubes();
// The operator's club text ("CRICIUMA /SC") as the list spells it ("Criciúma-SC"); a club not on the
// list keeps its text.
std::string nomeDoClube(std::string_view operador);

// Games whose closures go online with a month, a team or clovers: Timemania, Dia de Sorte, +Milionária.
bool temListaOnline(std::string_view jogo);

enum class Atribuicao { Sequencial, Aleatoria };

struct ListaOnline {
    std::string recusa; // non-empty when nothing was generated
    std::vector<std::string> linhas;
};

// `itens` are the ticked 1-based positions of the item list, in list order; +Milionária ignores them and
// pairs every clover line of `trevos` with every ticket. `aleatorio` serves "Aleatório" (a clock-seeded
// generator when null).
ListaOnline geraOnline(std::string_view jogo, std::span<const std::string> fechamento,
                       std::span<const std::string> trevos, std::span<const int> itens, Atribuicao atribuicao,
                       Aleatorio* aleatorio = nullptr);

} // namespace kembra
