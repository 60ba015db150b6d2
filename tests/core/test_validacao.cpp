/*
 * Tests the criterion validation. It covers the theoretical minimum and probability, testecampos
 * (per-game clamps, general rules, simulation counts, edit masks, description, compact button,
 * stored matrix lookup), the field exit handlers and the initial criterion of each game. Criteria
 * are written as apostar, marcado, garantia, condicao, fixo, premios. The helper entrada wraps a
 * game code and criterion into the input that both testecampos and saiCriterio take. Table-driven
 * cases name themselves through SCOPED_TRACE or a streamed message, so a failure shows which case
 * broke.
 */
#include "jogos_teste.h"
#include "core/catalogo.h"
#include "core/validacao.h"

#include <gtest/gtest.h>

#include <string>

using namespace kembra;

namespace {

// The default simulation is {6, 6, 0}. outros is the pool size used by the "OU" game.
EntradaValidacao entrada(std::string_view codigo, TCriterio c, Simulacao s = {6, 6, 0}, int outros = 100) {
    EntradaValidacao e;
    // Stores the address of the catalogue entry returned by jogo, so the input refers to that
    // entry rather than holding its own copy.
    e.jogo = &jogo(codigo);
    e.outros = outros;
    e.criterio = c;
    e.simulacao = s;
    return e;
}

// Checks the six fields one by one, so a mismatch names the field that differs.
void comparaCriterio(const TCriterio& obtido, const TCriterio& esperado) {
    EXPECT_EQ(obtido.apostar, esperado.apostar);
    EXPECT_EQ(obtido.marcado, esperado.marcado);
    EXPECT_EQ(obtido.garantia, esperado.garantia);
    EXPECT_EQ(obtido.condicao, esperado.condicao);
    EXPECT_EQ(obtido.fixo, esperado.fixo);
    EXPECT_EQ(obtido.premios, esperado.premios);
}

} // namespace

TEST(Minimo, SomaSMinimoEProbabilidade) {
    struct Caso {
        TCriterio c;
        double S;
        const char* minimo;
        const char* probabilidade;
    };
    const char* incapaz = "Incapaz de Calcular a Probabilidade";
    // The expected S matches the number of tickets that share at least garantia numbers with one
    // draw. For 10/6/4/6 that is C(6,4)·C(4,2) + C(6,5)·C(4,1) + C(6,6) = 90 + 24 + 1. C(60, 6) =
    // 50,063,860 and C(100, 10) = 17,310,309,456,440 are the totals of the regular rows.
    const Caso casos[] = {
        {{10, 6, 4, 6, 0, 1}, 115, "1,83", "2"},        // 90 + 24 + 1; 210/115; 210/90 cut
        {{10, 6, 6, 6, 0, 1}, 1, "210,00", "210"},      // regular: every combination
        {{18, 15, 11, 15, 0, 1}, 816, "1,00", incapaz}, // the v = 11 term is 0; C(3, 4) = 0 below the line
        {{10, 6, 4, 6, 0, 3}, 115, "5,48", "2"},        // prizes multiply the minimum
        {{10, 6, 6, 6, 0, 3}, 1, "210,00", "210"},      // ... except for a regular closure
        {{60, 6, 6, 6, 0, 1}, 1, "50.063.860,00", "50063860"},
        {{12, 6, 3, 3, 2, 1}, 4, "2,50", "11"},         // reduced by the fixed numbers
        {{6, 6, 6, 6, 0, 1}, 1, "1,00", incapaz},       // marcado >= apostar
        {{100, 10, 10, 10, 0, 1}, 1, "17.310.309.456.440,00", incapaz}, // leaves 32 bits
        {{10, 6, 5, 4, 0, 1}, 0, "Indisponível!", incapaz},             // no draw meets the guarantee
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.c.apostar << "/" << c.c.marcado << "/" << c.c.garantia << "/"
                                        << c.c.condicao << " fixo " << c.c.fixo << " P " << c.c.premios);
        const Minimo m = calculamteorico(c.c);
        EXPECT_EQ(m.S, c.S);
        EXPECT_EQ(m.valor, c.minimo);
        // The text follows disponivel: a prefixed value when the minimum is available,
        // "Indisponível!" otherwise.
        EXPECT_EQ(m.texto, m.disponivel ? "Mínimo teórico = " + m.valor : std::string("Indisponível!"));
        EXPECT_EQ(probabilidade(c.c), c.probabilidade);
    }
}

TEST(Testecampos, TravasPorJogo) {
    // A criterion below and one above every bound, corrected by the game's clamps and the general rules.
    struct Caso {
        const char* jogo;
        int apostarBaixo, marcadoBaixo;
        int apostarAlto, marcadoAlto, condicaoAlta;
    };
    // Each row holds the corrected apostar and marcado for the low criterion {2, 1, 0, 1, 0, 1},
    // then apostar, marcado and condicao for the high criterion {100, 99, 0, 99, 0, 1}. For "OU"
    // the upper bound of 100 comes from outros.
    const Caso casos[] = {
        {"LM", 2, 2, 100, 50, 20},  {"LF", 15, 1, 25, 25, 15},  {"MS", 6, 6, 60, 15, 6},
        {"DS", 6, 6, 50, 15, 6},    {"QI", 5, 5, 80, 15, 5},    {"OU", 2, 1, 100, 99, 99},
        {"TM", 10, 10, 80, 10, 7},  {"EM", 5, 5, 50, 5, 5},     {"LPI", 6, 6, 45, 6, 6},
        {"L6J", 6, 6, 43, 6, 6},    {"LMJ", 5, 5, 31, 5, 5},    {"L6C", 6, 6, 49, 6, 6},
        {"LMC", 7, 7, 49, 9, 7},    {"MG5", 2, 1, 34, 34, 34},  {"DDS", 2, 1, 31, 31, 31},
        {"MM", 6, 6, 50, 12, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.jogo);
        const auto baixo = testecampos(entrada(c.jogo, {2, 1, 0, 1, 0, 1}));
        EXPECT_EQ(baixo.criterio.apostar, c.apostarBaixo);
        EXPECT_EQ(baixo.criterio.marcado, c.marcadoBaixo);
        const auto alto = testecampos(entrada(c.jogo, {100, 99, 0, 99, 0, 1}));
        EXPECT_EQ(alto.criterio.apostar, c.apostarAlto);
        EXPECT_EQ(alto.criterio.marcado, c.marcadoAlto);
        EXPECT_EQ(alto.criterio.condicao, c.condicaoAlta);
    }
}

TEST(Testecampos, RegrasGerais) {
    struct Caso {
        const char* nome;
        const char* jogo;
        int outros;
        TCriterio antes;
        TCriterio depois;
        bool usarMatriz;
    };
    // Cases cut apostar to the game's pool or to outros (40 to 31, 20 to 10). They cut condicao to
    // marcado, garantia to condicao, and fixo to below condicao (3 to 2). Negative garantia and
    // fixo become 0. Only the "OU" case with condicao 8 above marcado 5 keeps it and sets
    // ligaUsarMatriz.
    const Caso casos[] = {
        {"apostar até o universo", "DDS", 100, {40, 7, 5, 7, 0, 1}, {31, 7, 5, 7, 0, 1}, false},
        {"universo de Outros", "OU", 10, {20, 6, 4, 6, 0, 1}, {10, 6, 4, 6, 0, 1}, false},
        {"Outros mantém condição acima", "OU", 100, {20, 5, 3, 8, 0, 1}, {20, 5, 3, 8, 0, 1}, true},
        {"condição até marcado", "DDS", 100, {20, 7, 5, 9, 0, 1}, {20, 7, 5, 7, 0, 1}, false},
        {"garantia até condição", "DDS", 100, {20, 8, 8, 7, 0, 1}, {20, 8, 7, 7, 0, 1}, false},
        {"garantia não negativa", "DDS", 100, {20, 7, -3, 7, 0, 1}, {20, 7, 0, 7, 0, 1}, false},
        {"fixo abaixo da condição", "MS", 100, {12, 6, 3, 3, 3, 1}, {12, 6, 3, 3, 2, 1}, false},
        {"fixo não negativo", "DDS", 100, {20, 7, 5, 7, -1, 1}, {20, 7, 5, 7, 0, 1}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = testecampos(entrada(c.jogo, c.antes, {6, 6, 0}, c.outros));
        comparaCriterio(r.criterio, c.depois);
        EXPECT_EQ(r.ligaUsarMatriz, c.usarMatriz);
    }
}

TEST(Testecampos, SimulacaoMascarasELegendas) {
    struct Caso {
        TCriterio c;
        Simulacao antes, depois;
        int gruposVariaveis, gruposFixos;
    };
    // The variable groups are apostar minus fixo, 12 − 2 = 10 and 8 − 3 = 5. In every expected
    // simulation the random and fixed drawn counts add up to at most the drawn count: {6, 6, 2}
    // loses its fixed ones to give {6, 6, 0}.
    const Caso casos[] = {
        {{12, 6, 4, 6, 0, 1}, {20, 8, 3}, {6, 6, 0}, 12, 0}, // drawn count down to marcado, fixed to fixo
        {{12, 6, 4, 6, 0, 1}, {0, 0, 0}, {1, 0, 0}, 12, 0},  // drawn count at least 1
        {{12, 6, 4, 6, 2, 1}, {6, 6, 2}, {6, 6, 0}, 10, 2},  // fixed drawn give way to random ones
        {{12, 6, 4, 6, 2, 1}, {6, 4, 2}, {6, 4, 2}, 10, 2},
        {{8, 6, 4, 6, 3, 1}, {6, 9, 1}, {6, 5, 1}, 5, 3},    // random ones up to the variable numbers
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "fixo " << c.c.fixo << " sim " << c.antes.sorteados << "/"
                                        << c.antes.aleatorios << "/" << c.antes.fixosSorteados);
        const auto r = testecampos(entrada("MS", c.c, c.antes));
        EXPECT_EQ(r.simulacao, c.depois);
        EXPECT_EQ(r.gruposResultado, c.depois.sorteados);
        EXPECT_EQ(r.gruposVariaveis, c.gruposVariaveis);
        EXPECT_EQ(r.gruposFixos, c.gruposFixos);
        EXPECT_EQ(r.fixosHabilitado, c.gruposFixos > 0);
        EXPECT_EQ(r.abrirFechamento, "Abrir fechamento de 6 números");
    }
    // The masks repeat one two-digit group per count, and a count of 0 leaves only the suffix or
    // an empty mask.
    EXPECT_EQ(mascaraEdicao(3), "99 99 99;1;_");
    EXPECT_EQ(mascaraEdicao(0), ";1;_");
    EXPECT_EQ(mascaraQt(3), "00 00 00;_");
    EXPECT_EQ(mascaraQt(0), "");

    // The only difference between these two criteria is garantia 4 against 6; the first is
    // expected irregular with minimum 210/115 = 1,83.
    const auto irregular = testecampos(entrada("MS", {10, 6, 4, 6, 0, 1}));
    EXPECT_EQ(irregular.regularidade, "Fechamento irregular");
    EXPECT_FALSE(irregular.regular);
    EXPECT_EQ(irregular.probabilidade, "2");
    EXPECT_EQ(irregular.minimo.texto, "Mínimo teórico = 1,83");
    const auto regular = testecampos(entrada("MS", {10, 6, 6, 6, 0, 1}));
    EXPECT_EQ(regular.regularidade, "Fechamento regular");
    EXPECT_TRUE(regular.regular);
    EXPECT_EQ(regular.minimo.valor, "210,00");
}

TEST(Testecampos, Descricao) {
    EXPECT_EQ(testecampos(entrada("MS", {10, 6, 4, 6, 0, 2})).descricao,
              "O fechamento selecionado tem por objetivo cercar, entre os bilhetes gerados com 6 número(s) "
              "por aposta, no mínimo 2 bilhete(s) com 4 ponto(s) caso ocorra acerto de 6 número(s) "
              "variável(eis) entre 10 número(s) escolhido(s) dos 60 possíveis desta modalidade. Isso ocorre "
              "se o fechamento estiver 100% completo.");
    // With 2 fixed numbers the text splits the condition 6 into 2 fixed and 4 variable numbers.
    // The pool of 40 comes from outros.
    EXPECT_EQ(testecampos(entrada("OU", {12, 6, 4, 6, 2, 1}, {6, 6, 0}, 40)).descricao,
              "O fechamento selecionado tem por objetivo cercar, entre os bilhetes gerados com 6 número(s) "
              "por aposta, no mínimo 1 bilhete(s) com 4 ponto(s) caso ocorra acerto de 2 número(s) fixo(s) "
              "e 4 número(s) variável(eis) entre 12 número(s) escolhido(s) dos 40 possíveis desta "
              "modalidade. Isso ocorre se o fechamento estiver 100% completo.");
}

TEST(Testecampos, BotaoCompactar) {
    struct Caso {
        const char* nome;
        const char* jogo;
        TCriterio c;
        bool inicioConcluido;
        bool visivel;
    };
    // The button is expected only after the start has finished. It stays hidden for apostar 61,
    // for garantia 0, for garantia − 1 below fixo (2 < 3, while 3 = 3 shows it) and for an S past
    // 2^30 − 1.
    const Caso casos[] = {
        {"S = 115", "MS", {10, 6, 4, 6, 0, 1}, true, true},
        {"durante o início", "MS", {10, 6, 4, 6, 0, 1}, false, false},
        {"apostar 60", "MS", {60, 6, 4, 6, 0, 1}, true, true},
        {"apostar 61", "OU", {61, 6, 4, 6, 0, 1}, true, false},
        {"garantia 0", "MS", {10, 6, 0, 6, 0, 1}, true, false},
        {"garantia - 1 abaixo do fixo", "MS", {12, 6, 3, 5, 3, 1}, true, false},
        {"garantia - 1 igual ao fixo", "MS", {12, 6, 4, 5, 3, 1}, true, true},
        {"S acima de 2^30 - 1", "OU", {60, 30, 1, 30, 0, 1}, true, false},
    };
    for (const Caso& c : casos) {
        EntradaValidacao e = entrada(c.jogo, c.c);
        e.inicioConcluido = c.inicioConcluido;
        EXPECT_EQ(testecampos(e).compactarVisivel, c.visivel) << c.nome;
    }
}

TEST(Testecampos, MatrizArmazenada) {
    // The reader is asked for the matrix of the corrected criterion.
    const std::pair<TCriterio, const char*> nomes[] = {
        {{12, 6, 4, 6, 0, 1}, "Matriz_12_6_4_6.txt"},
        {{12, 6, 4, 6, 2, 1}, "Matriz_10_4_2_4.txt"},
        {{12, 6, 4, 6, 0, 3}, "Matriz_12_6_4_6_3.txt"},
        {{12, 6, 4, 9, 0, 1}, "Matriz_12_6_4_6.txt"}, // condicao cut to 6 first
    };
    for (const auto& [c, nome] : nomes) {
        EntradaValidacao e = entrada("MS", c);
        std::string pedido;
        // The reader records the name asked for and returns a default InfoMatriz, which the test
        // expects to show count "0" and author ".".
        e.leMatriz = [&pedido](const std::string& n) {
            pedido = n;
            return InfoMatriz{};
        };
        const auto r = testecampos(e);
        EXPECT_EQ(pedido, nome);
        EXPECT_EQ(r.matriz.bilhetes, "0");
        EXPECT_EQ(r.matriz.autor, ".");
    }

    using enum InfoMatriz::Estado;
    struct Caso {
        InfoMatriz info;
        const char* contagem;
        const char* autor;
        const char* status;
    };
    // The first line is trimmed and split at its first space into count and author, keeping inner
    // spaces. With no author the default text is used. Ausente and Falhou both give "0" and ".",
    // and only Falhou sets a warning with the path.
    const Caso casos[] = {
        {{Lida, "25", ""}, "25", "Matriz sem autoria", ""},
        {{Lida, "  120 Gerado pelo KEMBRA  ", ""}, "120", "Gerado pelo KEMBRA", ""},
        {{Lida, "7 Ana  Maria", ""}, "7", "Ana  Maria", ""},
        {{Ausente, "", ""}, "0", ".", ""},
        {{Falhou, "", "/m/Matriz_12_6_4_6.txt"}, "0", ".",
         "Erro ao abrir o arquivo /m/Matriz_12_6_4_6.txt. Verifique as permissões."},
    };
    for (const Caso& c : casos) {
        EntradaValidacao e = entrada("MS", {12, 6, 4, 6, 0, 1});
        e.leMatriz = [&c](const std::string&) { return c.info; };
        const auto r = testecampos(e);
        EXPECT_EQ(r.matriz.bilhetes, c.contagem) << c.info.primeiraLinha;
        EXPECT_EQ(r.matriz.autor, c.autor) << c.info.primeiraLinha;
        EXPECT_EQ(r.matriz.aviso, c.status) << c.info.primeiraLinha;
    }
}

TEST(Campos, TextoAoSair) {
    struct Caso {
        const char* texto;
        const char* anterior;
        bool reescreve;
        const char* fica;
        bool mudou;
    };
    // With reescreve, a valid number is rewritten without zeros, sign or spaces ("007" becomes
    // "7"), and mudou is set only when that differs from the previous text. Letters, empty text
    // and a value past the int range restore the previous text. Without reescreve the typed "03"
    // is kept as typed.
    const Caso casos[] = {
        {"007", "7", true, "7", false},  {"007", "12", true, "7", true}, {"abc", "12", true, "12", false},
        {"1a", "12", true, "12", false}, {"", "12", true, "12", false},  {" 9 ", "12", true, "9", true},
        {"+9", "12", true, "9", true},   {"-3", "12", true, "-3", true}, {"12", "12", true, "12", false},
        {"03", "3", false, "03", true},  {"x", "3", false, "3", false},
        {"99999999999", "12", true, "12", false},
    };
    for (const Caso& c : casos) {
        const TextoCampo t = textoAoSair(c.texto, c.anterior, c.reescreve);
        EXPECT_EQ(t.texto, c.fica) << '"' << c.texto << '"';
        EXPECT_EQ(t.mudou, c.mudou) << '"' << c.texto << '"';
    }
}

TEST(Campos, SaidaDosCamposDoCriterio) {
    const EntradaValidacao ms = entrada("MS", {12, 6, 4, 6, 0, 1}, {6, 6, 0});

    // Letters give back the previous text and nothing else runs.
    const auto letras = saiCriterio(CampoCriterio::apostar, "doze", "12", ms);
    EXPECT_EQ(letras.texto, "12");
    EXPECT_FALSE(letras.mudou);

    const auto zeros = saiCriterio(CampoCriterio::apostar, "007", "12", ms);
    EXPECT_EQ(zeros.texto, "7");
    ASSERT_TRUE(zeros.mudou);
    EXPECT_EQ(zeros.validacao.criterio.apostar, 7);

    // Out of the field's range: the bound, then the validation.
    const auto alto = saiCriterio(CampoCriterio::marcado, "40", "6", ms);
    EXPECT_EQ(alto.validacao.criterio.marcado, 12); // spin edit 6..15, then marcado <= apostar
    // premios is held to 1..999.
    EXPECT_EQ(saiCriterio(CampoCriterio::premios, "0", "1", ms).validacao.criterio.premios, 1);
    EXPECT_EQ(saiCriterio(CampoCriterio::premios, "5000", "1", ms).validacao.criterio.premios, 999);

    // Lowering the condition from 6 to 5 clears the result and refreshes the statistics; raising
    // it clears nothing.
    const auto desce = saiCriterio(CampoCriterio::condicao, "5", "6", ms);
    EXPECT_TRUE(desce.limpaResultado);
    EXPECT_TRUE(desce.atualizaEstatisticas);
    EXPECT_EQ(desce.validacao.criterio.condicao, 5);
    EXPECT_FALSE(saiCriterio(CampoCriterio::condicao, "6", "5", ms).limpaResultado);
    EXPECT_TRUE(saiCriterio(CampoCriterio::garantia, "3", "4", ms).atualizaEstatisticas);
    EXPECT_FALSE(saiCriterio(CampoCriterio::apostar, "13", "12", ms).atualizaEstatisticas);

    // Leaving fixo: fixo below the condition, the simulation follows, the matrices are listed again.
    const EntradaValidacao cond3 = entrada("MS", {12, 6, 3, 3, 0, 1}, {6, 6, 0});
    // fixo 3 with condition 3 is cut to 2. The simulation's fixed drawn count follows as {6, 4,
    // 2}, and the matrices are reloaded.
    const auto fixo = saiCriterio(CampoCriterio::fixo, "3", "0", cond3);
    EXPECT_EQ(fixo.texto, "3");
    EXPECT_TRUE(fixo.cargamatrizes);
    EXPECT_EQ(fixo.validacao.criterio.fixo, 2);
    EXPECT_EQ(fixo.validacao.simulacao, (Simulacao{6, 4, 2}));
    EXPECT_EQ(saiCriterio(CampoCriterio::fixo, "03", "0", cond3).texto, "03"); // not rewritten
}

TEST(CriterioDoJogo, ValoresIniciaisEDados) {
    // Omitted fields take the game's initial values: for "LF" with apostar 18 that gives {18, 15,
    // 11, 15, 0, 1}, S 816 and a pool of 25.
    const auto lf = criterioDoJogo(jogo("LF"), {.apostar = 18});
    comparaCriterio(lf.criterio, {18, 15, 11, 15, 0, 1});
    EXPECT_EQ(lf.minimo.S, 816);
    EXPECT_EQ(lf.universo, 25);

    // Given values are taken together, so their order does not matter.
    const auto ou =
        criterioDoJogo(jogo("OU"), {.apostar = 50, .marcado = 30, .garantia = 25, .condicao = 30});
    comparaCriterio(ou.criterio, {50, 30, 25, 30, 0, 1});
    EXPECT_EQ(ou.universo, 100);

    // "Outros" takes its pool first and cascades down from it.
    const auto pequeno = criterioDoJogo(jogo("OU"), {.universo = 10});
    comparaCriterio(pequeno.criterio, {10, 10, 10, 10, 0, 1});
    EXPECT_EQ(pequeno.universo, 10);

    // marcado 20 is cut to apostar 12, and fixo 9 is brought below the condition 6, to 5.
    const auto ms = criterioDoJogo(jogo("MS"), {.marcado = 20, .fixo = 9});
    comparaCriterio(ms.criterio, {12, 12, 4, 6, 5, 1});
}
