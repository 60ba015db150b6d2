#include "core/compactador.h"
#include "core/otimizador.h"

#include <gtest/gtest.h>

using namespace kembra;

namespace {

std::vector<Mascara> largas(const std::vector<Mascara64>& l) {
    std::vector<Mascara> r;
    for (auto b : l)
        r.push_back(mascara128(b));
    return r;
}

// The cost counted from scratch: coverings missing over all m-sets.
std::uint64_t custoContado(const std::vector<Mascara64>& lista, const ParametrosMatriz& p) {
    std::vector<int> S(static_cast<std::size_t>(p.m));
    for (int i = 0; i < p.m; ++i)
        S[static_cast<std::size_t>(i)] = i + 1;
    std::uint64_t custo = 0;
    do {
        const Mascara64 s = mascaraDasPosicoes<Mascara64>(S);
        int conta = 0;
        for (auto b : lista)
            conta += acertos(s, b) >= p.t;
        custo += static_cast<std::uint64_t>(std::max(0, p.lambda - conta));
    } while (proximaCombinacao(S, p.v));
    return custo;
}

TEST(Otimizador, CustoIncrementalIgualAoContado) {
    for (const ParametrosMatriz p : {ParametrosMatriz{10, 5, 3, 5, 1}, ParametrosMatriz{11, 4, 3, 5, 2},
                                     ParametrosMatriz{9, 4, 2, 2, 1}}) {
        AleatorioPadrao rng(9);
        CustoCobertura custo(p);
        std::vector<Mascara64> lista;
        for (int i = 0; i < 12; ++i) {
            lista.push_back(mascara64(bilheteAleatorio(p.v, p.k, rng)));
            custo.adiciona(lista.back());
        }
        ASSERT_EQ(custo.custo(), custoContado(lista, p));
        for (int passo = 0; passo < 300; ++passo) {
            const auto i = static_cast<std::size_t>(rng.entre(0, 11));
            const Mascara64 B = lista[i];
            int sai = rng.entre(1, p.v), entra = rng.entre(1, p.v);
            if (!((B >> (sai - 1)) & 1u) || ((B >> (entra - 1)) & 1u)) continue;
            const Mascara64 novo = (B & ~(Mascara64{1} << (sai - 1))) | (Mascara64{1} << (entra - 1));
            std::vector<Mascara64> depois = lista;
            depois[i] = novo;
            const std::uint64_t antes = custo.custo();
            const std::int64_t delta = custo.deltaTroca(B, novo);
            EXPECT_EQ(static_cast<std::int64_t>(custoContado(depois, p)) - static_cast<std::int64_t>(antes),
                      delta);
            if (passo % 3 != 0) {
                custo.aplicaTroca();
                lista = depois;
                ASSERT_EQ(custo.custo(), custoContado(lista, p)) << "passo " << passo;
            }
        }
        custo.remove(lista.back());
        lista.pop_back();
        EXPECT_EQ(custo.custo(), custoContado(lista, p));
    }
}

// The search from a completed covering for at most `ms` milliseconds (or until a covering of `alvo` tickets),
// every covering it offers checked against every draw.
struct Busca {
    std::vector<Mascara64> inicial;
    ResultadoOtimizador r;
    std::size_t ofertas = 0;
    bool todasCobrem = true;

    Busca(const ParametrosMatriz& p, std::uint64_t semente, int ms, unsigned threads, std::size_t alvo = 0,
          std::uint64_t passosAntesDeRecomecar = kPassosAntesDeRecomecar) {
        AleatorioPadrao rng(semente);
        std::atomic<bool> parado{false};
        completagarantia(inicial, p, rng, parado);
        std::thread relogio([&] {
            for (int i = 0; i < ms / 10 && !parado; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            parado = true;
        });
        r = otimizaCobertura(
            inicial, p, rng, parado,
            [&](const std::vector<Mascara64>& l) {
                ++ofertas;
                todasCobrem = todasCobrem && confereCobertura(largas(l), p).completa;
                if (l.size() <= alvo) parado = true;
            },
            threads, passosAntesDeRecomecar);
        relogio.join();
        todasCobrem = todasCobrem && confereCobertura(largas(r.melhor), p).completa;
    }
};

TEST(Otimizador, AchaOMelhorConhecidoDeUmDesenhoPequeno) {
    // Twelve numbers, tickets of six, four hits when six are drawn: six tickets are known to be enough.
    // One chain from a fixed seed: the same exchanges every run, whatever the load of the machine.
    const Busca b({12, 6, 4, 6, 1}, 2, 5000, 1, 6);
    EXPECT_EQ(b.r.melhor.size(), 6u);
    EXPECT_GT(b.ofertas, 0u);
    EXPECT_TRUE(b.todasCobrem);
}

TEST(Otimizador, CadeiaQueRecomecaSoOfereceCoberturas) {
    // A small design stalls at once; the second chain then starts over from the first covering (allowed after
    // a few thousand exchanges, so even a slow build sees it), and whatever any chain offers afterwards must
    // still cover every draw.
    const Busca b({10, 5, 4, 5, 1}, 3, 1500, 2, 0, 5'000);
    EXPECT_GT(b.r.recomecos, 0u);
    EXPECT_GT(b.ofertas, 0u);
    EXPECT_TRUE(b.todasCobrem);
}

TEST(Otimizador, LambdaDoisContinuaGarantido) {
    const Busca b({9, 4, 3, 4, 2}, 6, 300, 0);
    EXPECT_LT(b.r.melhor.size(), b.inicial.size());
    EXPECT_TRUE(b.todasCobrem);
}

} // namespace
