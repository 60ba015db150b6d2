/*
 * Tests the ticket-generation core from end to end. `BuscaAleatoria` draws combinations from an
 * `EntradaGeracao` and grows a closure that it publishes through `ProgressoGeracao`.
 * `geracompleto` enumerates every ticket in lexicographic order. `problemaCriterio` validates
 * criteria, and `corrigeedicao` parses free-form ticket lists. A shared `std::atomic<bool>` stop
 * flag is passed to each routine and checked during its run. The `entrada` helper builds every
 * input from a variable count plus an optional fixed-number string.
 */
#include "core/geracao.h"
#include "core/seletor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

using namespace kembra;

namespace {

// Fixed numbers arrive as three-character cells, so `nfixos` is the size over 3: " 02 04" gives 2,
// and the criterion's total becomes `variaveis` + 2 with 2 fixed.
EntradaGeracao entrada(int variaveis, int marcado, int garantia, int condicao, const std::string& fixos = {},
                       int premios = 1) {
    EntradaGeracao e;
    const int nfixos = static_cast<int>(fixos.size() / 3);
    e.criterio = {variaveis + nfixos, marcado, garantia, condicao, nfixos, premios};
    // Variable numbers 11, 13, 15, ... so that indices and numbers differ.
    for (int i = 0; i < variaveis; ++i) e.tabelavariaveis.push_back(doisdigitos(11 + 2 * i));
    e.fixos = fixos;
    return e;
}

// Every ticket is canonical, has `marcado` numbers, all fixed ones, and only chosen numbers.
void confereBilhetes(const std::vector<std::string>& fechamento, const EntradaGeracao& e) {
    // Fixed and variable numbers together form the set a ticket may use; each variable gets a
    // leading space because `mascaraDe` reads the same three-character cells.
    Mascara permitidos = mascaraDe(e.fixos);
    for (const auto& v : e.tabelavariaveis) permitidos |= mascaraDe(" " + v);
    const Mascara fixos = mascaraDe(e.fixos);
    for (const auto& b : fechamento) {
        ASSERT_EQ(ordenabilhete(b), b);
        ASSERT_EQ(numerosDe(b), e.criterio.marcado) << b;
        const Mascara m = mascaraDe(b);
        // Hitting all of `fixos` means every fixed number is on the ticket; the next check
        // requires every marked number to be allowed.
        ASSERT_EQ(acertos(m, fixos), fixos.conta()) << b;
        ASSERT_EQ(acertos(m, permitidos), m.conta()) << b;
    }
}

// Keeps only tickets containing 12. Tests that use it put "12" into the variable table, because
// the numbers 11, 13, 15, ... never include it.
class SoComDoze : public TesteFiltro {
public:
    bool mantem(std::string_view b) override { return mascaraDe(b).tem(12); }
};

} // namespace

// Each case caps the closure at 20 lines through `limiteAtivo`/`limite`, so `executa` returns on
// its own without the stop flag.
TEST(Busca, InvariantesDosBilhetes) {
    struct Caso {
        int variaveis, marcado, garantia, condicao;
        std::string fixos;
        int premios;
    };
    const Caso casos[] = {
        {30, 6, 4, 6, "", 1}, {30, 6, 4, 6, " 02 04", 1}, {25, 5, 3, 5, "", 2},
        {30, 15, 13, 14, " 01 02 03 04 05 06", 1}, {40, 10, 4, 6, " 00", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fixos + " N=" + std::to_string(c.variaveis));
        EntradaGeracao e = entrada(c.variaveis, c.marcado, c.garantia, c.condicao, c.fixos, c.premios);
        e.limiteAtivo = true;
        e.limite = 20;
        std::atomic<bool> parado{false};
        ProgressoGeracao prog;
        AleatorioPadrao rng(3);
        BuscaAleatoria busca(e, {}, rng, parado, prog);
        busca.executa();
        const auto f = busca.fechamento();
        EXPECT_EQ(f.size(), 20u);
        confereBilhetes(f, e);
        // Published oldest first; the closure lists newest first.
        auto publicados = prog.retira();
        std::reverse(publicados.begin(), publicados.end());
        EXPECT_EQ(publicados, f);
    }
}

// The two tickets passed in count toward `limite` 10, so the search publishes only 8 new lines.
TEST(Busca, LimiteContaOFechamentoExistente) {
    EntradaGeracao e = entrada(12, 6, 4, 6);
    e.limiteAtivo = true;
    e.limite = 10;
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    AleatorioPadrao rng(1);
    BuscaAleatoria busca(e, {" 11 13 15 17 19 21", " 11 13 15 17 19 23"}, rng, parado, prog);
    busca.executa();
    const auto f = busca.fechamento();
    ASSERT_EQ(f.size(), 10u);
    EXPECT_EQ(f.back(), " 11 13 15 17 19 23"); // old lines stay below the new ones
    EXPECT_EQ(prog.retira().size(), 8u);

    // Already at the limit: nothing runs.
    ProgressoGeracao prog2;
    // The closure handed over already holds `limite` lines: `rodada` reports false and does not
    // even count a drawn combination.
    BuscaAleatoria cheia(e, f, rng, parado, prog2);
    EXPECT_FALSE(cheia.rodada());
    EXPECT_EQ(prog2.combinacoes, 0u);
}

TEST(Busca, CobreTodoSorteioSoComoAVerificacaoDiria) {
    // With premios 1 a draw counts as covered once one line reaches the guarantee; run long enough,
    // a round whose draw is covered adds nothing.
    EntradaGeracao e = entrada(10, 5, 3, 4);
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    AleatorioPadrao rng(9);
    BuscaAleatoria busca(e, {}, rng, parado, prog);
    // Each call to `rodada` counts exactly one drawn combination, which the last check confirms as
    // 20000.
    for (int i = 0; i < 20000; ++i) busca.rodada();
    const auto f = busca.fechamento();
    // Every 4-subset of the 10 numbers must hit some ticket in at least 3.
    std::vector<Mascara> linhas;
    for (const auto& b : f) linhas.push_back(mascaraDe(b));
    int descobertos = 0;
    // Brute-forces all C(10,4) = 210 four-number draws over the numbers 11, 13, ..., 29 and counts
    // those that no ticket meets in 3 or more numbers.
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            for (int c = b + 1; c < 10; ++c)
                for (int d = c + 1; d < 10; ++d) {
                    Mascara t;
                    for (int i : {a, b, c, d}) t.marca(11 + 2 * i);
                    if (std::none_of(linhas.begin(), linhas.end(), [&](const Mascara& l) { return acertos(l, t) >= 3; }))
                        ++descobertos;
                }
    EXPECT_EQ(descobertos, 0);
    EXPECT_EQ(prog.combinacoes, 20000u);
}

// The filter is owned by the test and reached through a raw pointer, so it must outlive the
// search.
TEST(Busca, FiltroDescartaEConta) {
    EntradaGeracao e = entrada(30, 6, 4, 6);
    e.tabelavariaveis[0] = "12";
    SoComDoze filtro;
    e.filtro = &filtro;
    e.limiteAtivo = true;
    e.limite = 15;
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    AleatorioPadrao rng(5);
    BuscaAleatoria busca(e, {}, rng, parado, prog);
    busca.executa();
    for (const auto& b : busca.fechamento()) EXPECT_TRUE(mascaraDe(b).tem(12)) << b;
    EXPECT_GT(prog.descartes.load(), 0u);
    // `textoBusca` groups digits with dots. The trailing discard clause appears only when the
    // filter flag is true.
    EXPECT_EQ(textoBusca(15, 40, 210, true, 3), "15 fechados em 40 combinações sorteadas de 210. Descartes pelo filtro = 3");
    EXPECT_EQ(textoBusca(1500, 40000, sorteiosExatos(60, 20), false, 3),
              "1.500 fechados em 40.000 combinações sorteadas de 4.191.844.505.805.495.");
}

// No limit is set, so `executa` runs until `parado` turns true. The main thread waits for 50
// published lines before stopping it and then joins.
TEST(Busca, PararEncerraDeOutraThread) {
    EntradaGeracao e = entrada(40, 6, 5, 6);
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    AleatorioPadrao rng(2);
    BuscaAleatoria busca(e, {}, rng, parado, prog);
    std::thread t([&] { busca.executa(); });
    while (prog.linhas < 50) std::this_thread::yield();
    parado = true;
    t.join();
    EXPECT_GE(busca.fechamento().size(), 50u);
}

TEST(Busca, PremioAlemDe32BitsFalha) {
    // A line of 50 hits against a guarantee of 20 counts C(50,20) prizes: beyond 32 bits.
    EntradaGeracao e = entrada(60, 50, 20, 50, "", 2);
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    AleatorioPadrao rng(1);
    e.tabelavariaveis.clear();
    for (int i = 1; i <= 60; ++i) e.tabelavariaveis.push_back(doisdigitos(i));
    Mascara todos;
    for (int i = 1; i <= 50; ++i) todos.marca(i);
    BuscaAleatoria busca(e, {textoDe(todos)}, rng, parado, prog);
    bool falhou = false;
    // The overflow depends on which draw comes up, so up to 200 rounds are tried and the loop
    // stops at the first `ErroArquitetura32`.
    for (int i = 0; i < 200 && !falhou; ++i) {
        try {
            busca.rodada();
        } catch (const ErroArquitetura32&) {
            falhou = true;
        }
    }
    EXPECT_TRUE(falhou);
}

TEST(Completo, QuantidadeEOrdemLexicografica) {
    struct Caso {
        int variaveis, marcado;
        std::string fixos;
        std::size_t total;
    };
    // With `garantia` = `condicao` = `marcado`, every ticket is enumerated: C(variables, marcado −
    // fixed). For example, 10 variables, 8 marked and 2 fixed gives C(10,6) = 210; with " 01 02"
    // and 2 marked nothing is left to choose, so there is 1 ticket.
    const Caso casos[] = {{10, 6, "", 210}, {10, 8, " 02 00", 210}, {5, 5, "", 1}, {7, 1, "", 7}, {4, 2, " 01 02", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fixos + " N=" + std::to_string(c.variaveis));
        EntradaGeracao e = entrada(c.variaveis, c.marcado, c.marcado, c.marcado, c.fixos);
        std::atomic<bool> parado{false};
        ProgressoGeracao prog;
        EXPECT_TRUE(geracompleto(e, parado, prog));
        const auto f = prog.retira();
        EXPECT_EQ(f.size(), c.total);
        // Both the maximum and the final progress equal the number of tickets produced.
        EXPECT_EQ(prog.maximo, static_cast<std::int64_t>(c.total));
        EXPECT_EQ(prog.progresso, static_cast<std::int64_t>(c.total));
        confereBilhetes(f, e);
        EXPECT_TRUE(std::is_sorted(f.begin(), f.end()));
        EXPECT_EQ(std::set<std::string>(f.begin(), f.end()).size(), f.size());
    }
}

TEST(Completo, PrimeiroEUltimoEmOrdem) {
    EntradaGeracao e = entrada(10, 6, 6, 6);
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    // `linhas` is added to rather than reset: 5 + 210 gives the 215 checked below.
    prog.linhas = 5; // lines already in the closure count in
    geracompleto(e, parado, prog);
    const auto f = prog.retira();
    EXPECT_EQ(f.front(), " 11 13 15 17 19 21");
    EXPECT_EQ(f[1], " 11 13 15 17 19 23");
    EXPECT_EQ(f.back(), " 19 21 23 25 27 29");
    EXPECT_EQ(prog.linhas, 215u);
    EXPECT_EQ(textoEnumeracaoFinal(210, true, 4), "210              Total eliminado pelo filtro: 4");
    EXPECT_EQ(textoEnumeracaoParcial(210, 4), "210, filtrado = 4");
}

TEST(Completo, ParadoInterrompeEDiz) {
    EntradaGeracao e = entrada(30, 6, 6, 6);
    // The flag is already set at entry, yet 25 tickets come out. The first five positions hold
    // their starting values while the last runs over the remaining 30 − 5 values, and only then is
    // the stop seen.
    std::atomic<bool> parado{true};
    ProgressoGeracao prog;
    EXPECT_FALSE(geracompleto(e, parado, prog));
    EXPECT_EQ(prog.retira().size(), 25u); // the first run of the last position
}

TEST(Completo, FiltroDescarta) {
    EntradaGeracao e = entrada(10, 6, 6, 6);
    e.tabelavariaveis[0] = "12";
    SoComDoze filtro;
    e.filtro = &filtro;
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    geracompleto(e, parado, prog);
    // C(10,6) = 210 tickets are enumerated; the 84 without 12 are discarded.
    EXPECT_EQ(prog.retira().size(), 126u); // C(9,5) contain the number 12
    EXPECT_EQ(prog.descartes, 84u);
}

TEST(Criterio, ProblemasApontados) {
    // Fields are total, marked, guarantee, condition, fixed, prizes; an empty string means no
    // problem. The rejected rows have marked above total, guarantee above marked, condition above
    // total, total above the given maximum of 60, and zero prizes.
    EXPECT_EQ(problemaCriterio({12, 6, 4, 6, 0, 1}, 100), "");
    EXPECT_NE(problemaCriterio({12, 13, 4, 6, 0, 1}, 100), "");
    EXPECT_NE(problemaCriterio({12, 6, 7, 6, 0, 1}, 100), "");
    EXPECT_NE(problemaCriterio({12, 6, 4, 13, 0, 1}, 100), "");
    EXPECT_NE(problemaCriterio({61, 6, 4, 6, 0, 1}, 60), "");
    EXPECT_NE(problemaCriterio({12, 6, 4, 6, 0, 0}, 100), "");
}

TEST(Correcao, ListaComParadoEFiltro) {
    // With 3 numbers per ticket, the comment line and the two-number line are dropped. The
    // comma-separated line is accepted, and the repeated "1 2 3" is kept twice.
    const std::vector<std::string> linhas = {"1 2 3", "// x", "4,5,6", "7 8", "10 11 12", "1 2 3"};
    std::atomic<bool> parado{false};
    auto r = corrigeedicao(linhas, 3, nullptr, parado);
    EXPECT_EQ(r.bilhetes, (std::vector<std::string>{" 01 02 03", " 04 05 06", " 10 11 12", " 01 02 03"}));
    EXPECT_EQ(textoDe(r.numeros), " 01 02 03 04 05 06 10 11 12");
    SoComDoze filtro;
    // Only " 10 11 12" contains 12. The other three valid tickets, the duplicate included, are
    // counted as discards.
    r = corrigeedicao(linhas, 3, &filtro, parado);
    EXPECT_EQ(r.bilhetes, std::vector<std::string>{" 10 11 12"});
    EXPECT_EQ(r.descartes, 3u);
    EXPECT_EQ(textoCorrecao(1, 3), "1 bilhete(s) corrigido(s) com 3 números marcados por bilhete.");
    parado = true;
    EXPECT_TRUE(corrigeedicao(linhas, 3, nullptr, parado).bilhetes.empty());
}

// The search finds the same tickets whether it counts prizes on the subset index or by scanning, and
// turns to the index once its closure outgrows the look-ups of a round.
TEST(Busca, IndiceEVarreduraAchamOsMesmosBilhetes) {
    struct Caso {
        int variaveis, marcado, garantia, condicao;
        std::string fixos;
        int premios;
        bool filtro;
    };
    const Caso casos[] = {
        {20, 6, 4, 6, "", 1, false},   {14, 6, 3, 6, " 02 00", 5, false}, {16, 6, 3, 5, " 12", 2, true},
        {18, 8, 4, 8, "", 3, false},   {12, 6, 2, 4, " 01", 10, false},   {25, 15, 14, 15, "", 1, false},
        {10, 5, 0, 3, "", 4, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.variaveis) + " fixos '" + c.fixos + "' P=" + std::to_string(c.premios));
        // Both paths use the same seed and the same odd-sized starting tickets (8 and 2 numbers),
        // so equal closures show the two prize counts agree draw by draw.
        std::vector<std::string> fechamentos[2];
        const CaminhoContagem caminhos[] = {CaminhoContagem::varredura, CaminhoContagem::indice};
        for (int i = 0; i < 2; ++i) {
            EntradaGeracao e = entrada(c.variaveis, c.marcado, c.garantia, c.condicao, c.fixos, c.premios);
            SoComDoze filtro;
            if (c.filtro) {
                e.tabelavariaveis[0] = "12";
                e.filtro = &filtro;
            }
            e.caminho = caminhos[i];
            std::atomic<bool> parado{false};
            ProgressoGeracao prog;
            AleatorioPadrao rng(21);
            BuscaAleatoria busca(e, {" 11 13 15 17 19 21 23 25", " 13 15"}, rng, parado, prog);
            // Forcing `caminho` fixes the counting path at construction, before any round has run.
            EXPECT_EQ(busca.porIndice(), i == 1);
            for (int r = 0; r < 3000; ++r) busca.rodada();
            fechamentos[i] = busca.fechamento();
        }
        EXPECT_EQ(fechamentos[1], fechamentos[0]);
        EXPECT_GT(fechamentos[0].size(), 3u); // the search added tickets
    }

    // Automatic: the scan while the closure is smaller than the 15 look-ups of 4 if 6 (60 steps), the index
    // after.
    EntradaGeracao e = entrada(30, 6, 4, 6);
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    AleatorioPadrao rng(4);
    BuscaAleatoria busca(e, {}, rng, parado, prog);
    while (busca.fechamento().size() < 60) {
        EXPECT_FALSE(busca.porIndice());
        busca.rodada();
    }
    while (busca.fechamento().size() < 61) busca.rodada();
    EXPECT_TRUE(busca.porIndice());

    // Beyond the budget the index is never built.
    e.orcamentoIndice = 100;
    BuscaAleatoria pequena(e, {}, rng, parado, prog);
    for (int r = 0; r < 2000; ++r) pequena.rodada();
    EXPECT_GT(pequena.fechamento().size(), 61u);
    EXPECT_FALSE(pequena.porIndice());
}
