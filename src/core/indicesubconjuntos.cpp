/*
 * Counts how many tickets of a closure hold each g-subset of the chosen elements, in a table where
 * a subset's position is a sum of binomial terms, so a draw's prizes cost one look-up per g-subset
 * of the draw. The constructor lays out the terms and picks a bit, byte or 16-bit table from the
 * saturation ceiling. acrescenta fills the table and conta reads it, both through percorre.
 * Sequencia serves draws in lexicographic order: prepara keeps partial ranks of the shared prefix,
 * recontaBase sums the part without the largest element, and conta or cobertos add that element.
 */
#include "indicesubconjuntos.h"

#include "bilhete.h"
#include "csn.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace kembra {

// Bit k of lo is number k + 1 and bit k of hi is number k + 65. Lowest bits come first, so kept
// elements ascend, and numbers mapped to a negative element are dropped.
Elementos elementosDe(const Mascara& m, const std::array<int, 101>& elemento) {
    Elementos r;
    const auto poe = [&](std::uint64_t bits, int primeiro) {
        for (; bits; bits &= bits - 1) {
            const int el = elemento[static_cast<std::size_t>(std::countr_zero(bits) + primeiro)];
            if (el >= 0) r.v[static_cast<std::size_t>(r.n++)] = el;
        }
    };
    poe(m.lo, 1);
    poe(m.hi, 65);
    return r;
}

// Counters hold at most 16 bits, so premios above 0xFFFF rules the index out. Every hit count e
// from g + 1 to d must also convert combinacao(e, g) to 32 bits without a throw and equal the
// exact binomial.
bool indiceExato(int d, int g, std::int64_t premios) {
    if (premios < 1 || premios > 0xFFFF || g < 0 || d < 0 || d > 100) return false;
    for (int e = g + 1; e <= d; ++e) {
        try {
            if (static_cast<std::uint64_t>(inteiro32(combinacao(e, g))) != IndiceSubconjuntos::binomial(e, g))
                return false;
        } catch (const ErroArquitetura32&) {
            return false;
        }
    }
    return true;
}

// Long double keeps the products from wrapping. With 100 tickets of 6 numbers, d = 6, g = 3 and
// 1000 draws: 20 look-ups < 100 tickets, and 100·20 + 1000·20 = 22000 < 1000·100, so the index
// pays.
bool indicePaga(std::size_t linhas, std::uint64_t sorteios, int d, int g, int marcado) {
    const auto consultas = static_cast<long double>(IndiceSubconjuntos::binomial(d, g));
    const auto construcao =
        static_cast<long double>(linhas) * static_cast<long double>(IndiceSubconjuntos::binomial(marcado, g));
    const auto n = static_cast<long double>(linhas);
    return consultas < n && construcao + static_cast<long double>(sorteios) * consultas <
                                static_cast<long double>(sorteios) * n;
}

std::uint64_t IndiceSubconjuntos::binomial(int n, int r) {
    const Natural128 c = binomialExato(n, r);
    constexpr auto teto = std::numeric_limits<std::uint64_t>::max();
    return c > teto ? teto : static_cast<std::uint64_t>(c);
}

std::uint64_t IndiceSubconjuntos::entradas(int universo, int g) {
    const std::uint64_t c = binomial(universo, g);
    return c == std::numeric_limits<std::uint64_t>::max() ? 0 : c;
}

// Teto 1 gives one bit per entry plus two spare words, as the constructor allocates. Otherwise a
// counter takes one byte up to 255 and two bytes above that, and the product is checked against
// SIZE_MAX before multiplying.
std::size_t IndiceSubconjuntos::bytes(int universo, int g, std::uint32_t teto) {
    const std::uint64_t n = binomial(universo, g);
    constexpr std::uint64_t maximo = std::numeric_limits<std::size_t>::max();
    if (teto <= 1) return static_cast<std::size_t>((n / 64 + 2) * 8);
    const std::uint64_t largura = teto <= 0xFF ? 1 : 2;
    return n > maximo / largura ? std::numeric_limits<std::size_t>::max()
                                : static_cast<std::size_t>(n * largura);
}

IndiceSubconjuntos::IndiceSubconjuntos(int universo, int g, std::uint32_t teto)
    : u_(universo), g_(g), teto_(teto < 1 ? 1 : teto), entradas_(entradas(universo, g)) {
    termo_.assign(static_cast<std::size_t>(g),
                  std::vector<std::uint64_t>(static_cast<std::size_t>(universo)));
    for (int j = 0; j < g; ++j)
        for (int x = 0; x < universo; ++x)
            termo_[static_cast<std::size_t>(j)][static_cast<std::size_t>(x)] =
                binomial(universo - 1 - x, g - j);
    if (teto_ == 1)
        bits_.assign(static_cast<std::size_t>(entradas_ / 64 + 2),
                     0); // a spare word for reads across the end
    else if (teto_ <= 0xFF)
        bytes_.assign(static_cast<std::size_t>(entradas_), 0);
    else
        palavras_.assign(static_cast<std::size_t>(entradas_), 0);
}

// Walks r-subsets without recursion. idx[l] is the element chosen at level l, acc[l] is the rank
// of the levels before it, and idx[l] stops at n - r + l so later levels still have elements.
// Returns true only when f asks to stop; r == 0 calls f once with base.
template <class F>
bool IndiceSubconjuntos::percorre(const int* e, int n, int r, int nivel0, std::uint64_t base, F&& f) const {
    if (r == 0) return f(base);
    if (n < r) return false;
    std::array<int, 101> idx{};
    std::array<std::uint64_t, 101> acc{};
    int nivel = 0;
    acc[0] = base;
    for (;;) {
        const auto l = static_cast<std::size_t>(nivel);
        if (idx[l] > n - r + nivel) {
            if (nivel == 0) return false;
            --nivel;
            ++idx[l - 1];
            continue;
        }
        const std::uint64_t a =
            acc[l] + termo_[static_cast<std::size_t>(nivel0 + nivel)][static_cast<std::size_t>(e[idx[l]])];
        if (nivel == r - 1) {
            if (f(a)) return true;
            ++idx[l];
        } else {
            acc[l + 1] = a;
            idx[l + 1] = idx[l] + 1;
            ++nivel;
        }
    }
}

std::uint64_t IndiceSubconjuntos::posicao(const int* elementos) const {
    std::uint64_t p = 0;
    for (int j = 0; j < g_; ++j)
        p += termo_[static_cast<std::size_t>(j)][static_cast<std::size_t>(elementos[j])];
    return p;
}

// The bit table saturates at 1 by itself; the other counters stop at teto_ and never wrap.
void IndiceSubconjuntos::soma(std::uint64_t p) {
    if (!bits_.empty()) {
        bits_[p >> 6] |= std::uint64_t{1} << (p & 63);
    } else if (!bytes_.empty()) {
        if (bytes_[p] < teto_) ++bytes_[p];
    } else if (palavras_[p] < teto_) {
        ++palavras_[p];
    }
}

void IndiceSubconjuntos::acrescenta(const int* elementos, int n) {
    percorre(elementos, n, g_, 0, 0, [&](std::uint64_t p) {
        soma(p);
        return false;
    });
}

// Stops once s reaches alvo, so a result at or above alvo only tells that the target was met.
std::uint64_t IndiceSubconjuntos::conta(const int* elementos, int n, std::uint64_t alvo) const {
    std::uint64_t s = 0;
    percorre(elementos, n, g_, 0, 0, [&](std::uint64_t p) {
        s += le(p);
        return s >= alvo;
    });
    return s;
}

// A new n rebuilds the tables and recomputes every level. Otherwise levels up to desde depend only
// on unchanged prefix elements and are kept.
void IndiceSubconjuntos::Sequencia::prepara(const IndiceSubconjuntos& ind, const int* prefixo, int n,
                                            int desde, std::uint64_t alvo) {
    const int g = ind.g_;
    if (n != n_) {
        n_ = n;
        desde = 0;
        niveis_.assign(static_cast<std::size_t>(n) + 1, {});
        menor_.assign(static_cast<std::size_t>(n) + 1, 0);
        for (int l = 0; l <= n; ++l) {
            // Sizes from what can still grow into a (g-1)-subset of the prefix up to g.
            const int menor = std::max(0, g - 1 - (n - l));
            const int maior = std::min(l, g);
            menor_[static_cast<std::size_t>(l)] = menor;
            niveis_[static_cast<std::size_t>(l)].assign(
                static_cast<std::size_t>(std::max(0, maior - menor + 1)), {});
        }
        if (!niveis_[0].empty()) niveis_[0][0] = {0};
    }
    prefixo_.assign(prefixo, prefixo + n);
    for (int l = std::max(desde, 0); l < n; ++l) {
        const auto& antes = niveis_[static_cast<std::size_t>(l)];
        auto& agora = niveis_[static_cast<std::size_t>(l) + 1];
        const int ma = menor_[static_cast<std::size_t>(l)], mb = menor_[static_cast<std::size_t>(l) + 1];
        const int x = prefixo[l];
        for (std::size_t i = 0; i < agora.size(); ++i) {
            const int tamanho = mb + static_cast<int>(i);
            auto& lista = agora[i];
            lista.clear();
            // Without the new element, then with it as the largest, at position tamanho - 1.
            const int semIdx = tamanho - ma;
            if (semIdx >= 0 && static_cast<std::size_t>(semIdx) < antes.size())
                lista = antes[static_cast<std::size_t>(semIdx)];
            const int comIdx = tamanho - 1 - ma;
            if (tamanho >= 1 && comIdx >= 0 && static_cast<std::size_t>(comIdx) < antes.size()) {
                const std::uint64_t t =
                    ind.termo_[static_cast<std::size_t>(tamanho - 1)][static_cast<std::size_t>(x)];
                for (const std::uint64_t p : antes[static_cast<std::size_t>(comIdx)])
                    lista.push_back(p + t);
            }
        }
    }
    recontaBase(ind, alvo);
}

const std::vector<std::uint64_t>& IndiceSubconjuntos::Sequencia::parciais() const {
    static const std::vector<std::uint64_t> nenhum;
    const auto& ultimo = niveis_[static_cast<std::size_t>(n_)];
    return ultimo.empty() ? nenhum : ultimo.front();
}

void IndiceSubconjuntos::Sequencia::recontaBase(const IndiceSubconjuntos& ind, std::uint64_t alvo) {
    // The g-subsets of the prefix: the last size kept at the last level, when it reaches g.
    base_ = 0;
    const auto& ultimo = niveis_[static_cast<std::size_t>(n_)];
    if (ultimo.empty() ||
        menor_[static_cast<std::size_t>(n_)] + static_cast<int>(ultimo.size()) - 1 != ind.g_)
        return;
    for (const std::uint64_t p : ultimo.back()) {
        base_ += ind.le(p);
        if (base_ >= alvo) return;
    }
}

std::uint64_t IndiceSubconjuntos::Sequencia::conta(const IndiceSubconjuntos& ind, int ultimo,
                                                   std::uint64_t alvo) const {
    std::uint64_t s = base_;
    if (s >= alvo || ind.g_ == 0) return s;
    const std::uint64_t t =
        ind.termo_[static_cast<std::size_t>(ind.g_ - 1)][static_cast<std::size_t>(ultimo)];
    for (const std::uint64_t p : parciais()) {
        s += ind.le(p + t);
        if (s >= alvo) break;
    }
    return s;
}

// Because termo_[g-1][x] = U - 1 - x, the draw ending at primeiro + i reads p + U - 1 - primeiro -
// i, so a run reads consecutive entries downwards. The bit table reads up to 64 of them as one
// word per partial rank, ORed so a draw counts when any of its subsets is present. Example: U =
// 10, primeiro = 3, n = 4 reads bits p + 3 to p + 6, the draws ending 6 down to 3.
std::uint64_t IndiceSubconjuntos::Sequencia::cobertos(const IndiceSubconjuntos& ind, int primeiro,
                                                      int quantos, std::uint64_t alvo) const {
    if (quantos <= 0) return 0;
    if (base_ >= alvo) return static_cast<std::uint64_t>(quantos);
    if (ind.g_ == 0) return 0;
    // The last term of a rank is C(U - 1 - x, 1): the draws of a run look up consecutive entries.
    const auto u = static_cast<std::uint64_t>(ind.u_);
    const auto& parc = parciais();
    std::uint64_t r = 0;
    if (!ind.bits_.empty()) {
        for (int feito = 0; feito < quantos;) {
            const int n = std::min(64, quantos - feito);
            const auto x = static_cast<std::uint64_t>(primeiro + feito);
            std::uint64_t acc = 0;
            for (const std::uint64_t p : parc)
                acc |= ind.palavra(p + u - x - static_cast<std::uint64_t>(n));
            const std::uint64_t mascara = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
            r += static_cast<std::uint64_t>(std::popcount(acc & mascara));
            feito += n;
        }
        return r;
    }
    // Counter tables sum each draw separately, starting from base_. soma has 100 slots, which
    // limits quantos here.
    std::array<std::uint64_t, 100> soma{};
    const auto q = static_cast<std::size_t>(quantos);
    std::fill(soma.begin(), soma.begin() + static_cast<std::ptrdiff_t>(q), base_);
    for (const std::uint64_t p : parc) {
        const std::uint64_t inicio = p + u - 1 - static_cast<std::uint64_t>(primeiro);
        for (std::size_t i = 0; i < q; ++i)
            soma[i] += ind.le(inicio - i);
    }
    for (std::size_t i = 0; i < q; ++i)
        r += soma[i] >= alvo;
    return r;
}

} // namespace kembra
