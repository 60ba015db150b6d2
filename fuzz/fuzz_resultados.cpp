// Results files as estatisticas, conferir and the results panel read them, and the patterns file.
#include "entrada.h"

#include "core/estatisticas.h"
#include "core/padroes.h"
#include "core/resultados.h"

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Leitor leitor(dados, tamanho);
    // The universe spans 2 to 100. The range bounds go from -3 to 40, so they can be negative or
    // fall past the number of lines read.
    const int universo = leitor.entre(2, 100);
    const int de = leitor.entre(-3, 40);
    const int a = leitor.entre(-3, 40);
    const std::vector<std::string> linhas = fuzz::linhas(leitor.dadosRestantes(), leitor.tamanhoRestante());
    // Each line is checked under each of the six result codes.
    for (const auto& l : linhas)
        for (const char* codigo : {"MS", "LM", "DS2", "MM", "DDS", "OU"})
            (void)motivoLinhaResultado(codigo, l);
    const ResultadosLidos r = leResultadosEstatistica(linhas);
    (void)frequencia(r);
    (void)atraso(r, universo);
    (void)somas(r);
    // The range starts from the line count and is narrowed first by saiDe, then by saiA. It is
    // loaded both ways of the final flag.
    FaixaResultados f = contaresultados(static_cast<int>(linhas.size()));
    f = saiA(saiDe(f, de), a);
    (void)carregaResultados(linhas, f, false);
    (void)carregaResultados(linhas, f, true);
    // The patterns are read from the same lines, and the first line serves as the contest they
    // filter.
    const std::vector<Padrao> padroes = lePadroes(linhas);
    if (!linhas.empty()) (void)filtrosDoConcurso(linhas.front(), padroes);
    return 0;
}
