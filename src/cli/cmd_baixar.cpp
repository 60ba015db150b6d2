#include "argumentos.h"
#include "comandos.h"

#include "platform/download.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

#include <iostream>

namespace kembra::cli {

// Fetches one URL into one file through the program's downloader; progress on standard error.
int comandoBaixar(const std::vector<std::string>& args) {
    std::vector<std::string> posicionais;
    const Opcoes op(args, {}, {}, &posicionais);
    if (posicionais.size() != 2) throw ErroUso{"Informe a URL e o arquivo de destino."};
    const QUrl url(QString::fromStdString(posicionais[0]), QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1StringView("http") && url.scheme() != QLatin1StringView("https")) ||
        url.host().isEmpty())
        throw ErroUso{"URL inválida: \"" + posicionais[0] + "\"."};
    const QString arquivo = QString::fromStdString(posicionais[1]).trimmed();
    if (arquivo.isEmpty()) throw ErroUso{"Informe o arquivo de destino."};

    int argc = 1;
    char nome[] = "kembra-cli";
    char* argv[] = {nome, nullptr};
    QCoreApplication app(argc, argv);
    aplicaProxy(false, {}, {});

    Download baixador;
    baixador.defineUrl(url.toString());
    baixador.defineArquivo(arquivo);

    int ultimoPasso = -1;
    QObject::connect(&baixador, &Download::avancou, &baixador, [&ultimoPasso](qint64 posicao, qint64 maximo) {
        // One line per tenth, or per MiB when the size is unknown.
        const int passo = static_cast<int>(maximo > 0 ? posicao * 10 / maximo : posicao >> 20);
        if (passo == ultimoPasso) return;
        ultimoPasso = passo;
        if (maximo > 0)
            std::cerr << "Baixando: " << posicao * 100 / maximo << "% (" << posicao << " de " << maximo
                      << " bytes)\n";
        else
            std::cerr << "Baixando: " << posicao << " bytes\n";
    });

    // Ctrl+C cancels the transfer, also while it waits for data.
    instalaParar();
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &baixador, [&baixador] {
        if (paradoGlobal()) baixador.cancela();
    });
    vigia.start(200);

    if (baixador.baixaAguardando()) {
        std::cerr << "Arquivo gravado: " << baixador.arquivo().toStdString() << '\n';
        return 0;
    }
    const QString detalhe = baixador.ultimoErro();
    if (baixador.ultimaCancelada()) {
        std::cerr << "Transferência cancelada.\n";
    } else if (baixador.ultimoCodigo() == Download::kErroArquivoLocal) {
        // The transfer may have worked: what failed is the file here, so it is named.
        throw ErroArquivo{"Não foi possível gravar o arquivo \"" + baixador.arquivo().toStdString() +
                          "\": " + detalhe.toStdString()};
    } else {
        std::cerr << kMensagemErroDownload.toStdString() << '\n';
        if (!detalhe.isEmpty()) std::cerr << detalhe.toStdString() << '\n';
    }
    return 1;
}

} // namespace kembra::cli
