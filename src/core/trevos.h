// Trevo sub-closure: the second small set of numbers of +Milionária (1..6) and Euromillions (1..9).
#pragma once

#include "aleatorio.h"
#include "validacao.h"

#include <array>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// Trevo criterion: total to bet, per ticket, guarantee, condition.
struct CriterioTrevos {
    int total = 2;
    int porBilhete = 2;
    int garantia = 2;
    int condicao = 2;
    friend bool operator==(const CriterioTrevos&, const CriterioTrevos&) = default;
};

// Highest trevo of a game (catalogue name): 6 for MaisMilhoes, 9 otherwise.
int maiorTrevo(std::string_view jogo);

// Selected trevos, index 1..9.
using SelecaoTrevos = std::array<bool, 10>;
int contaTrevos(const SelecaoTrevos& s, int maior);
// Toggles a trevo; a trevo that would exceed `total` stays unselected. Returns its new state.
bool alternaTrevo(SelecaoTrevos& s, int trevo, int total, int maior);
// Keeps the selection and completes it to `total`, or, when it already has as many, draws `total` anew.
void sorteiaTrevos(SelecaoTrevos& s, int total, int maior, Aleatorio& rng);
// tabelatrevos: two-digit texts of the selected trevos, ascending.
std::vector<std::string> tabelatrevos(const SelecaoTrevos& s, int maior);

// Trevos of one trevo line (" 01 04" holds 2), with or without its leading space.
int trevosNaLinha(std::string_view linha);

// A closure file line "MM 01 04" (+Milionária) as a trevo line in ticket form, " 01 04"; empty for any other
// line.
std::string trevoDoArquivo(std::string_view linha);

// Why a trevo line (" 01 04", in ticket form) is no ticket's trevos in a game whose trevos go to `maior`: a
// field that is no number, a trevo outside 1..maior, a repeat, fewer than 2; empty when it reads.
std::string motivoLinhaTrevos(std::string_view linha, int maior);
// The first line of a trevo list that does not read, as `trevo N ("01 07"): reason`; empty when all do.
std::string motivoListaTrevos(const std::vector<std::string>& linhas, int maior);

// Field rules on leaving each field.
CriterioTrevos saiTotal(CriterioTrevos c, int maior); // total trevos
CriterioTrevos saiPorBilhete(CriterioTrevos c);       // trevos per ticket
CriterioTrevos saiGarantiaCondicao(CriterioTrevos c); // trevo guarantee, condition
// Every combination is the closure when per ticket, guarantee and condition agree.
inline bool trevosCompleto(const CriterioTrevos& c) {
    return c.porBilhete == c.garantia && c.porBilhete == c.condicao;
}

// Bare file name of the trevo matrix.
std::string FileNameMatriz2(const CriterioTrevos& c);
// The ticket count of the stored trevo matrix, "0" when absent or unreadable.
std::string testacampos2(const InfoMatriz& info);

extern const char* const kMensagemSemMatrizTrevo; // "É necessário gerar alguma matriz do Trevo ..."

// Every `porBilhete`-sized combination of the trevos, lexicographic; stops early when `parado` is raised.
std::vector<std::string> fechamentocompletoem(const std::vector<std::string>& tabela, int porBilhete,
                                              const std::atomic<bool>& parado);

// The stored trevo matrix (whole file, header first) mapped through the trevo table.
struct CargaMatrizTrevos {
    std::vector<std::string> bilhetes; // empty after a failure
    std::string mensagem;              // message box (incompatible matrix), empty when none
    std::string status;                // status label (read failure), empty when none
};
CargaMatrizTrevos carregaMatrizEm(const std::vector<std::string>& linhas,
                                  const std::vector<std::string>& tabela, int porBilhete,
                                  std::string_view arquivo);

} // namespace kembra
