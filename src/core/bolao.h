// Pool ("bolão") limits of the operator per game and ticket size, and the pool check of the print tab.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kembra {

struct TLimiteBolao {
    int maximoCotas = 0;
    double minimoCota = 0;  // R$
    double minimoBolao = 0; // R$
    double maximoBolao = 0; // R$
    friend bool operator==(const TLimiteBolao&, const TLimiteBolao&) = default;
};

// The limits for a game code (`codigomodalidade`) and ticket size; `trevos` counts only for +Milionária.
// Empty when the operator allows no pool of that size.
std::optional<TLimiteBolao> limiteBolao(std::string_view jogo, int numeros, int trevos = 0);

// Largest share count the tab offers for a game before a closure exists; empty for games without pools
// ("Usar bolão" hidden).
std::optional<int> cotasMaximasDoJogo(std::string_view jogo);

// Largest value of the share-count field: a Lotofácil row sets it, other games keep the game's.
std::optional<int> maximoCaixaCotas(std::string_view jogo, const std::optional<TLimiteBolao>& limite);

struct CalculoBolao {
    std::optional<TLimiteBolao> limite;
    double valor = 0;      // pool value: the closure's cost
    double valorCota = 0;  // 0 without shares
    std::size_t jogos = 0; // tickets
    std::string veredito;  // "Bolão válido!" or the first failing rule
    bool valido = true;
};

// The pool check for a closure costing `custo`, split into `cotas` shares. `trevos` are the clover lines of
// +Milionária (the first one gives the clover count).
CalculoBolao calculaBolao(std::string_view jogo, std::span<const std::string> fechamento,
                          std::span<const std::string> trevos, double custo, int cotas);

// pt_BR money: "R$ 1.050,00".
std::string formataMoeda(double v);
// A share value keeps a third decimal when it is exact there (R$ 5,625), so a fraction of a cent shows.
std::string formataCota(double v);

} // namespace kembra
