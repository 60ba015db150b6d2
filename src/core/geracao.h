// Closure generation: the random covering search and the complete enumeration, run on a worker
// while the window polls their progress on its display tick.
#pragma once

#include "aleatorio.h"
#include "bilhete.h"
#include "contagemexata.h"
#include "filtro.h"
#include "indicesubconjuntos.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kembra {

// What a generation reads from the window when it starts.
struct EntradaGeracao {
    TCriterio criterio;
    std::vector<std::string> tabelavariaveis; // two-digit texts of the variable numbers, ascending
    std::string fixos;                        // fixed-number text (edit11), may be empty
    bool limiteAtivo = false;                 // "Ativar"
    int limite = 10;                          // maximum tickets
    TesteFiltro* filtro = nullptr;            // null while "Ativar filtro" is off
    CaminhoContagem caminho = CaminhoContagem::automatico; // how the search counts prizes
    std::size_t orcamentoIndice = kOrcamentoIndice;
};

// Progress shared between the worker and the window: counters read on the tick, and the tickets
// produced since the window last took them.
class ProgressoGeracao {
public:
    std::atomic<std::size_t> linhas{0};
    std::atomic<std::uint64_t> combinacoes{0};
    std::atomic<std::size_t> descartes{0};
    std::atomic<std::int64_t> progresso{0};
    std::atomic<std::int64_t> maximo{0};

    void publica(std::string bilhete);
    // Tickets produced since the last call, oldest first.
    std::vector<std::string> retira();

private:
    std::mutex mutex_;
    std::vector<std::string> novos_;
};

// Path D: the random covering search. The closure is the given lines (top first) plus every
// ticket found, each inserted at the top.
class BuscaAleatoria {
public:
    BuscaAleatoria(EntradaGeracao entrada, std::vector<std::string> fechamento, Aleatorio& rng,
                   std::atomic<bool>& parado, ProgressoGeracao& progresso);
    // Runs until parado or the limit; throws ErroArquitetura32 when a prize count leaves 32 bits.
    void executa();
    // One round of the loop; returns false once the search is over.
    bool rodada();
    // The closure as the editor shows it, newest first.
    std::vector<std::string> fechamento() const;
    // Whether the closure already covers the candidate draw t (the test of every round).
    bool cobre(const Mascara& t) const;
    // Whether the prizes are now counted on the subset index of the closure.
    bool porIndice() const { return indice_.has_value(); }

private:
    // Builds the index once the closure outgrows its look-ups, then keeps it up to date.
    void atualizaIndice();
    void acrescenta(const Mascara& m, std::string texto);

    EntradaGeracao e_;
    Aleatorio& rng_;
    std::atomic<bool>& parado_;
    ProgressoGeracao& prog_;
    std::vector<Mascara> mascaras_;   // oldest first; scanned from the back = editor order
    std::vector<std::string> textos_; // same order
    std::vector<Mascara> tabelaMascaras_;
    Mascara fixos_;
    std::string fixosTexto_;
    Mascara acumulador_;
    std::vector<std::optional<std::int32_t>> premioPorAcerto_; // combinacao(E, g) as 32 bits, or failure
    std::array<int, 101> elemento_{};                          // index element of each chosen number
    bool indicePossivel_ = false;
    std::optional<IndiceSubconjuntos> indice_;
};

// Path B: every combination of the variable numbers, appended in lexicographic order.
// Returns false when it was stopped before the end.
bool geracompleto(const EntradaGeracao& entrada, std::atomic<bool>& parado, ProgressoGeracao& progresso);

// Reason the criterion cannot run a search or an enumeration, or empty when it can.
std::string problemaCriterio(const TCriterio& c, int universo);

// Texts of the closure counter.
// The search draws at random among `sorteios`: "15 fechados em 40 combinações sorteadas de 210."
std::string textoBusca(std::size_t linhas, std::uint64_t combinacoes, const ContagemExata& sorteios,
                       bool filtroAtivo, std::size_t descartes);
std::string textoEnumeracaoParcial(std::size_t linhas, std::size_t descartes);
std::string textoEnumeracaoFinal(std::size_t linhas, bool filtroAtivo, std::size_t descartes);
std::string textoClassificacao(std::size_t agora, std::size_t antes);
std::string textoCorrecao(std::size_t linhas, int marcado);

// The correction of a hand-edited closure, line by line until parado.
struct ResultadoCorrecao {
    std::vector<std::string> bilhetes;
    std::size_t descartes = 0;
    Mascara numeros; // every number of a kept or filtered line, to be marked variable
};
ResultadoCorrecao corrigeedicao(const std::vector<std::string>& linhas, int marcado, TesteFiltro* filtro,
                                const std::atomic<bool>& parado);

extern const char* const kMensagem32BitsGerar;
extern const char* const kMensagem32BitsValidar;

} // namespace kembra
