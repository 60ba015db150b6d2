// One contest result as stored in the folder Concursos: the record, its 18-line file text both ways, the
// file names, and what the "Concursos" tab shows of it (weekday, extra text, balls, CSN, prize tiers).
#pragma once

#include "catalogo.h"
#include "csn.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

inline constexpr std::size_t kFaixasConcurso = 7;
inline constexpr std::size_t kLinhasConcurso = 18;

// One prize tier as text: winners and the prize per winner.
struct FaixaConcurso {
    std::string ganhadores;
    std::string valor;
    friend bool operator==(const FaixaConcurso&, const FaixaConcurso&) = default;
};

struct TConcurso {
    std::string numero;
    std::string dataApuracao;            // day/month/year
    std::string nomeTimeCoracaoMesSorte; // club, lucky month or trevos; empty for the other games
    std::string listaDezenas;            // two-digit numbers separated by single blanks
    std::array<FaixaConcurso, kFaixasConcurso> listaRateioPremio{};
    friend bool operator==(const TConcurso&, const TConcurso&) = default;
};

// The 18 lines of a contest file.
std::vector<std::string> linhasDoConcurso(const TConcurso& c);
// A contest from its file lines; missing lines read as empty text.
TConcurso concursoDasLinhas(const std::vector<std::string>& linhas);

// "MS_2700.txt" and "MS_Ultimo.txt"; a game without a code uses "_2700.txt".
std::string nomeArquivoConcurso(std::string_view codigo, std::string_view numero);
std::string nomeArquivoUltimo(std::string_view codigo);
// The number of an "_Ultimo.txt" text: its first line as an integer, 1 when it is not one.
int leUltimo(std::string_view texto);

// A whole number text (blanks around allowed); empty otherwise.
std::optional<long long> leInteiro(std::string_view texto);

// Accented letters of Portuguese replaced by their plain forms (UTF-8 in, UTF-8 out).
std::string removeacentos(std::string_view texto);

struct Data {
    int dia = 0;
    int mes = 0;
    int ano = 0;
    friend bool operator==(const Data&, const Data&) = default;
};
// "d/m/yyyy" (one or two digits for day and month, a real calendar day); empty otherwise.
std::optional<Data> leData(std::string_view texto);
std::string textoData(const Data& d); // "05/03/2024"
// "Domingo" .. "Sábado".
std::string_view diaDaSemana(const Data& d);
// Weekday of a date text, "." when it is no valid date.
std::string diaDaSemana(std::string_view data);

// Text from outside with NUL characters dropped and blanks trimmed (the API pads unused texts with NUL).
std::string textoLimpo(std::string_view texto);
// Timemania club as stored: clean, inner runs of blanks collapsed ("CRICIUMA /SC").
std::string textoClube(std::string_view texto);
// Dia de Sorte month shown: "1".."12" or a month name in any case, with or without accents, gives
// "JANEIRO".."DEZEMBRO"; anything else is empty.
std::string mesDaSorte(std::string_view texto);

// A numbers line sorted and without repeats, no leading blank; text that is not two-digit pairs is read
// as typed numbers (one digit gets a leading zero); empty when it holds no number.
std::string normalizaDezenas(std::string_view texto);

// Prize values: files hold "." or "," as the decimal separator; the program shows ",".
std::string valorDoArquivo(std::string_view texto);   // "." becomes ","
std::string valorParaArquivo(std::string_view texto); // "," becomes "."
// A number as the download writes it: up to 15 significant digits, decimal comma, no grouping ("1595,2").
std::string textoValor(double v);
// A value text ("1595,2", "1595.2", "1.595,20", "R$ 1.595,20"); empty when it is no number.
std::optional<double> leValor(std::string_view texto);
// Money in pt_BR: thousands dot, two decimals ("45.177,65").
std::string textoMoeda(double v);
// Whole number with thousands dots ("50.063.860").
std::string textoMilhar(long long v);

// Which extra text a contest code carries on line 3 (or line 4 for +Milionária).
enum class ExtraConcurso { Nenhum, Time, Mes, Trevos };
ExtraConcurso extraDoCodigo(std::string_view codigo);

// Numbers drawn per contest of a game; 0 when the game has no draws of its own.
int sorteadosDe(const TModalidade& jogo);

// What the tab shows of a contest file (load): date and weekday, extra text, numbers, tiers and CSN.
struct ExibicaoConcurso {
    std::optional<Data> data;
    std::string diaSemana; // "." without a date
    std::string extra;
    std::string dezenas; // normalised, without the leading blank
    std::array<FaixaConcurso, kFaixasConcurso> faixas{};
    std::optional<Natural128> csn; // exact: ranks of the wider pools pass 2^64
};
ExibicaoConcurso exibeConcurso(const TModalidade& jogo, std::string_view codigo, const TConcurso& c);
// CSN of the numbers text of the tab for the game, or nothing.
std::optional<Natural128> csnDoSorteio(const TModalidade& jogo, std::string_view dezenas);
// "50.063.860" or "N/A".
std::string textoCsn(const std::optional<Natural128>& csn);

// The contest the tab's fields make ("Salvar"): the date must be valid; line 3 is written only for the
// club and the month; values with "." as the separator.
struct CamposConcurso {
    std::string numero;
    std::string data;
    std::string extra;
    std::string dezenas;
    std::array<FaixaConcurso, kFaixasConcurso> faixas{};
};
// Empty when the date is not valid ("Data inválida!").
std::optional<TConcurso> concursoDosCampos(std::string_view codigo, const CamposConcurso& campos);

// Texts of the tab and its commands.
inline constexpr std::string_view kDataInvalida = "Data inválida!";
inline constexpr std::string_view kPerguntaSubstituir =
    "Lembre-se que os valores digitados errados causam distorções nas conferências e estatísticas. \n\n "
    "Arquivo já existe. Deseja substituir?";
std::string mensagemErroGravar(std::string_view caminho);
std::string mensagemExcluido(std::string_view arquivo);
std::string mensagemErroApagar(std::string_view arquivo);

} // namespace kembra
