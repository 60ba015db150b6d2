// Matrix files and their names: the first line is taken as a file name, the rest as the file.
#include "entrada.h"

#include "core/geracao.h"
#include "core/matriz.h"

#include <atomic>

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Leitor leitor(dados, tamanho);
    // Both numbers come from the leading bytes, within 0 to 5 and 1 to 10; the bytes left over are
    // what gets split into lines.
    const int fixo = leitor.entre(0, 5);
    const int marcado = leitor.entre(1, 10);
    const std::vector<std::string> linhas = fuzz::linhas(leitor.dadosRestantes(), leitor.tamanhoRestante());
    // With no line there is no name and no file to test.
    if (linhas.empty()) return 0;

    // The first line stands as a file name: it is parsed on its own, loaded next to a second fixed
    // name for every game, and read for a criterion.
    const std::string& nome = linhas.front();
    (void)analisaNomeMatriz(nome);
    for (const auto& jogo : modalidades())
        (void)cargamatrizes({nome, "Matriz_12_6_4_6.txt"}, jogo, 60, fixo);
    (void)criterioDaEntrada(nome, TCriterio{});

    // The remaining lines are the matrix file, and its first line is read as the header count.
    const std::vector<std::string> arquivo(linhas.begin() + 1, linhas.end());
    if (!arquivo.empty()) (void)contagemDoCabecalho(arquivo.front());
    EntradaGeracao e;
    // Twelve variable numbers. When fixo is above 0, " 02" is added as a fixed number and apostar
    // becomes 13; otherwise there is no fixed number and apostar is 12.
    e.tabelavariaveis = {"03", "05", "07", "09", "11", "13", "15", "17", "19", "21", "23", "25"};
    e.fixos = fixo > 0 ? " 02" : "";
    e.criterio.marcado = marcado;
    e.criterio.fixo = fixo > 0 ? 1 : 0;
    e.criterio.apostar = 12 + e.criterio.fixo;
    // Never raised, so loading and the series closure run to their end.
    std::atomic<bool> parado{false};
    ProgressoGeracao progresso;
    (void)carregaMatriz(arquivo, e, "m.txt", parado, progresso);
    (void)progresso.retira();
    // A single set of twelve numbers is closed against the same matrix lines.
    const std::vector<std::string> conjuntos = {" 01 02 03 04 05 06 07 08 09 10 11 12"};
    ProgressoGeracao serie;
    (void)fechamentoSerie(conjuntos, arquivo, marcado, nullptr, parado, serie);
    (void)serie.retira();
    return 0;
}
