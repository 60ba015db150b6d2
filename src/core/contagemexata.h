// Exact counts of draws beyond 64 bits (C(100, 50) ~ 1e29) in plain 64-bit words, for every compiler.
#pragma once

#include <cstdint>
#include <string>

namespace kembra {

class ContagemExata {
public:
    constexpr ContagemExata() = default;
    constexpr ContagemExata(std::uint64_t v) : baixo_(v) {} // NOLINT: a count converts implicitly

    friend constexpr bool operator==(const ContagemExata&, const ContagemExata&) = default;
    friend constexpr auto operator<=>(const ContagemExata& a, const ContagemExata& b) {
        return a.alto_ != b.alto_ ? a.alto_ <=> b.alto_ : a.baixo_ <=> b.baixo_;
    }
    // Wraps past 2^128, which no binomial up to C(100, 50) approaches.
    friend constexpr ContagemExata operator+(ContagemExata a, const ContagemExata& b) {
        const std::uint64_t baixo = a.baixo_ + b.baixo_;
        a.alto_ += b.alto_ + (baixo < a.baixo_ ? 1 : 0);
        a.baixo_ = baixo;
        return a;
    }

    bool cabe64() const { return alto_ == 0; }
    std::uint64_t baixo() const { return baixo_; }
    long double aproximado() const;
    // The quotient by a small divisor; `resto` gets the remainder.
    ContagemExata divide(std::uint32_t divisor, std::uint32_t& resto) const;
    std::string texto() const;        // "4191844505805495"
    std::string textoMilhares() const; // "4.191.844.505.805.495"

private:
    std::uint64_t alto_ = 0;
    std::uint64_t baixo_ = 0;
};

// C(n, r) exactly for n up to 100; 0 when r < 0 or r > n.
ContagemExata sorteiosExatos(int n, int r);

} // namespace kembra
