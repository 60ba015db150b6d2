// Matrix compactor: completes a stored matrix (or one random ticket) until every m-set has λ tickets with
// t shared positions, then shrinks it until stopped, by removing redundant tickets on one worker per core
// and by replacing tickets, or by the intensive search of the optimiser.
#pragma once

#include "aleatorio.h"
#include "cobertura.h"
#include "verificacao.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kembra {

// "Fase:" and "Andamento:" texts, indexed by the values the run publishes.
enum class FaseCompactador {
    Nenhuma,
    Calculando,
    AbrindoArquivo,
    Completando,
    Comprimindo,
    Gravando,
    Concluido
};
enum class PassoCompactador {
    Nenhum,
    Gerando100,
    CalculandoSegmentos,
    TentandoCompactar,
    Substituindo,
    Validando,
    BuscaIntensiva
};
const char* textoFase(FaseCompactador f);
const char* textoPasso(PassoCompactador p);

extern const char* const kMensagemArquivoGravado;    // "Arquivo gravado com sucesso!"
extern const char* const kMensagemArquivoNaoGravado; // "Arquivo NÃO foi gravado!"
extern const char* const kMensagemErroCompactador;   // "Ocorreu erro, motivos: ..."
extern const char* const kMensagemSemBuscaIntensiva; // the intensive search fell back to the plain passes

// Read by the window on its timer; written by the run.
struct ProgressoCompactador {
    std::atomic<std::uint64_t> maximoTotal{0}; // C(v, m), or the sets enumerated so far while completing
    std::atomic<std::uint64_t> maximoGerado{0};
    std::atomic<std::uint64_t> comprimido{0};
    std::atomic<int> fase{0};
    std::atomic<int> passo{0};
    std::atomic<std::uint64_t> melhorias{0}; // count changes, for a window that redraws only then
    std::atomic<bool> semBuscaIntensiva{false}; // asked for, but the plain passes run instead
};

// Runs jobs on a fixed set of threads plus the caller, one pass at a time.
class EquipeTrabalho {
public:
    explicit EquipeTrabalho(unsigned threads);
    ~EquipeTrabalho();
    EquipeTrabalho(const EquipeTrabalho&) = delete;
    EquipeTrabalho& operator=(const EquipeTrabalho&) = delete;
    unsigned tamanho() const { return static_cast<unsigned>(threads_.size()) + 1; }
    // f(0) .. f(tarefas - 1), returning when all are done.
    void executa(std::size_t tarefas, const std::function<void(std::size_t)>& f);

private:
    void trabalha();
    void pegaTarefas();
    std::vector<std::thread> threads_;
    std::mutex trava_;
    std::condition_variable aviso_, fim_;
    std::atomic<const std::function<void(std::size_t)>*> tarefa_{nullptr};
    std::atomic<std::size_t> total_{0};
    std::atomic<std::size_t> proxima_{0};
    std::size_t feitas_ = 0;
    std::uint64_t geracao_ = 0;
    bool encerra_ = false;
};

// The m-sets a ticket covers, W(T): exactly coberturaPorBilhete of them.
std::vector<Mascara64> conjuntosCobertos(Mascara64 T, const ParametrosMatriz& p);

// Whether every m-set that T covers keeps λ coverings without T (and without its copies).
bool bilheteRedundante(Mascara64 T, const std::vector<Mascara64>& lista, const ParametrosMatriz& p,
                       const std::atomic<bool>& parado);

// completagarantia: appends, for every m-set short of λ coverings, tickets holding it. Returns the number of
// m-sets enumerated (C(v, m) unless stopped). `enumerados` follows the progress.
std::uint64_t completagarantia(std::vector<Mascara64>& lista, const ParametrosMatriz& p, Aleatorio& rng,
                               const std::atomic<bool>& parado,
                               std::atomic<std::uint64_t>* enumerados = nullptr);

// One removal pass: max(4, workers) candidates drawn at random, tested at once; a candidate is removed only
// after a re-test against the list as it stands, so two tickets redundant only thanks to each other never
// both go. Returns the tickets removed.
std::size_t passoRemocao(std::vector<Mascara64>& lista, const ParametrosMatriz& p, Aleatorio& rng,
                         EquipeTrabalho& equipe, const std::atomic<bool>& parado);
// One replacement attempt: a random ticket exchanged for a random one when every set the old one covered
// keeps λ coverings. True when accepted.
bool tentaSubstituicao(std::vector<Mascara64>& lista, const ParametrosMatriz& p, Aleatorio& rng,
                       const std::atomic<bool>& parado);

struct EntradaCompactador {
    ParametrosMatriz p;
    bool usarMatriz = true;                 // "Usar matriz"
    bool gravarSeMenor = true;              // "Se menor, grava matriz"
    bool intensiva = false;                 // "Busca intensiva"
    bool arquivoExiste = false;             // "Tamanho:" is not "."
    std::uint64_t tamanhoArquivo = 0;       // the stored tickets; those read from linhasArquivo when given
    std::vector<std::string> linhasArquivo; // the stored file, header first (read by the caller)
    unsigned threads = 0;                   // 0: one per core
};

struct ResultadoCompactador {
    std::vector<Mascara64> lista;
    bool daMatriz = false;           // started from the stored file
    std::size_t linhasIgnoradas = 0; // stored lines that are not tickets
    bool completou = false;          // the completion enumerated every m-set
    bool incompletaGravar = false;   // the stored matrix lacked coverings: written whatever its size
    bool intensivaIndisponivel = false;
    double segundosAteMelhor = 0; // time of the last reduction
    bool gravar = false;          // the saving decision
};

// The whole run until `parado`: start list, completion, compaction, saving decision. Writing is the
// caller's (gravaCompactacao), so it can be skipped.
ResultadoCompactador compacta(const EntradaCompactador& e, Aleatorio& rng, std::atomic<bool>& parado,
                              ProgressoCompactador& progresso);

// The full check of a compaction (completion and the check before writing) planned as the verification of
// its matrix: every m-set of 1..v a draw, the start list the closure, timed on this machine against
// `orcamentoSegundos`. Without a stored matrix the list is timed at the least size that can cover, drawn at
// random, as completion grows it from one ticket.
PlanoVerificacao planejaCompactacao(const EntradaCompactador& e, double orcamentoSegundos,
                                    const std::atomic<bool>& parado);

// The saving decision of a run.
bool decideGravarCompactacao(bool completou, bool incompletaGravar, bool gravarSeMenor, bool arquivoExiste,
                             std::uint64_t tamanhoArquivo, std::size_t tamanho);

// Writes through the independent check; the result line and whether it was written.
struct FimCompactador {
    bool gravado = false;
    std::string resultado;
};
// The stop that ended the compaction is spent here: `parado` is lowered, and raised again it interrupts the
// check, so nothing is written.
FimCompactador gravaCompactacao(const ResultadoCompactador& r, const ParametrosMatriz& p,
                                const GravaLinhas& grava, std::atomic<bool>* parado = nullptr);

} // namespace kembra
