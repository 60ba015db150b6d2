// Trevo lines of closure files and trevo matrices, and matrix files as "matriz verificar" reads them.
#include "entrada.h"

#include "core/cobertura.h"
#include "core/trevos.h"

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Leitor leitor(dados, tamanho);
    const int porBilhete = leitor.entre(1, 6);
    const int v = leitor.entre(3, 12);
    const int k = leitor.entre(2, 6);
    const std::vector<std::string> linhas = fuzz::linhas(leitor.dadosRestantes(), leitor.tamanhoRestante());
    for (const auto& l : linhas) {
        (void)trevosNaLinha(l);
        (void)trevoDoArquivo(l);
    }
    (void)carregaMatrizEm(linhas, {"01", "02", "03", "04", "05", "06"}, porBilhete, "m.txt");
    // The matrix is read at the drawn v and k.
    const LeituraMatriz m = leLinhasMatriz(linhas, v, k);
    // The coverage check is bounded to at most 200 tickets.
    if (m.bilhetes.size() <= 200) {
        ParametrosMatriz p;
        p.v = v;
        p.k = k;
        // t is capped by k and 3, and m by v and 4. With v = 3 and k = 6, for example, t = 3 and m
        // = 3.
        p.t = std::min(k, 3);
        p.m = std::min(v, 4);
        (void)confereCobertura(m.bilhetes, p);
    }
    return 0;
}
