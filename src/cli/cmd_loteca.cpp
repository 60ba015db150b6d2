/*
 * Loteca commands. gerar builds closures from a 14-game selection with a number of double and
 * triple picks. conferir scores ticket files against a result. filtrar is passed to the shared
 * filter subcommand with this game's description. Each subcommand parses its own options and
 * throws ErroUso on invalid input.
 */
#include "argumentos.h"
#include "comandos.h"
#include "laterais.h"

#include "core/loteca.h"

#include <iostream>

namespace kembra::cli {

namespace {

Mascara selecaoLoteca(const std::string& texto) {
    const auto m = leBilheteLoteca(texto);
    // The selection must parse and mark exactly kJogosLoteca games.
    if (!m) throw ErroUso{"Seleção inválida: informe os 14 jogos como \"X00 XX0 XXX …\"."};
    if (recontaseletor(*m).marcados != kJogosLoteca) throw ErroUso{"Marque 14 jogos."};
    return *m;
}

} // namespace

const JogoCli& loteca() {
    // A function-local static, built on the first call and shared by conferir and filtrar.
    static const JogoCli j{kLarguraLoteca, leBilheteLoteca, padraoLoteca, textoBilheteLoteca,
                           mensagemFormatoLoteca()};
    return j;
}

namespace {

int gerar(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--selecao", "--duplos", "--triplos", "--garantia", "--filtro", "--semente"});
    op.exige({"--selecao", "--garantia"});
    const Mascara marcas = selecaoLoteca(op.valor("--selecao"));
    // Duplos default to 1 within 0..9 and triplos to 0 within 0..6, before ajustaDuplos checks the
    // pair.
    const int duplos = static_cast<int>(op.inteiro("--duplos", 0, 9, 1));
    const int triplos = static_cast<int>(op.inteiro("--triplos", 0, 6, 0));
    const int garantia = static_cast<int>(op.inteiro("--garantia", 1, kJogosLoteca));
    const auto ajustado = ajustaDuplos(duplos, triplos);
    // When ajustaDuplos changes either count, the pair is refused with a message stating the
    // doubles accepted and the most triples maximoTriplos allows.
    if (ajustado.duplos != duplos || ajustado.triplos != triplos)
        throw ErroUso{"Com " + std::to_string(duplos) + " duplo(s) o bilhete aceita " +
                      std::to_string(ajustado.duplos) + " duplo(s) e até " +
                      std::to_string(maximoTriplos(duplos)) + " triplo(s)."};
    // A non-empty text explains what the selection lacks; it is printed and the command exits with
    // 1 without generating.
    if (const auto falta = faltaParaLoteca(marcas, duplos, triplos); !falta.empty()) {
        std::cerr << falta << '\n';
        return 1;
    }
    const FiltroLateral filtro = filtroLateralDaOpcao(op, padraoLoteca);
    AleatorioPadrao rng = aleatorioDaOpcao(op);
    instalaParar();
    std::vector<Mascara> bilhetes;
    // Receives the lateral filter and the stop flag installed above, and fills bilhetes.
    geraLoteca(marcas, duplos, triplos, garantia, &filtro, rng, bilhetes, paradoGlobal());
    return imprimeGerados(bilhetes, textoBilheteLoteca);
}

int conferir(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {"--resultado"}, {}, &arquivos);
    op.exige({"--resultado"});
    const auto lido = leResultadoLoteca(op.valor("--resultado"));
    if (!lido.resultado) throw ErroUso{lido.erro};
    const auto bilhetes = fechamentoDoArquivo(arquivos, loteca());
    imprimeLinhas(conferenciaLoteca(bilhetes, textoBilheteLoteca(*lido.resultado), *lido.resultado, false));
    return 0;
}

} // namespace

// Loteca closures: gerar, conferir and filtrar.
int comandoLoteca(const std::vector<std::string>& args) {
    // Maps each subcommand name to its handler.
    return despacha(args, {{"gerar", gerar},
                           {"conferir", conferir},
                           {"filtrar", [](const auto& a) { return subcomandoFiltrar(a, loteca()); }}});
}

} // namespace kembra::cli
