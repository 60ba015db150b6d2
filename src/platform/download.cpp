/*
 * Runs one HTTP GET at a time into a GravacaoAtomica, each step after baixa running from the event
 * loop. baixa queues comeca, which emits iniciou, opens the temporary file, sends the request and
 * arms the total deadline; aoChegarDados writes each chunk under the size limit. Failures during
 * the transfer go through interrompe, which records a code and aborts the reply, so aoTerminar
 * decides the outcome. encerra then releases the transfer, logs it, emits terminou and calls the
 * conclusao; transferencia_ is non-null exactly while a transfer runs.
 */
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

#include <stdexcept>

namespace kembra {

namespace {

// The operator's results API refuses clients that do not look like a browser.
constexpr auto kAgente = QLatin1StringView(
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 "
    "Safari/537.36");

} // namespace

// One transfer: the reply, the temporary file and how it is to end.
struct Download::Transferencia {
    Conclusao conclusao;
    QUrl url;
    QPointer<QNetworkReply> resposta;
    std::unique_ptr<GravacaoAtomica> arquivo;
    bool cancelado = false;
    // Non-empty once interrompe ran: later data and the deadline timer are then ignored, and
    // aoTerminar ends with codigoLocal.
    QString erroLocal;
    int codigoLocal = Download::kErroArquivoLocal;
    QTimer prazo;
};

Download::Download(QObject* parent)
    : QObject(parent), rede_(new QNetworkAccessManager(this)) {
    // Redirects are followed except from HTTPS to HTTP.
    rede_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

Download::~Download() {
    if (transferencia_ && transferencia_->resposta) {
        QNetworkReply* r = transferencia_->resposta;
        // Disconnected first, so a finished emitted by the abort does not run aoTerminar on an
        // object being destroyed.
        disconnect(r, nullptr, this, nullptr);
        r->abort();
    }
}

bool Download::baixa(Conclusao conclusao) {
    if (transferencia_) return false;
    transferencia_ = std::make_unique<Transferencia>();
    transferencia_->conclusao = std::move(conclusao);
    // Every signal comes from the event loop, never from inside this call.
    QMetaObject::invokeMethod(this, &Download::comeca, Qt::QueuedConnection);
    return true;
}

void Download::cancela() {
    if (!transferencia_) return;
    transferencia_->cancelado = true;
    // Queued, so the reply is not aborted inside its own signal when cancela runs from a slot of
    // avancou; aoTerminar then sees cancelado.
    if (QNetworkReply* r = transferencia_->resposta)
        QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
}

void Download::comeca() {
    if (!transferencia_) return;
    if (!transferencia_->cancelado) Q_EMIT iniciou();
    // A slot may have called cancela().
    if (!transferencia_) return;
    Transferencia& t = *transferencia_;
    // Cancelled before the request: ends at once without creating a temporary file.
    if (t.cancelado) return encerra(true, QNetworkReply::OperationCanceledError, {});
    t.url = QUrl(url_.trimmed());

    // Written beside arquivo(), which it replaces only once the whole body is on disk.
    t.arquivo = std::make_unique<GravacaoAtomica>(arquivo_);
    if (!t.arquivo->abre()) return encerra(false, kErroArquivoLocal, t.arquivo->erro());

    QNetworkRequest pedido(t.url);
    pedido.setHeader(QNetworkRequest::UserAgentHeader, QString(kAgente));
    // Qt aborts the reply when no byte moves for tempoLimite_ ms, which shows up as
    // OperationCanceledError in aoTerminar.
    pedido.setTransferTimeout(tempoLimite_);
    QNetworkReply* r = rede_->get(pedido);
    t.resposta = r;
    // The transfer timeout restarts with every byte: a trickle is stopped by this one.
    t.prazo.setSingleShot(true);
    connect(&t.prazo, &QTimer::timeout, this, [this] {
        // Skipped when the transfer is gone or already stopped by a local error, so the first
        // reason is the one kept.
        if (!transferencia_ || !transferencia_->resposta || !transferencia_->erroLocal.isEmpty()) return;
        interrompe(kErroPrazoEsgotado,
                   QStringLiteral("Tempo total esgotado ao baixar ") + transferencia_->url.toString());
    });
    t.prazo.start(prazoTotal_);
    connect(r, &QNetworkReply::readyRead, this, &Download::aoChegarDados);
    connect(r, &QNetworkReply::downloadProgress, this, &Download::aoProgredir);
    connect(r, &QNetworkReply::finished, this, &Download::aoTerminar);
}

void Download::aoChegarDados() {
    if (!transferencia_) return;
    Transferencia& t = *transferencia_;
    QNetworkReply* r = t.resposta;
    if (!r) return;
    // Read before the checks, so the reply's buffer is drained even when the data is discarded.
    const QByteArray bloco = r->readAll();
    if (t.cancelado || !t.erroLocal.isEmpty()) return;
    // Example with the 64 MB default: 63 MB already in the file plus a 2 MB block stops the
    // transfer.
    if (t.arquivo->tamanho() + bloco.size() > tamanhoMaximo_)
        return interrompe(kErroTamanhoExcedido,
                          QStringLiteral("O arquivo passou do limite de %1 MB ao baixar %2")
                              .arg(tamanhoMaximo_ / (1024 * 1024))
                              .arg(t.url.toString()));
    if (!t.arquivo->grava(bloco)) interrompe(kErroArquivoLocal, t.arquivo->erro());
}

// Needs a running transfer. erroLocal is set first so the deadline and later readyRead do nothing;
// aoTerminar then ends with this code.
void Download::interrompe(int codigo, const QString& motivo) {
    Transferencia& t = *transferencia_;
    t.erroLocal = motivo;
    t.codigoLocal = codigo;
    if (QNetworkReply* r = t.resposta) QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
}

namespace {
// Redirect and error pages are not the file being fetched.
bool respostaDeArquivo(const QNetworkReply* r) {
    // No status attribute (a non-HTTP scheme) counts as the file; for HTTP only 2xx does, so a 404
    // or 302 page is never written.
    const QVariant codigo = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return !codigo.isValid() || (codigo.toInt() >= 200 && codigo.toInt() < 300);
}
} // namespace

void Download::aoProgredir(qint64 recebidos, qint64 total) {
    if (!transferencia_) return;
    const Transferencia& t = *transferencia_;
    if (t.cancelado || !t.resposta || t.resposta->error() != QNetworkReply::NoError ||
        !respostaDeArquivo(t.resposta))
        return;
    // A negative total means unknown size and is reported as 0.
    Q_EMIT avancou(recebidos, total < 0 ? 0 : total);
}

void Download::aoTerminar() {
    if (!transferencia_ || !transferencia_->resposta) return;
    Transferencia& t = *transferencia_;
    QNetworkReply* r = t.resposta;
    r->deleteLater();
    // Bytes still buffered when finished arrives are written before the outcome is decided.
    if (!t.cancelado && t.erroLocal.isEmpty() && r->bytesAvailable() > 0) aoChegarDados();

    // Outcomes are checked in priority order: cancellation, local error, stall timeout, network
    // error, non-2xx status, then finishing and renaming the file.
    if (t.cancelado) return encerra(true, QNetworkReply::OperationCanceledError, r->errorString());
    if (!t.erroLocal.isEmpty()) return encerra(false, t.codigoLocal, t.erroLocal);
    if (r->error() == QNetworkReply::OperationCanceledError) // nobody cancelled: the transfer timeout
        return encerra(false, QNetworkReply::TimeoutError,
                       QStringLiteral("Tempo de espera esgotado ao baixar ") + t.url.toString());
    if (r->error() != QNetworkReply::NoError) return encerra(false, r->error(), r->errorString());
    if (!respostaDeArquivo(r)) {
        const int codigo = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return encerra(false, QNetworkReply::UnknownContentError,
                       QStringLiteral("Resposta HTTP %1 sem o arquivo.").arg(codigo));
    }
    if (!t.arquivo->termina()) return encerra(false, kErroArquivoLocal, t.arquivo->erro());
    if (!t.arquivo->confirma()) return encerra(false, kErroArquivoLocal, t.arquivo->erro());
    encerra(false, 0, {});
}

void Download::encerra(bool cancelada, int codigo, const QString& texto) {
    // Free before the signal, so that its slots and the conclusao may start the next transfer; the
    // temporary file goes now.
    const std::unique_ptr<Transferencia> t = std::move(transferencia_);
    ultimoCodigo_ = codigo;
    ultimoErro_ = texto;
    ultimaCancelada_ = cancelada;
    // Query and user info are dropped so tokens and credentials in the URL never reach the log.
    const QString endereco = t->url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    if (cancelada)
        anota(QStringLiteral("Download interrompido: %1").arg(endereco));
    else if (codigo != 0)
        anota(QStringLiteral("Falha no download de %1: %2 (%3)").arg(endereco, texto).arg(codigo));
    else
        anota(QStringLiteral("Baixado %1").arg(endereco));
    // A late signal from this reply must not reach a transfer started by the slots below.
    if (t->resposta) disconnect(t->resposta, nullptr, this, nullptr);
    t->prazo.stop();
    // Destroying an unconfirmed GravacaoAtomica removes the temporary file.
    t->arquivo.reset();
    const bool sucesso = !cancelada && codigo == 0;
    // terminou always precedes conclusao, with the same flag.
    Q_EMIT terminou(sucesso);
    if (t->conclusao) t->conclusao(sucesso);
}

bool Download::baixaAguardando() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app) throw std::logic_error("baixaAguardando: sem QCoreApplication");
    if (QThread::currentThread() == app->thread() && app->inherits("QGuiApplication"))
        throw std::logic_error("baixaAguardando: use baixa na linha de execução das janelas");
    if (thread() != QThread::currentThread())
        throw std::logic_error("baixaAguardando: chamada fora da linha de execução do objeto");

    bool sucesso = false;
    QEventLoop laco;
    // The conclusao records the result and quits the local loop, so exec returns only after
    // encerra ran.
    const bool iniciada = baixa([&](bool s) {
        sucesso = s;
        laco.quit();
    });
    if (!iniciada) throw std::logic_error("baixaAguardando: outra transferência em andamento");
    laco.exec();
    return sucesso;
}

QString mensagemDaFalha(const Download& d) {
    switch (d.ultimoCodigo()) {
    case Download::kErroArquivoLocal: {
        QString motivo = d.ultimoErro();
        // The reason's final period is dropped, since the message adds its own: "Disco cheio."
        // gives "...: Disco cheio."
        if (motivo.endsWith(QLatin1Char('.'))) motivo.chop(1);
        return QStringLiteral("Não foi possível gravar o arquivo baixado em \"%1\": %2.")
            .arg(QDir::toNativeSeparators(d.arquivo()), motivo);
    }
    case Download::kErroTamanhoExcedido:
    case Download::kErroPrazoEsgotado:
        // These reasons carry no final period, so one is added.
        return d.ultimoErro() + QLatin1Char('.');
    default:
        return kMensagemErroDownload;
    }
}

bool aplicaProxy(bool usarProxy, const QString& servidor, const QString& porta) {
    bool ok = false;
    // Example: " 3128 " is trimmed to port 3128; "0", "70000" or "abc" fall back to the system
    // configuration, as does an empty server.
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
