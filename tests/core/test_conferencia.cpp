/*
 * Tests for checking a set of tickets (the fechamento) against drawn, typed or loaded results.
 * `montaConferencia` turns a request into an `EntradaConferencia`, or into a `Sorteio` that
 * `sorteiaResultados` fills. `contaConferencia` counts hits per tier and can write detail lines to
 * a stream or stop on a flag. `relatorioConferencia` joins header, detail and totals into the
 * report. The cases pin down the counting maths, prize tables, the detail limit, thread-count
 * independence and the 32-bit overflow error.
 */
#include "core/conferencia.h"
#include "core/resultados.h"
#include "core/resultadoscsv.h"
#include "jogos_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace kembra;

namespace {

// Builds an input for game `codigo` whose drawn-number count comes from the game itself, so each
// test only supplies the tickets and results.
EntradaConferencia entrada(std::string_view codigo, std::vector<std::string> fechamento,
                           std::vector<std::string> resultados) {
    EntradaConferencia e;
    e.jogo = &jogo(codigo);
    e.fechamento = std::move(fechamento);
    e.resultados = std::move(resultados);
    e.sorteados = sorteadosDe(*e.jogo);
    return e;
}

bool contem(const std::vector<std::string>& linhas, const std::string& l) {
    return std::find(linhas.begin(), linhas.end(), l) != linhas.end();
}

// A scripted `Aleatorio` that replays `v` in a cycle and clamps each value into [lo, hi]. This
// makes a draw fully predictable, and it keeps out-of-range script values usable.
class Sequencia final : public Aleatorio {
public:
    explicit Sequencia(std::vector<int> v) : v_(std::move(v)) {}
    int entre(int lo, int hi) override { return std::clamp(v_[i_++ % v_.size()], lo, hi); }

private:
    std::vector<int> v_;
    std::size_t i_ = 0;
};

} // namespace

TEST(Conferencia, BilheteMultiploContaAsApostasSimplesQueContem) {
    // 16 numbers, 13 of them drawn.
    auto e = entrada("LF", {" 01 02 03 04 05 06 07 08 09 10 11 12 13 21 22 23"},
                     {" 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"});
    // The 16-number ticket holds 16 simple bets of 15. Dropping one of the 3 undrawn numbers
    // leaves 13 hits (3 bets), and dropping one of the 13 drawn leaves 12 hits (13 bets).
    const auto c = contaConferencia(e);
    EXPECT_EQ(c.acertos[13], 3);
    EXPECT_EQ(c.acertos[12], 13);
    EXPECT_EQ(c.acertos[11], 0);
    EXPECT_EQ(c.acertos[14], 0);
    EXPECT_EQ(c.acertos[15], 0);
}

TEST(Conferencia, CalculaConferencia) {
    struct Caso {
        int S, h, k, i;
        double esperado;
    } casos[] = {
        {16, 13, 15, 13, 3}, {16, 13, 15, 12, 13}, {16, 13, 15, 14, 0},
        {8, 5, 6, 4, 15},    {80, 40, 15, 11, 0}, // beyond 32 bits
    };
    // The first four expected values equal C(h, i) × C(S − h, k − i). For example, 8, 5, 6, 4
    // gives C(5, 4) × C(3, 2) = 5 × 3 = 15.
    for (const auto& c : casos)
        EXPECT_EQ(calculaconferencia(c.S, c.h, c.k, c.i), c.esperado) << c.S << " " << c.i;
}

TEST(Conferencia, GarantiaComPremiosContaAsCombinacoesDosAcertos) {
    auto e = entrada("MS", {" 01 02 03 04 05 06", " 30 31 32 33 34 35"},
                     {" 01 02 03 04 05 50", " 01 02 03 04 40 50"});
    e.garantia = 4;
    e.premios = 2;
    // Ticket one matches 5 numbers of the first result, giving C(5, 4) = 5 four-hit combinations,
    // at least the 2 asked. It matches only 4 of the second, giving 1, so that result is the
    // single one not covered.
    const auto c = contaConferencia(e);
    EXPECT_EQ(c.naoCobertos, 1);
    const auto r = relatorioConferencia(e, c);
    EXPECT_TRUE(contem(r, "Garantia de fechamento em 1 da amostragem."));
    EXPECT_TRUE(contem(r, "Sem garantia em 1 da amostragem."));
}

// Simulated draws are a sample: the covered share with its 99 % interval, over every draw the simulation can
// make; results typed or loaded are no sample.
TEST(Conferencia, SimulacaoComoAmostragem) {
    auto e = entrada("MS", {" 01 02 03 04 05 06", " 30 31 32 33 34 35"},
                     {" 01 02 03 04 05 50", " 01 02 03 04 40 50"});
    e.garantia = 4;
    e.premios = 2;
    e.universo = 60;
    const auto c = contaConferencia(e);
    EXPECT_FALSE(relatorioConferencia(e, c).back().starts_with("Estimativa"));
    e.modo = ModoConferencia::SimularTodos;
    // One of two draws is covered, so the share is 50 %. The bounds match the Wilson score
    // interval with z ≈ 2.576 for n = 2, and the universe is the C(60, 6) draws of the game.
    EXPECT_EQ(relatorioConferencia(e, c).back(),
              "Estimativa por amostragem: 50,0000 % cobertos (intervalo de 99 %: 6,1713 % a 93,8287 %) em 2 "
              "sorteios de 50.063.860.");
    e.modo = ModoConferencia::SimularVariaveis;
    e.apostar = 12;
    e.fixo = 2;
    e.aleatorios = 4;
    // With variable numbers, the universe shrinks to C(10, 4) = 210: apostar 12 minus fixo 2
    // leaves 10 variable numbers, of which 4 are random.
    EXPECT_TRUE(relatorioConferencia(e, c).back().ends_with(" em 2 sorteios de 210."));
}

TEST(Conferencia, DetalheSegueAComparacao) {
    struct Caso {
        std::string comparacao;
        int limiar;
        std::vector<std::string> bilhetes; // expected "Nº bilhete" lines
    } casos[] = {
        {">=", 2, {"1º bilhete ->  01 02 03 04 05 06"}},
        {"<", 2, {"2º bilhete ->  01 40 41 42 43 44", "3º bilhete ->  20 21 22 23 24 25"}},
        {"=", 0, {"3º bilhete ->  20 21 22 23 24 25"}},
        {"<>", 3, {}},
        {"xx", 6, {}}, // unknown text reads as ">="
    };
    for (const auto& caso : casos) {
        // Against 01 02 03 10 11 12, the three tickets hit 3, 1 and 0 numbers. This is what
        // decides which ones each comparison lists.
        auto e = entrada("MS", {" 01 02 03 04 05 06", " 01 40 41 42 43 44", " 20 21 22 23 24 25"},
                         {" 01 02 03 10 11 12"});
        e.detalhar = true;
        e.comparacao = leComparacao(caso.comparacao);
        e.limiar = caso.limiar;
        const auto c = contaConferencia(e);
        std::vector<std::string> listados;
        for (const auto& l : c.detalhe)
            if (l.find("º bilhete -> ") != std::string::npos) listados.push_back(l);
        EXPECT_EQ(listados, caso.bilhetes) << caso.comparacao;
        EXPECT_EQ(
            contem(c.detalhe,
                   "--- O(s) bilhete(s) acima foi(foram) conferido(s) no 1º resultado:  01 02 03 10 11 12"),
            !caso.bilhetes.empty());
    }
}

TEST(Conferencia, DetalheListaOsAcertos) {
    auto e = entrada("MS", {" 01 02 03 04 05 06"}, {" 03 05 07 08 09 10"});
    e.detalhar = true;
    const auto c = contaConferencia(e);
    const std::vector<std::string> esperado = {
        "1º bilhete ->  01 02 03 04 05 06",
        "Número(s) acertado(s) ->  03 05",
        "2 acerto(s)",
        "",
        "--- O(s) bilhete(s) acima foi(foram) conferido(s) no 1º resultado:  03 05 07 08 09 10",
        ""};
    EXPECT_EQ(c.detalhe, esperado);
    // A ticket number repeated in the first list is reported only once.
    EXPECT_EQ(listaacertos(" 01 01 02", " 01 02 03"), " 01 02");
}

// A window keeps only the first detail lines; the rest are counted, and a stream gets them all in order.
TEST(Conferencia, DetalheLimitadoContaORestoEOFluxoRecebeTudo) {
    std::vector<std::string> fechamento, resultados;
    // 30 tickets against 40 results give 1.200 checked games. That yields well over 100 detail
    // lines, enough to cut at several limits.
    for (int b = 1; b <= 30; ++b)
        fechamento.push_back(" 0" + std::to_string(b % 9 + 1) + " 10 20 30 40 " +
                             std::to_string(50 + b % 10));
    for (int r = 1; r <= 40; ++r)
        resultados.push_back(" 0" + std::to_string(r % 9 + 1) + " 11 21 31 41 " +
                             std::to_string(50 + r % 10));
    auto e = entrada("MS", fechamento, resultados);
    e.detalhar = true;
    const auto inteiro = contaConferencia(e);
    ASSERT_GT(inteiro.detalhe.size(), 100u);
    EXPECT_EQ(inteiro.detalheOmitido, 0);

    struct Caso {
        std::size_t maximo;
        int threads;
    } casos[] = {{0, 1}, {7, 1}, {7, 2}, {100, 3}, {inteiro.detalhe.size(), 2}};
    // Whatever the limit and thread count, the kept lines must be the first ones of the unlimited
    // run and the omitted count must be the rest. The "Salvar relatório" hint appears only when
    // something was left out.
    for (const auto& caso : casos) {
        e.detalheMaximo = caso.maximo;
        e.threads = caso.threads;
        const auto c = contaConferencia(e);
        const std::vector<std::string> primeiras(inteiro.detalhe.begin(),
                                                 inteiro.detalhe.begin() + static_cast<long>(caso.maximo));
        EXPECT_EQ(c.detalhe, primeiras) << caso.maximo << " " << caso.threads;
        EXPECT_EQ(static_cast<std::size_t>(c.detalheOmitido), inteiro.detalhe.size() - caso.maximo);
        EXPECT_EQ(c.acertos, inteiro.acertos);
        const auto r = relatorioConferencia(e, c);
        EXPECT_EQ(std::count_if(
                      r.begin(), r.end(),
                      [](const std::string& l) { return l.find("Salvar relatório") != std::string::npos; }),
                  caso.maximo < inteiro.detalhe.size() ? 1 : 0);
    }

    EXPECT_TRUE(contem(relatorioConferencia(e, inteiro), "Total de jogos conferidos: 1.200"));

    std::vector<std::string> fluxo;
    const SaidaDetalhe saida = [&fluxo](const std::string& l) { fluxo.push_back(l); };
    e.detalheMaximo = 3;
    e.threads = 2;
    // A stream receives every detail line in order even with a limit of 3 and two threads, and
    // nothing is kept in `detalhe`.
    const auto c = contaConferencia(e, nullptr, nullptr, &saida);
    EXPECT_EQ(fluxo, inteiro.detalhe);
    EXPECT_TRUE(c.detalhe.empty());
    // Header, detail and totals make the unlimited report.
    auto completo = cabecalhoConferencia(e, inteiro);
    completo.insert(completo.end(), fluxo.begin(), fluxo.end());
    const auto totais = totaisConferencia(e, inteiro);
    completo.insert(completo.end(), totais.begin(), totais.end());
    e.detalheMaximo = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(completo, relatorioConferencia(e, inteiro));
}

TEST(Conferencia, PremiosPorJogoESorteio) {
    TConcurso c;
    c.listaRateioPremio[0].valor = "1000000";
    c.listaRateioPremio[1].valor = "5000,50";
    c.listaRateioPremio[2].valor = "100.25";
    c.listaRateioPremio[3].valor = "3";
    // In the second draw, the 3-hit tier pays nothing and the 4- and 5-hit tiers take tiers 2 and
    // 1. In the first draw, 3 hits take tier 3. Both comma and dot values are read.
    const auto ds1 = tabelaPremios(jogo("DS"), false, c, 6);
    const auto ds2 = tabelaPremios(jogo("DS"), true, c, 6);
    EXPECT_EQ(ds1[3], 3.0);
    EXPECT_EQ(ds2[3], 0.0);
    EXPECT_EQ(ds2[4], 100.25);
    EXPECT_EQ(ds2[5], 5000.5);
    TConcurso lm;
    for (int f = 0; f < 7; ++f)
        lm.listaRateioPremio[static_cast<std::size_t>(f)].valor = std::to_string(f + 1);
    const auto tabLm = tabelaPremios(jogo("LM"), false, lm, 20);
    // Lotomania maps 20 hits to tier 0, 0 hits to tier 5 and 15 hits to tier 6. +Milionária gets
    // no table from a contest and stays all zero.
    EXPECT_EQ(tabLm[0], 6.0);
    EXPECT_EQ(tabLm[15], 7.0);
    EXPECT_EQ(tabLm[20], 1.0);
    for (double v : tabelaPremios(jogo("MM"), false, c, 6))
        EXPECT_EQ(v, 0.0);
}

TEST(Conferencia, TotaisComLucroRetornoOuPrejuizo) {
    struct Caso {
        double valor4; // prize of 4 hits; one ticket with 4 hits, cost 5,00
        std::string linha;
        std::string ausente;
    } casos[] = {
        {5.0, "Retorno provável de: R$ 5,00", "Lucro provável de: R$ 0,00"},
        {5.01, "Lucro provável de: R$ 0,01", "Retorno provável de: R$ 5,00"},
        {1234.5, "Lucro provável de: R$ 1.229,50", "Prejuízo provável de: R$ 0,00"},
        {4.0, "Prejuízo provável de: R$ 1,00", "Retorno provável de: R$ 5,00"},
    };
    for (const auto& caso : casos) {
        auto e = entrada("MS", {" 01 02 03 04 05 06"}, {" 01 02 03 04 40 50"});
        // `premio` is indexed by hits. The ticket hits 4, so the prize equals `valor4`: equal to
        // the cost is a return, more is a profit, less is a loss.
        e.premio = {0, 0, 0, 0, caso.valor4, 0, 0};
        e.custoFechamento = 5.0;
        const auto r = relatorioConferencia(e, contaConferencia(e));
        EXPECT_TRUE(contem(r, caso.linha)) << caso.valor4;
        EXPECT_FALSE(contem(r, caso.ausente)) << caso.valor4;
        EXPECT_TRUE(contem(r, "Custo provável do jogo: R$ 5,00"));
    }
}

TEST(Conferencia, RelatorioComoOMemoMostra) {
    auto e = entrada("QI", {" 01 02 03 04 05", "xx 07", " 01 02 03 10 11"}, {" 01 02 03 04 50", "", "01;02"});
    e.garantia = 3;
    e.premio = {0, 0, 2.5, 50, 3000, 0};
    e.custoFechamento = 5.0;
    e.modo = ModoConferencia::Carregados;
    // Ticket one hits 4 (R$ 3.000,00) and ticket three hits 3 (R$ 50,00), so the total is 3.050
    // and the profit after the 5,00 cost is 3.045. A tier whose prize is 0 prints no value. Tier 2
    // has a price but no hits, so it shows R$ 0,00.
    const auto r = relatorioConferencia(e, contaConferencia(e));
    const std::vector<std::string> esperado = {
        "Conferência com o(s) resultado(s) carregado(s).",
        "---",
        "2 linha(s) ignorada(s)",
        "--- Conferência do Fechamento: ",
        "0 acerto(s) de 0 ponto(s)",
        "0 acerto(s) de 1 ponto(s)",
        "0 acerto(s) de 2 ponto(s) = R$ 0,00",
        "1 acerto(s) de 3 ponto(s) = R$ 50,00",
        "1 acerto(s) de 4 ponto(s) = R$ 3.000,00",
        "0 acerto(s) de 5 ponto(s)",
        "--- Totais:",
        "Valor do provável prêmio: R$ 3.050,00",
        "Quantidade de bilhetes do fechamento: 2",
        "Quantidade de combinações para conferência: 1",
        "Total de jogos conferidos: 2",
        "---",
        "Custo provável do jogo: R$ 5,00",
        "Lucro provável de: R$ 3.045,00",
        "---",
        "Importante -> Os valores exibidos nesta tela são teóricos.",
        "-> Caso tenha apostado, confira o resultado REAL com a C.E.F.",
        "---",
        "Garantia de fechamento em todos da amostragem.",
    };
    EXPECT_EQ(r, esperado);
}

TEST(Conferencia, MaisMilionariaContaNumerosVezesTrevos) {
    auto e =
        entrada("MM", {" 01 02 03 04 05 06"}, {linhaDigitada(jogo("MM"), "06 05 04 03 10 11", " 01 02")});
    e.trevos = {" 01 02", " 01 03", " 04 05"};
    e.modo = ModoConferencia::Digitado;
    // `linhaDigitada` sorts the numbers and appends the trevos after them.
    EXPECT_EQ(e.resultados[0], " 03 04 05 06 10 11 01 02");
    const auto c = contaConferencia(e);
    // The ticket hits 03 04 05 06. Its trevo pairs hit 2, 1 and 0 of "01 02", so one 4-hit count
    // lands under each trevo count. With no prize set, no totals block is printed.
    EXPECT_EQ(c.trevos[4][2], 1);
    EXPECT_EQ(c.trevos[4][1], 1);
    EXPECT_EQ(c.trevos[4][0], 1);
    const auto r = relatorioConferencia(e, c);
    EXPECT_TRUE(contem(r, "1 acerto(s) de 4 ponto(s) com 2 trevo(s)"));
    EXPECT_TRUE(contem(r, "0 acerto(s) de 6 ponto(s) com 0 trevo(s)"));
    EXPECT_FALSE(contem(r, "--- Totais:"));
    // A +Milionária result needs exactly six numbers and two trevos. Single-digit input is
    // accepted.
    EXPECT_FALSE(leResultadoMaisMilionaria("01 02 03 04 05", "01 02"));
    EXPECT_FALSE(leResultadoMaisMilionaria("01 02 03 04 05 06", "01"));
    EXPECT_TRUE(leResultadoMaisMilionaria("6 5 4 3 2 1", "2 1"));
}

TEST(Conferencia, SorteioNaoRepeteENaoTravaComPoucosNumeros) {
    Sorteio s;
    s.modo = ModoConferencia::SimularVariaveis;
    s.quantidade = 3;
    s.aleatorios = 9; // more than the chosen numbers
    s.variaveis = {"05", "07", "09"};
    s.fixos = {"40", "41"};
    s.fixosSorteados = 1;
    Sequencia rng({0, 0, 2, 1, 1, 2, 0});
    // Asking for 9 random numbers out of 3 variables takes all three, and one fixed number is
    // drawn. The script makes it "40" every time, and the draw returns instead of looping for
    // numbers that are not there.
    const auto r = sorteiaResultados(s, rng);
    ASSERT_EQ(r.size(), 3u);
    for (const auto& l : r)
        EXPECT_EQ(l, " 05 07 09 40");

    Sorteio todos;
    todos.modo = ModoConferencia::SimularTodos;
    todos.quantidade = 50;
    todos.sorteados = 6;
    for (int n = 1; n <= 60; ++n)
        todos.variaveis.push_back(doisdigitos(n));
    todos.trevos = true;
    AleatorioPadrao semente(7);
    for (const auto& l : sorteiaResultados(todos, semente)) {
        ASSERT_EQ(l.size(), 24u) << l;
        EXPECT_EQ(numerosDe(ordenabilhete(l.substr(0, 18))), 6);
        // Each line is six sorted numbers (18 characters) followed by two trevos, which must
        // differ from each other.
        EXPECT_NE(l.substr(19, 2), l.substr(22, 2));
    }
}

TEST(Conferencia, HistoricoRealDaMegaSenaIgualEm1E2Threads) {
    std::ifstream f(KEMBRA_TEST_DATA "/historicos/megasena.csv");
    ASSERT_TRUE(f);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        linhas.push_back(l);
    }
    const auto imp = importaHistoricoCsv(linhas, jogo("MS"));
    std::vector<std::string> resultados;
    for (const auto& c : imp.concursos)
        resultados.push_back(" " + linhaResultado("MS", c));
    ASSERT_GT(resultados.size(), 2900u);
    std::vector<std::string> fechamento;
    // Every ticket of 8 numbers from 1..10 plus some simple tickets.
    std::vector<int> pos{1, 2, 3, 4, 5, 6, 7, 8};
    // Walks all C(10, 8) = 45 ticket combinations of 8 numbers from 1..10, using
    // `proximaCombinacao` to step `pos`.
    do {
        std::string t;
        for (int p : pos)
            t += " " + doisdigitos(p);
        fechamento.push_back(t);
    } while (proximaCombinacao(pos, 10));
    fechamento.push_back(" 04 05 30 33 41 52");
    auto e = entrada("MS", fechamento, resultados);
    e.garantia = 4;
    e.premios = 1;
    const auto um = contaConferencia(e);
    e.threads = 2;
    // The same input on two threads must give the same counts, coverage and report as on one.
    const auto dois = contaConferencia(e);
    EXPECT_EQ(um.acertos, dois.acertos);
    EXPECT_EQ(um.naoCobertos, dois.naoCobertos);
    EXPECT_EQ(um.resultados, static_cast<std::int64_t>(resultados.size()));
    // Contest 1 (04 05 30 33 41 52) is won by the last ticket.
    EXPECT_GE(um.acertos[6], 1);
    EXPECT_LT(um.naoCobertos, um.resultados);
    e.premio = {0, 0, 0, 0, 1, 1, 1};
    EXPECT_EQ(relatorioConferencia(e, um), relatorioConferencia(e, dois));
}

TEST(Conferencia, PararContaSoOQueFoiConferido) {
    auto e = entrada("MS", {" 01 02 03 04 05 06"}, {" 01 02 03 04 05 06", " 01 02 03 04 05 07"});
    std::atomic<bool> parado{true};
    // The stop flag is already set before counting starts, so nothing is checked and no hit is
    // counted.
    const auto c = contaConferencia(e, &parado);
    EXPECT_EQ(c.conferidos, 0);
    EXPECT_EQ(c.acertos[6], 0);
}

TEST(Conferencia, EstouroDaGarantiaDaAMensagem) {
    auto e = entrada("LM", {}, {" 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20"});
    std::string grande;
    for (int n = 1; n <= 50; ++n)
        grande += " " + doisdigitos(n);
    e.fechamento = {grande};
    e.garantia = 5; // C(20, 5) fits
    EXPECT_NO_THROW(contaConferencia(e));
    std::string todos;
    for (int n = 1; n <= 100; ++n)
        todos += " " + doisdigitos(n);
    e.resultados = {todos};
    // The 50-number ticket holds every number of the 100-number result, so it needs C(50, 25)
    // combinations. That exceeds 32 bits and throws `ErroArquitetura32`.
    e.garantia = 25; // C(50, 25) does not
    EXPECT_THROW(contaConferencia(e), ErroArquitetura32);
}

TEST(Conferencia, CamposDaSimulacao) {
    // 6 numbers drawn, apostar 10, fixo 2.
    struct Caso {
        bool aleatorios; // which field is left
        CamposSimulacao antes, depois;
    } casos[] = {
        {true, {6, 9, 0}, {6, 6, 0}},    // at most the numbers drawn
        {true, {6, 5, 2}, {6, 5, 1}},    // the fixed drawn yield to the room left
        {true, {6, -1, 0}, {6, 0, 0}},   // at least 0
        {true, {20, 12, 0}, {20, 8, 0}}, // at most apostar - fixo
        {false, {6, 5, 3}, {6, 4, 2}},   // at most fixo, then the random ones yield
        {false, {6, 1, -2}, {6, 1, 0}},
    };
    for (const auto& c : casos) {
        // `saiAleatorios` is used when the random-count field is left, and `saiFixosSorteados`
        // when the fixed-drawn field is left. Each clamps its own field first and then makes the
        // other field fit.
        const auto r = c.aleatorios ? saiAleatorios(c.antes, 10, 2) : saiFixosSorteados(c.antes, 2);
        EXPECT_EQ(r, c.depois) << c.antes.aleatorios << " " << c.antes.fixosSorteados;
    }
}

namespace {

// A base request: two tickets, apostar 10 with 2 fixed numbers "20 21", and 8 variable numbers out
// of a 60-number game that draws 6.
PedidoConferencia pedido(ModoConferencia modo) {
    PedidoConferencia p;
    p.modo = modo;
    p.fechamento = {" 01 02 03 04 05 06", " 04 05 30 33 41 52"};
    p.apostar = 10;
    p.fixo = 2;
    p.universo = 60;
    p.sorteados = 6;
    p.campoVariaveis = "1 2 3 4 5 6 7 8";
    p.campoFixos = "20 21";
    return p;
}

std::vector<std::string> dezenas(int de, int ate) {
    std::vector<std::string> r;
    for (int n = de; n <= ate; ++n)
        r.push_back(doisdigitos(n));
    return r;
}

} // namespace

// The simulated draws the window and the command both run: what they draw among and how many.
TEST(Conferencia, MontagemDasSimulacoes) {
    struct Caso {
        const char* descricao;
        const char* codigo;
        ModoConferencia modo;
        const char* variaveis; // the selection's variable field
        int aleatorios, fixosSorteados, quantidade;
        // Expected.
        std::vector<std::string> sorteiaEntre;
        CamposSimulacao campos;
        bool selecaoConfere, trevos;
        int apostar, quantidadeSorteada;
    } casos[] = {
        {"seleção do critério", "MS", ModoConferencia::SimularVariaveis, "1 2 3 4 5 6 7 8", 4, 2, 30,
         dezenas(1, 8), {6, 4, 2}, true, false, 10, 30},
        {"mais aleatórios que sorteados", "MS", ModoConferencia::SimularVariaveis, "1 2 3 4 5 6 7 8", 8, 2, 1,
         dezenas(1, 8), {6, 6, 0}, true, false, 10, 1},
        {"fixos sorteados além dos fixos", "MS", ModoConferencia::SimularVariaveis, "1 2 3 4 5 6 7 8", 3, 5, 1,
         dezenas(1, 8), {6, 3, 2}, true, false, 10, 1},
        {"variáveis além de apostar - fixo", "MS", ModoConferencia::SimularVariaveis, "9 8 7 6 5 4 3 2 1 10", 4, 2,
         1, {"09", "08", "07", "06", "05", "04", "03", "02"}, {6, 4, 2}, false, false, 10, 1},
        {"+Milionária: 6 aleatórios, nenhum fixo", "MM", ModoConferencia::SimularVariaveis, "1 2 3 4 5 6 7 8", 2, 2,
         1, dezenas(1, 8), {6, 6, 0}, true, true, 10, 1},
        {"todos os números", "MS", ModoConferencia::SimularTodos, "1 2 3", 4, 2, 0, dezenas(1, 60), {6, 4, 2},
         true, false, 60, 1},
        {"+Milionária com todos os números", "MM", ModoConferencia::SimularTodos, "1 2 3", 4, 2, 200000,
         dezenas(1, 60), {6, 4, 2}, true, true, 60, 99999},
    };
    // The first three cases show the clamping of `CamposSimulacao`. Ten variable numbers against
    // apostar 10 minus fixo 2 keep only the first 8 in typed order, and `selecaoConfere` turns
    // false. +Milionária forces 6 random numbers, no fixed ones, and draws trevos.
    for (const auto& c : casos) {
        PedidoConferencia p = pedido(c.modo);
        p.campoVariaveis = c.variaveis;
        p.aleatorios = c.aleatorios;
        p.fixosSorteados = c.fixosSorteados;
        p.quantidade = c.quantidade;
        const MontagemConferencia m = montaConferencia(p, jogo(c.codigo));
        SCOPED_TRACE(c.descricao);
        ASSERT_TRUE(m.erro.empty());
        ASSERT_TRUE(m.sorteio);
        const Sorteio& s = *m.sorteio;
        EXPECT_EQ(s.variaveis, c.sorteiaEntre);
        EXPECT_EQ(m.campos, c.campos);
        EXPECT_EQ(m.selecaoConfere, c.selecaoConfere);
        EXPECT_EQ(s.trevos, c.trevos);
        // The draw count is clamped in these cases: 0 becomes 1, and 200000 becomes 99999.
        EXPECT_EQ(s.quantidade, c.quantidadeSorteada);
        EXPECT_EQ(m.entrada.apostar, c.apostar);
        EXPECT_TRUE(m.entrada.resultados.empty());
        if (c.modo == ModoConferencia::SimularVariaveis) {
            EXPECT_EQ(s.fixos, (std::vector<std::string>{"20", "21"}));
            EXPECT_EQ(s.aleatorios, c.campos.aleatorios);
            EXPECT_EQ(s.fixosSorteados, c.campos.fixosSorteados);
            EXPECT_EQ(m.entrada.aleatorios, c.campos.aleatorios);
            EXPECT_EQ(m.entrada.fixo, 2);
            EXPECT_EQ(m.entrada.camposFixos, "20 21");
        } else {
            // The selection and the criterion stay out of a draw among every number.
            EXPECT_TRUE(s.fixos.empty());
            EXPECT_EQ(m.entrada.aleatorios, 0);
            EXPECT_EQ(m.entrada.fixo, 0);
            EXPECT_TRUE(m.entrada.camposVariaveis.empty());
        }
    }
}

// Typed and loaded results, and the requests that check nothing.
TEST(Conferencia, MontagemDosResultadosEDasRecusas) {
    const std::vector<std::string> carregados{" 01 02 03 04 05 06", "lixo"};
    struct Caso {
        const char* descricao;
        const char* codigo;
        ModoConferencia modo;
        const char* dezenas;
        const char* trevos;
        bool fechamentoVazio;
        // Expected.
        std::string_view erro;
        std::vector<std::string> resultados;
    } casos[] = {
        {"digitado", "MS", ModoConferencia::Digitado, "4 5 30 33 41 60", "", false, {}, {" 04 05 30 33 41 60"}},
        {"digitado sem os trevos de outro jogo", "MS", ModoConferencia::Digitado, "4 5 30 33 41 60", "1 2", false,
         {}, {" 04 05 30 33 41 60"}},
        {"+Milionária digitada", "MM", ModoConferencia::Digitado, "1 2 3 4 5 6", " 1 2 ", false, {},
         {" 01 02 03 04 05 06 1 2"}},
        {"+Milionária com um trevo", "MM", ModoConferencia::Digitado, "1 2 3 4 5 6", "1", false, kCompleteTrevos, {}},
        {"+Milionária com cinco números", "MM", ModoConferencia::Digitado, "1 2 3 4 5", "1 2", false,
         kCompleteTrevos, {}},
        {"trevos antes do fechamento vazio", "MM", ModoConferencia::Digitado, "1 2 3 4 5 6", "", true,
         kCompleteTrevos, {}},
        {"fechamento vazio", "MS", ModoConferencia::Digitado, "4 5 30 33 41 60", "", true, kFechamentoVazio, {}},
        {"fechamento vazio na simulação", "MS", ModoConferencia::SimularTodos, "", "", true, kFechamentoVazio, {}},
        {"carregados como estão", "MS", ModoConferencia::Carregados, "", "", false, {}, carregados},
        {"+Milionária carregada sem pedir trevos", "MM", ModoConferencia::Carregados, "", "", false, {}, carregados},
    };
    for (const auto& c : casos) {
        PedidoConferencia p = pedido(c.modo);
        p.dezenasDigitadas = c.dezenas;
        p.trevosDigitados = c.trevos;
        p.carregados = carregados;
        // Lines that are empty or only spaces count as an empty fechamento.
        if (c.fechamentoVazio) p.fechamento = {"", "  "};
        const MontagemConferencia m = montaConferencia(p, jogo(c.codigo));
        SCOPED_TRACE(c.descricao);
        // Typed numbers are padded and sorted. Trevos typed for a game without them are dropped,
        // while +Milionária keeps them as typed after the numbers. A trevo error is reported
        // before an empty fechamento. Loaded lines pass through unchanged, invalid ones included.
        EXPECT_EQ(m.erro, c.erro);
        EXPECT_EQ(m.entrada.resultados, c.resultados);
        if (!c.erro.empty()) continue;
        EXPECT_FALSE(m.sorteio);
        EXPECT_EQ(m.entrada.fechamento, p.fechamento);
        EXPECT_EQ(m.entrada.apostar, 0);
    }
}

// The prizes of the contest asked for, of the draw asked for; none without a contest.
TEST(Conferencia, MontagemValoraComOConcurso) {
    PedidoConferencia p = pedido(ModoConferencia::Carregados);
    // Without a contest, no prize table is built.
    EXPECT_TRUE(montaConferencia(p, jogo("DS")).entrada.premio.empty());
    p.concurso.emplace();
    p.concurso->listaRateioPremio[2].valor = "100,25";
    p.concurso->listaRateioPremio[3].valor = "3";
    for (const bool segundo : {false, true}) {
        p.segundoSorteio = segundo;
        const auto premio = montaConferencia(p, jogo("DS")).entrada.premio;
        ASSERT_EQ(premio.size(), 7u);
        // With a contest, the table has 7 entries. The second draw zeroes the 3-hit prize and
        // keeps the 4-hit one, matching `tabelaPremios`.
        EXPECT_EQ(premio[3], segundo ? 0.0 : 3.0);
        EXPECT_EQ(premio[4], 100.25);
    }
}
