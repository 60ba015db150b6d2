/*
 * Combines the matrix library installed with the program and the player's own matrix folder. One
 * function finds the library folder, another reads one matrix from whichever folder should supply
 * it, and a third lists the matrix file names found in both. An empty library path means there is
 * no library.
 */
#include "bibliotecamatrizes.h"

#include "platform/gravacaomatriz.h"
#include "platform/matrizes.h"

#include <QDir>
#include <QFileInfo>

#include <set>

namespace kembra {

QString pastaBibliotecaMatrizes(const QString& pastaDados) {
    // No data folder or no "matrizes" folder under it both give an empty path.
    if (pastaDados.isEmpty()) return {};
    const QString pasta = QDir(pastaDados).filePath(QStringLiteral("matrizes"));
    return QFileInfo(pasta).isDir() ? pasta : QString();
}

InfoMatriz leInfoMatrizBiblioteca(const QString& pastaJogador, const QString& biblioteca,
                                  const std::string& nome) {
    const InfoMatriz propria = leInfoMatriz(pastaJogador, nome);
    // QDir comparison treats one folder written two ways as the same, so the library is not read
    // twice.
    if (biblioteca.isEmpty() || QDir(biblioteca) == QDir(pastaJogador)) return propria;
    // A player's file that cannot be read is reported as it is, not hidden behind the library's.
    if (propria.estado == InfoMatriz::Estado::Falhou) return propria;
    const InfoMatriz instalada = leInfoMatriz(biblioteca, nome);
    // When the library copy is absent or unreadable, the player's result stands, whatever its
    // state.
    if (instalada.estado != InfoMatriz::Estado::Lida) return propria;
    // A tie goes to the player's copy: with header counts of 40 against 38 the library wins, while
    // 38 against 38 keeps the player's.
    if (propria.estado == InfoMatriz::Estado::Lida && contagemDoCabecalho(propria) <= contagemDoCabecalho(instalada))
        return propria;
    return instalada;
}

std::vector<std::string> nomesMatrizes(const QString& pastaJogador, const QString& biblioteca) {
    std::set<std::string> nomes;
    // The std::set sorts the names and drops a name present in both folders; an empty folder path
    // is skipped.
    for (const QString& pasta : {pastaJogador, biblioteca}) {
        if (pasta.isEmpty()) continue;
        for (const QString& n : QDir(pasta).entryList({QStringLiteral("Matriz_*.txt")}, QDir::Files))
            nomes.insert(n.toStdString());
    }
    return {nomes.begin(), nomes.end()};
}

} // namespace kembra
