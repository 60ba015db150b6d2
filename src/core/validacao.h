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

// The stored matrix's ticket count ("0" when none), its author and a warning (empty when none).
struct RotulosMatriz {
    std::string bilhetes = "0";
    std::string autor = ".";
    std::string aviso;
};
RotulosMatriz rotulosMatriz(const InfoMatriz& info, const std::string& nome);

struct Minimo {
    double S = 0; // m-subsets of the variable numbers that one ticket covers
    bool disponivel = false;
    std::string valor; // "1,83", or "Indisponível!"
    std::string texto; // "Mínimo teórico = 1,83", or "Indisponível!"
};
Minimo calculamteorico(const TCriterio& c);

// Text of "Probabilidade 1 em:": an integer, or "Incapaz de Calcular a Probabilidade".
std::string probabilidade(const TCriterio& c);

// Description sentence of the criterion.
std::string descricao(const TCriterio& c, int universo);

// Input masks are given as a count of two-digit groups. mascaraEdicao writes the classic form
// ("99 99;1;_", ";1;_" for none); mascaraQt the QLineEdit form ("00 00;_", "" for none), where '0'
// is the optional digit as '9' is in the classic form.
std::string mascaraEdicao(int grupos);
std::string mascaraQt(int grupos);

struct EntradaValidacao {
    const TModalidade* jogo = nullptr;
    int outros = 100; // the pool of a game without its own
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
    std::string probabilidade;
    std::string abrirFechamento; // "Abrir fechamento de N números"
    int gruposResultado = 0;     // mask of the typed result
    int gruposVariaveis = 0;
    int gruposFixos = 0;
    bool fixosHabilitado = false;
    RotulosMatriz matriz;
    std::string regularidade; // "Fechamento regular" / "Fechamento irregular"
    bool compactarVisivel = false;
    std::string descricao;
    Minimo minimo; // calculamteorico of the corrected criterion
};
// Selector counts (total, variable and fixed numbers) are the window's: they come from the number selector.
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

// Leaving a criterion field (apostar, marcado, garantia, condicao, fixo, premios).
struct SaidaCriterio {
    std::string texto;            // what the field shows right after leaving
    bool mudou = false;           // false: nothing else happens
    ResultadoValidacao validacao; // when mudou
    bool limpaResultado = false;  // condicao went down: the typed result is cleared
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
