// How many tickets of a closure hold each g-subset of the chosen numbers, in a table indexed by the
// subset's rank. The prizes of a draw, the sum over tickets of C(hits, g), equal the number of pairs
// (ticket, g-subset of the draw held by the ticket): C(|draw|, g) look-ups, whatever the closure size.
#pragma once

#include "bilhete.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kembra {

// Which way the engines count prizes.
enum class CaminhoContagem {
    automatico, // the index when it pays and gives the scan's counts, the scan otherwise
    varredura,  // every ticket compared with the draw
    indice,     // the index whenever it gives the scan's counts, paying or not
};

constexpr std::size_t kOrcamentoIndice = std::size_t{256} << 20;

// Whether the index gives the scan's counts for draws of d chosen numbers: `premios` fits a counter and
// every prize C(E, g), E <= d, passes the 32-bit conversion as the exact binomial, so no scan would fail.
bool indiceExato(int d, int g, std::int64_t premios);
// Whether building the index for `linhas` tickets of `marcado` numbers and looking up C(d, g) subsets per
// draw costs less than comparing every draw with every ticket.
bool indicePaga(std::size_t linhas, std::uint64_t sorteios, int d, int g, int marcado);

// The elements of a ticket's numbers, in ascending order of number, through a table from each number to
// its element (-1: not chosen, left out).
struct Elementos {
    std::array<int, 100> v{};
    int n = 0;
    const int* data() const { return v.data(); }
};
Elementos elementosDe(const Mascara& m, const std::array<int, 101>& elemento);

class IndiceSubconjuntos {
public:
    // Elements 0..universo-1; counters saturate at `teto` (premios), one bit each when it is 1.
    IndiceSubconjuntos(int universo, int g, std::uint32_t teto);

    // Table entries, C(universo, g); 0 when that leaves 64 bits.
    static std::uint64_t entradas(int universo, int g);
    // Table bytes for `teto`, saturated at SIZE_MAX.
    static std::size_t bytes(int universo, int g, std::uint32_t teto);
    // C(n, r) saturated at UINT64_MAX.
    static std::uint64_t binomial(int n, int r);

    // Position of the g-subset with the given ascending elements: C(universo, g) minus its CSN over
    // 1..universo (element i is number i + 1), so the lexicographic order runs backwards.
    std::uint64_t posicao(const int* elementos) const;

    // Counts every g-subset of a ticket given by its ascending elements.
    void acrescenta(const int* elementos, int n);

    // Prizes of a draw with ascending elements, summed until they reach `alvo`.
    std::uint64_t conta(const int* elementos, int n, std::uint64_t alvo) const;

    // Draws that share all their elements but the largest, taken in lexicographic order: the subsets
    // without the largest element are summed once, each subset with it is one look-up beside a stored
    // partial rank, and the partial ranks follow the prefix as it changes.
    class Sequencia {
    public:
        // `prefixo`: the ascending elements below the largest. Elements before `desde` are those of the
        // previous call (0 when there is none).
        void prepara(const IndiceSubconjuntos& ind, const int* prefixo, int n, int desde, std::uint64_t alvo);
        // Prizes of the prefix plus `ultimo` (above every prefix element), summed until they reach `alvo`.
        std::uint64_t conta(const IndiceSubconjuntos& ind, int ultimo, std::uint64_t alvo) const;
        // How many of the draws ending in primeiro, primeiro + 1, ... (`quantos` of them) reach `alvo`.
        std::uint64_t cobertos(const IndiceSubconjuntos& ind, int primeiro, int quantos,
                               std::uint64_t alvo) const;
        // After the index changed: sums the part without the largest element again.
        void recontaBase(const IndiceSubconjuntos& ind, std::uint64_t alvo);

    private:
        // Partial ranks of the (g-1)-subsets of the prefix; none when it is shorter.
        const std::vector<std::uint64_t>& parciais() const;
        std::vector<int> prefixo_;
        int n_ = -1;
        // niveis_[L][s - menor(L)]: partial ranks of the s-subsets of the first L prefix elements, for the
        // sizes that can still become a (g-1)- or g-subset of the whole prefix.
        std::vector<std::vector<std::vector<std::uint64_t>>> niveis_;
        std::vector<int> menor_;
        std::uint64_t base_ = 0;
    };

    int universo() const { return u_; }
    int garantia() const { return g_; }

private:
    // 64 bits of the table from bit p on.
    std::uint64_t palavra(std::uint64_t p) const {
        const std::size_t i = p >> 6;
        const unsigned r = p & 63;
        return r == 0 ? bits_[i] : (bits_[i] >> r) | (bits_[i + 1] << (64 - r));
    }
    std::uint32_t le(std::uint64_t p) const {
        if (!bits_.empty()) return static_cast<std::uint32_t>(bits_[p >> 6] >> (p & 63)) & 1u;
        if (!bytes_.empty()) return bytes_[p];
        return palavras_[p];
    }
    void soma(std::uint64_t p);
    // Calls f(rank) for every g-subset of the ascending elements (r of them per subset); stops when f
    // returns true.
    template <class F> bool percorre(const int* e, int n, int r, int nivel0, std::uint64_t base, F&& f) const;

    int u_ = 0, g_ = 0;
    std::uint32_t teto_ = 1;
    std::uint64_t entradas_ = 0;
    std::vector<std::vector<std::uint64_t>> termo_; // termo_[j][x]: rank term of element x at position j
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint16_t> palavras_;
};

} // namespace kembra
