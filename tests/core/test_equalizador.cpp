/*
 * Tests the equalizer. Given n positions, k positions per ticket and a target count for each
 * position, it must return distinct tickets that use each position exactly its target number of
 * times, or refuse with a message. confere checks a result without relying on the equalizer, and
 * roda runs it with a fixed seed and a stop flag that never goes up. The last test enumerates
 * every subset of tickets in small pools to confirm that a solution is found exactly when one
 * exists.
 */
#include "core/equalizador.h"

#include <gtest/gtest.h>

#include "core/bilhete.h"

#include <numeric>
#include <set>

using namespace kembra;

namespace {

// Independent check: distinct tickets of k distinct positions in 1..n, each position used target times.
void confere(const ResultadoEqualizador& r, int n, int k, const std::vector<int>& alvos,
             const std::string& caso) {
    ASSERT_TRUE(r.encontrado) << caso << ": " << r.motivo;
    std::set<std::vector<int>> distintos(r.bilhetes.begin(), r.bilhetes.end());
    EXPECT_EQ(distintos.size(), r.bilhetes.size()) << caso;
    // uso is indexed by position 1..n, so slot 0 stays unused.
    std::vector<int> uso(static_cast<std::size_t>(n + 1), 0);
    for (const auto& b : r.bilhetes) {
        ASSERT_EQ(static_cast<int>(b.size()), k) << caso;
        ASSERT_EQ(std::set<int>(b.begin(), b.end()).size(), b.size()) << caso;
        for (int p : b) {
            ASSERT_TRUE(p >= 1 && p <= n) << caso;
            ++uso[static_cast<std::size_t>(p)];
        }
    }
    for (int p = 1; p <= n; ++p)
        EXPECT_EQ(uso[static_cast<std::size_t>(p)], alvos[static_cast<std::size_t>(p - 1)])
            << caso << " posição " << p;
}

ResultadoEqualizador roda(int n, int k, const std::vector<int>& alvos, std::uint64_t semente = 1) {
    AleatorioPadrao rng(semente);
    std::atomic<bool> parar{false};
    return equaliza(n, k, alvos, rng, parar);
}

} // namespace

TEST(Equalizador, EncontraConjuntosExatos) {
    const struct {
        int n, k, r;
        std::size_t bilhetes;
    } casos[] = {
        {25, 15, 6, 10},
        {10, 5, 1, 2},
        {60, 6, 1, 10},
        {80, 20, 200, 800},
        {20, 10, 50, 100},
        // 60 of the 70 tickets of 4 out of 8, found by leaving 10 out; and all 70.
        {8, 4, 30, 60},
        {8, 4, 35, 70},
        {6, 6, 1, 1},
        {7, 3, 9, 21},
    };
    for (const auto& c : casos) {
        const std::vector<int> alvos(static_cast<std::size_t>(c.n), c.r);
        const std::string nome = std::to_string(c.n) + "/" + std::to_string(c.k) + "/" + std::to_string(c.r);
        const auto r = roda(c.n, c.k, alvos);
        confere(r, c.n, c.k, alvos, nome);
        EXPECT_EQ(r.bilhetes.size(), c.bilhetes) << nome;
    }
    // Targets per number: 2 for the first, 1 for the other eight.
    const std::vector<int> alvos = {2, 1, 1, 1, 1, 1, 1, 1, 1};
    const auto r = roda(9, 5, alvos);
    confere(r, 9, 5, alvos, "individuais");
    ASSERT_EQ(r.bilhetes.size(), 2u);
    EXPECT_EQ(r.bilhetes[0][0], 1);
    EXPECT_EQ(r.bilhetes[1][0], 1);
}

TEST(Equalizador, RecusaPorContagemSemProcurar) {
    const struct {
        int n, k;
        std::vector<int> alvos;
        const char* motivo;
    } casos[] = {
        {25, 15, std::vector<int>(25, 1),
         "A soma das repetições (25) não é múltipla de 15 números por bilhete."},
        {6,
         3,
         {11, 3, 3, 3, 3, 7},
         "O 1º número pede 11 repetições, mas só existem 10 bilhetes distintos com ele."},
        {10, 5, {3, 1, 1, 1, 1, 1, 1, 1, 1, 4}, "O 10º número pede 4 repetições em apenas 3 bilhetes."},
        {6,
         5,
         {4, 4, 3, 4, 4, 1},
         "O 6º número pede 1 repetição, mas em 4 bilhetes distintos ele aparece ao menos 3 vezes."},
    };
    for (const auto& c : casos) {
        std::atomic<bool> parar{false};
        AleatorioPadrao rng(1);
        const auto r = equaliza(c.n, c.k, c.alvos, rng, parar);
        EXPECT_FALSE(r.encontrado);
        EXPECT_EQ(r.motivo, c.motivo);
    }
}

TEST(Equalizador, PararCancela) {
    // The flag is already up, so the call gives no result and an empty message, unlike the
    // refusals made by counting.
    std::atomic<bool> parar{true};
    AleatorioPadrao rng(1);
    const auto r = equaliza(25, 15, std::vector<int>(25, 6), rng, parar);
    EXPECT_FALSE(r.encontrado);
    EXPECT_TRUE(r.motivo.empty());
}

TEST(Equalizador, TextoEMapeamentoParaOsNumerosEscolhidos) {
    const std::vector<std::vector<int>> b = {{1, 2, 5}, {2, 3, 4}};
    EXPECT_EQ(textoPosicoes(b), (std::vector<std::string>{" 01 02 05", " 02 03 04"}));
    // Positions are 1-based indexes into the chosen numbers, and 100 is written "00".
    EXPECT_EQ(mapeiaNumeros(b, {3, 7, 11, 60, 100}), (std::vector<std::string>{" 03 07 00", " 07 11 60"}));
}

TEST(Equalizador, RecusasDoBotaoPrincipal) {
    EXPECT_EQ(recusaEqualizador(81, 15, 0, 81),
              "Funcionalidade não implementada para essa quantidade de números.");
    EXPECT_EQ(recusaEqualizador(25, 21, 0, 25),
              "Funcionalidade não implementada para essa quantidade de números.");
    EXPECT_EQ(recusaEqualizador(25, 15, 1, 25), "Altere o total de números fixos para zero.");
    EXPECT_EQ(recusaEqualizador(25, 15, 0, 24),
              "Selecione, no Seletor de números, os números a serem equalizados.");
    // No message is returned when none of the checks above applies.
    EXPECT_FALSE(recusaEqualizador(25, 15, 0, 25).has_value());
}

TEST(Equalizador, AchaExatamenteQuandoExisteEmPoolsPequenos) {
    // Every target vector (1 to 3 each) that counting allows, against the degree vectors of every set of
    // distinct tickets, enumerated by brute force.
    for (const auto& [n, k] : {std::pair{6, 5}, std::pair{7, 5}, std::pair{7, 6}}) {
        std::vector<std::vector<int>> todos;
        std::vector<int> pos(static_cast<std::size_t>(k));
        // Lists all C(n, k) tickets in lexicographic order: 6, 21 and 7 tickets for the three
        // pools. The 2^21 subsets of the largest pool still fit the unsigned long mask.
        std::iota(pos.begin(), pos.end(), 1);
        do
            todos.push_back(pos);
        while (proximaCombinacao(pos, n));
        std::set<std::vector<int>> existem;
        for (unsigned long conjunto = 1; conjunto < (1ul << todos.size()); ++conjunto) {
            std::vector<int> uso(static_cast<std::size_t>(n), 0);
            for (std::size_t i = 0; i < todos.size(); ++i)
                if (conjunto >> i & 1)
                    for (int p : todos[i])
                        ++uso[static_cast<std::size_t>(p - 1)];
            // Records the usage vector of every non-empty subset of distinct tickets.
            existem.insert(uso);
        }
        std::vector<int> alvos(static_cast<std::size_t>(n), 1);
        for (;;) {
            // Only vectors that pass the counting check are run, so the equalizer's search itself
            // must agree with the brute force.
            if (!impossivelPorContagem(n, k, alvos)) {
                const auto r = roda(n, k, alvos);
                const std::string nome = std::to_string(n) + "/" + std::to_string(k);
                EXPECT_EQ(r.encontrado, existem.count(alvos) == 1) << nome;
                if (r.encontrado) confere(r, n, k, alvos, nome);
            }
            // Steps the targets like a base-3 odometer over 1..3, starting at the first position.
            // The loop ends once every digit has rolled back to 1, after 3^n vectors.
            std::size_t i = 0;
            while (i < alvos.size() && alvos[i] == 3)
                alvos[i++] = 1;
            if (i == alvos.size()) break;
            ++alvos[i];
        }
    }
}
