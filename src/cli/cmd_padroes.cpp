#include "argumentos.h"
#include "comandos.h"

#include "core/editorfiltros.h"
#include "core/padroes.h"

#include <filesystem>
#include <iostream>

namespace kembra::cli {

// "padroes filtros": the .kbf lines that a result creates from the game's patterns, one "Manter" each.
int comandoPadroes(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "filtros")
        throw ErroUso{"Use: padroes filtros --jogo CODIGO --numeros \"NN ...\"."};
    const Opcoes op({args.begin() + 1, args.end()}, {"--jogo", "--numeros", "--padroes"});
    op.exige({"--jogo", "--numeros"});
    const TModalidade& jogo = leJogo(op, {});
    const auto v = numeros("--numeros", op.valor("--numeros"), jogo.universo > 0 ? jogo.universo : 100);
    if (v.empty()) {
        std::cerr << msgCarregueConcurso << '\n';
        return 1;
    }
    const std::string arquivo =
        op.tem("--padroes") ? op.valor("--padroes") : arquivoPadroes(jogo.codigomodalidade);
    // A game without a pattern file has no patterns.
    const auto padroes =
        std::filesystem::exists(arquivo) ? lePadroes(linhasDe(arquivo)) : std::vector<Padrao>{};
    if (padroes.empty()) {
        std::cerr << msgCadastrePadrao << '\n';
        return 1;
    }
    for (const auto& f : filtrosDoConcurso(textoDosNumeros(v), padroes))
        std::cout << linhaKbf(f) << '\n';
    return 0;
}

} // namespace kembra::cli
