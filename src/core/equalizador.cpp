/*
 * Finds distinct tickets of k positions out of 1..n in which position i appears exactly alvos[i-1]
 * times, then formats them as text. recusaEqualizador and impossivelPorContagem reject inputs
 * first, each with a message. equaliza searches either the wanted tickets or, when they exceed
 * half of all C(n,k) tickets, the ones left out. resolve tries a short greedy random search, then
 * an exact backtracking when C(n,k) is at most 5000, then a long random search; the shared flag
 * parar stops them all. The result is checked again before encontrado is set.
 */
#include "core/equalizador.h"

#include "core/bilhete.h"
#include "core/csn.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <unordered_map>

namespace kembra {

namespace {

// Masks become unordered_map keys by multiplying lo by a fixed constant and xoring in hi.
struct HashMascara {
    std::size_t operator()(const Mascara& m) const {
        return std::hash<std::uint64_t>()(m.lo * 0x9E3779B97F4A7C15ULL ^ m.hi);
    }
};

// Positions 1..64 live in lo (bit p-1) and positions 65..128 in hi (bit p-65).
void desmarca(Mascara& m, int p) {
    if (p <= 64)
        m.lo &= ~(std::uint64_t{1} << (p - 1));
    else
        m.hi &= ~(std::uint64_t{1} << (p - 65));
}

// Returns the set positions in ascending order, scanning only 1..n.
std::vector<int> posicoes(const Mascara& m, int n) {
    std::vector<int> v;
    for (int p = 1; p <= n; ++p)
        if (m.tem(p)) v.push_back(p);
    return v;
}

// v must not be empty, since rng.entre draws an index from 0 to size-1.
int sorteia(const std::vector<int>& v, Aleatorio& rng) {
    return v[static_cast<std::size_t>(rng.entre(0, static_cast<int>(v.size()) - 1))];
}

// Every k-subset of 1..n, in lexicographic order (small pools only).
std::vector<Mascara> todos(int n, int k) {
    std::vector<Mascara> r;
    std::vector<int> pos(static_cast<std::size_t>(k));
    // Starts from {1..k} and advances with proximaCombinacao. For n=4, k=2 this gives
    // {1,2},{1,3},{1,4},{2,3},{2,4},{3,4}.
    std::iota(pos.begin(), pos.end(), 1);
    do {
        Mascara m;
        for (int p : pos)
            m.marca(p);
        r.push_back(m);
    } while (proximaCombinacao(pos, n));
    return r;
}

// Greedy: each ticket takes the k positions with most demand left (ties drawn at random), which meets
// every target exactly whenever counting allows; repeated tickets are then removed by switches that keep
// the usage: A - x + y and C - y + x.
std::optional<std::vector<Mascara>> procura(int n, int k, const std::vector<int>& alvos, int bilhetes,
                                            Aleatorio& rng, const std::atomic<bool>& parar, int reinicios,
                                            long long trocasPorReinicio) {
    // Each restart rebuilds the whole list from the full demand.
    for (int r = 0; r < reinicios && !parar; ++r) {
        std::vector<int> resta = alvos;
        std::vector<Mascara> lista;
        std::vector<int> ordem(static_cast<std::size_t>(n));
        for (int t = 0; t < bilhetes; ++t) {
            // Shuffling before the stable sort puts positions of equal demand in random order. For
            // example, n=4, k=2 and targets {1,1,1,1} give two tickets that share no position.
            std::iota(ordem.begin(), ordem.end(), 0);
            for (int i = n - 1; i > 0; --i)
                std::swap(ordem[static_cast<std::size_t>(i)],
                          ordem[static_cast<std::size_t>(rng.entre(0, i))]);
            std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return resta[a] > resta[b]; });
            Mascara m;
            for (int i = 0; i < k; ++i) {
                --resta[ordem[i]];
                m.marca(ordem[i] + 1);
            }
            lista.push_back(m);
        }
        // Counts copies of each mask, so a repeat is spotted in constant time.
        std::unordered_map<Mascara, int, HashMascara> conta;
        for (const auto& m : lista)
            ++conta[m];
        // Indices of tickets that were repeated when listed; checked again when drawn.
        std::vector<std::size_t> repetidos;
        // Both copies of a repeated mask are listed, so a switch may move either copy.
        for (std::size_t i = 0; i < lista.size(); ++i)
            if (conta[lista[i]] > 1) repetidos.push_back(i);
        for (long long tentativa = 0; !repetidos.empty() && tentativa < trocasPorReinicio; ++tentativa) {
            // The stop flag is read only once every 1024 tries.
            if ((tentativa & 1023) == 0 && parar) return std::nullopt;
            const std::size_t ia =
                static_cast<std::size_t>(rng.entre(0, static_cast<int>(repetidos.size()) - 1));
            const std::size_t a = repetidos[ia];
            // Once the mask is unique, the index is removed by moving the last index into its
            // place.
            if (conta[lista[a]] <= 1) {
                repetidos[ia] = repetidos.back();
                repetidos.pop_back();
                continue;
            }
            const std::size_t c = static_cast<std::size_t>(rng.entre(0, bilhetes - 1));
            if (lista[a] == lista[c]) continue;
            // soA holds the positions in A but not in C, and soC the reverse. Both are non-empty
            // because the masks differ and both have k bits. Swapping x and y keeps each ticket at
            // k positions and each position's usage unchanged: A={1,2} and C={3,4} with x=1, y=3
            // give A={2,3} and C={1,4}.
            const Mascara soA{lista[a].lo & ~lista[c].lo, lista[a].hi & ~lista[c].hi};
            const Mascara soC{lista[c].lo & ~lista[a].lo, lista[c].hi & ~lista[a].hi};
            const int x = sorteia(posicoes(soA, n), rng), y = sorteia(posicoes(soC, n), rng);
            Mascara novoA = lista[a], novoC = lista[c];
            desmarca(novoA, x);
            novoA.marca(y);
            desmarca(novoC, y);
            novoC.marca(x);
            // A switch that would create a mask already present is refused, so it never adds a
            // repeat.
            if (conta[novoA] > 0 || conta[novoC] > 0) continue;
            --conta[lista[a]];
            --conta[lista[c]];
            lista[a] = novoA;
            lista[c] = novoC;
            ++conta[novoA];
            ++conta[novoC];
        }
        // Succeeds only when no repeat is left. Otherwise the next restart runs, and when none is
        // left the result is nothing.
        if (repetidos.empty()) return lista;
    }
    return std::nullopt;
}

std::string repeticoes(int a) {
    return std::to_string(a) + (a == 1 ? " repetição" : " repetições");
}

// NaoExiste means the search space was exhausted. Inconclusiva means the node limit or the stop
// flag ended the search first.
enum class Exata { Achou, NaoExiste, Inconclusiva };

// Exact search over the k-subsets of a small pool. The smallest position still short of its target must be
// covered by subsets starting at it (the smaller ones are complete), taken in increasing order, so each set
// is visited once.
Exata exata(int n, int k, const std::vector<int>& alvos, const std::atomic<bool>& parar,
            std::vector<Mascara>& saida) {
    const std::vector<Mascara> subconjuntos = todos(n, k);
    std::vector<std::vector<int>> posicoesDe;
    std::vector<std::vector<std::size_t>> comecaEm(static_cast<std::size_t>(n + 1));
    for (std::size_t i = 0; i < subconjuntos.size(); ++i) {
        posicoesDe.push_back(posicoes(subconjuntos[i], n));
        comecaEm[static_cast<std::size_t>(posicoesDe.back().front())].push_back(i);
    }
    std::vector<int> resta = alvos;
    std::vector<std::size_t> escolhidos;
    long long nos = 0;
    // Caps the recursion at 3,000,000 calls, and parar is read once every 4096 calls.
    constexpr long long limiteNos = 3000000;
    bool estourou = false;
    // Declared as std::function so that the lambda can call itself.
    const std::function<bool(std::size_t)> busca = [&](std::size_t desde) -> bool {
        if (++nos > limiteNos || ((nos & 4095) == 0 && parar)) {
            estourou = true;
            return false;
        }
        int p = 1;
        while (p <= n && resta[static_cast<std::size_t>(p - 1)] == 0)
            ++p;
        // With every demand at zero the chosen count already equals the ticket count, since each
        // subset removes exactly k from the total demand.
        if (p > n) return true;
        const auto& candidatos = comecaEm[static_cast<std::size_t>(p)];
        for (std::size_t c = desde; c < candidatos.size() && !estourou; ++c) {
            // Not enough subsets left to bring p to its target.
            if (static_cast<int>(candidatos.size() - c) < resta[static_cast<std::size_t>(p - 1)]) break;
            const auto& ps = posicoesDe[candidatos[c]];
            // Skips subsets that would push some position below its target.
            if (std::any_of(ps.begin(), ps.end(),
                            [&](int q) { return resta[static_cast<std::size_t>(q - 1)] == 0; }))
                continue;
            for (int q : ps)
                --resta[static_cast<std::size_t>(q - 1)];
            escolhidos.push_back(candidatos[c]);
            // While p is short, the next subset also starts at p and comes later; once met, a new position
            // leads.
            if (busca(resta[static_cast<std::size_t>(p - 1)] > 0 ? c + 1 : 0)) return true;
            escolhidos.pop_back();
            for (int q : ps)
                ++resta[static_cast<std::size_t>(q - 1)];
        }
        return false;
    };
    if (busca(0)) {
        saida.clear();
        for (auto i : escolhidos)
            saida.push_back(subconjuntos[i]);
        return Exata::Achou;
    }
    // A search cut short cannot prove that no set exists.
    return estourou ? Exata::Inconclusiva : Exata::NaoExiste;
}

// A quick random search; on a small pool the exact search decides; otherwise the long random search.
std::optional<std::vector<Mascara>> resolve(int n, int k, const std::vector<int>& alvos, int bilhetes,
                                            Aleatorio& rng, const std::atomic<bool>& parar) {
    // Zero tickets happen only when every target is zero, and the empty list meets them.
    if (bilhetes == 0) return std::vector<Mascara>{};
    // First a quick try: one restart of at most 20000 switches.
    if (auto r = procura(n, k, alvos, bilhetes, rng, parar, 1, 20000)) return r;
    if (binomialExato(n, k) <= 5000) {
        std::vector<Mascara> saida;
        const Exata e = exata(n, k, alvos, parar, saida);
        if (e == Exata::Achou) return saida;
        // A proven impossibility ends the search. An inconclusive exact search falls through to 30
        // restarts of 200000 switches each.
        if (e == Exata::NaoExiste) return std::nullopt;
    }
    return procura(n, k, alvos, bilhetes, rng, parar, 30, 200000);
}

} // namespace

// Returns the first reason to refuse, in the order: limits of 80 numbers or 20 marked, fixed count
// not zero, selection not matching the count.
std::optional<std::string> recusaEqualizador(int apostar, int marcado, int fixo, int selecionados) {
    if (apostar > 80 || marcado > 20)
        return "Funcionalidade não implementada para essa quantidade de números.";
    if (fixo != 0) return "Altere o total de números fixos para zero.";
    if (selecionados != apostar) return "Selecione, no Seletor de números, os números a serem equalizados.";
    return std::nullopt;
}

std::optional<std::string> impossivelPorContagem(int n, int k, const std::vector<int>& alvos) {
    if (k < 1 || n < k || static_cast<int>(alvos.size()) != n)
        return "São necessários ao menos " + std::to_string(k) + " números para bilhetes de " +
               std::to_string(k) + ".";
    const long long soma = std::accumulate(alvos.begin(), alvos.end(), 0LL);
    // Every ticket adds k to the sum of usages. For example, n=5, k=3 with targets {2,2,2,2,2}
    // sums to 10, which is not a multiple of 3, so it is refused.
    if (soma % k != 0)
        return "A soma das repetições (" + std::to_string(soma) + ") não é múltipla de " + std::to_string(k) +
               " números por bilhete.";
    const long long bilhetes = soma / k;
    // A position can appear in at most C(n-1,k-1) distinct tickets.
    const Natural128 comCada = binomialExato(n - 1, k - 1);
    for (int i = 0; i < n; ++i) {
        const int a = alvos[static_cast<std::size_t>(i)];
        if (static_cast<Natural128>(a) > comCada)
            return "O " + std::to_string(i + 1) + "º número pede " + repeticoes(a) + ", mas só existem " +
                   textoNatural(comCada) + " bilhetes distintos com ele.";
        if (a > bilhetes)
            return "O " + std::to_string(i + 1) + "º número pede " + repeticoes(a) + " em apenas " +
                   std::to_string(bilhetes) + " bilhetes.";
        // Distinct tickets without this number are C(n-1, k) at most; the others must hold it.
        const Natural128 semEle = binomialExato(n - 1, k);
        // For example, n=4, k=2 and targets {1,3,3,3} need 5 tickets. Only C(3,2)=3 pairs lack
        // position 1, so position 1 needs at least 2 tickets but asks for 1, and the targets are
        // refused.
        if (static_cast<Natural128>(bilhetes - a) > semEle)
            return "O " + std::to_string(i + 1) + "º número pede " + repeticoes(a) + ", mas em " +
                   std::to_string(bilhetes) + " bilhetes distintos ele aparece ao menos " +
                   textoNatural(static_cast<Natural128>(bilhetes) - semEle) + " vezes.";
    }
    return std::nullopt;
}

ResultadoEqualizador equaliza(int n, int k, const std::vector<int>& alvos, Aleatorio& rng,
                              const std::atomic<bool>& parar) {
    ResultadoEqualizador r;
    if (auto motivo = impossivelPorContagem(n, k, alvos)) {
        r.motivo = *motivo;
        return r;
    }
    // The sum is exact here, since impossivelPorContagem proved it a multiple of k.
    const int bilhetes = static_cast<int>(std::accumulate(alvos.begin(), alvos.end(), 0LL) / k);
    const Natural128 total = binomialExato(n, k);
    std::optional<std::vector<Mascara>> lista;
    if (2 * static_cast<Natural128>(bilhetes) <= total) {
        lista = resolve(n, k, alvos, bilhetes, rng, parar);
    } else {
        // More than half of all tickets (a small pool, then): search the tickets left out instead.
        const int comCada = static_cast<int>(binomialExato(n - 1, k - 1));
        std::vector<int> complemento(alvos.size());
        for (std::size_t i = 0; i < alvos.size(); ++i)
            complemento[i] = comCada - alvos[i];
        const int fora = static_cast<int>(total) - bilhetes;
        const auto deixados = resolve(n, k, complemento, fora, rng, parar);
        if (deixados) {
            std::unordered_map<Mascara, int, HashMascara> sem;
            for (const auto& m : *deixados)
                ++sem[m];
            lista.emplace();
            for (const auto& m : todos(n, k))
                if (!sem.count(m)) lista->push_back(m);
        }
    }
    // A stop or a failed search returns r without setting encontrado.
    if (!lista || parar) return r;
    // The set is checked before it is offered: distinct tickets of k positions meeting every target.
    std::unordered_map<Mascara, int, HashMascara> vistos;
    std::vector<int> uso(alvos.size(), 0);
    for (const auto& m : *lista) {
        // Each ticket must have exactly k positions and appear only once.
        if (m.conta() != k || ++vistos[m] > 1) return r;
        for (int p : posicoes(m, n))
            ++uso[static_cast<std::size_t>(p - 1)];
    }
    if (uso != alvos) return r;
    r.encontrado = true;
    for (const auto& m : *lista)
        r.bilhetes.push_back(posicoes(m, n));
    // Tickets are sorted by their position lists, so the output order does not depend on the
    // draws.
    std::sort(r.bilhetes.begin(), r.bilhetes.end());
    return r;
}

// Each ticket becomes text with each position written through doisdigitos after a blank, so the
// text starts with a blank.
std::vector<std::string> textoPosicoes(const std::vector<std::vector<int>>& bilhetes) {
    std::vector<std::string> r;
    for (const auto& b : bilhetes) {
        std::string t;
        for (int p : b)
            t += " " + doisdigitos(p);
        r.push_back(std::move(t));
    }
    return r;
}

std::vector<std::string> mapeiaNumeros(const std::vector<std::vector<int>>& bilhetes,
                                       const std::vector<int>& numeros) {
    std::vector<std::string> r;
    for (const auto& b : bilhetes) {
        std::vector<int> v;
        for (int p : b)
            v.push_back(numeros.at(static_cast<std::size_t>(p - 1)));
        std::sort(v.begin(), v.end());
        std::string t;
        for (int x : v)
            t += " " + doisdigitos(x);
        r.push_back(std::move(t));
    }
    return r;
}

} // namespace kembra
