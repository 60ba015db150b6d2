/*
 * Resolves the program's folders: the shipped read-only data, the per-user data folder, the work
 * folder and the log file. Each candidate for the shipped data counts only when it is an existing
 * directory, and it is returned in canonical form. The work-folder choice compares the current
 * folder with those canonical paths to avoid the program's own folders. Steps that need
 * QCoreApplication skip it when no instance exists.
 */
#include "pastas.h"

#include "configuracoes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kembra {

namespace {

// Canonical form resolves symbolic links and "..", so the result compares equal to other canonical
// paths; empty means "not found" to every caller.
QString pastaExistente(const QString& caminho)
{
    const QFileInfo info(caminho);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

// The program's own folders: where it is installed and its shipped data.
bool pastaDoPrograma(const QString& pasta) {
    // Without an application instance there is no program folder to compare with, so no folder
    // counts as the program's.
    if (QCoreApplication::instance() == nullptr) return false;
    const QString canonica = QFileInfo(pasta).canonicalFilePath();
    return canonica == QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath() ||
           canonica == pastaDadosInstalados();
}

bool temPastasDoKembra(const QString& pasta) {
    const QDir dir(pasta);
    for (const PastaDados p :
         {PastaDados::Concursos, PastaDados::Resultados, PastaDados::Matrizes, PastaDados::Escudos})
        if (dir.exists(nomePasta(p))) return true;
    return false;
}

} // namespace

QString pastaDadosInstalados()
{
    const QString doAmbiente = qEnvironmentVariable("KEMBRA_DADOS");
    // When the variable is set but names no folder, this gives empty and the paths beside the
    // program are not tried.
    if (!doAmbiente.isEmpty())
        return pastaExistente(doAmbiente);
    if (QCoreApplication::instance() != nullptr) {
        const QString programa = QCoreApplication::applicationDirPath();
        // Linux and macOS prefixes: bin/../share/kembra; Windows installs beside the program.
        for (const QString& relativo : {QStringLiteral("../share/kembra"), QStringLiteral("share/kembra")}) {
            const QString achada = pastaExistente(QDir(programa).filePath(relativo));
            if (!achada.isEmpty())
                return achada;
        }
    }
    return pastaExistente(QStringLiteral(KEMBRA_DADOS_FONTE));
}

QString pastaDadosUsuario()
{
    const QString doAmbiente = qEnvironmentVariable("KEMBRA_DADOS_USUARIO");
    if (!doAmbiente.isEmpty())
        return QDir::cleanPath(doAmbiente);
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString pastaTrabalho(const QString& escolhida) {
    QString pasta = escolhida.isEmpty() ? qEnvironmentVariable("KEMBRA_PASTA_TRABALHO") : escolhida;
    if (pasta.isEmpty()) {
        const QString atual = QDir::currentPath();
        // The current folder is kept only when it holds at least one of the four data folders and
        // is neither the install folder nor the shipped data.
        if (temPastasDoKembra(atual) && !pastaDoPrograma(atual)) return atual;
        QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documentos.isEmpty()) documentos = QDir::homePath();
        pasta = QDir(documentos).filePath(QStringLiteral("KEMBRA"));
    }
    // A relative choice is resolved against the current folder, e.g. "trab/../kembra" run from
    // /home/u becomes /home/u/kembra.
    return QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(pasta));
}

QString arquivoRegistro() {
    return QDir(pastaDadosUsuario()).filePath(QStringLiteral("kembra.log"));
}

} // namespace kembra
