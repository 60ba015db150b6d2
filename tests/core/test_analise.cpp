/*
 * Checks analisanumeros, which measures how a set of numbers fared across past results, and
 * camposAnalise, which turns that analysis into text fields. Also checks TabelaAnalise, which
 * analisaFechamento fills from a closure. All cases share vinteResultados: twenty results where
 * only three consecutive ones hold 01 to 06, so occurrences, repetitions and delays can be counted
 * by hand. Results are listed oldest first, so the end of the list is the latest draw.
 */
#include "core/analise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kembra;

namespace {

// 20 Mega-Sena results; contests 10, 11 and 12 hold 01..06.
std::vector<std::string> vinteResultados() {
    // Indices 9, 10 and 11 are contests 10, 11 and 12 when counted from one.
    std::vector<std::string> r(20, " 01 02 03 30 40 50");
    for (int i : {9, 10, 11})
        r[static_cast<std::size_t>(i)] = " 01 02 03 04 05 06";
    return r;
}

} // namespace

TEST(Analise, SeisNumerosEmTresConcursosSeguidos) {
    const auto a = analisanumeros("01 02 03 04 05 06", vinteResultados(), {4, 6, true, true});
    ASSERT_TRUE(a);
    // Three results hold all six numbers. Two repetitions are 10→11 and 11→12, in one run of 3.
    // The delay of 8 is indices 12 to 19, after the last hit. The longest delay of 9 is indices 0
    // to 8, before the first hit.
    EXPECT_EQ(a->ocorrencias, 3);
    EXPECT_EQ(a->totalRepeticoes, 2);
    EXPECT_EQ(a->maiorRepeticao, 3);
    EXPECT_EQ(a->repeticao, 0);
    EXPECT_EQ(a->atraso, 8);
    EXPECT_EQ(a->maiorAtraso, 9);
    EXPECT_EQ(a->ocorrenciasGarantia, 3);
    EXPECT_EQ(a->ocorrenciasCondicao, 3);
    const auto campos = camposAnalise(a);
    // 3 hits in 20 results is 15%, written with a decimal comma.
    EXPECT_EQ(campos[3], "15,00");
}

TEST(Analise, RepeticaoAteOUltimoResultado) {
    auto r = vinteResultados();
    r[18] = r[19] = " 01 02 03 04 05 06";
    // The leading space is accepted. With hits at 18 and 19 the current run is 2 and the delay is
    // 0. The gap from 12 to 17 is only 6, so 9 stays the longest.
    const auto a = analisanumeros(" 01 02 03 04 05 06", r, {4, 6, true, false});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->repeticao, 2);
    EXPECT_EQ(a->maiorRepeticao, 3);
    EXPECT_EQ(a->atraso, 0);
    EXPECT_EQ(a->maiorAtraso, 9);
}

TEST(Analise, CondicaoMenorQueOConjuntoNaoContaRepeticao) {
    // A result holds at most six numbers, so a seven-number set never fully occurs: delay 20, no
    // repetitions. Yet three results still meet the condition.
    const auto a = analisanumeros("01 02 03 04 05 06 07", vinteResultados(), {4, 6, true, false});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->totalRepeticoes, 0);
    EXPECT_EQ(a->maiorRepeticao, 0);
    EXPECT_EQ(a->ocorrenciasCondicao, 3);
    EXPECT_EQ(a->ocorrencias, 0);
    EXPECT_EQ(a->atraso, 20);
}

TEST(Analise, QuandoNaoRoda) {
    struct Caso {
        const char* nome;
        std::string conjunto;
        std::vector<std::string> resultados;
        ParametrosAnalise p;
    } casos[] = {
        {"outro modo", "01 02", vinteResultados(), {4, 6, false, false}},
        {"sem resultados", "01 02", {}, {4, 6, true, false}},
        {"conjunto vazio", "  ", vinteResultados(), {4, 6, true, false}},
        {"seleção com condição diferente", "01 02", vinteResultados(), {4, 5, true, true}},
    };
    for (const auto& c : casos)
        EXPECT_FALSE(analisanumeros(c.conjunto, c.resultados, c.p)) << c.nome;
    // With no analysis, field 3 takes the given text and field 0 reads "0".
    EXPECT_EQ(camposAnalise(std::nullopt, "12,50")[3], "12,50");
    EXPECT_EQ(camposAnalise(std::nullopt)[0], "0");
}

TEST(Analise, TabelaInsereLimpaEOrdenaPorValor) {
    TabelaAnalise t;
    // The table starts with a header row and one blank row.
    ASSERT_EQ(t.linhas().size(), 2u);
    EXPECT_EQ(t.linhas()[0][1], "Números");
    EXPECT_FALSE(t.insere(" ", {}));
    const auto campos = [](const std::string& oc) {
        return std::array<std::string, 9>{"0", "0", oc, "0,00", "0", "0", "0", "0", "0"};
    };
    // Column 1 holds the numbers with a leading space, and campos index k lands in column k + 2,
    // so "oc" shows in column 4.
    t.insere("01 02", campos("10"));
    t.insere("03 04", campos("9"));
    t.insere("05 06", campos("100"));
    EXPECT_EQ(t.total(), 3);
    // Sorting compares by value: 9, 10, 100. Text order would put 100 before 9.
    t.ordena(4);
    EXPECT_EQ(t.linhas()[1][4], "9");
    EXPECT_EQ(t.linhas()[2][4], "10");
    EXPECT_EQ(t.linhas()[3][4], "100");
    t.ordena(1);
    EXPECT_EQ(t.linhas()[1][1], " 01 02");
    t.limpa();
    // Clearing leaves the blank row and a total of 1.
    EXPECT_EQ(t.total(), 1);
    EXPECT_TRUE(t.linhas()[1][1].empty());
}

TEST(Analise, FechamentoSomenteOsQueAtendemACondicao) {
    const std::vector<std::string> fechamento = {" 01 02 03 04 05 06", " 40 41 42 43 44 45",
                                                 " 01 02 03 30 40 50"};
    TabelaAnalise t;
    // With the filter on, only tickets meeting the condition are listed. The ticket 01 02 03 30 40
    // 50 matches the other seventeen results exactly, hence "17".
    EXPECT_EQ(analisaFechamento(t, fechamento, vinteResultados(), {4, 6, true, true}, true), 2);
    EXPECT_EQ(t.linhas()[1][1], " 01 02 03 04 05 06");
    EXPECT_EQ(t.linhas()[2][1], " 01 02 03 30 40 50");
    EXPECT_EQ(t.linhas()[2][4], "17");
    // The table is refilled on each call, keeping input order, so row 2 is now the second ticket.
    EXPECT_EQ(analisaFechamento(t, fechamento, vinteResultados(), {4, 6, true, true}, false), 3);
    EXPECT_EQ(t.linhas()[2][1], " 40 41 42 43 44 45");
    std::atomic<bool> parado{true};
    // A stop flag that is already set yields no rows.
    EXPECT_EQ(analisaFechamento(t, fechamento, vinteResultados(), {4, 6, true, true}, false, &parado), 0);
}
