#include "download.h"

#include "diario.h"
#include "gravacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <array>
#include <stdexcept>

namespace kembra {

namespace {

constexpr std::array<const char*, 34> kNomesStatus = {
    "NULL",
    "Finding resource",
    "Connecting",
    "Redirecting",
    "Begin download data",
    "Downloading data",
    "End download data",
    "Begin download components",
    "Installing components",
    "End download components",
    "Using cached copy",
    "Sending request",
    "Classid available",
    "Mime type available",
    "Cache filename available",
    "Begin sync operation",
    "End sync operation",
    "Begin upload data",
    "Uploading data",
    "End uploading data",
    "Protocol classid",
    "Encoding",
    "Verfied mime type available",
    "Class install location",
    "Decoding",
    "Loading mime handler",
    "Content disposition attach",
    "Filter report mime type",
    "Clsid can instantiate",
    "Iunknown available",
    "Direct bind",
    "Raw mime type",
    "Proxy detecting",
    "Accept ranges",
};

// The operator's results API refuses clients that do not look like a browser.
constexpr auto kAgente = QLatin1StringView(
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 "
    "Safari/537.36");

constexpr int kErroManipulador = -2;

} // namespace

TDownloadStatus statusDoCodigo(int codigo) {
    if (codigo < 0 || codigo >= static_cast<int>(kNomesStatus.size())) return TDownloadStatus::Null;
    return static_cast<TDownloadStatus>(codigo);
}

QString nomeDoStatus(TDownloadStatus status) {
    return QLatin1StringView(
        kNomesStatus[static_cast<std::size_t>(statusDoCodigo(static_cast<int>(status)))]);
}

// One transfer: the reply, the temporary file and what the handlers left behind.
struct Download::Transferencia {
    TLWConclusao conclusao;
    QUrl url;
    QPointer<QNetworkReply> resposta;
    std::unique_ptr<GravacaoAtomica> arquivo;
    bool downloadingRelatado = false;
    bool dadosIniciados = false;
    bool cancelado = false;
    QString erroLocal;
    int codigoLocal = Download::kErroArquivoLocal;
    QTimer prazo;
    std::exception_ptr excecao;
};

Download::Download(QObject* parent)
    : QObject(parent), rede_(new QNetworkAccessManager(this)) {
    rede_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

Download::~Download() {
    if (transferencia_ && transferencia_->resposta) {
        QNetworkReply* r = transferencia_->resposta;
        disconnect(r, nullptr, this, nullptr);
        r->abort();
    }
}

bool Download::baixa(TLWConclusao conclusao) {
    if (transferencia_) return false;
    transferencia_ = std::make_unique<Transferencia>();
    transferencia_->conclusao = std::move(conclusao);
    // Every event comes from the event loop, never from inside this call.
    QMetaObject::invokeMethod(this, &Download::comeca, Qt::QueuedConnection);
    return true;
}

void Download::cancela() {
    if (!transferencia_) return;
    transferencia_->cancelado = true;
    if (QNetworkReply* r = transferencia_->resposta)
        QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
}

void Download::guardaExcecao() {
    if (transferencia_) transferencia_->excecao = std::current_exception();
}

void Download::comeca() {
    if (!transferencia_) return;
    Transferencia& t = *transferencia_;
    if (t.cancelado) return encerra(true, false, QNetworkReply::OperationCanceledError, {});
    try {
        if (OnBegin) OnBegin();
    } catch (...) {
        guardaExcecao();
        return encerra(false, true, kErroManipulador, QStringLiteral("Falha ao iniciar a transferência."));
    }
    t.url = QUrl(url_.trimmed());
    // A handler may also have called cancela().
    if (t.cancelado || !relataProgresso(0, 0, TDownloadStatus::FindingResource, t.url.host()) || t.cancelado)
        return encerra(true, false, QNetworkReply::OperationCanceledError, {});

    // Written beside FilePath, which it replaces only once the whole body is on disk.
    t.arquivo = std::make_unique<GravacaoAtomica>(arquivo_);
    if (!t.arquivo->abre()) return encerra(false, true, kErroArquivoLocal, t.arquivo->erro());

    QNetworkRequest pedido(t.url);
    pedido.setHeader(QNetworkRequest::UserAgentHeader, QString(kAgente));
    pedido.setTransferTimeout(tempoLimite_);
    QNetworkReply* r = rede_->get(pedido);
    t.resposta = r;
    // The transfer timeout restarts with every byte: a trickle is stopped by this one.
    t.prazo.setSingleShot(true);
    connect(&t.prazo, &QTimer::timeout, this, [this] {
        if (!transferencia_ || !transferencia_->resposta || !transferencia_->erroLocal.isEmpty()) return;
        interrompe(kErroPrazoEsgotado,
                   QStringLiteral("Tempo total esgotado ao baixar ") + transferencia_->url.toString());
    });
    t.prazo.start(prazoTotal_);
    const auto relata = [this](TDownloadStatus status, const QString& extra) {
        if (transferencia_ && !transferencia_->cancelado) relataProgresso(0, 0, status, extra);
    };
    connect(r, &QNetworkReply::socketStartedConnecting, this,
            [relata, host = t.url.host()] { relata(TDownloadStatus::Connecting, host); });
    connect(r, &QNetworkReply::requestSent, this,
            [relata, u = t.url.toString()] { relata(TDownloadStatus::SendingRequest, u); });
    connect(r, &QNetworkReply::redirected, this,
            [relata](const QUrl& destino) { relata(TDownloadStatus::Redirecting, destino.toString()); });
    connect(r, &QNetworkReply::metaDataChanged, this, [relata, r] {
        const QString tipo = r->header(QNetworkRequest::ContentTypeHeader).toString();
        if (!tipo.isEmpty()) relata(TDownloadStatus::MimeTypeAvailable, tipo);
    });
    connect(r, &QNetworkReply::readyRead, this, &Download::aoChegarDados);
    connect(r, &QNetworkReply::downloadProgress, this, &Download::aoProgredir);
    connect(r, &QNetworkReply::finished, this, &Download::aoTerminar);
}

bool Download::relataProgresso(qint64 posicao, qint64 maximo, TDownloadStatus status,
                                                const QString& extra) {
    bool cancel = false;
    try {
        if (OnProgress) OnProgress(posicao, maximo, status, nomeDoStatus(status), extra, cancel);
    } catch (...) {
        guardaExcecao();
        cancel = true;
    }
    if (cancel) cancela();
    return !cancel;
}

void Download::aoChegarDados() {
    if (!transferencia_) return;
    Transferencia& t = *transferencia_;
    QNetworkReply* r = t.resposta;
    if (!r) return;
    const QByteArray bloco = r->readAll();
    if (t.cancelado || !t.erroLocal.isEmpty()) return;
    if (t.arquivo->tamanho() + bloco.size() > tamanhoMaximo_)
        return interrompe(kErroTamanhoExcedido,
                          QStringLiteral("O arquivo passou do limite de %1 MB ao baixar %2")
                              .arg(tamanhoMaximo_ / (1024 * 1024))
                              .arg(t.url.toString()));
    if (!t.arquivo->grava(bloco)) interrompe(kErroArquivoLocal, t.arquivo->erro());
}

void Download::interrompe(int codigo, const QString& motivo) {
    Transferencia& t = *transferencia_;
    t.erroLocal = motivo;
    t.codigoLocal = codigo;
    if (QNetworkReply* r = t.resposta) QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
}

namespace {
// Redirect and error pages are not the file being fetched.
bool respostaDeArquivo(const QNetworkReply* r) {
    const QVariant codigo = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return !codigo.isValid() || (codigo.toInt() >= 200 && codigo.toInt() < 300);
}
} // namespace

void Download::aoProgredir(qint64 recebidos, qint64 total) {
    if (!transferencia_) return;
    Transferencia& t = *transferencia_;
    if (t.cancelado || !t.resposta || t.resposta->error() != QNetworkReply::NoError ||
        !respostaDeArquivo(t.resposta))
        return;
    const qint64 maximo = total < 0 ? 0 : total;
    const QString u = t.url.toString();
    if (!t.dadosIniciados) {
        t.dadosIniciados = true;
        if (!relataProgresso(recebidos, maximo, TDownloadStatus::BeginDownloadData, u)) return;
    }
    if (!t.downloadingRelatado) {
        t.downloadingRelatado = true;
        bool cancel = false;
        try {
            if (OnDownloading) OnDownloading(maximo, cancel);
        } catch (...) {
            guardaExcecao();
            cancel = true;
        }
        if (cancel) return cancela();
    }
    relataProgresso(recebidos, maximo, TDownloadStatus::DownloadingData, u);
}

void Download::aoTerminar() {
    if (!transferencia_ || !transferencia_->resposta) return;
    Transferencia& t = *transferencia_;
    QNetworkReply* r = t.resposta;
    r->deleteLater();
    if (!t.cancelado && t.erroLocal.isEmpty() && r->bytesAvailable() > 0) aoChegarDados();

    if (t.cancelado) return encerra(true, false, QNetworkReply::OperationCanceledError, r->errorString());
    if (!t.erroLocal.isEmpty()) return encerra(false, true, t.codigoLocal, t.erroLocal);
    if (r->error() == QNetworkReply::OperationCanceledError) // nobody cancelled: the transfer timeout
        return encerra(false, true, QNetworkReply::TimeoutError,
                       QStringLiteral("Tempo de espera esgotado ao baixar ") + t.url.toString());
    if (r->error() != QNetworkReply::NoError) return encerra(false, true, r->error(), r->errorString());
    if (!respostaDeArquivo(r)) {
        const int codigo = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return encerra(false, true, QNetworkReply::UnknownContentError,
                       QStringLiteral("Resposta HTTP %1 sem o arquivo.").arg(codigo));
    }
    if (!t.arquivo->termina()) return encerra(false, true, kErroArquivoLocal, t.arquivo->erro());
    const qint64 tamanho = t.arquivo->tamanho();
    if (!relataProgresso(tamanho, tamanho, TDownloadStatus::EndDownloadData, t.url.toString()))
        return encerra(true, false, QNetworkReply::OperationCanceledError, {});
    if (!t.arquivo->confirma()) return encerra(false, true, kErroArquivoLocal, t.arquivo->erro());
    encerra(false, false, 0, {});
}

void Download::encerra(bool abortado, bool erro, int codigo, const QString& texto) {
    // Free before the handlers run, so that they may start the next transfer; the temporary file goes now.
    const std::unique_ptr<Transferencia> t = std::move(transferencia_);
    ultimoCodigo_ = codigo;
    ultimoErro_ = texto;
    const QString endereco = t->url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    if (abortado)
        anota(QStringLiteral("Download interrompido: %1").arg(endereco));
    else if (erro)
        anota(QStringLiteral("Falha no download de %1: %2 (%3)").arg(endereco, texto).arg(codigo));
    else
        anota(QStringLiteral("Baixado %1").arg(endereco));
    if (t->resposta) disconnect(t->resposta, nullptr, this, nullptr);
    t->prazo.stop();
    t->arquivo.reset();
    try {
        if (OnEnd) OnEnd(abortado, erro, codigo, texto);
    } catch (...) {
        t->excecao = std::current_exception();
    }
    if (t->conclusao) t->conclusao(!abortado && !erro, t->excecao);
}

bool Download::baixaAguardando() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app) throw std::logic_error("baixaAguardando: sem QCoreApplication");
    if (QThread::currentThread() == app->thread() && app->inherits("QGuiApplication"))
        throw std::logic_error("baixaAguardando: use baixa na linha de execução das janelas");
    if (thread() != QThread::currentThread())
        throw std::logic_error("baixaAguardando: chamada fora da linha de execução do objeto");

    bool sucesso = false;
    std::exception_ptr excecao;
    QEventLoop laco;
    const bool iniciada = baixa([&](bool s, std::exception_ptr e) {
        sucesso = s;
        excecao = std::move(e);
        laco.quit();
    });
    if (!iniciada) throw std::logic_error("baixaAguardando: outra transferência em andamento");
    laco.exec();
    if (excecao) std::rethrow_exception(excecao);
    return sucesso;
}

QString mensagemDaFalha(const Download& d) {
    switch (d.ultimoCodigo()) {
    case Download::kErroArquivoLocal: {
        QString motivo = d.ultimoErro();
        if (motivo.endsWith(QLatin1Char('.'))) motivo.chop(1);
        return QStringLiteral("Não foi possível gravar o arquivo baixado em \"%1\": %2.")
            .arg(QDir::toNativeSeparators(d.FilePath()), motivo);
    }
    case Download::kErroTamanhoExcedido:
    case Download::kErroPrazoEsgotado:
        return d.ultimoErro() + QLatin1Char('.');
    default:
        return kMensagemErroDownload;
    }
}

bool aplicaProxy(bool usarProxy, const QString& servidor, const QString& porta) {
    bool ok = false;
    const int numero = porta.trimmed().toInt(&ok);
    const QString host = servidor.trimmed();
    if (usarProxy && ok && numero > 0 && numero <= 65535 && !host.isEmpty()) {
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(numero)));
        return true;
    }
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    return false;
}

} // namespace kembra
