// File reading shared by conferir and analisar.
#pragma once

#include "core/catalogo.h"

#include <string>
#include <vector>

namespace kembra::cli {

// Lines of a file without its "//" comments (closure headers) and its "MM" trevo lines, which go to
// `trevos` when given; tickets in canonical form (" 01 02 ...").
std::vector<std::string> semComentarios(const std::string& arquivo,
                                        std::vector<std::string>* trevos = nullptr);
// A results file (one result a line), or an operator history export (";"-separated with a "Concurso"
// header) turned into results lines.
std::vector<std::string> leResultadosDe(const std::string& arquivo, const TModalidade& jogo);

} // namespace kembra::cli
