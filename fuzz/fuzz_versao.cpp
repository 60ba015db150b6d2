// The version file of the web site, a downloaded answer: read, compared and turned into the question.
#include "entrada.h"

#include "core/versao.h"

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (const auto v = leVersao(fuzz::linhas(dados, tamanho))) (void)v->pergunta.size();
    return 0;
}
