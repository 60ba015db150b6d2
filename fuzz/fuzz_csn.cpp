// Combination sequence numbers: a ticket text read into a rank and a rank turned back into a ticket.
#include "entrada.h"

#include "core/csn.h"

#include <cstring>

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Leitor leitor(dados, tamanho);
    const int n = leitor.entre(0, 101);
    const int k = leitor.entre(0, 101);
    Natural128 s = 0;
    std::memcpy(&s, leitor.dadosRestantes(), std::min(sizeof s, leitor.tamanhoRestante()));
    const std::string_view texto = leitor.resto();
    (void)calculacsn(texto, n, k);
    if (const auto r = csnInteiro(texto, n, k)) (void)combinacaoDoCsn(static_cast<Natural128>(*r), n, k);
    (void)combinacaoDoCsn(s, n, k);
    return 0;
}
