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

// Takes the trevo lines ("MM 01 04") out of the lines of a closure file; returns them in ticket form.
std::vector<std::string> separaTrevos(std::vector<std::string>& linhas);

} // namespace kembra::cli
