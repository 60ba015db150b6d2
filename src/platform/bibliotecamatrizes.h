// The matrix library installed with the program ("matrizes" under the installed data folder, read-only),
// seen together with the player's own matrix folder: the smaller matrix of a name wins.
#pragma once

#include "core/validacao.h"
#include "platform/pastas.h"

#include <QString>

#include <string>
#include <vector>

namespace kembra {

// "matrizes" under the installed data folder; empty when there is none.
QString pastaBibliotecaMatrizes(const QString& pastaDados = pastaDadosInstalados());

// The stored matrix of a name: the player's, or the library's when the player has none or a larger one.
InfoMatriz leInfoMatrizBiblioteca(const QString& pastaJogador, const QString& biblioteca,
                                  const std::string& nome);

// The "Matriz_*.txt" names of both folders, sorted, each once.
std::vector<std::string> nomesMatrizes(const QString& pastaJogador, const QString& biblioteca);

} // namespace kembra
