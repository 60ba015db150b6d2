// Ticket and closure files as users bring them: any text with numbers, read by every ticket reader.
#include "entrada.h"

#include "core/arquivos.h"
#include "core/bilhete.h"

#include <atomic>

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Leitor leitor(dados, tamanho);
    // The first byte, taken modulo 21, sets the marked count 0..20; an empty input gives 0.
    const int marcado = leitor.entre(0, 20);
    // The remaining bytes are read as a file's lines; if they cannot be read as lines, the vector
    // is empty.
    const std::vector<std::string> linhas = fuzz::linhas(leitor.dadosRestantes(), leitor.tamanhoRestante());
    for (const auto& l : linhas) {
        const std::string t = extraidezenas(l);
        (void)mascaraDe(t);
        (void)leiaBilhete(l);
        // corrigelinha is called only with a positive marked count.
        if (marcado > 0) (void)corrigelinha(l, marcado);
    }
    const LeituraBilhetes lidos = leBilhetes(linhas, marcado);
    (void)leListaCombinar(linhas, marcado);
    std::atomic<bool> parado{false};
    LeituraFechamento aberto;
    // With a count of 0, the closure is read as six-number tickets.
    leLinhasFechamento(linhas, marcado == 0 ? 6 : marcado, nullptr, parado, aberto);
    // A copy is taken because classificafechamento receives a mutable vector.
    std::vector<std::string> copia = lidos.bilhetes;
    (void)classificafechamento(copia);
    return 0;
}
