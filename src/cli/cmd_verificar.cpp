#include "argumentos.h"
#include "comandos.h"

#include "core/aleatorio.h"
#include "core/bilhete.h"
#include "core/catalogo.h"
#include "core/geracao.h"
#include "core/verificacao.h"
#include "platform/texto.h"

#include <iostream>
#include <optional>

namespace kembra::cli {


// Verifies a closure file: the last line on standard output is the final counter text.
int comandoVerificar(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    std::set<std::string> aceitas = kOpcoesCriterio;
    aceitas.insert({"--saida", "--threads", "--semente"});
    const Opcoes op(args, aceitas, {"--completar"}, &arquivos);
    if (arquivos.size() != 1) throw ErroUso{"Informe um único arquivo de fechamento."};
    const CriterioLido lido = leCriterio(op, "OU");
    const TModalidade* jogo = lido.jogo;

    EntradaVerificacao e;
    e.criterio = lido.criterio;
    e.tabelavariaveis = lido.tabelavariaveis;
    e.fixos = lido.fixos;
    e.completar = op.tem("--completar");
    e.threads = static_cast<unsigned>(op.inteiro("--threads", 1, 1024, 0));
    std::optional<AleatorioPadrao> rng;
    if (op.tem("--semente"))
        rng.emplace(static_cast<std::uint64_t>(op.inteiro("--semente", 0, INT64_MAX)));
    else
        rng.emplace();

    // Matrices for a condition above the ticket size are built covered.
    if (jogo->condicaoAcimaDoMarcado && e.criterio.condicao > e.criterio.marcado) {
        std::cerr << kMensagemVerificarOutros << '\n';
        return 1;
    }

    const std::string& arquivo = arquivos.front();
    QStringList texto;
    if (!leArquivoTexto(QString::fromStdString(arquivo), texto))
        throw ErroUso{"Não foi possível ler o arquivo \"" + arquivo + "\"."};
    std::vector<std::string> fechamento;
    std::size_t ignoradas = 0;
    for (const QString& l : texto) {
        const std::string linha = l.toStdString();
        if (linha.find("//") != std::string::npos || apara(linha).empty()) continue;
        if (const auto bilhete = corrigelinha(linha, e.criterio.marcado))
            fechamento.push_back(*bilhete);
        else
            ++ignoradas;
    }
    if (ignoradas > 0)
        std::cerr << "Aviso: " << ignoradas << " linha(s) sem " << e.criterio.marcado
                  << " números ignorada(s).\n";

    if (fechamento.empty()) {
        std::cerr << kMensagemFechamentoVazio << '\n';
        return 1;
    }

    std::atomic<bool>& parado = paradoGlobal();
    instalaParar();
    ProgressoVerificacao prog;
    ResultadoVerificacao r;
    try {
        r = testagarantia(e, std::move(fechamento), parado, prog, *rng);
    } catch (const ErroArquitetura32&) {
        std::cerr << kMensagem32BitsValidar << '\n';
        return 1;
    }

    if (op.tem("--saida")) {
        QStringList linhas;
        for (const auto& b : r.fechamento)
            linhas << QString::fromStdString(std::string(apara(b)));
        if (!gravaArquivoTexto(QString::fromStdString(op.valor("--saida")), linhas))
            throw ErroUso{"Não foi possível gravar o arquivo \"" + op.valor("--saida") + "\"."};
    }
    std::cout << r.rotulo << '\n';
    return 0;
}

} // namespace kembra::cli
