// The filter editor's pure part: its table of kinds, the coded texts it writes and reads back, the .kbf
// lines, the analysis of one entry against the loaded results and the incremental "Manter" generator.
#pragma once

#include "core/aleatorio.h"
#include "core/bilhete.h"
#include "core/filtros.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// What the number selector does for a kind.
enum class ModoSeletor {
    Ativo,     // field and grid accept input
    Desligado, // grid cleared, field and grid disabled
    SoGrade,   // field disabled, grid accepts clicks: one cell = a position (kinds 09, 18)
};

// One kind as the editor offers it.
struct TipoEditor {
    TipoFiltro codigo;
    const char* legenda; // radio caption
    const char* dica;    // radio hint, may be empty
    int minimo;          // range of the two bound bars
    int maximo;
    ModoSeletor seletor;
    const char* titulo; // caption above the number selector
};

// The 33 kinds, in code order (index = code - 1).
const std::array<TipoEditor, 33>& tiposEditor();
// The kind of a code 1..33; throws std::out_of_range otherwise.
const TipoEditor& tipoEditor(TipoFiltro tipo);
// Kinds for which the analysis panel is shown.
bool mostraAnalise(TipoFiltro tipo);
// Two-set conditionals (21 to 24): the X/Y panel.
inline bool ehCondicaoXY(TipoFiltro tipo) {
    return tipo >= TipoFiltro::SeTemXNaoPodeY && tipo <= TipoFiltro::SeNaoTemXDeveTerY;
}
// Captions of the X/Y panel's two radio buttons for kinds 21 to 24.
std::array<const char*, 2> legendasXY(TipoFiltro tipo);

// "7" -> "07": a one-character bound gets a leading zero (forms 3 to 5); other texts unchanged.
std::string limiteDoisDigitos(int valor);

// A holder X or Y of the two-set conditionals: bounds and numbers.
struct CondicaoXY {
    int minimo = 0;
    int maximo = 0;
    std::string numeros; // as the field shows them: "05 10 15"
};
// The holder's hint, xmin + " | " + xmax + " | " + numbers, as it enters form 4.
std::string dicaCondicao(const CondicaoXY& c);
// The holder's caption: "De " + min + " a " + max + " na combinação (" + numbers + ")".
std::string legendaCondicao(const CondicaoXY& c);
// Reads a hint back; nothing for an empty or unreadable hint.
std::optional<CondicaoXY> leDicaCondicao(std::string_view dica);

// The entry being edited, as the controls hold it.
struct EntradaEditor {
    TipoFiltro tipo = TipoFiltro::Manter;
    int minimo = 0;
    int maximo = 0;
    std::string numeros; // trimmed field text: the payload of form 5
    int acertos = 0;     // "Qtd de acertos": n of form 2 (kind 06), p of form 3 (kind 20)
    std::string x, y;    // holder hints (kinds 21 to 24)
};

// The coded text of the entry (forms 1 to 5 by kind).
std::string montaCodigo(const EntradaEditor& e);
// A coded text read back as the editor loads it; nothing when it does not follow any form.
std::optional<EntradaEditor> leCodigo(std::string_view codigo);

// Numbers typed into the selector's field: digit groups of one or two digits (one digit gets a leading
// zero, longer groups are read two digits at a time); "00" is 100; values outside 1..100 are dropped.
Mascara numerosDoCampo(std::string_view texto);
// The field's text of a set: ascending two-digit numbers, "00" last, single blanks, no leading blank.
std::string textoDoCampo(const Mascara& m);

// A name is read back from its file line up to the first " | ", so names holding " | " (or ending in " |")
// are refused where they are typed (.kbf entries and patterns).
inline constexpr const char* msgNomeComSeparador = "O nome não pode conter \" | \".";
bool nomeLegivel(std::string_view nome);

// One line of a .kbf file: trimmed name + " | " + coded text.
std::string linhaKbf(const TFiltro& f);
// The chosen file name as it is written: the file name (not its folders) lower-cased, ".kbf" appended unless
// the name already contains ".kbf". Accepts '/' and '\\' as separators.
std::string nomeArquivoKbf(std::string_view caminho);
// For a line of form 2 (kind 06): the "Qtd de acertos" stored after its " | ".
std::optional<int> acertosDoConsecutivo(std::string_view codigo);

// ---- Analysis of the selected entry against the conference lines ----

// Thrown by the analysis when a line or a bound cannot be read ("Casa não é válida." / "Erro no
// processamento!").
class ErroAnalise : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AnaliseFiltro {
    std::vector<long long> ocorrencias; // index = value, 0..highest value shown
    long long total = 0;
    long long cobertos = 0;          // counts of values within min..max
    std::vector<std::string> linhas; // output memo: header, then value + " / " + count
};

// Path 1 (kind 09): value of the number at position casa (1..100) of every line, read as written ("00" = 0),
// values 0 to 100. Throws ErroAnalise when a line has no readable number at that position.
AnaliseFiltro analisaPosicao(const std::vector<std::string>& linhas, int casa, int minimo, int maximo);
// Path 3: hits of every line with the field's numbers, values 0 to the field's count of numbers.
AnaliseFiltro analisaAcertos(const std::vector<std::string>& linhas, std::string_view numeros, int minimo,
                             int maximo);
// Path 2 (kind 19): lines whose CSN (truncated) lies within min..max for a pool of n and k numbers a ticket;
// a line whose CSN cannot be computed counts as -1. Throws ErroAnalise when n or k is out of 1..100.
long long contaCsnNaFaixa(const std::vector<std::string>& linhas, int minimo, int maximo, int n, int k);
// covered / total x 100 with two decimals, thousands separators (pt-BR: "1.234,56") and "%"; "0,00%" for 0
// total.
std::string textoCobertura(long long cobertos, long long total);

// ---- Incremental generation by "Manter" ----

// A checked "Manter" entry as the generator reads it.
struct ManterIncremental {
    bool somenteVerifica = false; // the name begins with "#"
    int minimo = 0;
    int maximo = 0;
    std::vector<int> numeros; // payload numbers in order, "00" = 100
    Mascara mascara;
};

// Whether an item is a checked "Manter" (code 01 in form 5).
bool ehManterAtivo(const ItemFiltro& item);
// Unchecks every item that is not a checked "Manter"; true when a checked "Manter" remains.
bool deixaSoManter(std::vector<ItemFiltro>& itens);
// The checked "Manter" entries in list order.
std::vector<ManterIncremental> manteresAtivos(const std::vector<ItemFiltro>& itens);

// One candidate ticket built from the entries (a mask, possibly empty). The drawn d of an entry is capped
// at the entry's count of distinct numbers, so the draw of numbers always ends.
Mascara candidatoIncremental(const std::vector<ManterIncremental>& entradas, Aleatorio& rng);

// Tickets handed from the worker to the window.
class SaidaIncremental {
public:
    void publica(std::string bilhete);
    // Tickets produced since the last call, oldest first.
    std::vector<std::string> retira();
    std::size_t total() const { return total_.load(); }

private:
    std::mutex mutex_;
    std::vector<std::string> novos_;
    std::atomic<std::size_t> total_{0};
};

// Builds candidates until `parado` is set or `alvo` tickets of exactly `tamanho` numbers were produced;
// each is published as a ticket text (leading blank). Returns the count produced.
std::size_t geraIncremental(const std::vector<ManterIncremental>& entradas, int tamanho, std::size_t alvo,
                            Aleatorio& rng, std::atomic<bool>& parado, SaidaIncremental& saida);

} // namespace kembra
