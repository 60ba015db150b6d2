#include "gravacaomatriz.h"

#include "texto.h"

#include <QDir>
#include <QStringList>

namespace kembra {

GravaLinhas gravadorDeMatriz(const QString& pasta, const std::string& nome) {
    return [pasta, nome](const std::vector<std::string>& linhas) {
        QDir().mkpath(pasta);
        QStringList l;
        l.reserve(static_cast<qsizetype>(linhas.size()));
        for (const auto& x : linhas)
            l << QString::fromStdString(x);
        return gravaArquivoTexto(QDir(pasta).filePath(QString::fromStdString(nome)), l);
    };
}

std::uint64_t tamanhoGuardado(const InfoMatriz& info) {
    const std::string contagem = rotulosMatriz(info, {}).sLabel43;
    bool ok = false;
    const qulonglong n = QString::fromStdString(contagem).toULongLong(&ok);
    return ok ? n : 0;
}

} // namespace kembra
