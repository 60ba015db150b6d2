#include "core/supersete.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kembra {
namespace {

using ::testing::HasSubstr;

// Boxes of the digits per column, as "5 07 1 3 2 9 4" reads: column c ticks every digit of its group.
Mascara marcas(const std::string& grupos) {
    Mascara m;
    int c = 0;
    for (const auto g : divide(grupos, " ")) {
        for (char d : g)
            m.marca(kRegrasSuperSete.bit(c, d - '0'));
        ++c;
    }
    return m;
}

std::vector<std::string> gera(const Mascara& m, int numeros, int garantia, std::uint64_t semente = 1) {
    std::atomic<bool> parar{false};
    AleatorioPadrao rng(semente);
    std::vector<Mascara> b;
    geraSuperSete(m, numeros, garantia, nullptr, rng, b, parar);
    std::vector<std::string> t;
    for (const auto& x : b)
        t.push_back(textoBilheteSuperSete(x));
    return t;
}

TEST(SuperSete, TextoDoBilhete) {
    const auto m = leBilheteSuperSete("5xx 07x 1xx 3xx 29x 9xx 4xx");
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(textoBilheteSuperSete(*m), "5xx 07x 1xx 3xx 29x 9xx 4xx");
    EXPECT_EQ(textoCaixas(*m), "06 11 18 22 34 43 50 60 65");
    EXPECT_EQ(padraoSuperSete(textoCaixas(*m)), m);
    for (const char* ruim :
         {"5xx 07x 1xx 3xx 29x 9xx", "5xx 07x 1xx 3xx 29x 9xx xxx", "5xx 07x 1xx 3xx 29x 9xx 4y"})
        EXPECT_FALSE(leBilheteSuperSete(ruim).has_value()) << ruim;
    EXPECT_FALSE(padraoSuperSete("01 71").has_value());
}

TEST(SuperSete, UmDigitoPorColunaModoCompleto) {
    EXPECT_THAT(gera(marcas("5 0 1 3 2 9 4"), 7, 7), ::testing::ElementsAre("5xx 0xx 1xx 3xx 2xx 9xx 4xx"));
    EXPECT_EQ(gera(marcas("57 0 1 3 2 9 4"), 7, 7).size(), 2u);
}

TEST(SuperSete, SegundoResultadoCobertoComSeisAcertos) {
    EXPECT_THAT(gera(marcas("57 0 1 3 2 9 4"), 7, 6), ::testing::ElementsAre("5xx 0xx 1xx 3xx 2xx 9xx 4xx"));
}

TEST(SuperSete, NumerosPorBilheteAcimaDeSete) {
    struct Caso {
        const char* selecao;
        int maximo;
    } casos[] = {
        {"5 0 1 3 2 9 4", 7},
        {"57 01 1 3 2 9 4", 9},
        {"57 01 12 34 23 90 45", 14},
        {"579 012 123 345 234 901 456", 21},
        {"579 012 123 345 234 901 4", 13},
        {"57 01 1 3 2 9 ", 7},
        {"579 0123 1 3 2 9 4", 9},
    };
    for (const auto& c : casos)
        EXPECT_EQ(maximoNumerosSuperSete(marcas(c.selecao)), c.maximo) << c.selecao;
}

TEST(SuperSete, ExpansaoImpossivelERecusada) {
    const Mascara m = marcas("57 01 1 3 2 9 4");
    EXPECT_THAT(faltaParaSuperSete(m, 10), HasSubstr("no máximo 9 números"));
    EXPECT_EQ(faltaParaSuperSete(m, 9), "");
    std::atomic<bool> parar{false};
    AleatorioPadrao rng(1);
    std::vector<Mascara> b;
    EXPECT_THROW(geraSuperSete(m, 10, 5, nullptr, rng, b, parar), std::invalid_argument);
}

// Every outcome is covered and every ticket has the asked numbers inside the selection, two per column
// before any third.
TEST(SuperSete, ExpansaoCumpreAGarantia) {
    const Mascara m = marcas("579 012 12 34 23 90 45");
    for (int numeros : {7, 10, 15}) {
        std::atomic<bool> parar{false};
        AleatorioPadrao rng(9);
        std::vector<Mascara> b;
        geraSuperSete(m, numeros, 6, nullptr, rng, b, parar);
        ASSERT_FALSE(b.empty());
        for (const auto& x : b) {
            EXPECT_EQ(x.conta(), numeros);
            EXPECT_EQ(x.lo & ~m.lo, 0u);
            EXPECT_EQ(x.hi & ~m.hi, 0u);
        }
        const auto s = selecaoDe(kRegrasSuperSete, m);
        Odometro od(s);
        do {
            const Mascara o = od.mascara(kRegrasSuperSete);
            EXPECT_TRUE(
                std::any_of(b.begin(), b.end(), [&](const Mascara& x) { return acertos(o, x) >= 6; }));
        } while (od.avanca());
    }
}

TEST(SuperSete, NumeracaoOnline) {
    EXPECT_EQ(numeracaoOnline(*leBilheteSuperSete("5xx 07x 1xx 3xx 29x 9xx 4xx")),
              "36 2 10 25 19 69 35 51 68");
}

TEST(SuperSete, ConferenciaDetalhada) {
    const std::vector<Mascara> b = {*leBilheteSuperSete("3xx 5xx 1xx 5xx 2xx 7xx 4xx"),
                                    *leBilheteSuperSete("0xx 0xx 0xx 0xx 0xx 0xx 0xx"),
                                    *leBilheteSuperSete("34x 0xx 0xx 0xx 0xx 0xx 0xx")};
    const auto r = leResultadoSuperSete("3 5 1 5 2 7 4");
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(leResultadoSuperSete("3 5 1 5 2 7").has_value());
    const auto l = conferenciaLateral(b, textoBilheteSuperSete, "3 5 1 5 2 7 4", *r, false, true, 7);
    EXPECT_THAT(l, ::testing::ElementsAre("Conferência:", "3 5 1 5 2 7 4", "",
                                          "3xx 5xx 1xx 5xx 2xx 7xx 4xx = 7 acerto(s)",
                                          "34x 0xx 0xx 0xx 0xx 0xx 0xx = 1 acerto(s)", "", "0 acerto.: 1",
                                          "1 acerto.: 1", "2 acertos: 0", "3 acertos: 0", "4 acertos: 0",
                                          "5 acertos: 0", "6 acertos: 0", "7 acertos: 1"));
    EXPECT_EQ(conferenciaLateral(b, textoBilheteSuperSete, "x", *r, true, false, 7).size(), 3u + 1 + 8);
}

} // namespace
} // namespace kembra
