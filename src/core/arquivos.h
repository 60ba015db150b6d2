// Closure files (header, trevo lines, tickets) and the list tools that feed the closure editor: combining
// two lists of partial tickets and limiting a closure.
#pragma once

#include "aleatorio.h"
#include "bilhete.h"
#include "catalogo.h"
#include "filtro.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// Game code of the closure file header and suggested name ("MS", "MM", ...); empty for games without one.
std::string codigoArquivo(const TModalidade& jogo);

// Header values as the criterion and number fields show them.
struct CabecalhoFechamento {
    std::string codigo;
    std::string apostar;
    std::string marcado;
    std::string fixo;
    std::string garantia;
    std::string condicao;
    std::string variaveis; // variable-number field
    std::string fixos;     // fixed-number field
};

// Lines of a closure file: the commented header, then for +Milionária ("MM") one "MM " line per trevo line,
// then the tickets, each trimmed.
std::vector<std::string> linhasFechamento(const CabecalhoFechamento& cabecalho,
                                          const std::vector<std::string>& trevos,
                                          const std::vector<std::string>& bilhetes);

// "Kembra_MS_20dz_6s_4gr_se5.txt".
std::string nomeSugerido(const CabecalhoFechamento& cabecalho);

// The numbers of any text line as a ticket (" 03 07 12" for "7,12;3"): one digit gets a leading zero, a
// group of three or more digits ends the line. " " when the line holds no number.
std::string extraidezenas(std::string_view linha);

// The lines of a ticket pane that "Abrir fechamento" would read: blank and comment lines left out, the others
// as they are.
std::vector<std::string> linhasDeBilhetes(const std::vector<std::string>& linhas);

// Lines read as tickets of exactly `numeros` numbers (0: any line with numbers); comments ("//"), blank lines
// and trevo lines ("MM") are skipped, other lines that do not fit are counted.
struct LeituraBilhetes {
    std::vector<std::string> bilhetes;
    std::size_t ignoradas = 0;
    // With a pool given: the tickets holding a number beyond it ("00" is 100), left out, each as
    // "linha N: o número 61 está fora do universo de 1 a 60".
    std::vector<std::string> foraDoUniverso;
};
LeituraBilhetes leBilhetes(const std::vector<std::string>& linhas, int numeros, int universo = 0);

// What opening closure files has read so far; it grows file after file.
struct LeituraFechamento {
    std::vector<std::string> bilhetes; // closure editor lines
    std::vector<std::string> trevos;   // trevos editor lines, from the "MM" lines
    Mascara numeros;                   // numbers of every ticket of the right size, to mark as variable
    std::size_t descartes = 0;         // tickets the filter eliminated (descartesfiltro)
    std::string trevoRecusado;         // the first "MM" line left out, with its reason; empty when none
};

// One file of "Abrir fechamento", line by line until `parado`: "MM" lines of valid trevos go to the trevos, tickets of
// `marcado` numbers to the closure unless the filter (null: switched off) eliminates them. For kind 13 the
// caller lets the evaluator accumulate the kept tickets (AvaliadorFiltro::acumulaFechamento).
void leLinhasFechamento(const std::vector<std::string>& linhas, int marcado, TesteFiltro* filtro,
                        const std::atomic<bool>& parado, LeituraFechamento& saida);

// Counter label after opening.
std::string textoLeitura(std::size_t bilhetes, int marcado, bool filtroAtivo, std::size_t descartes);

// "Selecionar arquivo": the lines holding exactly n numbers, as tickets.
std::vector<std::string> leListaCombinar(const std::vector<std::string>& linhas, int n);

// Every a of the first list joined with every b of the second, in order, when they share no number.
std::vector<std::string> combina(const std::vector<std::string>& a, const std::vector<std::string>& b, int n1,
                                 int n2);
// The same joins handed to `saida` one by one, so that a product too large for memory can still be written;
// returns how many.
std::size_t combina(const std::vector<std::string>& a, const std::vector<std::string>& b, int n1, int n2,
                    const std::function<void(const std::string&)>& saida);

enum class OrdemLimite { Aleatorio, FimParaInicio, InicioParaFim };

// Up to `quantidade` distinct tickets of the closure (never more than its line count), each cut to `numeros`
// random numbers of its own when it holds more (0: no cut). A sequential walk ends at the end of the closure;
// the random order ends after a run of picks that add nothing new, so the list may come out shorter.
std::vector<std::string> limita(const std::vector<std::string>& fechamento, int quantidade, int numeros,
                                OrdemLimite ordem, Aleatorio& rng);

// How many tickets the limit took out of the ones asked for.
std::string textoLimite(std::size_t obtidos, int pedidos);

// Counter label after "Transferir para Fechamento".
std::string textoTransferencia(std::size_t linhas);

} // namespace kembra
