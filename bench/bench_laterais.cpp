// Speed of the side-game closures: the odometer walk with its coverage test on masks, for a Loteca
// selection of 3^6 × 2^4 = 11,664 outcomes (guarantee 12, two doubles and one triple per ticket) and a
// Super Sete selection of three digits per column, 3^7 = 2,187 outcomes (guarantee 5, tickets of 9 numbers).
#include "core/loteca.h"
#include "core/supersete.h"

#include <benchmark/benchmark.h>

using namespace kembra;

namespace {

void BM_GeraLoteca(benchmark::State& st) {
    const Mascara marcas = *leBilheteLoteca("XXX XXX XXX XXX XXX XXX XX0 X0X 0XX XX0 X00 0X0 00X X00");
    std::size_t bilhetes = 0;
    for (auto _ : st) {
        std::atomic<bool> parar{false};
        AleatorioPadrao rng(1);
        std::vector<Mascara> b;
        geraLoteca(marcas, 2, 1, 12, nullptr, rng, b, parar);
        bilhetes = b.size();
    }
    st.counters["bilhetes"] = static_cast<double>(bilhetes);
    st.counters["resultados"] = 11664;
}
BENCHMARK(BM_GeraLoteca)->Unit(benchmark::kMillisecond);

void BM_GeraSuperSete(benchmark::State& st) {
    Mascara marcas;
    for (int c = 0; c < 7; ++c)
        for (int d : {1, 4, 7})
            marcas.marca(kRegrasSuperSete.bit(c, d));
    std::size_t bilhetes = 0;
    for (auto _ : st) {
        std::atomic<bool> parar{false};
        AleatorioPadrao rng(1);
        std::vector<Mascara> b;
        geraSuperSete(marcas, 9, 5, nullptr, rng, b, parar);
        bilhetes = b.size();
    }
    st.counters["bilhetes"] = static_cast<double>(bilhetes);
    st.counters["resultados"] = 2187;
}
BENCHMARK(BM_GeraSuperSete)->Unit(benchmark::kMillisecond);

} // namespace
