// Combination sequence number: the 1-based rank of a combination in the lexicographic list of all
// combinations of k numbers out of N, and its inverse.
#pragma once

#include "natural128.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kembra {


// Exact C(n, r); 0 when r < 0 or n < r. Exact for every n up to 100.
Natural128 binomialExato(int n, int r);

// The rank of the first k numbers of a ticket text ("00" = 100), or nothing when the text does not hold
// k readable numbers or N, k are out of 1..100.
std::optional<double> calculacsn(std::string_view bilhete, int n, int k);
// Same rank truncated to an integer, for the filter and the displays (ranks above 2^63 - 1 are clamped).
std::optional<long long> csnInteiro(std::string_view bilhete, int n, int k);

// The combination of rank s (1 <= s <= C(N, k)) as a ticket text; empty when s is out of range.
std::string combinacaoDoCsn(Natural128 s, int n, int k);

} // namespace kembra

namespace kembra {

class Aleatorio;

// Decimal text of a rank and back: ranks of the wider pools do not fit 64 bits. Nothing for text that is not
// a decimal number or exceeds 128 bits.
std::string textoNatural(Natural128 v);
std::optional<Natural128> naturalDoTexto(std::string_view s);
// The exact rank, for ranks beyond 64 bits.
std::optional<Natural128> csnExato(std::string_view bilhete, int n, int k);
// A rank drawn uniformly from 1..C(n, k); 0 when n or k is out of range.
Natural128 csnAleatorio(int n, int k, Aleatorio& rng);

} // namespace kembra
