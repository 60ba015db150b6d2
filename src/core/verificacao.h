// Guarantee verification: every draw of `condicao` chosen numbers tested against the closure, with the
// optional completion of uncovered draws. Runs on a worker while the window polls its progress.
#pragma once

#include "aleatorio.h"
#include "bilhete.h"
#include "contagemexata.h"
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

    // The closure counter while the verification runs.
    std::string textoParcial() const;
    // The same while sampling: "Amostragem: X de S sorteios, Y não cobertos."
    std::string textoParcialAmostragem(std::uint64_t amostra) const;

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
    std::string rotulo;     // final closure counter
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

// Final closure counter text and whether it states a guarantee.
inline constexpr std::string_view kVerificacaoInterrompida =
    "Verificação interrompida: a garantia não foi conferida.";
struct RelatorioVerificacao {
    std::string texto;
    bool garantido = false;
};
RelatorioVerificacao relatorioVerificacao(std::size_t linhas, std::uint64_t total, std::uint64_t cobertos,
                                          int premios, int garantia, bool filtroAtivo, std::size_t descartes,
                                          bool interrompido);

// ---- Closures too large to enumerate ----

// Default budget of a full verification, in seconds ("Tempo máximo para verificação completa").
inline constexpr double kOrcamentoVerificacao = 60;
// Draws of an estimate unless asked otherwise: about ±0,05 point at 99 % in the worst case.
inline constexpr std::uint64_t kAmostraPadrao = 10'000'000;

// C(N, C): every draw a full verification tests, exactly.
ContagemExata sorteiosDaVerificacao(const TCriterio& c);

// The full run, timed on its first draws on this machine.
struct PlanoVerificacao {
    ContagemExata sorteios;
    double segundos = 0; // estimated time of the full run
    bool cabe = true;    // within the budget: verify exactly
};
// Cheap closures are not timed. Throws what testagarantia throws.
PlanoVerificacao planejaVerificacao(const EntradaVerificacao& entrada, const std::vector<std::string>& fechamento,
                                    double orcamentoSegundos, const std::atomic<bool>& parado);
// "Verificação completa levaria cerca de X (N sorteios)."
std::string textoVerificacaoLonga(const PlanoVerificacao& p);
extern const char* const kPerguntaAmostragem; // "Estimar por amostragem?"
// Where only every draw proves a guarantee (the compactor, generation until guaranteed), instead of a sample.
extern const char* const kAmostraNaoComprova; // "Uma amostra não comprova a garantia."

struct EntradaAmostragem {
    std::uint64_t amostra = kAmostraPadrao;
    std::uint64_t semente = 0; // the same seed draws the same sample on any number of threads
};

struct ResultadoAmostragem {
    std::vector<std::string> fechamento; // to write back: completion tickets appended, filter applied
    ContagemExata sorteios;              // C(N, C)
    std::uint64_t pedidos = 0;           // sample asked for
    std::uint64_t amostrados = 0;
    std::uint64_t naoCobertos = 0; // below the prize count: each one disproves the guarantee
    std::uint64_t premiados = 0;   // with at least one prize
    std::vector<std::string> falhas; // the first uncovered draws of the sample (up to 10), as tickets
    std::size_t acrescentados = 0;   // completion tickets for the uncovered draws found
    std::size_t descartes = 0;
    bool interrompido = false;
    std::string rotulo; // the report, one line per statement
};
// Uniform random draws of `condicao` chosen numbers tested against the closure on every core (or
// `entrada.threads`). With "Completar", a ticket is added for each uncovered draw found that the tickets
// added before it do not cover. Throws as testagarantia.
ResultadoAmostragem amostraGarantia(const EntradaVerificacao& entrada, std::vector<std::string> fechamento,
                                    const EntradaAmostragem& amostra, std::atomic<bool>& parado,
                                    ProgressoVerificacao& progresso, Aleatorio& rng);

// Shares of 0..1: the Wilson score interval at 99 %.
struct IntervaloConfianca {
    double inferior = 0;
    double superior = 0;
};
IntervaloConfianca intervaloWilson99(std::uint64_t sucessos, std::uint64_t n);

// "Estimativa por amostragem: X % <oque> (intervalo de 99 %: A % a B %) em N sorteios de TOTAL."
std::string linhaEstimativa(std::uint64_t sucessos, std::uint64_t amostrados, const ContagemExata& total,
                            const std::string& oque);
// The report of a sample (lines joined by '\n').
std::string relatorioAmostragem(const ResultadoAmostragem& r, int premios, int garantia, bool filtroAtivo,
                                bool completar);
// "Interrompido após X de N sorteios (p %)."
std::string textoInterrompido(std::uint64_t feitos, const ContagemExata& total);
// pt_BR percentage of a share, four decimals, more when that would show a positive share as zero.
std::string textoPercentual(long double parte, long double todo);

extern const char* const kMensagemFechamentoVazio;
// Shown instead of a verification for the user-defined game when `condicao` > `marcado`.
extern const char* const kMensagemVerificarOutros;
extern const char* const kStatusFinalizando;

} // namespace kembra
