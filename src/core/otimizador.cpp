#include "otimizador.h"

#include "compactador.h"
#include "simetria.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>

namespace kembra {

namespace {

constexpr std::uint64_t kMaximoConjuntos = 20'000'000;
// The coverings of one m-set are counted in 16 bits.
constexpr std::size_t kMaximoBilhetes = 60'000;

std::vector<std::vector<int>> padroes(int n, int r) {
    std::vector<std::vector<int>> s;
    if (r < 0 || r > n) return s;
    std::vector<int> idx(static_cast<std::size_t>(r));
    for (int i = 0; i < r; ++i)
        idx[static_cast<std::size_t>(i)] = i + 1;
    do {
        s.push_back(idx);
        for (int& i : s.back())
            --i;
    } while (r > 0 && proximaCombinacao(idx, n));
    return s;
}

// Positions of the set bits, ascending; returns how many.
int posicoes(Mascara64 m, int* r) {
    int n = 0;
    while (m) {
        r[n++] = std::countr_zero(m);
        m &= m - 1;
    }
    return n;
}

// Bits above this many numbers make the direct rank table too large; ranks are then computed.
constexpr int kMaximoTabelaDireta = 22;

// The chains draw several numbers per exchange: a small generator, seeded from the caller's, keeps runs
// repeatable without the cost of a distribution object per draw.
class Rapido final : public Aleatorio {
public:
    explicit Rapido(std::uint64_t semente) : estado_(semente) {}
    int entre(int lo, int hi) override {
        const std::uint64_t n = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<int>(((proximo() >> 32) * n) >> 32);
    }

private:
    std::uint64_t proximo() {
        std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t estado_;
};

Mascara64 bitAleatorio(Mascara64 m, Rapido& rng) {
    int i = rng.entre(0, std::popcount(m) - 1);
    while (i-- > 0)
        m &= m - 1;
    return m & (~m + 1);
}

} // namespace

bool otimizadorDisponivel(const ParametrosMatriz& p, std::size_t bilhetes) {
    return p.v >= 2 && p.v <= 64 && p.t >= 1 && p.k >= p.t && p.k < p.v && p.m >= p.t && p.m <= p.v &&
           p.lambda >= 1 && p.lambda < 60000 && binomial64(p.v, p.m) <= kMaximoConjuntos && bilhetes >= 2 &&
           bilhetes <= kMaximoBilhetes;
}

CustoCobertura::CustoCobertura(const ParametrosMatriz& p) : p_(p) {
    const std::uint64_t total = binomial64(p.v, p.m);
    coberturas_.assign(total, 0);
    curtos_.resize(total);
    lugarCurto_.resize(total);
    for (std::uint32_t r = 0; r < total; ++r) {
        curtos_[r] = r;
        lugarCurto_[r] = static_cast<std::int32_t>(r);
    }
    custo_ = total * static_cast<std::uint64_t>(p.lambda);
    binom_.assign(static_cast<std::size_t>(p.v) + 1,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(p.m) + 2, 0));
    for (int n = 0; n <= p.v; ++n)
        for (int r = 0; r <= p.m + 1; ++r)
            binom_[static_cast<std::size_t>(n)][static_cast<std::size_t>(r)] =
                static_cast<std::uint32_t>(std::min<std::uint64_t>(binomial64(n, r), 0xFFFFFFFFu));
    padraoA_ = padroes(p.k - 1, p.t - 1);
    padraoR_ = padroes(p.v - p.k - 1, p.m - p.t);
    A_.resize(padraoA_.size());
    R_.resize(padraoR_.size());
    perde_.reserve(A_.size() * R_.size());
    ganha_.reserve(A_.size() * R_.size());
    if (p.v <= kMaximoTabelaDireta) {
        // Every m-set's rank read straight from its mask: the exchanges look up thousands per step.
        postoDireto_.assign(std::size_t{1} << p.v, 0);
        for (std::uint32_t r = 0; r < total; ++r)
            postoDireto_[conjuntoDoPosto(r)] = r;
    }
}

std::uint32_t CustoCobertura::posto(Mascara64 S) const {
    if (!postoDireto_.empty()) return postoDireto_[S];
    // Colex rank: the i-th smallest position c contributes C(c, i + 1).
    std::uint32_t r = 0;
    std::size_t i = 1;
    while (S) {
        r += binom_[static_cast<std::size_t>(std::countr_zero(S))][i++];
        S &= S - 1;
    }
    return r;
}

Mascara64 CustoCobertura::conjuntoDoPosto(std::uint32_t r) const {
    Mascara64 S = 0;
    int c = p_.v - 1;
    for (int i = p_.m; i >= 1; --i) {
        while (binom_[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] > r)
            --c;
        r -= binom_[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
        S |= Mascara64{1} << c;
        --c;
    }
    return S;
}

void CustoCobertura::conta(std::uint32_t r, int sinal) {
    const int lambda = p_.lambda;
    if (sinal > 0) {
        const int antes = coberturas_[r]++;
        if (antes < lambda) --custo_;
        if (antes + 1 == lambda) {
            const std::int32_t lugar = lugarCurto_[r];
            const std::uint32_t ultimo = curtos_.back();
            curtos_[static_cast<std::size_t>(lugar)] = ultimo;
            lugarCurto_[ultimo] = lugar;
            curtos_.pop_back();
            lugarCurto_[r] = -1;
        }
    } else {
        const int depois = --coberturas_[r];
        if (depois < lambda) ++custo_;
        if (depois == lambda - 1) {
            lugarCurto_[r] = static_cast<std::int32_t>(curtos_.size());
            curtos_.push_back(r);
        }
    }
}

void CustoCobertura::muda(Mascara64 b, int sinal) {
    for (const Mascara64 S : conjuntosCobertos(b, p_))
        conta(posto(S), sinal);
}

std::uint64_t CustoCobertura::perdaSemBilhete(Mascara64 b) const {
    std::uint64_t perda = 0;
    for (const Mascara64 S : conjuntosCobertos(b, p_))
        if (coberturas_[posto(S)] <= p_.lambda) ++perda;
    return perda;
}

Mascara64 CustoCobertura::conjuntoCurto(Aleatorio& rng) const {
    return conjuntoDoPosto(
        curtos_[static_cast<std::size_t>(rng.entre(0, static_cast<int>(curtos_.size()) - 1))]);
}

std::int64_t CustoCobertura::deltaTroca(Mascara64 de, Mascara64 para) {
    // Only the m-sets meeting the kept k - 1 positions in exactly t - 1 change: those holding the position
    // that leaves lose this ticket, those holding the one that enters gain it.
    const Mascara64 x = de & ~para, y = para & ~de;
    const Mascara64 todos = p_.v == 64 ? ~Mascara64{0} : (Mascara64{1} << p_.v) - 1;
    int comum[64], fora[64];
    posicoes(de & ~x, comum);
    posicoes(todos & ~(de | para), fora);
    for (std::size_t j = 0; j < padraoA_.size(); ++j) {
        Mascara64 a = x;
        for (int i : padraoA_[j])
            a |= Mascara64{1} << comum[i];
        A_[j] = a;
    }
    for (std::size_t j = 0; j < padraoR_.size(); ++j) {
        Mascara64 b = 0;
        for (int i : padraoR_[j])
            b |= Mascara64{1} << fora[i];
        R_[j] = b;
    }
    perde_.clear();
    ganha_.clear();
    std::int64_t delta = 0;
    const int lambda = p_.lambda;
    for (const Mascara64 a : A_) {
        const Mascara64 ay = (a & ~x) | y;
        for (const Mascara64 b : R_) {
            const std::uint32_t rp = posto(a | b), rg = posto(ay | b);
            perde_.push_back(rp);
            ganha_.push_back(rg);
            delta += (coberturas_[rp] <= lambda) - (coberturas_[rg] < lambda);
        }
    }
    return delta;
}

void CustoCobertura::aplicaTroca() {
    for (const std::uint32_t r : perde_)
        conta(r, -1);
    for (const std::uint32_t r : ganha_)
        conta(r, +1);
}

namespace {

// The best covering of all chains, offered by each as it finds one.
struct Melhor {
    std::mutex trava;
    ResultadoOtimizador r;
    bool cobre = false;
    std::chrono::steady_clock::time_point inicio;
    const std::function<void(const std::vector<Mascara64>&)>* aoMelhorar = nullptr;

    void oferece(const std::vector<Mascara64>& l) {
        const std::lock_guard<std::mutex> g(trava);
        if (cobre && l.size() >= r.melhor.size()) return;
        r.melhor = l;
        cobre = true;
        r.segundosAteMelhor =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        if (*aoMelhorar) (*aoMelhorar)(r.melhor);
    }
};

constexpr std::chrono::milliseconds kPorGrupo{250};
constexpr std::chrono::seconds kSimetriaNoTotal{20};

// One annealing chain: exchanges until the cost is 0, then one ticket less, until stopped.
std::uint64_t cadeia(const std::vector<Mascara64>& inicial, const ParametrosMatriz& p, Aleatorio& origem,
                     const std::atomic<bool>& parado, Melhor& melhor, std::uint64_t passosAntesDeRecomecar,
                     std::atomic<std::uint64_t>& recomecos, bool porSimetria) {
    Rapido rng((static_cast<std::uint64_t>(origem.entre(0, INT32_MAX)) << 31) ^
               static_cast<std::uint64_t>(origem.entre(0, INT32_MAX)));
    CustoCobertura custo(p);
    std::vector<Mascara64> partida = inicial, blocos;
    const auto retira = [&](std::size_t i) {
        custo.remove(blocos[i]);
        blocos[i] = blocos.back();
        blocos.pop_back();
    };
    const auto comeca = [&] {
        for (const Mascara64 b : blocos)
            custo.remove(b);
        blocos = partida;
        for (const Mascara64 b : blocos)
            custo.adiciona(b);
        // Tickets nobody needs go first: annealing is wasted on the easy part of the way down.
        for (std::size_t i = 0; i < blocos.size() && blocos.size() > 1;)
            if (custo.perdaSemBilhete(blocos[i]) == 0)
                retira(i);
            else
                ++i;
    };
    comeca();
    if (porSimetria && blocos.size() > 1) {
        // Coverings made of orbits first: where a group fits, they are smaller than annealing reaches at all,
        // and annealing then goes on from there.
        auto c = melhorCoberturaInvariante(p, blocos.size() - 1, kPorGrupo,
                                           std::chrono::steady_clock::now() + kSimetriaNoTotal, parado,
                                           [&](const std::vector<Mascara64>& l) { melhor.oferece(l); });
        if (!c.empty()) {
            partida = std::move(c);
            comeca();
        }
    }

    // The temperature follows the size of a typical uphill exchange, which grows with the sets an exchange
    // touches: a fixed scale freezes large designs and boils small ones.
    const Mascara64 todos = p.v == 64 ? ~Mascara64{0} : (Mascara64{1} << p.v) - 1;
    double subida = 0;
    int subidas = 0;
    for (int amostra = 0; amostra < 400; ++amostra) {
        const std::size_t i = static_cast<std::size_t>(rng.entre(0, static_cast<int>(blocos.size()) - 1));
        const Mascara64 B = blocos[i];
        const Mascara64 novo = (B & ~bitAleatorio(B, rng)) | bitAleatorio(todos & ~B, rng);
        const std::int64_t d = custo.deltaTroca(B, novo);
        if (d > 0) {
            subida += static_cast<double>(d);
            ++subidas;
        }
    }
    const double escala = subidas > 0 ? subida / subidas : 1.0;
    const double kT0 = 0.5 * escala, kTmin = 0.05 * escala;
    constexpr double kResfria = 0.995;
    // Cooling cycles from T0 to Tmin, each one twice as slow as the one before: quick cycles find the easy
    // reductions at once, and however long the search runs, its last cycle had about half of the time.
    double lento = 2;
    constexpr double lentoMaximo = 1 << 16;
    const auto porTemperatura = [&] {
        return std::max<std::uint64_t>(
            50, static_cast<std::uint64_t>(static_cast<double>(blocos.size()) * lento));
    };
    std::uint64_t passosPorT = porTemperatura(), contaT = 0;
    double T = kT0;
    std::array<double, 64> aceita{};
    const auto tabela = [&] {
        for (std::size_t d = 0; d < aceita.size(); ++d)
            aceita[d] = std::exp(-static_cast<double>(d) / T);
    };
    tabela();
    std::uint64_t passos = 0, inicio = 0, ultimaReducao = 0;
    std::vector<std::uint32_t> candidatos;

    while (!parado.load(std::memory_order_relaxed)) {
        if (custo.custo() == 0) {
            melhor.oferece(blocos);
            if (blocos.size() <= 1) break;
            // Drop the ticket whose absence leaves the fewest sets short.
            std::size_t pior = 0;
            std::uint64_t menor = UINT64_MAX;
            for (std::size_t i = 0; i < blocos.size(); ++i) {
                const std::uint64_t perda = custo.perdaSemBilhete(blocos[i]);
                if (perda < menor || (perda == menor && rng.entre(0, 1) == 0)) {
                    menor = perda;
                    pior = i;
                }
            }
            retira(pior);
            ultimaReducao = passos;
            continue;
        }
        const Mascara64 S = custo.conjuntoCurto(rng);
        // A ticket one exchange away from covering S, when there is one, drawn evenly among them: a few blind
        // draws usually find one, and only then are all tickets looked at.
        const int ultimo = static_cast<int>(blocos.size()) - 1;
        std::size_t i = blocos.size();
        for (int tentativa = 0; tentativa < 32 && i == blocos.size(); ++tentativa) {
            const auto j = static_cast<std::size_t>(rng.entre(0, ultimo));
            if (acertos(blocos[j], S) == p.t - 1) i = j;
        }
        bool livre = false;
        if (i == blocos.size()) {
            candidatos.clear();
            for (std::uint32_t j = 0; j < blocos.size(); ++j)
                if (acertos(blocos[j], S) == p.t - 1) candidatos.push_back(j);
            livre = candidatos.empty();
            i = livre ? static_cast<std::size_t>(rng.entre(0, ultimo))
                      : candidatos[static_cast<std::size_t>(
                            rng.entre(0, static_cast<int>(candidatos.size()) - 1))];
        }
        const Mascara64 B = blocos[i];
        const Mascara64 sai = livre ? B : B & ~S, entra = livre ? todos & ~B : S & ~B;
        if (sai == 0 || entra == 0) continue;
        const Mascara64 novo = (B & ~bitAleatorio(sai, rng)) | bitAleatorio(entra, rng);
        const std::int64_t delta = custo.deltaTroca(B, novo);
        bool aceito = delta <= 0;
        if (!aceito) {
            const double limiar = static_cast<std::size_t>(delta) < aceita.size()
                                      ? aceita[static_cast<std::size_t>(delta)]
                                      : std::exp(-static_cast<double>(delta) / T);
            aceito = rng.entre(0, (1 << 30) - 1) < static_cast<int>(limiar * (1 << 30));
        }
        if (aceito) {
            custo.aplicaTroca();
            blocos[i] = novo;
        }
        ++passos;
        if (++contaT == passosPorT) {
            contaT = 0;
            T *= kResfria;
            if (T < kTmin) {
                lento = std::min(lento * 2, lentoMaximo);
                T = kT0;
                // A chain stuck four times as long as it took to get where it is starts over from its first
                // covering: small designs fall into a few basins, and a fresh descent often finds a better
                // one.
                if (passosAntesDeRecomecar > 0 && passos - inicio > passosAntesDeRecomecar &&
                    passos - inicio > 4 * (ultimaReducao - inicio)) {
                    comeca();
                    ++recomecos;
                    lento = 2;
                    inicio = ultimaReducao = passos;
                }
            }
            passosPorT = porTemperatura();
            tabela();
        }
    }
    return passos;
}

} // namespace

ResultadoOtimizador otimizaCobertura(const std::vector<Mascara64>& inicial, const ParametrosMatriz& p,
                                     Aleatorio& rng, const std::atomic<bool>& parado,
                                     const std::function<void(const std::vector<Mascara64>&)>& aoMelhorar,
                                     unsigned threads, std::uint64_t passosAntesDeRecomecar) {
    Melhor melhor;
    melhor.inicio = std::chrono::steady_clock::now();
    melhor.aoMelhorar = &aoMelhorar;
    melhor.r.melhor = inicial;
    if (!otimizadorDisponivel(p, inicial.size())) return melhor.r;
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // Independent chains, one per core, each from its own seed drawn here so a run can be repeated.
    std::vector<std::unique_ptr<AleatorioPadrao>> sementes;
    for (unsigned i = 1; i < threads; ++i)
        sementes.push_back(
            std::make_unique<AleatorioPadrao>(static_cast<std::uint64_t>(rng.entre(0, INT32_MAX))));
    std::atomic<std::uint64_t> passos{0}, recomecos{0};
    std::vector<std::thread> ts;
    // Every other chain starts over when it stalls; the first always keeps its covering and cools ever
    // slower.
    for (std::size_t i = 0; i < sementes.size(); ++i)
        ts.emplace_back([&, i, r = sementes[i].get()] {
            passos += cadeia(inicial, p, *r, parado, melhor, i % 2 == 0 ? passosAntesDeRecomecar : 0,
                             recomecos, false);
        });
    // The orbit coverings go to the chain that never starts over, so the other keeps its quick restarts.
    passos += cadeia(inicial, p, rng, parado, melhor, 0, recomecos, true);
    for (auto& t : ts)
        t.join();
    melhor.r.passos = passos;
    melhor.r.recomecos = recomecos;
    if (!melhor.cobre) melhor.r.melhor = inicial;
    return melhor.r;
}

} // namespace kembra
