// Fetches one URL into one local file, reporting progress and the end of the transfer through signals.
#pragma once

#include <QObject>
#include <QString>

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

// Every transfer asks for the body into a temporary file next to arquivo(), which replaces it only when the
// whole body arrived: a failed or cancelled transfer leaves an older copy as it was.
class Download : public QObject {
    Q_OBJECT

public:
    // ultimoCodigo(): 0 on success, else the QNetworkReply::NetworkError of the transfer, or one of these.
    // The local file could not be written (ultimoErro(): the system's reason).
    static constexpr int kErroArquivoLocal = -1;
    // The body passed tamanhoMaximo() or the transfer passed prazoTotal().
    static constexpr int kErroTamanhoExcedido = -3;
    static constexpr int kErroPrazoEsgotado = -4;
    static constexpr int kTempoLimitePadrao = 60000;
    // Every file the program fetches is far below these; they stop an endless or trickling answer.
    static constexpr qint64 kTamanhoMaximoPadrao = 64LL * 1024 * 1024;
    static constexpr int kPrazoTotalPadrao = 10 * 60 * 1000;

    using Conclusao = std::function<void(bool sucesso)>;

    explicit Download(QObject* parent = nullptr);
    ~Download() override;

    QString url() const { return url_; }
    void defineUrl(const QString& url) { url_ = url; }
    // The local file; its folder must exist.
    QString arquivo() const { return arquivo_; }
    void defineArquivo(const QString& caminho) { arquivo_ = caminho.trimmed(); }
    // Milliseconds without any data before the transfer fails.
    int tempoLimite() const { return tempoLimite_; }
    void defineTempoLimite(int ms) { tempoLimite_ = ms; }
    // Bytes the body may have.
    qint64 tamanhoMaximo() const { return tamanhoMaximo_; }
    void defineTamanhoMaximo(qint64 bytes) { tamanhoMaximo_ = bytes; }
    // Milliseconds the whole transfer may take, however the data trickles in.
    int prazoTotal() const { return prazoTotal_; }
    void definePrazoTotal(int ms) { prazoTotal_ = ms; }

    // Starts a transfer and returns at once; the signals and then `conclusao` come later from the event loop
    // of this object's thread. False (and nothing happens) while another transfer runs.
    bool baixa(Conclusao conclusao = {});
    // Aborts the running transfer, which then ends cancelled; also from a slot of iniciou or avancou.
    void cancela();
    bool emAndamento() const { return static_cast<bool>(transferencia_); }
    // How the last transfer ended, for callers that want more than terminou's flag.
    int ultimoCodigo() const { return ultimoCodigo_; }
    QString ultimoErro() const { return ultimoErro_; }
    bool ultimaCancelada() const { return ultimaCancelada_; }

    // For the command line and tests: runs the transfer in a local event loop and returns true exactly when
    // it succeeded. Refused (std::logic_error) in the main thread of a graphical application, whose window
    // must not be frozen nor re-entered: use baixa there.
    bool baixaAguardando();

    // Slots must not throw: Qt carries no exception through a signal.
Q_SIGNALS:
    // The transfer is about to ask for the URL.
    void iniciou();
    // Bytes of the body received so far; total is 0 while the size is unknown. The last report of a
    // successful transfer has recebidos == total, before the file is replaced.
    void avancou(qint64 recebidos, qint64 total);
    // Once per transfer, before the conclusao given to baixa; a slot may already start the next transfer.
    void terminou(bool sucesso);

private:
    struct Transferencia;
    void comeca();
    void aoChegarDados();
    void aoProgredir(qint64 recebidos, qint64 total);
    void aoTerminar();
    // Aborts the transfer, which then ends with this code and reason.
    void interrompe(int codigo, const QString& motivo);
    void encerra(bool cancelada, int codigo, const QString& texto);

    QString url_;
    QString arquivo_;
    int tempoLimite_ = kTempoLimitePadrao;
    qint64 tamanhoMaximo_ = kTamanhoMaximoPadrao;
    int prazoTotal_ = kPrazoTotalPadrao;
    int ultimoCodigo_ = 0;
    QString ultimoErro_;
    bool ultimaCancelada_ = false;
    QNetworkAccessManager* rede_;
    std::unique_ptr<Transferencia> transferencia_;
};

// "Usar Proxy para acessar internet": ticked with a server and a port 1..65535, every transfer of the program
// goes through that HTTP proxy; otherwise the system's proxy configuration applies. True when the given
// proxy is in force.
bool aplicaProxy(bool usarProxy, const QString& servidor, const QString& porta);

} // namespace kembra
