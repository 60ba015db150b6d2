// Results bundles as downloaded: any bytes as a zip archive, unpacked as the results panel does and whole.
// Nothing may ever land outside the destination folder.
#include "platform/zip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    QTemporaryDir raiz;
    const QString zip = raiz.filePath(QStringLiteral("pacote.zip"));
    {
        QFile f(zip);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
    }
    const QString destino = raiz.filePath(QStringLiteral("Kembra_Results"));
    QDir().mkpath(destino);
    OpcoesExtracao resultados;
    resultados.membro = QStringLiteral("ms.txt");
    resultados.limiteMembro = 1 << 20;
    resultados.confere = [](const QString&, const QByteArray& c) {
        return c.startsWith("0") ? QString() : QStringLiteral("recusado");
    };
    (void)extraiZip(zip, destino, resultados);
    OpcoesExtracao todos;
    todos.limiteMembro = 1 << 20;
    (void)extraiZip(zip, destino, todos);
    // The only entries beside the folder are the archive and the folder itself.
    const QStringList fora = QDir(raiz.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (fora != QStringList{QStringLiteral("Kembra_Results"), QStringLiteral("pacote.zip")}) {
        fprintf(stderr, "escapou da pasta: %s\n", qPrintable(fora.join(QLatin1Char(' '))));
        std::abort();
    }
    return 0;
}
