// The stored matrix of a criterion as found in the matrix folder.
#pragma once

#include "core/validacao.h"

#include <QString>

#include <string>

namespace kembra {

// Reads only the header line; a missing file, or one whose header has no ticket count, is "absent", an
// unreadable one "failed".
InfoMatriz leInfoMatriz(const QString& pasta, const std::string& nome);

} // namespace kembra
