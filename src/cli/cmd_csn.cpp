/*
 * Converts between a combination of k numbers from 1..n and its rank among all C(n,k)
 * combinations, or draws a random rank. All options are checked first, and exactly one mode must
 * be chosen. The combination mode prints the rank and returns. The index and random modes both end
 * by printing the combination of the chosen rank.
 */
#include "argumentos.h"
#include "comandos.h"

#include "core/aleatorio.h"
#include "core/csn.h"

#include <iostream>
#include <optional>

namespace kembra::cli {

// The rank of a combination, the combination of a rank, or a random rank and its combination.
int comandoCsn(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--n", "--k", "--combinacao", "--indice", "--semente"}, {"--aleatorio"});
    op.exige({"--n", "--k"});
    const int n = static_cast<int>(op.inteiro("--n", 1, 100));
    const int k = static_cast<int>(op.inteiro("--k", 1, 100));
    if (k > n) throw ErroUso{"--k não pode ser maior que --n."};
    // Booleans add as 0 or 1, so passing --indice together with --aleatorio gives 2 and is
    // refused, just as passing none is.
    const int modos = op.tem("--combinacao") + op.tem("--indice") + op.tem("--aleatorio");
    if (modos != 1) throw ErroUso{"Informe um de --combinacao, --indice ou --aleatorio."};
    if (op.tem("--semente") && !op.tem("--aleatorio")) throw ErroUso{"--semente só vale com --aleatorio."};
    // Computed before the mode branches because it bounds --indice.
    const Natural128 total = binomialExato(n, k);

    if (op.tem("--combinacao")) {
        const auto v = numeros("--combinacao", op.valor("--combinacao"), n);
        semRepeticao(v, {});
        if (static_cast<int>(v.size()) != k)
            throw ErroUso{"--combinacao deve ter " + std::to_string(k) + " números."};
        const auto r = csnExato(textoDosNumeros(v), n, k);
        if (!r) throw ErroUso{"Combinação inválida."};
        std::cout << textoNatural(*r) << '\n';
        return 0;
    }
    Natural128 s = 0;
    if (op.tem("--indice")) {
        const auto lido = naturalDoTexto(op.valor("--indice"));
        if (!lido || *lido < 1 || *lido > total)
            throw ErroUso{"--indice deve estar entre 1 e " + textoNatural(total) + "."};
        s = *lido;
    } else {
        std::optional<AleatorioPadrao> rng;
        if (op.tem("--semente"))
            rng.emplace(static_cast<std::uint64_t>(op.inteiro("--semente", 0, INT64_MAX)));
        else
            rng.emplace();
        // Only the random mode prints the rank, since with --indice the user already gave it.
        s = csnAleatorio(n, k, *rng);
        std::cout << textoNatural(s) << '\n';
    }
    imprimeBilhetes({combinacaoDoCsn(s, n, k)});
    return 0;
}

} // namespace kembra::cli
