#include "argumentos.h"
#include "comandos.h"

namespace kembra::cli {

int comandoVerificar(const std::vector<std::string>&) { throw ErroUso{"Comando ainda não disponível."}; }

} // namespace kembra::cli
