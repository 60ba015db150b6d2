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
// The tickets of a stored matrix (none when absent or unreadable), with the count its header declares.
LeituraMatriz leMatrizGuardada(const InfoMatriz& info, const ParametrosMatriz& p);
// How many tickets a stored matrix really holds; 0 when absent or unreadable.
std::uint64_t tamanhoGuardado(const InfoMatriz& info, const ParametrosMatriz& p);

} // namespace kembra
