// Speed of the guarantee verification: 300 random six-number tickets over 30 numbers, guarantee 4 if 6
// (593,775 draws), on masks with one thread and with several, against the same verification on text.
#include "core/aleatorio.h"
#include "core/bilhete.h"
#include "core/verificacao.h"

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

using namespace kembra;

namespace {

// 30·29·28·27·26·25/720 = 593,775; each benchmark multiplies it by the iterations, so throughput
// reads as draws per second.
constexpr std::int64_t kSorteios = 593775; // C(30, 6)

// The criterion over the numbers 1..apostar, none fixed.
EntradaVerificacao sobreTodos(const TCriterio& c) {
    // Each pool number becomes a two-digit text, so the table holds "01" to the last number, in
    // order.
    EntradaVerificacao e;
    e.criterio = c;
    for (int n = 1; n <= c.apostar; ++n)
        e.tabelavariaveis.push_back(doisdigitos(n));
    return e;
}

EntradaVerificacao entrada30() {
    // Shared by the mask, text and completion benchmarks so all three measure the same 4-if-6
    // problem over 30 numbers.
    return sobreTodos({30, 6, 4, 6, 0, 1});
}

const std::vector<std::string>& fechamento300() {
    // Built once with seed 42 and shared, so the cobertos counters of the mask and text runs can
    // be compared directly.
    static const std::vector<std::string> f = [] {
        AleatorioPadrao rng(42);
        std::vector<std::string> r;
        while (r.size() < 300) {
            Mascara m;
            while (m.conta() < 6)
                m.marca(rng.entre(1, 30));
            r.push_back(textoDe(m));
        }
        return r;
    }();
    return f;
}

// The verification as plain text: each draw built as a ticket text, each line compared with contaacertos.
std::uint64_t verificaTexto(const EntradaVerificacao& e, const std::vector<std::string>& linhas) {
    const int n = static_cast<int>(e.tabelavariaveis.size());
    const int k = e.criterio.condicaoVariavel();
    const int g = e.criterio.garantia;
    // pos holds 1-based pool positions, starting at the first combination 1..k; proximaCombinacao
    // steps it forward and returns false after the last one.
    std::vector<int> pos(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        pos[static_cast<std::size_t>(i)] = i + 1;
    std::uint64_t cobertos = 0;
    for (;;) {
        std::string d;
        for (int x : pos)
            d += " " + e.tabelavariaveis[static_cast<std::size_t>(x - 1)];
        std::int64_t premios = 0;
        // Lines are scanned from the last to the first.
        for (std::size_t i = linhas.size(); i-- > 0;) {
            const int acertos = contaacertos(d, linhas[i]);
            if (acertos < g) continue;
            // A line with exactly g hits counts one prize; a line with more counts C(acertos, g),
            // e.g. 6 hits on guarantee 4 gives C(6, 4) = 15.
            premios += acertos > g ? inteiro32(combinacao(acertos, g)) : 1;
            // The scan stops once the required prizes are reached or a line hits every drawn
            // number, since more lines cannot change the outcome for this draw.
            if (premios >= e.criterio.premios || acertos >= k) break;
        }
        // The comparison adds 0 or 1, so cobertos ends as the number of covered draws.
        cobertos += premios >= e.criterio.premios;
        if (!proximaCombinacao(pos, n)) break;
    }
    return cobertos;
}

// Argument: threads (0 = every core).
void BM_VerificacaoMascara(benchmark::State& estado) {
    EntradaVerificacao e = entrada30();
    // An argument of 0 is passed on as 0 threads.
    e.threads = static_cast<unsigned>(estado.range(0));
    AleatorioPadrao rng(1);
    std::uint64_t cobertos = 0;
    for (auto _ : estado) {
        std::atomic<bool> parado{false};
        ProgressoVerificacao prog;
        // The random generator persists across iterations, while the stop flag and progress are
        // fresh for each run.
        cobertos = testagarantia(e, fechamento300(), parado, prog, rng).cobertos;
        benchmark::DoNotOptimize(cobertos);
    }
    estado.counters["cobertos"] = static_cast<double>(cobertos);
    // With 0 the counter shows the core count; hardware_concurrency can return 0, so it is raised
    // to at least 1.
    estado.counters["threads"] = e.threads ? e.threads : std::max(1u, std::thread::hardware_concurrency());
    estado.SetItemsProcessed(estado.iterations() * kSorteios);
}
BENCHMARK(BM_VerificacaoMascara)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VerificacaoTexto(benchmark::State& estado) {
    const EntradaVerificacao e = entrada30();
    std::uint64_t cobertos = 0;
    for (auto _ : estado) {
        cobertos = verificaTexto(e, fechamento300());
        benchmark::DoNotOptimize(cobertos);
    }
    estado.counters["cobertos"] = static_cast<double>(cobertos);
    estado.SetItemsProcessed(estado.iterations() * kSorteios);
}
// One iteration only, since the text form is much slower.
BENCHMARK(BM_VerificacaoTexto)->Unit(benchmark::kMillisecond)->Iterations(1);

// With completion: one thread, the closure growing as it goes.
void BM_VerificacaoCompletar(benchmark::State& estado) {
    EntradaVerificacao e = entrada30();
    e.completar = true;
    AleatorioPadrao rng(1);
    std::size_t acrescentados = 0;
    for (auto _ : estado) {
        std::atomic<bool> parado{false};
        ProgressoVerificacao prog;
        acrescentados = testagarantia(e, fechamento300(), parado, prog, rng).acrescentados;
        benchmark::DoNotOptimize(acrescentados);
    }
    estado.counters["acrescentados"] = static_cast<double>(acrescentados);
    estado.SetItemsProcessed(estado.iterations() * kSorteios);
}
BENCHMARK(BM_VerificacaoCompletar)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// Random tickets of k numbers out of 1..n.
std::vector<std::string> bilhetesAleatorios(std::size_t quantos, int n, int k, std::uint64_t semente) {
    AleatorioPadrao rng(semente);
    std::vector<std::string> r;
    while (r.size() < quantos) {
        Mascara m;
        while (m.conta() < k)
            m.marca(rng.entre(1, n));
        r.push_back(textoDe(m));
    }
    return r;
}

// Common loop for the pool benchmarks: the entry is taken by value, and the counters report the
// result of the last iteration.
void verificaPool(benchmark::State& estado, EntradaVerificacao e, const std::vector<std::string>& linhas,
                  std::uint64_t sorteios) {
    AleatorioPadrao rng(1);
    ResultadoVerificacao r;
    for (auto _ : estado) {
        std::atomic<bool> parado{false};
        ProgressoVerificacao prog;
        r = testagarantia(e, linhas, parado, prog, rng);
        benchmark::DoNotOptimize(r.cobertos);
    }
    estado.counters["cobertos"] = static_cast<double>(r.cobertos);
    estado.counters["indice"] = r.porIndice;
    estado.SetItemsProcessed(estado.iterations() * static_cast<std::int64_t>(sorteios));
}

// Mega-Sena on the whole pool, 4 if 6 over 50,063,860 draws. Arguments: tickets, and 1 to force the scan.
void BM_MegaSena60(benchmark::State& estado) {
    EntradaVerificacao e;
    e.criterio = {60, 6, 4, 6, 0, 1};
    for (int n = 1; n <= 60; ++n)
        e.tabelavariaveis.push_back(doisdigitos(n));
    // A nonzero second argument forces the scan path; otherwise the path is left to automatic
    // choice.
    e.caminho = estado.range(1) ? CaminhoContagem::varredura : CaminhoContagem::automatico;
    // 50,063,860 is C(60, 6), the full Mega-Sena draw count, used for items processed.
    verificaPool(estado, e, bilhetesAleatorios(static_cast<std::size_t>(estado.range(0)), 60, 6, 7),
                 50063860);
}
BENCHMARK(BM_MegaSena60)
    ->Args({200, 0})
    ->Args({2000, 0})
    ->Args({200, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Lotofácil, 14 if 15 over 3,268,760 draws with 20,000 tickets, on two threads.
void BM_Lotofacil20000(benchmark::State& estado) {
    EntradaVerificacao e;
    e.criterio = {25, 15, 14, 15, 0, 1};
    for (int n = 1; n <= 25; ++n)
        e.tabelavariaveis.push_back(doisdigitos(n));
    e.threads = 2;
    // 3,268,760 is C(25, 15), every Lotofácil draw.
    verificaPool(estado, e, bilhetesAleatorios(20000, 25, 15, 8), 3268760);
}
BENCHMARK(BM_Lotofacil20000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// Lotomania over its 60 numbers, 17 if 20, 100 tickets of 50: C(60, 20) draws, years to enumerate. The
// estimate must reach ±0,1 point at 99 % within 10 s on two threads. Argument: draws sampled.
void BM_AmostraLotomania100(benchmark::State& estado) {
    EntradaVerificacao e = sobreTodos({60, 50, 17, 20, 0, 1});
    e.threads = 2;
    const auto linhas = bilhetesAleatorios(100, 60, 50, 9);
    // The first argument is the number of draws sampled.
    const EntradaAmostragem a{static_cast<std::uint64_t>(estado.range(0)), 11};
    AleatorioPadrao rng(1);
    ResultadoAmostragem r;
    for (auto _ : estado) {
        std::atomic<bool> parado{false};
        ProgressoVerificacao prog;
        r = amostraGarantia(e, linhas, a, parado, prog, rng);
        benchmark::DoNotOptimize(r.naoCobertos);
    }
    // Wilson interval at 99 % on the covered count; the half-width below, in percentage points, is
    // what the header's ±0,1 target refers to.
    const IntervaloConfianca i = intervaloWilson99(r.amostrados - r.naoCobertos, r.amostrados);
    estado.counters["cobertos_pct"] =
        100.0 * static_cast<double>(r.amostrados - r.naoCobertos) / static_cast<double>(r.amostrados);
    estado.counters["meia_largura_pp"] = 100.0 * (i.superior - i.inferior) / 2;
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_AmostraLotomania100)
    ->Arg(2'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Deciding between the full run and the sample: the count and the timing of the first draws.
void BM_PlanoLotomania100(benchmark::State& estado) {
    const EntradaVerificacao e = sobreTodos({60, 50, 17, 20, 0, 1});
    const auto linhas = bilhetesAleatorios(100, 60, 50, 9);
    const std::atomic<bool> parado{false};
    PlanoVerificacao p;
    for (auto _ : estado)
        p = planejaVerificacao(e, linhas, kOrcamentoVerificacao, parado);
    // Seconds divided by 86,400 gives days.
    estado.counters["dias_estimados"] = p.segundos / 86400;
}
BENCHMARK(BM_PlanoLotomania100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
