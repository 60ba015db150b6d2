/*
 * Tests the pool rules and the online list builder. limiteBolao returns a table row for a game and
 * its count of numbers (plus trevos for MM). calculaBolao combines that row with a closing, its
 * cost and a share count to produce a verdict text, a validity flag and a share value. geraOnline
 * adds a team, a month or a trevo pair to each ticket, either in sequence or by drawing through an
 * Aleatorio. The formatting tests pin the currency text shown with these results.
 */
#include "core/bolao.h"
#include "core/online.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kembra;

namespace {

// A fixed sequence of draws, to show which item each ticket gets.
class AleatorioFixo final : public Aleatorio {
public:
    explicit AleatorioFixo(std::vector<int> v) : v_(std::move(v)) {}
    // Returns the stored values in turn, wrapping round, and raises a non-fatal failure for any
    // value outside [lo, hi]. A wrong range passed by geraOnline therefore fails the test.
    int entre(int lo, int hi) override {
        const int x = v_[i_++ % v_.size()];
        EXPECT_TRUE(x >= lo && x <= hi);
        return x;
    }

private:
    std::vector<int> v_;
    std::size_t i_ = 0;
};

std::vector<std::string> bilhetes(std::size_t quantos, const std::string& texto) {
    return std::vector<std::string>(quantos, texto);
}

// A six-number ticket, the smallest Megasena bet.
const std::string kSena = " 01 02 03 04 05 06";

} // namespace

// Rows exist only inside each game's range: MS runs from 6 to 15 numbers, while TM returns the
// same row even for 0. MM needs both its numbers and its trevos in range, so 6 with 1 trevo and 12
// with 7 have no row. LM and OU have no row at all.
TEST(Bolao, LimitesDaTabela) {
    struct Caso {
        const char* jogo;
        int numeros, trevos;
        std::optional<TLimiteBolao> esperado;
    };
    const Caso casos[] = {
        {"MS", 6, 0, TLimiteBolao{8, 6.00, 15.00, 50.00}},
        {"MS", 15, 0, TLimiteBolao{100, 250.25, 25025.00, 175175.00}},
        {"MS", 5, 0, std::nullopt},
        {"MS", 16, 0, std::nullopt},
        {"DS", 14, 0, TLimiteBolao{50, 150.15, 7507.50, 75075.00}},
        {"QI", 13, 0, TLimiteBolao{50, 54.35, 3217.50, 32175.00}},
        {"DDS", 15, 0, TLimiteBolao{100, 160.88, 16087.50, 160875.00}},
        {"LF", 15, 0, TLimiteBolao{7, 2.00, 12.00, 30.00}},
        {"LF", 20, 0, TLimiteBolao{100, 465.12, 46512.00, 186048.00}},
        {"TM", 10, 0, TLimiteBolao{15, 3.50, 7.00, 52.50}},
        {"TM", 0, 0, TLimiteBolao{15, 3.50, 7.00, 52.50}},
        {"MM", 6, 2, TLimiteBolao{14, 6.00, 12, 84}},
        {"MM", 6, 4, TLimiteBolao{84, 6.00, 36, 504}},
        {"MM", 7, 2, TLimiteBolao{98, 6.00, 42, 588}},
        {"MM", 7, 3, TLimiteBolao{100, 6.00, 126, 1764}},
        {"MM", 10, 4, TLimiteBolao{100, 6.00, 7560, 83160}},
        {"MM", 12, 6, TLimiteBolao{100, 6.00, 83160, 83160}},
        {"MM", 12, 7, std::nullopt},
        {"MM", 6, 1, std::nullopt},
        {"LM", 50, 0, std::nullopt},
        {"OU", 6, 0, std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(limiteBolao(c.jogo, c.numeros, c.trevos), c.esperado)
            << c.jogo << ' ' << c.numeros << ' ' << c.trevos;
}

// Only for LF does the row narrow the share field: with 15 numbers the row's 7 wins, while 16
// numbers or no row leave 25. For MS the field stays at 100 even though the row's cap is 8.
TEST(Bolao, CotasOferecidasPorJogo) {
    EXPECT_EQ(cotasMaximasDoJogo("QI"), 50);
    EXPECT_EQ(cotasMaximasDoJogo("TM"), 9);
    EXPECT_EQ(cotasMaximasDoJogo("DDS"), 60);
    EXPECT_EQ(cotasMaximasDoJogo("LM"), std::nullopt);
    EXPECT_EQ(cotasMaximasDoJogo("MG5"), std::nullopt);
    // Lotofácil's rows narrow the field; 15 numbers allow 7 shares.
    EXPECT_EQ(maximoCaixaCotas("LF", limiteBolao("LF", 15)), 7);
    EXPECT_EQ(maximoCaixaCotas("LF", limiteBolao("LF", 16)), 25);
    EXPECT_EQ(maximoCaixaCotas("LF", std::nullopt), 25);
    EXPECT_EQ(maximoCaixaCotas("MS", limiteBolao("MS", 6)), 100);
}

// The row values act as a share cap, a minimum share value, and a minimum and maximum pool value.
// For MS with 6 numbers these are 8, 6.00, 15 and 50. When several limits fail, the share-value
// message wins. In "cotas demais", 9 shares exceed the cap of 8 and 50/9 ≈ 5.56 is under 6.00, yet
// the verdict reports the low share value. Zero shares report a share value of 0 instead of
// dividing.
TEST(Bolao, Veredito) {
    const auto nove = bilhetes(9, kSena);
    const auto quinze = bilhetes(2, " 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15");
    const auto dez = bilhetes(50, " 01 02 03 04 05 06 07 08 09 10");
    const std::vector<std::string> semTrevos, trevos2 = {" 01 02"}, trevos6 = {" 01 02 03 04 05 06"};
    const auto milionaria12 = bilhetes(1, " 01 02 03 04 05 06 07 08 09 10 11 12");
    struct Caso {
        const char* nome;
        const char* jogo;
        const std::vector<std::string>& fechamento;
        const std::vector<std::string>& trevos;
        double custo;
        int cotas;
        const char* veredito;
        double cota;
    };
    const Caso casos[] = {
        {"oito cotas de 45 reais", "MS", nove, semTrevos, 45.0, 8, "Valor da cota abaixo do permitido",
         5.625},
        {"sete cotas de 45 reais", "MS", nove, semTrevos, 45.0, 7, "Bolão válido!", 45.0 / 7},
        {"sem jogos", "MS", {}, semTrevos, 0.0, 2, "Gere o jogo para calcular o bolão.", 0},
        {"bolão pequeno", "MS", nove, semTrevos, 10.0, 1, "Valor do bolão abaixo do permitido", 10},
        {"bolão no mínimo", "MS", nove, semTrevos, 15.0, 2, "Bolão válido!", 7.5},
        {"bolão no máximo", "MS", nove, semTrevos, 50.0, 8, "Bolão válido!", 6.25},
        {"bolão grande", "MS", nove, semTrevos, 50.01, 2, "Valor do bolão acima do permitido", 25.005},
        {"cotas demais", "MS", nove, semTrevos, 50.0, 9, "Valor da cota abaixo do permitido", 50.0 / 9},
        {"cotas acima do máximo", "MS", dez, semTrevos, 10500.0, 101,
         "Quantidade de cotas acima do permitido", 10500.0 / 101},
        {"quinze da Lotofácil", "LF", quinze, semTrevos, 30.0, 8, "Quantidade de cotas acima do permitido",
         3.75},
        {"sem cotas", "LF", quinze, semTrevos, 30.0, 0, "Valor da cota abaixo do permitido", 0},
        {"sem linha na tabela", "MS", bilhetes(1, " 01 02 03 04 05"), semTrevos, 5.0, 2,
         "Bolão não permitido para esta quantidade de números.", 2.5},
        {"+Milionária 6 e 2", "MM", bilhetes(2, kSena), trevos2, 84.0, 14, "Bolão válido!", 6},
        {"+Milionária 6 e 2 cotas demais", "MM", bilhetes(1, kSena), trevos2, 84.0, 15,
         "Valor da cota abaixo do permitido", 5.6},
        {"+Milionária 12 e 6", "MM", milionaria12, trevos6, 83160.0, 100, "Bolão válido!", 831.6},
        {"+Milionária 12 e 6 abaixo", "MM", milionaria12, trevos6, 83159.0, 100,
         "Valor do bolão abaixo do permitido", 831.59},
        {"+Milionária sem trevos", "MM", bilhetes(1, kSena), semTrevos, 6.0, 1,
         "Bolão não permitido para esta quantidade de números.", 6},
    };
    for (const Caso& c : casos) {
        const CalculoBolao r = calculaBolao(c.jogo, c.fechamento, c.trevos, c.custo, c.cotas);
        EXPECT_EQ(r.veredito, c.veredito) << c.nome;
        // A result is valid exactly when its verdict is "Bolão válido!"; jogos always counts the
        // closing's lines.
        EXPECT_EQ(r.valido, std::string(c.veredito) == "Bolão válido!") << c.nome;
        EXPECT_NEAR(r.valorCota, c.cota, 1e-9) << c.nome;
        EXPECT_EQ(r.jogos, c.fechamento.size()) << c.nome;
    }
}

// formataMoeda always prints two decimals. formataCota keeps 5.625 to three places, but 45/7 ≈
// 6.4286 is rounded to 6,43.
TEST(Bolao, Moeda) {
    EXPECT_EQ(formataMoeda(1050), "R$ 1.050,00");
    EXPECT_EQ(formataMoeda(45), "R$ 45,00");
    EXPECT_EQ(formataMoeda(175175), "R$ 175.175,00");
    EXPECT_EQ(formataCota(5.625), "R$ 5,625");
    EXPECT_EQ(formataCota(45.0 / 7), "R$ 6,43");
    EXPECT_EQ(formataCota(6), "R$ 6,00");
    EXPECT_EQ(formataCota(7.5), "R$ 7,50");
}

// In sequential mode the items are used in turn and restart: three tickets with {5, 12} get TM05,
// TM12, TM05, with the item zero-padded.
TEST(Online, Timemania) {
    const auto tres = bilhetes(3, " 01 02 03 04 05 06 07 08 09 10");
    const std::vector<int> itens = {5, 12};
    const ListaOnline l = geraOnline("TM", tres, {}, itens, Atribuicao::Sequencial);
    ASSERT_TRUE(l.recusa.empty());
    const std::string b = " 01 02 03 04 05 06 07 08 09 10";
    EXPECT_EQ(l.linhas, (std::vector<std::string>{b + " TM05", b + " TM12", b + " TM05"}));
}

// With December as the only item, both modes must give DEZ on every line, whatever the seeded
// generator draws.
TEST(Online, DiaDeSorteSoDezembro) {
    const auto quatro = bilhetes(4, " 01 02 03 04 05 06 07");
    const std::vector<int> dezembro = {12};
    for (const Atribuicao a : {Atribuicao::Sequencial, Atribuicao::Aleatoria}) {
        AleatorioPadrao sorteio(7);
        const ListaOnline l = geraOnline("DDS", quatro, {}, dezembro, a, &sorteio);
        ASSERT_EQ(l.linhas.size(), 4u);
        for (const auto& linha : l.linhas)
            EXPECT_EQ(linha, " 01 02 03 04 05 06 07 DEZ");
    }
}

// Each trevo pair is crossed with every ticket, pair by pair: both tickets with T1 T6 come first,
// then both with T2 T3. In this output the numbers lose their leading zeros.
TEST(Online, MaisMilionaria) {
    const std::vector<std::string> fechamento = {" 01 05 23 30 41 50", " 02 10 20 30 40 49"};
    const std::vector<std::string> trevos = {" 01 06", " 02 03"};
    const ListaOnline l = geraOnline("MM", fechamento, trevos, {}, Atribuicao::Sequencial);
    ASSERT_TRUE(l.recusa.empty()) << "the item list does not matter";
    EXPECT_EQ(l.linhas, (std::vector<std::string>{" 1 5 23 30 41 50 T1 T6", " 2 10 20 30 40 49 T1 T6",
                                                  " 1 5 23 30 41 50 T2 T3", " 2 10 20 30 40 49 T2 T3"}));
}

// entre picks an index into the item list: with items {2, 40, 80}, the draws 2, 0, 1, 1, 2 give
// TM80, TM02, TM40, TM40, TM80. With a single item, every line gets it.
TEST(Online, AleatorioUsaOsItensMarcados) {
    const auto cinco = bilhetes(5, " 01 02 03 04 05 06 07 08 09 10");
    const std::vector<int> um = {33};
    AleatorioPadrao sorteio(1);
    for (const auto& linha : geraOnline("TM", cinco, {}, um, Atribuicao::Aleatoria, &sorteio).linhas)
        EXPECT_TRUE(linha.ends_with(" TM33")) << linha;

    const std::vector<int> tres = {2, 40, 80};
    AleatorioFixo fixo({2, 0, 1, 1, 2});
    const ListaOnline l = geraOnline("TM", cinco, {}, tres, Atribuicao::Aleatoria, &fixo);
    const char* fins[] = {"TM80", "TM02", "TM40", "TM40", "TM80"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(l.linhas[i].ends_with(fins[i])) << l.linhas[i];
}

// TM and DDS refuse to build with no item chosen and return no lines. An empty closing with an
// item gives no lines either.
TEST(Online, Recusas) {
    const auto um = bilhetes(1, " 01 02 03 04 05 06 07");
    for (const char* jogo : {"TM", "DDS"}) {
        const ListaOnline l = geraOnline(jogo, um, {}, {}, Atribuicao::Sequencial);
        EXPECT_EQ(l.recusa, "Selecione algum item da lista para poder gerar.");
        EXPECT_TRUE(l.linhas.empty());
    }
    const std::vector<int> itens = {1};
    EXPECT_TRUE(geraOnline("TM", {}, {}, itens, Atribuicao::Sequencial).linhas.empty());
}

// Only TM, DDS and MM have an item list. Indexes are 0-based, so item 2 of DDS is the third month.
TEST(Online, Itens) {
    EXPECT_TRUE(temListaOnline("TM") && temListaOnline("DDS") && temListaOnline("MM"));
    EXPECT_FALSE(temListaOnline("MS") || temListaOnline("LF"));
    EXPECT_EQ(itensOnline("DDS").size(), 12u);
    EXPECT_EQ(itensOnline("DDS")[2], "Março");
    EXPECT_EQ(itensOnline("TM").size(), 80u);
    EXPECT_EQ(itensOnline("TM")[0], "ABC-RN");
    EXPECT_EQ(itensOnline("TM")[4], "Aparecidense-GO");
    EXPECT_EQ(itensOnline("TM")[79], "Ypiranga-RS");
}
