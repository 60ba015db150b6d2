/*
 * Connects the Super Sete command to the shared closure helpers. superSete() holds one description
 * of the ticket format used to read closure files. gerar turns a column --selecao and a --garantia
 * into tickets. conferir scores a closure file against a result, online prints each ticket in
 * online numbering, and comandoSuperSete sends each subcommand name to its handler.
 */
#include "argumentos.h"
#include "comandos.h"
#include "laterais.h"

#include "core/supersete.h"

#include <iostream>

namespace kembra::cli {

namespace {

// Maps a digit character to its value and anything else to -1, for example '7' to 7 and 'x' to -1.
// selecaoPorGrupos uses it to read the selection.
int digito(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

} // namespace

const JogoCli& superSete() {
    static const JogoCli j{kLarguraSuperSete, leBilheteSuperSete, padraoSuperSete, textoBilheteSuperSete,
                           mensagemFormatoSuperSete()};
    return j;
}

namespace {

int gerar(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--selecao", "--garantia", "--numeros", "--filtro", "--semente"});
    op.exige({"--selecao", "--garantia"});
    const Mascara marcas = selecaoPorGrupos(op.valor("--selecao"), kRegrasSuperSete, digito);
    const int garantia = static_cast<int>(op.inteiro("--garantia", 1, kColunasSuperSete));
    // --numeros defaults to 7 and is bounded to 7..21. When faltaParaSuperSete returns a message,
    // the marks do not fit, and the command ends with status 1 before any generation.
    const int numeros = static_cast<int>(op.inteiro("--numeros", 7, 21, 7));
    if (const auto falta = faltaParaSuperSete(marcas, numeros); !falta.empty()) {
        std::cerr << falta << '\n';
        return 1;
    }
    const FiltroLateral filtro = filtroLateralDaOpcao(op, padraoSuperSete);
    // The generator is built from the options, which accept --semente, and is passed to
    // geraSuperSete.
    AleatorioPadrao rng = aleatorioDaOpcao(op);
    instalaParar();
    std::vector<Mascara> bilhetes;
    geraSuperSete(marcas, numeros, garantia, &filtro, rng, bilhetes, paradoGlobal());
    return imprimeGerados(bilhetes, textoBilheteSuperSete);
}

int conferir(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {"--resultado"}, {"--detalhar"}, &arquivos);
    op.exige({"--resultado"});
    const auto r = leResultadoSuperSete(op.valor("--resultado"));
    if (!r) throw ErroUso{"Resultado inválido: informe os sete números, como \"3 5 1 5 2 7 4\"."};
    // The result is bounded by kColunasSuperSete columns. --detalhar is passed through to the
    // shared checking.
    return confereLateral(fechamentoDoArquivo(arquivos, superSete()), textoBilheteSuperSete,
                          op.valor("--resultado"), *r, op.tem("--detalhar"), kColunasSuperSete);
}

int online(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {}, {}, &arquivos);
    std::vector<std::string> linhas;
    // Each ticket read from the file becomes one line in online numbering.
    for (const auto& b : fechamentoDoArquivo(arquivos, superSete()))
        linhas.push_back(numeracaoOnline(b));
    imprimeLinhas(linhas);
    return 0;
}

} // namespace

// Super Sete closures: gerar, conferir, online and filtrar.
int comandoSuperSete(const std::vector<std::string>& args) {
    return despacha(args, {{"gerar", gerar},
                           {"conferir", conferir},
                           {"online", online},
                           {"filtrar", [](const auto& a) { return subcomandoFiltrar(a, superSete()); }}});
}

} // namespace kembra::cli
