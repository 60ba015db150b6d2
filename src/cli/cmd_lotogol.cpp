/*
 * Connects the Lotogol command to the shared closure helpers. lotogol() holds one description of
 * the ticket format, which conferir and filtrar use to read closure files. gerar turns a --selecao
 * of scores and a --garantia into tickets. comandoLotogol sends each subcommand name to its
 * handler.
 */
#include "argumentos.h"
#include "comandos.h"
#include "laterais.h"

#include "core/lotogol.h"

namespace kembra::cli {

const JogoCli& lotogol() {
    // A function-local static, so it is built on the first call and every caller then shares the
    // same description by reference.
    static const JogoCli j{kLarguraLotogol, leBilheteLotogol, padraoLotogol, textoBilheteLotogol,
                           mensagemFormatoLotogol()};
    return j;
}

namespace {

int gerar(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--selecao", "--garantia", "--filtro"});
    op.exige({"--selecao", "--garantia"});
    const Mascara marcas = selecaoPorGrupos(op.valor("--selecao"), kSeletorLotogol, classeGol);
    // The guarantee is bounded to 1..kJogosLotogol. A value outside that range ends the command
    // before any generation.
    const int garantia = static_cast<int>(op.inteiro("--garantia", 1, kJogosLotogol));
    const FiltroLateral filtro = filtroLateralDaOpcao(op, padraoLotogol);
    instalaParar();
    std::vector<Mascara> bilhetes;
    // The shared stop flag is passed in, so Ctrl+C can end generation once the handler installed
    // above is in place. The tickets gathered so far are still printed.
    geraLotogol(marcas, garantia, &filtro, bilhetes, paradoGlobal());
    return imprimeGerados(bilhetes, textoBilheteLotogol);
}

int conferir(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {"--resultado"}, {"--detalhar"}, &arquivos);
    op.exige({"--resultado"});
    const auto r = leResultadoLotogol(op.valor("--resultado"));
    // A result that leResultadoLotogol cannot parse gives an empty optional. It is reported as a
    // usage error, not as an exit status.
    if (!r) throw ErroUso{"Resultado inválido: informe os cinco placares, como \"1x0 2x2 0x+ 3x1 +x0\"."};
    return confereLateral(fechamentoDoArquivo(arquivos, lotogol()), textoBilheteLotogol,
                          op.valor("--resultado"), *r, op.tem("--detalhar"), kJogosLotogol);
}

} // namespace

// Lotogol closures.
int comandoLotogol(const std::vector<std::string>& args) {
    // filtrar has no handler in this file. The lambda passes the arguments, with the Lotogol
    // format, to the shared subcommand.
    return despacha(args, {{"gerar", gerar},
                           {"conferir", conferir},
                           {"filtrar", [](const auto& a) { return subcomandoFiltrar(a, lotogol()); }}});
}

} // namespace kembra::cli
