// Filter entries: the coded text of each entry, compiled once per snapshot, and their evaluation on one
// ticket.
#pragma once

#include "core/bilhete.h"
#include "core/filtro.h"

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// One filter entry: what the user sees and the rule in its coded text.
struct TFiltro {
    std::string nome;
    std::string codigo;
};

// One item of the editor's lists, with its check mark.
struct ItemFiltro {
    TFiltro filtro;
    bool ativo = true;
};

// The kinds of entry, valued as their code in the coded text and in .kbf files.
enum class TipoFiltro : int {
    Manter = 1,
    Eliminar = 2,
    SequenciaPorDuplo = 3,
    SomaGeral = 4,
    Distancia = 5,
    Consecutivos = 6,
    EliminaPelaUnidade = 7,
    EliminaPelaDezena = 8,
    LimitaPosicao = 9,
    Agrupamento = 10,
    SomaUnidades = 11,
    SomaDezenas = 12,
    SemRepeticao = 13,
    EliminaPelaConferencia = 14,
    Algarismos = 15,
    Ausentes = 16,
    Amplitude = 17,
    FalhaPosicionada = 18,
    Csn = 19,
    AcertosConferencia = 20,
    SeTemXNaoPodeY = 21,
    SeTemXDeveTerY = 22,
    SeNaoTemXNaoPodeY = 23,
    SeNaoTemXDeveTerY = 24,
    ManterPorPosicao = 25,
    EliminarPorPosicao = 26,
    LimitadorAgrupamento = 27,
    SeTem = 28,
    SeNaoTem = 29,
    EntaoNaoPode = 30,
    EntaoDeveTer = 31,
    FimCondicional = 32,
    SomaSeletor = 33,
};

constexpr int codigoDe(TipoFiltro tipo) {
    return static_cast<int>(tipo);
}

inline constexpr const char* avisoFiltroOu = "Filtro não pode terminar com o condicional OU. Verifique!";

// The checked items, in list order.
std::vector<TFiltro> atualizafiltro(const std::vector<ItemFiltro>& itens);
// False when the last checked item carries "(OU)" in its name.
bool verificaou(const std::vector<ItemFiltro>& itens);

// Entries of a ".kbf" file: "name | coded text" per line, split at the first " | ", both trimmed;
// lines without " | " are skipped.
std::vector<TFiltro> filtrosDoKbf(const std::vector<std::string>& linhas);

// A coded text that cannot be read, or a kind this evaluator does not handle yet.
class ErroFiltro : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One entry as evaluation reads it; numbers are kept both as values ("00" = 100) and as written.
struct EntradaFiltro {
    std::string nome;
    TipoFiltro tipo = TipoFiltro::Manter;
    int minimo = 0;
    int maximo = 0;
    Mascara numeros;                            // payload as a set (kinds 01, 02, 16, 25, 26, 33)
    std::vector<int> escritos;                  // payload numbers as written (kinds 07, 08)
    int posicao = 0;                            // kinds 09, 18
    bool posicaoValida = true;                  // payload of 09/18 is a single number
    int acertosConferencia = 0;                 // kind 20
    int minX = 0, maxX = 0, minY = 0, maxY = 0; // kinds 21 to 24
    Mascara x, y;
};

// Throws ErroFiltro, naming the entry, for unreadable texts and unsupported kinds.
std::vector<EntradaFiltro> compilafiltros(const std::vector<TFiltro>& filtrosativos);

// Lists read at evaluation time: the closure grows during generation. An empty function means no lines.
struct ContextoFiltro {
    std::function<const std::vector<std::string>&()> fechamento;  // kind 13
    std::function<const std::vector<std::string>&()> conferencia; // kinds 14 and 20
    int universo = 0; // pool size and numbers per ticket of the game, for kind 19
    int marcado = 0;
};

struct BilheteLido;
struct PercursoFiltro;
struct Medida;

// The filter test over a compiled snapshot, for one operation.
class AvaliadorFiltro final : public TesteFiltro {
public:
    AvaliadorFiltro(std::vector<EntradaFiltro> entradas, ContextoFiltro contexto = {});

    bool mantem(std::string_view bilhete) override;

    // Tickets eliminated since construction (descartesfiltro).
    long long descartes() const { return descartes_; }

    // Discards list: collects up to `quantos` lines; the first elimination that finds it full stops it.
    void ativaDescartes(int quantos);
    bool coletandoDescartes() const { return coletando_; }
    const std::vector<std::string>& linhasDescartes() const { return linhas_; }

    // Kind 13 compares with the tickets kept so far: `inicial` (the closure already in the editor) plus
    // every ticket this evaluator keeps from now on, instead of the context's list.
    void acumulaFechamento(std::vector<std::string> inicial);

    // Raised together with parado() on a rule error, so that the caller's loop stops at its next check.
    void ligaParada(std::atomic<bool>* parada) { parada_ = parada; }

    // A rule error was found: the caller stops its loop and shows each message once.
    bool parado() const { return parado_; }
    const std::vector<std::string>& mensagens() const { return mensagens_; }

private:
    void erro(const char* mensagem);
    // The ticket through the list, up to the entry that eliminates it or the end of the list; true keeps it.
    bool percorre(const BilheteLido& bilhete, PercursoFiltro& percurso);
    // Whether the ticket passes one entry of a measured kind, and the measure the discards list shows.
    Medida avalia(const EntradaFiltro& entrada, const BilheteLido& bilhete);
    void registraDescarte(const BilheteLido& bilhete, const PercursoFiltro& percurso);

    std::vector<EntradaFiltro> entradas_;
    ContextoFiltro contexto_;
    long long descartes_ = 0;
    bool coletando_ = false;
    int quantos_ = 0;
    std::vector<std::string> linhas_;
    bool parado_ = false;
    std::atomic<bool>* parada_ = nullptr;
    std::vector<std::string> mensagens_;
    std::vector<const char*> avisos_; // the messages already in mensagens_
    bool acumula_ = false;
    std::vector<Mascara> acumulado_; // kept tickets, for kind 13

    // Masks of a context list, extended as the list grows (lists are only appended to while in use).
    struct MascarasDaLista {
        const std::vector<std::string>* fonte = nullptr;
        std::vector<Mascara> mascaras;
    };
    const std::vector<Mascara>& mascaras(const std::function<const std::vector<std::string>&()>& lista,
                                         MascarasDaLista& cache);
    MascarasDaLista fechamentoM_, conferenciaM_;
};

} // namespace kembra
