// Criterion validation (testecampos), the theoretical minimum (calculamteorico), the probability and
// the Enter/Exit rule of the criterion fields, as pure functions: the window feeds in what its fields
// hold and shows what comes back.
#pragma once

#include "bilhete.h"
#include "catalogo.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kembra {

// The stored matrix of a criterion as the matrix library found it.
struct InfoMatriz {
    enum class Estado { Ausente, Lida, Falhou };
    Estado estado = Estado::Ausente;
    std::string primeiraLinha; // header line, when read
    std::string arquivo;       // full file name for the failure message; empty: the bare name
};
// Looks up a matrix by its bare file name ("Matriz_12_6_4_6.txt"); the folder is the caller's.
using LeitorMatriz = std::function<InfoMatriz(const std::string& nome)>;

// Bare file name of the matrix of a criterion: reduced by `fixo`, prize part only when premios != 1.
std::string nomeMatriz(const TCriterio& c);

// sLabel43 (ticket count, "0" when none), sLabel54 (author) and a status message (empty when none).
struct RotulosMatriz {
    std::string sLabel43 = "0";
    std::string sLabel54 = ".";
    std::string sLabel1;
};
RotulosMatriz rotulosMatriz(const InfoMatriz& info, const std::string& nome);

struct Minimo {
    double S = 0; // m-subsets of the variable numbers that one ticket covers
    bool disponivel = false;
    std::string valor;    // "1,83", or "Indisponível!"
    std::string sLabel78; // "Mínimo teórico = 1,83", or "Indisponível!"
};
Minimo calculamteorico(const TCriterio& c);

// Text of Edit3 ("Probabilidade 1 em:"): an integer, or "Incapaz de Calcular a Probabilidade".
std::string probabilidade(const TCriterio& c);

// Description sentence of sLabel80.
std::string descricao(const TCriterio& c, int universo);

// Input masks are given as a count of two-digit groups. mascaraEdicao writes the classic form
// ("99 99;1;_", ";1;_" for none); mascaraQt the QLineEdit form ("00 00;_", "" for none), where '0'
// is the optional digit as '9' is in the classic form.
std::string mascaraEdicao(int grupos);
std::string mascaraQt(int grupos);

struct EntradaValidacao {
    const TModalidade* jogo = nullptr;
    int outros = 100; // Edit8, the pool of a game without its own
    TCriterio criterio;
    Simulacao simulacao;
    bool inicioConcluido = true;
    LeitorMatriz leMatriz; // empty: no matrix is stored
};

struct ResultadoValidacao {
    TCriterio criterio;  // corrected
    Simulacao simulacao; // corrected
    int universo = 0;
    bool ligaUsarMatriz = false; // condition above the ticket size: switch "Usar matriz" on
    bool regular = false;        // also unchecks "Ativar" of the maximum tickets
    std::string Edit3;
    std::string sButton14; // "Abrir fechamento de N números"
    int gruposMaskEdit1 = 0;
    int gruposEdit9 = 0;
    int gruposEdit11 = 0;
    bool edit11Habilitado = false;
    RotulosMatriz matriz;
    std::string sLabel61; // "Fechamento regular" / "Fechamento irregular"
    bool sBitBtn13Visivel = false;
    std::string sLabel80;
    Minimo minimo; // calculamteorico of the corrected criterion
};
// Selector counts (Label23, edit9, edit11) are the window's: they come from the number selector.
ResultadoValidacao testecampos(const EntradaValidacao& e);

// Leaving a field: the text parsed and written back plain (unless `reescreve` is off), or
// valoranterior when it is not an integer; `mudou` is false when the text ends equal to valoranterior.
struct TextoCampo {
    std::string texto;
    bool mudou = false;
};
TextoCampo textoAoSair(std::string_view texto, std::string_view valoranterior, bool reescreve = true);
std::optional<int> inteiroDoCampo(std::string_view texto);

enum class CampoCriterio { apostar, marcado, garantia, condicao, fixo, premios };

Intervalo limitesDe(const TModalidade& jogo, CampoCriterio campo);
int& valorDe(TCriterio& c, CampoCriterio campo);

// Exit handler of a criterion field (Edit1Exit, Edit2Exit, Edit5Exit, Edit6Exit, Edit10Exit, sEdit40Exit).
struct SaidaCriterio {
    std::string texto;            // what the field shows right after leaving
    bool mudou = false;           // false: nothing else happens
    ResultadoValidacao validacao; // when mudou
    bool limpaMaskEdit1 = false;  // condicao went down
    bool atualizaEstatisticas = false;
    bool cargamatrizes = false;
};
SaidaCriterio saiCriterio(CampoCriterio campo, std::string_view texto, std::string_view valoranterior,
                          const EntradaValidacao& e);

// The game's start values, then the given values clamped to their fields and validated once
// ("Outros" takes its pool first). For the command line and generation without the window.
struct ValoresCriterio {
    std::optional<int> universo{};
    std::optional<int> apostar{};
    std::optional<int> marcado{};
    std::optional<int> garantia{};
    std::optional<int> condicao{};
    std::optional<int> fixo{};
    std::optional<int> premios{};
};
ResultadoValidacao criterioDoJogo(const TModalidade& jogo, const ValoresCriterio& v,
                                  LeitorMatriz leMatriz = {});

} // namespace kembra
