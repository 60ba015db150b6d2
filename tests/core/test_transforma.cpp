/*
 * Tests transforma, which from a list of ticket lines keeps only those that share fewer than the
 * guarantee's hits with every line already kept. It covers fixed cases, a comparison with a
 * text-based copy of the rule on random tickets, and stopping through the flag and the progress
 * callback.
 */
#include "core/bilhete.h"
#include "core/transforma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace kembra;

namespace {

// The rule on the ticket texts, line against every kept line.
std::vector<std::string> transformaPorTexto(const std::vector<std::string>& linhas, int g) {
    std::vector<std::string> r;
    for (const auto& l : linhas) {
        // Lines of at most one character after trimming are skipped, so "" and " " never enter the
        // result.
        if (apara(l).size() <= 1) continue;
        bool perto = false;
        for (const auto& k : r)
            perto = perto || contaacertos(l, k) >= g;
        if (!perto) r.push_back(l);
    }
    return r;
}

} // namespace

TEST(Transforma, MantemOsBilhetesDistantes) {
    struct Caso {
        std::vector<std::string> linhas;
        int garantia;
        std::vector<std::string> esperado;
    };
    // Case 1: the second ticket shares 01 to 05 with the first, which is 5 hits against a
    // guarantee of 5, so it is dropped. Case 4: 2 shared hits is below 3, so both tickets are
    // kept.
    const Caso casos[] = {
        {{" 01 02 03 04 05 06", " 01 02 03 04 05 07", " 08 09 10 11 12 13"},
         5,
         {" 01 02 03 04 05 06", " 08 09 10 11 12 13"}},
        {{}, 5, {}},
        {{"", " ", " 01 02 03", " 01 02 04"}, 2, {" 01 02 03"}},
        {{" 01 02 03", " 01 02 04"}, 3, {" 01 02 03", " 01 02 04"}},
        {{" 65 99 00", " 65 99 00", " 01 02 03"}, 1, {" 65 99 00", " 01 02 03"}},
    };
    const std::atomic<bool> parado{false};
    for (const auto& c : casos)
        EXPECT_EQ(transforma(c.linhas, c.garantia, parado), c.esperado);
}

TEST(Transforma, IgualARegraDeTextoEmJogoSorteado) {
    std::mt19937 rng(7);
    std::vector<std::string> linhas;
    // Each ticket is the first 15 numbers of a shuffled 1..25, with seed 7 so the run repeats.
    for (int i = 0; i < 400; ++i) {
        std::vector<int> v(25);
        for (int n = 0; n < 25; ++n)
            v[n] = n + 1;
        std::shuffle(v.begin(), v.end(), rng);
        Mascara m;
        for (int n = 0; n < 15; ++n)
            m.marca(v[n]);
        linhas.push_back(textoDe(m));
    }
    const std::atomic<bool> parado{false};
    for (int g : {9, 11, 13})
        EXPECT_EQ(transforma(linhas, g, parado), transformaPorTexto(linhas, g)) << g;
}

TEST(Transforma, ParadoDevolveOQueJaManteveEContaAsLinhas) {
    // 3000 identical lines with guarantee 3: only the first is kept, so mantidas is 1 at every
    // call.
    std::vector<std::string> linhas(3000, " 01 02 03");
    std::atomic<bool> parado{false};
    std::size_t ultimaLidas = 0, chamadas = 0;
    const auto r = transforma(linhas, 3, parado, [&](std::size_t lidas, std::size_t mantidas) {
        ultimaLidas = lidas;
        ++chamadas;
        EXPECT_EQ(mantidas, 1u);
        // The test expects three calls, the last at 2048 lines read. Raising the stop there
        // returns the one kept line without reading to 3000.
        if (lidas >= 2048) parado = true;
    });
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(ultimaLidas, 2048u);
    EXPECT_EQ(chamadas, 3u);
}
