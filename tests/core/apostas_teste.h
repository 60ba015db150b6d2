// A bet as the ledger tests register it: played on 10/09/2025 at R$ 6,00, one share of one.
#pragma once

#include "core/apostas.h"

#include <string>
#include <vector>

namespace kembra {

inline Aposta apostaDeTeste(std::string jogo, int primeiro, std::vector<std::string> bilhetes,
                            int concursos = 1) {
    Aposta a;
    a.jogo = std::move(jogo);
    a.primeiroConcurso = primeiro;
    a.concursos = concursos;
    a.bilhetes = std::move(bilhetes);
    a.registrada = "2025-09-10";
    a.custo = 6;
    return a;
}

} // namespace kembra
