#include "contagemexata.h"

#include "custo.h"

#include <algorithm>
#include <array>

namespace kembra {

long double ContagemExata::aproximado() const {
    return static_cast<long double>(alto_) * 18446744073709551616.0L + static_cast<long double>(baixo_);
}

ContagemExata ContagemExata::divide(std::uint32_t divisor, std::uint32_t& resto) const {
    // Long division on 32-bit digits, most significant first.
    const std::array<std::uint64_t, 4> digitos{alto_ >> 32, alto_ & 0xffffffffu, baixo_ >> 32,
                                               baixo_ & 0xffffffffu};
    std::array<std::uint64_t, 4> q{};
    std::uint64_t r = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint64_t atual = (r << 32) | digitos[i];
        q[i] = atual / divisor;
        r = atual % divisor;
    }
    resto = static_cast<std::uint32_t>(r);
    ContagemExata c;
    c.alto_ = (q[0] << 32) | q[1];
    c.baixo_ = (q[2] << 32) | q[3];
    return c;
}

std::string ContagemExata::texto() const {
    if (*this == ContagemExata{}) return "0";
    std::string s;
    ContagemExata v = *this;
    while (v != ContagemExata{}) {
        std::uint32_t resto = 0;
        v = v.divide(10, resto);
        s += static_cast<char>('0' + resto);
    }
    std::reverse(s.begin(), s.end());
    return s;
}

std::string ContagemExata::textoMilhares() const {
    return agrupaMilhares(texto());
}

ContagemExata sorteiosExatos(int n, int r) {
    static const auto pascal = [] {
        std::array<std::array<ContagemExata, 101>, 101> t{};
        for (std::size_t i = 0; i <= 100; ++i) {
            t[i][0] = 1;
            for (std::size_t j = 1; j <= i; ++j)
                t[i][j] = t[i - 1][j - 1] + t[i - 1][j];
        }
        return t;
    }();
    if (n < 0 || n > 100 || r < 0 || r > n) return {};
    return pascal[static_cast<std::size_t>(n)][static_cast<std::size_t>(r)];
}

} // namespace kembra
