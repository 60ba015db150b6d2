/*
 * Prints the criterion a game ends up with once the given values are applied. Each numeric option
 * that is present is read into an optional field of ValoresCriterio. criterioDoJogo merges those
 * fields with the game's start values and corrects them. The corrected criterion is then printed
 * with its minimum S and value, probability, regularity and description, one "name: value" per
 * line.
 */
#include "argumentos.h"
#include "comandos.h"

#include "core/catalogo.h"
#include "core/validacao.h"

#include <cstdint>
#include <iostream>

namespace kembra::cli {


// Shows a criterion as the window leaves it: the game's start values, then the given ones corrected.
int comandoCriterio(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--jogo", "--universo", "--apostar", "--marcado", "--garantia", "--condicao",
                           "--fixo", "--premios"});
    const TModalidade* jogo = &leJogo(op, {});

    ValoresCriterio v;
    // Only options that are present fill their optionals, so absent ones fall back to the game's
    // values. Any int is read here; the bounds come from the correction in criterioDoJogo.
    const auto le = [&op](const char* nome, std::optional<int>& destino) {
        if (op.tem(nome)) destino = static_cast<int>(op.inteiro(nome, INT32_MIN, INT32_MAX));
    };
    le("--universo", v.universo);
    le("--apostar", v.apostar);
    le("--marcado", v.marcado);
    le("--garantia", v.garantia);
    le("--condicao", v.condicao);
    le("--fixo", v.fixo);
    le("--premios", v.premios);

    const ResultadoValidacao r = criterioDoJogo(*jogo, v);
    const TCriterio& c = r.criterio;
    std::cout << "apostar: " << c.apostar << '\n'
              << "marcado: " << c.marcado << '\n'
              << "garantia: " << c.garantia << '\n'
              << "condicao: " << c.condicao << '\n'
              << "fixo: " << c.fixo << '\n'
              << "premios: " << c.premios << '\n'
              << "S: " << textoGeral15(r.minimo.S) << '\n'
              << "minimo: " << r.minimo.valor << '\n'
              << "probabilidade: " << r.probabilidade << '\n'
              << "regular: " << r.regularidade << '\n'
              << "descricao: " << r.descricao << '\n';
    return 0;
}

} // namespace kembra::cli
