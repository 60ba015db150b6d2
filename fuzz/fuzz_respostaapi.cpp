// Answers of the operator's results API, as downloaded: every game's mapping, Loteca and Super Sete too.
#include "entrada.h"

#include "core/resultados.h"
#include "platform/apilaterais.h"
#include "platform/resultados.h"

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::Leitor leitor(dados, tamanho);
    // A request of 0 becomes no contest (nullopt); any other value from 1 to 255 asks for that
    // contest number.
    const int pedido = leitor.entre(0, 255);
    const QByteArray json(reinterpret_cast<const char*>(leitor.dadosRestantes()),
                          static_cast<qsizetype>(leitor.tamanhoRestante()));
    // An ErroResposta from parsing ends the whole mapping pass, while one thrown for a single game
    // is caught inside and the loop moves on to the next game.
    try {
        const RespostaApi r = leRespostaApi(json);
        for (const JogoApi& jogo : jogosApi()) {
            try {
                (void)concursosDaResposta(jogo, r, pedido == 0 ? std::nullopt : std::optional<int>(pedido));
            } catch (const ErroResposta&) {
            }
        }
    } catch (const ErroResposta&) {
    }
    (void)resultadoLotecaDaApi(json);
    (void)resultadoSuperSeteDaApi(json);
    return 0;
}
