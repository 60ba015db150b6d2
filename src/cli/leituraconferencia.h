// File reading shared by conferir and analisar.
#pragma once

#include "core/catalogo.h"

#include <string>
#include <vector>

namespace kembra::cli {

// Lines of a file without its "//" comments (closure headers).
std::vector<std::string> semComentarios(const std::string& arquivo);
// A results file (one result a line), or an operator history export (";"-separated with a "Concurso"
// header) turned into results lines.
std::vector<std::string> leResultadosDe(const std::string& arquivo, const TModalidade& jogo);

} // namespace kembra::cli
