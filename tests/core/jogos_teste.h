// Looks up a game of the catalogue by code in tests; a missing code fails loudly.
#pragma once

#include "core/catalogo.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kembra {

inline const TModalidade& jogo(std::string_view codigo) {
    const TModalidade* m = porCodigo(codigo);
    if (!m) throw std::runtime_error("jogo ausente: " + std::string(codigo));
    return *m;
}

} // namespace kembra
