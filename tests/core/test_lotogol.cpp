/*
 * Exercises the Lotogol tickets of five games, each printed as a score like 1x0 with 0 to 3 or +
 * per side. It covers reading and printing tickets, generating tickets from per-team class marks
 * at a chosen guarantee, counting the selector and applying a side filter. It also checks tickets
 * against a result. The helpers build a mark mask from space-separated groups and collect the
 * generated tickets as text.
 */
#include "core/lotogol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kembra {
namespace {

using ::testing::ElementsAre;

// Ticks per team the classes of its group: "01 0+ 1 2 3 3 + + 0 1" (ten groups).
Mascara marcas(const std::string& grupos) {
    Mascara m;
    int t = 0;
    // Each group is one team, in order, so ten groups make five games. t is the team index, and
    // every character in a group marks one class for that team.
    for (const auto g : divide(grupos, " ")) {
        for (char c : g)
            m.marca(kSeletorLotogol.bit(t, classeGol(c)));
        ++t;
    }
    return m;
}

std::vector<std::string> gera(const Mascara& m, int garantia, const FiltroLateral* f = nullptr) {
    std::atomic<bool> parar{false};
    std::vector<Mascara> b;
    geraLotogol(m, garantia, f, b, parar);
    std::vector<std::string> t;
    for (const auto& x : b)
        t.push_back(textoBilheteLotogol(x));
    return t;
}

TEST(Lotogol, TextoDoBilhete) {
    const auto m = leBilheteLotogol("1x0 2x2 0x+ 3x1 +x0");
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(textoBilheteLotogol(*m), "1x0 2x2 0x+ 3x1 +x0");
    EXPECT_EQ(marcasDoBilheteLotogol(*m), marcas("1 0 2 2 0 + 3 1 + 0"));
    // These are rejected: a missing score, a digit above 3, and a separator other than x.
    for (const char* ruim : {"1x0 2x2 0x+ 3x1 +x", "1x0 2x2 0x+ 3x1 +x5", "1-0 2x2 0x+ 3x1 +x0"})
        EXPECT_FALSE(leBilheteLotogol(ruim).has_value()) << ruim;
}

TEST(Lotogol, UmValorPorPosicaoGarantiaCinco) {
    EXPECT_THAT(gera(marcas("1 0 2 2 0 + 3 1 + 0"), 5), ElementsAre("1x0 2x2 0x+ 3x1 +x0"));
}

TEST(Lotogol, SegundoResultadoCoberto) {
    // The two outcomes differ only in the first team. The ticket 0x0 still agrees with 1x0 in four
    // of the five games, so it alone meets guarantee 4.
    EXPECT_THAT(gera(marcas("01 0 2 2 0 + 3 1 + 0"), 4), ElementsAre("0x0 2x2 0x+ 3x1 +x0"));
    // Complete mode: every outcome.
    EXPECT_THAT(gera(marcas("01 0 2 2 0 + 3 1 + 0"), 5),
                ElementsAre("0x0 2x2 0x+ 3x1 +x0", "1x0 2x2 0x+ 3x1 +x0"));
}

TEST(Lotogol, ContagemDoSeletor) {
    // The counts are how many teams have one, two, three, four and five classes. Here five teams
    // have one, two teams have two, and one team each has three, four and five. The total
    // multiplies the class counts.
    EXPECT_THAT(contaSeletorLotogol(marcas("01 0+ 012 0123 0123+ 1 1 1 1 1")), ElementsAre(5, 2, 1, 1, 1));
    EXPECT_EQ(totalResultados(selecaoLotogol(marcas("01 0+ 012 0123 0123+ 1 1 1 1 1"))), 2u * 2 * 3 * 4 * 5);
}

TEST(Lotogol, FiltroComSoOTerceiroJogo) {
    const std::string padrao = normalizaPadraoLotogol("    x   1x1  x      ");
    EXPECT_EQ(padrao, "-x- -x- 1x1 -x- -x-");
    const auto f = compilaFiltroLateral(
        {{"f", textoEntradaLateral({padrao, ModoLateral::Manter, 1, 1}), true}}, padraoLotogol);
    const auto t = gera(marcas("0 1 2 3 12 12 + 0 1 1"), 5, &f);
    EXPECT_THAT(t, ElementsAre("0x1 2x3 1x1 +x0 1x1"));
    // Teams five and six each take 1 or 2, so without the filter the third game has four scores.
    // The filter keeps only 1x1.
    EXPECT_EQ(gera(marcas("0 1 2 3 12 12 + 0 1 1"), 5).size(), 4u);
    EXPECT_EQ(ajustaGarantiaLotogol(9), 5);
    EXPECT_EQ(ajustaGarantiaLotogol(0), 1);
}

TEST(Lotogol, Conferencia) {
    const std::vector<Mascara> b = {*leBilheteLotogol("1x0 2x2 0x+ 3x1 +x0"),
                                    *leBilheteLotogol("1x0 0x0 0x0 0x0 0x0")};
    const auto r = leResultadoLotogol("1x0 2x2 0x+ 3x1 +x1");
    ASSERT_TRUE(r.has_value());
    // The first ticket misses only the last game, for 4 hits. The second matches only the first
    // game, for 1 hit.
    const auto l = conferenciaLateral(b, textoBilheteLotogol, "1x0 2x2 0x+ 3x1 +x1", *r, false, false, 5);
    EXPECT_THAT(l, ElementsAre("Conferência:", "1x0 2x2 0x+ 3x1 +x1", "", "", "0 acerto.: 0", "1 acerto.: 1",
                               "2 acertos: 0", "3 acertos: 0", "4 acertos: 1", "5 acertos: 0"));
    EXPECT_FALSE(leResultadoLotogol(" x   x   x   x   x ").has_value());
}

} // namespace
} // namespace kembra
