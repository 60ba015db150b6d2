/*
 * Ranks a ticket's k numbers among all C(N, k) combinations in lexicographic order, and turns a
 * rank back into a ticket, using a Pascal table of 128-bit counts. rank reads numbers from fixed
 * three-character slots and subtracts the count of later combinations from the total; the public
 * functions only convert its result. combinacaoDoCsn runs the same sum in reverse. Decimal text
 * for 128-bit ranks and a uniform random rank are also here.
 */
#include "core/csn.h"

#include "core/bilhete.h"

#include <array>
#include <limits>

namespace kembra {

namespace {

// Pascal's triangle up to 100, built once; C(100, 50) ~ 1e29 fits 128 bits.
const std::array<std::array<Natural128, 101>, 101>& pascal() {
    static const auto tabela = [] {
        std::array<std::array<Natural128, 101>, 101> t{};
        for (int n = 0; n <= 100; ++n) {
            t[n][0] = 1;
            // The right-hand term is taken as 0 on the diagonal, so C(n, n) stays 1.
            for (int r = 1; r <= n; ++r) t[n][r] = t[n - 1][r - 1] + (r <= n - 1 ? t[n - 1][r] : 0);
        }
        return t;
    }();
    return tabela;
}

int numeroNaPosicao(std::string_view s, int i) {
    // Characters 3i-2 to 3i (1-based): a blank and two digits.
    const std::size_t p = 3 * static_cast<std::size_t>(i) - 3;
    if (p + 3 > s.size()) return -1;
    const char a = s[p + 1], b = s[p + 2];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    const int v = (a - '0') * 10 + (b - '0');
    return v == 0 ? 100 : v;
}

std::optional<Natural128> rank(std::string_view bilhete, int n, int k) {
    if (n < 1 || n > 100 || k < 1 || k > n) return std::nullopt;
    std::string texto(1, ' ');
    texto.append(apara(bilhete));
    Natural128 soma = 0;
    for (int i = 1; i <= k; ++i) {
        // Slot k - i + 1 puts i = 1 on the last number. For N = 5, k = 2, " 01 02": C(3, 1) + C(4,
        // 2) = 9 combinations come after it, so rank = 10 - 9 = 1.
        const int c = numeroNaPosicao(texto, k - i + 1);
        if (c < 0) return std::nullopt;
        const int x = n - c;
        if (x >= i) soma += binomialExato(x, i);
    }
    const auto total = binomialExato(n, k);
    if (soma >= total) return std::nullopt; // numbers above N or out of order
    return total - soma;
}

} // namespace

Natural128 binomialExato(int n, int r) {
    if (r < 0 || n < r || n > 100) return 0;
    return pascal()[n][r];
}

std::optional<double> calculacsn(std::string_view bilhete, int n, int k) {
    const auto r = rank(bilhete, n, k);
    if (!r) return std::nullopt;
    return static_cast<double>(*r);
}

std::optional<long long> csnInteiro(std::string_view bilhete, int n, int k) {
    const auto r = rank(bilhete, n, k);
    if (!r) return std::nullopt;
    constexpr auto teto = static_cast<Natural128>(std::numeric_limits<long long>::max());
    return static_cast<long long>(*r > teto ? teto : *r);
}

std::string combinacaoDoCsn(Natural128 s, int n, int k) {
    if (n < 1 || n > 100 || k < 1 || k > n) return {};
    const auto total = binomialExato(n, k);
    if (s < 1 || s > total) return {};
    // d counts the combinations after rank s. Each step takes the largest h with C(h, r) <= d and
    // writes N - h. For N = 5, k = 2, s = 1: d = 9 gives h = 4 (01), then d = 3 gives h = 3 (02).
    Natural128 d = total - s;
    std::string texto;
    for (int r = k; r >= 1; --r) {
        int h = n;
        while (h > 0 && binomialExato(h, r) > d) --h;
        texto += ' ';
        texto += doisdigitos(n - h);
        const auto c = binomialExato(h, r);
        d = d > c ? d - c : 0;
    }
    return texto;
}

} // namespace kembra

#include "core/aleatorio.h"

namespace kembra {

std::string textoNatural(Natural128 v) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v > 0);
    return s;
}

std::optional<Natural128> naturalDoTexto(std::string_view s) {
    s = apara(s);
    if (s.empty()) return std::nullopt;
    constexpr Natural128 maximo = ~static_cast<Natural128>(0);
    Natural128 v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto d = static_cast<unsigned>(c - '0');
        if (v > (maximo - d) / 10) return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

std::optional<Natural128> csnExato(std::string_view bilhete, int n, int k) {
    return rank(bilhete, n, k);
}

Natural128 csnAleatorio(int n, int k, Aleatorio& rng) {
    if (n < 1 || n > 100 || k < 1 || k > n) return 0;
    const Natural128 total = binomialExato(n, k);
    // Rejection over the smallest power of two that holds total - 1, drawn 16 bits at a time.
    int bits = 0;
    // For total = 10, bits = 4, and a 16-bit draw is masked to 0..15 and kept only below 10.
    while (bits < 128 && (static_cast<Natural128>(1) << bits) < total)
        ++bits;
    for (;;) {
        Natural128 v = 0;
        for (int feitos = 0; feitos < bits; feitos += 16)
            v = (v << 16) | static_cast<unsigned>(rng.entre(0, 0xFFFF));
        if (bits < 128) v &= (static_cast<Natural128>(1) << bits) - 1;
        // With total = 1, bits = 0, so v = 0 and the result is 1.
        if (v < total) return v + 1;
    }
}

} // namespace kembra
