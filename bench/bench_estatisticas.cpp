// Speed of the set frequency: every 3-set of 60 numbers (34,220 sets) counted against 3,000 random
// Mega-Sena results on one thread.
#include "core/aleatorio.h"
#include "core/bilhete.h"
#include "core/estatisticas.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace kembra;

namespace {

// The 3,000 results are built once, on the first call, and the same parsed set is reused by every
// iteration, so drawing and reading stay out of the timed loop; seed 7 gives the same set on each
// run.
const ResultadosLidos& resultados3000() {
    static const ResultadosLidos r = [] {
        AleatorioPadrao rng(7);
        std::vector<std::string> linhas;
        while (linhas.size() < 3000) {
            Mascara m;
            // Draws repeat until the mask counts six numbers, so a number drawn twice costs an
            // extra turn rather than giving a short result.
            while (m.conta() < 6)
                m.marca(rng.entre(1, 60));
            linhas.push_back(textoDe(m));
        }
        return leResultadosEstatistica(linhas);
    }();
    return r;
}

void BM_FrequenciaConjuntos3de60(benchmark::State& state) {
    const ResultadosLidos& r = resultados3000();
    for (auto _ : state) {
        // 34,220 is C(60, 3) = 60·59·58/6; a different processed count stops the benchmark with an
        // error instead of reporting a time for the wrong work.
        const auto c = frequenciaConjuntos(r, {60, 3, 1, false});
        benchmark::DoNotOptimize(c.linhas.data());
        if (c.processados != 34220) state.SkipWithError("contagem de conjuntos errada");
    }
}
BENCHMARK(BM_FrequenciaConjuntos3de60)->Unit(benchmark::kMillisecond);

} // namespace
