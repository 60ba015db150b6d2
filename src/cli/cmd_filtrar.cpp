#include "argumentos.h"
#include "comandos.h"

#include "core/filtros.h"
#include "platform/texto.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace kembra::cli {

namespace {

std::vector<std::string> linhasDe(const std::string& arquivo) {
    QStringList linhas;
    if (!leArquivoTexto(QString::fromStdString(arquivo), linhas))
        throw ErroUso{"Não foi possível ler o arquivo \"" + arquivo + "\"."};
    std::vector<std::string> r;
    for (const QString& l : linhas) r.push_back(l.toStdString());
    return r;
}

} // namespace

// Applies every entry of a filter file to the tickets read, as "Aplicar filtro" does.
int comandoFiltrar(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {"--filtro", "--jogo", "--marcado", "--fechamento", "--conferencia", "--descartes"}, {},
                    &arquivos);
    op.exige({"--filtro"});
    if (arquivos.size() > 1) throw ErroUso{"Informe no máximo um arquivo de bilhetes."};
    if (op.tem("--jogo")) leJogo(op, {});
    const int marcado = static_cast<int>(op.inteiro("--marcado", 1, 100, 0));
    const int quantosDescartes = static_cast<int>(op.inteiro("--descartes", 0, 1000000, 0));

    std::vector<EntradaFiltro> compilados;
    try {
        compilados = compilafiltros(filtrosDoKbf(linhasDe(op.valor("--filtro"))));
    } catch (const ErroFiltro& e) {
        throw ErroUso{e.what()};
    }
    const std::vector<std::string> fechamento = op.tem("--fechamento") ? linhasDe(op.valor("--fechamento"))
                                                                        : std::vector<std::string>{};
    const std::vector<std::string> conferencia = op.tem("--conferencia") ? linhasDe(op.valor("--conferencia"))
                                                                          : std::vector<std::string>{};
    ContextoFiltro contexto;
    contexto.fechamento = [&fechamento]() -> const std::vector<std::string>& { return fechamento; };
    contexto.conferencia = [&conferencia]() -> const std::vector<std::string>& { return conferencia; };
    AvaliadorFiltro avaliador(std::move(compilados), contexto);
    if (quantosDescartes > 0) avaliador.ativaDescartes(quantosDescartes);

    std::vector<std::string> entrada;
    if (arquivos.empty()) {
        for (std::string l; std::getline(std::cin, l);) entrada.push_back(l);
    } else {
        entrada = linhasDe(arquivos.front());
    }
    std::string saida;
    std::size_t lidos = 0;
    std::size_t mantidos = 0;
    for (const auto& l : entrada) {
        const auto bilhete = marcado > 0 ? corrigelinha(l, marcado) : leiaBilhete(l);
        if (!bilhete) continue;
        ++lidos;
        if (!avaliador.mantem(*bilhete)) continue;
        ++mantidos;
        saida += apara(*bilhete);
        saida += '\n';
    }
    std::fwrite(saida.data(), 1, saida.size(), stdout);
    std::fflush(stdout);
    for (const auto& m : avaliador.mensagens()) std::cerr << m << '\n';
    for (const auto& d : avaliador.linhasDescartes()) std::cerr << d << '\n';
    std::cerr << mantidos << ". Sendo " << (lidos - mantidos) << " eliminados pelo filtro.\n";
    return avaliador.mensagens().empty() ? 0 : 1;
}

} // namespace kembra::cli
