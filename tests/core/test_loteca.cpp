/*
 * Tests the 14-match Loteca game built on the side-game module. It parses 14 three-column cells
 * per ticket. It tallies singles, doubles, triples and combinations, and clamps double/triple
 * counts and the guarantee. It rejects selections that cannot hold the requested doubles and
 * triples, then generates closures and checks that every outcome of the selection is covered. It
 * also covers keep/eliminate filters, result checking per hit count, and the closure, result,
 * schedule-page and default-name formats.
 */
#include "core/loteca.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kembra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Parses a ticket and fails the current test on invalid text; an empty mask is returned so the
// test can go on.
Mascara sel(const std::string& t) {
    const auto m = leBilheteLoteca(t);
    EXPECT_TRUE(m.has_value()) << t;
    return m.value_or(Mascara{});
}

// Twelve simple matches followed by the two given cells.
std::string doze(const std::string& a, const std::string& b) {
    // Every match in the fixed part has exactly one column marked, so the two given cells decide
    // all doubles and triples.
    return "X00 0X0 00X X00 0X0 00X X00 0X0 00X X00 0X0 00X " + a + " " + b;
}

TEST(Loteca, SeletorContaOsJogosEAsCombinacoes) {
    struct Caso {
        std::string selecao;
        int simples, duplos, triplos, marcados;
        std::uint64_t combinacoes;
    } casos[] = {
        {doze("X00", "00X"), 14, 0, 0, 14, 1},
        {doze("XXX", "XXX"), 12, 0, 2, 14, 9},
        {doze("XX0", "XXX"), 12, 1, 1, 14, 6},
        {doze("000", "XXX"), 12, 0, 1, 13, 0}, // one match unmarked: nothing to generate
    };
    for (const auto& c : casos) {
        // Combinations are the product of marks per match: two triples give 3 × 3 = 9, a double
        // and a triple give 2 × 3 = 6, and a match with no marks gives 0.
        const auto r = recontaseletor(sel(c.selecao));
        EXPECT_EQ(r.simples, c.simples) << c.selecao;
        EXPECT_EQ(r.duplos, c.duplos) << c.selecao;
        EXPECT_EQ(r.triplos, c.triplos) << c.selecao;
        EXPECT_EQ(r.marcados, c.marcados) << c.selecao;
        EXPECT_EQ(r.combinacoes, c.combinacoes) << c.selecao;
    }
    // Fourteen triples give 3^14 = 4782969 combinations.
    EXPECT_EQ(recontaseletor(sel("XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX")).combinacoes,
              4782969u);
}

TEST(Loteca, LimitesDeDuplosETriplos) {
    struct Caso {
        bool saindoDeDuplos;
        int duplos, triplos, esperaDuplos, esperaTriplos;
    } casos[] = {
        {true, 6, 4, 6, 2},  // leaving Duplos lowers the triples
        {true, 0, 0, 1, 0},  // no triples: at least one double
        {true, -1, 2, 0, 2}, // with triples: no fewer than none
        {true, 12, 0, 9, 0}, {true, 9, 1, 9, 0},   {true, 7, 5, 7, 1},
        {false, 9, 3, 5, 3}, // leaving Triplos lowers the doubles
        {false, 4, 8, 0, 6}, {false, 3, -2, 3, 0}, {false, 9, 1, 8, 1},
    };
    for (const auto& c : casos) {
        // Which function runs depends on the field being left: leaving doubles lowers triples,
        // leaving triples lowers doubles, and negative input is raised to 0. In the case of 0
        // doubles and 0 triples, one double is forced.
        const auto r =
            c.saindoDeDuplos ? ajustaDuplos(c.duplos, c.triplos) : ajustaTriplos(c.duplos, c.triplos);
        EXPECT_EQ(r.duplos, c.esperaDuplos) << c.duplos << "/" << c.triplos;
        EXPECT_EQ(r.triplos, c.esperaTriplos) << c.duplos << "/" << c.triplos;
    }
    // The guarantee is clamped to 1..14.
    EXPECT_EQ(ajustaGarantiaLoteca(20), 14);
    EXPECT_EQ(ajustaGarantiaLoteca(0), 1);
}

TEST(Loteca, SelecaoQueNaoComportaDuplosOuTriplosERecusadaNaHora) {
    const Mascara simples = sel(doze("X00", "00X"));
    EXPECT_THAT(faltaParaLoteca(simples, 1, 0), HasSubstr("1 duplo(s)"));
    EXPECT_THAT(faltaParaLoteca(sel(doze("XX0", "00X")), 0, 1), HasSubstr("1 triplo(s)"));
    // The one triple-marked match takes the triple, so it cannot also give the double.
    EXPECT_THAT(faltaParaLoteca(sel(doze("XXX", "00X")), 1, 1), HasSubstr("duplo"));
    EXPECT_EQ(faltaParaLoteca(sel(doze("XXX", "X0X")), 1, 1), "");
    EXPECT_EQ(faltaParaLoteca(sel(doze("XXX", "00X")), 1, 0), "");

    std::atomic<bool> parar{false};
    AleatorioPadrao rng(1);
    std::vector<Mascara> bilhetes;
    // The same shortfall makes `geraLoteca` throw before appending anything.
    EXPECT_THROW(geraLoteca(simples, 1, 0, 10, nullptr, rng, bilhetes, parar), std::invalid_argument);
    EXPECT_TRUE(bilhetes.empty());
}

TEST(Loteca, DoisTriplosCobremOsNoveResultadosComUmBilhete) {
    std::atomic<bool> parar{false};
    AleatorioPadrao rng(7);
    std::vector<Mascara> bilhetes;
    ProgressoLateral p;
    // With both triples and guarantee 14, one ticket marking both triple matches covers all 9
    // outcomes; progress counts those 9.
    geraLoteca(sel(doze("XXX", "XXX")), 0, 2, 14, nullptr, rng, bilhetes, parar, &p);
    ASSERT_EQ(bilhetes.size(), 1u);
    EXPECT_EQ(textoBilheteLoteca(bilhetes[0]), doze("XXX", "XXX"));
    EXPECT_EQ(p.resultados.load(), 9u);
}

// Every outcome of the selection has a ticket with the guaranteed hits, and every ticket has exactly the
// asked doubles and triples inside the selection.
TEST(Loteca, FechamentoCumpreAGarantia) {
    // Marks per match are 2, 2, 3, 2, 3, then singles except match 11 with 2, so there are 2 × 2 ×
    // 3 × 2 × 3 × 2 = 144 outcomes.
    const Mascara marcas = sel("XX0 X0X XXX 0XX XXX X00 0X0 00X X00 0X0 XX0 X00 0X0 00X");
    struct Caso {
        int duplos, triplos, garantia;
    } casos[] = {{1, 0, 13}, {2, 1, 12}, {3, 2, 11}, {0, 1, 14}};
    for (const auto& c : casos) {
        std::atomic<bool> parar{false};
        AleatorioPadrao rng(42);
        std::vector<Mascara> bilhetes;
        geraLoteca(marcas, c.duplos, c.triplos, c.garantia, nullptr, rng, bilhetes, parar);
        for (const auto& b : bilhetes) {
            // No ticket may mark a cell outside the selection in the `lo` word of the mask.
            EXPECT_EQ(b.lo & ~marcas.lo, 0u);
            const auto n = recontaseletor(b);
            EXPECT_EQ(n.duplos, c.duplos);
            EXPECT_EQ(n.triplos, c.triplos);
        }
        const auto s = selecaoDe(kRegrasLoteca, marcas);
        Odometro od(s);
        std::size_t resultados = 0;
        // Walks every outcome of the selection and requires some ticket meeting it in at least
        // `garantia` cells.
        do {
            const Mascara o = od.mascara(kRegrasLoteca);
            ++resultados;
            EXPECT_TRUE(std::any_of(bilhetes.begin(), bilhetes.end(),
                                    [&](const Mascara& b) { return acertos(o, b) >= c.garantia; }));
        } while (od.avanca());
        EXPECT_EQ(resultados, 2u * 2 * 3 * 2 * 3 * 2);
    }
}

TEST(Loteca, FiltroManterEEliminar) {
    const std::string padrao = "X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 ";
    const auto filtro = [&](ModoLateral modo, int minimo, int maximo) {
        return compilaFiltroLateral({{"f", textoEntradaLateral({padrao, modo, minimo, maximo}), true}},
                                    padraoLoteca);
    };
    // Against the first-column pattern, `dois` agrees in 2 matches and `tres` in 3, so only `tres`
    // falls in the 3..14 range.
    const Mascara dois = sel("XX0 X0X 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0");
    const Mascara tres = sel("XX0 X0X XXX 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0");
    const auto manter = filtro(ModoLateral::Manter, 3, 14);
    EXPECT_FALSE(manter.aceita(dois));
    EXPECT_TRUE(manter.aceita(tres));
    const auto eliminar = filtro(ModoLateral::Eliminar, 3, 14);
    EXPECT_TRUE(eliminar.aceita(dois));
    EXPECT_FALSE(eliminar.aceita(tres));
    // Unchecked entries do nothing.
    EXPECT_TRUE(compilaFiltroLateral(
                    {{"f", textoEntradaLateral({padrao, ModoLateral::Manter, 3, 14}), false}}, padraoLoteca)
                    .aceita(dois));
}

TEST(Loteca, ConferenciaContaPorAcertosERecusaMaisDeUmX) {
    const std::vector<Mascara> bilhetes = {
        sel("X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00"),
        sel("XX0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 00X 00X"),
        sel("00X 00X 00X 00X 00X 00X 00X 00X 00X 00X 00X 00X 00X 00X"),
    };
    const std::string texto = "0X0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00";
    const auto r = leResultadoLoteca(texto);
    ASSERT_TRUE(r.resultado.has_value()) << r.erro;
    // The result has the middle column in match 1. The first ticket hits matches 2-14 (13), the
    // second hits match 1 through its double plus 2-12 (12), and the third hits none.
    const auto l = conferenciaLoteca(bilhetes, texto, *r.resultado, false);
    // The output is a header, the result text and a blank line, then one line for each hit count
    // from 0 to 14.
    ASSERT_EQ(l.size(), 3u + 15u);
    EXPECT_EQ(l[0], "Conferência:");
    EXPECT_EQ(l[1], texto);
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "0 acerto.: 1 bilhete(s)");
    EXPECT_EQ(l[4], "1 acerto.: 0 bilhete(s)");
    EXPECT_EQ(l[3 + 11], "11 acertos: 0 bilhete(s)");
    EXPECT_EQ(l[3 + 12], "12 acertos: 1 bilhete(s)"); // the double holds the result's column
    EXPECT_EQ(l[3 + 13], "13 acertos: 1 bilhete(s)");
    EXPECT_EQ(l[3 + 14], "14 acertos: 0 bilhete(s)");

    const auto dois = leResultadoLoteca("X00 X00 XX0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00");
    EXPECT_FALSE(dois.resultado.has_value());
    // A result cell with two Xs is refused, and the error names the match.
    EXPECT_THAT(dois.erro, HasSubstr("jogo 3"));
    EXPECT_FALSE(leResultadoLoteca("X00 X00").resultado.has_value());
}

TEST(Loteca, ArquivoDeFechamentoComLinhaCurtaEInvalido) {
    const std::string a = "0X0 00X 00X 0X0 X00 0X0 00X 00X 00X X0X X00 X00 X00 00X";
    const std::string b = "XXX 00X 00X 0X0 X00 XX0 00X 00X 00X XXX X00 X00 X00 00X";
    // A single short line, here 54 characters, invalidates the whole file.
    EXPECT_EQ(leFechamentoLateral({a, b, b.substr(0, 54)}, kLarguraLoteca), std::nullopt);
    // Surrounding blanks are trimmed and empty lines skipped.
    EXPECT_THAT(leFechamentoLateral({" " + a + " ", b, ""}, kLarguraLoteca).value(), ElementsAre(a, b));
    EXPECT_THAT(mensagemFormatoLoteca(),
                HasSubstr("55 colunas em cada linha. \n\nExemplo de um arquivo do KEMBRA:\n" + a));
}

TEST(Loteca, ArquivoDeResultadoComTimes) {
    const std::vector<std::string> linhas = {
        "1210",
        "08/09/2025",
        "400000",
        "00X|TURQUIA|ESPANHA|",
        "0XX|AMÉRICA|SÃO PAULO|",
        "X0X|GRÊMIO|BAHIA|",
        "X00|A|B|",
    };
    // The first three lines are the contest number, a date and an estimate; each later line is
    // cells, team 1 and team 2 separated by "|".
    const auto r = leArquivoResultadoLoteca(linhas);
    EXPECT_EQ(r.concurso, 1210);
    EXPECT_EQ(r.data, "08/09/2025");
    EXPECT_EQ(r.estimativa, "400000");
    // The first "X" in the order first, third, second column.
    EXPECT_EQ(r.coluna[0], 2);
    EXPECT_EQ(r.coluna[1], 2);
    EXPECT_EQ(r.coluna[2], 0);
    EXPECT_EQ(r.coluna[3], 0);
    EXPECT_EQ(r.coluna[4], -1);
    // Team names are stored without accents.
    EXPECT_EQ(r.time1[1], "AMERICA");
    EXPECT_EQ(r.time2[1], "SAO PAULO");
    EXPECT_EQ(r.time1[2], "GREMIO");
    EXPECT_EQ(leArquivoResultadoLoteca(linhasResultadoLoteca(r)).time2[0], "ESPANHA");
    EXPECT_EQ(linhasResultadoLoteca(r)[3], "00X|TURQUIA|ESPANHA|");
    auto comBarra = r;
    comBarra.time1[0] = "A|B";
    // A "|" typed into a team name does not shift the following field when the lines are read
    // back.
    EXPECT_EQ(leArquivoResultadoLoteca(linhasResultadoLoteca(comBarra)).time2[0], "ESPANHA");
}

TEST(Loteca, PaginaDeProgramacao) {
    std::vector<std::string> pagina = {
        "<html>",
        "<span id=\"txt_nr_concurso\" class=\"a\"> 1211 </span>",
        "<td class=\"times_coluna\">",
        "  GRÊMIO/RS  ",
        "</td>",
    };
    // The loop adds 29 more team cells, 30 in all, yet only 28 names (14 matches × 2) are kept, so
    // the list ends at "TIME 28".
    for (int i = 2; i <= 30; ++i) {
        pagina.push_back("<td class=\"times_coluna\">");
        pagina.push_back("TIME " + std::to_string(i));
    }
    const auto p = leProgramacaoLoteca(pagina);
    EXPECT_EQ(p.concurso, 1211);
    ASSERT_EQ(p.times.size(), 28u);
    // Names are trimmed, stripped of accents, and "/" becomes "-".
    EXPECT_EQ(p.times[0], "GREMIO-RS");
    EXPECT_EQ(p.times[27], "TIME 28");
    EXPECT_TRUE(leProgramacaoLoteca({"<html>sem nada</html>"}).times.empty());
}

TEST(Loteca, NomePadraoDoFechamento) {
    // The default name joins the doubles, triples and guarantee asked for with the selection's
    // totals of marked matches, singles, doubles and triples.
    EXPECT_EQ(nomePadraoLoteca(1, 0, 10, 14, recontaseletor(sel(doze("XX0", "0XX")))),
              "Kembra_LOTECA_1Dup_0Tri_10Gar_Se14_sendo_12Sim_2Dup_0Tri.txt");
}

} // namespace
} // namespace kembra
