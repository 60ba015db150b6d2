/*
 * Converts an exact 128-bit count to long double or decimal text; sorteiosExatos wraps the exact
 * binomial from the Pascal table.
 */
#include "contagemexata.h"

#include "csn.h"
#include "custo.h"

namespace kembra {

long double ContagemExata::aproximado() const {
    // The high 64 bits are scaled by 2^64 and the low 64 bits are added.
    return static_cast<long double>(static_cast<std::uint64_t>(valor_ >> 64)) * 18446744073709551616.0L +
           static_cast<long double>(static_cast<std::uint64_t>(valor_));
}

std::string ContagemExata::texto() const {
    return textoNatural(valor_);
}

std::string ContagemExata::textoMilhares() const {
    return agrupaMilhares(texto());
}

ContagemExata sorteiosExatos(int n, int r) {
    return ContagemExata::de(binomialExato(n, r));
}

} // namespace kembra
