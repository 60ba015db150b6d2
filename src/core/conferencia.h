// Conference of a closure against results (typed, loaded or simulated): hits per hit count with the
// multiple-ticket expansion, the detail of winning tickets, the prize valued with a contest, the cost and
// in how many results the guarantee held; the report as the conference memo shows it.
#pragma once

#include "aleatorio.h"
#include "bilhete.h"
#include "catalogo.h"
#include "concursos.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// The four ways of getting the results, in the order of the tab's radio buttons.
enum class ModoConferencia {
    SimularVariaveis, // draws among the chosen variable and fixed numbers
    SimularTodos,     // draws among all numbers of the game
    Digitado,         // one typed result
    Carregados,       // the results list as it stands
};

// Detail comparison of the conference; "<>" is accepted but selects no ticket.
enum class Comparacao { Menor, MenorIgual, Igual, MaiorIgual, Maior, Diferente };
// The field's text; anything else reads as ">=".
Comparacao leComparacao(std::string_view texto);
std::string_view textoComparacao(Comparacao c);
bool atende(Comparacao c, int acertos, int limiar);

// Groups of the shorter text found in the other, each matched once; begins with a blank.
std::string listaacertos(std::string_view bilhete, std::string_view resultado);

// k-number subsets of an S-number ticket holding exactly i of its h hits; 0 when the count is no
// 32-bit integer (a coefficient out of range or an overflow).
double calculaconferencia(int S, int h, int k, int i);

// How a ticket with more numbers than a simple bet is counted as the simple bets it holds.
struct ExpansaoMultipla {
    int k = 0;      // numbers of a simple bet
    int minimo = 0; // i runs down to minimo + 1; applies when h > minimo
};
// Lotofácil, Mega-Sena, Dupla Sena, Dia de Sorte and Quina; empty for the other games.
std::optional<ExpansaoMultipla> expansaoDe(const TModalidade& jogo);

// Prize per hit count (index = hits, size sorteados + 1) from the tiers of the contest shown; all zero
// for the games without values. `segundoSorteio` only matters for Dupla Sena.
std::vector<double> tabelaPremios(const TModalidade& jogo, bool segundoSorteio, const TConcurso& concurso,
                                  int sorteados);
// Whether the game's prizes are valued at all.
bool jogoValorado(const TModalidade& jogo);

// A +Milionária typed result: six numbers and two trevos; the texts after normalisation, or nothing.
struct ResultadoTrevos {
    std::string dezenas; // normalised, leading blank
    std::string trevos;  // normalised, leading blank
};
std::optional<ResultadoTrevos> leResultadoMaisMilionaria(std::string_view dezenas, std::string_view trevos);

// The results line of a typed result (the results list of the typed mode).
std::string linhaDigitada(const TModalidade& jogo, std::string_view dezenas, std::string_view trevos);

// The simulation fields of random variable numbers and of fixed numbers drawn as leaving each of them
// leaves the pair, against the count of numbers drawn and the criterion.
struct CamposSimulacao {
    int sorteados = 6;
    int aleatorios = 0;
    int fixosSorteados = 0;
    friend bool operator==(const CamposSimulacao&, const CamposSimulacao&) = default;
};
CamposSimulacao saiAleatorios(CamposSimulacao c, int apostar, int fixo);
CamposSimulacao saiFixosSorteados(CamposSimulacao c, int fixo);

// The simulated draws of the two simulation modes.
struct Sorteio {
    ModoConferencia modo = ModoConferencia::SimularTodos;
    int quantidade = 1;                 // simulated draws
    int sorteados = 6;                  // numbers drawn per contest
    int aleatorios = 0;                 // variable numbers drawn at random
    int fixosSorteados = 0;             // fixed numbers drawn
    int universo = 60;                  // pool size
    std::vector<std::string> variaveis; // tabelavariaveis: the chosen variable numbers, two digits each
    std::vector<std::string> fixos;     // the fixed-number field, in its order
    bool trevos = false;                // +Milionária: two trevos 1..6 follow
};
// Draws until `quantidade` or until `parado` is set; `feitos` counts them for the progress bar.
std::vector<std::string> sorteiaResultados(const Sorteio& s, Aleatorio& rng,
                                           const std::atomic<bool>* parado = nullptr,
                                           std::atomic<int>* feitos = nullptr);

// What a run reads from the window.
struct EntradaConferencia {
    const TModalidade* jogo = nullptr;
    ModoConferencia modo = ModoConferencia::Carregados;
    std::vector<std::string> fechamento; // memo1
    std::vector<std::string> resultados; // "Combinações para Conferência"
    std::vector<std::string> trevos;     // trevo lines (+Milionária)
    int sorteados = 6;                   // numbers drawn per contest
    int garantia = 4;
    int premios = 1;
    bool detalhar = false;
    Comparacao comparacao = Comparacao::MaiorIgual;
    int limiar = 0;
    // Detail lines kept in Contagem::detalhe; the rest are only counted (a window shows the first ones).
    std::size_t detalheMaximo = std::numeric_limits<std::size_t>::max();
    std::vector<double> premio; // per hit count; empty or all zero: nothing valued
    double custoFechamento = 0; // calculavalor
    int threads = 1;
    // For the header.
    int aleatorios = 0;     // variable numbers drawn at random
    int fixosSorteados = 0; // fixed numbers drawn
    int apostar = 0;
    int fixo = 0;
    int universo = 0;
    std::string camposVariaveis; // the variable-number field
    std::string camposFixos;     // the fixed-number field
};

// What the player asked for, as the window's fields or the command's options give it.
struct PedidoConferencia {
    ModoConferencia modo = ModoConferencia::Carregados;
    std::vector<std::string> fechamento; // the closure's tickets
    std::vector<std::string> trevos;     // trevo lines (+Milionária)
    std::vector<std::string> carregados; // the results list of the loaded mode
    std::string dezenasDigitadas;        // the typed result
    std::string trevosDigitados;         // its trevos (+Milionária)
    int quantidade = 1;                  // simulated draws, clamped to 1..99999
    std::string campoVariaveis;          // the chosen variable numbers, blank separated
    std::string campoFixos;              // the chosen fixed numbers, blank separated
    int apostar = 0;                     // the criterion the selection should match
    int fixo = 0;
    int universo = 60;
    int sorteados = 6;
    int aleatorios = 0;
    int fixosSorteados = 0;
    int garantia = 4;
    int premios = 1;
    bool detalhar = false;
    Comparacao comparacao = Comparacao::MaiorIgual;
    int limiar = 0;
    std::optional<TConcurso> concurso; // values the prizes; none: nothing valued
    bool segundoSorteio = false;
};

// The run a request makes; `erro` empty when it stands.
struct MontagemConferencia {
    EntradaConferencia entrada;
    std::optional<Sorteio> sorteio; // the two simulation modes
    // Random and fixed-drawn counts as the run uses them, for the fields to show.
    CamposSimulacao campos;
    // Simulating hits: the selection holds apostar numbers, fixo of them fixed; otherwise the variable
    // numbers are cut to apostar - fixo.
    bool selecaoConfere = true;
    std::string_view erro;
};
// +Milionária draws six numbers, no fixed one, and two trevos; a typed +Milionária result needs its six
// numbers and two trevos; "every number of the game" draws among 1..universo. Cost, threads and the
// detail limit are the caller's.
MontagemConferencia montaConferencia(PedidoConferencia pedido, const TModalidade& jogo);

struct Contagem {
    std::vector<std::int64_t> acertos;               // per hit count 0..sorteados
    std::vector<std::array<std::int64_t, 3>> trevos; // +Milionária: per hit count and trevo hits
    std::int64_t bilhetes = 0;
    std::int64_t resultados = 0;  // results read
    std::int64_t conferidos = 0;  // results counted (fewer after "Parar")
    std::int64_t naoCobertos = 0; // counted results where the guarantee did not hold
    int linhasIgnoradas = 0;
    std::vector<std::string> detalhe; // detail lines, in result order
    std::int64_t detalheOmitido = 0;  // detail lines beyond EntradaConferencia::detalheMaximo
};

// Receives every detail line in result order (the whole report written to a file).
using SaidaDetalhe = std::function<void(const std::string&)>;

// Thrown when a count leaves the 32-bit range: the run reports the overflow message.
inline constexpr std::string_view kErroConferencia = "Impossível conferir este fechamento. A arquitetura de "
                                                     "32 bits não permite ou houve erro no processamento.";
inline constexpr std::string_view kFechamentoVazio =
    "Gere ou abra algum fechamento antes para poder conferir/simular.";
inline constexpr std::string_view kCompleteTrevos =
    "Complete os 6 números e os 2 trevos para poder conferir.";

inline constexpr std::string_view kSemBilhetes = "Nenhum bilhete válido no fechamento: nada foi conferido.";
inline constexpr std::string_view kSemResultados = "Nenhum resultado válido para conferir: nada foi conferido.";

// Numbers of a closure or result line: 1- or 2-digit groups separated by blanks, the leading blank optional
// ("00" is 100); nothing when anything else stands there.
std::optional<Mascara> numerosDaLinha(std::string_view texto);

// Why a count checked nothing (no ticket or no result could be read); nothing when it stands.
std::optional<std::string_view> nadaConferido(const Contagem& c);

// Counting over `threads` threads (results split in blocks); the same counts on any number of threads.
// Stops between results when `parado` is set; `feitos` counts the results done. Throws ErroArquitetura32.
// With `saida` the detail lines go to it, none are kept, and the count runs on one thread.
Contagem contaConferencia(const EntradaConferencia& e, const std::atomic<bool>* parado = nullptr,
                          std::atomic<std::int64_t>* feitos = nullptr, const SaidaDetalhe* saida = nullptr);

// The report lines of the conference: header, detail, totals and the guarantee over the sample; a line tells
// how many detail lines were left out.
std::vector<std::string> relatorioConferencia(const EntradaConferencia& e, const Contagem& c);
// The report in its two parts around the detail, for writing the whole detail in between.
std::vector<std::string> cabecalhoConferencia(const EntradaConferencia& e, const Contagem& c);
std::vector<std::string> totaisConferencia(const EntradaConferencia& e, const Contagem& c);

// "R$ 1.234,50".
std::string textoReais(double v);

} // namespace kembra
