/*
 * Helpers shared by the side-game commands: they read closure files and filter lists into masks,
 * parse per-position selections, dispatch subcommands and print tickets. A JogoCli bundles a
 * game's width, ticket and pattern readers, text formatter and format message. fechamentoDoArquivo
 * and subcomandoFiltrar pass it down to the lower readers. Tickets go to standard output in one
 * joined write, while counts and interruption notices go to standard error.
 */
#include "laterais.h"

#include "argumentos.h"

#include <iostream>

namespace kembra::cli {

FiltroLateral leFiltroLateralDe(const std::string& arquivo, const LeitorMascara& padrao) {
    auto itens = leArquivoFiltroLateral(linhasDe(arquivo));
    if (itens.empty()) throw ErroUso{"O arquivo \"" + arquivo + "\" não tem filtros."};
    // Every entry is marked active before compiling, and only the first invalid entry is reported.
    for (auto& i : itens)
        i.marcado = true;
    std::vector<std::string> invalidos;
    FiltroLateral f = compilaFiltroLateral(itens, padrao, &invalidos);
    if (!invalidos.empty())
        throw ErroUso{"Filtro inválido em \"" + arquivo + "\": " + invalidos.front() + "."};
    return f;
}

std::vector<Mascara> leFechamentoLateralDe(const std::string& arquivo, std::size_t largura,
                                           const LeitorMascara& bilhete, const std::string& mensagemFormato) {
    // Having no value means the lines do not fit the width; a line the ticket reader rejects
    // throws the same format message.
    const auto linhas = leFechamentoLateral(linhasDe(arquivo), largura);
    if (!linhas) throw ErroUso{mensagemFormato};
    std::vector<Mascara> r;
    for (const auto& l : *linhas) {
        const auto m = bilhete(l);
        if (!m) throw ErroUso{mensagemFormato};
        r.push_back(*m);
    }
    return r;
}

Mascara selecaoPorGrupos(const std::string& texto, const RegrasLaterais& regras, int (*valor)(char)) {
    Mascara m;
    int p = 0;
    // Groups are split on spaces, and the empty groups left by repeated spaces are skipped. With 3
    // positions and a valor giving 0 for '0' and 1 for '1', "01 0 1" marks both values at position
    // 1 and one value each at positions 2 and 3.
    for (const auto g : divide(apara(texto), " ")) {
        if (g.empty()) continue;
        // A group beyond the last position throws before any of its characters are read.
        if (p >= regras.posicoes)
            throw ErroUso{"Seleção com mais de " + std::to_string(regras.posicoes) + " grupos."};
        for (char c : g) {
            const int v = valor(c);
            if (v < 0 || v >= regras.valores)
                throw ErroUso{"Seleção inválida: \"" + std::string(g) + "\" no grupo " +
                              std::to_string(p + 1) + "."};
            m.marca(regras.bit(p, v));
        }
        ++p;
    }
    // Fewer groups than positions also throws, so a returned mask always covers every position.
    if (p != regras.posicoes)
        throw ErroUso{"Informe " + std::to_string(regras.posicoes) + " grupos na seleção, um por posição."};
    return m;
}

int confereLateral(const std::vector<Mascara>& bilhetes,
                   const std::function<std::string(const Mascara&)>& texto, const std::string& resultado,
                   const Mascara& mascaraResultado, bool detalhar, int maximo) {
    // Always returns 0; the report comes back as lines and is printed in one block.
    imprimeLinhas(conferenciaLateral(bilhetes, texto, resultado, mascaraResultado, false, detalhar, maximo));
    return 0;
}

int imprimeGerados(const std::vector<Mascara>& bilhetes,
                   const std::function<std::string(const Mascara&)>& texto) {
    std::vector<std::string> linhas;
    linhas.reserve(bilhetes.size());
    for (const auto& b : bilhetes)
        linhas.push_back(texto(b));
    imprimeLinhas(linhas);
    // Tickets generated before the stop are still printed, and the status then becomes 1.
    if (!paradoGlobal()) return 0;
    std::cerr << "Geração interrompida.\n";
    return 1;
}

FiltroLateral filtroLateralDaOpcao(const Opcoes& op, const LeitorMascara& padrao) {
    return op.tem("--filtro") ? leFiltroLateralDe(op.valor("--filtro"), padrao) : FiltroLateral{};
}

AleatorioPadrao aleatorioDaOpcao(const Opcoes& op) {
    if (!op.tem("--semente")) return AleatorioPadrao();
    // The seed must lie within 0..INT64_MAX before it is widened to unsigned.
    return AleatorioPadrao(static_cast<std::uint64_t>(op.inteiro("--semente", 0, INT64_MAX)));
}

std::vector<Mascara> fechamentoDoArquivo(const std::vector<std::string>& arquivos, const JogoCli& jogo) {
    if (arquivos.size() != 1) throw ErroUso{"Informe o arquivo do fechamento."};
    return leFechamentoLateralDe(arquivos[0], jogo.largura, jogo.bilhete, jogo.mensagemFormato);
}

int subcomandoFiltrar(const std::vector<std::string>& args, const JogoCli& jogo) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {"--filtro"}, {}, &arquivos);
    op.exige({"--filtro"});
    return filtraLateral(fechamentoDoArquivo(arquivos, jogo),
                         leFiltroLateralDe(op.valor("--filtro"), jogo.padrao), jogo.texto);
}

int despacha(const std::vector<std::string>& args, const Subcomandos& subcomandos) {
    std::string nomes;
    for (const auto& [nome, _] : subcomandos)
        nomes += (nomes.empty() ? "" : ", ") + nome;
    if (args.empty()) throw ErroUso{"Informe o subcomando: " + nomes + "."};
    const auto it = subcomandos.find(args[0]);
    if (it == subcomandos.end())
        throw ErroUso{"Subcomando desconhecido: \"" + args[0] + "\" (use " + nomes + ")."};
    // The handler receives the arguments after the subcommand name.
    return it->second({args.begin() + 1, args.end()});
}

void imprimeLinhas(const std::vector<std::string>& linhas) {
    std::string saida;
    for (const auto& l : linhas)
        saida += l + '\n';
    // The whole output is built first and written in one call, then flushed.
    std::fwrite(saida.data(), 1, saida.size(), stdout);
    std::fflush(stdout);
}

int filtraLateral(const std::vector<Mascara>& bilhetes, const FiltroLateral& filtro,
                  const std::function<std::string(const Mascara&)>& texto) {
    std::vector<std::string> mantidos;
    for (const auto& b : bilhetes)
        if (filtro.aceita(b)) mantidos.push_back(texto(b));
    imprimeLinhas(mantidos);
    // The removed count is the difference between the input size and the number of kept tickets.
    std::cerr << "Antes do Filtro: " << bilhetes.size() << '\n'
              << "Eliminados pelo filtro: " << bilhetes.size() - mantidos.size() << '\n';
    return 0;
}

} // namespace kembra::cli
