// Statistics over the list of results of the conference: frequency, delay, sums, CSN, how often every
// k-set came out together, and the contest cycles.
#pragma once

#include "core/bilhete.h"
#include "core/csn.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// The result lines that hold only two-digit groups; a line with any other group is skipped and counted.
struct ResultadosLidos {
    struct Linha {
        int posicao = 0;         // line of the list, from 1
        std::string texto;       // as written, without trailing blanks
        std::vector<int> grupos; // group values as written: "00" is 0
        Mascara mascara;         // "00" is 100
    };
    std::vector<Linha> linhas;
    int ignoradas = 0;
};

// Groups at columns 2, 5, 8, ...; blank lines are no results.
ResultadosLidos leResultadosEstatistica(const std::vector<std::string>& linhas);

// Status-line note for skipped lines; empty when none.
std::string textoIgnoradas(int ignoradas);

// One chart point: x from 1 (CSN from 0) in row order, with its label.
struct PontoGrafico {
    double x = 0;
    double y = 0;
    std::string rotulo;
};

// A chart and its number list.
struct EstatisticaNumeros {
    std::vector<PontoGrafico> pontos;
    std::vector<std::string> itens;
};

// Items "NN / count", the most drawn first; ties "00" first, then ascending.
EstatisticaNumeros frequencia(const ResultadosLidos& r);
// Items "<delay right-aligned> / NN" for 1..universo: lines after the last one holding the number, or the
// count of lines for a number never drawn.
EstatisticaNumeros atraso(const ResultadosLidos& r, int universo);
// Lines per sum of the groups ("00" adds 0), ascending sums.
std::vector<PontoGrafico> somas(const ResultadosLidos& r);

inline constexpr const char* avisoCsnPoucos = "Carregue pelo menos 2 resultados antes.";
// Exact CSN of every line over the pool, of its first `sorteados` numbers (0: all of them), so the trevos
// that follow the numbers of a +Milionária result are no part of it; stops quietly at the first line without
// a CSN.
std::vector<Natural128> csnsDosResultados(const ResultadosLidos& r, int universo, int sorteados = 0);
// The same as a chart, x from 0 and labels from "1". Nothing with fewer than two lines.
std::optional<std::vector<PontoGrafico>> serieCsn(const ResultadosLidos& r, int universo, int sorteados = 0);

// The number an item of the frequency list (first two characters) or of the delay list (last three)
// stands for; 0 when it holds none.
int numeroDoItemFrequencia(std::string_view item);
int numeroDoItemAtraso(std::string_view item);

// The marking of ticked list numbers on the selector: the refusal, or empty when allowed.
std::string recusaMarcacao(int marcados, int apostar, bool listaAtraso);

inline constexpr const char* avisoSemResultados = "Carregue algum resultado antes.";
inline constexpr const char* textoCancelado = "Processamento cancelado.";

// "Quantidade de números:" leaving the field: 1 to 20, a text that is not an integer gives 1.
int limitaQuantidadeConjunto(std::string_view texto);
// "Exibir a quantidade mínima de:": a text that is not an integer gives 1.
int leMinimoConjunto(std::string_view texto);

struct OpcoesConjuntos {
    int universo = 60;
    int k = 2;
    int minimo = 1;
    bool soMaximos = false;
};

struct ResultadoConjuntos {
    std::vector<std::string> linhas; // "0000000012 ->  01 02 "
    long long processados = 0;
    bool cancelado = false;
    std::string status; // "N combinações processadas" or "Processamento cancelado."
};

// Every k-set of 1..universo in lexicographic order, counted against the lines. `andamento` gets the count
// of sets processed every 100 sets; `parar` is polled between sets.
ResultadoConjuntos frequenciaConjuntos(const ResultadosLidos& r, const OpcoesConjuntos& op,
                                       const std::atomic<bool>* parar = nullptr,
                                       const std::function<void(long long)>& andamento = {});

// "Classificar": ascending by text, repeated lines dropped.
void classificaConjuntos(std::vector<std::string>& linhas);

struct OpcoesCiclo {
    int universo = 60;
    bool detalhar = false;
    // Lines the active filters reject give no numbers; empty keeps every line.
    std::function<bool(std::string_view linha)> filtro;
    // Numbers of the selected pattern ("05 10 ..."); empty: every number of the pool.
    std::optional<std::string> padrao;
};

std::vector<std::string> ciclos(const ResultadosLidos& r, const OpcoesCiclo& op);

} // namespace kembra
