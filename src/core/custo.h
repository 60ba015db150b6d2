// Theoretical cost of a closure and pt_BR number text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kembra {

struct DadosCusto {
    std::string_view jogo;        // game name as the catalogue spells it ("Megasena", "Lotofacil", ...)
    std::size_t linhas = 0;       // tickets in the closure
    int marcado = 0;              // numbers per ticket
    double preco = 0.0;           // price of the simple bet of the game
    std::size_t linhasTrevo = 0;  // lines of the trevo list (+Milionária)
    int trevosPorBilhete = 2;
    bool espelho = false;         // Lotomania mirror bet
};

// Cost of the closure; 0 for games without a price.
double calculavalor(const DadosCusto& d);

// Default price of the simple bet of a game, 0 when it has none.
double precoPadrao(std::string_view jogo);

// pt_BR text: thousands dot, decimal comma ("1.234,50").
std::string formataDecimal(double v, int casas);
// Decimal digits with a thousands dot ("1234567" -> "1.234.567").
std::string agrupaMilhares(std::string_view digitos);
// A rough duration: "2,3 anos", "12 dias", "1 h 05 min", "3 min 07 s", "42 s".
std::string duracaoAproximada(double segundos);

} // namespace kembra
