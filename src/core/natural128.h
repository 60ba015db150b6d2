// An unsigned 128-bit integer for the combination ranks (C(100, 50) ~ 1e29): the compiler's own where it
// has one (GCC, Clang, MinGW-w64), else two 64-bit halves (MSVC has no 128-bit type). Defining
// KEMBRA_NATURAL128_PORTATIL makes every compiler use the halves.
#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

namespace kembra {

// Holds the value as high half times 2^64 plus low half, and every operator wraps modulo 2^128 as
// the built-in unsigned type does: carries out of the high half are dropped.
class Natural128Portatil {
public:
    constexpr Natural128Portatil() = default;
    // Integers convert as they do to the built-in unsigned type: negative ones wrap around.
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    constexpr Natural128Portatil(T v) : baixo_(static_cast<std::uint64_t>(v)) {
        // Sign extension: -1 fills both halves with ones and becomes 2^128 - 1, the same value the
        // native type would hold.
        if constexpr (std::is_signed_v<T>)
            if (v < 0) alto_ = ~std::uint64_t{0};
    }
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    explicit constexpr operator T() const {
        // Only the low half is converted, so a value of 2^64 + 5 comes out as 5.
        return static_cast<T>(baixo_);
    }
    explicit constexpr operator double() const {
        // The high half is weighted by 2^64. A double keeps 53 significant bits, so ranks near
        // C(100, 50) come out rounded rather than exact.
        return static_cast<double>(alto_) * 18446744073709551616.0 + static_cast<double>(baixo_);
    }

    friend constexpr bool operator==(const Natural128Portatil&, const Natural128Portatil&) = default;
    friend constexpr std::strong_ordering operator<=>(const Natural128Portatil& a, const Natural128Portatil& b) {
        // The high halves decide the order; the low halves are compared only when the high halves
        // are equal.
        return a.alto_ != b.alto_ ? a.alto_ <=> b.alto_ : a.baixo_ <=> b.baixo_;
    }

    friend constexpr Natural128Portatil operator+(Natural128Portatil a, const Natural128Portatil& b) {
        // The low sum wrapped exactly when it is smaller than an addend. For example, 2^64 - 1
        // plus 1 gives 0, so 1 is carried into the high half.
        const std::uint64_t baixo = a.baixo_ + b.baixo_;
        a.alto_ += b.alto_ + (baixo < a.baixo_ ? 1 : 0);
        a.baixo_ = baixo;
        return a;
    }
    friend constexpr Natural128Portatil operator-(Natural128Portatil a, const Natural128Portatil& b) {
        const std::uint64_t baixo = a.baixo_ - b.baixo_;
        // A borrow is needed when the low half of `a` is smaller. It is added to b's high half
        // before subtracting, which gives the same result as subtracting it afterwards.
        a.alto_ -= b.alto_ + (a.baixo_ < b.baixo_ ? 1 : 0);
        a.baixo_ = baixo;
        return a;
    }
    friend constexpr Natural128Portatil operator*(const Natural128Portatil& a, const Natural128Portatil& b) {
        // The low-by-low product needs all 128 bits. Each cross product lands at 2^64, so only its
        // low 64 bits matter. The high-by-high product lies wholly at 2^128 or above and is
        // dropped.
        Natural128Portatil r = produto(a.baixo_, b.baixo_);
        r.alto_ += a.baixo_ * b.alto_ + a.alto_ * b.baixo_;
        return r;
    }
    friend constexpr Natural128Portatil operator/(const Natural128Portatil& a, const Natural128Portatil& b) {
        Natural128Portatil q, r;
        divide(a, b, q, r);
        return q;
    }
    friend constexpr Natural128Portatil operator%(const Natural128Portatil& a, const Natural128Portatil& b) {
        Natural128Portatil q, r;
        divide(a, b, q, r);
        return r;
    }
    friend constexpr Natural128Portatil operator<<(Natural128Portatil a, int n) {
        // Shifts of 64 or more move the low half into the high half. A zero shift returns early
        // because `64 - n` would then shift a 64-bit word by its full width, which is undefined in
        // C++.
        if (n >= 128) return {};
        if (n >= 64) return metades(a.baixo_ << (n - 64), 0);
        if (n == 0) return a;
        return metades((a.alto_ << n) | (a.baixo_ >> (64 - n)), a.baixo_ << n);
    }
    friend constexpr Natural128Portatil operator>>(Natural128Portatil a, int n) {
        if (n >= 128) return {};
        if (n >= 64) return metades(0, a.alto_ >> (n - 64));
        if (n == 0) return a;
        return metades(a.alto_ >> n, (a.baixo_ >> n) | (a.alto_ << (64 - n)));
    }
    friend constexpr Natural128Portatil operator&(const Natural128Portatil& a, const Natural128Portatil& b) {
        return metades(a.alto_ & b.alto_, a.baixo_ & b.baixo_);
    }
    friend constexpr Natural128Portatil operator|(const Natural128Portatil& a, const Natural128Portatil& b) {
        return metades(a.alto_ | b.alto_, a.baixo_ | b.baixo_);
    }
    friend constexpr Natural128Portatil operator^(const Natural128Portatil& a, const Natural128Portatil& b) {
        return metades(a.alto_ ^ b.alto_, a.baixo_ ^ b.baixo_);
    }
    constexpr Natural128Portatil operator~() const { return metades(~alto_, ~baixo_); }

    constexpr Natural128Portatil& operator+=(const Natural128Portatil& b) { return *this = *this + b; }
    constexpr Natural128Portatil& operator-=(const Natural128Portatil& b) { return *this = *this - b; }
    constexpr Natural128Portatil& operator*=(const Natural128Portatil& b) { return *this = *this * b; }
    constexpr Natural128Portatil& operator/=(const Natural128Portatil& b) { return *this = *this / b; }
    constexpr Natural128Portatil& operator%=(const Natural128Portatil& b) { return *this = *this % b; }
    constexpr Natural128Portatil& operator&=(const Natural128Portatil& b) { return *this = *this & b; }
    constexpr Natural128Portatil& operator|=(const Natural128Portatil& b) { return *this = *this | b; }
    constexpr Natural128Portatil& operator<<=(int n) { return *this = *this << n; }
    constexpr Natural128Portatil& operator>>=(int n) { return *this = *this >> n; }

private:
    static constexpr Natural128Portatil metades(std::uint64_t alto, std::uint64_t baixo) {
        Natural128Portatil r;
        r.alto_ = alto;
        r.baixo_ = baixo;
        return r;
    }
    // The full 128-bit product of two 64-bit halves, from 32-bit pieces.
    static constexpr Natural128Portatil produto(std::uint64_t a, std::uint64_t b) {
        const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        // The middle column adds three values of at most 32 bits each. The sum fits in 64 bits,
        // and its upper bits become the carry into the high half.
        const std::uint64_t meio = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
        return metades(p11 + (p01 >> 32) + (p10 >> 32) + (meio >> 32), (meio << 32) | (p00 & 0xFFFFFFFFu));
    }
    static constexpr void divide(const Natural128Portatil& a, const Natural128Portatil& b, Natural128Portatil& quociente,
                                 Natural128Portatil& resto);

    // Both halves start at zero, so a default-constructed value is 0.
    std::uint64_t baixo_ = 0;
    std::uint64_t alto_ = 0;
};

// Bit by bit: the ranks divide a few dozen times per text, never in a hot loop. Division by zero gives zero.
constexpr void Natural128Portatil::divide(const Natural128Portatil& a, const Natural128Portatil& b,
                                          Natural128Portatil& quociente, Natural128Portatil& resto) {
    quociente = resto = {};
    if (b == 0) return;
    // Restoring long division: each step brings the next bit of `a`, from the top, into the
    // remainder. Whenever the remainder reaches `b`, it is reduced and that quotient bit is set.
    for (int bit = 127; bit >= 0; --bit) {
        resto = (resto << 1) | ((a >> bit) & 1);
        if (resto >= b) {
            resto -= b;
            quociente |= Natural128Portatil(1) << bit;
        }
    }
}

#if defined(__SIZEOF_INT128__)
// `__extension__` keeps pedantic GCC and Clang builds from warning about the non-standard 128-bit
// type.
__extension__ typedef unsigned __int128 Natural128Nativo;
#endif

#if defined(__SIZEOF_INT128__) && !defined(KEMBRA_NATURAL128_PORTATIL)
using Natural128 = Natural128Nativo;
#else
using Natural128 = Natural128Portatil;
#endif

} // namespace kembra
