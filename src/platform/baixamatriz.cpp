/*
 * Downloads one matrix zip from the product site and unpacks its text files into the player's
 * matrix folder. prepara checks the name, creates a fresh temporary folder and points the Download
 * object at the URL and at a zip file inside it. conclui then sorts the outcome into a local write
 * error, a matrix missing on the site or an extraction result, and it releases the temporary
 * folder. inicia runs this asynchronously through a callback, while baixaAguardando blocks. The
 * temporary folder exists only from prepara until conclui, or until a failed start or an
 * exception.
 */
#include "baixamatriz.h"

#include "core/enderecos.h"
#include "core/sitefora.h"
#include "platform/zip.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kembra {

namespace {

// prepara and conclui both build the zip path here, so the download writes the file that the
// extraction reads; it needs temporaria_ to be set.
QString arquivoZip(const QTemporaryDir& dir) {
    return dir.filePath(QStringLiteral("matriz.zip"));
}

} // namespace

// The host is taken from the configured base, and the kSemSiteMatrizes text is appended after it.
QString mensagemMatrizInexistente(const QString& baseSite) {
    return QStringLiteral("Matriz solicitada não existe no site ") +
           QString::fromStdString(hostDe(baseSite.toStdString())) + QStringLiteral(". ") +
           QString::fromUtf8(kSemSiteMatrizes.data(), static_cast<qsizetype>(kSemSiteMatrizes.size()));
}

QString urlMatriz(const QString& baseSite, const QString& arquivoMatriz) {
    return QString::fromStdString(
        juntaUrl(baseSite.toStdString(), caminhoMatriz(arquivoMatriz.trimmed().toStdString())));
}

BaixaMatriz::BaixaMatriz(QObject* parent) : QObject(parent) {}

BaixaMatriz::~BaixaMatriz() = default;

bool BaixaMatriz::prepara(const QString& baseSite, const QString& arquivoMatriz,
                           const QString& pastaMatrizes, ResultadoBaixaMatriz& recusa) {
    const QString nome = arquivoMatriz.trimmed();
    // The name is built by the program, yet it must stay a bare file name.
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) ||
        nome == QLatin1StringView(".") || nome == QLatin1StringView("..")) {
        // The message quotes the name as given, before trimming.
        recusa.mensagem = QStringLiteral("Nome de matriz inválido: \"%1\".").arg(arquivoMatriz);
        return false;
    }
    // Each download gets a new folder; replacing the pointer drops any previous QTemporaryDir,
    // which by default removes its contents.
    temporaria_ = std::make_unique<QTemporaryDir>();
    if (!temporaria_->isValid()) {
        recusa.mensagem =
            QStringLiteral("Não foi possível criar uma pasta temporária: %1").arg(temporaria_->errorString());
        // The invalid folder is not kept, so no later step writes into it.
        temporaria_.reset();
        return false;
    }
    // base_ feeds the messages in conclui and pasta_ is the extraction target; both stay set until
    // the next prepara.
    base_ = baseSite;
    pasta_ = pastaMatrizes;
    downloader_.defineUrl(urlMatriz(baseSite, nome));
    downloader_.defineArquivo(arquivoZip(*temporaria_));
    return true;
}

ResultadoBaixaMatriz BaixaMatriz::conclui(bool baixou) {
    ResultadoBaixaMatriz r;
    // A local file error is kept apart from every other failure. Network errors, an HTTP error or
    // a cancel all fall into the next branch and are reported as a matrix missing on the site.
    if (!baixou && downloader_.ultimoCodigo() == Download::kErroArquivoLocal) {
        // Nothing is missing on the site: the disk here refused the file.
        r.mensagem =
            QStringLiteral("Não foi possível gravar a matriz baixada: %1").arg(downloader_.ultimoErro());
    } else if (!baixou) {
        r.mensagem = mensagemMatrizInexistente(base_);
    } else {
        OpcoesExtracao opcoes;
        opcoes.padrao = QStringLiteral("*.txt");
        const ResultadoExtracao x = extraiZip(arquivoZip(*temporaria_), pasta_, opcoes);
        // The list of written files is passed on whatever the extraction outcome.
        r.arquivos = x.arquivos;
        if (!x.sucesso)
            r.mensagem = x.erro;
        else if (x.arquivos.isEmpty()) // a zip without a matrix is no success
            r.mensagem = mensagemMatrizInexistente(base_);
        else {
            r.sucesso = true;
            r.mensagem = kMatrizBaixada;
        }
    }
    // Every branch ends here, so the zip and its folder are removed once the outcome is known.
    temporaria_.reset();
    return r;
}

bool BaixaMatriz::inicia(const QString& baseSite, const QString& arquivoMatriz, const QString& pastaMatrizes,
                          Conclusao conclusao) {
    // While busy, nothing is prepared and the running download's temporary folder is left alone.
    if (downloader_.emAndamento()) return false;
    ResultadoBaixaMatriz recusa;
    // A rejected name or a temporary folder that cannot be created is reported through the
    // callback and counts as started (true).
    if (!prepara(baseSite, arquivoMatriz, pastaMatrizes, recusa)) {
        if (conclusao) conclusao(recusa);
        return true;
    }
    // The callback captures this, so conclui runs on this object when the transfer ends, before
    // the caller's callback.
    const bool comecou = downloader_.baixa([this, conclusao](bool sucesso) {
        const ResultadoBaixaMatriz r = conclui(sucesso);
        if (conclusao) conclusao(r);
    });
    // If the transfer never started, conclui will not run, so the temporary folder is released
    // here.
    if (!comecou) temporaria_.reset();
    return comecou;
}

ResultadoBaixaMatriz BaixaMatriz::baixaAguardando(const QString& baseSite, const QString& arquivoMatriz,
                                                   const QString& pastaMatrizes) {
    ResultadoBaixaMatriz recusa;
    if (downloader_.emAndamento()) {
        recusa.mensagem = mensagemMatrizInexistente(baseSite);
        return recusa;
    }
    if (!prepara(baseSite, arquivoMatriz, pastaMatrizes, recusa)) return recusa;
    bool baixou = false;
    // If the download throws, the temporary folder is released before the exception propagates,
    // because conclui is skipped.
    try {
        baixou = downloader_.baixaAguardando();
    } catch (...) {
        temporaria_.reset();
        throw;
    }
    return conclui(baixou);
}

} // namespace kembra
