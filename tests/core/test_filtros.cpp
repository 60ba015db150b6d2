/*
 * Exercises filter compilation and evaluation. Helpers write coded filter texts as the editor
 * does; compilafiltros turns named TFiltro entries into compiled filters; and AvaliadorFiltro
 * decides, through mantem, whether each ticket string is kept. An optional ContextoFiltro supplies
 * the pool and marked count, plus getters for the closure and conference lines, which are read
 * again on each call. The evaluator also carries per-operation state: accumulated kept tickets, a
 * capped discard log, rule-error messages reported once, and a stop flag. Tests cover each filter
 * kind alone, groups under limiters, conditional blocks, compile errors, OR lists and reading .kbf
 * lines.
 */
#include "core/filtros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kembra;

namespace {

// Pads 0..9 to two digits and leaves other values, negatives included, as plain decimals: dois(5)
// is "05", dois(-1) is "-1".
std::string dois(int v) {
    return v >= 0 && v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

// Coded texts as the editor writes them.
std::string comum(int mn, int mx, const std::string& tipo, const std::string& carga = {}) {
    // Long form "min | max | kind |  payload" with two blanks before the payload: comum(1, 3,
    // "01", "05 10 15") gives "01 | 03 | 01 |  05 10 15"; without a payload the text ends in those
    // two blanks.
    return dois(mn) + " | " + dois(mx) + " | " + tipo + " |  " + carga;
}
std::string curto(const std::string& tipo, int mn, int mx) {
    // Short form with unpadded limits: curto("04", 21, 21) gives "04 ||| 21 || 21".
    return tipo + " ||| " + std::to_string(mn) + " || " + std::to_string(mx);
}
std::string consecutivos(int mn, int mx) {
    // Kind 06 in short form with an extra " | 3" field after the limits.
    return curto("06", mn, mx) + " | 3";
}
std::string conferencia(int mn, int mx, int p) {
    // Kind 20 with padded limits and the same p written in both trailing fields.
    return dois(mn) + " | " + dois(mx) + " | 20 | " + std::to_string(p) + " | " + std::to_string(p);
}
std::string condicao(const std::string& tipo, int xmin, int xmax, const std::string& x, int ymin, int ymax,
                     const std::string& y) {
    // Conditional form: header limits fixed at 00, then min, max and numbers for X, then min, max
    // and numbers for Y.
    return "00 | 00 | " + tipo + " | " + std::to_string(xmin) + " | " + std::to_string(xmax) + " | " + x +
           " | " + std::to_string(ymin) + " | " + std::to_string(ymax) + " | " + y;
}
TFiltro marcador(const std::string& tipo) {
    // Marker entry named "M" plus its kind, with 00 limits and no payload; the tests use it for
    // the block codes 28 to 32.
    return {"M" + tipo, comum(0, 0, tipo)};
}

AvaliadorFiltro avaliador(const std::vector<TFiltro>& lista, ContextoFiltro contexto = {}) {
    // Compiles the list and binds it to the context; a bad entry throws ErroFiltro from
    // compilafiltros before any evaluator exists.
    return AvaliadorFiltro(compilafiltros(lista), std::move(contexto));
}

// A ticket of the 100 numbers, "00" last.
std::string lotomaniaCem() {
    // Builds " 01 02 ... 99 00": v % 100 turns 100 into 00, placing it at position 100.
    std::string t;
    for (int v = 1; v <= 100; ++v)
        t += " " + dois(v % 100);
    return t;
}

// One table row: the label printed on failure, the coded filter, the ticket and the verdict mantem
// must return.
struct Caso {
    const char* descricao;
    std::string codigo;
    const char* bilhete;
    bool mantem;
};

TEST(Filtros, CadaTipoNumaEntradaSo) {
    // cem gives the position cases a ticket long enough to have a position 100.
    const std::string cem = lotomaniaCem();
    // The cases show how 00 is read per kind: as 100 in sums, amplitude and the selector sum
    // ("Soma geral com 00": 1+100 = 101; "Amplitude 95": 100-5), as 0 in tens and units ("Soma
    // dezenas": 0+1+0 = 1), as the successor of 99 in sequences, and as the value 0 by kind 09.
    // Distances are between neighbouring numbers: 01 03 10 has gaps 2 and 7, inside 2..10, while
    // 01 02 10 has a gap of 1.
    const std::vector<Caso> casos = {
        {"Manter 2 acertos", comum(1, 3, "01", "05 10 15"), " 05 06 07 08 09 10", true},
        {"Manter 0 acertos", comum(1, 3, "01", "05 10 15"), " 01 02 03 04 06 07", false},
        {"Eliminar 2 acertos", comum(1, 3, "02", "05 10 15"), " 05 06 07 08 09 10", false},
        {"Eliminar 0 acertos", comum(1, 3, "02", "05 10 15"), " 01 02 03 04 06 07", true},
        {"Manter com 00", comum(1, 1, "01", "00"), " 05 00", true},
        {"Sequência por duplo 2", curto("03", 1, 2), " 01 02 05 06 09 20", true},
        {"Sequência por duplo 3", curto("03", 1, 2), " 01 02 03 04 10 20", false},
        {"Sequência 99 00", curto("03", 1, 1), " 10 20 99 00", true},
        {"Soma geral", curto("04", 21, 21), " 01 02 03 04 05 06", true},
        {"Soma geral com 00", curto("04", 101, 101), " 01 00", true},
        {"Soma geral fora", curto("04", 101, 101), " 01 02", false},
        {"Distância dentro", curto("05", 2, 10), " 01 03 10", true},
        {"Distância menor", curto("05", 2, 10), " 01 02 10", false},
        {"Distância maior", curto("05", 2, 10), " 01 20", false},
        {"Distância um número", curto("05", 2, 10), " 05", true},
        {"Consecutivos 3", consecutivos(3, 3), " 01 02 03 10 11 12", true},
        {"Consecutivos 4", consecutivos(3, 3), " 01 02 03 10 11 12 13", false},
        {"Consecutivos nenhum", consecutivos(3, 3), " 01 03 05 07 09 11", false},
        {"Consecutivos até 00", consecutivos(2, 2), " 10 20 99 00", true},
        {"Unidade 3 posições", comum(1, 3, "07", "01 12 23"), " 11 22 33", false},
        {"Unidade nenhuma", comum(1, 3, "07", "01 12 23"), " 12 23 34", true},
        {"Dezena 3 posições", comum(1, 3, "08", "01 12 23"), " 05 16 27", false},
        {"Dezena nenhuma", comum(1, 3, "08", "01 12 23"), " 15 26 37", true},
        {"Posição 3 dentro", comum(10, 20, "09", "03"), " 01 05 15 30", true},
        {"Posição 3 fora", comum(10, 20, "09", "03"), " 01 05 25 30", false},
        {"Posição lê 00 como 0", comum(0, 0, "09", "03"), " 01 05 00", true},
        {"Casa 00 é a posição 100", comum(0, 0, "09", "00"), cem.c_str(), true},
        {"Casa 00 fora de 99..99", comum(99, 99, "09", "00"), cem.c_str(), false},
        {"Soma unidades", comum(3, 3, "11"), " 01 12 00", true},
        {"Soma dezenas", comum(1, 1, "12"), " 01 12 00", true},
        {"Soma dezenas fora", comum(1, 1, "12"), " 01 12 99", false},
        {"Algarismos 4", comum(4, 4, "15"), " 01 02 03", true},
        {"Algarismos 3", comum(4, 4, "15"), " 11 22 33", false},
        {"Ausentes 1", comum(0, 1, "16", "01 02 03"), " 01 02 10", true},
        {"Ausentes 2", comum(0, 1, "16", "01 02 03"), " 01 10 20", false},
        {"Amplitude 95", comum(95, 95, "17"), " 05 20 00", true},
        {"Amplitude não 94", comum(94, 94, "17"), " 05 20 00", false},
        {"Falha posicionada 79", comum(79, 79, "18", "02"), " 05 20 00", true},
        {"Falha sem próxima é -1", comum(0, 99, "18", "03"), " 05 20 00", false},
        {"Falha sem próxima -1 aceito", comum(-1, -1, "18", "03"), " 05 20 00", true},
        {"Falha em posição enorme é -1", comum(-1, -1, "18", "2147483647"), " 05 20 00", true},
        {"Falha em posição negativa é -1", comum(-1, -1, "18", "-2147483648"), " 05 20 00", true},
        {"Se tem X não pode Y: ambos", condicao("21", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 02 10", false},
        {"Se tem X não pode Y: só X", condicao("21", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 02 30", true},
        {"Se tem X não pode Y: só Y", condicao("21", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 10 20", true},
        {"Se tem X deve Y: ambos", condicao("22", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 02 10", true},
        {"Se tem X deve Y: só X", condicao("22", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 02 30", false},
        {"Se tem X deve Y: nenhum", condicao("22", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 30 40", true},
        {"Se não tem X não pode Y: só Y", condicao("23", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 10 30", false},
        {"Se não tem X não pode Y: X", condicao("23", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 02 10", true},
        {"Se não tem X não pode Y: nada", condicao("23", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 30 40", true},
        {"Se não tem X deve Y: só Y", condicao("24", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 10 30", true},
        {"Se não tem X deve Y: nada", condicao("24", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 30 40", false},
        {"Se não tem X deve Y: X", condicao("24", 2, 2, " 01 02", 1, 2, " 10 20"), " 01 02 30", true},
        {"Manter por posição", comum(1, 2, "25", "01 02 03"), " 01 03 10", true},
        {"Manter por posição fora", comum(1, 2, "25", "01 02 03"), " 01 10 20", false},
        {"Manter por posição max < min", comum(3, 2, "25", "01 02 03"), " 01 02 03", false},
        {"Manter por posição além", comum(1, 4, "25", "01 02 03"), " 01 02 03", false},
        {"Eliminar por posição", comum(1, 2, "26", "01 02 03"), " 01 03 10", false},
        {"Eliminar por posição fora", comum(1, 2, "26", "01 02 03"), " 01 10 20", true},
        {"Soma do seletor com 00", comum(110, 110, "33", "10 00"), " 05 10 00", true},
        {"Soma do seletor fora", comum(110, 110, "33", "10 00"), " 05 10 20", false},
    };
    // Each row gets a fresh evaluator, so no state carries over. For kind 18 a missing next value,
    // or a position at INT_MAX or INT_MIN, measures -1, which only a -1..-1 range keeps. A
    // position range with max below min, or reaching past the payload, eliminates.
    for (const auto& c : casos) {
        auto a = avaliador({{"F", c.codigo}});
        EXPECT_EQ(a.mantem(c.bilhete), c.mantem) << c.descricao << ": " << c.codigo;
        // None of these codes may trip a rule error that would stop the operation.
        EXPECT_FALSE(a.parado()) << c.descricao;
        // The same ticket without its leading blank is the same input.
        EXPECT_EQ(a.mantem(std::string(c.bilhete).substr(1)), c.mantem) << c.descricao;
    }
}

TEST(Filtros, ListaVaziaOuSoCabecalhosMantem) {
    // An empty list keeps every ticket.
    auto vazia = avaliador({});
    EXPECT_TRUE(vazia.mantem(" 01 02 03"));
    // Markers 28, 30 and 32 in that order form an empty but well-formed block: the ticket is kept
    // and nothing stops the run.
    auto marcadores = avaliador({marcador("28"), marcador("30"), marcador("32")});
    EXPECT_TRUE(marcadores.mantem(" 01 02 03"));
    EXPECT_FALSE(marcadores.parado());
    // An empty group passes with count 0 and counts once for its limiter.
    auto cabecalhos = avaliador({{"L", comum(1, 1, "27")}, {"G", comum(0, 0, "10")}});
    EXPECT_TRUE(cabecalhos.mantem(" 01 02 03"));
    // The same empty group fails a limiter that needs two passing groups.
    auto exigente = avaliador({{"L", comum(2, 2, "27")}, {"G", comum(0, 0, "10")}});
    EXPECT_FALSE(exigente.mantem(" 01 02 03"));
}

TEST(Filtros, NaoPermitirRepeticoesLeOFechamentoQueCresce) {
    std::vector<std::string> fechamento;
    // The closure getter is consulted during evaluation, so lines pushed after construction take
    // effect; the range 4..6 eliminates a ticket sharing 4 to 6 numbers with any closure line.
    auto a = avaliador({{"REP", comum(4, 6, "13")}},
                       {[&]() -> const std::vector<std::string>& { return fechamento; }, {}});
    EXPECT_TRUE(a.mantem(" 01 02 03 04 10 20"));
    fechamento.push_back(" 01 02 03 04 05 06");
    // 01 02 03 04 10 20 shares four numbers with the closure line; 01 02 30 40 50 60 shares only
    // two.
    EXPECT_FALSE(a.mantem(" 01 02 03 04 10 20"));
    EXPECT_TRUE(a.mantem(" 01 02 30 40 50 60"));
    // A closure ticket with 0 hits is in range 0..0.
    auto zero = avaliador({{"REP", comum(0, 0, "13")}},
                          {[&]() -> const std::vector<std::string>& { return fechamento; }, {}});
    // No shared number gives 0 hits, inside 0..0, so the ticket is eliminated; one shared number
    // keeps it.
    EXPECT_FALSE(zero.mantem(" 10 20 30 40 50 60"));
    EXPECT_TRUE(zero.mantem(" 01 20 30 40 50 60"));
}

TEST(Filtros, AcumuladoCompararComOsBilhetesJaMantidos) {
    // Applied to a whole closure, each ticket is compared with the ones kept before it, never with itself.
    auto a = avaliador({{"REP", comum(4, 6, "13")}});
    // Seeds the comparison set; each ticket kept afterwards is added to it, and descartes counts
    // the two eliminations that follow.
    a.acumulaFechamento({" 01 02 03 04 05 06"});
    EXPECT_FALSE(a.mantem(" 01 02 03 04 10 20"));
    EXPECT_TRUE(a.mantem(" 01 02 30 40 50 60"));
    EXPECT_FALSE(a.mantem(" 01 02 30 40 50 59")); // 5 hits with the ticket kept just before
    EXPECT_TRUE(a.mantem(" 11 12 13 14 15 16"));
    EXPECT_EQ(a.descartes(), 2);
}

TEST(Filtros, NumeroDeSequencia) {
    // CSN needs the pool and marked count from the context: 60 and 6 here.
    ContextoFiltro megasena;
    megasena.universo = 60;
    megasena.marcado = 6;
    const struct {
        std::string codigo;
        const char* bilhete;
        bool mantem;
    } casos[] = {
        {comum(1, 1, "19"), " 01 02 03 04 05 06", true},
        {comum(2, 55, "19"), " 01 02 03 04 05 06", false},
        {comum(55, 55, "19"), " 01 02 03 04 05 60", true},
        {comum(50000000, 60000000, "19"), " 55 56 57 58 59 60", true}, // C(60, 6) = 50063860
        {comum(1, 60000000, "19"), " 01 02 03", false},                // no CSN: -1
    };
    for (const auto& c : casos) {
        auto a = avaliador({{"CSN", c.codigo}}, megasena);
        // Room for one discard line is enough to read the line of the eliminated short ticket.
        a.ativaDescartes(1);
        EXPECT_EQ(a.mantem(c.bilhete), c.mantem) << c.codigo << c.bilhete;
        // Three numbers with six marked have no rank, so Total shows -1 and the range 1..60000000
        // eliminates the ticket.
        if (!c.mantem && std::string(c.bilhete) == " 01 02 03") {
            EXPECT_EQ(a.linhasDescartes().at(0), " 01 02 03 -> Total = -1 -> ELIMINADO POR -> CSN");
        }
    }
}

TEST(Filtros, ConferenciaEliminaEContaAcertos) {
    // Lines as results arrive: with or without the leading blank.
    std::vector<std::string> linhas = {" 01 02 10 11 12 13", "01 02 20 21 22 23"};
    // The second context member is the conference getter; the first stays empty.
    ContextoFiltro ctx{{}, [&]() -> const std::vector<std::string>& { return linhas; }};
    auto elimina = avaliador({{"CONF", comum(3, 6, "14")}}, ctx);
    EXPECT_FALSE(elimina.mantem(" 01 02 10 30 40 50"));
    EXPECT_TRUE(elimina.mantem(" 01 02 30 40 50 60"));
    // Lines with exactly two hits, checked in turn below: 2, then 0, then 1 (the only case kept),
    // then 2 once the third line is pushed.
    auto acertos = avaliador({{"AC", conferencia(1, 1, 2)}}, ctx);
    EXPECT_FALSE(acertos.mantem(" 01 02 30 40 50 60")); // two lines with 2 hits
    EXPECT_FALSE(acertos.mantem(" 01 30 40 50 60 70")); // none
    EXPECT_TRUE(acertos.mantem(" 01 02 10 30 40 50"));  // 3 hits, then 2 hits
    // A line added while the operation runs is seen.
    linhas.push_back(" 01 02 31 32 33 34");
    EXPECT_FALSE(acertos.mantem(" 01 02 10 30 40 50"));
    // No conference list supplied: no lines.
    auto semLista = avaliador({{"CONF", comum(0, 6, "14")}});
    EXPECT_TRUE(semLista.mantem(" 01 02 03"));
}

TEST(Filtros, AgrupamentoContaMembrosQuePassam) {
    // Header kind 10 with 2..2 counts how many of the following members pass; each kind 01 member
    // needs its single number.
    auto a = avaliador({{"GRUPO A", comum(2, 2, "10")},
                        {"M1", comum(1, 1, "01", "01")},
                        {"M2", comum(1, 1, "01", "02")},
                        {"M3", comum(1, 1, "01", "03")}});
    a.ativaDescartes(10);
    // Two of 01, 02 and 03 give two passing members; all three, or only one, eliminates.
    EXPECT_TRUE(a.mantem(" 01 02 10"));
    EXPECT_TRUE(a.mantem(" 01 03 10"));
    EXPECT_TRUE(a.mantem(" 02 03 10"));
    EXPECT_FALSE(a.mantem(" 01 02 03"));
    EXPECT_FALSE(a.mantem(" 01 10 20"));
    EXPECT_EQ(a.descartes(), 2);
    ASSERT_EQ(a.linhasDescartes().size(), 2u);
    // The group's discard line names the kind, the member count and the header entry.
    EXPECT_EQ(a.linhasDescartes()[0], " 01 02 03 -> AGRUPAMENTO -> Total = 3 -> ELIMINADO POR -> GRUPO A");
    EXPECT_EQ(a.linhasDescartes()[1], " 01 10 20 -> AGRUPAMENTO -> Total = 1 -> ELIMINADO POR -> GRUPO A");
}

TEST(Filtros, SegundoGrupoFechaOPrimeiro) {
    // Without a limiter each group must pass on its own, and the second header ends the first
    // group's members.
    auto a = avaliador({{"G1", comum(1, 1, "10")},
                        {"M1", comum(1, 1, "01", "01")},
                        {"G2", comum(1, 1, "10")},
                        {"M2", comum(1, 1, "01", "02")}});
    EXPECT_TRUE(a.mantem(" 01 02"));
    EXPECT_FALSE(a.mantem(" 02 10")); // first group fails at the second header
    EXPECT_FALSE(a.mantem(" 01 10"));
}

TEST(Filtros, LimitadorContaGruposQuePassam) {
    // Limiter kind 27 with 1..1 counts how many of the following groups pass and eliminates when
    // that count leaves its range.
    auto a = avaliador({{"LIMITE", comum(1, 1, "27")},
                        {"G1", comum(1, 1, "10")},
                        {"M1", comum(1, 1, "01", "01")},
                        {"G2", comum(1, 1, "10")},
                        {"M2", comum(1, 1, "01", "02")}});
    a.ativaDescartes(10);
    // Only G1 passes for 01 10 20, and only G2 for 02 10 20; both, or neither, eliminates.
    EXPECT_TRUE(a.mantem(" 01 10 20"));
    EXPECT_TRUE(a.mantem(" 02 10 20"));
    EXPECT_FALSE(a.mantem(" 01 02 20"));
    EXPECT_FALSE(a.mantem(" 10 20 30"));
    ASSERT_EQ(a.linhasDescartes().size(), 2u);
    // The line names the ticket and the limiter, not the last group read.
    EXPECT_EQ(a.linhasDescartes()[0],
              " 01 02 20 -> LIMITE DE AGRUPAMENTO -> Total = 2 -> ELIMINADO POR -> LIMITE");
    EXPECT_EQ(a.linhasDescartes()[1],
              " 10 20 30 -> LIMITE DE AGRUPAMENTO -> Total = 0 -> ELIMINADO POR -> LIMITE");
}

TEST(Filtros, MembroQueFalhaNaoDecideOLimitadorSeguinte) {
    // The first group holds one member in two; the second limiter must still see its own group.
    auto a = avaliador({{"L1", comum(1, 1, "27")},
                        {"G1", comum(1, 1, "10")},
                        {"M1", comum(1, 1, "01", "01")},
                        {"M2", comum(1, 1, "01", "02")},
                        {"L2", comum(1, 1, "27")},
                        {"G2", comum(1, 1, "10")},
                        {"M3", comum(1, 1, "01", "10")}});
    // For 01 10, G1 has one of its two members passing and G2 passes, so each limiter counts one.
    // For 01 20, G2 fails and L2 counts 0.
    EXPECT_TRUE(a.mantem(" 01 10"));
    EXPECT_FALSE(a.mantem(" 01 20"));
    EXPECT_FALSE(a.mantem(" 01 02 10")); // first group holds two
}

// One limiter G1, G2 (1..1) followed by a second, permissive one over G3; ahead of it all, a free group G0.
std::vector<TFiltro> limitadoresEmSequencia(int minimoL2, int maximoL2) {
    // G0 comes before any limiter and must pass on its own: its member M0 is kind 02 on 09, so any
    // ticket holding 09 fails G0.
    return {{"G0", comum(1, 1, "10")},       {"M0", comum(1, 1, "02", "09")},
            {"L1", comum(1, 1, "27")},       {"G1", comum(1, 1, "10")},
            {"M1", comum(1, 1, "01", "01")}, {"G2", comum(1, 1, "10")},
            {"M2", comum(1, 1, "01", "02")}, {"L2", comum(minimoL2, maximoL2, "27")},
            {"G3", comum(1, 1, "10")},       {"M3", comum(1, 1, "01", "03")}};
}

TEST(Filtros, CadaLimitadorJulgaSeusGrupos) {
    const struct {
        const char* descricao;
        int minimoL2, maximoL2;
        const char* bilhete;
        bool mantem;
        const char* descarte;
    } casos[] = {
        {"só G1 e L2 permissivo", 0, 1, " 01 10", true, ""},
        {"só G2 e L2 permissivo", 0, 1, " 02 10", true, ""},
        {"G1 e G2: L1 elimina", 0, 1, " 01 02", false,
         " 01 02 -> LIMITE DE AGRUPAMENTO -> Total = 2 -> ELIMINADO POR -> L1"},
        {"nenhum: L1 elimina", 0, 1, " 10 20", false,
         " 10 20 -> LIMITE DE AGRUPAMENTO -> Total = 0 -> ELIMINADO POR -> L1"},
        {"L2 exige G3", 1, 1, " 01 10", false,
         " 01 10 -> LIMITE DE AGRUPAMENTO -> Total = 0 -> ELIMINADO POR -> L2"},
        {"L2 com G3", 1, 1, " 01 03", true, ""},
        {"grupo antes do primeiro limitador", 0, 1, " 01 09", false,
         " 01 09 -> AGRUPAMENTO -> Total = 0 -> ELIMINADO POR -> G0"},
    };
    // A fresh evaluator per case keeps each discard log to that case's line. The last case shows a
    // failing free group reported as AGRUPAMENTO under its own name.
    for (const auto& c : casos) {
        auto a = avaliador(limitadoresEmSequencia(c.minimoL2, c.maximoL2));
        a.ativaDescartes(5);
        EXPECT_EQ(a.mantem(c.bilhete), c.mantem) << c.descricao;
        if (!c.mantem) {
            ASSERT_EQ(a.linhasDescartes().size(), 1u) << c.descricao;
            EXPECT_EQ(a.linhasDescartes()[0], c.descarte) << c.descricao;
        }
    }
}

TEST(Filtros, BlocoCondicional) {
    // Builds the open marker, the condition 01 02 (both required), the consequence marker, the
    // consequence 10 20 30 (one to six of them) and end marker 32. Going by the error texts below,
    // 28 and 29 open SE TEM and SE NÃO TEM, and 30 and 31 are ENTÃO NÃO PODE and ENTÃO DEVE TER.
    auto bloco = [](const std::string& abertura, const std::string& consequencia) {
        return avaliador({marcador(abertura),
                          {"TEM 01 02", comum(2, 2, "01", "01 02")},
                          marcador(consequencia),
                          {"10 20 30", comum(1, 6, "01", "10 20 30")},
                          marcador("32")});
    };
    struct {
        const char* abertura;
        const char* consequencia;
        const char* bilhete;
        bool mantem;
    } casos[] = {
        {"28", "30", " 01 02 10 40 50 60", false}, {"28", "30", " 01 02 40 50 55 60", true},
        {"28", "30", " 01 10 20 30 40 50", true},  {"29", "30", " 01 10 20 30 40 50", false},
        {"29", "30", " 01 02 10 40 50 60", true},  {"29", "30", " 01 40 50 55 60 70", true},
        {"28", "31", " 01 02 40 50 55 60", false}, {"28", "31", " 01 02 10 40 50 60", true},
        {"28", "31", " 01 40 50 55 60 70", true},
    };
    // 28/30 drops a ticket holding 01 02 and 10; 29/30 drops one lacking 02 but holding 10 20 30;
    // 28/31 drops 01 02 without any of 10 20 30. Every other case is kept.
    for (const auto& c : casos) {
        auto a = bloco(c.abertura, c.consequencia);
        EXPECT_EQ(a.mantem(c.bilhete), c.mantem) << c.abertura << " " << c.consequencia << c.bilhete;
        EXPECT_FALSE(a.parado());
    }
    // A violation reports the entry that decided.
    auto a = bloco("28", "30");
    a.ativaDescartes(5);
    EXPECT_FALSE(a.mantem(" 01 02 10 40 50 60"));
    ASSERT_EQ(a.linhasDescartes().size(), 1u);
    // The discard line names the consequence entry and its hit count, 1 for the single 10.
    EXPECT_EQ(a.linhasDescartes()[0], " 01 02 10 40 50 60 -> Total = 1 -> ELIMINADO POR -> 10 20 30");
}

TEST(Filtros, ErrosDeRegraUmaVezPorOperacao) {
    // Each malformed list is evaluated five times: the error is reported only once, parado stays
    // true and the flag handed to ligaParada is raised.
    const std::string entaoNaoPode =
        "Filtro condicional (ENTÃO NÃO PODE) não foi cadastrado corretamente, está "
        "fora de sequência. Operação cancelada.";
    const std::string casa = "Filtro por casa possui uma casa não válida. Processamento abortado.";
    struct {
        const char* descricao;
        std::vector<TFiltro> lista;
        std::string mensagem;
    } casos[] = {
        {"então sem abertura", {marcador("30"), {"M", comum(0, 6, "01", "01")}}, entaoNaoPode},
        {"então deve ter sem abertura",
         {marcador("31")},
         "Filtro condicional (ENTÃO DEVE TER) não foi cadastrado corretamente, está fora de sequência. "
         "Operação "
         "cancelada."},
        {"se tem dentro de bloco",
         {marcador("28"), marcador("28")},
         "Filtro condicional (SE TEM) não foi cadastrado corretamente, está fora de sequência. Operação "
         "cancelada."},
        {"se não tem dentro de bloco",
         {marcador("28"), marcador("29")},
         "Filtro condicional (SE NÃO TEM) não foi cadastrado corretamente, está fora de sequência. Operação "
         "cancelada."},
        {"fim sem consequência",
         {marcador("28"), marcador("32")},
         "Fim do filtro condicional não foi cadastrado corretamente, está fora de sequência. Operação "
         "cancelada."},
        {"grupo com bloco",
         {{"G", comum(0, 5, "10")}, marcador("28"), {"M", comum(0, 6, "01", "01")}},
         "Filtro de Agrupamento não funciona com filtros condicionais (SE NÃO/TEM, ENTÃO NÃO/DEVE TER). "
         "Remova "
         "os filtros conflitantes e tente novamente."},
        {"casa além do bilhete", {{"CASA", comum(0, 0, "09", "07")}}, casa},
        {"casa 00 é a posição 100", {{"CASA", comum(0, 0, "09", "00")}}, casa},
        {"casa não numérica", {{"CASA", comum(0, 0, "09", "")}}, casa},
    };
    // Covers misplaced block markers, a group mixed with a block, and kind 09 pointing past a
    // six-number ticket, at position 100 through 00, or at no number.
    for (const auto& c : casos) {
        auto a = avaliador(c.lista);
        std::atomic<bool> parado{false};
        a.ligaParada(&parado);
        for (int i = 0; i < 5; ++i)
            a.mantem(" 01 02 03 04 05 06");
        EXPECT_TRUE(a.parado()) << c.descricao;
        EXPECT_TRUE(parado) << c.descricao;
        ASSERT_EQ(a.mensagens().size(), 1u) << c.descricao;
        EXPECT_EQ(a.mensagens()[0], c.mensagem) << c.descricao;
    }
    // The ticket is still decided: kind 09 beyond the ticket measures 0.
    auto a = avaliador({{"CASA", comum(0, 0, "09", "07")}});
    EXPECT_TRUE(a.mantem(" 01 02 03 04 05 06"));
    auto b = avaliador({{"CASA", comum(1, 99, "09", "07")}});
    EXPECT_FALSE(b.mantem(" 01 02 03 04 05 06"));
}

TEST(Filtros, ListaDeDescartesParaQuandoCheia) {
    auto a = avaliador({{"MANTER", comum(1, 3, "01", "05 10 15")}});
    // With room for two lines, collection is still on after the second discard and turns off when
    // the third finds the log full; descartes still counts all three.
    a.ativaDescartes(2);
    EXPECT_FALSE(a.mantem("01 02 03 04 06 07"));
    EXPECT_FALSE(a.mantem(" 01 02 03 04 06 08"));
    EXPECT_TRUE(a.coletandoDescartes());
    EXPECT_FALSE(a.mantem(" 01 02 03 04 06 09"));
    EXPECT_FALSE(a.coletandoDescartes());
    EXPECT_EQ(a.descartes(), 3);
    ASSERT_EQ(a.linhasDescartes().size(), 2u);
    // The first ticket was given without its leading blank, yet it is logged with one.
    EXPECT_EQ(a.linhasDescartes()[0], " 01 02 03 04 06 07 -> Total = 0 -> ELIMINADO POR -> MANTER");
}

TEST(Filtros, CompilacaoRecusaTextosInvalidosETiposNaoSuportados) {
    // Each invalid entry follows a valid one, so the error must quote the failing entry's name
    // rather than the first: unknown kind 34, a non-numeric limit, a non-numeric payload, a short
    // form missing its max, a conditional missing fields, and empty text.
    const std::vector<TFiltro> invalidos = {
        {"DESCONHECIDO", comum(1, 2, "34")},
        {"LIMITE", "xx | 02 | 01 |  01"},
        {"NUMERO", comum(1, 2, "01", "01 1a")},
        {"CURTO", "04 ||| 10"},
        {"SE", "00 | 00 | 21 | 1 | 2 | 01"},
        {"VAZIO", ""},
    };
    for (const auto& f : invalidos) {
        try {
            compilafiltros({{"OK", comum(1, 1, "01", "01")}, f});
            // Reached only if nothing was thrown.
            ADD_FAILURE() << f.nome;
        } catch (const ErroFiltro& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + f.nome + "\""), std::string::npos) << e.what();
        }
    }
}

TEST(Filtros, AtualizafiltroEVerificaou) {
    // atualizafiltro keeps active items in order. verificaou fails for this list, whose last
    // active entry is B (OU), and passes when an active D follows it or when the list is empty.
    const std::vector<ItemFiltro> itens = {{{"A", comum(1, 1, "01", "01")}, true},
                                           {{"B (OU)", comum(1, 1, "01", "02")}, true},
                                           {{"C (OU)", comum(1, 1, "01", "03")}, false}};
    const auto ativos = atualizafiltro(itens);
    ASSERT_EQ(ativos.size(), 2u);
    EXPECT_EQ(ativos[1].nome, "B (OU)");
    EXPECT_FALSE(verificaou(itens));
    EXPECT_TRUE(verificaou({itens[1], {{"D", comum(1, 1, "01", "04")}, true}, itens[2]}));
    EXPECT_TRUE(verificaou({}));
    EXPECT_STREQ(avisoFiltroOu, "Filtro não pode terminar com o condicional OU. Verifique!");
}

} // namespace

TEST(Filtros, ArquivoKbf) {
    // Each line splits at its first " | " into name and code, both trimmed; the line without a
    // separator and the empty line are dropped.
    const auto f = filtrosDoKbf({"Manter | 01 | 03 | 01 |  05 10 15", "sem separador", "",
                                 "  Soma geral  | 04 ||| 150 || 210 ", "Nome | com | barras"});
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].nome, "Manter");
    EXPECT_EQ(f[0].codigo, "01 | 03 | 01 |  05 10 15");
    EXPECT_EQ(f[1].nome, "Soma geral");
    EXPECT_EQ(f[1].codigo, "04 ||| 150 || 210");
    EXPECT_EQ(f[2].nome, "Nome");
    EXPECT_EQ(f[2].codigo, "com | barras"); // split at the first separator only

    // An entry without payload loses its last blank on reading and still compiles.
    const auto r = filtrosDoKbf({"REP | 04 | 06 | 13 |  "});
    // The trimmed code still compiles, to a single SemRepeticao entry.
    const auto compilados = compilafiltros(r);
    ASSERT_EQ(compilados.size(), 1u);
    EXPECT_EQ(compilados[0].tipo, TipoFiltro::SemRepeticao);
}
