/*
 * Tests the compactor, which removes redundant tickets from a covering kept as 64-bit masks. The
 * tests check the redundancy test against a full check without the ticket and check one removal
 * pass at several thread counts. They check the sets a single ticket covers, and run whole
 * compactions that a timer thread stops. They also cover the fallback when the intensive search is
 * unavailable, stops during completion and during the final check, and the rule for saving.
 * Scripted and self-stopping random sources make the draws and the stop points repeatable. Lists
 * are widened to Mascara before confereCobertura or the file writer sees them.
 */
#include "core/compactador.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <thread>

using namespace kembra;

namespace {

Mascara64 bilhete(std::initializer_list<int> pos) {
    Mascara64 m = 0;
    for (int x : pos)
        marcaPosicao(m, x);
    return m;
}

// confereCobertura and conteudoArquivoMatriz take Mascara, so each 64-bit ticket is widened with
// mascara128.
std::vector<Mascara> largas(const std::vector<Mascara64>& l) {
    std::vector<Mascara> r;
    for (auto b : l)
        r.push_back(mascara128(b));
    return r;
}

// Answers from a script first, then from a seeded generator.
class AleatorioRoteiro final : public Aleatorio {
public:
    explicit AleatorioRoteiro(std::deque<int> roteiro) : roteiro_(std::move(roteiro)) {}
    // Scripted values are clamped into [lo, hi]; once the script runs out, a generator seeded with
    // 1 keeps later draws repeatable.
    int entre(int lo, int hi) override {
        if (roteiro_.empty()) return resto_.entre(lo, hi);
        const int v = roteiro_.front();
        roteiro_.pop_front();
        return std::clamp(v, lo, hi);
    }

private:
    std::deque<int> roteiro_;
    AleatorioPadrao resto_{1};
};

// Raises the stop flag after a number of draws: a stop that lands inside the completion.
class AleatorioQuePara final : public Aleatorio {
public:
    AleatorioQuePara(std::atomic<bool>& parado, int depois) : parado_(parado), depois_(depois) {}
    int entre(int lo, int hi) override {
        // The draw that brings the count to zero raises the flag and still returns a value, so the
        // stop is seen at the caller's next check.
        if (--depois_ <= 0) parado_ = true;
        return base_.entre(lo, hi);
    }

private:
    std::atomic<bool>& parado_;
    int depois_;
    AleatorioPadrao base_{2};
};

TEST(Compactador, ParMutuamenteRedundanteFicaUm) {
    // Every pair of 1..4 inside a ticket of three: each ticket alone is redundant, but 01 02 rests on
    // 01 02 03 or 01 02 04, so those two must not both go.
    const ParametrosMatriz p{4, 3, 2, 2, 1};
    const std::vector<Mascara64> inicial = {bilhete({1, 2, 3}), bilhete({1, 2, 4}), bilhete({1, 3, 4}),
                                            bilhete({2, 3, 4})};
    std::atomic<bool> parado{false};
    for (unsigned threads : {1u, 2u, 4u}) {
        std::vector<Mascara64> lista = inicial;
        EquipeTrabalho equipe(threads);
        // The pass draws its candidates: 01 02 03, 01 02 04, 01 02 03, 01 02 04.
        AleatorioRoteiro rng({0, 1, 0, 1});
        // Against the full list both drawn tickets are redundant on their own, which is why only
        // the pass order keeps them from both going.
        ASSERT_TRUE(bilheteRedundante(inicial[0], inicial, p, parado));
        ASSERT_TRUE(bilheteRedundante(inicial[1], inicial, p, parado));
        EXPECT_EQ(passoRemocao(lista, p, rng, equipe, parado), 1u) << threads;
        EXPECT_EQ(lista.size(), 3u);
        EXPECT_TRUE(confereCobertura(largas(lista), p).completa) << threads;
    }
}

TEST(Compactador, RedundanciaIgualAConferenciaSemOBilhete) {
    // The pruning by shared positions must not change the answer, also where m > t.
    const std::vector<ParametrosMatriz> desenhos = {
        {9, 4, 2, 4, 1}, {9, 4, 3, 5, 1}, {8, 3, 2, 3, 2}, {10, 5, 3, 3, 1}};
    std::atomic<bool> parado{false};
    for (const auto& p : desenhos) {
        AleatorioPadrao rng(11);
        std::vector<Mascara64> lista;
        // The test expects completagarantia to return C(v, m), as C(9, 4) = 126 for the first
        // design, and the list to cover fully.
        ASSERT_EQ(completagarantia(lista, p, rng, parado), binomial64(p.v, p.m));
        ASSERT_TRUE(confereCobertura(largas(lista), p).completa);
        for (std::size_t i = 0; i < lista.size(); ++i) {
            std::vector<Mascara64> sem = lista;
            // std::erase drops every ticket equal to this one, and the full check of what is left
            // must give the same answer as bilheteRedundante.
            std::erase(sem, lista[i]);
            EXPECT_EQ(bilheteRedundante(lista[i], lista, p, parado),
                      confereCobertura(largas(sem), p).completa)
                << p.v << " " << p.k << " " << p.t << " " << p.m << " bilhete " << i;
        }
    }
}

TEST(Compactador, ConjuntosCobertosSaoExatamenteC) {
    const Mascara64 T = bilhete({1, 3, 5, 7, 9, 11});
    for (const ParametrosMatriz p : {ParametrosMatriz{12, 6, 4, 6, 1}, ParametrosMatriz{15, 6, 4, 7, 1},
                                     ParametrosMatriz{12, 6, 4, 4, 1}}) {
        // For {12, 6, 4, 6} the count is C(6,4)·C(6,2) + C(6,5)·C(6,1) + 1 = 225 + 36 + 1 = 262
        // sets; for m = 4 < t + 2 it is C(6, 4) = 15. Every set must be distinct, of size m, with
        // at least t hits.
        const auto W = conjuntosCobertos(T, p);
        EXPECT_EQ(W.size(), coberturaPorBilhete(p));
        std::vector<Mascara64> unicos = W;
        std::sort(unicos.begin(), unicos.end());
        EXPECT_EQ(std::unique(unicos.begin(), unicos.end()), unicos.end());
        for (auto S : W) {
            EXPECT_EQ(std::popcount(S), p.m);
            EXPECT_GE(acertos(S, T), p.t);
        }
    }
}

// Runs the whole compaction, stopping it after `ms` milliseconds.
ResultadoCompactador roda(const EntradaCompactador& e, Aleatorio& rng, std::atomic<bool>& parado, int ms) {
    ProgressoCompactador prog;
    // The timer sets the flag after `ms` milliseconds; it is joined before returning so it never
    // outlives `parado`.
    std::thread relogio([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        parado = true;
    });
    auto r = compacta(e, rng, parado, prog);
    relogio.join();
    // The progress count of compressed tickets must match the list that is returned.
    EXPECT_EQ(prog.comprimido, r.lista.size());
    return r;
}

std::vector<std::string> arquivo(const std::vector<Mascara64>& l) {
    return conteudoArquivoMatriz(largas(l));
}

TEST(Compactador, CasosDaExecucao) {
    const ParametrosMatriz trivial{8, 3, 3, 3, 1};
    std::vector<Mascara64> todos3;
    {
        std::atomic<bool> nunca{false};
        AleatorioPadrao rng(1);
        completagarantia(todos3, trivial, rng, nunca);
    }
    // With t = m = k every 3-set is needed, so completion yields all C(8, 3) = 56 tickets.
    ASSERT_EQ(todos3.size(), 56u);

    struct Caso {
        const char* nome;
        EntradaCompactador e;
        bool gravar;
        bool incompleta;
        // Zero skips the size check; otherwise the list must have exactly this many tickets.
        std::size_t tamanho; // 0: any
    };
    EntradaCompactador base;
    base.p = {10, 5, 3, 5, 1};
    std::vector<Caso> casos;
    {
        Caso c{"k = t = m: todas as combinações, sem compactar", base, true, false, 56};
        c.e.p = trivial;
        casos.push_back(c);
    }
    {
        Caso c{"k = t = m com matriz de mesmo tamanho", base, false, false, 56};
        c.e.p = trivial;
        c.e.arquivoExiste = true;
        c.e.tamanhoArquivo = 56;
        c.e.linhasArquivo = arquivo(todos3);
        casos.push_back(c);
    }
    // A header claiming more tickets than the file holds does not make an equal list "smaller", nor does one
    // claiming fewer make a complete stored matrix look incomplete.
    for (const auto& [nome, contagem] : {std::pair{"cabeçalho 60 sobre 56 bilhetes: mesmo tamanho", 60},
                                         {"cabeçalho 50 sobre 56 bilhetes: não é incompleta", 50}}) {
        Caso c{nome, base, false, false, 56};
        c.e.p = trivial;
        c.e.arquivoExiste = true;
        c.e.tamanhoArquivo = static_cast<std::uint64_t>(contagem);
        c.e.linhasArquivo = arquivo(todos3);
        // The header count differs from the 56 lines, yet the decision follows the tickets
        // actually read.
        c.e.linhasArquivo.front() = std::to_string(contagem) + " Gerado pelo KEMBRA";
        casos.push_back(c);
    }
    {
        Caso c{"sem arquivo: parte de um bilhete", base, true, false, 0};
        casos.push_back(c);
    }
    {
        Caso c{"matriz guardada incompleta: grava mesmo maior", base, true, true, 0};
        c.e.arquivoExiste = true;
        // A single 5-ticket cannot cover the 10/5/3/5 design, so the stored matrix counts as
        // incomplete and a larger complete list replaces it.
        c.e.tamanhoArquivo = 1;
        c.e.linhasArquivo = arquivo({bilhete({1, 2, 3, 4, 5})});
        casos.push_back(c);
    }
    {
        Caso c{"Se menor desmarcado", base, false, false, 0};
        c.e.gravarSeMenor = false;
        casos.push_back(c);
    }
    {
        Caso c{"λ = 2", base, true, false, 0};
        c.e.p.lambda = 2;
        casos.push_back(c);
    }
    {
        Caso c{"busca intensiva", base, true, false, 0};
        c.e.intensiva = true;
        casos.push_back(c);
    }
    for (const auto& c : casos) {
        std::atomic<bool> parado{false};
        AleatorioPadrao rng(5);
        // Each run is stopped after 150 ms, yet it must report `completou`: a stop after
        // completion still leaves a complete, checked list.
        const auto r = roda(c.e, rng, parado, 150);
        EXPECT_TRUE(r.completou) << c.nome;
        EXPECT_EQ(r.gravar, c.gravar) << c.nome;
        EXPECT_EQ(r.incompletaGravar, c.incompleta) << c.nome;
        if (c.tamanho) {
            EXPECT_EQ(r.lista.size(), c.tamanho) << c.nome;
        }
        EXPECT_TRUE(confereCobertura(largas(r.lista), c.e.p).completa) << c.nome;
    }
}

TEST(Compactador, IntensivaAlemDoLimiteCaiNaCompactacaoSimples) {
    // λ = 999 completes 12/6/5/6 to more than 60,000 tickets: more than the search counts per set.
    EntradaCompactador e;
    e.p = {12, 6, 5, 6, 999};
    e.intensiva = true;
    std::atomic<bool> parado{false};
    AleatorioPadrao rng(3);
    ProgressoCompactador prog;
    // Stopped once a plain pass has removed a ticket, however slow the build; the bound only ends a hung run.
    std::atomic<bool> fim{false};
    std::thread relogio([&] {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!fim && std::chrono::steady_clock::now() < limite) {
            const std::uint64_t gerado = prog.maximoGerado;
            const std::uint64_t comprimido = prog.comprimido;
            if (gerado > 60000 && comprimido > 0 && comprimido < gerado) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        parado = true;
    });
    const auto r = compacta(e, rng, parado, prog);
    fim = true;
    relogio.join();
    ASSERT_TRUE(r.completou);
    ASSERT_GT(prog.maximoGerado, 60000u);
    EXPECT_TRUE(r.intensivaIndisponivel);
    EXPECT_TRUE(prog.semBuscaIntensiva);
    // The plain passes ran until stopped and removed redundant tickets.
    EXPECT_LT(r.lista.size(), prog.maximoGerado);
}

TEST(Compactador, PararNaCompletacaoNaoGrava) {
    EntradaCompactador e;
    e.p = {12, 6, 4, 6, 1};
    std::atomic<bool> parado{false};
    // The stop lands on the tenth draw, inside completion, so fewer than C(12, 6) = 924 sets were
    // reached and nothing may be written.
    AleatorioQuePara rng(parado, 10);
    ProgressoCompactador prog;
    const auto r = compacta(e, rng, parado, prog);
    EXPECT_FALSE(r.completou);
    EXPECT_FALSE(r.gravar);
    EXPECT_LT(prog.maximoTotal, binomial64(12, 6));
    int chamadas = 0;
    const auto f =
        gravaCompactacao(r, e.p, [&](const std::vector<std::string>&) { return ++chamadas, true; });
    EXPECT_EQ(f.resultado, kMensagemArquivoNaoGravado);
    EXPECT_EQ(chamadas, 0);
}

TEST(Compactador, PararInterrompeAConferenciaFinal) {
    // The Parar that ended the compaction is spent; a new one stops the check of millions of 6-sets.
    ResultadoCompactador r;
    r.gravar = true;
    r.completou = true;
    r.lista = {bilhete({1, 2, 3, 4, 5, 6})};
    std::atomic<bool> parado{true};
    // The flag starts set, as if a stop just ended compaction; this thread waits until it is
    // cleared, then sets it again, giving up after 2 seconds.
    std::thread outroParar([&] {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (parado && std::chrono::steady_clock::now() < limite)
            std::this_thread::yield();
        parado = true;
    });
    int chamadas = 0;
    // With v = 50 the final check has C(50, 6) = 15,890,700 sets, long enough for the second stop
    // to interrupt it.
    const auto f = gravaCompactacao(r, {50, 6, 3, 6, 1},
                                    [&](const std::vector<std::string>&) { return ++chamadas, true; }, &parado);
    outroParar.join();
    EXPECT_FALSE(f.gravado);
    EXPECT_EQ(chamadas, 0);
    EXPECT_NE(f.resultado.find("interrompida"), std::string::npos) << f.resultado;
}

TEST(Compactador, DecisaoDeGravar) {
    struct Caso {
        // The fields follow decideGravarCompactacao's argument order: completed, stored one
        // incomplete, "Se menor", file exists, stored size, new size.
        bool completou, incompleta, seMenor, existe;
        std::uint64_t guardado;
        std::size_t tamanho;
        bool grava;
    };
    const std::vector<Caso> casos = {
        {true, false, true, false, 0, 30, true},   // no file
        {true, false, true, true, 31, 30, true},   // smaller
        {true, false, true, true, 30, 30, false},  // equal
        {true, false, false, false, 0, 30, false}, // "Se menor" off
        {true, true, true, true, 20, 30, true},    // stored one was incomplete
        {false, true, true, true, 20, 30, false},  // completion stopped
    };
    for (const auto& c : casos)
        EXPECT_EQ(
            decideGravarCompactacao(c.completou, c.incompleta, c.seMenor, c.existe, c.guardado, c.tamanho),
            c.grava)
            << c.guardado << " " << c.tamanho;
}

TEST(Compactador, ListaSemGarantiaNuncaEGravada) {
    ResultadoCompactador r;
    r.gravar = true;
    r.lista = {bilhete({1, 2, 3})};
    int chamadas = 0;
    // One ticket of 1..5 covers only its own 3-set, so 9 of the 10 are short and the refusal cites
    // "9 de 10".
    const auto f = gravaCompactacao(r, {5, 3, 3, 3, 1},
                                    [&](const std::vector<std::string>&) { return ++chamadas, true; });
    EXPECT_FALSE(f.gravado);
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(f.resultado.rfind(kMensagemArquivoNaoGravado, 0), 0u);
    EXPECT_NE(f.resultado.find("9 de 10"), std::string::npos) << f.resultado;
    r.lista.clear();
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            for (int c = b + 1; c <= 5; ++c)
                r.lista.push_back(bilhete({a, b, c}));
    // The complete list of ten 3-sets passes the check, so the writer runs; its false result maps
    // to the write-error message.
    const auto ok = gravaCompactacao(r, {5, 3, 3, 3, 1},
                                     [&](const std::vector<std::string>&) { return ++chamadas, false; });
    EXPECT_EQ(ok.resultado, kMensagemErroCompactador);
    // A smaller matrix stored by another run meanwhile: refused with its size, not a write error.
    const auto outra = gravaCompactacao(r, {5, 3, 3, 3, 1}, [](const std::vector<std::string>&) -> bool {
        throw MatrizGuardadaMenor{7};
    });
    EXPECT_FALSE(outra.gravado);
    EXPECT_EQ(outra.resultado, std::string(kMensagemArquivoNaoGravado) + " A matriz guardada já tem 7 bilhete(s).");
}

} // namespace
