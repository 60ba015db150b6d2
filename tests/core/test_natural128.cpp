/*
 * Checks the portable 128-bit unsigned type, built from two 64-bit halves, against the compiler's
 * native 128-bit type where one exists. Every operator is compared on edge values and random
 * values. The integer conversions, division by zero and compile-time use are also checked.
 */
#include "core/natural128.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace kembra;

#if defined(__SIZEOF_INT128__)
namespace {

// Each conversion goes through the high and low 64-bit halves, so the two types meet only through
// uint64_t.
Natural128Nativo nativo(const Natural128Portatil& v) {
    return (static_cast<Natural128Nativo>(static_cast<std::uint64_t>(v >> 64)) << 64) |
           static_cast<std::uint64_t>(v);
}
Natural128Portatil portatil(Natural128Nativo v) {
    return (Natural128Portatil(static_cast<std::uint64_t>(v >> 64)) << 64) | static_cast<std::uint64_t>(v);
}

} // namespace

// The halves MSVC builds use give what the compiler's own 128-bit type gives, on carries, borrows, wide
// products, long division and shifts across the halves.
TEST(Natural128, MetadesComoOTipoDoCompilador) {
    // The edge values sit at the 32-bit and 64-bit limits, just past 2^64, and at all ones, where
    // carries and borrows cross the halves.
    std::vector<Natural128Nativo> valores = {0, 1, 2, 9, 10, 0xFFFFFFFFu, 0xFFFFFFFFFFFFFFFFull};
    valores.push_back(static_cast<Natural128Nativo>(0xFFFFFFFFFFFFFFFFull) + 1);
    valores.push_back(~static_cast<Natural128Nativo>(0));
    valores.push_back(static_cast<Natural128Nativo>(100891344545564ULL) * 1000000000000000ULL + 193334812497256ULL);
    // The fixed seed makes the random values the same on every run.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200; ++i) {
        const Natural128Nativo v = (static_cast<Natural128Nativo>(rng()) << 64) | rng();
        // A random right shift spreads the values over every magnitude, not just near 2^128.
        valores.push_back(v >> (rng() % 128));
    }
    for (const Natural128Nativo a : valores) {
        const Natural128Portatil pa = portatil(a);
        EXPECT_TRUE(nativo(~pa) == ~a);
        // The shifts by 63, 64 and 65 reach the boundary between the halves, and 127 moves a
        // single bit across the whole value.
        for (const int n : {0, 1, 31, 63, 64, 65, 100, 127})
            EXPECT_TRUE(nativo(pa << n) == (a << n) && nativo(pa >> n) == (a >> n)) << n;
        for (const Natural128Nativo b : valores) {
            const Natural128Portatil pb = portatil(b);
            ASSERT_TRUE(nativo(pa + pb) == a + b);
            ASSERT_TRUE(nativo(pa - pb) == a - b);
            ASSERT_TRUE(nativo(pa * pb) == a * b);
            ASSERT_TRUE(nativo(pa & pb) == (a & b) && nativo(pa | pb) == (a | b));
            ASSERT_EQ(pa < pb, a < b);
            ASSERT_EQ(pa == pb, a == b);
            // A zero divisor is skipped because native division by zero is undefined.
            if (b != 0) {
                ASSERT_TRUE(nativo(pa / pb) == a / b);
                ASSERT_TRUE(nativo(pa % pb) == a % b);
            }
        }
        EXPECT_DOUBLE_EQ(static_cast<double>(pa), static_cast<double>(a));
    }
}
#endif

TEST(Natural128, ConversoesDeInteiros) {
    EXPECT_EQ(static_cast<int>(Natural128Portatil(123) % 10), 3);
    // The portable type also defines division by zero, giving 0.
    EXPECT_TRUE(Natural128Portatil(-1) == ~Natural128Portatil(0)); // as unsigned conversion wraps
    EXPECT_TRUE(Natural128Portatil(5) / 0 == 0);
    constexpr Natural128Portatil grande = Natural128Portatil(1) << 100;
    // constexpr lets the shift be checked at compile time.
    static_assert((grande >> 100) == 1);
    // 2^100 is a power of two, so the double holds it exactly.
    EXPECT_DOUBLE_EQ(static_cast<double>(grande), 1267650600228229401496703205376.0);
}
