// "Minhas apostas": the bets the player placed, each checked with the conference against the contests it was
// played for (teimosinha: consecutive contests), the prize of the valued tiers, the player's part of a pool,
// and the spent/won summary per game and month with its CSV export.
#pragma once

#include "catalogo.h"
#include "concursos.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

struct Aposta {
    std::int64_t id = 0;
    std::string jogo; // codigomodalidade
    int primeiroConcurso = 1;
    int concursos = 1; // teimosinha
    int cotasMinhas = 1;
    int cotasTotal = 1;
    double custo = 0; // the whole bet: every ticket, every contest, every share
    std::string nota;
    std::string registrada; // "2026-12-13"
    std::vector<std::string> bilhetes;

    int ultimoConcurso() const { return primeiroConcurso + concursos - 1; }
    double parte() const { return cotasTotal > 0 ? static_cast<double>(cotasMinhas) / cotasTotal : 0.0; }
    friend bool operator==(const Aposta&, const Aposta&) = default;
};

// One draw of a contest checked against a bet (Dupla Sena has two draws a contest).
struct ConferenciaSorteio {
    int concurso = 0;
    int sorteio = 1;
    std::string data;                  // draw date as the contest holds it
    std::string resultado;             // the numbers drawn
    std::vector<std::int64_t> acertos; // per hit count, multiple tickets counted as the simple bets they hold
    double premio = 0;                 // of the whole bet, from the contest's values
    bool aConfirmar = false;           // a prized hit whose value the contest does not hold yet
    friend bool operator==(const ConferenciaSorteio&, const ConferenciaSorteio&) = default;
};

// Games whose contests are stored, so that a bet on them can be checked.
bool aceitaApostas(const TModalidade& jogo);
// Contest-file codes of each draw: {"MS"}, {"DS1", "DS2"}.
std::vector<std::string> codigosSorteios(const TModalidade& jogo);
// Largest teimosinha the operator sells for the game (1 when none).
int teimosinhaMaxima(const TModalidade& jogo);

// The tickets of a closure file's lines for a bet: comments, blank and trevo lines skipped; a line whose
// numbers do not make a ticket of the game (size or range) is counted as bad.
struct LeituraAposta {
    std::vector<std::string> bilhetes;
    std::vector<std::string> trevos; // "MM" lines of a +Milionária closure file
    std::size_t invalidas = 0;
};
LeituraAposta leBilhetesAposta(const TModalidade& jogo, const std::vector<std::string>& linhas);

// Cost of the bet from the price of the simple bet: every ticket at its size, times the contests.
double custoAposta(const TModalidade& jogo, const std::vector<std::string>& bilhetes, std::size_t linhasTrevo,
                   double preco, int concursos);

// Why a bet cannot be registered, in the user's words; empty when it can.
std::string validaAposta(const Aposta& a);

// The check of one draw. `sorteio` 2 is the second draw of Dupla Sena.
ConferenciaSorteio confereSorteio(const TModalidade& jogo, const std::vector<std::string>& bilhetes,
                                  int sorteio, const TConcurso& concurso);

// Every draw of the bet's contests that `busca` finds (contest code, number); the missing ones stay pending.
using BuscaConcurso = std::function<std::optional<TConcurso>(std::string_view codigo, int numero)>;
std::vector<ConferenciaSorteio> confereAposta(const Aposta& a, const BuscaConcurso& busca);

inline constexpr std::string_view kAguardando = "aguardando resultado";
inline constexpr std::string_view kConferida = "conferida";
inline constexpr std::string_view kPremioAConfirmar = "prêmio a confirmar";

struct SituacaoAposta {
    int conferidos = 0; // contests with every draw checked
    bool conferida = false;
    double premio = 0;     // the whole bet
    double premioCota = 0; // the player's part
    bool aConfirmar = false;
    std::string status;      // kAguardando or kConferida
    std::string acertos;     // "2913: 1 × 4 acertos" per draw
    std::string textoPremio; // "R$ 1.007,29", with " + prêmio a confirmar" when part is still unknown
};
SituacaoAposta situacaoDe(const Aposta& a, const std::vector<ConferenciaSorteio>& conferencias);

// Spent and won per game and month; money moves on the registration day (spent) and the draw day (won).
struct LinhaResumo {
    std::string jogo;
    int ano = 0;
    int mes = 0;
    int apostas = 0; // bets registered that month
    double gasto = 0;
    double ganho = 0;
    bool aConfirmar = false;
    double saldo() const { return ganho - gasto; }
};
struct ApostaConferida {
    Aposta aposta;
    std::vector<ConferenciaSorteio> conferencias;
};
// Ordered by game, then year and month; `ano` 0 takes every year.
std::vector<LinhaResumo> resumoApostas(const std::vector<ApostaConferida>& apostas, int ano = 0);
// The balance after each day that money moved, oldest first ("2026-12-13").
struct PontoSaldo {
    std::string dia;
    double saldo = 0;
};
std::vector<PontoSaldo> saldoAcumulado(const std::vector<ApostaConferida>& apostas, int ano = 0);

// CSV for spreadsheets: UTF-8 with BOM, ";" between fields, decimal comma, CR LF.
std::string csvApostas(const std::vector<ApostaConferida>& apostas);
std::string csvResumo(const std::vector<LinhaResumo>& linhas);

// "2026-12-13" of a draw date "13/12/2026"; empty when it is none.
std::string diaIso(std::string_view dataApuracao);

} // namespace kembra
