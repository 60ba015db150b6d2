/*
 * Checks the rank of a ticket among all k-number combinations of 1..n in lexicographic order, and
 * the reverse mapping from a rank back to ticket text. It also checks exact binomial counts,
 * including counts too large for 64 bits. Each case pairs a ticket with its expected rank, and the
 * inverse must rebuild the same ticket with one leading space.
 */
#include "core/csn.h"

#include "core/bilhete.h"

#include <gtest/gtest.h>

using namespace kembra;

namespace {

struct CasoCsn {
    const char* bilhete;
    int n, k;
    double csn;
};

TEST(Csn, RanksAndTheirInverse) {
    // The last rank equals C(n, k), so " 55 56 57 58 59 60" takes the highest rank of the 60/6
    // game. In the 100/5 case, "00" takes the place of 100.
    const double ultimoMega = combinacao(60, 6);
    const double ultimoCem = combinacao(100, 5);
    // Worked number for the third case: 01 02 03 04 05 06 is rank 1, and each later sixth number
    // adds one rank, so 01 02 03 04 05 60 is rank 60 - 5 = 55.
    const CasoCsn casos[] = {
        {" 01 02 03 04 05 06", 60, 6, 1},
        {" 01 02 03 04 05 07", 60, 6, 2},
        {" 01 02 03 04 05 60", 60, 6, 55},
        {" 55 56 57 58 59 60", 60, 6, ultimoMega},
        {" 96 97 98 99 00", 100, 5, ultimoCem},
        {"01 02 03 04 06", 25, 5, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bilhete);
        const auto r = calculacsn(c.bilhete, c.n, c.k);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(*r, c.csn);
        // The expected text is the trimmed ticket with one space in front, so "01 02 03 04 06",
        // which has no leading space, still has to come back as " 01 02 03 04 06".
        EXPECT_EQ(combinacaoDoCsn(static_cast<Natural128>(c.csn), c.n, c.k), " " + std::string(apara(c.bilhete)));
    }
}

TEST(Csn, BothDirectionsInvertEachOtherOverAWholeGame) {
    const int n = 12, k = 5;
    // 792 = C(12, 5). Each ticket is five numbers of three characters (" dd"), which gives the
    // length of 15 checked below.
    const auto total = static_cast<unsigned>(binomialExato(n, k));
    ASSERT_EQ(total, 792u);
    std::string anterior;
    for (unsigned s = 1; s <= total; ++s) {
        const auto texto = combinacaoDoCsn(s, n, k);
        ASSERT_EQ(texto.size(), 15u);
        // anterior starts empty, so the first comparison always holds. After that, each rank must
        // produce text that is strictly greater than the one before it.
        ASSERT_LT(anterior, texto) << s; // lexicographic order of the list
        ASSERT_EQ(csnInteiro(texto, n, k), static_cast<long long>(s));
        anterior = texto;
    }
}

TEST(Csn, UnreadableTicketsAndOutOfRangeRanks) {
    // A short ticket, a non-numeric token and n = 0 must each give no rank rather than a wrong
    // one.
    EXPECT_FALSE(calculacsn(" 01 02 03", 60, 6).has_value()); // fewer than k numbers
    EXPECT_FALSE(calculacsn(" 01 02 xx 04 05 06", 60, 6).has_value());
    EXPECT_FALSE(calculacsn(" 01 02 03 04 05 06", 0, 6).has_value());
    // Ranks run from 1 to C(n, k), so 0 and C(n, k) + 1 both give an empty string.
    EXPECT_EQ(combinacaoDoCsn(0, 60, 6), "");
    EXPECT_EQ(combinacaoDoCsn(binomialExato(60, 6) + 1, 60, 6), "");
}

TEST(Csn, ExactBinomialsBeyondSixtyFourBits) {
    // C(100, 50) = 100891344545564193334812497256
    const Natural128 esperado =
        static_cast<Natural128>(100891344545564ULL) * 1000000000000000ULL + 193334812497256ULL;
    EXPECT_TRUE(binomialExato(100, 50) == esperado);
    // C(25, 15) = 3268760 fits exactly in a double, so the exact and floating-point binomials must
    // agree.
    EXPECT_EQ(static_cast<double>(binomialExato(25, 15)), combinacao(25, 15));
}

} // namespace
