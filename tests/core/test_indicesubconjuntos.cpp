/*
 * Checks `IndiceSubconjuntos`, a table with one entry per g-subset of U elements. The first test
 * confirms that `posicao` gives each subset a distinct entry equal to the entry count minus the
 * subset's CSN. The second fills the index with random tickets and compares the prizes of random
 * draws against a direct sum of binomials, all capped at a target. It does so through `conta`, a
 * freshly prepared `Sequencia`, and one `Sequencia` reused across draws that re-prepares only from
 * the first differing element. `cobertos` is checked against a run of the largest element.
 */
#include "core/bilhete.h"
#include "core/csn.h"
#include "core/indicesubconjuntos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

using namespace kembra;

namespace {

// Index elements are 0-based while ticket numbers start at 1, hence the +1 before masking.
std::string textoDosElementos(const std::vector<int>& el) {
    Mascara m;
    for (int x : el)
        m.marca(x + 1);
    return textoDe(m);
}

} // namespace

// Every g-subset lands on its own entry: C(U, g) minus its CSN, so the table is the CSN order reversed.
TEST(IndiceSubconjuntos, PosicaoEhOCsnInvertido) {
    for (const auto& [u, g] : std::vector<std::pair<int, int>>{{9, 1}, {9, 4}, {12, 6}, {10, 10}, {100, 2}}) {
        SCOPED_TRACE(std::to_string(g) + " de " + std::to_string(u));
        const IndiceSubconjuntos ind(u, g, 1);
        std::vector<int> pos(static_cast<std::size_t>(g));
        // `pos` holds a 1-based combination starting at 1..g; `proximaCombinacao` steps it through
        // every g-of-U combination until it returns false.
        for (int i = 0; i < g; ++i)
            pos[static_cast<std::size_t>(i)] = i + 1;
        std::set<std::uint64_t> vistas;
        do {
            std::vector<int> el;
            for (int p : pos)
                el.push_back(p - 1);
            const std::uint64_t p = ind.posicao(el.data());
            const auto csn = csnInteiro(textoDosElementos(el), u, g);
            ASSERT_TRUE(csn.has_value());
            EXPECT_EQ(p, IndiceSubconjuntos::entradas(u, g) - static_cast<std::uint64_t>(*csn));
            vistas.insert(p);
        } while (proximaCombinacao(pos, u));
        // As many distinct positions as entries means the mapping covers the table with no
        // collisions.
        EXPECT_EQ(vistas.size(), IndiceSubconjuntos::entradas(u, g));
    }
}

// The prizes of a draw on the index equal the sum of C(hits, g) over the tickets, up to the target; the
// run form agrees with the plain one.
TEST(IndiceSubconjuntos, PremiosComoASomaDosBinomiais) {
    std::mt19937 r(4);
    struct Caso {
        int u, g, marcado, sorteio;
        std::uint32_t alvo;
    };
    // Each row is universe size, subset size, marked per ticket, draw size and target. With g = 0
    // every ticket adds C(e,0) = 1, so 60 tickets give 60, capped at 9.
    const Caso casos[] = {{20, 4, 6, 6, 1}, {20, 3, 6, 6, 7},    {15, 2, 8, 5, 300},
                          {12, 0, 5, 4, 9}, {25, 14, 15, 15, 1}, {25, 14, 15, 15, 3},
                          {10, 5, 7, 4, 2}, {90, 2, 6, 6, 1},    {90, 2, 6, 6, 4}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.g) + " de " + std::to_string(c.u) + " alvo " + std::to_string(c.alvo));
        IndiceSubconjuntos ind(c.u, c.g, c.alvo);
        const auto sorteia = [&](int k) {
            std::set<int> s;
            while (static_cast<int>(s.size()) < k)
                s.insert(static_cast<int>(r() % static_cast<unsigned>(c.u)));
            return std::vector<int>(s.begin(), s.end());
        };
        std::vector<std::vector<int>> bilhetes;
        for (int i = 0; i < 60; ++i) {
            bilhetes.push_back(sorteia(c.marcado));
            // All 60 random tickets are added before any draw is counted.
            ind.acrescenta(bilhetes.back().data(), c.marcado);
        }
        // One sequence kept across the draws, told from where each prefix differs from the last one.
        IndiceSubconjuntos::Sequencia viva;
        std::vector<int> anterior;
        for (int i = 0; i < 200; ++i) {
            auto d = sorteia(c.sorteio);
            // Odd draws keep a random-length prefix of the previous draw and fill upward from its
            // largest kept element. An element is forced in once the values left just match the
            // slots left, so the draw always reaches full size.
            if (i % 2 == 1) { // share a leading part with the previous draw, as lexicographic runs do
                const auto manter = static_cast<std::size_t>(r() % static_cast<unsigned>(c.sorteio));
                std::set<int> s(anterior.begin(), anterior.begin() + static_cast<std::ptrdiff_t>(manter));
                const int teto = s.empty() ? -1 : *s.rbegin();
                for (int x = teto + 1; static_cast<int>(s.size()) < c.sorteio && x < c.u; ++x)
                    if (r() % 2 == 0 || c.u - x <= c.sorteio - static_cast<int>(s.size())) s.insert(x);
                d.assign(s.begin(), s.end());
            }
            std::uint64_t soma = 0;
            for (const auto& b : bilhetes) {
                int e = 0;
                for (int x : b)
                    e += std::count(d.begin(), d.end(), x) > 0;
                soma += IndiceSubconjuntos::binomial(e, c.g);
            }
            // Counts may stop early once the target is reached, so both the expected value and
            // every result are capped at `alvo` before comparing.
            const std::uint64_t esperado = std::min<std::uint64_t>(soma, c.alvo);
            EXPECT_EQ(std::min<std::uint64_t>(ind.conta(d.data(), c.sorteio, c.alvo), c.alvo), esperado);
            IndiceSubconjuntos::Sequencia seq;
            // The sequence is prepared with the first `sorteio` − 1 elements; its `conta` takes
            // the last element separately.
            seq.prepara(ind, d.data(), c.sorteio - 1, 0, c.alvo);
            EXPECT_EQ(std::min<std::uint64_t>(seq.conta(ind, d.back(), c.alvo), c.alvo), esperado);

            int desde = 0;
            // `desde` becomes the length of the prefix shared with the previous draw. It is
            // bounded so it never reaches the last element or runs past the previous draw.
            while (desde + 1 < c.sorteio && static_cast<std::size_t>(desde) + 1 < anterior.size() &&
                   anterior[static_cast<std::size_t>(desde)] == d[static_cast<std::size_t>(desde)])
                ++desde;
            // The first draw has no predecessor and prepares from position 0.
            viva.prepara(ind, d.data(), c.sorteio - 1, i == 0 ? 0 : desde, c.alvo);
            EXPECT_EQ(std::min<std::uint64_t>(viva.conta(ind, d.back(), c.alvo), c.alvo), esperado);
            anterior = d;

            // A whole run of the largest element at once.
            std::uint64_t naSequencia = 0;
            // Counts one by one how many largest-element choices from `d.back()` to U−1 reach the
            // target; `cobertos` must give the same count for that run of U − `d.back()` values in
            // a single call.
            for (int x = d.back(); x < c.u; ++x)
                naSequencia += seq.conta(ind, x, c.alvo) >= c.alvo;
            EXPECT_EQ(seq.cobertos(ind, d.back(), c.u - d.back(), c.alvo), naSequencia);
        }
    }
}
