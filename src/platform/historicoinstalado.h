// The draw history shipped with the program: one results file per contest code under the installed data
// folder ("resultados/ms.txt", the lines Kembra_Results holds), and how it meets the player's own files.
#pragma once

#include "platform/pastas.h"
#include "platform/resultados.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace kembra {

// "resultados" under the installed data folder; empty when there is none.
QString pastaHistoricoInstalado(const QString& pastaDados = pastaDadosInstalados());

// Contests held by the results file of a code (its lines); 0 when it is missing.
int concursosNoArquivo(const QString& pastaTrabalho, std::string_view codigo);

struct Semeadura {
    QStringList arquivos; // results files written
    int linhas = 0;       // lines added to them
    QString erro;         // the first file that could not be written
};
// Extends each results file of the work folder with the shipped lines after its own: a missing file is
// created, a shorter one gets the contests it lacks, and the player's own lines are never replaced (a
// file with as many lines or more, or one that cannot be read, is left as it is).
Semeadura semeiaHistorico(const QString& pastaTrabalho, const QString& pastaInstalada);

// The results file of a code rewritten after a download or an import: the stored contests from 1 when they
// reach as far as the file, else the file's lines followed by the stored contests after them.
HistoricoGravado gravaHistoricoEstendido(const QString& pastaTrabalho, std::string_view codigo);

} // namespace kembra
