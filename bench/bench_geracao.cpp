// Speed of the hot loops of generation: one ticket comparison on masks against the text form.
#include "core/aleatorio.h"
#include "core/bilhete.h"
#include "core/geracao.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace kembra;

namespace {

std::vector<std::string> fechamentoAleatorio(std::size_t linhas, int k, std::uint64_t semente) {
    AleatorioPadrao rng(semente);
    std::vector<std::string> r;
    while (r.size() < linhas) {
        Mascara m;
        while (m.conta() < k) m.marca(rng.entre(1, 60));
        r.push_back(textoDe(m));
    }
    return r;
}

// The coverage scan of one candidate draw against the whole closure, as masks with popcount.
void BM_VarreduraMascara(benchmark::State& estado) {
    const auto textos = fechamentoAleatorio(static_cast<std::size_t>(estado.range(0)), 6, 1);
    std::vector<Mascara> linhas;
    for (const auto& t : textos) linhas.push_back(mascaraDe(t));
    const auto candidatos = fechamentoAleatorio(64, 6, 2);
    std::vector<Mascara> ts;
    for (const auto& t : candidatos) ts.push_back(mascaraDe(t));
    std::size_t i = 0;
    for (auto _ : estado) {
        const Mascara& t = ts[i++ & 63];
        int cobertos = 0;
        // The guarantee is never reached here, so every line is compared.
        for (const auto& l : linhas) cobertos += acertos(l, t) >= 7;
        benchmark::DoNotOptimize(cobertos);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_VarreduraMascara)->Arg(100)->Arg(1000)->Arg(10000);

// The same scan on the text form with contaacertos, for comparison.
void BM_VarreduraTexto(benchmark::State& estado) {
    const auto linhas = fechamentoAleatorio(static_cast<std::size_t>(estado.range(0)), 6, 1);
    const auto ts = fechamentoAleatorio(64, 6, 2);
    std::size_t i = 0;
    for (auto _ : estado) {
        const std::string& t = ts[i++ & 63];
        int cobertos = 0;
        for (const auto& l : linhas) cobertos += contaacertos(l, t) >= 7;
        benchmark::DoNotOptimize(cobertos);
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_VarreduraTexto)->Arg(100)->Arg(1000)->Arg(10000);

// The coverage test of the random search itself, against a closure it will not find covering.
void BM_CoberturaBusca(benchmark::State& estado) {
    EntradaGeracao e;
    e.criterio = {60, 6, 6, 6, 0, 1};
    for (int n = 1; n <= 60; ++n) e.tabelavariaveis.push_back(doisdigitos(n));
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    AleatorioPadrao rng(3);
    BuscaAleatoria busca(e, fechamentoAleatorio(static_cast<std::size_t>(estado.range(0)), 6, 1), rng, parado,
                         prog);
    const auto candidatos = fechamentoAleatorio(64, 6, 2);
    std::vector<Mascara> ts;
    for (const auto& t : candidatos) ts.push_back(mascaraDe(t));
    std::size_t i = 0;
    for (auto _ : estado) benchmark::DoNotOptimize(busca.cobre(ts[i++ & 63]));
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_CoberturaBusca)->Arg(100)->Arg(1000)->Arg(10000);

// The complete enumeration (path B): C(25, 6) = 177,100 tickets.
void BM_Enumeracao(benchmark::State& estado) {
    EntradaGeracao e;
    e.criterio = {25, 6, 6, 6, 0, 1};
    for (int n = 1; n <= 25; ++n) e.tabelavariaveis.push_back(doisdigitos(n));
    for (auto _ : estado) {
        std::atomic<bool> parado{false};
        ProgressoGeracao prog;
        geracompleto(e, parado, prog);
        benchmark::DoNotOptimize(prog.retira().size());
    }
    estado.SetItemsProcessed(estado.iterations() * 177100);
}
BENCHMARK(BM_Enumeracao)->Unit(benchmark::kMillisecond);

// Rounds of the random search on Lotofácil, 14 if 15, with a closure of the given size. A filter refusing
// every ticket keeps the size fixed. Arguments: tickets, and 1 to force the scan.
class RecusaTudo : public TesteFiltro {
public:
    bool mantem(std::string_view) override { return false; }
};
void BM_BuscaLotofacil(benchmark::State& estado) {
    EntradaGeracao e;
    e.criterio = {25, 15, 14, 15, 0, 1};
    for (int n = 1; n <= 25; ++n) e.tabelavariaveis.push_back(doisdigitos(n));
    RecusaTudo recusa;
    e.filtro = &recusa;
    e.caminho = estado.range(1) ? CaminhoContagem::varredura : CaminhoContagem::automatico;
    AleatorioPadrao gerador(5);
    std::vector<std::string> linhas;
    while (linhas.size() < static_cast<std::size_t>(estado.range(0))) {
        Mascara m;
        while (m.conta() < 15) m.marca(gerador.entre(1, 25));
        linhas.push_back(textoDe(m));
    }
    std::atomic<bool> parado{false};
    ProgressoGeracao prog;
    AleatorioPadrao rng(3);
    BuscaAleatoria busca(e, linhas, rng, parado, prog);
    for (auto _ : estado) benchmark::DoNotOptimize(busca.rodada());
    estado.counters["indice"] = busca.porIndice();
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_BuscaLotofacil)->Args({100, 0})->Args({10000, 0})->Args({100, 1})->Args({10000, 1});

} // namespace

BENCHMARK_MAIN();
