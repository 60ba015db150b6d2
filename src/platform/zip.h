// Extraction of zip archives (matrices and results bundles) into one folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace kembra {

struct OpcoesExtracao {
    // Only the member of this name ("ms.txt", matched without regard to case); empty: every member.
    QString membro;
    // Only members whose stored name matches this pattern ("*.txt"; * and ? wildcards, any case); empty: all.
    QString padrao;
    // Members left out by the selection are not looked at, unless this asks that every member stay in the
    // folder: an archive with one aimed outside it is then refused whole (results bundles).
    bool todosNaPasta = false;
    // Bytes one member may unpack to: a bomb fails the whole extraction before it fills the disk.
    qint64 limiteMembro = 256LL * 1024 * 1024;
    // When set, each member's whole content is checked before anything is written; a reason returned
    // fails the whole extraction.
    std::function<QString(const QString& membro, const QByteArray& conteudo)> confere;
};

struct ResultadoExtracao {
    bool sucesso = false;
    QStringList arquivos; // full paths of the files written, in archive order
    QString erro;         // why it failed, ready to show
};

// Extracts the selected members into pastaDestino, keeping the folders stored in the archive. All or
// nothing: every member is first written to a temporary file in pastaDestino and the files take their
// names only once the whole archive has been read, each by an atomic rename that replaces an older file.
// A member named by an absolute path, with a ".." component, or that would land outside the folder fails
// the whole extraction and nothing at all is written. Links and device entries are skipped.
ResultadoExtracao extraiZip(const QString& arquivoZip, const QString& pastaDestino,
                            const OpcoesExtracao& opcoes = {});

} // namespace kembra
