// Speed of the filter test on one ticket, with a list of typical entries.
#include "core/aleatorio.h"
#include "core/arquivos.h"
#include "core/bilhete.h"
#include "core/filtros.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kembra;

namespace {

std::string dois(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }
std::string comum(int mn, int mx, const std::string& tipo, const std::string& carga = {}) {
    return dois(mn) + " | " + dois(mx) + " | " + tipo + " |  " + carga;
}
std::string curto(const std::string& tipo, int mn, int mx) {
    return tipo + " ||| " + std::to_string(mn) + " || " + std::to_string(mx);
}

// Ten entries as a player would set them: keep, sums, consecutive numbers, a group of three and a
// conditional block. The block opens inside the group, a rule error met on every ticket (kept as it was
// measured since the beginning).
std::vector<TFiltro> listaTipica() {
    return {
        {"Manter 1 a 4 da última", comum(1, 4, "01", "04 08 15 23 42 51")},
        {"Soma geral", curto("04", 120, 240)},
        {"Números consecutivos", curto("06", 0, 2) + " | 2"},
        {"GRUPO pares", comum(1, 2, "10")},
        {"Pares 1", comum(1, 3, "01", "02 04 06 08 10 12")},
        {"Pares 2", comum(1, 3, "01", "14 16 18 20 22 24")},
        {"Pares 3", comum(1, 3, "01", "26 28 30 32 34 36")},
        {"SE", comum(0, 0, "28")},
        {"Tem 01 02", comum(2, 2, "01", "01 02")},
        {"ENTAO", comum(0, 0, "30")},
        {"Não tem 03", comum(1, 1, "01", "03")},
        {"FIM", comum(0, 0, "32")},
    };
}

std::vector<std::string> sorteados(std::size_t quantos, std::uint64_t semente) {
    AleatorioPadrao rng(semente);
    std::vector<std::string> bilhetes;
    for (std::size_t i = 0; i < quantos; ++i) {
        Mascara m;
        while (m.conta() < 6) m.marca(rng.entre(1, 60));
        bilhetes.push_back(textoDe(m));
    }
    return bilhetes;
}

void BM_FiltroListaTipica(benchmark::State& estado) {
    AvaliadorFiltro avaliador(compilafiltros(listaTipica()), {});
    const auto bilhetes = sorteados(1024, 4);
    std::size_t i = 0;
    for (auto _ : estado) benchmark::DoNotOptimize(avaliador.mantem(bilhetes[i++ & 1023]));
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_FiltroListaTipica);

// The same entries in an order without rule errors: the conditional block before the group.
void BM_FiltroListaSemErro(benchmark::State& estado) {
    std::vector<TFiltro> lista = listaTipica();
    std::rotate(lista.begin() + 3, lista.begin() + 7, lista.end());
    AvaliadorFiltro avaliador(compilafiltros(lista), {});
    const auto bilhetes = sorteados(1024, 4);
    std::size_t i = 0;
    for (auto _ : estado) benchmark::DoNotOptimize(avaliador.mantem(bilhetes[i++ & 1023]));
    if (avaliador.parado()) estado.SkipWithError("a lista tem erro de regra");
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_FiltroListaSemErro);

// "Não permitir repetições" against a closure of N tickets: one scan of the closure per candidate (bounds that
// no line reaches, so every line is compared).
void BM_FiltroNaoRepetirFechamento(benchmark::State& estado) {
    const auto fechamento = sorteados(static_cast<std::size_t>(estado.range(0)), 5);
    ContextoFiltro contexto;
    contexto.fechamento = [&]() -> const std::vector<std::string>& { return fechamento; };
    AvaliadorFiltro avaliador(compilafiltros({{"REP", comum(7, 7, "13")}}), contexto);
    const auto candidatos = sorteados(1024, 6);
    std::size_t i = 0;
    for (auto _ : estado) benchmark::DoNotOptimize(avaliador.mantem(candidatos[i++ & 1023]));
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_FiltroNaoRepetirFechamento)->Arg(1000)->Arg(10000);

} // namespace

// "limitar" in random order on a closure of repeated lines: every distinct ticket found, then it stops.
void BM_LimitaAleatorioRepetidos(benchmark::State& estado) {
    const auto linhas = static_cast<std::size_t>(estado.range(0));
    std::vector<std::string> fechamento;
    fechamento.reserve(linhas);
    for (std::size_t i = 0; i < linhas; ++i)
        fechamento.push_back(i % 2 ? " 01 02 03 04 05 06" : " 07 08 09 10 11 12");
    for (auto _ : estado) {
        AleatorioPadrao rng(7);
        benchmark::DoNotOptimize(limita(fechamento, static_cast<int>(linhas), 0, OrdemLimite::Aleatorio, rng));
    }
}
BENCHMARK(BM_LimitaAleatorioRepetidos)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
