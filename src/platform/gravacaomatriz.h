// Writing a matrix file of the compactor and the generator: the folder made when missing, the file replaced
// all or nothing; and the ticket count a stored matrix declares.
#pragma once

#include "core/cobertura.h"
#include "core/validacao.h"

#include <QString>

#include <cstdint>
#include <string>

namespace kembra {

GravaLinhas gravadorDeMatriz(const QString& pasta, const std::string& nome);
// The header count of a stored matrix; 0 when absent or unreadable.
std::uint64_t tamanhoGuardado(const InfoMatriz& info);

} // namespace kembra
