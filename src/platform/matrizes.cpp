#include "matrizes.h"

#include "core/matriz.h"

#include <QDir>
#include <QFile>

namespace kembra {

InfoMatriz leInfoMatriz(const QString& pasta, const std::string& nome) {
    InfoMatriz info;
    if (pasta.isEmpty()) return info;
    const QString arquivo = QDir(pasta).filePath(QString::fromStdString(nome));
    info.arquivo = QDir::toNativeSeparators(arquivo).toStdString();
    QFile f(arquivo);
    if (!f.exists()) return info;
    if (!f.open(QIODevice::ReadOnly)) {
        info.estado = InfoMatriz::Estado::Falhou;
        return info;
    }
    const std::string linha = QString::fromLatin1(f.readLine()).trimmed().toStdString();
    // An empty or garbage header (a cut save, another program's file) holds no matrix: a new one may
    // replace it.
    if (!contagemDoCabecalho(linha)) return info;
    info.estado = InfoMatriz::Estado::Lida;
    info.primeiraLinha = linha;
    return info;
}

} // namespace kembra
