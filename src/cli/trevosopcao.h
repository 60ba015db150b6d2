// The trevo options of gerar and verificar (+Milionária and Euromillions).
#pragma once

#include "argumentos.h"

#include "core/aleatorio.h"
#include "core/catalogo.h"

#include <optional>
#include <string>
#include <vector>

namespace kembra::cli {

// Options that read the trevos: --trevos, --trevos-bilhete, --trevos-garantia, --trevos-condicao.
extern const std::set<std::string> kOpcoesTrevos;

// The trevo list of --trevos, empty optional without it: every combination when `todas` or the trevo
// criterion asks for them, otherwise the stored trevo matrix (a +Milionária criterion without one is
// refused).
std::optional<std::vector<std::string>> trevosDaOpcao(const Opcoes& op, const TModalidade& jogo,
                                                      Aleatorio& rng, bool todas);

// The trevo lines ("MM 01 04") of a closure file, in ticket form; ErroArquivo naming the line when one
// holds a trevo beyond `maior` or a repeated one.
std::vector<std::string> trevosDoArquivo(const std::string& arquivo, int maior);
// A trevo list given as a file: the "MM" lines of a closure file, or else one trevo line per line; checked
// as above.
std::vector<std::string> trevosDe(const std::string& arquivo, int maior);
// Why the trevo lines read from `arquivo` are refused, naming the file and the line; empty when they read.
std::string motivoArquivoTrevos(const std::vector<std::string>& linhas, const std::string& arquivo, int maior);

} // namespace kembra::cli
