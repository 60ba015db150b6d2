// What the Loteca, Lotogol and Super Sete closures have in common: positions that each take one of a few
// values, a selection walked as an odometer, tickets as bit masks, pattern filters with their list files,
// closure files and the conference report. Each game keeps only its own rules on top of this.
#pragma once

#include "aleatorio.h"
#include "bilhete.h"
#include "concursos.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kembra {

// A game of `posicoes` positions of `valores` values each; value v of position p is bit p·valores + v
// (from 0) of a ticket mask, so a ticket covering several values of a position sets several bits.
struct RegrasLaterais {
    int posicoes = 0;
    int valores = 0;
    int bit(int posicao, int valor) const { return posicao * valores + valor + 1; }
};

// The values ticked per position, ascending.
using SelecaoLateral = std::vector<std::vector<int>>;

SelecaoLateral selecaoDe(const RegrasLaterais& r, const Mascara& marcas);
Mascara mascaraDaSelecao(const RegrasLaterais& r, const SelecaoLateral& s);
// Values of a position present in a mask, ascending.
std::vector<int> valoresNaPosicao(const RegrasLaterais& r, const Mascara& m, int posicao);
// Number of outcomes: the product of the ticked counts (0 when a position has none).
std::uint64_t totalResultados(const SelecaoLateral& s);

// Walks every outcome of a selection, the last position fastest.
class Odometro {
public:
    explicit Odometro(const SelecaoLateral& s);
    bool vazio() const { return vazio_; }
    // Value of each position in the current outcome.
    std::vector<int> valores() const;
    Mascara mascara(const RegrasLaterais& r) const;
    // False once the last outcome was passed.
    bool avanca();

private:
    const SelecaoLateral& selecao_;
    std::vector<std::size_t> indice_;
    bool vazio_ = false;
};

// Counters the window reads on its display tick while a generation runs.
struct ProgressoLateral {
    std::atomic<std::uint64_t> resultados{0};
    std::atomic<std::size_t> bilhetes{0};
};

// Generation: for every outcome O not yet covered (some ticket with at least `garantia` hits on O), the
// candidate made from O is appended unless it equals a ticket already there or `aceita` refuses it.
// In complete mode every outcome is a candidate and nothing is compared. `bilhetes` may hold tickets kept
// from before. Stops early when `parar` rises.
struct GeracaoLateral {
    RegrasLaterais regras;
    SelecaoLateral selecao;
    int garantia = 0;
    bool completo = false;
    std::function<Mascara(const Mascara& resultado)> candidato; // empty: the outcome itself
    std::function<bool(const Mascara& bilhete)> aceita;         // empty: every ticket
};
void geraLateral(const GeracaoLateral& g, std::vector<Mascara>& bilhetes, const std::atomic<bool>& parar,
                 ProgressoLateral* progresso = nullptr);

// Filter entries: pattern + " | " + mode + " | " + minimum + " | " + maximum + " | ".
enum class ModoLateral { Manter = 1, Eliminar = 2, Agrupamento = 3 };
struct EntradaLateral {
    std::string padrao;
    ModoLateral modo = ModoLateral::Manter;
    int minimo = 0;
    int maximo = 0;
};
std::string textoEntradaLateral(const EntradaLateral& e);
std::optional<EntradaLateral> leEntradaLateral(std::string_view texto);

// One line of the list: name and entry text, with the check mark shown beside the name.
struct ItemLateral {
    std::string nome;
    std::string texto;
    bool marcado = false;
};
// The lines of a filter list file: name + " | " + entry text.
std::vector<std::string> linhasArquivoFiltroLateral(const std::vector<ItemLateral>& itens);
// Every line holding " | ": the name before its first occurrence, the entry after it (both trimmed);
// unchecked.
std::vector<ItemLateral> leArquivoFiltroLateral(const std::vector<std::string>& linhas);
// The chosen file's name (not its folders) in small letters, with the extension (".loteca") appended when it
// is not in it.
std::string nomeArquivoFiltroLateral(std::string nome, std::string_view extensao);

// The checked entries compiled: coincidences of a ticket with an entry are popcount(ticket & pattern).
// An "Agrupamento" opens a group counting its satisfied keep entries, checked against the group's limits
// when the next group opens or the list ends; outside a group an unsatisfied keep entry or a triggered
// eliminate entry rejects.
struct FiltroLateral {
    struct Regra {
        Mascara padrao;
        ModoLateral modo;
        int minimo;
        int maximo;
    };
    std::vector<Regra> regras;
    bool vazio() const { return regras.empty(); }
    bool aceita(const Mascara& bilhete) const;
};
// Compiles the checked items; `padrao` turns a pattern text into a mask, nullopt when it is unreadable.
// The names of unreadable entries go to `invalidos`.
FiltroLateral compilaFiltroLateral(const std::vector<ItemLateral>& itens,
                                   const std::function<std::optional<Mascara>(std::string_view)>& padrao,
                                   std::vector<std::string>* invalidos = nullptr);

// Keeps the tickets the filter accepts, in order; when `parar` rises, the tickets not yet examined stay.
void filtraBilhetesLateral(std::vector<Mascara>& bilhetes, const FiltroLateral& filtro,
                           const std::atomic<bool>& parar, ProgressoLateral* progresso = nullptr);

// Closure files: every non-blank line, trimmed, must be `comprimento` characters long; nullopt otherwise.
std::optional<std::vector<std::string>> leFechamentoLateral(const std::vector<std::string>& linhas,
                                                            std::size_t comprimento);
// "Arquivo no formato inválido. …" naming the width and showing example lines.
std::string mensagemFormatoLateral(std::size_t largura, const std::vector<std::string>& exemplos,
                                   std::string_view detalhe = {});
// The trimmed lines to write.
std::vector<std::string> linhasFechamentoLateral(const std::vector<std::string>& bilhetes);

// Conference: tickets per number of hits (0 … maximo); a ticket with more hits counts at maximo.
std::vector<std::size_t> contaAcertosLateral(const std::vector<Mascara>& bilhetes, const Mascara& resultado,
                                             int maximo);
// "0 acerto.: n", "1 acerto.: n", "2 acertos: n", … each + `sufixo`.
std::vector<std::string> linhasContagemLateral(const std::vector<std::size_t>& contagem,
                                               std::string_view sufixo);

// The report of Lotogol and Super Sete: title, result, a blank line, with `detalhar` each ticket with a hit
// ("ticket = n acerto(s)"), a blank line and the counts 0 … maximo.
std::vector<std::string> conferenciaLateral(const std::vector<Mascara>& bilhetes,
                                            const std::function<std::string(const Mascara&)>& texto,
                                            std::string_view resultado, const Mascara& mascaraResultado,
                                            bool simulado, bool detalhar, int maximo);

// A random ticked value per position.
std::vector<int> sorteiaResultado(const SelecaoLateral& s, Aleatorio& rng);

// removeacentos lives with the contest store (core/concursos.h).
// The file name a club's shield may take inside the shields folder: blanks to "_", and nothing that could
// leave the folder (separators, "..", drive colons, control characters); empty when nothing usable remains.
std::string nomeArquivoEscudo(std::string_view clube);

} // namespace kembra
