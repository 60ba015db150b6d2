// Exact counts of draws beyond 64 bits (C(100, 50) ~ 1e29), on the project's one 128-bit integer.
#pragma once

#include "natural128.h"

#include <cstdint>
#include <string>

namespace kembra {

class ContagemExata {
public:
    constexpr ContagemExata() = default;
    constexpr ContagemExata(std::uint64_t v) : valor_(v) {} // NOLINT: a count converts implicitly
    static constexpr ContagemExata de(Natural128 v) {
        ContagemExata c;
        c.valor_ = v;
        return c;
    }

    friend constexpr bool operator==(const ContagemExata&, const ContagemExata&) = default;
    friend constexpr auto operator<=>(const ContagemExata& a, const ContagemExata& b) { return a.valor_ <=> b.valor_; }
    // Wraps past 2^128, which no binomial up to C(100, 50) approaches.
    friend constexpr ContagemExata operator+(const ContagemExata& a, const ContagemExata& b) {
        return de(a.valor_ + b.valor_);
    }

    constexpr Natural128 valor() const { return valor_; }
    bool cabe64() const { return (valor_ >> 64) == 0; }
    std::uint64_t baixo() const { return static_cast<std::uint64_t>(valor_); }
    long double aproximado() const;
    std::string texto() const;        // "4191844505805495"
    std::string textoMilhares() const; // "4.191.844.505.805.495"

private:
    Natural128 valor_ = 0;
};

// C(n, r) exactly for n up to 100; 0 when r < 0 or r > n.
ContagemExata sorteiosExatos(int n, int r);

} // namespace kembra
