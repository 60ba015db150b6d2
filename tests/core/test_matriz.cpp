/*
 * Tests the closing matrices. A matrix file name carries the numbers to bet, the numbers per
 * ticket, the guarantee, the condition and optional prizes. Files are listed per game and fixed
 * count, and the names are parsed into criteria and back. Loading a matrix maps each line of
 * 1-based indices onto the chosen numbers plus the fixed ones, through a filter and a stop flag,
 * into ProgressoGeracao. Saving does the reverse mapping through a writer callback. Further tests
 * cover the simulation adjustment, the creation code check, the header count, the save decision
 * after verification, and closing over series of sets.
 */
#include "core/cobertura.h"
#include "core/matriz.h"
#include "core/validacao.h"
#include "jogos_teste.h"

#include <gtest/gtest.h>

using namespace kembra;

namespace {

// A listing case gives a game code, the count of fixed numbers, the file names in the folder, the
// list entries expected in order, and the expected warning text, which is empty when every name is
// well formed.
struct CasoLista {
    const char* jogo;
    int fixo;
    std::vector<std::string> arquivos;
    std::vector<std::string> entradas;
    std::string erro;
};

TEST(Matriz, ListaOsArquivosQueCabemNoJogo) {
    // With fixo 2, Matriz_10_4_2_4 adds 2 to each of its first four values and lists as 12 / 6 / 4
    // se 6. A name without a prize part lists with 1 prize.
    const std::vector<CasoLista> casos = {
        {"MS", 0, {"Matriz_12_6_4_6_3.txt"}, {"12 / 6 / 4 se 6 prêmios 3"}, ""},
        {"MS", 2, {"Matriz_10_4_2_4.txt"}, {"12 / 6 / 4 se 6 prêmios 1"}, ""},
        // Lotomania takes only k = 50 - fixo.
        {"LM", 0, {"Matriz_60_50_17_20.txt", "Matriz_60_49_17_20.txt"}, {"60 / 50 / 17 se 20 prêmios 1"}, ""},
        {"LM", 1, {"Matriz_60_50_17_20.txt", "Matriz_60_49_17_19.txt"}, {"61 / 50 / 18 se 20 prêmios 1"}, ""},
        // Megasena: n up to 60 - fixo, m up to 6 - fixo.
        {"MS",
         0,
         {"Matriz_61_6_4_6.txt", "Matriz_20_6_4_7.txt", "Matriz_60_6_3_6.txt"},
         {"60 / 6 / 3 se 6 prêmios 1"},
         ""},
        // Names outside the mask are not matrices.
        {"MS",
         0,
         {"leia.txt", "Matriz_12_6_4_6.zip", "matriz_12_6_4_6.TXT"},
         {"12 / 6 / 4 se 6 prêmios 1"},
         ""},
        // A badly named file is passed over with a warning; the others are still listed.
        {"MS",
         0,
         {"Matriz_12_6_4_6.txt", "Matriz_12_x_4_6.txt", "Matriz_13_6_4_6.txt"},
         {"12 / 6 / 4 se 6 prêmios 1", "13 / 6 / 4 se 6 prêmios 1"},
         "Matriz de nome \"Matriz_12_x_4_6.txt\" está com erro de nomenclatura. O arquivo foi ignorado."},
        {"MS",
         0,
         {"Matriz_12_6_4.txt", "Matriz_12_6_4_6 (1).txt", "Matriz_13_6_4_6.txt"},
         {"13 / 6 / 4 se 6 prêmios 1"},
         "Matriz de nome \"Matriz_12_6_4.txt\" está com erro de nomenclatura. O arquivo foi ignorado.\n"
         "Matriz de nome \"Matriz_12_6_4_6 (1).txt\" está com erro de nomenclatura. O arquivo foi ignorado."},
        // Values beyond a pool of 100 would overflow once the fixed numbers are added.
        {"MS",
         0,
         {"Matriz_10_6_2147483647_6.txt", "Matriz_10_6_4_6_0.txt", "Matriz_10_6_4_6.txt"},
         {"10 / 6 / 4 se 6 prêmios 1"},
         "Matriz de nome \"Matriz_10_6_2147483647_6.txt\" está com erro de nomenclatura. O arquivo foi "
         "ignorado.\nMatriz de nome \"Matriz_10_6_4_6_0.txt\" está com erro de nomenclatura. O arquivo foi "
         "ignorado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.jogo) + " " + c.arquivos.front());
        // The pool passed is the game's own universo, so the only limits exercised are those of
        // the game and of fixo.
        const ListaMatrizes l = cargamatrizes(c.arquivos, jogo(c.jogo), jogo(c.jogo).universo, c.fixo);
        EXPECT_EQ(l.entradas, c.entradas);
        EXPECT_EQ(l.erro, c.erro);
        // total is the entry count as text, so skipped names do not count.
        EXPECT_EQ(l.total, std::to_string(c.entradas.size()));
    }
    // Games without matrices list nothing.
    EXPECT_TRUE(cargamatrizes({"Matriz_12_6_4_6.txt"}, jogo("MG5"), 37, 0).entradas.empty());
}

TEST(Matriz, NomeDoArquivo) {
    // A name with four values defaults to 1 prize. A name with five values keeps the fifth as the
    // prize count.
    EXPECT_EQ(analisaNomeMatriz("Matriz_12_6_4_6.txt"), (ValoresMatriz{12, 6, 4, 6, 1}));
    EXPECT_EQ(analisaNomeMatriz("Matriz_100_50_17_20_12.txt"), (ValoresMatriz{100, 50, 17, 20, 12}));
    // These are rejected: a sixth value, an empty value, an inner space, a copy suffix, a sign, n
    // above 100, a value past an int, and prizes of 1000 or 0.
    for (const char* ruim : {"Matriz_12_6_4_6_3_1.txt", "Matriz_12_6__6.txt", "Matriz_12_6_4_ 6.txt",
                             "Matriz_12_6_4_6 (1).txt", "Matriz_-1_6_4_6.txt", "Matriz_.txt",
                             "Matriz_101_6_4_6.txt", "Matriz_10_6_99999999999_6.txt", "Matriz_10_6_4_6_1000.txt",
                             "Matriz_10_6_4_6_0.txt"})
        EXPECT_FALSE(analisaNomeMatriz(ruim)) << ruim;

    // TCriterio order is apostar, marcado, garantia, condicao, fixo, premios, as the field checks
    // below show.
    TCriterio c{12, 6, 4, 6, 0, 3};
    EXPECT_EQ(nomeMatriz(c), "Matriz_12_6_4_6_3.txt");
    // The trevo matrix has no prize part.
    EXPECT_EQ(nomeMatriz2(6, 2, 2, 2), "Matriz_6_2_2_2.txt");
}

TEST(Matriz, SelecionarUmaEntradaDefineOCriterio) {
    const TCriterio atual{20, 10, 5, 6, 2, 1};
    // The entry supplies the five listed values. fixo is not in the entry and is taken from the
    // current criterion, 2 here.
    const auto c = criterioDaEntrada("12 / 6 / 4 se 6 prêmios 3", atual);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->apostar, 12);
    EXPECT_EQ(c->marcado, 6);
    EXPECT_EQ(c->garantia, 4);
    EXPECT_EQ(c->condicao, 6);
    EXPECT_EQ(c->premios, 3);
    EXPECT_EQ(c->fixo, 2);
    // What the list shows reads back to the same values.
    const auto v = analisaNomeMatriz("Matriz_10_4_2_4_2.txt");
    // entradaMatriz adds the fixed count, so 10/4/2/4 becomes 12/6/4/6. nomeMatriz then takes the
    // 2 back off to give the same file name.
    const auto d = criterioDaEntrada(entradaMatriz(*v, 2), atual);
    ASSERT_TRUE(d);
    EXPECT_EQ(nomeMatriz(*d), "Matriz_10_4_2_4_2.txt");
    EXPECT_FALSE(criterioDaEntrada("12 / 6 / 4 se 6", atual));
    EXPECT_FALSE(criterioDaEntrada("", atual));
}

TEST(Matriz, AjusteDaSimulacao) {
    struct Caso {
        int apostar;
        Simulacao antes;
        int aleatorios;
        int fixosSorteados;
    };
    // In every case the expected random plus fixed drawn never exceed apostar. The cut falls on
    // the fixed drawn first: 8 + 6 with 12 to bet becomes 8 + 4, and 4 + 3 with 5 becomes 4 + 1.
    const std::vector<Caso> casos = {
        {60, {20, 20, 0}, 20, 0}, // fits already
        {12, {20, 20, 0}, 12, 0}, // fewer numbers than drawn
        {12, {20, 8, 6}, 8, 4},   // fixed drawn gives way first
        {5, {20, 4, 3}, 4, 1},
    };
    for (const auto& c : casos) {
        const Simulacao s = ajustaSimulacao(c.apostar, c.antes);
        EXPECT_EQ(s.aleatorios, c.aleatorios) << c.apostar;
        EXPECT_EQ(s.fixosSorteados, c.fixosSorteados) << c.apostar;
        EXPECT_EQ(s.sorteados, c.antes.sorteados);
    }
}

TEST(Matriz, CriarMatrizSoComOCodigo) {
    // Only this exact text shows matrix creation. Prefixes, extra characters, a leading space and
    // other numbers are all refused.
    EXPECT_TRUE(criarMatrizVisivel("60427"));
    for (const char* t : {"", "6042", "604270", " 60427", "60428", "20"})
        EXPECT_FALSE(criarMatrizVisivel(t)) << t;
}

TEST(Matriz, LeituraDosIndices) {
    EXPECT_EQ(leIndices("01 02 03"), (std::vector<int>{1, 2, 3}));
    // Surrounding spaces are trimmed and 00 stands for 100. A doubled inner space or a non-digit
    // makes the whole line fail rather than be skipped.
    EXPECT_EQ(leIndices("  01 02 00  "), (std::vector<int>{1, 2, 100}));
    EXPECT_EQ(leIndices(""), (std::vector<int>{}));
    EXPECT_FALSE(leIndices("01 xx 03"));
    EXPECT_FALSE(leIndices("01   03"));

    // Each number maps to its 1-based position in the list as two digits. So 00, read as 100, is
    // fourth and gives 04, and a number not in the list gives empty text.
    const MapaIndices m = mapaindices({"03", "05", "07", "00"});
    EXPECT_EQ(m[3], "01");
    EXPECT_EQ(m[7], "03");
    EXPECT_EQ(m[100], "04");
    EXPECT_EQ(m[4], "");
}

// A filter that keeps everything and raises parado once it has seen `ate` tickets.
class ParaDepois final : public TesteFiltro {
public:
    ParaDepois(std::atomic<bool>& parado, int ate) : parado_(parado), ate_(ate) {}
    bool mantem(std::string_view) override {
        // The flag is raised on the ate_-th ticket itself, and that ticket is still kept.
        if (++vistos_ >= ate_) parado_ = true;
        return true;
    }

private:
    // It shares the caller's stop flag, the same one handed to the loader.
    std::atomic<bool>& parado_;
    int ate_;
    int vistos_ = 0;
};

class SemOnze final : public TesteFiltro {
public:
    // It drops every ticket whose text contains 11, which in these tickets is the number 11.
    bool mantem(std::string_view b) override { return b.find("11") == std::string_view::npos; }
};

// fixo counts the fixed numbers, and apostar is the variable numbers plus the fixed ones. For
// example, five variables with 00 02 give fixo 2 and apostar 7.
EntradaGeracao entradaCom(std::vector<std::string> tabela, std::string fixos, int marcado) {
    EntradaGeracao e;
    e.tabelavariaveis = std::move(tabela);
    e.fixos = std::move(fixos);
    e.criterio.marcado = marcado;
    e.criterio.fixo = numerosDe(" " + std::string(apara(e.fixos)));
    e.criterio.apostar = static_cast<int>(e.tabelavariaveis.size()) + e.criterio.fixo;
    return e;
}

TEST(Matriz, CarregaComNumerosFixos) {
    // The header is the row count followed by an author. Each row picks 1-based positions in the
    // table of variable numbers.
    const std::vector<std::string> arquivo = {"3 Gerado pelo KEMBRA", "01 02 03", "03 04 05", "01 04 05"};
    EntradaGeracao e = entradaCom({"03", "05", "07", "09", "11"}, "00 02", 5);
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    const auto r = carregaMatriz(arquivo, e, "m.txt", parado, prog);
    EXPECT_EQ(r.fim, ResultadoCargaMatriz::Fim::Carregada);
    EXPECT_EQ(r.status,
              "Matriz carregada. Aperte o botão Classificar fechamento para retirar as duplicidades.");
    EXPECT_FALSE(r.limpaFechamento);
    // Row 01 02 03 picks 03 05 07. The fixed 02 and 00 are added in numeric order with 00 as 100,
    // which gives " 02 03 05 07 00".
    EXPECT_EQ(prog.retira(),
              (std::vector<std::string>{" 02 03 05 07 00", " 02 07 09 11 00", " 02 03 09 11 00"}));
    EXPECT_EQ(prog.maximo, 3);
    EXPECT_EQ(prog.progresso, 3);

    SemOnze filtro;
    e.filtro = &filtro;
    ProgressoGeracao prog2;
    carregaMatriz(arquivo, e, "m.txt", parado, prog2);
    // The two rows that pick 11 are dropped. They count as discards and not as lines, and the
    // loader goes on to the end.
    EXPECT_EQ(prog2.retira(), (std::vector<std::string>{" 02 03 05 07 00"}));
    EXPECT_EQ(prog2.descartes, 2u);
    EXPECT_EQ(prog2.linhas, 1u);
}

TEST(Matriz, LinhasEmBrancoNaoSaoBilhetes) {
    const EntradaGeracao e = entradaCom({"03", "05", "07", "09", "11"}, "", 3);
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    const auto r = carregaMatriz({"2", "01 02 03", "", "  ", "03 04 05", "", "\t"}, e, "m.txt", parado, prog);
    EXPECT_EQ(r.fim, ResultadoCargaMatriz::Fim::Carregada);
    // Empty and whitespace-only lines are skipped without an error. The two real rows still map
    // with three variable numbers each.
    EXPECT_EQ(prog.retira(), (std::vector<std::string>{" 03 05 07", " 07 09 11"}));
}

TEST(Matriz, ContagemDoCabecalho) {
    // The leading unsigned count must stand alone before any author text, and spaces around it are
    // allowed. A sign, attached letters, a missing count or a value past an int give no count.
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> casos = {
        {"99 Gerado pelo KEMBRA", 99},
        {"  7  ", 7},
        {"0", 0},
        {"", std::nullopt},
        {"Gerado 99", std::nullopt},
        {"-5 autor", std::nullopt},
        {"+5", std::nullopt},
        {"12x autor", std::nullopt},
        {"99999999999 autor", std::nullopt}, // beyond an int
    };
    for (const auto& [linha, esperado] : casos) EXPECT_EQ(contagemDoCabecalho(linha), esperado) << linha;
}

TEST(Matriz, MatrizIncompativelLimpaOFechamento) {
    // marcado 4 with one fixed number means each row must hold exactly three distinct indices into
    // the five variables.
    const EntradaGeracao e = entradaCom({"03", "05", "07", "09", "11"}, "02", 4);
    const std::vector<std::string> ruins = {
        "01 02 06", // index beyond N
        "01 00 02", // 100 is beyond N as well
        "01 02",    // fewer numbers than marcado
        "01 01 02", // a repeated index collapses
        "01 02 03 04",
    };
    for (const auto& linha : ruins) {
        SCOPED_TRACE(linha);
        std::atomic<bool> parado{false};
        ProgressoGeracao prog;
        const auto r = carregaMatriz({"2", "01 02 03", linha}, e, "C:\\M\\Matriz_5_3_2_3.txt", parado, prog);
        EXPECT_EQ(r.fim, ResultadoCargaMatriz::Fim::Incompativel);
        EXPECT_EQ(
            r.mensagem,
            "Matriz \"C:\\M\\Matriz_5_3_2_3.txt\" não é um arquivo compatível com o KEMBRA. Verifique.");
        EXPECT_EQ(r.status, "Carregamento cancelado.");
        EXPECT_TRUE(r.limpaFechamento);
    }
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    // A token that is not a number is a read error, not an incompatible matrix. It has its own
    // status, but it also clears the closing.
    const auto r = carregaMatriz({"2", "01 02 03", "01 x2 03"}, e, "m.txt", parado, prog);
    EXPECT_EQ(r.fim, ResultadoCargaMatriz::Fim::Erro);
    EXPECT_EQ(r.status,
              "Erro ao abrir o arquivo de matriz. Verifique se o arquivo é uma matriz compatível ou "
              "verifique as permissões do arquivo m.txt");
    EXPECT_TRUE(r.limpaFechamento);
}

TEST(Matriz, PararDuranteOCarregamentoGuardaOQueJaVeio) {
    EntradaGeracao e = entradaCom({"03", "05", "07", "09", "11"}, "", 3);
    std::atomic<bool> parado{false};
    ParaDepois filtro(parado, 2);
    e.filtro = &filtro;
    ProgressoGeracao prog;
    const auto r =
        carregaMatriz({"4", "01 02 03", "02 03 04", "03 04 05", "01 04 05"}, e, "m.txt", parado, prog);
    EXPECT_EQ(r.fim, ResultadoCargaMatriz::Fim::Cancelada);
    EXPECT_EQ(r.status, "Carregamento cancelado.");
    EXPECT_FALSE(r.limpaFechamento);
    EXPECT_EQ(prog.retira(), (std::vector<std::string>{" 03 05 07", " 05 07 09"}));
}

TEST(Matriz, GravacaoRecusaNumeroSemIndice) {
    // Here fixo is 1, and 02 is the fixed number in these tickets since it is not in the table.
    const TCriterio c{7, 4, 3, 4, 1, 1};
    const std::vector<std::string> tabela = {"03", "05", "07", "09", "11", "13"};
    int gravacoes = 0;
    const auto grava = [&](const std::vector<std::string>&) {
        ++gravacoes;
        return true;
    };
    // 04 is neither variable nor fixed: typed in by hand.
    const auto r = gravamatriz({" 02 03 05 07", " 02 04 05 07"}, c, tabela, "m.txt", grava);
    EXPECT_FALSE(r.salva);
    EXPECT_EQ(r.status, "A matriz contém erros e não pode ser salva. Verifique o procedimento de geração de "
                        "uma nova matriz.");
    // The check fails before the writer runs, so nothing is written.
    EXPECT_EQ(gravacoes, 0);
    // A ticket short of numbers is refused too.
    EXPECT_FALSE(conteudoMatriz({" 02 03 05"}, mapaindices(tabela), 3));

    const auto falha =
        gravamatriz({" 02 03 05 07"}, c, tabela, "C:\\M\\m.txt", [](const auto&) { return false; });
    EXPECT_FALSE(falha.salva);
    EXPECT_EQ(falha.status,
              "Erro ao gravar o arquivo de matriz. Verifique as permissões do arquivo C:\\M\\m.txt");

    // A matrix no larger stored meanwhile (found under the lock) stays: not saved, and no write error.
    const auto menor = gravamatriz({" 02 03 05 07"}, c, tabela, "m.txt",
                                   [](const auto&) -> bool { throw MatrizGuardadaMenor{1}; });
    EXPECT_FALSE(menor.salva);
    EXPECT_TRUE(menor.guardadaMenor);
    EXPECT_EQ(menor.status, "Matriz não salva: a matriz guardada tem 1 bilhete(s).");
}

TEST(Matriz, GravaELeDeVolta) {
    const TCriterio c{7, 4, 3, 4, 1, 1};
    const std::vector<std::string> tabela = {"03", "05", "07", "09", "11", "00"};
    const std::vector<std::string> fechamento = {" 02 03 05 07", " 02 09 11 00", " 02 05 07 00"};
    std::vector<std::string> arquivo;
    const auto r = gravamatriz(fechamento, c, tabela, "m.txt", [&](const auto& l) {
        arquivo = l;
        return true;
    });
    EXPECT_TRUE(r.salva);
    EXPECT_EQ(r.status, "Nova matriz salva.");
    // Saving drops the fixed 02 and turns each variable into its 1-based table position. For
    // example, 09 11 00 becomes 04 05 06, and the header counts the three rows.
    EXPECT_EQ(arquivo,
              (std::vector<std::string>{"3 Gerado pelo KEMBRA", "01 02 03", "04 05 06", "02 03 06"}));

    // The header as the criterion check shows it.
    const auto rot = rotulosMatriz({InfoMatriz::Estado::Lida, arquivo.front(), ""}, "m.txt");
    EXPECT_EQ(rot.bilhetes, "3");
    EXPECT_EQ(rot.autor, "Gerado pelo KEMBRA");
    // A header with no author text shows the placeholder author.
    const auto bare = rotulosMatriz({InfoMatriz::Estado::Lida, "25", ""}, "m.txt");
    EXPECT_EQ(bare.bilhetes, "25");
    EXPECT_EQ(bare.autor, "Matriz sem autoria");

    EntradaGeracao e = entradaCom(tabela, "02", 4);
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    carregaMatriz(arquivo, e, "m.txt", parado, prog);
    EXPECT_EQ(prog.retira(), fechamento);

    // The same matrix serves another choice of numbers.
    e = entradaCom({"10", "20", "30", "40", "50", "60"}, "01", 4);
    ProgressoGeracao prog2;
    carregaMatriz(arquivo, e, "m.txt", parado, prog2);
    // The indices only name table positions, so a new table of variables and fixed 01 turns row 01
    // 02 03 into " 01 10 20 30".
    EXPECT_EQ(prog2.retira(), (std::vector<std::string>{" 01 10 20 30", " 01 40 50 60", " 01 20 30 60"}));
}

TEST(Matriz, QuandoAVerificacaoSalva) {
    // interrompido, garantido, filtro, salvar, completar, linhas, stored count
    EXPECT_TRUE(salvaMatrizVerificada(false, true, false, true, true, 10, "12"));
    EXPECT_TRUE(salvaMatrizVerificada(false, true, false, true, true, 10, "0"));
    EXPECT_FALSE(salvaMatrizVerificada(false, true, false, true, true, 12, "12"));
    EXPECT_FALSE(salvaMatrizVerificada(true, true, false, true, true, 10, "12"));
    EXPECT_FALSE(salvaMatrizVerificada(false, false, false, true, true, 10, "12"));
    EXPECT_FALSE(salvaMatrizVerificada(false, true, true, true, true, 10, "12"));
    EXPECT_FALSE(salvaMatrizVerificada(false, true, false, false, true, 10, "12"));
    EXPECT_FALSE(salvaMatrizVerificada(false, true, false, true, false, 10, "12"));
    EXPECT_FALSE(salvaMatrizVerificada(false, true, false, true, true, 10, "doze"));
}

TEST(Matriz, FechamentoEmSerie) {
    const auto conjuntos = leConjuntosSerie(
        {"// conjuntos", "1 2 3 4 5", "10 20 30 40 50", "1 2 3", "11-12-13-14-15", "60 61 62 63 64 65"}, 5);
    ASSERT_EQ(conjuntos, (std::vector<std::string>{" 01 02 03 04 05", " 10 20 30 40 50", " 11 12 13 14 15"}));
    // Lines that do not give a whole ticket are passed over.
    const std::vector<std::string> matriz = {"3", "01 02 03", "03 04 05", "01 02 09", "01 02"};
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    const auto r = fechamentoSerie(conjuntos, matriz, 3, nullptr, parado, prog);
    EXPECT_FALSE(r.cancelado);
    EXPECT_EQ(r.status,
              "Matriz carregada. Aperte o botão Classificar fechamento para retirar as duplicidades.");
    // Each set is mapped through the two usable rows. Row 01 02 09 points past five numbers and
    // row 01 02 is short, so neither adds anything.
    EXPECT_EQ(prog.retira(), (std::vector<std::string>{" 01 02 03", " 03 04 05", " 10 20 30", " 30 40 50",
                                                       " 11 12 13", " 13 14 15"}));
    EXPECT_EQ(prog.progresso, 3);
    EXPECT_EQ(prog.maximo, 3);

    ParaDepois filtro(parado, 3);
    ProgressoGeracao prog2;
    // The filter stops the run on the third ticket, which is kept, so three tickets remain.
    const auto parou = fechamentoSerie(conjuntos, matriz, 3, &filtro, parado, prog2);
    EXPECT_TRUE(parou.cancelado);
    EXPECT_EQ(parou.status, "Carregamento cancelado.");
    EXPECT_EQ(prog2.retira().size(), 3u);

    // The earlier run left the shared flag raised, so it is cleared before the next run.
    parado = false;
    ProgressoGeracao prog3;
    // A non-numeric row fails the whole run with an error, not a skip.
    const auto erro = fechamentoSerie(conjuntos, {"1", "01 zz 03"}, 3, nullptr, parado, prog3);
    EXPECT_TRUE(erro.erro);
    EXPECT_EQ(erro.status, "Erro ao carregar a matriz.");
}

} // namespace
