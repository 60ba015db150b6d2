/*
 * Tests the trevo helpers. These are the table built from a selection and its full combinations,
 * toggling and drawing a selection, the clamps on the criterion fields, and the stored matrix
 * name, count and loading. They also cover the cost with trevo lines and reading trevo lines back
 * from a closure file.
 */
#include "core/custo.h"
#include "core/trevos.h"

#include <gtest/gtest.h>

using namespace kembra;

namespace {

// Sets each listed index to true, with no range check.
SelecaoTrevos selecao(std::initializer_list<int> t) {
    SelecaoTrevos s{};
    for (int i : t)
        s[static_cast<std::size_t>(i)] = true;
    return s;
}

// Scripted generator: ignores the bounds and returns the stored values in turn, wrapping around,
// so each draw is known in advance.
class Sequencia final : public Aleatorio {
public:
    explicit Sequencia(std::vector<int> v) : v_(std::move(v)) {}
    int entre(int, int) override { return v_[i_++ % v_.size()]; }

private:
    std::vector<int> v_;
    std::size_t i_ = 0;
};

} // namespace

TEST(Trevos, CombinacoesCompletasNaOrdem) {
    const std::atomic<bool> parado{false};
    // Selection {6, 1, 4} gives the table 01, 04, 06; its pairs come in lexicographic order.
    const auto tabela = tabelatrevos(selecao({6, 1, 4}), maiorTrevo("MaisMilhoes"));
    EXPECT_EQ(fechamentocompletoem(tabela, 2, parado),
              (std::vector<std::string>{" 01 04", " 01 06", " 04 06"}));
    // 4 trevos taken 3 at a time give C(4, 3) = 4 combinations; asking for 4 of 3 gives none.
    EXPECT_EQ(fechamentocompletoem(tabelatrevos(selecao({2, 9, 5, 7}), 9), 3, parado).size(), 4u);
    EXPECT_TRUE(fechamentocompletoem(tabela, 4, parado).empty());
}

TEST(Trevos, SelecaoRespeitaTotalEJogo) {
    SelecaoTrevos s{};
    // With a total of 2, the first two toggles succeed and a third is refused.
    EXPECT_TRUE(alternaTrevo(s, 1, 2, 6));
    EXPECT_TRUE(alternaTrevo(s, 4, 2, 6));
    EXPECT_FALSE(alternaTrevo(s, 6, 2, 6)); // a third with total 2
    EXPECT_EQ(contaTrevos(s, 6), 2);
    EXPECT_FALSE(alternaTrevo(s, 7, 9, 6)); // +Milionária has no 7
    EXPECT_FALSE(alternaTrevo(s, 4, 2, 6)); // toggled off
    EXPECT_EQ(tabelatrevos(s, 6), std::vector<std::string>{"01"});
}

TEST(Trevos, SorteioCompletaOuRecomeca) {
    SelecaoTrevos s = selecao({2});
    Sequencia rng({2, 5, 5, 3, 1, 6});
    // The script is 2, 5, 5, 3. 2 is already held, 5 is added, the repeated 5 is skipped and 3
    // completes the three.
    sorteiaTrevos(s, 3, 6, rng); // keeps 2, skips the repeats
    EXPECT_EQ(tabelatrevos(s, 6), (std::vector<std::string>{"02", "03", "05"}));
    // The selection already holds 3, so it is cleared and redrawn from the script's 1, 6, then 2
    // after wrapping, giving 01 02 06.
    sorteiaTrevos(s, 3, 6, rng); // full: drawn anew
    EXPECT_EQ(tabelatrevos(s, 6), (std::vector<std::string>{"01", "02", "06"}));
}

TEST(Trevos, RegrasDosCampos) {
    struct Caso {
        CriterioTrevos entrada;
        int maior;
        int campo; // 0 total, 1 per ticket, 2 guarantee or condition
        CriterioTrevos esperado;
    };
    // The total is clamped to the game's largest trevo (8 to 6, 12 to 9) and raised to at least 2.
    // The per-ticket count is cut to the total (5 to 3). The guarantee drops to the condition (2
    // to 1).
    const Caso casos[] = {
        {{8, 2, 2, 2}, 6, 0, {6, 2, 2, 2}},  {{8, 2, 2, 2}, 9, 0, {8, 2, 2, 2}},
        {{12, 2, 2, 2}, 9, 0, {9, 2, 2, 2}}, {{1, 2, 2, 2}, 9, 0, {2, 2, 2, 2}},
        {{3, 5, 2, 2}, 9, 0, {3, 3, 2, 2}},  {{3, 5, 2, 2}, 9, 1, {3, 3, 2, 2}},
        {{4, 2, 2, 1}, 9, 2, {4, 2, 1, 1}},
    };
    for (const auto& c : casos) {
        const CriterioTrevos r = c.campo == 0   ? saiTotal(c.entrada, c.maior)
                                 : c.campo == 1 ? saiPorBilhete(c.entrada)
                                                : saiGarantiaCondicao(c.entrada);
        EXPECT_EQ(r, c.esperado) << c.entrada.total << " " << c.campo;
    }
}

TEST(Trevos, MatrizGuardada) {
    EXPECT_EQ(FileNameMatriz2({5, 3, 2, 3}), "Matriz_5_3_2_3.txt");
    InfoMatriz info;
    // A default InfoMatriz reads as "0"; only the Lida state takes the leading number of the first
    // line.
    EXPECT_EQ(testacampos2(info), "0");
    info.estado = InfoMatriz::Estado::Lida;
    info.primeiraLinha = " 7 Gerado pelo KEMBRA";
    EXPECT_EQ(testacampos2(info), "7");
    info.primeiraLinha = "12";
    EXPECT_EQ(testacampos2(info), "12");
    info.estado = InfoMatriz::Estado::Falhou;
    EXPECT_EQ(testacampos2(info), "0");

    const std::vector<std::string> tabela = {"02", "05", "07", "09"};
    // Indices are 1-based into the table: " 01 04" maps to 02 and 09, " 02 03" to 05 and 07. The
    // empty line is skipped.
    auto r = carregaMatrizEm({"2 Gerado pelo KEMBRA", " 01 04", "", " 02 03"}, tabela, 2, "m.txt");
    EXPECT_EQ(r.bilhetes, (std::vector<std::string>{" 02 09", " 05 07"}));
    EXPECT_TRUE(r.mensagem.empty());
    r = carregaMatrizEm({"2", " 01 05", " 02 03"}, tabela, 2, "m.txt"); // index beyond the trevos
    EXPECT_TRUE(r.bilhetes.empty());
    EXPECT_EQ(r.mensagem, "Matriz \"m.txt\" não é um arquivo compatível com o KEMBRA. Verifique.");
    r = carregaMatrizEm({"2", " 01 02 03"}, tabela, 2, "m.txt"); // three per line for two
    EXPECT_FALSE(r.mensagem.empty());
    r = carregaMatrizEm({"2", " 01 02", " xx yy"}, tabela, 2, "m.txt");
    EXPECT_TRUE(r.bilhetes.empty());
    EXPECT_NE(r.status.find("Erro ao abrir o arquivo de matriz."), std::string::npos);
}

TEST(Trevos, CustoDaMaisMilionariaContaCadaLinhaDeTrevo) {
    DadosCusto d;
    d.jogo = "MaisMilhoes";
    d.linhas = 4;
    d.marcado = 6;
    d.preco = 6.0;
    d.trevosPorBilhete = 2;
    d.linhasTrevo = 3;
    // The cost multiplies lines, trevo lines and price: 4 × 3 × 6.0 = 72. With no trevo lines the
    // cost is 0.
    EXPECT_DOUBLE_EQ(calculavalor(d), 4 * 3 * 6.0);
    d.linhasTrevo = 0;
    EXPECT_DOUBLE_EQ(calculavalor(d), 0.0);
}

// The trevo lines of a closure file come back in ticket form; tickets, headers and empty "MM" lines do not.
TEST(Trevos, LinhasDoArquivo) {
    // Lines starting with "MM" give their trevos sorted and space-led, with the trailing \r
    // dropped. A bare "MM", a ticket and a header give "".
    const std::pair<const char*, const char*> casos[] = {
        {"MM 01 04", " 01 04"},    {"  MM 04 06 02\r", " 02 04 06"},  {"MM", ""},
        {"01 02 03 04 05 06", ""}, {"// Modalidade........: MM", ""},
    };
    for (const auto& [linha, esperado] : casos)
        EXPECT_EQ(trevoDoArquivo(linha), esperado) << linha;
    // trevosNaLinha counts the two-digit fields, so a blank line gives 0.
    for (const auto& [linha, trevos] : {std::pair{" 01 04", 2}, {"01 04 06", 3}, {" ", 0}})
        EXPECT_EQ(trevosNaLinha(linha), trevos) << linha;
}
