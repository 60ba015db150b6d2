// Loteca, Lotogol and Super Sete files: tickets, closure files, filter lists with their patterns, typed
// results, the Loteca result file and the schedule page.
#include "entrada.h"

#include "core/jogoslaterais.h"
#include "core/loteca.h"
#include "core/lotogol.h"
#include "core/supersete.h"

#include <atomic>

using namespace kembra;

// Runs every line through each side-game reader, then treats all the lines at once as a filter
// list, a closure file per game, a Loteca result file and a schedule page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::vector<std::string> linhas = fuzz::linhas(dados, tamanho);
    using Leitor = std::optional<Mascara> (*)(std::string_view);
    // The three arrays line up by index: position 0 is Loteca, 1 Lotogol and 2 Super Sete, so
    // bilhetes[j], padroes[j] and larguras[j] always belong to the same game.
    const Leitor bilhetes[] = {leBilheteLoteca, leBilheteLotogol, leBilheteSuperSete};
    const Leitor padroes[] = {padraoLoteca, padraoLotogol, padraoSuperSete};
    const std::size_t larguras[] = {kLarguraLoteca, kLarguraLotogol, kLarguraSuperSete};
    for (const auto& l : linhas) {
        for (const Leitor le : bilhetes)
            (void)le(l);
        (void)leResultadoLoteca(l);
        (void)leResultadoLotogol(l);
        (void)leResultadoSuperSete(l);
        (void)normalizaPadraoLotogol(l);
        (void)leEntradaLateral(l);
    }
    // The filter list is read once from all the lines and then compiled three times, once against
    // each game's pattern reader.
    const std::vector<ItemLateral> itens = leArquivoFiltroLateral(linhas);
    (void)linhasArquivoFiltroLateral(itens);
    // The flag is never raised, so each filtering pass runs to its end.
    const std::atomic<bool> parar{false};
    for (std::size_t j = 0; j < 3; ++j) {
        std::vector<std::string> invalidos;
        const FiltroLateral filtro = compilaFiltroLateral(itens, padroes[j], &invalidos);
        std::vector<Mascara> lidos;
        // A ticket reaches the filter only if the closure reads at that game's width and its line
        // then reads as that game's ticket.
        if (const auto fechamento = leFechamentoLateral(linhas, larguras[j]))
            for (const auto& l : *fechamento)
                if (const auto m = bilhetes[j](l)) lidos.push_back(*m);
        filtraBilhetesLateral(lidos, filtro, parar);
    }
    (void)leArquivoResultadoLoteca(linhas);
    (void)leProgramacaoLoteca(linhas);
    return 0;
}
