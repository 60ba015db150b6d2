// Contest files of the folder Concursos: read, shown as the tab shows them, and written back.
#include "entrada.h"

#include "core/concursos.h"
#include "core/resultados.h"

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Leitor leitor(dados, tamanho);
    const auto api = jogosApi();
    // The first byte picks one of the API games, by its value modulo the game count.
    const JogoApi& jogoApi = api[static_cast<std::size_t>(leitor.entre(0, static_cast<int>(api.size()) - 1))];
    const std::vector<std::string> linhas = fuzz::linhas(leitor.dadosRestantes(), leitor.tamanhoRestante());
    const TConcurso c = concursoDasLinhas(linhas);
    // Showing the contest and computing its sequence number need a modality from the catalogue, so
    // they run only when the game's code is found there.
    if (const TModalidade* jogo = porCodigo(jogoApi.codigomodalidade)) {
        (void)exibeConcurso(*jogo, jogoApi.codigo, c);
        (void)csnDoSorteio(*jogo, c.listaDezenas);
    }
    (void)linhaResultado(jogoApi.codigo, c);
    (void)linhasDoConcurso(c);
    (void)leUltimo(linhas.empty() ? std::string() : linhas.front());
    // Each line is also passed to the single-field parsers on its own, apart from the contest
    // built above.
    for (const auto& l : linhas) {
        (void)normalizaDezenas(l);
        (void)leValor(l);
        (void)mesDaSorte(l);
        (void)textoClube(l);
        (void)removeacentos(l);
        (void)diaDaSemana(std::string_view(l));
    }
    return 0;
}
