// Speed of the conference: a Lotofácil closure of 5,000 tickets of 15 numbers against 3,400 results
// (about the whole history), on one and two threads; items are ticket x result pairs.
#include "core/aleatorio.h"
#include "core/bilhete.h"
#include "core/catalogo.h"
#include "core/conferencia.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace kembra;

namespace {

std::vector<std::string> sorteiosLotofacil(std::size_t quantos, std::uint64_t semente) {
    AleatorioPadrao rng(semente);
    std::vector<std::string> r;
    while (r.size() < quantos) {
        Mascara m;
        while (m.conta() < 15)
            m.marca(rng.entre(1, 25));
        r.push_back(textoDe(m));
    }
    return r;
}

void BM_ConferenciaLotofacil(benchmark::State& estado) {
    static const auto fechamento = sorteiosLotofacil(5000, 1);
    static const auto resultados = sorteiosLotofacil(3400, 2);
    EntradaConferencia e;
    e.jogo = porCodigo("LF");
    e.fechamento = fechamento;
    e.resultados = resultados;
    e.sorteados = 15;
    e.garantia = 11;
    e.threads = static_cast<int>(estado.range(0));
    for (auto _ : estado)
        benchmark::DoNotOptimize(contaConferencia(e));
    estado.SetItemsProcessed(estado.iterations() * 5000 * 3400);
}

} // namespace

BENCHMARK(BM_ConferenciaLotofacil)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
