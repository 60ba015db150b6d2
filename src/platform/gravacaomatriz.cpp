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

LeituraMatriz leMatrizGuardada(const InfoMatriz& info, const ParametrosMatriz& p) {
    QStringList linhas;
    if (info.estado != InfoMatriz::Estado::Lida ||
        !leArquivoTexto(QDir::fromNativeSeparators(QString::fromStdString(info.arquivo)), linhas))
        return {};
    std::vector<std::string> l;
    l.reserve(static_cast<std::size_t>(linhas.size()));
    for (const QString& x : linhas)
        l.push_back(x.toStdString());
    return leLinhasMatriz(l, p.v, p.k);
}

std::uint64_t tamanhoGuardado(const InfoMatriz& info, const ParametrosMatriz& p) {
    return leMatrizGuardada(info, p).bilhetes.size();
}

} // namespace kembra
