// Guarantee verification: every draw of `condicao` chosen numbers tested against the closure, with the
// optional completion of uncovered draws. Runs on a worker while the window polls its progress.
#pragma once

#include "aleatorio.h"
#include "bilhete.h"
#include "filtro.h"
#include "indicesubconjuntos.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// What a verification reads from the window when it starts.
struct EntradaVerificacao {
    TCriterio criterio;
    std::vector<std::string> tabelavariaveis; // two-digit texts of the N variable numbers, ascending
    std::string fixos;                        // fixed-number text (edit11), may be empty
    bool completar = false;                   // "Completar"
    TesteFiltro* filtro = nullptr;            // null while "Ativar filtro" is off; applied when writing back
    unsigned threads = 0;                     // workers without "Completar"; 0 = every core
    CaminhoContagem caminho = CaminhoContagem::automatico;
    std::size_t orcamentoIndice = kOrcamentoIndice; // largest subset index, in bytes
};

// Progress shared between the workers and the window, read on the display tick.
class ProgressoVerificacao {
public:
    std::atomic<std::size_t> linhas{0};        // size of the working closure
    std::atomic<std::uint64_t> total{0};       // draws tested: the gauge position
    std::atomic<std::uint64_t> naoFechados{0}; // draws tested and not covered
    std::atomic<std::int64_t> maximo{0};       // gauge maximum, 0 when C(N, C) leaves 32 bits

    // Label2 while the verification runs.
    std::string textoParcial() const;

    void publica(std::string bilhete);
    // Completion tickets appended since the last call, oldest first.
    std::vector<std::string> retira();

private:
    std::mutex mutex_;
    std::vector<std::string> novos_;
};

struct ResultadoVerificacao {
    std::vector<std::string> fechamento; // the closure to write back, in order, filter applied
    std::uint64_t total = 0;
    std::uint64_t cobertos = 0;
    std::size_t acrescentados = 0; // completion tickets appended
    std::size_t descartes = 0;     // descartesfiltro
    bool interrompido = false;     // parado was raised: partial counts, no percentage
    bool garantido = false;
    // The run completed the closure and measured 100 %: the closure may be stored as the smallest matrix
    // (the caller still checks its own option and the stored count).
    bool completouCem = false;
    bool porIndice = false; // prizes counted on the subset index rather than by scanning the tickets
    std::string rotulo;     // final Label2
};

// testagarantia. `fechamento` is the closure as the editor holds it, top first. Without "Completar" the
// draws are split across threads, with the same counts as one thread. The padding of completion tickets
// draws from rng. The caller clears `parado` before starting the worker, so that an early Parar is not
// lost; raising it stops every worker within one draw. Throws ErroArquitetura32 when a prize count leaves 32
// bits, std::invalid_argument when the tables do not match the criterion.
ResultadoVerificacao testagarantia(const EntradaVerificacao& entrada, std::vector<std::string> fechamento,
                                   std::atomic<bool>& parado, ProgressoVerificacao& progresso,
                                   Aleatorio& rng);

// Gauge maximum: C(N, C) as a 32-bit integer, 0 when it does not fit.
std::int64_t maximoVerificacao(const TCriterio& c);

// Final Label2 text and whether it states a guarantee.
inline constexpr std::string_view kVerificacaoInterrompida =
    "Verificação interrompida: a garantia não foi conferida.";
struct RelatorioVerificacao {
    std::string texto;
    bool garantido = false;
};
RelatorioVerificacao relatorioVerificacao(std::size_t linhas, std::uint64_t total, std::uint64_t cobertos,
                                          int premios, int garantia, bool filtroAtivo, std::size_t descartes,
                                          bool interrompido);

extern const char* const kMensagemFechamentoVazio;
// Shown instead of a verification for the user-defined game when `condicao` > `marcado`.
extern const char* const kMensagemVerificarOutros;
extern const char* const kStatusFinalizando;

} // namespace kembra
