/*
 * Checks how closure files are read and written, plus the ticket-list tools around them. Covered
 * are: file codes per game, header and trevo lines, number extraction from free text, filtered
 * reading, combining pairs, and limiting a closure. Reading goes through leLinhasFechamento, which
 * appends into a LeituraFechamento the caller owns and checks an atomic stop flag. The le helper
 * wraps it with a fresh result and a cleared flag. Randomness comes in through Aleatorio, so
 * Roteiro replays exact draws and a seeded AleatorioPadrao serves checks that depend only on
 * counts or order.
 */
#include "core/arquivos.h"
#include "core/filtros.h"

#include "jogos_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

using namespace kembra;

namespace {

// Plays back a fixed list of draws, each checked against the asked range.
class Roteiro final : public Aleatorio {
public:
    explicit Roteiro(std::initializer_list<int> valores) : valores_(valores) {}
    // Throws when the script runs out or a value is outside [lo, hi]. So a test fails if limita
    // asks for more draws, or other ranges, than scripted.
    int entre(int lo, int hi) override {
        if (valores_.empty()) throw std::logic_error("roteiro esgotado");
        const int v = valores_.front();
        valores_.pop_front();
        if (v < lo || v > hi) throw std::logic_error("fora do intervalo");
        return v;
    }

private:
    std::deque<int> valores_;
};

class SemDoze final : public TesteFiltro {
public:
    // Keeps only tickets without the number 12.
    bool mantem(std::string_view b) override { return !mascaraDe(b).tem(12); }
};

LeituraFechamento le(const std::vector<std::string>& linhas, int marcado, TesteFiltro* filtro = nullptr) {
    const std::atomic<bool> parado{false};
    LeituraFechamento r;
    leLinhasFechamento(linhas, marcado, filtro, parado, r);
    return r;
}

CabecalhoFechamento cabecalho(const std::string& codigo) {
    // Fields in header order: code, numbers, marked, fixed, guarantee, condition, variable
    // numbers, fixed numbers.
    return {codigo, "20", "6", "0", "4", "5", "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20",
            ""};
}

} // namespace

TEST(ArquivoFechamento, CodigoDoJogo) {
    const std::pair<const char*, const char*> casos[] = {
        {"LM", "LM"}, {"LF", "LF"}, {"MS", "MS"}, {"DS", "DS"}, {"QI", "QI"}, {"OU", "OU"},
        {"TM", "TM"}, {"MM", "MM"}, {"EM", ""},   {"DDS", ""},  {"MG5", ""},
    };
    for (const auto& [jogoCodigo, arquivo] : casos) {
        const TModalidade* m = porCodigo(jogoCodigo);
        ASSERT_NE(m, nullptr) << jogoCodigo;
        // Only these eight games have a file code; the others get "".
        EXPECT_EQ(codigoArquivo(*m), arquivo) << jogoCodigo;
    }
}

TEST(ArquivoFechamento, MaisMilionariaVoltaComOsTrevos) {
    const std::vector<std::string> trevos = {" 01 04", " 01 06 ", " 04 06"};
    const std::vector<std::string> bilhetes = {" 01 02 03 04 05 06", " 07 08 09 10 11 00"};
    // Trevo lines are written with the "MM" prefix and tickets without their leading space, after
    // eight header lines.
    const auto linhas = linhasFechamento(cabecalho(codigoArquivo(jogo("MM"))), trevos, bilhetes);

    const std::vector<std::string> esperado = {
        "// Modalidade........: MM",
        "// Números...........: 20",
        "// Marcados..........: 6",
        "// Fixos.............: 0",
        "// Garantia..........: 4",
        "// Condição..........: 5",
        "// Números Variáveis.: 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20",
        "// Números Fixos.....: ",
        "MM 01 04",
        "MM 01 06",
        "MM 04 06",
        "01 02 03 04 05 06",
        "07 08 09 10 11 00",
    };
    EXPECT_EQ(linhas, esperado);

    const auto lido = le(linhas, 6);
    // Trevos are read back normalised: the trailing space of " 01 06 " is gone.
    EXPECT_EQ(lido.trevos, (std::vector<std::string>{" 01 04", " 01 06", " 04 06"}));
    EXPECT_EQ(lido.bilhetes, bilhetes);
    // "00" is 100, so it is listed after 11.
    EXPECT_EQ(textoDe(lido.numeros), " 01 02 03 04 05 06 07 08 09 10 11 00");
    // Written again from what was read: the same file.
    EXPECT_EQ(linhasFechamento(cabecalho("MM"), lido.trevos, lido.bilhetes), linhas);
}

// Readers of plain ticket lists take the trevo lines of a saved file for no tickets, even one of six trevos.
TEST(ArquivoFechamento, TrevosNaoSaoBilhetes) {
    const auto linhas =
        linhasFechamento(cabecalho("MM"), {" 01 04", " 01 02 03 04 05 06"}, {" 07 08 09 10 11 12"});
    // A list read for 2 numbers skips the six-number ticket and counts it as ignored. Trevo lines
    // are never read as tickets nor counted, even the six-trevo line read for 6.
    for (int numeros : {0, 2, 6}) {
        const LeituraBilhetes r = leBilhetes(linhas, numeros);
        EXPECT_EQ(r.bilhetes, (numeros == 2 ? std::vector<std::string>{}
                                            : std::vector<std::string>{" 07 08 09 10 11 12"}))
            << numeros;
        EXPECT_EQ(r.ignoradas, numeros == 2 ? 1u : 0u) << numeros;
    }
}

TEST(ArquivoFechamento, TrevosSoParaMaisMilionaria) {
    const auto linhas = linhasFechamento(cabecalho(""), {" 01 02"}, {" 01 02 03 04 05 06"});
    // With an empty code no trevo line is written: 8 header lines and 1 ticket.
    ASSERT_EQ(linhas.size(), 9u);
    EXPECT_EQ(linhas[0], "// Modalidade........: ");
    EXPECT_EQ(linhas[8], "01 02 03 04 05 06");
}

TEST(ArquivoFechamento, NomeSugerido) {
    EXPECT_EQ(nomeSugerido(cabecalho("MS")), "Kembra_MS_20dz_6s_4gr_se5.txt");
    // Spaces inside fields are trimmed, and an empty code leaves two underscores.
    EXPECT_EQ(nomeSugerido({"", " 8", "4 ", "0", "3", "4", "", ""}), "Kembra__8dz_4s_3gr_se4.txt");
}

TEST(Extraidezenas, Linhas) {
    const std::pair<const char*, const char*> casos[] = {
        {"7,12;3", " 03 07 12"},
        {"03 07 12", " 03 07 12"},
        {"  12\t5 12  ", " 05 12"},
        {"1-2-3-45-123-9", " 01 02 03 45"}, // the three-digit run ends the line
        {"0 00 99", " 99 00"},
        {"05 100", " 05"},
        {"MM 01 02", " 01 02"},
        {"sem números", " "},
        {"", " "},
    };
    // Any separator works. Numbers are sorted, deduplicated and padded. "0" is dropped, "00" is
    // 100 and sorts after 99, and a run of three digits ends the line. With no numbers the result
    // is a single space.
    for (const auto& [linha, bilhete] : casos)
        EXPECT_EQ(extraidezenas(linha), bilhete) << linha;
}

TEST(AbrirFechamento, SoBilhetesDoTamanhoMarcado) {
    const std::vector<std::string> seis = {"// Marcados..........: 6", "01 02 03 04 05 06", "",
                                           "07 08 09 10 11 12"};
    // Tickets of six read with 7 marked are all dropped, and the mask of numbers stays empty.
    const auto lido = le(seis, 7);
    EXPECT_TRUE(lido.bilhetes.empty());
    EXPECT_EQ(lido.numeros, Mascara{});
    EXPECT_EQ(textoLeitura(lido.bilhetes.size(), 7, false, lido.descartes),
              "0 bilhete(s) lido(s) com 7 números marcados por bilhete.");

    // The line yields four numbers, so only a marked count of 4 accepts it.
    EXPECT_EQ(le({"1-2-3-45-123-9"}, 4).bilhetes, std::vector<std::string>{" 01 02 03 45"});
    EXPECT_TRUE(le({"1-2-3-45-123-9"}, 5).bilhetes.empty());
    // A comment marker anywhere makes the whole line a comment.
    EXPECT_TRUE(le({"01 02 03 04 // nota"}, 4).bilhetes.empty());
}

TEST(AbrirFechamento, FiltroContaDescartesEMarcaOsNumeros) {
    SemDoze filtro;
    const std::vector<std::string> linhas = {"01 02 03", "10 11 12", "20 21 22"};
    const auto lido = le(linhas, 3, &filtro);
    EXPECT_EQ(lido.bilhetes, (std::vector<std::string>{" 01 02 03", " 20 21 22"}));
    EXPECT_EQ(lido.descartes, 1u);
    // The eliminated ticket's numbers are still added to the mask.
    EXPECT_TRUE(lido.numeros.tem(12)); // the eliminated ticket's numbers are chosen too
    EXPECT_EQ(textoLeitura(lido.bilhetes.size(), 3, true, lido.descartes),
              "2 bilhete(s) lido(s) com 3 números marcados por bilhete.              Total eliminado pelo "
              "filtro: 1");
}

TEST(AbrirFechamento, NaoPermitirRepeticoesVeOFechamentoCrescer) {
    AvaliadorFiltro filtro(compilafiltros({{"REPETE", "04 | 06 | 13 |  "}}));
    // Accepted tickets are fed back to the filter, so later tickets are compared against them. The
    // second shares 01 02 03 04 with the first and is dropped; the third shares only 01 02.
    filtro.acumulaFechamento({});
    const auto lido = le({"01 02 03 04 05 06", "01 02 03 04 10 20", "01 02 30 40 50 60"}, 6, &filtro);
    EXPECT_EQ(lido.bilhetes, (std::vector<std::string>{" 01 02 03 04 05 06", " 01 02 30 40 50 60"}));
    EXPECT_EQ(lido.descartes, 1u);
}

TEST(AbrirFechamento, SegundoArquivoAcrescentaEPararInterrompe) {
    const std::atomic<bool> segue{false};
    LeituraFechamento r;
    // Each call appends to r. "MM 01 02" becomes a trevo, not a ticket.
    leLinhasFechamento({"01 02", "MM 01 02"}, 2, nullptr, segue, r);
    leLinhasFechamento({"03 04"}, 2, nullptr, segue, r);
    EXPECT_EQ(r.bilhetes, (std::vector<std::string>{" 01 02", " 03 04"}));
    EXPECT_EQ(r.trevos, std::vector<std::string>{" 01 02"});

    const std::atomic<bool> parado{true};
    // A stop flag that is already set adds nothing.
    leLinhasFechamento({"05 06"}, 2, nullptr, parado, r);
    EXPECT_EQ(r.bilhetes.size(), 2u);
}

TEST(Combinar, ParesComElesMesmos) {
    // Keeps lines with exactly two numbers, normalised. "05 06 07", the comment, the blank line
    // and the text are dropped.
    const auto pares =
        leListaCombinar({"// pares", "01 02", "3-4", "05 06 07", "05 06", "01,3", "", "texto"}, 2);
    ASSERT_EQ(pares, (std::vector<std::string>{" 01 02", " 03 04", " 05 06", " 01 03"}));
    // Each pair is joined with every other pair it shares no number with, duplicates included. 01
    // 03 pairs only with 05 06. An empty second list gives nothing.
    const auto r = combina(pares, pares, 2, 2);
    const std::vector<std::string> esperado = {
        " 01 02 03 04", " 01 02 05 06",                 // 01 02 with the others
        " 01 02 03 04", " 03 04 05 06",                 // 03 04
        " 01 02 05 06", " 03 04 05 06", " 01 03 05 06", // 05 06
        " 01 03 05 06",                                 // 01 03
    };
    EXPECT_EQ(r, esperado);
    EXPECT_TRUE(combina(pares, {}, 2, 2).empty());
}

TEST(Limitar, QuantidadeAcimaDoFechamentoECadaOrdem) {
    const std::vector<std::string> f = {" 01 02 03", " 04 05 06", " 07 08 09", " 10 11 12", " 13 14 15"};
    AleatorioPadrao rng(5);
    for (auto ordem : {OrdemLimite::Aleatorio, OrdemLimite::FimParaInicio, OrdemLimite::InicioParaFim}) {
        // Asking for 10 of 5 returns all 5 in every order.
        auto r = limita(f, 10, 0, ordem, rng);
        EXPECT_EQ(r.size(), f.size());
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, f);
    }
    EXPECT_EQ(limita(f, 2, 0, OrdemLimite::InicioParaFim, rng), (std::vector<std::string>{f[0], f[1]}));
    // FimParaInicio takes from the end backwards.
    EXPECT_EQ(limita(f, 2, 0, OrdemLimite::FimParaInicio, rng), (std::vector<std::string>{f[4], f[3]}));
    Roteiro roteiro{2, 0, 2, 4};
    // The scripted draws 2, 0, 2, 4 give f[2], f[0], f[4].
    EXPECT_EQ(limita(f, 3, 0, OrdemLimite::Aleatorio, roteiro), (std::vector<std::string>{f[2], f[0], f[4]}));
    EXPECT_TRUE(limita({}, 10, 0, OrdemLimite::Aleatorio, rng).empty());
}

TEST(Limitar, TerminaComMenosBilhetesDistintos) {
    const std::vector<std::string> f = {" 01 02", " 03 04", "01 02", " 03 04"};
    AleatorioPadrao rng(1);
    // "01 02" normalises to " 01 02", so only two distinct tickets exist.
    for (auto ordem : {OrdemLimite::Aleatorio, OrdemLimite::FimParaInicio, OrdemLimite::InicioParaFim})
        EXPECT_EQ(limita(f, 4, 0, ordem, rng).size(), 2u);
    // Two numbers out of one ticket of three: only three cuts exist.
    EXPECT_EQ(limita({" 01 02 03", " 01 02 03", " 01 02 03", " 01 02 03"}, 4, 2, OrdemLimite::Aleatorio, rng)
                  .size(),
              3u);
    EXPECT_EQ(textoLimite(2, 4), "2 bilhete(s) obtido(s) de 4 pedido(s).");
}

TEST(Limitar, CortaComNumerosDoProprioBilhete) {
    // Picks with repetition until three distinct numbers: 02, 02, 05, 01.
    Roteiro roteiro{1, 1, 4, 0};
    // The numbers in the cut come out sorted, whatever order they were drawn in.
    EXPECT_EQ(limita({" 01 02 03 04 05 06"}, 1, 3, OrdemLimite::InicioParaFim, roteiro),
              std::vector<std::string>{" 01 02 05"});

    const std::vector<std::string> f = {" 01 02 03 04 05 06", " 10 20 30 40 50 00", " 01 02"};
    AleatorioPadrao rng(9);
    const auto r = limita(f, 3, 4, OrdemLimite::InicioParaFim, rng);
    ASSERT_EQ(r.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Each cut has four numbers, all taken from its own source ticket.
        EXPECT_EQ(numerosDe(r[i]), 4);
        EXPECT_EQ(acertos(mascaraDe(r[i]), mascaraDe(f[i])), 4) << r[i];
    }
    EXPECT_EQ(r[2], " 01 02"); // already at most the cut
}

TEST(Transferir, TextoDoContador) {
    EXPECT_EQ(textoTransferencia(12),
              "12 bilhete(s) na tela de fechamento. Aperte Classificar para remover as duplicidades.");
}

// Panes end with a newline or carry blank and comment lines; only the ticket lines count.
TEST(Arquivos, LinhasDeBilhetesComoAbrirFechamento) {
    const struct {
        std::vector<std::string> linhas;
        std::vector<std::string> esperado;
    } casos[] = {
        {{" 01 02 03 04 05 06", " 01 02 03 04 05 07", ""}, {" 01 02 03 04 05 06", " 01 02 03 04 05 07"}},
        {{"", "   ", "// Modalidade........: MS", "\r"}, {}},
        {{" 01 06", ""}, {" 01 06"}},
    };
    // Blank lines, spaces, "\r" and comment lines are dropped.
    for (const auto& c : casos)
        EXPECT_EQ(linhasDeBilhetes(c.linhas), c.esperado);
}

// With the pool given, a ticket holding a number beyond it is left out and named with its line; "00" is 100,
// which only a pool of 100 holds.
TEST(ArquivoFechamento, BilhetesForaDoUniverso) {
    const std::vector<std::string> linhas{"// MS", "01 02 03 04 05 06", "01 02 03 04 05 61", "00 02 03 04 05 06",
                                          "10 20 30 40 50 60"};
    const LeituraBilhetes ms = leBilhetes(linhas, 6, 60);
    EXPECT_EQ(ms.bilhetes, (std::vector<std::string>{" 01 02 03 04 05 06", " 10 20 30 40 50 60"}));
    EXPECT_EQ(ms.foraDoUniverso, (std::vector<std::string>{"linha 3: o número 61 está fora do universo de 1 a 60",
                                                           "linha 4: o número 00 está fora do universo de 1 a 60"}));
    // A pool of 100 takes "00". With no pool given, no number is checked.
    EXPECT_EQ(leBilhetes(linhas, 6, 100).bilhetes.size(), 4u);
    EXPECT_EQ(leBilhetes(linhas, 6).bilhetes.size(), 4u);
}
