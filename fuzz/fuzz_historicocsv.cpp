// The operator's history spreadsheet saved as CSV, for every game the import serves.
#include "entrada.h"

#include "core/resultados.h"
#include "core/resultadoscsv.h"

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Leitor leitor(dados, tamanho);
    const auto api = jogosApi();
    // The first byte picks the game, by its value modulo the number of API games.
    const JogoApi& jogoApi = api[static_cast<std::size_t>(leitor.entre(0, static_cast<int>(api.size()) - 1))];
    const TModalidade* jogo = porCodigo(jogoApi.codigomodalidade);
    const std::vector<std::string> linhas = fuzz::linhas(leitor.dadosRestantes(), leitor.tamanhoRestante());
    // The lines are read even when the game has no catalogue modality; only then does the input
    // stop here.
    if (jogo == nullptr) return 0;
    // ErroImportacao is how the import rejects a bad spreadsheet, so it ends the call quietly; any
    // other exception still reaches the fuzzer.
    try {
        (void)importaHistoricoCsv(linhas, *jogo);
    } catch (const ErroImportacao&) {
    }
    // Each line is also split into CSV fields on its own.
    for (const auto& l : linhas)
        (void)camposCsv(l);
    return 0;
}
