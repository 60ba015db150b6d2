// Loteca: 14 matches, each covered by the columns 1, X and 2; tickets with a fixed number of doubles and
// triples. Text form: 14 cells of "X"/"0" in the order 1, X, 2, separated by blanks (55 characters).
#pragma once

#include "jogoslaterais.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

inline constexpr RegrasLaterais kRegrasLoteca{14, 3};
inline constexpr int kJogosLoteca = 14;
inline constexpr std::size_t kLarguraLoteca = 55;

// "X00 0X0 … " → mask (bit of match m, column c); nullopt unless 14 cells of three "X"/"0" characters.
std::optional<Mascara> leBilheteLoteca(std::string_view texto);
std::string textoBilheteLoteca(const Mascara& m);
// Each cell followed by one blank, as the selector is written into the conference field.
std::string textoSeletorLoteca(const Mascara& m);

struct ContagemLoteca {
    int simples = 0;
    int duplos = 0;
    int triplos = 0;
    int marcados = 0;
    std::uint64_t combinacoes = 0; // 2^duplos × 3^triplos, 0 until every match is marked
};
ContagemLoteca recontaseletor(const Mascara& marcas);

// Doubles and triples per ticket: the pairs a ticket of 14 cells can hold.
int maximoTriplos(int duplos);
int maximoDuplos(int triplos);
// Whether a ticket is one bet: every match marked, the doubles and triples within what a ticket holds.
bool apostaLoteca(const Mascara& bilhete);
struct LimitesLoteca {
    int duplos;
    int triplos;
};
// Leaving "Duplos" and "Triplos".
LimitesLoteca ajustaDuplos(int duplos, int triplos);
LimitesLoteca ajustaTriplos(int duplos, int triplos);
int ajustaGarantiaLoteca(int garantia);

// Why a selection cannot hold `duplos` doubles and `triplos` triples per ticket; empty when it can.
std::string faltaParaLoteca(const Mascara& marcas, int duplos, int triplos);

// The ticket of an outcome: its simple cells, then triples and doubles placed at random where the
// selection allows them. The selection must be able to hold them (faltaParaLoteca empty).
Mascara candidatoLoteca(const Mascara& resultado, const Mascara& marcas, int duplos, int triplos,
                        Aleatorio& rng);

// Generation over the selection; refuses (std::invalid_argument with the message) what faltaParaLoteca names.
void geraLoteca(const Mascara& marcas, int duplos, int triplos, int garantia, const FiltroLateral* filtro,
                Aleatorio& rng, std::vector<Mascara>& bilhetes, const std::atomic<bool>& parar,
                ProgressoLateral* progresso = nullptr);

// Pattern of a filter entry: the ticket text form, each cell followed by a blank.
std::optional<Mascara> padraoLoteca(std::string_view texto);
inline constexpr std::string_view kExtensaoLoteca = ".loteca";

// Conference result: one "X" per cell at most; the message names the first cell with more.
struct ResultadoConferencia {
    std::optional<Mascara> resultado;
    std::string erro;
};
ResultadoConferencia leResultadoLoteca(std::string_view texto);
// The conference report as the window shows it.
std::vector<std::string> conferenciaLoteca(const std::vector<Mascara>& bilhetes, std::string_view resultado,
                                           const Mascara& mascaraResultado, bool simulado);

// "\Loteca\Resultado_N.txt": contest, date, estimate, then 14 lines "X00|first team|second team|".
struct ResultadoLoteca {
    int concurso = 0;
    std::string data;
    std::string estimativa;
    std::array<int, kJogosLoteca> coluna{}; // 0, 1, 2; -1 when the line marks none
    std::array<std::string, kJogosLoteca> time1;
    std::array<std::string, kJogosLoteca> time2;
    ResultadoLoteca() { coluna.fill(-1); }
};
// With `celulas`, each match's three characters are that selector's marks instead of the result column.
std::vector<std::string> linhasResultadoLoteca(const ResultadoLoteca& r, const Mascara* celulas = nullptr);
// What can be read; a short file leaves the rest empty.
ResultadoLoteca leArquivoResultadoLoteca(const std::vector<std::string>& linhas);
// Column of a match from its goals.
inline int colunaDosGols(int gols1, int gols2) {
    return gols1 > gols2 ? 0 : gols1 == gols2 ? 1 : 2;
}

// The operator's schedule page: the contest number after "txt_nr_concurso", and the line after each
// "times_coluna" as the next team name (accents removed, "/" as "-"), 28 at most.
struct ProgramacaoLoteca {
    int concurso = 0;
    std::vector<std::string> times;
};
ProgramacaoLoteca leProgramacaoLoteca(const std::vector<std::string>& linhas);

std::string mensagemFormatoLoteca();

// "Kembra_LOTECA_1Dup_0Tri_10Gar_Se14_sendo_12Sim_2Dup_0Tri.txt"
std::string nomePadraoLoteca(int duplos, int triplos, int garantia, int condicao, const ContagemLoteca& c);

} // namespace kembra
