// Intensive search for smaller matrices: simulated annealing on ticket exchanges minimising the covering
// cost, the number of m-set coverings still missing (each m-set wants λ tickets with t shared positions).
#pragma once

#include "aleatorio.h"
#include "cobertura.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace kembra {

// Whether a count per m-set fits in memory (v up to 64, C(v, m) up to 20 million) and in 16 bits, which
// holds for lists of up to 60,000 tickets.
bool otimizadorDisponivel(const ParametrosMatriz& p, std::size_t bilhetes);

// The cost of a list of tickets, kept up to date as tickets come, go and are exchanged.
class CustoCobertura {
public:
    explicit CustoCobertura(const ParametrosMatriz& p);
    const ParametrosMatriz& parametros() const { return p_; }
    std::uint64_t custo() const { return custo_; }
    void adiciona(Mascara64 b) { muda(b, +1); }
    void remove(Mascara64 b) { muda(b, -1); }
    // Cost change if ticket `de` became `para` (which differ in one position), without changing anything.
    std::int64_t deltaTroca(Mascara64 de, Mascara64 para);
    // Makes the exchange last measured by deltaTroca(de, para).
    void aplicaTroca();
    // Cost added by removing ticket b.
    std::uint64_t perdaSemBilhete(Mascara64 b) const;
    // A random m-set still short of λ coverings (the cost must be above 0).
    Mascara64 conjuntoCurto(Aleatorio& rng) const;
    // Rank of an m-set among all of them.
    std::uint32_t posto(Mascara64 S) const;

private:
    void muda(Mascara64 b, int sinal);
    void conta(std::uint32_t r, int sinal);
    Mascara64 conjuntoDoPosto(std::uint32_t r) const;

    ParametrosMatriz p_;
    std::vector<std::uint16_t> coberturas_;
    std::vector<std::uint32_t> curtos_;    // ranks of the sets short of λ
    std::vector<std::int32_t> lugarCurto_; // their place in curtos_, -1 when covered
    std::uint64_t custo_ = 0;
    std::vector<std::vector<std::uint32_t>> binom_; // binom_[n][r]
    // Index patterns for the sets an exchange touches: (t-1)-subsets of k-1, (m-t)-subsets of v-k-1.
    std::vector<std::vector<int>> padraoA_, padraoR_;
    std::vector<Mascara64> A_, R_;
    std::vector<std::uint32_t> perde_, ganha_;
    std::vector<std::uint32_t> postoDireto_; // rank by mask, for small v
};

struct ResultadoOtimizador {
    std::vector<Mascara64> melhor;
    double segundosAteMelhor = 0;
    std::uint64_t passos = 0;
    std::uint64_t recomecos = 0; // chains that stalled and started over from the first covering
};

// Exchanges a stalled chain runs at least before it may start over.
inline constexpr std::uint64_t kPassosAntesDeRecomecar = 1'000'000;

// From a covering of the parameters, looks for smaller ones until `parado`, one chain per thread (0: one per
// core); one chain starts from the smallest covering made of group orbits, where one is found. `aoMelhorar`
// gets every smaller covering as it is found, from any of the chains, one at a time.
ResultadoOtimizador
otimizaCobertura(const std::vector<Mascara64>& inicial, const ParametrosMatriz& p, Aleatorio& rng,
                 const std::atomic<bool>& parado,
                 const std::function<void(const std::vector<Mascara64>&)>& aoMelhorar = {},
                 unsigned threads = 0, std::uint64_t passosAntesDeRecomecar = kPassosAntesDeRecomecar);

} // namespace kembra
