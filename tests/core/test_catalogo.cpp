/*
 * Pins the game catalogue: modalidades() lists its games in a fixed order, and each TModalidade
 * carries its codes, bounds, start values, screen and slip layout, price fields and number grid.
 * Lookups by code, registry code and name return pointers into that same list, so the tests
 * compare addresses. Helpers flatten vectors and slip models into comma- or bar-joined text, which
 * lets each game fit on one table row. Later tests cover the functions that read the catalogue:
 * cost, matrix listing, game selection, and the cascade after the Outros pool size changes.
 */
#include "jogos_teste.h"
#include "core/catalogo.h"
#include "core/custo.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace kembra;

namespace {

// Joins with commas and no trailing separator; an empty vector gives "".
std::string junta(const std::vector<std::string_view>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : ",") + std::string(x);
    return s;
}

std::string junta(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

// Slip models as "*preselected|offered after start-up+|(caption kept)|-" per radio button.
std::string modelos(const ImpressaoJogo& i) {
    std::string s;
    for (std::size_t k = 0; k < i.modelos.size(); ++k) {
        const ModeloVolante& m = i.modelos[k];
        if (k > 0) s += "|";
        // A hidden slot prints "-" and skips everything else, so it can never show the preselected
        // mark.
        if (!m.visivel) {
            s += "-";
            continue;
        }
        // preselecionado is an index into modelos, compared with the slot position k.
        if (static_cast<int>(k) == i.preselecionado) s += "*";
        s += m.legenda.empty() ? "(atual)" : std::string(m.legenda);
        if (m.aposInicio) s += "+";
    }
    return s;
}

// Each set flag adds its word and a trailing space; no flags gives "".
std::string opcoes(const ImpressaoJogo& i) {
    std::string s;
    if (i.modoA6) s += "A6 ";
    if (i.espelho) s += "espelho ";
    if (i.economica) s += "economica ";
    return s;
}

} // namespace

TEST(Catalogo, CodigosLimitesEValoresIniciais) {
    struct Linha {
        const char* nome;
        const char* codigo;
        const char* registro;
        int universo; // 0: the user's
        Intervalo apostar;
        int apostarInicio; // -1: no start value
        Intervalo marcado;
        int marcadoInicio;
        int gcMaximo;
        int fixoMaximo, fixoInicio, garantiaInicio, condicaoInicio, sorteados, fixosSorteados;
    };
    const Linha tabela[] = {
        {"Lotomania", "LM", "LM", 100, {50, 100}, 60, {2, 50}, 50, 20, 19, 0, 17, 20, 20, 0},
        {"Lotofacil", "LF", "LF", 25, {15, 25}, 22, {15, 20}, 15, 15, 14, 0, 11, 15, 15, 0},
        {"Megasena", "MS", "MS", 60, {6, 60}, 12, {6, 15}, 6, 6, 5, 0, 4, 6, 6, 0},
        {"Duplasena", "DS", "DS", 50, {6, 50}, 12, {6, 15}, 6, 6, 5, 0, 4, 6, 6, 0},
        {"Quina", "QI", "QI", 80, {5, 80}, 15, {5, 15}, 5, 5, 14, 0, 3, 5, 5, 0},
        {"Outros", "OU", "OU", 0, {3, 100}, -1, {2, 99}, -1, 99, 98, -1, -1, -1, -1, -1},
        {"Timemania", "TM", "TM", 80, {10, 80}, 20, {10, 10}, 10, 7, 6, 0, 3, 7, 7, 0},
        {"Euromillions", "EM", "EM", 50, {5, 50}, 15, {5, 5}, 5, 5, 4, 0, 3, 5, 5, 0},
        {"LottoPlusIrish", "LPI", "LPI", 45, {6, 45}, 16, {6, 6}, 6, 6, 5, 1, 4, 6, 6, 0},
        {"Loto6Japao", "L6J", "JL6", 43, {6, 43}, 12, {6, 6}, 6, 6, 5, 0, 4, 6, 6, 0},
        {"LotoMiniJapao", "LMJ", "JLM", 31, {5, 31}, 15, {5, 5}, 5, 5, 4, 0, 3, 5, 5, 0},
        {"Lotto6Canada", "L6C", "L6C", 49, {6, 49}, 12, {6, 6}, 6, 6, 5, 0, 4, 6, 6, 1},
        {"LottoMaxCanada", "LMC", "L6M", 49, {7, 49}, 12, {7, 9}, 8, 7, 6, 0, 4, 7, 7, 1},
        {"Minas 5", "MG5", "MG5", 34, {5, 34}, 12, {5, 5}, 5, 5, 4, 0, 3, 5, 5, 0},
        {"Dia de sorte", "DDS", "DDS", 31, {7, 31}, 10, {7, 15}, 7, 7, 14, 0, 5, 7, 7, 0},
        {"MaisMilhoes", "MM", "MM", 50, {6, 50}, 12, {6, 15}, 6, 15, 14, 0, 4, 6, 6, 0},
    };
    // Handler names are matched by position, so this array, the table and modalidades() must keep
    // the same game order.
    const char* const manipuladores[] = {
        "sCheckBox7Click",  "sCheckBox8Click",  "sCheckBox9Click",    "sCheckBox10Click",
        "sCheckBox11Click", "sCheckBox12Click", "sCheckBox32Click",   "sCheckBox41Click",
        "sCheckBox42Click", "sCheckBox44Click", "sCheckBox45Click",   "sCheckBox46Click",
        "sCheckBox47Click", "sRadioButton6Click", "sRadioButton7Click", "sRadioButton13Click",
    };
    const auto todos = modalidades();
    ASSERT_EQ(todos.size(), std::size(tabela));
    ASSERT_EQ(todos.size(), std::size(manipuladores));
    for (std::size_t i = 0; i < todos.size(); ++i) {
        const Linha& l = tabela[i];
        const TModalidade& m = todos[i];
        SCOPED_TRACE(l.nome);
        EXPECT_EQ(m.nome, l.nome);
        EXPECT_EQ(m.manipulador, manipuladores[i]);
        EXPECT_EQ(m.codigomodalidade, l.codigo);
        EXPECT_EQ(m.codigoRegistro, l.registro);
        EXPECT_EQ(m.universo, l.universo);
        EXPECT_EQ(m.limites.apostar, l.apostar);
        EXPECT_EQ(m.limites.marcado, l.marcado);
        // Every game shares these shapes: garantia runs from 0, condicao from 1, both up to the
        // same maximum, and fixo from 0.
        EXPECT_EQ(m.limites.garantia, (Intervalo{0, l.gcMaximo}));
        EXPECT_EQ(m.limites.condicao, (Intervalo{1, l.gcMaximo}));
        EXPECT_EQ(m.limites.fixo, (Intervalo{0, l.fixoMaximo}));
        // Only Outros has no start values, which the table marks with -1; for it the start checks
        // are skipped.
        ASSERT_EQ(m.inicio.has_value(), l.apostarInicio >= 0);
        if (!m.inicio) continue;
        EXPECT_EQ(m.inicio->apostar, l.apostarInicio);
        EXPECT_EQ(m.inicio->marcado, l.marcadoInicio);
        EXPECT_EQ(m.inicio->fixo, l.fixoInicio);
        EXPECT_EQ(m.inicio->garantia, l.garantiaInicio);
        EXPECT_EQ(m.inicio->condicao, l.condicaoInicio);
        EXPECT_EQ(m.inicio->aleatorios, l.sorteados);
        EXPECT_EQ(m.inicio->fixosSorteados, l.fixosSorteados);
    }
}

TEST(Catalogo, ApresentacaoPrecoEImpressao) {
    struct Linha {
        const char* codigo;
        const char* botao;
        AbaEscolha aba;
        const char* rateios;
        const char* painelExtra;
        const char* painelTrevos;
        int trevos;
        const char* precoCampo;
        const char* precoRegistro;
        AbaImpressao impressao;
        const char* modelos;
        const char* opcoes;
        const char* teimosinha;
        int algarismos;
    };
    using enum AbaEscolha;
    using enum AbaImpressao;
    const Linha tabela[] = {
        {"LM", "Image1", Caixa, "20,19,18,17,16,0,15", "", "", 0, "sCurrencyEdit4", "vlrlm", Visivel,
         "*2 por bilhete|Páscoa 2013|-", "espelho ", "1,3,6,9,12", 10},
        {"LF", "Image2", Caixa, "15,14,13,12,11", "", "", 0, "sCurrencyEdit3", "vlrlf", Visivel,
         "Outubro de 2012|*Modelo 2021|Independência 2020", "economica ", "1,3,6,12,18,24", 3},
        {"MS", "Image3", Caixa, "6,5,4", "", "", 0, "sCurrencyEdit1", "vlrms", Visivel,
         "Modelo 2012|Mega da Virada 2012|*Modelo 2018", "A6 ", "1,2,4,8", 7},
        {"DS", "Image4", Caixa, "6,5,4,3", "", "", 0, "sCurrencyEdit2", "vlrds", Visivel, "*(atual)|-|-",
         "A6 ", "1,3,6,9,12", 6},
        {"QI", "Image5", Caixa, "5,4,3,2", "", "", 0, "sCurrencyEdit6", "vlrqi5", Visivel,
         "*Modelo 2018|São João+|-", "", "1,3,6,12,18,24", 9},
        {"OU", "image9", Outras, "", "", "", 0, "", "", Oculta, "-|-|-", "", "", 10},
        {"TM", "image10", Caixa, "7,6,5,4,3", "Time", "", 0, "sCurrencyEdit5", "vlrtm", AposInicio, "-|-|-",
         "", "1,3,6,9,12", 9},
        {"EM", "image11", Outras, "", "", "Lucky Stars", 9, "", "", Visivel, "-|-|-", "", "1,2,3,4", 6},
        {"LPI", "image12", Outras, "", "", "", 0, "", "", Visivel, "-|-|-", "", "", 5},
        {"L6J", "Image17", Outras, "", "", "", 0, "", "", Oculta, "-|-|-", "", "", 5},
        {"LMJ", "image18", Outras, "", "", "", 0, "", "", Oculta, "-|-|-", "", "", 4},
        {"L6C", "Image13", Outras, "", "", "", 0, "", "", Oculta, "-|-|-", "", "", 5},
        {"LMC", "image14", Outras, "", "", "", 0, "", "", Oculta, "-|-|-", "", "", 5},
        {"MG5", "sSpeedButton102", Outras, "2,3,4,5", "", "", 0, "", "", Visivel, "*Novembro de 2013|-|-",
         "", "1,2,3,4,5,6,10,20,30", 4},
        {"DDS", "sSpeedButton143", Caixa, "7,6,5,4", "Mês da Sorte", "", 0, "sCurrencyEdit7", "vlrdds",
         Visivel, "*Modelo 1|-|-", "economica ", "1,3,6,9,12", 4},
        {"MM", "sSpeedButton145", Caixa, "", "Trevos", "Trevos", 6, "sCurrencyEdit14", "vlrmm", Visivel,
         "-|-|-", "", "1,2,3,4,5", 6},
    };
    ASSERT_EQ(modalidades().size(), std::size(tabela));
    for (const Linha& l : tabela) {
        const TModalidade& m = jogo(l.codigo);
        SCOPED_TRACE(l.codigo);
        EXPECT_EQ(m.botaoFigura, l.botao);
        EXPECT_EQ(m.aba, l.aba);
        EXPECT_EQ(junta(m.rateios), l.rateios);
        EXPECT_EQ(m.especial.painelExtra, l.painelExtra);
        EXPECT_EQ(m.especial.painelTrevos, l.painelTrevos);
        EXPECT_EQ(m.especial.trevos, l.trevos);
        EXPECT_EQ(m.preco.campo, l.precoCampo);
        EXPECT_EQ(m.preco.registro, l.precoRegistro);
        EXPECT_EQ(m.impressao.aba, l.impressao);
        EXPECT_EQ(modelos(m.impressao), l.modelos);
        EXPECT_EQ(opcoes(m.impressao), l.opcoes);
        EXPECT_EQ(junta(m.teimosinha), l.teimosinha);
        EXPECT_EQ(m.algarismosEsquerda, l.algarismos);
        // The left digits reach the largest tens digit of the pool.
        if (m.universo > 0 && m.universo < 100) {
            EXPECT_EQ(m.algarismosEsquerda, m.universo / 10 + 1);
        }
    }
    EXPECT_TRUE(jogo("DS").especial.escolhaSorteio);
    EXPECT_TRUE(jogo("OU").especial.universoEditavel);
    EXPECT_EQ(jogo("MM").especial.textoTrevos, "Escolha os números");
    EXPECT_TRUE(jogo("MM").especial.trevoConferencia);
    EXPECT_EQ(legendaAba(AbaEscolha::Caixa), "Modalidades da Caixa");
    EXPECT_EQ(legendaRateio(6), "Rateio de 6");
}

TEST(Catalogo, CodigosDeRegistroArquivoConcursoEResultados) {
    // The registry codes of the Japanese and Canadian games differ from their game codes.
    const std::pair<const char*, const char*> diferentes[] = {{"L6J", "JL6"}, {"LMJ", "JLM"}, {"LMC", "L6M"}};
    for (const auto& [codigo, registro] : diferentes) {
        // Both lookups must return the same catalogue entry, and the registry code must not
        // resolve as a game code.
        EXPECT_EQ(porRegistro(registro), porCodigo(codigo)) << registro;
        EXPECT_EQ(porCodigo(registro), nullptr) << registro;
    }
    // L6J is a game code, not a registry code, so porRegistro rejects it.
    EXPECT_EQ(porRegistro("L6J"), nullptr);
    EXPECT_EQ(porRegistro("L6C"), porCodigo("L6C"));
    // Lookup is exact: empty text and the lowercase "ms" find nothing.
    EXPECT_EQ(porCodigo(""), nullptr);
    EXPECT_EQ(porCodigo("ms"), nullptr);

    struct Linha {
        const char* codigo;
        const char* arquivo;
        const char* concurso;  // first draw, without "2 por bilhete"
        const char* concurso2; // second draw, with "2 por bilhete"
        const char* resultados;
        const char* resultados2;
    };
    const Linha tabela[] = {
        {"LM", "LM", "LM", "LM", "LM", "LM"},     {"LF", "LF", "LF", "LF", "LF", "LF"},
        {"MS", "MS", "MS", "MS", "MS", "MS"},     {"DS", "DS", "DS1", "DS2", "DS1", "DS2"},
        {"QI", "QI", "QI", "QI", "QI", "QI"},     {"OU", "OU", "", "AON", "OU", "OU"},
        {"TM", "TM", "TM", "TM", "TM", "TM"},     {"EM", "", "", "AON", "", ""},
        {"LPI", "", "", "AON", "", ""},           {"L6J", "", "", "AON", "", ""},
        {"LMJ", "", "", "AON", "", ""},           {"L6C", "", "", "AON", "", ""},
        {"LMC", "", "", "AON", "", ""},           {"MG5", "", "MG5", "AON", "", ""},
        {"DDS", "", "DDS", "DDS", "DDS", "DDS"},  {"MM", "MM", "MM", "MM", "MM", "MM"},
    };
    for (const Linha& l : tabela) {
        const TModalidade& m = jogo(l.codigo);
        SCOPED_TRACE(l.codigo);
        EXPECT_EQ(m.codigoArquivo, l.arquivo);
        // The two flag pairs pick the first and second draw codes. DS splits into DS1 and DS2, and
        // with both flags set, games that have no draw code of their own report AON.
        EXPECT_EQ(codigoconcurso(m, false, false), l.concurso);
        EXPECT_EQ(codigoconcurso(m, true, true), l.concurso2);
        EXPECT_EQ(codigoResultados(m, false), l.resultados);
        EXPECT_EQ(codigoResultados(m, true), l.resultados2);
    }
    // Game codes must be unique across the catalogue, or lookups by code would be ambiguous.
    std::set<std::string_view> codigos;
    for (const auto& m : modalidades()) codigos.insert(m.codigomodalidade);
    EXPECT_EQ(codigos.size(), modalidades().size());
}

// Each game is costed as 1 line at its minimum marked count, price 1.0 and 1 trevo. A game without
// a price field must cost 0 and have no default price; any other game must cost more than 0.
// porNome must return the very element being iterated.
TEST(Catalogo, CustoLidoDoCatalogo) {
    // Every game with a price field has a cost rule under its name, and no other game has one.
    for (const auto& m : modalidades()) {
        SCOPED_TRACE(m.nome);
        EXPECT_EQ(porNome(m.nome), &m);
        const DadosCusto d{m.nome, 1, m.limites.marcado.minimo, 1.0, 1, 2, false};
        if (m.preco.campo.empty()) {
            EXPECT_EQ(calculavalor(d), 0.0);
            EXPECT_EQ(precoPadrao(m.nome), 0.0);
        } else {
            EXPECT_GT(calculavalor(d), 0.0);
            EXPECT_GT(precoPadrao(m.nome), 0.0);
        }
    }
    EXPECT_EQ(precoPadrao("Megasena"), 6.00);
    EXPECT_EQ(precoPadrao("Timemania"), 3.50);
}

// The cases fit row = (n-1) / columns and column = (n-1) % columns. LF 6 lands at row 1, column 0
// in its 5-column grid; MS 60 lands at row 5, column 9; LM 100 lands at row 9. LF is the only game
// with 5 columns.
TEST(Catalogo, GradeDeNumeros) {
    // Lotofacil sits in a 5x5 block; Megasena fills six full rows of ten.
    const TModalidade& lf = jogo("LF");
    EXPECT_EQ(celulaDe(lf, 1).linha, 0);
    EXPECT_EQ(celulaDe(lf, 6).linha, 1);
    EXPECT_EQ(celulaDe(lf, 6).coluna, 0);
    EXPECT_EQ(celulaDe(lf, 25).linha, 4);
    EXPECT_EQ(celulaDe(lf, 25).coluna, 4);
    const TModalidade& ms = jogo("MS");
    EXPECT_EQ(celulaDe(ms, 60).linha, 5);
    EXPECT_EQ(celulaDe(ms, 60).coluna, 9);
    EXPECT_EQ(celulaDe(ms, 11).linha, 1);
    EXPECT_EQ(celulaDe(ms, 11).coluna, 0);
    EXPECT_EQ(celulaDe(jogo("LM"), 100).linha, 9);
    for (const auto& m : modalidades())
        EXPECT_EQ(m.colunasGrade, m.codigomodalidade == "LF" ? 5 : 10) << m.nome;
}

TEST(Catalogo, MatrizesListadasPorJogo) {
    struct Caso {
        const char* jogo;
        int fixo, n, k, m;
        bool listada;
    };
    const Caso casos[] = {
        {"MS", 0, 12, 6, 6, true},   {"MS", 2, 10, 4, 4, true},   {"MS", 0, 61, 6, 6, false},
        {"MS", 0, 12, 5, 5, false},  {"MS", 0, 12, 16, 6, false}, {"MS", 0, 12, 6, 7, false},
        {"LM", 0, 100, 50, 20, true}, {"LM", 0, 60, 49, 20, false}, {"LM", 3, 60, 47, 17, true},
        {"LM", 3, 60, 50, 17, false}, {"LF", 0, 25, 15, 15, true}, {"LF", 0, 25, 21, 15, false},
        {"QI", 0, 20, 7, 5, true},   {"QI", 0, 20, 8, 5, false},  {"TM", 0, 80, 10, 7, true},
        {"TM", 0, 80, 9, 7, false},  {"EM", 0, 50, 5, 5, true},   {"DDS", 0, 31, 15, 7, true},
        {"DDS", 0, 32, 7, 7, false}, {"MM", 0, 60, 6, 6, true},   {"MM", 0, 61, 6, 6, false},
        {"DS", 0, 51, 6, 6, false},  {"OU", 0, 30, 50, 90, true}, {"OU", 0, 31, 2, 2, false},
        {"OU", 2, 28, 2, 2, true},   {"OU", 2, 29, 2, 2, false},  {"LPI", 0, 12, 6, 6, false},
        {"MG5", 0, 12, 5, 5, false}, {"L6J", 0, 12, 6, 6, false},
    };
    // The cases show the listing bounded by each game's pool and limits. MS with 61 numbers
    // exceeds its pool of 60. For Lotomania with 3 fixed, 47 per ticket is listed but 50 is not.
    // For Outros, n plus fixo may not pass the 30 given: 30 with 0 fixed and 28 with 2 fixed are
    // listed, while 31 and 29 are not. LPI, MG5 and L6J list nothing even at in-range sizes.
    for (const Caso& c : casos)
        EXPECT_EQ(listaMatriz(jogo(c.jogo), 30, c.fixo, c.n, c.k, c.m), c.listada)
            << c.jogo << " fixo " << c.fixo << ": " << c.n << "_" << c.k << "_" << c.m;
}

TEST(Catalogo, SelecaoDoJogo) {
    const TCriterio lotomania{60, 50, 17, 20, 0, 3};
    const Simulacao sim{20, 20, 0};

    // Switching to MS loads its start values 12, 6, 4, 6 and 0 over the Lotomania ones, while
    // premios keeps the incoming 3. The simulation takes the game's draw counts.
    const SelecaoModalidade ms = selecionaModalidade(jogo("MS"), lotomania, sim, 100, 2);
    EXPECT_EQ(ms.universo, 60);
    EXPECT_EQ(ms.criterio.apostar, 12);
    EXPECT_EQ(ms.criterio.marcado, 6);
    EXPECT_EQ(ms.criterio.garantia, 4);
    EXPECT_EQ(ms.criterio.condicao, 6);
    EXPECT_EQ(ms.criterio.fixo, 0);
    EXPECT_EQ(ms.criterio.premios, 3); // not a start value
    EXPECT_EQ(ms.simulacao, (Simulacao{6, 6, 0}));
    EXPECT_TRUE(ms.marcadoHabilitado);
    EXPECT_FALSE(ms.sorteadosHabilitado);

    // Timemania, whose marked range is the single value 10, comes back with the marked field
    // disabled. L6C's simulation carries its one fixed draw.
    EXPECT_FALSE(selecionaModalidade(jogo("TM"), lotomania, sim, 100, 2).marcadoHabilitado);
    EXPECT_EQ(selecionaModalidade(jogo("L6C"), lotomania, sim, 100, 2).simulacao, (Simulacao{6, 6, 1}));

    // "Outros" writes no start value: the current values only meet its bounds, the pool is the user's.
    const SelecaoModalidade ou = selecionaModalidade(jogo("OU"), TCriterio{2, 100, 0, 1, 0, 1}, sim, 37, 2);
    EXPECT_EQ(ou.universo, 37);
    EXPECT_EQ(ou.criterio.apostar, 3);
    EXPECT_EQ(ou.criterio.marcado, 99);
    EXPECT_EQ(ou.simulacao, sim);
    EXPECT_TRUE(ou.sorteadosHabilitado);

    // The trevo total is capped by the trevos the game offers.
    EXPECT_EQ(selecionaModalidade(jogo("MM"), lotomania, sim, 100, 9).totalTrevos, 6);
    EXPECT_EQ(selecionaModalidade(jogo("MM"), lotomania, sim, 100, 4).totalTrevos, 4);
    EXPECT_EQ(selecionaModalidade(jogo("EM"), lotomania, sim, 100, 9).totalTrevos, 9);
    EXPECT_EQ(limitaTrevos(jogo("MS"), 9), 9);
}

TEST(Catalogo, CascataDoUniversoDeOutros) {
    const TModalidade& ou = jogo("OU");
    struct Caso {
        int universo;
        TCriterio antes;
        int universoFinal;
        TCriterio depois;
    };
    const Caso casos[] = {
        {10, {20, 15, 12, 14, 13, 2}, 10, {10, 10, 10, 10, 9, 2}},
        {10, {20, 6, 4, 5, 0, 1}, 10, {10, 6, 4, 5, 0, 1}},
        {30, {20, 15, 12, 14, 13, 1}, 30, {20, 15, 12, 14, 13, 1}},
        {150, {100, 99, 99, 99, 98, 1}, 100, {100, 99, 99, 99, 98, 1}},
        {1, {20, 6, 4, 5, 0, 1}, 2, {2, 2, 2, 2, 0, 1}},
    };
    for (const Caso& c : casos) {
        // With a pool of 10, the values 20, 15, 12 and 14 all drop to 10, and 13 drops to 9, one
        // below the pool. A pool of 150 is cut to 100, and a pool of 1 is raised to 2, dragging
        // the first four values down to 2. Values already inside the pool are left as they are.
        const CascataUniverso r = cascataUniverso(ou, c.universo, c.antes);
        SCOPED_TRACE(c.universo);
        EXPECT_EQ(r.universo, c.universoFinal);
        EXPECT_EQ(r.criterio.apostar, c.depois.apostar);
        EXPECT_EQ(r.criterio.marcado, c.depois.marcado);
        EXPECT_EQ(r.criterio.garantia, c.depois.garantia);
        EXPECT_EQ(r.criterio.condicao, c.depois.condicao);
        EXPECT_EQ(r.criterio.fixo, c.depois.fixo);
        EXPECT_EQ(r.criterio.premios, c.depois.premios);
    }
}
