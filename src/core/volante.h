// Bet slips: every slip model as data, the rules that decide which of its cells a closure fills, and
// where the slips go on the page. Nothing here draws: a slip is a list of cells and texts in millimetres.
#pragma once

#include "aleatorio.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

enum class FormaMarca { Elipse, Retangulo };

// One cell of a slip, in mm from the slip's top-left corner.
struct TMarca {
    double esquerda = 0;
    double topo = 0;
    double largura = 0;
    double altura = 0;
    FormaMarca forma = FormaMarca::Elipse;
    friend bool operator==(const TMarca&, const TMarca&) = default;
};

// A cell of the model keyed by its field and value: field "1".."10" is a panel's number grid (value the
// number's two digits); the others are option fields ("quantidade", "teimosinha", "dezena", "unidade",
// "centena", "espelho", "mes-K", "trevo-K", "estrela", "time", "coluna-C", "placar-PP", "jogo-MM", "valor").
struct CelulaModelo {
    std::string campo;
    std::string valor;
    TMarca marca;
};

enum class Alinhamento { Esquerda, Direita };

// A text box of the slip; the font is the Windows family ("Calibri", "Arial").
struct CampoTexto {
    std::string nome; // "titulo", "legenda", "identificacao", "bilhete-K" (or "bilhete-K-a"/"-b"), ...
    double esquerda = 0;
    double topo = 0;
    double largura = 0;
    double altura = 0;
    std::string fonte = "Arial";
    double pontos = 8;
    bool negrito = false;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool quebraLinha = false;
};

struct PaginaVolante {
    bool paisagem = false;
    int colunas = 1;
    double topo = 0, esquerda = 0, direita = 0, base = 0;
    double espacoColunas = 0.1;
};

// How the official-slip and A6-sheet modes get one slip per page.
enum class PaginacaoOficial {
    Quebra,     // a page break after every slip
    Altura1852, // the slip is 185.2 mm high, so no second one fits
    Nenhuma,    // one column, slips flow as they fit
    Desenho,    // the design page in every mode
};

// What the model's cells are read from.
enum class RegraVolante {
    Numeros,   // number grids from the closure lines
    Timemania, // numbers and team from the online list
    Trevos,    // +Milionária: clover lines x groups of closure lines
    Estrelas,  // Euromillions: star lines x closure lines
    Meses,     // Dia de Sorte: a month per panel
    SuperSete, // seven digit columns
    Lotogol,   // ten scores
    Loteca,    // fourteen matches with double and triple
};

enum class RegraQuantidade { Nenhuma, Exata, Truncada, Sempre7 };

struct TVolante {
    std::string relatorio;      // report name, e.g. "RelMegaModelo2018"
    std::string tituloTrabalho; // print job title, e.g. "MSEN2018"
    std::string jogo;    // game code of the catalogue ("MS", ...), or "SS", "LG", "LT" for the side games
    std::string botao;   // caption of the print tab's model button; empty when the game has one model
    int indiceBotao = 0; // which of the three model buttons runs it
    int paineis = 1;
    double largura = 0, altura = 0;
    PaginaVolante pagina;
    PaginacaoOficial oficial = PaginacaoOficial::Quebra;
    bool oficialRetrato = false; // official and A6-sheet modes turn the page to portrait
    bool a6 = false;             // "Modo A6 no A4" changes the page
    double a6Topo = 20, a6Esquerda = 7, a6Altura = 142;
    bool a6UmaColuna = false;    // A6 on A4 in one portrait column
    bool a6ForcaOficial = false; // A6 always prints one slip per page (A6 sheet)
    bool somenteOficial = false; // the operator's machines refuse it on plain paper
    // Length of closure line 0 (3 characters a number) the print tab accepts; a model with
    // `avisaComprimento` only warns outside it.
    std::size_t comprimentoMinimo = 0, comprimentoMaximo = static_cast<std::size_t>(-1);
    bool avisaComprimento = false;
    bool economica = false; // cross-hatched cells on request
    RegraVolante regra = RegraVolante::Numeros;
    RegraQuantidade quantidade = RegraQuantidade::Nenhuma;
    int divideBilhete = 0; // ticket texts split in two pieces of this many characters

    std::vector<CelulaModelo> celulas;
    std::vector<TMarca> marcas;          // pre-printed alignment marks, always black
    std::vector<TMarca> caixas;          // pre-printed outlines of the option boxes
    std::string titulo;                  // pre-printed title text
    std::string bolaoAntes, bolaoDepois; // pool title pieces around the share count; empty: no pool
    std::string separador; // caption separator before the last " e "; empty: the line number alone
    bool semLegenda = false;
    std::vector<CampoTexto> textos;

    // Elements official-slip mode suppresses.
    bool oficialSemMarcas = true;
    bool oficialSemTitulo = true;
    bool oficialSemIdentificacao = false;
    bool oficialSemBilhetes = false; // the ticket-text labels
    bool oficialSemCaixas = false;   // the option-box outlines

    const CampoTexto* texto(std::string_view nome) const;
};

// Every slip model.
std::span<const TVolante> volantes();
const TVolante* volantePorRelatorio(std::string_view relatorio);
// The model of a game's print tab; `botao` is the checked model button (0..2); a button without a model of
// its own runs the first button's model. Null when the game prints no slip.
const TVolante* volanteDoJogo(std::string_view jogo, int botao);

enum class ModoImpressao { Papel, A6NoA4, Oficial, A6Folha };

// Everything the print tab (or a side-game window) tells the report.
struct OpcoesImpressao {
    ModoImpressao modo = ModoImpressao::Papel;
    double margemTopo = 64;
    double margemEsquerda = 0;
    std::string identificacao;
    std::string teimosinha = "1";
    bool espelho = false;
    bool economica = false;
    bool bolao = false;
    std::string cotas = "2";
    std::vector<int> meses; // ticked months 1..12 in list order
    bool mesesSequencial = true;
    Aleatorio* aleatorio = nullptr;        // for "Aleatório"; a clock-seeded one when null
    std::vector<std::string> segundaLista; // clover lines (+Milionária) or star lines (Euromillions)
    std::vector<std::string> online;       // the online list of Timemania
    std::string valorAposta;               // Lotogol bet value, "R$ 0,50" ...
};

// The print tab's checks before a run: the refusal message (empty when it may print) and a warning that
// does not stop it.
struct ConferenciaImpressao {
    std::string recusa;
    std::string aviso;
};
ConferenciaImpressao confereImpressao(const TVolante& modelo, std::span<const std::string> fechamento,
                                      const OpcoesImpressao& opcoes);

// A Dia de Sorte run without a ticked month takes all twelve in sequence, as the print tab does; returns
// the message to show, empty when nothing changed.
std::string completaMeses(const TVolante& modelo, OpcoesImpressao& opcoes);

struct CelulaPreenchida {
    std::string campo;
    std::string valor;
    TMarca marca;
    bool hachurada = false;
    bool preImpressa = false;
    bool contorno = false; // only the outline is drawn
};

struct TextoPreenchido {
    CampoTexto campo;
    std::string texto;
};

// One slip as the report emits it.
struct TFolhaVolante {
    std::size_t primeiraLinha = 0;
    std::string legenda;
    std::vector<CelulaPreenchida> celulas;
    std::vector<TextoPreenchido> textos;
    bool preenchida(std::string_view campo, std::string_view valor) const;
    const TextoPreenchido* texto(std::string_view nome) const;
};

// One run of a report: BeforePrint, then NeedData until MoreData is false. Reading a line past the end of
// a list gives an empty text. The closure is only read.
class RelatorioVolante {
public:
    RelatorioVolante(const TVolante& modelo, std::span<const std::string> fechamento, OpcoesImpressao opcoes);
    void antesDeImprimir();
    // Fills `folha` with the next slip; false (MoreData) when there is none.
    bool precisaDados(TFolhaVolante& folha);

private:
    std::string_view linha(std::size_t i) const;
    std::string_view segunda(std::size_t j) const;
    void preencheNumeros(TFolhaVolante& f, std::size_t painel, std::string_view texto) const;
    void acrescenta(TFolhaVolante& f, std::string_view campo, std::string_view valor,
                    bool hachurada = false) const;
    void poeTexto(TFolhaVolante& f, std::string_view nome, std::string texto) const;
    std::string legendaDe(std::size_t i) const;
    int proximoMes();

    const TVolante& m_;
    std::span<const std::string> fechamento_;
    OpcoesImpressao op_;
    AleatorioPadrao aleatorioProprio_;
    std::size_t i_ = 0, j_ = 0;
    std::size_t cursorMes_ = 1;
    std::string dezena_ = "x", unidade_ = "x", centena_ = "x";
    std::string titulo_;
    bool marcas_ = true, tituloVisivel_ = true;
};

// Every slip of a closure, as one run of the report produces them.
std::vector<TFolhaVolante> preencheVolantes(const TVolante& modelo, std::span<const std::string> fechamento,
                                            const OpcoesImpressao& opcoes);

// A margin field in mm, with a decimal comma or point ("60,5"); empty when it is not a number.
std::optional<double> leMilimetros(std::string_view texto);

// The page and slip flow a print mode gives a model.
struct Diagramacao {
    double larguraPagina = 210, alturaPagina = 297;
    bool paisagem = false;
    int colunas = 1;
    double topo = 0, esquerda = 0, direita = 0, base = 0, espacoColunas = 0.1;
    double alturaVolante = 0; // slip height used for the flow
    bool quebraPorVolante = false;
    bool contorno = true; // dotted slip outline
};
// The mode a model really prints in: A6 on A4 becomes the A6 sheet where the model forces it, and a model
// that ignores the modes always prints on plain paper.
ModoImpressao modoEfetivo(const TVolante& modelo, ModoImpressao modo);
Diagramacao diagramacao(const TVolante& modelo, ModoImpressao modo, double margemTopo, double margemEsquerda);

// Where each of `quantos` slips goes: page (0-based) and the slip's top-left corner in mm from the page edge.
struct PosicaoVolante {
    int pagina = 0;
    double x = 0, y = 0;
};
std::vector<PosicaoVolante> distribui(const Diagramacao& d, std::size_t quantos);
// Slips on a full page in a mode, and the hint of "Modo A6 no A4" that says so.
int volantesPorPagina(const TVolante& modelo, ModoImpressao modo);
std::string dicaModoA6(const TVolante& modelo);

} // namespace kembra
