/*
 * Tests the guarantee verification. It covers the full run over every draw of the chosen numbers
 * with threads, completion, the filter, the stop flag and the 32-bit prize limit. It also covers
 * the choice between the subset index and the scan, exact draw counts and their texts, and the
 * sampled estimate with its Wilson interval. Full counts are checked against references built
 * here: oraculo repeats the text rule, scanning newest first and stopping once the prizes are
 * reached; cobertosForcaBruta adds every line's prizes. verifica and amostra give each call a
 * fresh stop flag, a local progress unless one is passed, and a seeded generator, so runs repeat.
 */
#include "core/csn.h"
#include "core/custo.h"
#include "core/geracao.h"
#include "core/verificacao.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

using namespace kembra;

namespace {

struct Criterio {
    // Counts of variable numbers, numbers per ticket, guarantee points, condition numbers (fixed
    // ones included) and prizes. The fixed numbers are given as ticket text.
    int variaveis, marcado, garantia, condicao;
    std::string fixos;
    int premios;
};

// Variable numbers 11, 13, ..., 99 first, so that indices and numbers differ, then the others.
EntradaVerificacao entrada(const Criterio& c, bool completar = false, unsigned threads = 1) {
    EntradaVerificacao e;
    const Mascara fixos = mascaraDe(c.fixos);
    Mascara vars;
    // The odd numbers 11..99 supply up to 45 variables. Larger counts, as 70, are filled from 1
    // upward, always skipping fixed numbers.
    for (int x = 11; x <= 99 && vars.conta() < c.variaveis; x += 2)
        if (!fixos.tem(x)) vars.marca(x);
    for (int x = 1; x <= 100 && vars.conta() < c.variaveis; ++x)
        if (!fixos.tem(x)) vars.marca(x);
    const std::string t = textoDe(vars);
    // The ticket text is " dd dd ...", three characters per number, so fields of two start at 1,
    // 4, 7, and so on.
    for (std::size_t p = 1; p < t.size(); p += 3)
        e.tabelavariaveis.push_back(t.substr(p, 2));
    const int nfixos = fixos.conta();
    // apostar counts variables plus fixed numbers, and fixo is the fixed count.
    e.criterio = {c.variaveis + nfixos, c.marcado, c.garantia, c.condicao, nfixos, c.premios};
    e.fixos = c.fixos;
    e.completar = completar;
    e.threads = threads;
    return e;
}

// The verification on text, step by step, for comparison. Completion without padding only.
struct Oraculo {
    // The closure as it stands after the run, with any appended tickets, plus the draws tested and
    // those covered.
    std::vector<std::string> linhas;
    std::uint64_t total = 0, cobertos = 0;
};
Oraculo oraculo(const EntradaVerificacao& e, std::vector<std::string> linhas) {
    const int n = static_cast<int>(e.tabelavariaveis.size());
    // Every draw is a set of k variable positions, 1-based, taken in lexicographic order through
    // proximaCombinacao, and joined after the fixed numbers.
    const int k = e.criterio.condicaoVariavel();
    const int g = e.criterio.garantia;
    const int p = e.criterio.premios;
    Oraculo o;
    std::vector<int> pos(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        pos[static_cast<std::size_t>(i)] = i + 1;
    for (;;) {
        std::string corpo = e.fixos;
        for (int x : pos)
            corpo += " " + e.tabelavariaveis[static_cast<std::size_t>(x - 1)];
        // The joined text is trimmed and given one leading space, the same form as the tickets.
        const std::string d = " " + std::string(apara(corpo));
        std::int64_t premios = 0;
        bool parou = false;
        // Lines are scanned from the last to the first, and the scan stops as soon as the prizes
        // reach p. A hit count above g is worth C(acertos, g) prizes, so a 6-hit line against g =
        // 4 adds 15.
        for (std::size_t i = linhas.size(); i-- > 0;) {
            const int acertos = contaacertos(d, linhas[i]);
            if (acertos < g) continue;
            premios += acertos > g ? inteiro32(combinacao(acertos, g)) : 1;
            if (premios >= p) {
                parou = true;
                break;
            }
        }
        bool coberto = premios >= p;
        // Completion appends a ticket only when the scan did not stop early. That ticket is the
        // draw's first marcado numbers, 3 characters each, sorted.
        if (e.completar && !parou) {
            // A draw shorter than a ticket would need padding, which this reference does not
            // model.
            if (numerosDe(d) < e.criterio.marcado)
                throw std::logic_error("o oráculo não completa com sorteio");
            linhas.push_back(ordenabilhete(d.substr(0, static_cast<std::size_t>(3 * e.criterio.marcado))));
            // The appended ticket covers its own draw only when one prize is enough.
            coberto = coberto || p == 1;
        }
        ++o.total;
        o.cobertos += coberto;
        if (!proximaCombinacao(pos, n)) break;
    }
    o.linhas = std::move(linhas);
    return o;
}

// Random tickets of `marcado` numbers, mostly chosen ones, some from outside.
std::vector<std::string> fechamentoAleatorio(const EntradaVerificacao& e, std::size_t linhas,
                                             unsigned semente) {
    std::mt19937 g(semente);
    std::vector<int> escolhidos;
    for (const auto& v : e.tabelavariaveis)
        escolhidos.push_back(std::stoi(v) == 0 ? 100 : std::stoi(v));
    std::vector<std::string> r;
    while (r.size() < linhas) {
        Mascara m = mascaraDe(e.fixos);
        // Fixed numbers are always in. About one pick in eight comes from the whole pool 1..100,
        // the rest from the chosen numbers. A repeated pick only marks again, so the loop runs
        // until the count reaches marcado.
        while (m.conta() < e.criterio.marcado) {
            if (g() % 8 == 0)
                m.marca(static_cast<int>(g() % 100) + 1);
            else
                m.marca(escolhidos[g() % escolhidos.size()]);
        }
        r.push_back(textoDe(m));
    }
    return r;
}

// Runs the sample with generator seed 1 and a fresh stop flag.
ResultadoAmostragem amostra(const EntradaVerificacao& e, std::vector<std::string> linhas, EntradaAmostragem a,
                            ProgressoVerificacao* prog = nullptr) {
    std::atomic<bool> parado{false};
    ProgressoVerificacao local;
    AleatorioPadrao rng(1);
    return amostraGarantia(e, std::move(linhas), a, parado, prog ? *prog : local, rng);
}

ResultadoVerificacao verifica(const EntradaVerificacao& e, std::vector<std::string> linhas,
                              ProgressoVerificacao* prog = nullptr, unsigned semente = 1) {
    std::atomic<bool> parado{false};
    ProgressoVerificacao local;
    AleatorioPadrao rng(semente);
    return testagarantia(e, std::move(linhas), parado, prog ? *prog : local, rng);
}

// All C(10, 6) = 210 tickets of 1..10, in lexicographic order.
std::vector<std::string> todasDe10() {
    std::vector<std::string> r;
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            for (int c = b + 1; c <= 10; ++c)
                for (int d = c + 1; d <= 10; ++d)
                    for (int e = d + 1; e <= 10; ++e)
                        for (int f = e + 1; f <= 10; ++f) {
                            Mascara m;
                            for (int x : {a, b, c, d, e, f})
                                m.marca(x);
                            r.push_back(textoDe(m));
                        }
    return r;
}

// Ten numbers and tickets of six, with every draw needing a 6: each draw is covered only by its
// own ticket.
EntradaVerificacao megasena10(bool completar, unsigned threads) {
    EntradaVerificacao e;
    e.criterio = {10, 6, 6, 6, 0, 1};
    for (int x = 1; x <= 10; ++x)
        e.tabelavariaveis.push_back(doisdigitos(x));
    e.completar = completar;
    e.threads = threads;
    return e;
}

// Draws covered when every line's prizes are counted, no scan stopping early: the reference count.
std::uint64_t cobertosForcaBruta(const EntradaVerificacao& e, const std::vector<std::string>& linhas) {
    const int n = static_cast<int>(e.tabelavariaveis.size());
    const int k = e.criterio.condicaoVariavel();
    const int g = e.criterio.garantia;
    std::vector<Mascara> ms;
    for (const auto& l : linhas)
        ms.push_back(mascaraDe(l));
    std::vector<int> pos(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        pos[static_cast<std::size_t>(i)] = i + 1;
    std::uint64_t cobertos = 0;
    for (;;) {
        Mascara d = mascaraDe(e.fixos);
        for (int x : pos)
            d |= mascaraDe(" " + e.tabelavariaveis[static_cast<std::size_t>(x - 1)]);
        std::uint64_t premios = 0;
        for (const auto& m : ms)
            if (acertos(m, d) >= g) premios += static_cast<std::uint64_t>(binomialExato(acertos(m, d), g));
        cobertos += premios >= static_cast<std::uint64_t>(e.criterio.premios);
        if (!proximaCombinacao(pos, n)) break;
    }
    return cobertos;
}

// Criteria of every kind of count, and closures for them.
const Criterio kCriteriosVariados[] = {
    {20, 6, 4, 6, "", 1},       // 38,760 draws
    {18, 8, 5, 7, " 02 00", 1}, // fixed numbers, 100 among them
    {16, 6, 3, 5, "", 2},       // two prizes
    {15, 10, 6, 9, " 04", 3},   // guarantee below condition, three prizes
    {16, 5, 3, 6, "", 2},       // condition above ticket size
    {70, 10, 2, 3, " 01", 1},   // more than 64 chosen numbers
    {25, 6, 0, 3, "", 4},       // guarantee 0
};

std::vector<std::string> linhasVariadas(const Criterio& c) {
    auto linhas = fechamentoAleatorio(entrada(c), 40, 7);
    // Lines as a hand edit may leave them: counted on their text.
    if (c.variaveis == 20)
        linhas.insert(linhas.end(), {" 11 11 13 15 17 19", "11 13 15 17 19 21", " 13 11 15 17 19 21 ", "",
                                     " 1 13 15 17 19 21", "lixo", " 21 23 25 27 29 31 33 35"});
    return linhas;
}

class SemOnze : public TesteFiltro {
public:
    // Keeps every ticket without 11, which is the first variable number that entrada chooses.
    bool mantem(std::string_view b) override { return !mascaraDe(b).tem(11); }
};

} // namespace

TEST(Verificacao, FechamentoCompletoDe210) {
    const auto todas = todasDe10();
    // Dropping the first ticket leaves the draw 01..06 uncovered: 209 / 210 = 99,523810 %.
    const std::vector<std::string> semPrimeira(todas.begin() + 1, todas.end());
    const std::string cem =
        ". Sendo 0 não fechados em 210 sorteios não repetidos. 100,000000% fechado aproximadamente";
    struct Caso {
        const std::vector<std::string>* fechamento;
        bool completar;
        std::string rotulo;
        bool garantido;
    };
    const Caso casos[] = {
        {&todas, false, "210" + cem, true},
        {&semPrimeira, false,
         "209. Sendo 1 não fechados em 210 sorteios não repetidos. 99,523810% fechado aproximadamente "
         "Impossível garantir 1 acerto(s) de 6 ponto(s).",
         false},
        {&semPrimeira, true, "210" + cem, true},
    };
    for (const auto& c : casos)
        for (unsigned threads : {1u, 2u}) {
            SCOPED_TRACE(c.rotulo + " threads " + std::to_string(threads));
            ProgressoVerificacao prog;
            // Each case runs with 1 and 2 threads and is expected to give the same label, counts
            // and closure.
            const auto r = verifica(megasena10(c.completar, threads), *c.fechamento, &prog);
            EXPECT_EQ(r.rotulo, c.rotulo);
            EXPECT_EQ(r.garantido, c.garantido);
            EXPECT_EQ(r.completouCem, c.garantido && c.completar);
            EXPECT_EQ(r.total, 210u);
            EXPECT_FALSE(r.interrompido);
            EXPECT_EQ(prog.maximo, 210);
            EXPECT_EQ(prog.total, 210u);
            // The closure comes back in the same order, the missing ticket appended at the end.
            std::vector<std::string> esperado = *c.fechamento;
            if (c.completar) esperado.push_back(todas.front());
            EXPECT_EQ(r.fechamento, esperado);
            EXPECT_EQ(r.acrescentados, c.completar ? 1u : 0u);
            // retira hands back the tickets appended during the run, here the one removed ticket.
            EXPECT_EQ(prog.retira(),
                      c.completar ? std::vector<std::string>{todas.front()} : std::vector<std::string>{});
            EXPECT_EQ(prog.textoParcial(), std::to_string(esperado.size()) + ". Sendo " +
                                               std::to_string(210 - r.cobertos) +
                                               " não fechados em 210 sorteios não repetidos.");
        }
}

// A draw is covered exactly when its prizes reach `premios`, however many fixed numbers the hits include;
// the search's own coverage test agrees draw by draw.
TEST(Verificacao, PremiosContadosAteAlcancar) {
    const char* const fixos[] = {"", " 05", " 05 00", " 03 05 07"};
    for (const char* f : fixos)
        for (int premios : {1, 2, 3, 5, 10}) {
            // 12 variables and condition 6, so a draw is 6 numbers including any fixed ones.
            // Prizes go from 1 to 10 against 40 random tickets.
            const Criterio c{12, 6, 3, 6, f, premios};
            SCOPED_TRACE(std::string("fixos '") + f + "' P=" + std::to_string(premios));
            const EntradaVerificacao e = entrada(c);
            const auto linhas = fechamentoAleatorio(e, 40, 11);
            const auto r = verifica(e, linhas);
            EXPECT_EQ(r.cobertos, cobertosForcaBruta(e, linhas));

            EntradaGeracao eg;
            eg.criterio = e.criterio;
            eg.tabelavariaveis = e.tabelavariaveis;
            eg.fixos = e.fixos;
            std::atomic<bool> parado{false};
            ProgressoGeracao prog;
            AleatorioPadrao rng(1);
            // The search lists newest first; the order does not change a count.
            const BuscaAleatoria busca(eg, linhas, rng, parado, prog);
            std::uint64_t cobertosBusca = 0;
            std::vector<int> pos(static_cast<std::size_t>(e.criterio.condicaoVariavel()));
            for (std::size_t i = 0; i < pos.size(); ++i)
                pos[i] = static_cast<int>(i) + 1;
            // 12 is the variable count of this criterion, so the loop visits every draw once.
            do {
                Mascara d = mascaraDe(e.fixos);
                for (int x : pos)
                    d |= mascaraDe(" " + e.tabelavariaveis[static_cast<std::size_t>(x - 1)]);
                cobertosBusca += busca.cobre(d);
            } while (proximaCombinacao(pos, 12));
            EXPECT_EQ(cobertosBusca, r.cobertos);

            // Completion only adds tickets: verifying its closure again never finds fewer covered draws.
            const auto completado = verifica(entrada(c, true), linhas);
            const auto deNovo = verifica(e, completado.fechamento);
            EXPECT_GE(deNovo.cobertos, completado.cobertos);
            EXPECT_EQ(deNovo.cobertos, cobertosForcaBruta(e, completado.fechamento));
            if (premios == 1) {
                // With one prize, completion leaves no draw uncovered.
                EXPECT_TRUE(deNovo.garantido);
            }
        }
}

TEST(Verificacao, TextosDoRelatorio) {
    struct Caso {
        std::size_t linhas;
        std::uint64_t total, cobertos;
        int premios, garantia;
        bool filtro, interrompido;
        std::string texto;
        bool garantido;
    };
    // The texts are built from the line count, draws tested, draws covered, prizes, guarantee,
    // filter flag, the 5 discards and the stop flag. One prize gives "Sendo N não fechados" with N
    // = total − covered, and more prizes give "Cobertura". 20 of 30 is 66,666667 %. A filter or a
    // stop always makes the guarantee unproven in these cases.
    const Caso casos[] = {
        {12, 20, 20, 2, 4, false, false,
         "12. Cobertura 20 em 20 sorteios não repetidos. 100,000000% aproximadamente para garantir 2 "
         "acerto(s) "
         "de 4 ponto(s).",
         true},
        {12, 30, 20, 3, 4, false, false,
         "12. Cobertura 20 em 30 sorteios não repetidos. 66,666667% aproximadamente para garantir 3 "
         "acerto(s) "
         "de 4 ponto(s). Impossível garantir 3 acerto(s) de 4 ponto(s).",
         false},
        // No covered draw: no percentage for more than one prize.
        {12, 30, 0, 2, 4, false, false,
         "12. Cobertura 0 em 30 sorteios não repetidos. Impossível garantir 2 acerto(s) de 4 ponto(s).",
         false},
        {12, 30, 30, 2, 4, true, false,
         "12. Cobertura 30 em 30 sorteios não repetidos.              Total eliminado pelo filtro: 5 "
         "Impossível "
         "garantir 2 acerto(s) de 4 ponto(s).",
         false},
        {7, 30, 30, 1, 5, true, false,
         "7. Sendo 0 não fechados em 30 sorteios não repetidos.              Total eliminado pelo filtro: 5 "
         "Impossível garantir 1 acerto(s) de 5 ponto(s).",
         false},
        // Stopped: partial counts without a percentage, even when all tested draws were covered.
        {7, 10, 10, 1, 5, false, true,
         "7. Sendo 0 não fechados em 10 sorteios não repetidos. Verificação interrompida: a garantia não foi "
         "conferida.",
         false},
        {12, 30, 20, 2, 4, false, true,
         "12. Cobertura 20 em 30 sorteios não repetidos. Verificação interrompida: a garantia não foi "
         "conferida.",
         false},
        {7, 3, 1, 1, 5, false, false,
         "7. Sendo 2 não fechados em 3 sorteios não repetidos. 33,333333% fechado aproximadamente Impossível "
         "garantir 1 acerto(s) de 5 ponto(s).",
         false},
    };
    for (const auto& c : casos) {
        const auto r = relatorioVerificacao(c.linhas, c.total, c.cobertos, c.premios, c.garantia, c.filtro, 5,
                                            c.interrompido);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.garantido, c.garantido) << c.texto;
    }
}

// Without completion the draws are split across threads; the counts must be those of the text form.
TEST(Verificacao, ThreadsContamComoOTexto) {
    // The reference runs once per criterion and is then compared with 1, 2, 3 and 8 threads.
    for (const auto& c : kCriteriosVariados) {
        const EntradaVerificacao e1 = entrada(c);
        const auto linhas = linhasVariadas(c);
        const Oraculo o = oraculo(e1, linhas);
        for (unsigned threads : {1u, 2u, 3u, 8u}) {
            SCOPED_TRACE("N=" + std::to_string(c.variaveis) + " fixos '" + c.fixos +
                         "' P=" + std::to_string(c.premios) + " threads " + std::to_string(threads));
            ProgressoVerificacao prog;
            const auto r = verifica(entrada(c, false, threads), linhas, &prog);
            EXPECT_EQ(r.total, o.total);
            EXPECT_EQ(r.cobertos, o.cobertos);
            // Without completion the closure comes back unchanged.
            EXPECT_EQ(r.fechamento, linhas);
            EXPECT_EQ(prog.total, o.total);
            EXPECT_EQ(prog.naoFechados, o.total - o.cobertos);
        }
    }
}

// With completion the order matters: each draw sees the tickets appended for the draws before it.
TEST(Verificacao, CompletarComoOTexto) {
    const Criterio criterios[] = {
        {14, 6, 4, 6, "", 1},    {12, 7, 5, 7, " 03 00", 1},
        {13, 6, 4, 6, "", 2}, // the appended ticket does not count the draw as covered
        {12, 5, 4, 7, "", 1}, // the draw is cut to its first `marcado` numbers
        {14, 6, 5, 6, " 05", 2},
    };
    for (const auto& c : criterios) {
        SCOPED_TRACE("N=" + std::to_string(c.variaveis) + " fixos '" + c.fixos +
                     "' P=" + std::to_string(c.premios));
        // Four threads are asked for, yet the result must equal the sequential reference line for
        // line, appended tickets included.
        const EntradaVerificacao e = entrada(c, true, 4);
        const auto linhas = fechamentoAleatorio(e, 10, 3);
        const Oraculo o = oraculo(e, linhas);
        const auto r = verifica(e, linhas);
        EXPECT_EQ(r.fechamento, o.linhas);
        EXPECT_EQ(r.total, o.total);
        EXPECT_EQ(r.cobertos, o.cobertos);
        EXPECT_EQ(r.acrescentados, o.linhas.size() - linhas.size());
        // Each of these random closures of 10 tickets leaves some draw to complete.
        EXPECT_GT(r.acrescentados, 0u);
        if (c.premios == 1) {
            EXPECT_TRUE(r.garantido);
        }
    }
}

TEST(Verificacao, CompletarComSorteioDePreenchimento) {
    struct Caso {
        Criterio c;
        int numerosPorBilhete; // of the appended tickets
    };
    // Draws shorter than a ticket need padding. Case 1: 1 fixed plus 3 variable numbers make 4,
    // padded to 6. Case 2: 3 numbers are padded to 10. Case 3: only 4 + 1 = 5 numbers are chosen,
    // so each ticket holds those 5 and no more.
    const Caso casos[] = {
        {{12, 6, 3, 4, " 02", 1}, 6},
        {{20, 10, 3, 3, "", 1}, 10},
        // Fewer chosen numbers than `marcado`: the ticket takes them all, and the run ends.
        {{4, 8, 2, 3, " 07", 1}, 5},
    };
    for (const auto& [c, tamanho] : casos) {
        SCOPED_TRACE("N=" + std::to_string(c.variaveis));
        const EntradaVerificacao e = entrada(c, true);
        Mascara escolhidos = mascaraDe(e.fixos);
        for (const auto& v : e.tabelavariaveis)
            escolhidos |= mascaraDe(" " + v);
        // The starting closure " 01 03 05" covers nearly nothing, so completion supplies almost
        // every ticket. Seed 11 fixes the padding.
        const auto r = verifica(e, {" 01 03 05"}, nullptr, 11);
        EXPECT_TRUE(r.garantido);
        ASSERT_GT(r.fechamento.size(), 1u);
        // From the second ticket on, each appended ticket is canonical text, has the expected
        // size, uses only chosen numbers and holds every fixed number.
        for (std::size_t i = 1; i < r.fechamento.size(); ++i) {
            const Mascara m = mascaraDe(r.fechamento[i]);
            EXPECT_EQ(textoDe(m), r.fechamento[i]);
            EXPECT_EQ(m.conta(), tamanho);
            EXPECT_EQ(acertos(m, escolhidos), tamanho) << r.fechamento[i];
            EXPECT_EQ(acertos(m, mascaraDe(e.fixos)), mascaraDe(e.fixos).conta());
        }
        // What was completed holds on its own.
        EntradaVerificacao sem = e;
        sem.completar = false;
        EXPECT_TRUE(verifica(sem, r.fechamento).garantido);
    }
}

TEST(Verificacao, FiltroAoGravarDeVolta) {
    const EntradaVerificacao e = entrada({12, 6, 4, 6, "", 1}, true);
    SemOnze filtro;
    EntradaVerificacao comFiltro = e;
    comFiltro.filtro = &filtro;
    const std::vector<std::string> linhas = {" 11 13 15 17 19 21", " 13 15 17 19 21 23"};
    // C(12, 6) = 924 draws. The filter runs after completion, so the count of uncovered draws
    // stays 0 while the guarantee is reported unproven.
    const auto sem = verifica(e, linhas);
    const auto com = verifica(comFiltro, linhas);
    // The same verification; then only the tickets the filter keeps, in order.
    std::vector<std::string> mantidos;
    for (const auto& l : sem.fechamento)
        if (!mascaraDe(l).tem(11)) mantidos.push_back(l);
    EXPECT_EQ(com.fechamento, mantidos);
    EXPECT_EQ(com.descartes, sem.fechamento.size() - mantidos.size());
    EXPECT_EQ(com.rotulo, std::to_string(mantidos.size()) +
                              ". Sendo 0 não fechados em 924 sorteios não repetidos."
                              "              Total eliminado pelo filtro: " +
                              std::to_string(com.descartes) +
                              " Impossível garantir 1 acerto(s) de 4 ponto(s).");
    EXPECT_FALSE(com.garantido);
    EXPECT_FALSE(com.completouCem);
}

TEST(Verificacao, PararEncerraTodasAsThreads) {
    const EntradaVerificacao base = entrada({40, 6, 5, 6, "", 1}); // 3,838,380 draws
    const auto linhas = fechamentoAleatorio(base, 300, 5);
    for (unsigned threads : {1u, 2u, 4u}) {
        for (bool completar : {false, true}) {
            SCOPED_TRACE("threads " + std::to_string(threads) + (completar ? " completar" : ""));
            EntradaVerificacao e = base;
            e.threads = threads;
            e.completar = completar;
            std::atomic<bool> parado{false};
            ProgressoVerificacao prog;
            AleatorioPadrao rng(1);
            ResultadoVerificacao r;
            // The run goes on its own thread. The test waits until it has reported progress,
            // raises the stop and expects the join within 300 ms.
            std::thread t([&] { r = testagarantia(e, linhas, parado, prog, rng); });
            while (prog.total == 0)
                std::this_thread::yield();
            const auto antes = std::chrono::steady_clock::now();
            parado = true;
            t.join();
            EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::milliseconds(300));
            EXPECT_TRUE(r.interrompido);
            EXPECT_GT(r.total, 0u);
            // Fewer draws were tested than the C(40, 6) = 3,838,380 of the bar, and the reported
            // total matches the progress.
            EXPECT_LT(r.total, static_cast<std::uint64_t>(prog.maximo.load()));
            EXPECT_EQ(r.total, prog.total);
            // Says how far it got, and gives no share of the draws as if it were a result.
            EXPECT_TRUE(r.rotulo.starts_with("Interrompido após ")) << r.rotulo;
            EXPECT_NE(r.rotulo.find(" de 3.838.380 sorteios ("), std::string::npos) << r.rotulo;
            EXPECT_EQ(r.rotulo.find("% fechado"), std::string::npos) << r.rotulo;
            EXPECT_NE(r.rotulo.find(" Verificação interrompida: a garantia não foi conferida."), std::string::npos);
            EXPECT_FALSE(r.garantido);
        }
    }
    // Raised before the start: nothing is tested.
    std::atomic<bool> parado{true};
    ProgressoVerificacao prog;
    AleatorioPadrao rng(1);
    EXPECT_EQ(testagarantia(base, linhas, parado, prog, rng).total, 0u);
}

TEST(Verificacao, PremioAlemDe32BitsSoQuandoVarrido) {
    // 41 numbers, draws of 40. A line of 40 numbers hits 39 or 40 against a guarantee of 20:
    // C(39, 20) prizes do not fit 32 bits. A newer line of 21 numbers always covers first.
    EntradaVerificacao e;
    e.criterio = {41, 40, 20, 40, 0, 1};
    for (int x = 1; x <= 41; ++x)
        e.tabelavariaveis.push_back(doisdigitos(x));
    Mascara grande, pequena;
    for (int x = 1; x <= 40; ++x)
        grande.marca(x);
    for (int x = 1; x <= 21; ++x)
        pequena.marca(x);
    EXPECT_TRUE(verifica(e, {textoDe(grande), textoDe(pequena)}).garantido);
    EXPECT_THROW(verifica(e, {textoDe(pequena), textoDe(grande)}), ErroArquitetura32);
    e.criterio.premios = 2;
    EXPECT_THROW(verifica(e, {textoDe(grande), textoDe(pequena)}), ErroArquitetura32);

    // The same failure in a worker of a split run ends them all and reaches the caller.
    e.criterio = {45, 42, 21, 42, 0, 1}; // C(45, 42) = 14,190 draws, each hitting 39 or more
    e.tabelavariaveis.clear();
    for (int x = 1; x <= 45; ++x)
        e.tabelavariaveis.push_back(doisdigitos(x));
    e.threads = 4;
    Mascara m42;
    for (int x = 1; x <= 42; ++x)
        m42.marca(x);
    // With four threads the overflow in one worker must still reach the caller as the same
    // exception.
    EXPECT_THROW(verifica(e, {textoDe(m42)}), ErroArquitetura32);
}

TEST(Verificacao, MaximoDaBarra) {
    // C(30, 6) = 593,775. With all 6 condition numbers fixed, only one draw remains.
    EXPECT_EQ(maximoVerificacao({30, 6, 4, 6, 0, 1}), 593775);
    EXPECT_EQ(maximoVerificacao({62, 15, 13, 14, 2, 1}), 0); // C(60, 12) leaves 32 bits
    EXPECT_EQ(maximoVerificacao({10, 6, 6, 6, 6, 1}), 1);
}

TEST(Verificacao, TabelasQueNaoConferemComOCriterio) {
    EntradaVerificacao e = entrada({10, 6, 4, 6, "", 1});
    // apostar 11 against a table of 10 variables is rejected.
    e.criterio.apostar = 11;
    EXPECT_THROW(verifica(e, {" 11 13"}), std::invalid_argument);
    e = entrada({10, 6, 4, 6, " 02", 1});
    // A number that is both fixed and variable is rejected.
    e.fixos = " 02 13"; // 13 is also variable
    e.criterio.fixo = 2;
    e.criterio.apostar = 12;
    EXPECT_THROW(verifica(e, {" 11 13"}), std::invalid_argument);
}

// The subset index and the scan give the same counts and the same closure, with or without completion,
// threads or the filter.
TEST(Verificacao, IndiceContaComoAVarredura) {
    struct Caso {
        Criterio c;
        bool completar;
        bool filtro;
    };
    const Caso casos[] = {
        {{20, 6, 4, 6, "", 1}, false, false},
        {{18, 8, 5, 7, " 02 00", 1}, false, true}, // fixed numbers, 100 among them
        {{16, 6, 3, 5, "", 2}, false, false},
        {{15, 10, 6, 9, " 04", 3}, false, true},
        {{16, 5, 3, 6, "", 2}, false, false},     // condition above ticket size
        {{70, 10, 2, 3, " 01", 1}, false, false}, // more than 64 chosen numbers
        {{25, 6, 0, 3, "", 4}, false, false},     // guarantee 0
        {{12, 6, 3, 6, " 05 00", 10}, false, false},
        {{14, 6, 2, 5, " 11", 7}, false, true},
        {{10, 6, 2, 6, "", 300}, false, false},    // counters wider than a byte
        {{4, 6, 4, 6, " 01 00", 1}, false, false}, // the draw holds every chosen number
        {{14, 6, 4, 6, "", 1}, true, false},
        {{12, 7, 5, 7, " 03 00", 1}, true, true},
        {{13, 6, 4, 6, "", 2}, true, false},
        {{12, 5, 4, 7, "", 1}, true, false},
        {{14, 6, 5, 6, " 05", 5}, true, false},
        {{12, 6, 3, 4, " 02", 1}, true, false}, // padded completion tickets
    };
    SemOnze filtro;
    for (const auto& [c, completar, comFiltro] : casos) {
        for (unsigned threads : {1u, 3u}) {
            SCOPED_TRACE("N=" + std::to_string(c.variaveis) + " fixos '" + c.fixos +
                         "' P=" + std::to_string(c.premios) + (completar ? " completar" : "") +
                         (comFiltro ? " filtro" : "") + " threads " + std::to_string(threads));
            EntradaVerificacao e = entrada(c, completar, threads);
            if (comFiltro) e.filtro = &filtro;
            // Both runs get the same lines and seed 3, so the completion tickets match when the
            // counts do.
            const auto linhas = fechamentoAleatorio(e, 30, 5);
            e.caminho = CaminhoContagem::varredura;
            ProgressoVerificacao pv, pi;
            const auto v = verifica(e, linhas, &pv, 3);
            e.caminho = CaminhoContagem::indice;
            const auto i = verifica(e, linhas, &pi, 3);
            EXPECT_FALSE(v.porIndice);
            EXPECT_TRUE(i.porIndice);
            EXPECT_EQ(i.total, v.total);
            EXPECT_EQ(i.cobertos, v.cobertos);
            EXPECT_EQ(i.fechamento, v.fechamento);
            EXPECT_EQ(i.acrescentados, v.acrescentados);
            EXPECT_EQ(i.descartes, v.descartes);
            EXPECT_EQ(i.rotulo, v.rotulo);
            EXPECT_EQ(pi.naoFechados, pv.naoFechados);
            if (!completar) {
                // Without completion the scan also matches the reference that counts every prize.
                EXPECT_EQ(v.cobertos, cobertosForcaBruta(entrada(c), linhas));
            }
        }
    }
}

// The index is taken when it pays and within its budget, and never where a scan would count differently.
TEST(Verificacao, EscolhaDoCaminho) {
    struct Caso {
        const char* nome;
        Criterio c;
        std::size_t linhas;
        CaminhoContagem caminho;
        std::size_t orcamento;
        bool porIndice;
    };
    constexpr auto automatico = CaminhoContagem::automatico;
    // The index is expected only when enough tickets make it pay and its table fits the budget, or
    // when it is forced and fits. Forcing does not override the budget, nor a premios of 70000
    // that no counter holds.
    const Caso casos[] = {
        {"many tickets", {20, 6, 4, 6, "", 1}, 200, automatico, kOrcamentoIndice, true},
        {"fewer tickets than look-ups", {20, 6, 4, 6, "", 1}, 10, automatico, kOrcamentoIndice, false},
        {"table beyond the budget", {20, 6, 4, 6, "", 1}, 200, automatico, 100, false},
        {"forced beyond the budget", {20, 6, 4, 6, "", 1}, 200, CaminhoContagem::indice, 100, false},
        {"forced, not paying", {20, 6, 4, 6, "", 1}, 10, CaminhoContagem::indice, kOrcamentoIndice, true},
        {"premios beyond a counter",
         {20, 6, 1, 6, "", 70000},
         200,
         CaminhoContagem::indice,
         kOrcamentoIndice,
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaVerificacao e = entrada(c.c);
        e.caminho = c.caminho;
        e.orcamentoIndice = c.orcamento;
        EXPECT_EQ(verifica(e, fechamentoAleatorio(e, c.linhas, 2)).porIndice, c.porIndice);
    }
    // The whole pool of 100 numbers: 7 of them take C(100, 7) bits, 2 GB, beyond the budget; 5 of them fit.
    // Stopped at once, the run still tells the path it took.
    for (const auto& [garantia, porIndice] : {std::pair{7, false}, std::pair{5, true}}) {
        // The pool holds 100 numbers and the condition is 8. With garantia 7 the table goes past
        // the budget and with 5 it fits. The stop is raised before the start, so only the path is
        // decided.
        EntradaVerificacao cem = entrada({100, 10, garantia, 8, "", 1});
        std::atomic<bool> parado{true};
        ProgressoVerificacao prog;
        AleatorioPadrao rng(1);
        const auto r = testagarantia(cem, fechamentoAleatorio(cem, 500, 3), parado, prog, rng);
        EXPECT_EQ(r.porIndice, porIndice) << garantia;
        EXPECT_TRUE(r.interrompido);
    }

    // Completion from a single ticket: the closure will need at least 27 tickets of the 15 look-ups.
    EXPECT_TRUE(verifica(entrada({20, 6, 4, 6, "", 1}, true),
                         fechamentoAleatorio(entrada({20, 6, 4, 6, "", 1}), 1, 2))
                    .porIndice);
    EXPECT_FALSE(
        verifica(entrada({20, 6, 4, 6, "", 1}), fechamentoAleatorio(entrada({20, 6, 4, 6, "", 1}), 1, 2))
            .porIndice);

    // A line that is not a canonical ticket is counted on its text: the scan.
    EntradaVerificacao e = entrada({20, 6, 4, 6, "", 1});
    e.caminho = CaminhoContagem::indice;
    auto linhas = fechamentoAleatorio(e, 200, 2);
    // An unsorted line makes the whole run fall back to the scan.
    linhas.push_back(" 13 11 15 17 19 21");
    EXPECT_FALSE(verifica(e, linhas).porIndice);
}

// Where a prize leaves 32 bits the scan runs and fails as it always did; where every prize fits, the
// index counts them as the conversion gives them.
TEST(Verificacao, ConversaoDe32BitsNoIndice) {
    EntradaVerificacao e;
    e.criterio = {41, 40, 20, 40, 0, 1};
    for (int x = 1; x <= 41; ++x)
        e.tabelavariaveis.push_back(doisdigitos(x));
    e.caminho = CaminhoContagem::indice;
    Mascara grande, pequena;
    for (int x = 1; x <= 40; ++x)
        grande.marca(x);
    for (int x = 1; x <= 21; ++x)
        pequena.marca(x);
    // With the index asked for, the 40-number line read first still overflows as in the scan. In
    // the other order the run falls back to the scan and is guaranteed.
    EXPECT_THROW(verifica(e, {textoDe(pequena), textoDe(grande)}), ErroArquitetura32);
    const auto r = verifica(e, {textoDe(grande), textoDe(pequena)});
    EXPECT_FALSE(r.porIndice);
    EXPECT_TRUE(r.garantido);

    // C(30, 15) = 155,117,520 prizes for one line fit 32 bits; C(40, 20) does not.
    EXPECT_TRUE(indiceExato(30, 15, 2));
    EXPECT_FALSE(indiceExato(30, 15, 70000)); // beyond the counters
    EXPECT_FALSE(indiceExato(40, 20, 1));
}

// ---- Closures too large to enumerate ----

TEST(Verificacao, ContagemExataDosSorteios) {
    struct Caso {
        int n, k;
        std::string texto, milhares;
    };
    // C(5, 6) = 0 and C(10, 0) = 1. The exact count is checked in plain and grouped text and
    // against binomialExato.
    const Caso casos[] = {
        {100, 50, "100891344545564193334812497256", "100.891.344.545.564.193.334.812.497.256"},
        {60, 20, "4191844505805495", "4.191.844.505.805.495"},
        {68, 34, "28453041475240576740", "28.453.041.475.240.576.740"}, // just past 64 bits
        {30, 6, "593775", "593.775"},
        {10, 0, "1", "1"},
        {5, 6, "0", "0"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(sorteiosExatos(c.n, c.k).texto(), c.texto) << c.n << ' ' << c.k;
        EXPECT_EQ(sorteiosExatos(c.n, c.k).textoMilhares(), c.milhares);
        EXPECT_EQ(sorteiosExatos(c.n, c.k).texto(), textoNatural(binomialExato(c.n, c.k)));
    }
    // C(100, 50) does not fit 64 bits; C(60, 20) does.
    EXPECT_FALSE(sorteiosExatos(100, 50).cabe64());
    EXPECT_TRUE(sorteiosExatos(60, 20).cabe64());
    // Lotomania: 50 numbers marked out of the whole pool of 60 (the 100 of the slip reduced), 17 if 20.
    EXPECT_EQ(sorteiosDaVerificacao({60, 50, 17, 20, 0, 1}), sorteiosExatos(60, 20));
    EXPECT_EQ(sorteiosDaVerificacao({100, 50, 17, 50, 0, 1}).texto(), "100891344545564193334812497256");
}

TEST(Verificacao, TextoDoInterrompido) {
    // 310,144,511 / 4,191,844,505,805,495 is about 7.4 × 10⁻⁸, shown as 0,0000074 %. 118,755 /
    // 593,775 is exactly 20 %.
    EXPECT_EQ(textoInterrompido(310144511, sorteiosExatos(60, 20)),
              "Interrompido após 310.144.511 de 4.191.844.505.805.495 sorteios (0,0000074 %).");
    EXPECT_EQ(textoInterrompido(118755, 593775), "Interrompido após 118.755 de 593.775 sorteios (20,0000 %).");
    EXPECT_EQ(textoInterrompido(0, 593775), "Interrompido após 0 de 593.775 sorteios (0,0000 %).");
}

TEST(Verificacao, LinhaDaEstimativa) {
    ResultadoAmostragem r;
    r.sorteios = sorteiosExatos(60, 20);
    r.pedidos = r.amostrados = 10'000'000;
    // 2,690 uncovered in 10,000,000 samples gives 99,9731 % covered. The two listed failures
    // follow the guarantee sentence.
    r.naoCobertos = 2690;
    r.premiados = r.amostrados - 2000;
    r.falhas = {" 01 02", " 03 04"};
    const std::string t = relatorioAmostragem(r, 1, 17, false, false);
    EXPECT_EQ(t, "Estimativa por amostragem: 99,9731 % cobertos (intervalo de 99 %: 99,9717 % a 99,9744 %) em "
                 "10.000.000 sorteios de 4.191.844.505.805.495.\n"
                 "Sorteios não cobertos encontrados na amostra: 2.690.\n"
                 "Impossível garantir 1 acerto(s) de 17 ponto(s).\n 01 02\n 03 04");
    // None found: nothing is proved either way; more than one prize also gives the share reaching the count.
    r.naoCobertos = 0;
    r.falhas.clear();
    // With two prizes the first share uses premiados, 9,998,000 of 10,000,000 = 99,9800 %. The
    // second uses the 0 uncovered draws, giving 100,0000 %.
    const std::string dois = relatorioAmostragem(r, 2, 17, false, false);
    EXPECT_NE(dois.find("Estimativa por amostragem: 99,9800 % cobertos (intervalo"), std::string::npos) << dois;
    EXPECT_NE(dois.find("\nEstimativa por amostragem: 100,0000 % com 2 acerto(s) de 17 ponto(s) (intervalo de "
                        "99 %: 99,9999 % a 100,0000 %) em 10.000.000 sorteios de 4.191.844.505.805.495.\n"),
              std::string::npos)
        << dois;
    EXPECT_TRUE(dois.ends_with("\nEstimativa por amostragem: a garantia NÃO está comprovada.")) << dois;
    EXPECT_EQ(dois.find("Impossível"), std::string::npos);
    EXPECT_EQ(dois.find("não repetidos"), std::string::npos); // never the sentence of the full run
}

TEST(Verificacao, IntervaloDeWilson) {
    // Reference values of the score interval at z = 2.5758.
    const IntervaloConfianca a = intervaloWilson99(50, 100);
    // 50 of 100 gives an interval symmetric about 0.5.
    EXPECT_NEAR(a.inferior, 0.3753, 1e-4);
    EXPECT_NEAR(a.superior, 0.6247, 1e-4);
    const IntervaloConfianca todos = intervaloWilson99(1000, 1000);
    EXPECT_NEAR(todos.inferior, 0.99341, 1e-5);
    // All successes give an upper bound of exactly 1 and none a lower bound of exactly 0.
    EXPECT_DOUBLE_EQ(todos.superior, 1.0);
    EXPECT_DOUBLE_EQ(intervaloWilson99(0, 1000).inferior, 0.0);
}

// On designs small enough to enumerate, the exact share falls inside the sample's 99 % interval, the seed
// fixes the sample whatever the threads, and every listed draw is one the closure misses.
TEST(Verificacao, AmostraContraAContagemExata) {
    for (const auto& c : kCriteriosVariados) {
        const EntradaVerificacao e = entrada(c, false, 2);
        const auto linhas = linhasVariadas(c);
        const auto exato = verifica(e, linhas);
        SCOPED_TRACE(std::to_string(c.variaveis) + " " + std::to_string(c.garantia) + " se " +
                     std::to_string(c.condicao) + ": " + exato.rotulo);
        ResultadoAmostragem r[2];
        for (unsigned threads : {1u, 2u}) {
            EntradaVerificacao et = e;
            et.threads = threads;
            ProgressoVerificacao prog;
            // 200,000 draws with seed 77. Threads 1 and 2 must find the same uncovered draws.
            r[threads - 1] = amostra(et, linhas, {200'000, 77}, &prog);
            EXPECT_EQ(prog.total, 200'000u);
        }
        EXPECT_EQ(r[0].naoCobertos, r[1].naoCobertos);
        EXPECT_EQ(r[0].falhas, r[1].falhas);
        EXPECT_EQ(r[0].amostrados, 200'000u);
        EXPECT_EQ(r[0].fechamento, linhas);
        const IntervaloConfianca i = intervaloWilson99(r[0].amostrados - r[0].naoCobertos, r[0].amostrados);
        const double share = static_cast<double>(exato.cobertos) / static_cast<double>(exato.total);
        EXPECT_LE(i.inferior, share);
        EXPECT_GE(i.superior, share);
        // At most 10 uncovered draws are listed.
        EXPECT_EQ(r[0].falhas.size(), std::min<std::uint64_t>(r[0].naoCobertos, 10));
        for (const auto& f : r[0].falhas) {
            std::uint64_t premios = 0;
            const Mascara d = mascaraDe(f);
            // Each listed draw has condicao numbers, fixed ones included, and its prizes over
            // every line fall short of premios.
            EXPECT_EQ(d.conta(), e.criterio.condicao);
            for (const auto& l : linhas)
                if (const int h = contaacertos(f, l); h >= c.garantia)
                    premios += static_cast<std::uint64_t>(binomialExato(h, c.garantia));
            EXPECT_LT(premios, static_cast<std::uint64_t>(c.premios)) << f;
        }
    }
}

TEST(Verificacao, CompletarNaAmostra) {
    const EntradaVerificacao e = entrada({20, 6, 4, 6, "", 1}, true, 2);
    const auto linhas = fechamentoAleatorio(e, 30, 4);
    // 50,000 samples with seed 5 on 30 random tickets of a 20-number criterion.
    const auto r = amostra(e, linhas, {50'000, 5});
    ASSERT_GT(r.naoCobertos, 0u);
    EXPECT_GT(r.acrescentados, 0u);
    // Each uncovered draw found adds at most one ticket.
    EXPECT_LE(r.acrescentados, r.naoCobertos);
    ASSERT_EQ(r.fechamento.size(), linhas.size() + r.acrescentados);
    EXPECT_NE(r.rotulo.find("Completado por amostragem: " + std::to_string(r.acrescentados) + " bilhete(s)"),
              std::string::npos);
    // What was found uncovered is covered now: nothing is proved either way.
    EXPECT_TRUE(r.rotulo.ends_with("\nEstimativa por amostragem: a garantia NÃO está comprovada.")) << r.rotulo;
    // The same sample on the completed closure finds nothing uncovered.
    EntradaVerificacao sem = e;
    sem.completar = false;
    // The same seed draws the same sample, so every draw completed before is now covered.
    const auto de = amostra(sem, r.fechamento, {50'000, 5});
    EXPECT_EQ(de.naoCobertos, 0u);
    EXPECT_TRUE(de.rotulo.ends_with("a garantia NÃO está comprovada."));
}

TEST(Verificacao, AmostraInterrompida) {
    const EntradaVerificacao e = entrada({40, 6, 5, 6, "", 1}, false, 2);
    const auto linhas = fechamentoAleatorio(e, 300, 5);
    std::atomic<bool> parado{false};
    ProgressoVerificacao prog;
    AleatorioPadrao rng(1);
    ResultadoAmostragem r;
    // A billion samples are asked for, and the stop is raised once progress starts.
    std::thread t([&] { r = amostraGarantia(e, linhas, {1'000'000'000, 1}, parado, prog, rng); });
    while (prog.total == 0)
        std::this_thread::yield();
    parado = true;
    t.join();
    EXPECT_TRUE(r.interrompido);
    EXPECT_TRUE(r.rotulo.starts_with("Interrompido após " + agrupaMilhares(std::to_string(r.amostrados)) +
                                     " de 1.000.000.000 sorteios ("))
        << r.rotulo;
}

// The budget decides: a tiny one sends a closure that takes some work to the sample, the default keeps it.
TEST(Verificacao, OrcamentoDeTempo) {
    const EntradaVerificacao e = entrada({30, 6, 4, 6, "", 1}, false, 2);
    const auto linhas = fechamentoAleatorio(e, 300, 6);
    const std::atomic<bool> parado{false};
    // C(30, 6) = 593,775 draws fit the default budget, while a budget of 10⁻⁶ s does not.
    const PlanoVerificacao cabe = planejaVerificacao(e, linhas, kOrcamentoVerificacao, parado);
    EXPECT_TRUE(cabe.cabe);
    EXPECT_EQ(cabe.sorteios.texto(), "593775");
    const PlanoVerificacao minimo = planejaVerificacao(e, linhas, 1e-6, parado);
    EXPECT_FALSE(minimo.cabe);
    EXPECT_GT(minimo.segundos, 1e-6);
    EXPECT_TRUE(textoVerificacaoLonga(minimo).starts_with("Verificação completa levaria cerca de "));
    EXPECT_TRUE(textoVerificacaoLonga(minimo).ends_with(" (593.775 sorteios)."));
    // Lotomania over the whole pool: years, decided in a blink.
    EntradaVerificacao lm;
    // 60 numbers and draws of 20 give C(60, 20) = 4,191,844,505,805,495 draws. The plan must still
    // decide within 2 s and estimate over 30 days.
    lm.criterio = {60, 50, 17, 20, 0, 1};
    for (int x = 1; x <= 60; ++x)
        lm.tabelavariaveis.push_back(doisdigitos(x));
    const auto cinco = fechamentoAleatorio(lm, 5, 7);
    const auto antes = std::chrono::steady_clock::now();
    const PlanoVerificacao anos = planejaVerificacao(lm, cinco, kOrcamentoVerificacao, parado);
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(2));
    EXPECT_FALSE(anos.cabe);
    EXPECT_GT(anos.segundos, 86400.0 * 30);
    // 2.04 years are shown to one decimal place.
    EXPECT_EQ(duracaoAproximada(86400.0 * 365 * 2.04), "2,0 anos");
}
