// Ticket text form and the shared routines on tickets and closures.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// The six integers of a closure criterion.
struct TCriterio {
    int apostar = 60;
    int marcado = 50;
    int garantia = 17;
    int condicao = 20;
    int fixo = 0;
    int premios = 1;

    int variaveis() const { return apostar - fixo; }        // N
    int condicaoVariavel() const { return condicao - fixo; } // C
};

// Hits between two ticket texts, scanning the shorter one as text.
int contaacertos(std::string_view a, std::string_view b);

long double fatorial(int n);
// n!/(k!(n-k)!) rounded once to double; 0 when k < 0 or k > n.
double combinacao(int n, int k);

// "7" -> "07", "0" -> "00", "100" -> "00"; anything else unchanged.
std::string doisdigitos(std::string_view s);
// Two-digit text of a number 1..100 ("00" for 100).
std::string doisdigitos(int n);

// Canonical ticket text (leading space, ascending, no repeats, "00" last), or empty when a pair is not a number.
std::string ordenabilhete(std::string_view s);

// Quicksort of lines[primeiro..ultimo] with the middle element as pivot, ordinal comparison.
void ordenalista(std::vector<std::string>& linhas, int primeiro, int ultimo);

// Sorts a closure and drops repeated lines; returns how many were dropped.
std::size_t classificafechamento(std::vector<std::string>& linhas);

// Thrown when a binomial count does not fit a signed 32-bit integer.
class ErroArquitetura32 : public std::runtime_error {
public:
    ErroArquitetura32();
};

// General text of a real with 15 significant digits, as the counts are shown and parsed back.
std::string textoGeral15(double v);
// The count as a 32-bit integer through its 15-digit text; throws ErroArquitetura32 when it does not parse.
std::int32_t inteiro32(double v);

// A decimal number filling the whole trimmed text, point as separator; nothing for any other text, "nan" and
// "inf" included: every decimal the program reads goes through here.
std::optional<double> leDecimal(std::string_view texto);

// Any line with numbers read as a ticket (digit groups, one digit gets a leading zero, a group of three or
// more digits ends the line); empty optional for comments and lines without numbers.
std::optional<std::string> leiaBilhete(std::string_view linha);

// One hand-edited line read as a ticket: digit groups, one digit gets a leading zero, a group of
// three or more digits ends the line. Empty optional when the line is a comment, blank or does not
// hold exactly `marcado` numbers.
std::optional<std::string> corrigelinha(std::string_view linha, int marcado);

// A ticket as a bit set over 1..100 (bit n-1), for hot loops.
struct Mascara {
    std::uint64_t lo = 0; // numbers 1..64
    std::uint64_t hi = 0; // numbers 65..100

    void marca(int n) {
        if (n <= 64) lo |= std::uint64_t{1} << (n - 1);
        else hi |= std::uint64_t{1} << (n - 65);
    }
    bool tem(int n) const {
        return n <= 64 ? (lo >> (n - 1)) & 1u : (hi >> (n - 65)) & 1u;
    }
    int conta() const { return std::popcount(lo) + std::popcount(hi); }
    friend int acertos(const Mascara& a, const Mascara& b) {
        return std::popcount(a.lo & b.lo) + std::popcount(a.hi & b.hi);
    }
    Mascara& operator|=(const Mascara& o) {
        lo |= o.lo;
        hi |= o.hi;
        return *this;
    }
    friend bool operator==(const Mascara&, const Mascara&) = default;
};

// Mask of a ticket text; pairs that are not numbers are ignored ("00" is 100).
Mascara mascaraDe(std::string_view bilhete);
// Canonical ticket text of a mask.
std::string textoDe(const Mascara& m);

// Next k-subset of 1..n in lexicographic order (positions ascending, 1-based); false after the last one.
bool proximaCombinacao(std::vector<int>& pos, int n);

// Number of tickets in a ticket text (length / 3).
inline int numerosDe(std::string_view bilhete) { return static_cast<int>(bilhete.size() / 3); }

// Text with surrounding blanks removed.
std::string_view apara(std::string_view s);
// The pieces of s between the separators (one more piece than separators).
std::vector<std::string_view> divide(std::string_view s, std::string_view sep);

} // namespace kembra
