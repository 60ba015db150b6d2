// The game catalogue: one row per game of the main window, with every per-game fact the program
// reads. Behaviour that differs between games is keyed by these columns, never by the game's name.
#pragma once

#include "bilhete.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

struct Intervalo {
    int minimo = 0;
    int maximo = 0;

    int limita(int v) const { return v < minimo ? minimo : (v > maximo ? maximo : v); }
    bool contem(int v) const { return v >= minimo && v <= maximo; }
    friend bool operator==(const Intervalo&, const Intervalo&) = default;
};

// Minimum and maximum of the criterion spin edits (premios is always 1..999).
struct LimitesCriterio {
    Intervalo apostar;
    Intervalo marcado;
    Intervalo garantia;
    Intervalo condicao;
    Intervalo fixo;
};
inline constexpr Intervalo kLimitesPremios{1, 999};

// Values written into the criterion and simulation fields when the game is selected;
// the simulation's drawn count takes `condicao`.
struct InicioCriterio {
    int apostar = 0;
    int marcado = 0;
    int garantia = 0;
    int condicao = 0;
    int fixo = 0;
    int aleatorios = 0;     // numbers drawn per contest in the simulation
    int fixosSorteados = 0; // fixed numbers drawn in the simulation
};

// Corrections of testecampos before the general rules; an empty bound leaves the field alone.
struct TravasCriterio {
    std::optional<int> apostarMinimo;
    std::optional<Intervalo> marcado;
    std::optional<int> condicaoMaxima;
};

// The simulation fields the criterion keeps in step.
struct Simulacao {
    int sorteados = 20;     // numbers drawn ("Total de números que são sorteados")
    int aleatorios = 20;    // variable numbers drawn
    int fixosSorteados = 0; // fixed numbers drawn
    friend bool operator==(const Simulacao&, const Simulacao&) = default;
};

enum class AbaEscolha { Caixa, Outras };

// "Concursos" tab, trevo selector and the other game-specific panels.
struct ParteEspecial {
    std::string_view painelExtra;  // "Time", "Mês da Sorte" or "Trevos" panel caption; empty hides it
    bool escolhaSorteio = false;   // "Primeiro sorteio" / "Segundo sorteio"
    std::string_view painelTrevos; // caption of the trevo panel and its list; empty hides both
    std::string_view textoTrevos;  // extra caption of the trevo panel
    int trevos = 0;                // trevos offered, 1..trevos; also the cap of the total trevos
    bool trevoConferencia = false; // trevo field of the conference
    bool universoEditavel = false; // the pool field shown
};

// Price of the simple bet and how the cost grows with the ticket.
struct PrecoJogo {
    std::string_view campo;    // price field on "Configurações"; empty: the game has no price
    std::string_view registro; // registry value of the price
    std::string_view grupo;    // caption of its group box
    std::string_view minimo;   // label with the minimum ticket
    double padrao = 0.0;       // registry default
    int numerosDaAposta = 0;   // cost counts combinacao(marcado, this); 0 charges once per ticket
    bool porTrevos = false;    // also times the trevo lines and combinacao(trevos per ticket, 2)
    bool dobraEspelho = false; // doubled with "Imprimir com aposta espelho"
};

enum class AbaImpressao { Oculta, Visivel, AposInicio };

// One of the three slip-model radio buttons.
struct ModeloVolante {
    bool visivel = false;
    std::string_view legenda; // empty: the caption is left as it is
    bool aposInicio = false;  // offered only once start-up has finished
};

struct ImpressaoJogo {
    AbaImpressao aba = AbaImpressao::Oculta;
    std::array<ModeloVolante, 3> modelos{}; // the three slip-model radio buttons
    int preselecionado = -1;                // index into modelos, -1 when no model is offered
    bool modoA6 = false;                    // "Modo A6 no A4" shown
    bool espelho = false;                   // "Imprimir com aposta espelho" shown
    bool economica = false;                 // "Impressão econômica" shown
};

// Which stored matrices fit the game; a = fixo is subtracted from every bound.
struct RegraMatriz {
    bool lista = false;         // false: none is listed
    std::optional<int> nMaximo; // empty: the pool size
    std::optional<Intervalo> k;
    std::optional<int> mMaximo;
};

struct TModalidade {
    std::string_view nome;        // radio caption; also the name the cost rule is keyed by
    std::string_view manipulador; // selection handler
    std::string_view botaoFigura; // picture button of the chooser
    AbaEscolha aba = AbaEscolha::Outras;

    std::string_view codigomodalidade;  // global code while selected; patterns file name
    std::string_view codigoRegistro;    // registry value "modalidade"
    std::string_view codigoArquivo;     // closure file header and suggested name; empty when none
    std::string_view codigoConcurso;    // contest files; empty when none
    std::string_view codigoConcurso2;   // contest files with "Segundo sorteio"; empty: same as above
    bool concursoAposAON = false;       // the "2 por bilhete" code "AON" takes precedence
    std::string_view codigoResultados;  // results bundle file; empty when none
    std::string_view codigoResultados2; // with "Segundo sorteio"

    int universo = 0;                // pool size; 0: set by the user
    Intervalo universoLivre{2, 100}; // bounds of the user's pool
    LimitesCriterio limites;
    std::optional<InicioCriterio> inicio; // empty: selection writes no start value
    TravasCriterio travas;
    bool condicaoAcimaDoMarcado = false; // a condition above the ticket size is kept ("Usar matriz")
    bool sorteadosEditavel = false;      // the drawn count field enabled

    std::vector<int> rateios; // hits of the "Rateio de" labels, in display order
    ParteEspecial especial;
    PrecoJogo preco;
    ImpressaoJogo impressao;
    std::vector<std::string_view> teimosinha; // "Teimosinha" choices; empty: none

    int colunasGrade = 10;       // numbers per grid row
    int algarismosEsquerda = 10; // left-digit buttons shown: digits 0..algarismosEsquerda-1
    RegraMatriz matriz;
};

// Every game, in the order of the selection handlers.
std::span<const TModalidade> modalidades();
// Lookups; nullptr when no game has the code.
const TModalidade* porCodigo(std::string_view codigomodalidade);
const TModalidade* porRegistro(std::string_view codigoRegistro);
const TModalidade* porNome(std::string_view nome);

std::string_view legendaAba(AbaEscolha aba); // "Modalidades da Caixa", "Outras"
std::string legendaRateio(int acertos);      // "Rateio de 6"

// Pool of the game: its own, or the user's value for a game without one.
int universoDe(const TModalidade& jogo, int outros);
// Grid cell (row, column) of a number.
struct CelulaGrade {
    int linha;
    int coluna;
};
CelulaGrade celulaDe(const TModalidade& jogo, int numero);

// Contest-file code: the game's code (second-draw variant when asked), "AON" when the game has
// none or yields to it and "2 por bilhete" is selected, else empty.
std::string_view codigoconcurso(const TModalidade& jogo, bool segundoSorteio, bool doisPorBilhete);
std::string_view codigoResultados(const TModalidade& jogo, bool segundoSorteio);

// Whether a stored matrix Matriz_n_k_t_m fits the game with `fixo` fixed numbers.
bool listaMatriz(const TModalidade& jogo, int universo, int fixo, int n, int k, int m);

// What selecting a game sets, apart from widgets: the bounds are applied to the current values,
// then the start values written.
struct SelecaoModalidade {
    int universo = 0;
    LimitesCriterio limites;
    TCriterio criterio;
    Simulacao simulacao;
    bool marcadoHabilitado = true; // disabled where its range is a single value
    bool sorteadosHabilitado = false;
    int totalTrevos = 0; // total trevos after the game's cap
};
SelecaoModalidade selecionaModalidade(const TModalidade& jogo, const TCriterio& atual,
                                      const Simulacao& simulacao, int outros, int totalTrevos);

// Total trevos lowered to the number of trevos the game offers.
int limitaTrevos(const TModalidade& jogo, int totalTrevos);

// Leaving the pool field: the user's pool clamped, then the criterion cascaded down from `apostar`.
struct CascataUniverso {
    int universo;
    TCriterio criterio;
};
CascataUniverso cascataUniverso(const TModalidade& jogo, int universo, TCriterio c);

} // namespace kembra
