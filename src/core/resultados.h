// Results from outside: the operator's answers mapped to contests, the results files (one contest a
// line, line i = contest i) with the range rules of the conference list.
#pragma once

#include "catalogo.h"
#include "concursos.h"

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

inline constexpr std::string_view kResultadoInexistente =
    "Resultado não existe ou houve erro ao baixar do site da Caixa. Tente novamente daqui a seis horas, pois "
    "sistema de resultados pode estar em manutenção.";
inline constexpr std::string_view kSemResultadosModalidade = "Sem resultados para esta modalidade.";
inline constexpr std::string_view kAperteParar = "Aperte em PARAR antes.";
inline constexpr std::string_view kDeMaiorQueA =
    "O DE tem que ser menor ou igual a A para poder baixar os resultados.";

// One tier of an answer as parsed.
struct FaixaApi {
    std::optional<long long> numeroDeGanhadores;
    std::optional<double> valorPremio;
};

// The keys of an answer the program reads, already parsed; a missing key is empty. Texts that arrive as
// null read as empty text.
struct RespostaApi {
    std::optional<std::string> numero; // decimal text
    std::optional<std::string> dataApuracao;
    std::optional<std::string> tipoJogo;
    std::string nomeTimeCoracaoMesSorte;
    std::optional<std::vector<std::string>> listaDezenas;
    std::optional<std::vector<std::string>> listaDezenasSegundoSorteio;
    std::optional<std::vector<std::string>> dezenasSorteadasOrdemSorteio;
    std::optional<std::vector<FaixaApi>> listaRateioPremio;
};

// One game of the results API.
struct JogoApi {
    std::string_view codigomodalidade; // catalogue code
    std::string_view codigo;           // contest file prefix
    std::string_view arquivo;          // answer file in Concursos
    std::string_view tipoJogo;         // tipoJogo of its answers
    int dezenas = 0;                   // numbers read
    int faixas = 0;                    // prize tiers read
    bool ordemSorteio = false;         // numbers from dezenasSorteadasOrdemSorteio (+Milionária)
    std::string_view codigoSegundo;    // second draw (Dupla Sena): its numbers and the tiers that follow
};

std::span<const JogoApi> jogosApi();
// The API row of a game; nullptr when the API has no results for it.
const JogoApi* jogoApi(const TModalidade& jogo);
const JogoApi* jogoApiDoCodigo(std::string_view codigo); // by contest code ("DS1", "DS2" give Dupla Sena)
// "Baixar Todas Modalidades": games of the API download, and of the bundles, in their order.
std::span<const std::string_view> ordemTodasModalidades();
std::span<const std::string_view> ordemTodosPacotes();

// A contest of an answer with the file prefix it is stored under.
struct ConcursoBaixado {
    std::string codigo;
    TConcurso concurso;
};

// An answer that cannot give a contest: kResultadoInexistente, plus what was wrong for the logs.
class ErroResposta : public std::runtime_error {
public:
    explicit ErroResposta(const std::string& detalhe);
    const std::string& detalhe() const { return detalhe_; }

private:
    std::string detalhe_;
};

// The contests of one answer (two for Dupla Sena when the second draw is present). `pedido`: the contest
// asked for; an answer for another contest or game, a missing key or a short list throws ErroResposta.
std::vector<ConcursoBaixado> concursosDaResposta(const JogoApi& jogo, const RespostaApi& r,
                                                 std::optional<int> pedido);

// A results-file line of a stored contest: the numbers sorted, for +Milionária the six numbers followed
// by the two trevos; empty when the contest holds no numbers.
std::string linhaResultado(std::string_view codigo, const TConcurso& c);

// Why a results-file line is not a contest of the game whose results code is `codigo` ("MS", "DS1", "MM"):
// the count of numbers, a number outside the pool ("00" is 100 where the pool has it), a repeat, +Milionária
// trevos; empty when it reads as one. A code without results rules accepts any line. `aceitaRepetidos`:
// results files, whose loading drops a repeated number, keep such lines.
std::string motivoLinhaResultado(std::string_view codigo, std::string_view linha, bool aceitaRepetidos = false);

// Lines of a results file from contests by number: 1, 2, ... while each is there.
struct Historico {
    std::vector<std::string> linhas;
    int primeiroAusente = 1; // first contest missing (lines.size() + 1)
};
Historico montaHistorico(std::string_view codigo, const std::map<int, TConcurso>& concursos);

// Range of the conference list: "Resultados Baixados", "de", "a".
struct FaixaResultados {
    int baixados = 0;
    int de = 1;
    int a = 1;
    friend bool operator==(const FaixaResultados&, const FaixaResultados&) = default;
};
// contaresultados: the count of a results file (empty: no file) selects the newest contest.
FaixaResultados contaresultados(std::optional<int> linhas);
// Leaving "de" and "a" with the typed value.
FaixaResultados saiDe(FaixaResultados f, int de);
FaixaResultados saiA(FaixaResultados f, int a);

// "Carregar selecionados": the conference lines of contests de..a of a results file; nothing when the
// range goes beyond the count. +Milionária lines are only trimmed, the others sorted without repeats.
std::vector<std::string> carregaResultados(const std::vector<std::string>& linhas, const FaixaResultados& f,
                                           bool maisMilionaria);

} // namespace kembra
