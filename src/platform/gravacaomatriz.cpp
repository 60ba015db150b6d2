/*
 * Makes the line writer that receives a finished matrix, and reads stored matrices back. The
 * writer returned by gravadorDeMatriz copies the folder, name and flags, and does its work only
 * when it is called. It makes the folder, takes a lock file beside the matrix and, when asked,
 * compares ticket counts. It then replaces the file through gravaArquivoTexto. The readers go from
 * an InfoMatriz: either the whole parse (leLinhasMatriz) or just the header's count.
 */
#include "gravacaomatriz.h"

#include "core/validacao.h"
#include "matrizes.h"
#include "texto.h"

#include <QDir>
#include <QLockFile>
#include <QStringList>

namespace kembra {

GravaLinhas gravadorDeMatriz(const QString& pasta, const std::string& nome, bool soMenor, std::string* falha) {
    // `falha` is captured as a pointer, so the string it points to must outlive every call of the
    // returned writer.
    return [pasta, nome, soMenor, falha](const std::vector<std::string>& linhas) {
        QDir().mkpath(pasta);
        const QString arquivo = QDir(pasta).filePath(QString::fromStdString(nome));
        const auto falhou = [&](const QString& motivo) {
            if (falha)
                *falha = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                             .arg(QDir::toNativeSeparators(arquivo), motivo)
                             .toStdString();
            return false;
        };
        // The lock is "<matrix file>.lock" and lives only for this call; QLockFile releases it
        // when `trava` is destroyed, also when the throw below leaves the call.
        QLockFile trava(arquivo + QStringLiteral(".lock"));
        // Another run holding it for this long has died; its lock is taken over.
        trava.setStaleLockTime(60 * 1000);
        // Waits up to two minutes. LockFailedError means another process holds the lock; any other
        // error means the lock file itself could not be made.
        if (!trava.tryLock(120 * 1000))
            return falhou(trava.error() == QLockFile::LockFailedError
                              ? QStringLiteral("outra gravação da mesma matriz não terminou.")
                              : QStringLiteral("não foi possível criar o arquivo de trava (%1.lock).")
                                    .arg(QString::fromStdString(nome)));
        // The new count is the first word of the first line: "120 ..." gives 120, and a stored
        // header of 118 throws MatrizGuardadaMenor{118}. A stored 0 (absent or unreadable) never
        // blocks, and neither does a first word that is not a number, which reads as 0.
        if (soMenor && !linhas.empty()) {
            const std::uint64_t guardada = contagemDoCabecalho(leInfoMatriz(pasta, nome));
            const std::uint64_t nova = QString::fromStdString(linhas.front()).section(QLatin1Char(' '), 0, 0).toULongLong();
            if (guardada != 0 && guardada <= nova) throw MatrizGuardadaMenor{guardada};
        }
        QStringList l;
        l.reserve(static_cast<qsizetype>(linhas.size()));
        for (const auto& x : linhas)
            l << QString::fromStdString(x);
        QString erro;
        // falhou runs only when the write fails, and it returns false.
        return gravaArquivoTexto(arquivo, l, &erro) || falhou(erro);
    };
}

// Yields an empty LeituraMatriz unless the info is in the Lida state and its file reads as text.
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

// Parses the whole file to count the real tickets; contagemDoCabecalho reads only the declared
// count.
std::uint64_t tamanhoGuardado(const InfoMatriz& info, const ParametrosMatriz& p) {
    return leMatrizGuardada(info, p).bilhetes.size();
}

std::uint64_t contagemDoCabecalho(const InfoMatriz& info) {
    bool ok = false;
    // The header's ticket label as rotulosMatriz gives it; a label that is not a number yields 0.
    const qulonglong n = QString::fromStdString(rotulosMatriz(info, {}).bilhetes).toULongLong(&ok);
    return ok ? n : 0;
}

} // namespace kembra
