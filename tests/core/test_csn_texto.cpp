/*
 * Checks the conversion of 128-bit ranks to and from decimal text, and checks that random ranks
 * fall only in 1..C(n, k).
 */
#include "core/aleatorio.h"
#include "core/csn.h"

#include <gtest/gtest.h>

#include <set>

using namespace kembra;

TEST(CsnTexto, RanksBeyondSixtyFourBitsAsDecimalText) {
    const auto c = binomialExato(100, 50);
    EXPECT_EQ(textoNatural(c), "100891344545564193334812497256");
    EXPECT_TRUE(naturalDoTexto(" 100891344545564193334812497256 ") == c);
    EXPECT_EQ(textoNatural(0), "0");
    // The last string has 42 digits, which is more than a 128-bit unsigned value can hold (39
    // digits at most), so it must be rejected.
    const char* invalidos[] = {"", "12a", "-3", "1 2", "999999999999999999999999999999999999999999"};
    for (const char* t : invalidos)
        EXPECT_FALSE(naturalDoTexto(t).has_value()) << t;
}

TEST(CsnTexto, RandomRankCoversOneToTotalOnly) {
    // With n = 7 and k = 6 there are exactly 7 ranks, and 400 draws from seed 3 are expected to
    // hit every one of them.
    AleatorioPadrao rng(3);
    std::set<unsigned> vistos;
    for (int i = 0; i < 400; ++i)
        vistos.insert(static_cast<unsigned>(csnAleatorio(7, 6, rng)));
    EXPECT_EQ(vistos, (std::set<unsigned>{1, 2, 3, 4, 5, 6, 7}));
    const auto total = binomialExato(100, 50);
    for (int i = 0; i < 50; ++i) {
        const auto s = csnAleatorio(100, 50, rng);
        ASSERT_TRUE(s >= 1 && s <= total);
    }
    // When k exceeds n there are no combinations, and the draw returns 0.
    EXPECT_TRUE(csnAleatorio(5, 6, rng) == 0);
}
