/*
 * Reads the ticket file given as the only positional argument and reduces it with transforma under
 * the required --garantia (1 to 100). It prints the kept tickets and their total, and returns 1
 * when the shared stop flag was raised during the run.
 */
#include "argumentos.h"
#include "comandos.h"

#include "core/transforma.h"

#include <iostream>

namespace kembra::cli {

int comandoTransformar(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    const Opcoes op(args, {"--garantia"}, {}, &pos);
    if (pos.size() != 1) throw ErroUso{"Informe um arquivo de bilhetes."};
    op.exige({"--garantia"});
    const int garantia = static_cast<int>(op.inteiro("--garantia", 1, 100));
    const LeituraBilhetes lidos = leBilhetesDe(pos[0], 0);
    instalaParar();
    const std::vector<std::string> mantidos = transforma(lidos.bilhetes, garantia, paradoGlobal());
    imprimeBilhetes(mantidos);
    std::cout << "Total: " << mantidos.size() << '\n';
    terminaSaida();
    return paradoGlobal() ? 1 : 0;
}

} // namespace kembra::cli
