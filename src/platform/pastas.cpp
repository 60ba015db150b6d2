#include "pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kembra {

namespace {

QString pastaExistente(const QString& caminho)
{
    const QFileInfo info(caminho);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

} // namespace

QString pastaDadosInstalados()
{
    const QString doAmbiente = qEnvironmentVariable("KEMBRA_DADOS");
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

} // namespace kembra
