// Fetches one URL into one local file, reporting progress and the end of the transfer through handlers.
#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace kembra {

// Shown by callers when a transfer ends with an error.
inline const QString kMensagemErroDownload =
    QStringLiteral("Ocorreu erro ao tentar baixar o arquivo solicitado. Pode ser que ele não exista ou há "
                   "erro de conexão com a Internet.");

class Download;
// What to show when the last transfer of `d` failed: kMensagemErroDownload for a network failure, the local
// write error with the system's reason, or the size or time limit that stopped it.
QString mensagemDaFalha(const Download& d);

// Bind status codes 0..33 of the progress reports.
enum class TDownloadStatus : int {
    Null = 0,
    FindingResource,
    Connecting,
    Redirecting,
    BeginDownloadData,
    DownloadingData,
    EndDownloadData,
    BeginDownloadComponents,
    InstallingComponents,
    EndDownloadComponents,
    UsingCachedCopy,
    SendingRequest,
    ClassidAvailable,
    MimeTypeAvailable,
    CacheFilenameAvailable,
    BeginSyncOperation,
    EndSyncOperation,
    BeginUploadData,
    UploadingData,
    EndUploadingData,
    ProtocolClassid,
    Encoding,
    VerifiedMimeTypeAvailable,
    ClassInstallLocation,
    Decoding,
    LoadingMimeHandler,
    ContentDispositionAttach,
    FilterReportMimeType,
    ClsidCanInstantiate,
    IunknownAvailable,
    DirectBind,
    RawMimeType,
    ProxyDetecting,
    AcceptRanges,
};

// A code above 33 (or below 0) is status 0.
TDownloadStatus statusDoCodigo(int codigo);
QString nomeDoStatus(TDownloadStatus status);

// Handlers; setting `cancel` aborts the transfer. A handler that throws also aborts it (begin: fails it);
// the exception is carried and raised once the transfer has ended.
using TLWOnBegin = std::function<void()>;
using TLWOnDownloading = std::function<void(qint64 size, bool& cancel)>;
using TLWDOnProgress =
    std::function<void(qint64 position, qint64 max, TDownloadStatus status, const QString& statusStr,
                       const QString& extraInfoStr, bool& cancel)>;
// errorCode: 0 on success, else the QNetworkReply::NetworkError of the transfer, or
// Download::kErroArquivoLocal when the local file could not be written (ErrorStr: the
// system's reason), kErroTamanhoExcedido or kErroPrazoEsgotado.
using TOnDownloadEnded =
    std::function<void(bool aborted, bool Error, int errorCode, const QString& ErrorStr)>;
// Called after OnEnd; `excecao` is what a handler threw, if anything.
using TLWConclusao = std::function<void(bool sucesso, std::exception_ptr excecao)>;

// Every transfer asks for the body into a temporary file next to FilePath, which replaces FilePath only when
// the whole body arrived: a failed or cancelled transfer leaves an older copy as it was.
class Download : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Url READ Url WRITE setUrl)
    Q_PROPERTY(QString DestinationFolder READ DestinationFolder WRITE setDestinationFolder)
    Q_PROPERTY(QString FilePath READ FilePath WRITE setFilePath)

public:
    static constexpr int kErroArquivoLocal = -1;
    // The body passed tamanhoMaximo() or the transfer passed prazoTotal().
    static constexpr int kErroTamanhoExcedido = -3;
    static constexpr int kErroPrazoEsgotado = -4;
    static constexpr int kTempoLimitePadrao = 60000;
    // Every file the program fetches is far below these; they stop an endless or trickling answer.
    static constexpr qint64 kTamanhoMaximoPadrao = 64LL * 1024 * 1024;
    static constexpr int kPrazoTotalPadrao = 10 * 60 * 1000;

    explicit Download(QObject* parent = nullptr);
    ~Download() override;

    QString Url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }
    QString DestinationFolder() const { return pasta_; }
    void setDestinationFolder(const QString& pasta) { pasta_ = pasta; }
    QString FilePath() const { return arquivo_; }
    void setFilePath(const QString& caminho) { arquivo_ = caminho.trimmed(); }
    // Milliseconds without any data before the transfer fails.
    int tempoLimite() const { return tempoLimite_; }
    void setTempoLimite(int ms) { tempoLimite_ = ms; }
    // Bytes the body may have.
    qint64 tamanhoMaximo() const { return tamanhoMaximo_; }
    void setTamanhoMaximo(qint64 bytes) { tamanhoMaximo_ = bytes; }
    // Milliseconds the whole transfer may take, however the data trickles in.
    int prazoTotal() const { return prazoTotal_; }
    void setPrazoTotal(int ms) { prazoTotal_ = ms; }

    TLWOnBegin OnBegin;
    TLWOnDownloading OnDownloading;
    TLWDOnProgress OnProgress;
    TOnDownloadEnded OnEnd;

    // Starts a transfer and returns at once; every handler and then `conclusao` run later from the event
    // loop of this object's thread. False (and nothing happens) while another transfer runs.
    bool baixa(TLWConclusao conclusao = {});
    // Aborts the running transfer as a handler's cancel would.
    void cancela();
    bool emAndamento() const { return static_cast<bool>(transferencia_); }
    // How the last transfer ended (the OnEnd values), for callers that do not handle OnEnd themselves.
    int ultimoCodigo() const { return ultimoCodigo_; }
    QString ultimoErro() const { return ultimoErro_; }

    // For the command line and tests: runs the transfer in a local event loop and returns true exactly when
    // it succeeded; an exception from a handler is raised here. Refused (std::logic_error) in the main thread
    // of a graphical application, whose window must not be frozen nor re-entered: use baixa there.
    bool baixaAguardando();

private:
    struct Transferencia;
    void comeca();
    void aoChegarDados();
    void aoProgredir(qint64 recebidos, qint64 total);
    void aoTerminar();
    // False when a handler cancelled or threw; the transfer is then being aborted.
    bool relataProgresso(qint64 posicao, qint64 maximo, TDownloadStatus status, const QString& extra);
    void guardaExcecao();
    // Aborts the transfer, which then ends with this code and reason.
    void interrompe(int codigo, const QString& motivo);
    void encerra(bool abortado, bool erro, int codigo, const QString& texto);

    QString url_;
    QString pasta_;
    QString arquivo_;
    int tempoLimite_ = kTempoLimitePadrao;
    qint64 tamanhoMaximo_ = kTamanhoMaximoPadrao;
    int prazoTotal_ = kPrazoTotalPadrao;
    int ultimoCodigo_ = 0;
    QString ultimoErro_;
    QNetworkAccessManager* rede_;
    std::unique_ptr<Transferencia> transferencia_;
};

// "Usar Proxy para acessar internet": ticked with a server and a port 1..65535, every transfer of the program
// goes through that HTTP proxy; otherwise the system's proxy configuration applies. True when the given
// proxy is in force.
bool aplicaProxy(bool usarProxy, const QString& servidor, const QString& porta);

} // namespace kembra
