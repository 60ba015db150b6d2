/*
 * Tests the filter editor. It covers the table of 33 filter types, the writing of editor entries
 * as code strings in five layouts and reading them back, the .kbf line and file-name rules, the
 * analysis helpers that count occurrences and coverage, and incremental ticket generation from
 * active "keep" filters. Several tests pass montaCodigo output through compilafiltros into
 * AvaliadorFiltro, so the format must stay readable by the evaluator. Two scripted random sources
 * drive generation step by step or raise the stop flag.
 */
#include "core/editorfiltros.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <set>
#include <string>
#include <vector>

using namespace kembra;

namespace {

// Builds an entry from a bare numeric type code; x and y keep their defaults.
EntradaEditor entrada(int tipo, int mn, int mx, std::string numeros = {}, int acertos = 0) {
    EntradaEditor e;
    e.tipo = TipoFiltro{tipo};
    e.minimo = mn;
    e.maximo = mx;
    e.numeros = std::move(numeros);
    e.acertos = acertos;
    return e;
}

// Answers from a script, then from a seeded generator.
class AleatorioRoteiro final : public Aleatorio {
public:
    explicit AleatorioRoteiro(std::deque<int> r) : roteiro(std::move(r)) {}
    // Returns scripted values in order and ignores lo and hi, so a script can supply a value such
    // as 99 outside the requested range. Once the script runs out, it falls back to a generator
    // seeded with 7. chamadas counts every call, scripted or not.
    int entre(int lo, int hi) override {
        ++chamadas;
        if (!roteiro.empty()) {
            const int v = roteiro.front();
            roteiro.pop_front();
            return v;
        }
        return reserva.entre(lo, hi);
    }
    std::deque<int> roteiro;
    AleatorioPadrao reserva{7};
    int chamadas = 0;
};

// Sets the stop flag after a number of draws, as "Parar processamento" would.
class AleatorioQueParaDepois final : public Aleatorio {
public:
    AleatorioQueParaDepois(std::atomic<bool>& p, int l) : parado(p), limite(l) {}
    int entre(int lo, int hi) override {
        // The flag goes up on the limit-th call, but draws keep coming from base, so the code
        // under test must check the flag itself in order to stop.
        if (++chamadas >= limite) parado = true;
        return base.entre(lo, hi);
    }
    std::atomic<bool>& parado;
    int limite;
    int chamadas = 0;
    AleatorioPadrao base{3};
};

// Builds a list item from a name and a code; the item is active unless told otherwise.
ItemFiltro item(const std::string& nome, const std::string& codigo, bool ativo = true) {
    return {{nome, codigo}, ativo};
}

} // namespace

TEST(TiposEditor, TabelaNaOrdemDosCodigos) {
    const auto& t = tiposEditor();
    // Entry i of the table holds code i + 1, so the table is ordered by code. Codes 0 and 34 fall
    // outside it and throw out_of_range.
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(codigoDe(t[static_cast<std::size_t>(i)].codigo), i + 1);
    EXPECT_STREQ(tipoEditor(TipoFiltro::Manter).legenda, "Manter");
    EXPECT_STREQ(tipoEditor(TipoFiltro::Manter).dica, "Mantém no filtro o critério selecionado.");
    EXPECT_EQ(tipoEditor(TipoFiltro::SomaGeral).maximo, 5050);
    EXPECT_EQ(tipoEditor(TipoFiltro::Consecutivos).minimo, 2);
    EXPECT_EQ(tipoEditor(TipoFiltro::Csn).maximo, 60000000);
    EXPECT_EQ(tipoEditor(TipoFiltro::LimitaPosicao).seletor, ModoSeletor::SoGrade);
    EXPECT_EQ(tipoEditor(TipoFiltro::FalhaPosicionada).seletor, ModoSeletor::SoGrade);
    EXPECT_EQ(tipoEditor(TipoFiltro::SemRepeticao).seletor, ModoSeletor::Desligado);
    EXPECT_STREQ(tipoEditor(TipoFiltro::FimCondicional).titulo, "Seletor não ativo para FIM CONDICIONAL");
    EXPECT_STREQ(tipoEditor(TipoFiltro::SomaSeletor).legenda, "Soma do seletor ");
    EXPECT_STREQ(tipoEditor(TipoFiltro::SeNaoTemXDeveTerY).legenda, "Se não tem X, então deve ter Y");
    EXPECT_THROW(tipoEditor(TipoFiltro{0}), std::out_of_range);
    EXPECT_THROW(tipoEditor(TipoFiltro{34}), std::out_of_range);
}

TEST(TiposEditor, PainelDeAnaliseEXY) {
    std::set<int> analise;
    for (int c = 1; c <= 33; ++c)
        if (mostraAnalise(TipoFiltro{c})) analise.insert(c);
    // Only these nine type codes show the analysis panel.
    EXPECT_EQ(analise, (std::set<int>{1, 2, 9, 16, 18, 19, 25, 26, 33}));
    EXPECT_STREQ(legendasXY(TipoFiltro::SeTemXNaoPodeY)[0], "Se tem");
    EXPECT_STREQ(legendasXY(TipoFiltro::SeTemXNaoPodeY)[1], "Então não pode");
    EXPECT_STREQ(legendasXY(TipoFiltro::SeTemXDeveTerY)[1], "Então deve ter");
    EXPECT_STREQ(legendasXY(TipoFiltro::SeNaoTemXNaoPodeY)[0], "Se não tem");
    EXPECT_STREQ(legendasXY(TipoFiltro::SeNaoTemXDeveTerY)[0], "Se não tem");
    EXPECT_STREQ(legendasXY(TipoFiltro::SeNaoTemXDeveTerY)[1], "Então deve ter");
}

TEST(CodigoEditor, Forma5ManterComLimitesDeDoisDigitos) {
    // Form 5 writes minimum, maximum and type code as two digits each, joined by " | ", then a
    // separator with two spaces, then the numbers. The prefix "02 | 03 | 01 |  " is 16 characters
    // long.
    const std::string c = montaCodigo(entrada(1, 2, 3, "05 10 15"));
    EXPECT_EQ(c, "02 | 03 | 01 |  05 10 15");
    // The payload starts right after the code's separator.
    EXPECT_EQ(c.substr(16), "05 10 15");
    const auto e = leCodigo(c);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, TipoFiltro::Manter);
    EXPECT_EQ(e->minimo, 2);
    EXPECT_EQ(e->maximo, 3);
    EXPECT_EQ(e->numeros, "05 10 15");
}

TEST(CodigoEditor, Forma1SemPreenchimento) {
    // Form 1 writes the type, then "|||", the minimum, "||" and the maximum. Here the limits are
    // not zero-padded, so 1 stays "1".
    EXPECT_EQ(montaCodigo(entrada(4, 150, 210)), "04 ||| 150 || 210");
    EXPECT_EQ(montaCodigo(entrada(3, 1, 2)), "03 ||| 1 || 2");
    EXPECT_EQ(montaCodigo(entrada(5, 1, 9)), "05 ||| 1 || 9");
    const auto e = leCodigo("04 ||| 150 || 210");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, TipoFiltro::SomaGeral);
    EXPECT_EQ(e->minimo, 150);
    EXPECT_EQ(e->maximo, 210);
    EXPECT_TRUE(e->numeros.empty());
}

TEST(CodigoEditor, Forma2ConsecutivosGuardaQtdDeAcertos) {
    // Form 2 adds " | " and the hit count. acertosDoConsecutivo returns that count, and nothing
    // for a code without it, such as the form 1 code below.
    EXPECT_EQ(montaCodigo(entrada(6, 3, 3, "", 5)), "06 ||| 3 || 3 | 5");
    const auto e = leCodigo("06 ||| 2 || 4 | 7");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, TipoFiltro::Consecutivos);
    EXPECT_EQ(e->minimo, 2);
    EXPECT_EQ(e->maximo, 4);
    EXPECT_EQ(e->acertos, 7);
    EXPECT_EQ(acertosDoConsecutivo("06 ||| 2 || 4 | 7"), 7);
    EXPECT_FALSE(acertosDoConsecutivo("04 ||| 2 || 4"));
}

TEST(CodigoEditor, Forma3AcertosPelaConferencia) {
    // Form 3, used for type 20, writes the hit count twice after the type. The minimum is still
    // zero-padded to "00", while 100 is written as is.
    EXPECT_EQ(montaCodigo(entrada(20, 0, 100, "", 4)), "00 | 100 | 20 | 4 | 4");
    const auto e = leCodigo("05 | 100 | 20 | 3 | 3");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, TipoFiltro::AcertosConferencia);
    EXPECT_EQ(e->minimo, 5);
    EXPECT_EQ(e->maximo, 100);
    EXPECT_EQ(e->acertos, 3);
}

TEST(CodigoEditor, Forma4CondicaoXY) {
    EntradaEditor e = entrada(21, 0, 0);
    e.x = dicaCondicao({2, 2, "01 02"});
    e.y = dicaCondicao({1, 6, "10 20 30"});
    const std::string c = montaCodigo(e);
    // Form 4 writes "00 | 00 | 21" and then X and Y, each as minimum | maximum | numbers. leCodigo
    // returns X and Y as those three-field strings, which leDicaCondicao parses again. An empty
    // hint string does not parse.
    EXPECT_EQ(c, "00 | 00 | 21 | 2 | 2 | 01 02 | 1 | 6 | 10 20 30");
    const auto l = leCodigo(c);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->tipo, TipoFiltro::SeTemXNaoPodeY);
    EXPECT_EQ(l->x, "2 | 2 | 01 02");
    EXPECT_EQ(l->y, "1 | 6 | 10 20 30");
    const auto x = leDicaCondicao(l->x);
    ASSERT_TRUE(x);
    EXPECT_EQ(legendaCondicao(*x), "De 2 a 2 na combinação (01 02)");
    EXPECT_FALSE(leDicaCondicao(""));
    // The evaluator reads what the editor writes.
    AvaliadorFiltro a(compilafiltros({{"X", c}}));
    // The first ticket has 01 02, which meets X (2 to 2), and also has 10, one number of Y, so it
    // is rejected. The second has X but no number of Y, so it is kept.
    EXPECT_FALSE(a.mantem("01 02 10 40 50 60"));
    EXPECT_TRUE(a.mantem("01 02 40 50 55 60"));
}

TEST(CodigoEditor, Forma5PosicaoEMarcadores) {
    // When the numbers field is empty, the code still ends with the separator and two spaces. A
    // value of 1000 is written without truncation.
    EXPECT_EQ(montaCodigo(entrada(9, 5, 20, "03")), "05 | 20 | 09 |  03");
    EXPECT_EQ(montaCodigo(entrada(28, 1, 1)), "01 | 01 | 28 |  ");
    EXPECT_EQ(montaCodigo(entrada(10, 0, 1000)), "00 | 1000 | 10 |  ");
    const auto e = leCodigo("01 | 01 | 28 |  ");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, TipoFiltro::SeTem);
    EXPECT_TRUE(e->numeros.empty());
    EXPECT_FALSE(leCodigo("lixo"));
    // Text that is not a code, and the unknown type 77, both read as no entry.
    EXPECT_FALSE(leCodigo("01 | 02 | 77 |  05"));
}

TEST(CodigoEditor, AvaliadorLeOQueOEditorEscreve) {
    std::vector<TFiltro> lista{{"MANTER", montaCodigo(entrada(1, 1, 3, "05 10 15"))}};
    AvaliadorFiltro a(compilafiltros(lista));
    // The filter keeps 1 to 3 of 05 10 15. The first ticket has 05 and 10, which is 2 hits; the
    // second has none.
    EXPECT_TRUE(a.mantem(" 05 06 07 08 09 10"));
    EXPECT_FALSE(a.mantem(" 01 02 03 04 06 07"));
    AvaliadorFiltro s(compilafiltros({{"SOMA", montaCodigo(entrada(4, 21, 21))}}));
    // 1 + 2 + 3 + 4 + 5 + 6 = 21, so the sum range 21..21 keeps this ticket.
    EXPECT_TRUE(s.mantem(" 01 02 03 04 05 06"));
    AvaliadorFiltro c(compilafiltros({{"C", montaCodigo(entrada(6, 3, 3, "", 2))}}));
    EXPECT_TRUE(c.mantem(" 01 02 03 10 11 12"));
    // Adding 13 turns the run 10 11 12 into a run of four, and this ticket is rejected.
    EXPECT_FALSE(c.mantem(" 01 02 03 10 11 12 13"));
}

TEST(CampoEditor, NumerosDoCampo) {
    // The field is sorted and written with two digits. "00" sorts last because it is read as 100
    // (see the check on numerosDoCampo("00") below). Undelimited digits "0510" split into pairs,
    // and blanks give an empty field.
    EXPECT_EQ(textoDoCampo(numerosDoCampo("15 05 10")), "05 10 15");
    EXPECT_EQ(textoDoCampo(numerosDoCampo("5 00 1")), "01 05 00");
    EXPECT_EQ(textoDoCampo(numerosDoCampo("0510")), "05 10");
    EXPECT_EQ(textoDoCampo(numerosDoCampo("  ")), "");
    // Repeated numbers count only once.
    EXPECT_EQ(numerosDoCampo("05 05 05").conta(), 1);
}

TEST(ArquivoKbf, LinhaENome) {
    // The name is trimmed, then joined to the code with " | ".
    EXPECT_EQ(linhaKbf({"  MANTER  ", "02 | 03 | 01 |  05 10 15"}), "MANTER | 02 | 03 | 01 |  05 10 15");
    // Only the part after the last slash or backslash is lowercased. A bare name and "lista.txt"
    // get ".kbf" added; "F.KBF" and "Lista.kbf.txt" get nothing added.
    EXPECT_EQ(nomeArquivoKbf("/tmp/Pasta/MeuFiltro"), "/tmp/Pasta/meufiltro.kbf");
    EXPECT_EQ(nomeArquivoKbf("/tmp/Pasta/F.KBF"), "/tmp/Pasta/f.kbf");
    EXPECT_EQ(nomeArquivoKbf("C:\\Dados\\Lista.kbf.txt"), "C:\\Dados\\lista.kbf.txt");
    EXPECT_EQ(nomeArquivoKbf("lista.txt"), "lista.txt.kbf");
}

TEST(ArquivoKbf, IdaEVolta) {
    const std::vector<TFiltro> lista{{"MANTER", "02 | 03 | 01 |  05 10 15"}, {"SOMA", "04 ||| 150 || 210"}};
    std::vector<std::string> linhas;
    for (const auto& f : lista)
        linhas.push_back(linhaKbf(f));
    linhas.emplace_back("linha sem separador");
    linhas.emplace_back("NOME | 01 | 02 | 01 |  05");
    // The line with no separator is skipped. The last line splits into name and code at its first
    // " | ", so the result is three filters out of four lines.
    const auto lidos = filtrosDoKbf(linhas);
    ASSERT_EQ(lidos.size(), 3u);
    EXPECT_EQ(lidos[0].nome, "MANTER");
    EXPECT_EQ(lidos[0].codigo, "02 | 03 | 01 |  05 10 15");
    EXPECT_EQ(lidos[1].codigo, "04 ||| 150 || 210");
    EXPECT_EQ(lidos[2].codigo, "01 | 02 | 01 |  05");
}

TEST(AnaliseFiltro, PorPosicao) {
    const std::vector<std::string> linhas{" 01 05 10", "02 05 11", " 03 07 00"};
    // This analyses position 2 over the range 5..6. The slots run from 0 to 100, so there are 101
    // of them. The second numbers are 05, 05 and 07, which gives two 5s and one 7; only the two 5s
    // fall in range. The text has a header and one row per slot, so row 6 reports value 5.
    const auto a = analisaPosicao(linhas, 2, 5, 6);
    EXPECT_EQ(a.ocorrencias.size(), 101u);
    EXPECT_EQ(a.ocorrencias[5], 2);
    EXPECT_EQ(a.ocorrencias[7], 1);
    EXPECT_EQ(a.total, 3);
    EXPECT_EQ(a.cobertos, 2);
    EXPECT_EQ(a.linhas.front(), "Dezena na casa / Ocorrências");
    EXPECT_EQ(a.linhas.size(), 102u);
    EXPECT_EQ(a.linhas[6], "5 / 2");
    // "00" counts as written.
    const auto t = analisaPosicao(linhas, 3, 0, 0);
    EXPECT_EQ(t.ocorrencias[0], 1);
    EXPECT_EQ(t.cobertos, 1);
    // 2 of 3 is 66.67%, written with a comma for the decimal point.
    EXPECT_EQ(textoCobertura(a.cobertos, a.total), "66,67%");
    // Position 4 lies past the three numbers on each line, and position 0 does not exist; both
    // throw ErroAnalise.
    EXPECT_THROW(analisaPosicao(linhas, 4, 0, 99), ErroAnalise);
    EXPECT_THROW(analisaPosicao(linhas, 0, 0, 99), ErroAnalise);
}

TEST(AnaliseFiltro, CasaZeroZeroEPosicao100NaAnaliseENaAvaliacao) {
    // A Lotomania-like line of the 100 numbers and the cell "00" of the position selector.
    std::string cem;
    for (int v = 1; v <= 100; ++v)
        cem += " " + std::string(v % 100 < 10 ? "0" : "") + std::to_string(v % 100);
    const auto codigo = montaCodigo(entrada(9, 0, 0, "00"));
    ASSERT_TRUE(numerosDoCampo("00").tem(100));
    const auto a = analisaPosicao({cem}, 100, 0, 0);
    EXPECT_EQ(a.ocorrencias[0], 1);
    EXPECT_EQ(a.cobertos, 1);
    const auto compilado = compilafiltros({{"CASA", codigo}});
    // The "00" cell of the position selector compiles to position 100.
    EXPECT_EQ(compilado.at(0).posicao, 100);
    AvaliadorFiltro avaliador(compilado);
    EXPECT_TRUE(avaliador.mantem(cem));
    EXPECT_FALSE(avaliador.parado());
}

TEST(AnaliseFiltro, PorAcertos) {
    const std::vector<std::string> linhas{" 05 10 15 20 25 30", " 01 02 03 04 05 06", " 05 10 40 41 42 43",
                                          " 50 51 52 53 54 55"};
    // Against 05 10 15, the lines score 3, 1, 2 and 0 hits, so each count from 0 to 3 occurs once.
    // Only the lines with 2 or 3 hits fall in the range 2..3.
    const auto a = analisaAcertos(linhas, "05 10 15", 2, 3);
    ASSERT_EQ(a.ocorrencias.size(), 4u); // 0 to the field's count of numbers
    EXPECT_EQ(a.ocorrencias[0], 1);
    EXPECT_EQ(a.ocorrencias[1], 1);
    EXPECT_EQ(a.ocorrencias[2], 1);
    EXPECT_EQ(a.ocorrencias[3], 1);
    EXPECT_EQ(a.total, 4);
    EXPECT_EQ(a.cobertos, 2);
    EXPECT_EQ(a.linhas.front(), "Quantidade / Ocorrências");
    EXPECT_EQ(a.linhas.back(), "3 / 1");
    EXPECT_EQ(textoCobertura(a.cobertos, a.total), "50,00%");
}

TEST(AnaliseFiltro, Csn) {
    // Lotofácil-like pool of 6 numbers, tickets of 2: 01 02 is rank 1, 05 06 is rank 15.
    const std::vector<std::string> linhas{" 01 02", " 05 06", " 01 03", "lixo"};
    // With a pool of 6 and tickets of 2, 01 02 is rank 1 and 01 03 is rank 2. 05 06 is rank 15,
    // which is C(6, 2).
    EXPECT_EQ(contaCsnNaFaixa(linhas, 1, 2, 6, 2), 2);
    EXPECT_EQ(contaCsnNaFaixa(linhas, 15, 15, 6, 2), 1);
    // The range -1..-1 counts the lines that have no rank.
    EXPECT_EQ(contaCsnNaFaixa(linhas, -1, -1, 6, 2), 1); // the unreadable line
    // n = 0 throws instead of returning a count.
    EXPECT_THROW(contaCsnNaFaixa(linhas, 1, 2, 0, 2), ErroAnalise);
}

TEST(AnaliseFiltro, TextoDaCobertura) {
    EXPECT_EQ(textoCobertura(0, 0), "0,00%");
    EXPECT_EQ(textoCobertura(1, 1), "100,00%");
    EXPECT_EQ(textoCobertura(1, 3), "33,33%");
    // Thousands are grouped with "." and two decimals follow a comma.
    EXPECT_EQ(textoCobertura(123456, 10), "1.234.560,00%");
}

TEST(Incremental, SoManterMarcado) {
    std::vector<ItemFiltro> itens{item("A", "02 | 03 | 01 |  05 10 15"), item("B", "04 ||| 1 || 2"),
                                  item("C", "01 | 01 | 02 |  05"), item("D", "01 | 01 | 01 |  07", false)};
    // Only A, an active type 01 item, stays on. C is type 02 and is switched off, and D was
    // already inactive. The call reports whether a MANTER remains, and it still switches B off
    // when none does.
    EXPECT_TRUE(deixaSoManter(itens));
    EXPECT_TRUE(itens[0].ativo);
    EXPECT_FALSE(itens[1].ativo);
    EXPECT_FALSE(itens[2].ativo);
    EXPECT_FALSE(itens[3].ativo);
    std::vector<ItemFiltro> nenhum{item("B", "04 ||| 1 || 2")};
    EXPECT_FALSE(deixaSoManter(nenhum));
    EXPECT_FALSE(nenhum[0].ativo);

    const auto m =
        manteresAtivos({item("#CHK", "01 | 02 | 01 |  05 10 00"), item("X", "01 | 01 | 02 |  05")});
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].somenteVerifica);
    EXPECT_EQ(m[0].numeros, (std::vector<int>{5, 10, 100}));
    EXPECT_EQ(m[0].minimo, 1);
    EXPECT_EQ(m[0].maximo, 2);
}

TEST(Incremental, SeisDeDezNumeros) {
    const auto m = manteresAtivos({item("M", "06 | 06 | 01 |  01 02 03 04 05 06 07 08 09 10")});
    AleatorioPadrao rng(11);
    std::atomic<bool> parado{false};
    SaidaIncremental saida;
    // This keeps 6 to 6 of 1..10 with tickets of 6 numbers, so each of the 50 tickets must be
    // sorted, 18 characters long, and drawn wholly from the ten. retira empties the buffer, while
    // total keeps the overall count.
    EXPECT_EQ(geraIncremental(m, 6, 50, rng, parado, saida), 50u);
    const auto b = saida.retira();
    ASSERT_EQ(b.size(), 50u);
    EXPECT_EQ(saida.total(), 50u);
    const Mascara dez = mascaraDe(" 01 02 03 04 05 06 07 08 09 10");
    for (const auto& t : b) {
        EXPECT_EQ(t.size(), 18u);
        EXPECT_EQ(t, ordenabilhete(t));
        EXPECT_EQ(acertos(mascaraDe(t), dez), 6) << t;
    }
    EXPECT_TRUE(saida.retira().empty());
}

TEST(Incremental, UmDeUmNuncaFechaEParaPelaBandeira) {
    const auto m = manteresAtivos({item("M", "01 | 01 | 01 |  01 02 03 04 05 06 07 08 09 10")});
    std::atomic<bool> parado{false};
    AleatorioQueParaDepois rng(parado, 20000);
    SaidaIncremental saida;
    // With only 1 of these ten numbers allowed, a 6-number ticket can never be completed. The
    // generator yields nothing and returns only after the flag goes up at draw 20000.
    EXPECT_EQ(geraIncremental(m, 6, 10000, rng, parado, saida), 0u);
    EXPECT_TRUE(saida.retira().empty());
    EXPECT_GE(rng.chamadas, 20000);
}

TEST(Incremental, DLimitadoAosNumerosDaEntrada) {
    // d drawn as 99 over three numbers is capped at three, so the draw ends.
    const auto m = manteresAtivos({item("M", "00 | 99 | 01 |  05 10 15")});
    AleatorioRoteiro rng({99});
    const Mascara b = candidatoIncremental(m, rng);
    EXPECT_EQ(textoDe(b), " 05 10 15");
}

TEST(Incremental, VerificacaoComCerquilhaEsvazia) {
    const auto m = manteresAtivos({item("A", "02 | 02 | 01 |  01 02 03"), item("#B", "01 | 01 | 01 |  01 02"),
                                   item("C", "01 | 01 | 01 |  20")});
    // A draws d = 2 then indexes 0 and 1 (01, 02): B finds 2 hits, outside 1..1, and empties the ticket;
    // C then adds 20 to the empty ticket.
    AleatorioRoteiro rng({2, 0, 1, 1, 0});
    // The trailing 1, 0 are C's draws: d = 1, then index 0 over its single number.
    EXPECT_EQ(textoDe(candidatoIncremental(m, rng)), " 20");
    // A draws 01 and 03: B finds 1 hit and keeps it.
    AleatorioRoteiro rng2({2, 0, 2, 1, 0});
    EXPECT_EQ(textoDe(candidatoIncremental(m, rng2)), " 01 03 20");
}
