// Speed of the conference: a Lotofácil closure of 5,000 tickets of 15 numbers against 3,400 results
// (about the whole history), on one and two threads; items are ticket x result pairs. Then the detailed
// conference of 1,000 Mega-Sena tickets on 100,000 simulated draws, every ticket listed (">= 0"): the
// window's run keeps the first lines, "Salvar relatório" streams them all; peak memory as a counter.
#include "core/aleatorio.h"
#include "core/bilhete.h"
#include "core/catalogo.h"
#include "core/conferencia.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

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

EntradaConferencia detalhadaMegaSena() {
    static const auto fechamento = [] {
        AleatorioPadrao rng(3);
        std::vector<std::string> r;
        while (r.size() < 1000) {
            Mascara m;
            while (m.conta() < 6)
                m.marca(rng.entre(1, 60));
            r.push_back(textoDe(m));
        }
        return r;
    }();
    static const auto resultados = [] {
        Sorteio s;
        s.quantidade = 100000;
        s.universo = 60;
        for (int n = 1; n <= 60; ++n)
            s.variaveis.push_back(doisdigitos(n));
        AleatorioPadrao rng(4);
        return sorteiaResultados(s, rng);
    }();
    EntradaConferencia e;
    e.jogo = porCodigo("MS");
    e.modo = ModoConferencia::SimularTodos;
    e.fechamento = fechamento;
    e.resultados = resultados;
    e.sorteados = 6;
    e.detalhar = true;
    e.comparacao = Comparacao::MaiorIgual;
    e.limiar = 0;
    return e;
}

double picoMemoriaMb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// What the window runs: count and report with the first 5,000 detail lines.
void BM_ConferenciaDetalhadaJanela(benchmark::State& estado) {
    EntradaConferencia e = detalhadaMegaSena();
    e.detalheMaximo = 5000;
    e.threads = 2;
    std::size_t linhas = 0;
    for (auto _ : estado) {
        const Contagem c = contaConferencia(e);
        linhas = relatorioConferencia(e, c).size();
        benchmark::DoNotOptimize(linhas);
    }
    estado.counters["linhas_na_tela"] = static_cast<double>(linhas);
    estado.counters["pico_MB"] = picoMemoriaMb();
    estado.SetItemsProcessed(estado.iterations() * 1000 * 100000);
}

// "Salvar relatório": every detail line produced and handed on (the disk left out).
void BM_ConferenciaDetalhadaRelatorioCompleto(benchmark::State& estado) {
    const EntradaConferencia e = detalhadaMegaSena();
    std::size_t bytes = 0;
    const SaidaDetalhe saida = [&bytes](const std::string& l) { bytes += l.size() + 2; };
    for (auto _ : estado) {
        bytes = 0;
        benchmark::DoNotOptimize(contaConferencia(e, nullptr, nullptr, &saida));
    }
    estado.counters["relatorio_MB"] = static_cast<double>(bytes) / 1e6;
    estado.counters["pico_MB"] = picoMemoriaMb();
    estado.SetItemsProcessed(estado.iterations() * 1000 * 100000);
}

} // namespace

BENCHMARK(BM_ConferenciaDetalhadaJanela)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ConferenciaDetalhadaRelatorioCompleto)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_ConferenciaLotofacil)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
