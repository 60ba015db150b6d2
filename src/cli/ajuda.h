// The help texts of kembra-cli: one line per command for the list, and each command's options with an example.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kembra::cli {

struct AjudaComando {
    std::string_view nome;
    std::string_view resumo;  // one line in the command list
    std::string_view uso;     // the options, as many lines as needed
    std::string_view exemplo; // one command line a player can copy
};

const std::vector<AjudaComando>& ajudas();
// The command's help, or null for an unknown name.
const AjudaComando* ajudaDe(std::string_view nome);

// "kembra-cli --help": every command with its one-line summary.
std::string textoListaComandos();
// "kembra-cli COMANDO --help": usage, options and example.
std::string textoAjuda(const AjudaComando& ajuda);

} // namespace kembra::cli
