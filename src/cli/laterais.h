// Reading shared by the loteca, lotogol and supersete commands.
#pragma once

#include "core/jogoslaterais.h"

#include <functional>
#include <map>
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
// A selection typed as one group of value characters per position ("01 0+ 1 …"); ErroUso unless every
// position has a group of known characters.
Mascara selecaoPorGrupos(const std::string& texto, const RegrasLaterais& regras, int (*valor)(char));
// The conference report of a closure file (Lotogol, Super Sete).
int confereLateral(const std::vector<Mascara>& bilhetes,
                   const std::function<std::string(const Mascara&)>& texto, const std::string& resultado,
                   const Mascara& mascaraResultado, bool detalhar, int maximo);
// The generation's tickets on standard output; 1 when Ctrl+C stopped it.
int imprimeGerados(const std::vector<Mascara>& bilhetes,
                   const std::function<std::string(const Mascara&)>& texto);
// How a game's closure files and filters read.
struct JogoCli {
    std::size_t largura;
    LeitorMascara bilhete;
    LeitorMascara padrao;
    std::function<std::string(const Mascara&)> texto;
    std::string mensagemFormato;
};
class Opcoes;
// --filtro read with the game's patterns (no filter without it), and --semente (the clock without it).
FiltroLateral filtroLateralDaOpcao(const Opcoes& op, const LeitorMascara& padrao);
AleatorioPadrao aleatorioDaOpcao(const Opcoes& op);

// How each side game's files read, shared with the slips.
const JogoCli& loteca();
const JogoCli& lotogol();
const JogoCli& superSete();

// The tickets of the one closure file named; ErroUso unless exactly one is given and it reads.
std::vector<Mascara> fechamentoDoArquivo(const std::vector<std::string>& arquivos, const JogoCli& jogo);
// "filtrar ARQUIVO --filtro F".
int subcomandoFiltrar(const std::vector<std::string>& args, const JogoCli& jogo);

// Runs the subcommand named by the first argument.
using Subcomandos = std::map<std::string, std::function<int(const std::vector<std::string>&)>>;
int despacha(const std::vector<std::string>& args, const Subcomandos& subcomandos);

// One line each on standard output.
void imprimeLinhas(const std::vector<std::string>& linhas);
// Keeps the tickets the filter accepts and prints them; the counts before and removed on standard error.
int filtraLateral(const std::vector<Mascara>& bilhetes, const FiltroLateral& filtro,
                  const std::function<std::string(const Mascara&)>& texto);

} // namespace kembra::cli
