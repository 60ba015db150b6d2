// Writing a matrix file of the compactor and the generator: the folder made when missing, the file replaced
// all or nothing; and the ticket count a stored matrix declares.
#pragma once

#include "core/cobertura.h"
#include "core/validacao.h"

#include <QString>

#include <cstdint>
#include <string>

namespace kembra {

// With `soMenor` ("write only when smaller") the stored count is read again just before replacing, under a
// lock file beside the matrix, so that of two runs at once the smaller matrix stays: a stored matrix no
// larger than the new one throws MatrizGuardadaMenor. A failed write puts the file and the system's reason
// in `falha` when given.
GravaLinhas gravadorDeMatriz(const QString& pasta, const std::string& nome, bool soMenor = false,
                             std::string* falha = nullptr);
// The tickets of a stored matrix (none when absent or unreadable), with the count its header declares.
LeituraMatriz leMatrizGuardada(const InfoMatriz& info, const ParametrosMatriz& p);
// How many tickets a stored matrix really holds; 0 when absent or unreadable.
std::uint64_t tamanhoGuardado(const InfoMatriz& info, const ParametrosMatriz& p);
// The count a stored matrix's header declares; 0 when absent or unreadable. Enough to choose between files.
std::uint64_t contagemDoCabecalho(const InfoMatriz& info);

} // namespace kembra
