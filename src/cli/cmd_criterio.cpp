#include "argumentos.h"
#include "comandos.h"

namespace kembra::cli {

int comandoCriterio(const std::vector<std::string>&) { throw ErroUso{"Comando ainda não disponível."}; }

} // namespace kembra::cli
