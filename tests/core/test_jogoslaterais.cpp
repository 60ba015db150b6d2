/*
 * Tests the side-game module. It covers the odometer that walks every outcome of a per-position
 * selection, and generation of tickets that cover those outcomes up to a guarantee with a stop
 * flag. It also covers compiling keep/eliminate/group entries into a `FiltroLateral` and filtering
 * ticket lists in place. Filter files are written and read as "name | text" lines. File names are
 * derived for filters and crests.
 */
#include "core/jogoslaterais.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kembra {
namespace {

using ::testing::ElementsAre;

// Used with three positions of the values 0..3, which gives 4^3 = 64 outcomes.
constexpr RegrasLaterais kTres{3, 4};

TEST(JogosLaterais, OdometroComAUltimaPosicaoMaisRapida) {
    const SelecaoLateral s = {{1, 3}, {0}, {0, 2}};
    // Total outcomes are the product of the per-position choice counts: 2 × 1 × 2 = 4.
    EXPECT_EQ(totalResultados(s), 4u);
    Odometro od(s);
    std::vector<std::vector<int>> vistos;
    do
        vistos.push_back(od.valores());
    while (od.avanca());
    EXPECT_THAT(vistos, ElementsAre(ElementsAre(1, 0, 0), ElementsAre(1, 0, 2), ElementsAre(3, 0, 0),
                                    ElementsAre(3, 0, 2)));
    // A position with no choices leaves nothing to enumerate.
    EXPECT_TRUE(Odometro(SelecaoLateral{{1}, {}, {2}}).vazio());
}

TEST(JogosLaterais, GeracaoParaQuandoPedido) {
    // The garantia 3 matches all three positions, so each of the 64 outcomes needs its own ticket.
    // The stop flag set beforehand leaves the output empty.
    GeracaoLateral g{kTres, {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}, 3, false, {}, {}};
    std::atomic<bool> parar{true};
    std::vector<Mascara> bilhetes;
    geraLateral(g, bilhetes, parar);
    EXPECT_TRUE(bilhetes.empty());
    parar = false;
    ProgressoLateral p;
    geraLateral(g, bilhetes, parar, &p);
    EXPECT_EQ(bilhetes.size(), 64u);
    EXPECT_EQ(p.resultados.load(), 64u);
    // Tickets kept from before cover what they cover.
    std::vector<Mascara> mantidos = {bilhetes.front()};
    // With the guarantee lowered to 2, generation appends to the existing vector and the kept
    // ticket stays first.
    g.garantia = 2;
    geraLateral(g, mantidos, parar);
    EXPECT_EQ(mantidos.front(), bilhetes.front());
}

TEST(JogosLaterais, GrupoAceitaQuemSatisfazONumeroPedidoDeEntradas) {
    const auto m = [](std::initializer_list<int> bits) {
        Mascara r;
        for (int b : bits)
            r.marca(b);
        return r;
    };
    // Builds a pattern mask from the digits 1..9 in the text and ignores everything else.
    const auto padrao = [&](std::string_view t) -> std::optional<Mascara> {
        Mascara r;
        for (char c : t)
            if (c >= '1' && c <= '9') r.marca(c - '0');
        return r;
    };
    const std::vector<ItemLateral> itens = {
        {"g", textoEntradaLateral({"", ModoLateral::Agrupamento, 1, 1}), true},
        {"a", textoEntradaLateral({"12", ModoLateral::Manter, 2, 2}), true},
        {"b", textoEntradaLateral({"34", ModoLateral::Manter, 2, 2}), true},
    };
    // A group entry with minimum and maximum 1 accepts a ticket only when exactly one of its
    // entries is satisfied. {1,2} satisfies "a" alone, {1,2,3,4} satisfies both, and {1,3}
    // satisfies neither.
    const auto f = compilaFiltroLateral(itens, padrao);
    EXPECT_TRUE(f.aceita(m({1, 2})));
    EXPECT_TRUE(f.aceita(m({3, 4})));
    EXPECT_FALSE(f.aceita(m({1, 2, 3, 4})));
    EXPECT_FALSE(f.aceita(m({1, 3})));
    // Inside a group an eliminate entry does nothing; outside it rejects.
    auto comEliminar = itens;
    comEliminar.push_back({"e", textoEntradaLateral({"5", ModoLateral::Eliminar, 1, 1}), true});
    EXPECT_TRUE(compilaFiltroLateral(comEliminar, padrao).aceita(m({1, 2, 5})));
    // Moving the eliminate entry ahead of the group places it outside, where it rejects a ticket
    // holding 5.
    comEliminar.insert(comEliminar.begin(), comEliminar.back());
    EXPECT_FALSE(compilaFiltroLateral(comEliminar, padrao).aceita(m({1, 2, 5})));
    // A second group closes the first.
    auto doisGrupos = itens;
    // The second group requires zero satisfied entries, so a ticket matching "c" (holding 5)
    // fails. The first group still rejects {1,3}.
    doisGrupos.push_back({"h", textoEntradaLateral({"", ModoLateral::Agrupamento, 0, 0}), true});
    doisGrupos.push_back({"c", textoEntradaLateral({"5", ModoLateral::Manter, 1, 1}), true});
    EXPECT_FALSE(compilaFiltroLateral(doisGrupos, padrao).aceita(m({1, 2, 5})));
    EXPECT_TRUE(compilaFiltroLateral(doisGrupos, padrao).aceita(m({1, 2})));
    EXPECT_FALSE(compilaFiltroLateral(doisGrupos, padrao).aceita(m({1, 3})));
}

TEST(JogosLaterais, FiltragemMantemAOrdemEOQueNaoFoiVisto) {
    std::vector<Mascara> b(6);
    for (int i = 0; i < 6; ++i)
        b[static_cast<std::size_t>(i)].marca(i + 1);
    FiltroLateral f;
    Mascara pares;
    for (int n : {2, 4, 6})
        pares.marca(n);
    f.regras.push_back({pares, ModoLateral::Manter, 1, 1});
    std::atomic<bool> parar{true};
    auto intacta = b;
    // A stop requested before the call leaves the vector untouched.
    filtraBilhetesLateral(intacta, f, parar);
    EXPECT_EQ(intacta, b);
    parar = false;
    ProgressoLateral p;
    filtraBilhetesLateral(b, f, parar, &p);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_TRUE(b[0].tem(2) && b[1].tem(4) && b[2].tem(6));
    // Progress counts every ticket examined (6), not just the 3 kept.
    EXPECT_EQ(p.resultados.load(), 6u);
}

TEST(JogosLaterais, ArquivoDeFiltros) {
    const std::vector<ItemLateral> itens = {
        {"PRIMEIRO", "X00 0X0  | 01 | 3 | 14 | ", true},
        {"grupo", " | 03 | 1 | 1 | ", false},
    };
    // Each file line is the name, " | ", then the entry text; a blank pattern field still keeps
    // its separator.
    const auto linhas = linhasArquivoFiltroLateral(itens);
    EXPECT_THAT(linhas, ElementsAre("PRIMEIRO | X00 0X0  | 01 | 3 | 14 | ", "grupo |  | 03 | 1 | 1 | "));
    auto l2 = linhas;
    l2.push_back("linha sem separador");
    // The line without a separator is skipped, and trailing blanks of the entry text are trimmed
    // on reading.
    const auto lidos = leArquivoFiltroLateral(l2);
    ASSERT_EQ(lidos.size(), 2u);
    EXPECT_EQ(lidos[0].nome, "PRIMEIRO");
    EXPECT_EQ(lidos[0].texto, "X00 0X0  | 01 | 3 | 14 |");
    const auto e = leEntradaLateral(lidos[1].texto);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->modo, ModoLateral::Agrupamento);
    EXPECT_EQ(e->padrao, "");
    EXPECT_EQ(leEntradaLateral("X | 07 | 1 | 2 |"), std::nullopt);

    // The file part is lowercased and the directory left as it is. The extension is appended
    // unless the name already ends in it in any case.
    EXPECT_EQ(nomeArquivoFiltroLateral("/tmp/Meus.TXT", ".loteca"), "/tmp/meus.txt.loteca");
    EXPECT_EQ(nomeArquivoFiltroLateral("/tmp/a.LOTECA", ".loteca"), "/tmp/a.loteca");
    EXPECT_EQ(nomeArquivoFiltroLateral("/Minha Pasta/Filtro", ".loteca"), "/Minha Pasta/filtro.loteca");
}

TEST(JogosLaterais, NomesDeEscudoFicamNaPasta) {
    struct Caso {
        const char* clube;
        const char* arquivo;
    } casos[] = {
        {"SAO PAULO", "SAO_PAULO"},
        {" IRLANDA DO NORTE ", "IRLANDA_DO_NORTE"},
        {"../../etc/passwd", "etcpasswd"},
        {"..\\..\\win", "win"},
        {"C:\\x", "Cx"},
        {"...", ""},
        {"A..B", "A.B"},
        {"ATLETICO-MG", "ATLETICO-MG"},
    };
    // Names are trimmed, inner spaces become underscores, path separators and colons are dropped,
    // dot runs collapse to one dot, and a name made only of dots ends up empty.
    for (const auto& c : casos)
        EXPECT_EQ(nomeArquivoEscudo(c.clube), c.arquivo) << c.clube;
    EXPECT_EQ(removeacentos("GRÊMIO São Paulo ÇÃ"), "GREMIO Sao Paulo CA");
}

} // namespace
} // namespace kembra
