// Reading shared by the loteca, lotogol and supersete commands.
#pragma once

#include "core/jogoslaterais.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra::cli {

using LeitorMascara = std::function<std::optional<Mascara>(std::string_view)>;

// Every entry of a filter list file, active; ErroUso when the file or an entry cannot be read.
FiltroLateral leFiltroLateralDe(const std::string& arquivo, const LeitorMascara& padrao);
// The tickets of a closure file as masks; ErroUso with `mensagemFormato` when a line has another width.
std::vector<Mascara> leFechamentoLateralDe(const std::string& arquivo, std::size_t largura,
                                           const LeitorMascara& bilhete, const std::string& mensagemFormato);
// One line each on standard output.
void imprimeLinhas(const std::vector<std::string>& linhas);
// Keeps the tickets the filter accepts and prints them; the counts before and removed on standard error.
int filtraLateral(const std::vector<Mascara>& bilhetes, const FiltroLateral& filtro,
                  const std::function<std::string(const Mascara&)>& texto);

} // namespace kembra::cli
