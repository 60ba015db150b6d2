/*
 * Reads, normalises and compares ticket text, the form " dd dd ..." where each number is a blank
 * and two digits in ascending order, with "00" standing for 100. leiaBilhete splits a line into
 * digit groups and passes them through ordenabilhete, which sorts and merges repeats. mascaraDe
 * and textoDe convert between that text and a Mascara bit set for fast hit counts and unions.
 * Alongside are the closure sort with duplicate removal, binomial counts with their 32-bit
 * conversion, a decimal reader, k-subset enumeration and string splitting.
 */
#include "bilhete.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace kembra {

std::string_view apara(std::string_view s) {
    // Only space, tab, CR and LF count as blanks.
    const auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && branco(s.front())) s.remove_prefix(1);
    while (!s.empty() && branco(s.back())) s.remove_suffix(1);
    return s;
}

int contaacertos(std::string_view a, std::string_view b) {
    const std::string_view s = a.size() <= b.size() ? a : b;
    const std::string_view t = a.size() <= b.size() ? b : a;
    // The trimmed length drops the leading blank of a canonical ticket. " 01 05 09" (9 characters)
    // gives l = 8, so p = 2, 5, 8 visits all three pairs.
    const std::size_t l = apara(s).size();
    int hits = 0;
    // Positions are 1-based in the ticket layout: p = 2, 5, 8, ...
    for (std::size_t p = 2; p <= l; p += 3) {
        if (p > s.size() - 1) break;
        // Each pair of the shorter text is searched anywhere in the longer one: " 01 05 09"
        // against " 05 09 10 20" gives 2 hits.
        if (t.find(s.substr(p - 1, 2)) != std::string_view::npos) ++hits;
    }
    return hits;
}

long double fatorial(int n) {
    long double r = 1.0L;
    for (int i = 2; i <= n; ++i) r *= static_cast<long double>(i);
    return r;
}

double combinacao(int n, int k) {
    if (k < 0 || k > n) return 0.0;
    // Computed through full factorials in long double and divided once: C(5, 2) = 120 / (2 × 6) =
    // 10.
    return static_cast<double>(fatorial(n) / (fatorial(k) * fatorial(n - k)));
}

std::string doisdigitos(std::string_view s) {
    if (s.size() == 1) return "0" + std::string(s);
    if (s == "100") return "00";
    return std::string(s);
}

std::string doisdigitos(int n) {
    if (n == 100) return "00";
    // Only the last two digits are written, so 100 must be caught above.
    const char d[3] = {static_cast<char>('0' + (n / 10) % 10), static_cast<char>('0' + n % 10), 0};
    return d;
}

namespace {
// Value of a two-character pair, 100 for "00", nullopt when it is not a number.
std::optional<int> valorPar(std::string_view par) {
    if (par == "00") return 100;
    // Read as an integer: blanks in front are accepted, blanks behind are not.
    std::string_view v = par;
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    if (v.empty()) return std::nullopt;
    int n = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || ptr != v.data() + v.size() || n < 0) return std::nullopt;
    return n;
}
} // namespace

std::string ordenabilhete(std::string_view s) {
    std::array<bool, 101> marca{};
    // Pairs are read at positions 1-2, 4-5, ..., whatever the third character is. A pair that is
    // not a number empties the whole result. A number outside 1..100, such as " 0", is dropped
    // without a trace.
    for (std::size_t p = 2; p < s.size(); p += 3) {
        const auto v = valorPar(s.substr(p - 1, 2));
        if (!v) return {};
        if (*v >= 1 && *v <= 100) marca[static_cast<std::size_t>(*v)] = true;
    }
    std::string r;
    // Walking 1..100 gives ascending order with repeats merged and 100 ("00") last: " 12 03 12"
    // becomes " 03 12".
    for (int n = 1; n <= 100; ++n)
        if (marca[static_cast<std::size_t>(n)]) r += " " + doisdigitos(n);
    // A text with no number gives a single blank rather than the empty string that marks a bad
    // pair.
    if (r.empty()) return " ";
    return r;
}

void ordenalista(std::vector<std::string>& linhas, int primeiro, int ultimo) {
    while (primeiro < ultimo) {
        int i = primeiro, j = ultimo;
        // The pivot is copied because the swaps below move elements through its slot.
        const std::string pivo = linhas[static_cast<std::size_t>((primeiro + ultimo) / 2)];
        do {
            while (linhas[static_cast<std::size_t>(i)] < pivo) ++i;
            while (pivo < linhas[static_cast<std::size_t>(j)]) --j;
            if (i <= j) {
                std::swap(linhas[static_cast<std::size_t>(i)], linhas[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // Recurse into the smaller half, loop on the larger, so deep lists cannot overflow the stack.
        if (j - primeiro < ultimo - i) {
            if (primeiro < j) ordenalista(linhas, primeiro, j);
            primeiro = i;
        } else {
            if (i < ultimo) ordenalista(linhas, i, ultimo);
            ultimo = j;
        }
    }
}

std::size_t classificafechamento(std::vector<std::string>& linhas) {
    // Fewer than two lines are left as they are.
    if (linhas.size() < 2) return 0;
    ordenalista(linhas, 0, static_cast<int>(linhas.size()) - 1);
    std::vector<std::string> r;
    r.reserve(linhas.size());
    // Sorting makes equal lines adjacent, so comparing each line with the last one kept removes
    // every repeat. A line is moved only once it is kept.
    for (auto& l : linhas)
        if (r.empty() || r.back() != l) r.push_back(std::move(l));
    const std::size_t removidos = linhas.size() - r.size();
    linhas = std::move(r);
    return removidos;
}

ErroArquitetura32::ErroArquitetura32() : std::runtime_error("conversão para inteiro de 32 bits") {}

std::string textoGeral15(double v) {
    // Fixed notation up to 15 integer digits, otherwise an exponent, as the general text form does.
    char buf[64];
    // Values from 1e15 up, non-finite values, and values %.15g prints with an exponent (very small
    // ones) take the exponent form. For example, 1e15 gives "1.00000000000000E+15".
    if (std::isfinite(v) && std::fabs(v) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.15g", v);
        std::string s = buf;
        if (s.find('e') == std::string::npos) return s;
    }
    std::snprintf(buf, sizeof buf, "%.14E", v);
    return buf;
}

std::int32_t inteiro32(double v) {
    const std::string s = textoGeral15(v);
    std::int64_t n = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // A count with a fraction, an exponent or beyond the int32 range cannot parse as whole and
    // throws. For example, 1e10 reads as 10000000000, above 2147483647.
    if (ec != std::errc() || ptr != s.data() + s.size() || n > 2147483647LL || n < -2147483648LL)
        throw ErroArquitetura32();
    return static_cast<std::int32_t>(n);
}

std::optional<double> leDecimal(std::string_view texto) {
    texto = apara(texto);
    double v = 0;
    const char* fim = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), fim, v);
    // std::from_chars accepts "nan" and "inf", so the finiteness test is what rejects them.
    if (texto.empty() || ec != std::errc() || ptr != fim || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::string> leiaBilhete(std::string_view linha) {
    if (linha.find("//") != std::string_view::npos) return std::nullopt;
    if (apara(linha).empty()) return std::nullopt;
    std::string juntos;
    std::string grupo;
    bool fim = false;
    const auto fecha = [&] {
        // Once a group of three or more digits is seen, fim stays set and that group and every
        // later one are discarded: "05 123 08" reads as " 05".
        if (grupo.empty() || fim) {
            grupo.clear();
            return;
        }
        // A one-digit group gets a leading zero: "7,12;3" collects " 07 12 03", which
        // ordenabilhete then sorts to " 03 07 12".
        if (grupo.size() == 1) juntos += " 0" + grupo;
        else if (grupo.size() == 2) juntos += " " + grupo;
        else fim = true; // three digits or more: nothing further on this line is taken
        grupo.clear();
    };
    for (char c : linha) {
        if (c >= '0' && c <= '9') grupo += c;
        else fecha();
    }
    fecha();
    const std::string t = ordenabilhete(juntos);
    // A line whose digits all fell in long groups, such as "123", reads as the single blank and is
    // refused.
    if (apara(t).empty()) return std::nullopt;
    return t;
}

std::optional<std::string> corrigelinha(std::string_view linha, int marcado) {
    auto t = leiaBilhete(linha);
    // The count is taken after repeats are merged, so "5 5 6" holds two numbers and fails for
    // marcado 3.
    if (!t || t->size() != static_cast<std::size_t>(3 * marcado)) return std::nullopt;
    return t;
}

Mascara mascaraDe(std::string_view bilhete) {
    Mascara m;
    for (std::size_t p = 2; p < bilhete.size(); p += 3) {
        const auto v = valorPar(bilhete.substr(p - 1, 2));
        // Unlike in ordenabilhete, a bad pair is skipped rather than voiding the whole ticket.
        if (v && *v >= 1 && *v <= 100) m.marca(*v);
    }
    return m;
}

std::string textoDe(const Mascara& m) {
    std::string r;
    // 100 numbers of three characters each is the longest text.
    r.reserve(300);
    for (int n = 1; n <= 100; ++n)
        if (m.tem(n)) {
            r += ' ';
            r += doisdigitos(n);
        }
    return r;
}

bool proximaCombinacao(std::vector<int>& pos, int n) {
    const int k = static_cast<int>(pos.size());
    int i = k - 1;
    while (i >= 0 && pos[static_cast<std::size_t>(i)] == n - (k - 1 - i)) --i;
    if (i < 0) return false;
    ++pos[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < k; ++j) pos[static_cast<std::size_t>(j)] = pos[static_cast<std::size_t>(j - 1)] + 1;
    return true;
}

std::vector<std::string_view> divide(std::string_view s, std::string_view sep) {
    std::vector<std::string_view> partes;
    for (;;) {
        const auto p = s.find(sep);
        if (p == std::string_view::npos) break;
        partes.push_back(s.substr(0, p));
        s.remove_prefix(p + sep.size());
    }
    // The rest after the last separator is always added, so "a;;b;" split at ";" gives "a", "",
    // "b", "".
    partes.push_back(s);
    return partes;
}

} // namespace kembra
