// Every matrix of the shipped library, checked on its own: each draw of m of the v numbers must share at
// least t numbers with some ticket. The t-subsets held by the tickets go into the subset index once; each
// draw is then C(m, t) look-ups.
#include "core/indicesubconjuntos.h"
#include "core/matriz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace kembra {
namespace {

namespace fs = std::filesystem;

const fs::path kBiblioteca = fs::path(KEMBRA_TEST_DATA) / ".." / ".." / "data" / "matrizes";

struct Desenho {
    int v = 0, k = 0, t = 0, m = 0;
};

// The first draw of m elements not covered, as text; empty when every draw is.
std::string primeiroSemGarantia(const IndiceSubconjuntos& indice, const Desenho& d) {
    std::vector<int> sorteio(static_cast<std::size_t>(d.m));
    for (int i = 0; i < d.m; ++i)
        sorteio[static_cast<std::size_t>(i)] = i;
    for (;;) {
        if (indice.conta(sorteio.data(), d.m, 1) == 0) {
            std::string r;
            for (const int e : sorteio)
                r += ' ' + std::to_string(e + 1);
            return r;
        }
        int i = d.m - 1;
        while (i >= 0 && sorteio[static_cast<std::size_t>(i)] == d.v - d.m + i)
            --i;
        if (i < 0) return {};
        ++sorteio[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < d.m; ++j)
            sorteio[static_cast<std::size_t>(j)] = sorteio[static_cast<std::size_t>(j - 1)] + 1;
    }
}

TEST(BibliotecaMatrizes, CadaMatrizCobreTodosOsSorteios) {
    ASSERT_TRUE(fs::is_directory(kBiblioteca)) << kBiblioteca;
    const std::regex nome(R"(Matriz_(\d+)_(\d+)_(\d+)_(\d+)\.txt)");
    int conferidas = 0;
    for (const auto& entrada : fs::directory_iterator(kBiblioteca)) {
        const std::string arquivo = entrada.path().filename().string();
        std::smatch m;
        if (!std::regex_match(arquivo, m, nome)) continue;
        SCOPED_TRACE(arquivo);
        const Desenho d{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
        std::ifstream f(entrada.path());
        std::string linha;
        ASSERT_TRUE(std::getline(f, linha));
        const auto declarados = contagemDoCabecalho(linha);
        ASSERT_TRUE(declarados.has_value()) << linha;
        IndiceSubconjuntos indice(d.v, d.t, 1);
        std::int64_t bilhetes = 0;
        while (std::getline(f, linha)) {
            if (!linha.empty() && linha.back() == '\r') linha.pop_back();
            if (linha.find_first_not_of(' ') == std::string::npos) continue;
            const auto indices = leIndices(linha);
            ASSERT_TRUE(indices && static_cast<int>(indices->size()) == d.k) << linha;
            std::vector<int> elementos;
            for (const int x : *indices) {
                ASSERT_TRUE(x >= 1 && x <= d.v) << linha;
                ASSERT_TRUE(elementos.empty() || x - 1 > elementos.back()) << linha;
                elementos.push_back(x - 1);
            }
            indice.acrescenta(elementos.data(), d.k);
            ++bilhetes;
        }
        EXPECT_EQ(bilhetes, *declarados);
        EXPECT_EQ(primeiroSemGarantia(indice, d), "");
        ++conferidas;
    }
    EXPECT_GT(conferidas, 0);
}

// The checker itself: a matrix one ticket short of the cover is caught, the whole one passes.
TEST(BibliotecaMatrizes, ConferenciaAcusaSorteioDescoberto) {
    // 7 numbers, tickets of 6, 5 if 6: the seven 6-subsets cover all; dropping one leaves draws uncovered.
    const Desenho d{7, 6, 6, 6};
    IndiceSubconjuntos completo(d.v, d.t, 1), faltando(d.v, d.t, 1);
    for (int fora = 0; fora < 7; ++fora) {
        std::vector<int> e;
        for (int x = 0; x < 7; ++x)
            if (x != fora) e.push_back(x);
        completo.acrescenta(e.data(), 6);
        if (fora != 3) faltando.acrescenta(e.data(), 6);
    }
    EXPECT_EQ(primeiroSemGarantia(completo, d), "");
    EXPECT_EQ(primeiroSemGarantia(faltando, d), " 1 2 3 5 6 7");
}

} // namespace
} // namespace kembra
