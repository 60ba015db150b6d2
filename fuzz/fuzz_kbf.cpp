// .kbf filter files as shared between users: every line read, compiled and applied to a few tickets.
#include "entrada.h"

#include "core/editorfiltros.h"
#include "core/filtros.h"

#include <atomic>

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    // The whole input is read as the file's lines; no control bytes are taken first.
    const std::vector<std::string> linhas = fuzz::linhas(dados, tamanho);
    const std::vector<TFiltro> filtros = filtrosDoKbf(linhas);
    // The editor reads each coded text back into its fields.
    for (const TFiltro& f : filtros) {
        (void)leCodigo(f.codigo);
        (void)acertosDoConsecutivo(f.codigo);
        (void)linhaKbf(f);
    }
    // Static so the lists outlive the lambdas that return references to them.
    static const std::vector<std::string> conferencia = {" 01 02 03 04 05 06", " 10 20 30 40 50 60"};
    static const std::vector<std::string> fechamento = {" 01 02 03 04 05 06"};
    // ErroFiltro can come from compilation or evaluation; it ends the input quietly, and any other
    // exception still reaches the fuzzer.
    try {
        ContextoFiltro contexto;
        // Pool and marked count match the six-number sample tickets.
        contexto.universo = 60;
        contexto.marcado = 6;
        contexto.conferencia = []() -> const std::vector<std::string>& { return conferencia; };
        contexto.fechamento = []() -> const std::vector<std::string>& { return fechamento; };
        AvaliadorFiltro avaliador(compilafiltros(filtros), std::move(contexto));
        std::atomic<bool> parado{false};
        // A local stop flag is attached before evaluating.
        avaliador.ligaParada(&parado);
        avaliador.ativaDescartes(3);
        // Four tickets: one equal to the closure line, one holding 00, a single number and fifteen
        // numbers, so sizes other than six are tried too.
        for (const char* b : {" 01 02 03 04 05 06", " 05 11 23 38 47 00", " 07",
                              " 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"})
            (void)avaliador.mantem(b);
    } catch (const ErroFiltro&) {
    }
    return 0;
}
