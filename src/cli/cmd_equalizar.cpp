/*
 * Builds distinct tickets of k numbers over a chosen set, asking equaliza for a target count of
 * appearances per number. The target is either one shared value from --repeticoes or one value per
 * number from --individuais. mapeiaNumeros maps the returned tickets onto the sorted chosen
 * numbers. Tickets go to stdout, while the ticket count or the failure reasons go to stderr.
 */
#include "argumentos.h"
#include "comandos.h"

#include "core/equalizador.h"

#include <algorithm>
#include <iostream>
#include <optional>

namespace kembra::cli {

// Distinct tickets in which every chosen number appears the same number of times, or its own number.
int comandoEqualizar(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--numeros", "--por-bilhete", "--repeticoes", "--individuais", "--semente"});
    op.exige({"--numeros", "--por-bilhete"});
    std::vector<int> escolhidos = numeros("--numeros", op.valor("--numeros"), 100);
    semRepeticao(escolhidos, {});
    // Sorted before the targets are read, so the values of --individuais pair by position with the
    // sorted list, not with the order the numbers were typed.
    std::sort(escolhidos.begin(), escolhidos.end());
    const int n = static_cast<int>(escolhidos.size());
    if (n < 5 || n > 80) throw ErroUso{"--numeros deve ter de 5 a 80 números."};
    const int k = static_cast<int>(op.inteiro("--por-bilhete", 5, 20));
    if (k > n) throw ErroUso{"--por-bilhete não pode passar da quantidade de números."};
    // Equal presence means both or neither option was given, and exactly one is required.
    if (op.tem("--repeticoes") == op.tem("--individuais"))
        throw ErroUso{"Informe --repeticoes ou --individuais."};
    std::vector<int> alvos;
    if (op.tem("--repeticoes")) {
        alvos.assign(static_cast<std::size_t>(n), static_cast<int>(op.inteiro("--repeticoes", 1, 200)));
    } else {
        for (const auto& parte : divide(op.valor("--individuais"), " ")) {
            // Runs of spaces yield empty pieces, which are skipped rather than counted as targets.
            if (apara(parte).empty()) continue;
            alvos.push_back(static_cast<int>(inteiro("--individuais", std::string(apara(parte)), 1, 200)));
        }
        if (static_cast<int>(alvos.size()) != n)
            throw ErroUso{"--individuais deve ter uma repetição para cada um dos " + std::to_string(n) +
                          " números."};
    }
    std::optional<AleatorioPadrao> rng;
    if (op.tem("--semente"))
        rng.emplace(static_cast<std::uint64_t>(op.inteiro("--semente", 0, INT64_MAX)));
    else
        rng.emplace();

    instalaParar();
    const auto r = equaliza(n, k, alvos, *rng, paradoGlobal());
    if (!r.encontrado) {
        std::cerr << msgEqualizadorNaoExiste << '\n';
        if (!r.motivo.empty()) std::cerr << r.motivo << '\n';
        return 1;
    }
    imprimeBilhetes(mapeiaNumeros(r.bilhetes, escolhidos));
    std::cerr << "Total de jogos gerados: " << r.bilhetes.size() << '\n';
    return 0;
}

} // namespace kembra::cli
