/*
 * Appends each event as one line, an ISO timestamp then the text, to the file given by
 * arquivoRegistro(), under a function-local mutex; past the size limit the file first becomes the
 * single .1 backup.
 */
#include "diario.h"

#include "pastas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace kembra {

void anota(const QString& evento) {
    static QMutex trava;
    const QMutexLocker guarda(&trava);
    const QString arquivo = arquivoRegistro();
    if (arquivo.isEmpty() || !QDir().mkpath(QFileInfo(arquivo).path())) return;
    if (QFileInfo(arquivo).size() > kTamanhoMaximoDiario) {
        const QString anterior = arquivo + QStringLiteral(".1");
        QFile::remove(anterior);
        QFile::rename(arquivo, anterior);
    }
    QFile f(arquivo);
    // A log that cannot be written must never stop the program.
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    QString texto = evento;
    // Newlines become spaces so each event stays on one line.
    texto.replace(QDir::homePath(), QStringLiteral("~")).replace(u'\n', u' ');
    f.write((QDateTime::currentDateTime().toString(Qt::ISODate) + u' ' + texto + u'\n').toUtf8());
}

} // namespace kembra
