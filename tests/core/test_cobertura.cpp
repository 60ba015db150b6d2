/*
 * Tests the covering module: checking a ticket list against a design, reading and writing matrix
 * files, normalizing parameters, generating a covering, saving only a checked list, and refusing a
 * closure that is not a valid matrix. ParametrosMatriz is written in the order v, k, t, m, λ, as
 * the printed fields and the later `lambda` member show. The helpers build masks from 1-based
 * positions and list every k-set of 1..v. That list serves as a known complete covering when t = m
 * = k.
 */
#include "core/cobertura.h"

#include <gtest/gtest.h>

using namespace kembra;

namespace {

// Marks each listed position on an empty mask, so a test can write a ticket as its positions.
Mascara bilhete(std::initializer_list<int> pos) {
    Mascara m;
    for (int x : pos)
        m.marca(x);
    return m;
}

// Fills the criterion with no fixed numbers and one prize, so each test sets only the four counts
// and changes `premios` where it needs to.
TCriterio criterio(int apostar, int marcado, int garantia, int condicao) {
    TCriterio c;
    c.apostar = apostar;
    c.marcado = marcado;
    c.garantia = garantia;
    c.condicao = condicao;
    c.fixo = 0;
    c.premios = 1;
    return c;
}

// Every k-set of 1..v.
std::vector<Mascara> todos(int v, int k) {
    // Starts at 1..k so the do-while records that first set before proximaCombinacao advances it;
    // for v = 8, k = 3 it yields C(8, 3) = 56 masks.
    std::vector<int> pos(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        pos[static_cast<std::size_t>(i)] = i + 1;
    std::vector<Mascara> r;
    do
        r.push_back(mascaraDasPosicoes<Mascara>(pos));
    while (proximaCombinacao(pos, v));
    return r;
}

TEST(Cobertura, ConferenciaAchaOBilheteQueFalta) {
    // With t = m = k = 3 a 3-set is covered only by itself as a ticket, so removing one ticket
    // leaves exactly that one set short.
    const ParametrosMatriz p{8, 3, 3, 3, 1};
    std::vector<Mascara> lista = todos(8, 3);
    EXPECT_TRUE(confereCobertura(lista, p).completa);
    lista.erase(lista.begin() + 10);
    const auto c = confereCobertura(lista, p);
    EXPECT_FALSE(c.completa);
    EXPECT_EQ(c.conjuntos, 56u);
    EXPECT_EQ(c.curtos, 1u);
    EXPECT_EQ(c.exemplo, linhaMatriz(todos(8, 3)[10]));
    EXPECT_NE(motivoRecusa(c, p).find("1 de 56"), std::string::npos);
    // λ = 2 wants two tickets per set: the whole list once is short everywhere.
    EXPECT_EQ(confereCobertura(todos(8, 3), {8, 3, 3, 3, 2}).curtos, 56u);
}

// The last argument is the thread count; one and four threads must agree on both the short count
// and the example set they report.
TEST(Cobertura, ConferenciaEmVariasThreadsContaOsMesmosCurtos) {
    // C(20, 6) = 38760 sets is above the single-thread cut; one missing ticket of a known covering.
    const ParametrosMatriz p{20, 6, 4, 6, 1};
    AleatorioPadrao rng(7);
    std::atomic<bool> parado{false};
    auto r = geraCobertura({20, 6, 4, 6, 1}, rng, parado);
    ASSERT_TRUE(confereCobertura(r.bilhetes, p, nullptr, 4).completa);
    r.bilhetes.erase(r.bilhetes.begin());
    const auto um = confereCobertura(r.bilhetes, p, nullptr, 1);
    const auto quatro = confereCobertura(r.bilhetes, p, nullptr, 4);
    EXPECT_EQ(um.curtos, quatro.curtos);
    EXPECT_EQ(um.exemplo, quatro.exemplo);
    EXPECT_GT(um.curtos, 0u);
}

TEST(Cobertura, LinhasQuebradasSaoPuladasUmaAUma) {
    const std::vector<std::string> linhas = {
        "5 Gerado pelo KEMBRA",
        "01 02 03",
        "01 02",
        "01 02 99",
        "01 01 02",
        "xx 02 03",
        "",
        "04 05 06",
        "03 04 07",
    };
    // v = 7, k = 3: the header is skipped, and the short, out-of-range, repeated, non-numeric and
    // empty lines are dropped. Only four of those five count as ignored.
    const LeituraMatriz l = leLinhasMatriz(linhas, 7, 3);
    EXPECT_EQ(l.bilhetes, (std::vector<Mascara>{bilhete({1, 2, 3}), bilhete({4, 5, 6}), bilhete({3, 4, 7})}));
    EXPECT_EQ(l.ignoradas, 4u);
}

// Positions come out zero-padded and ascending, so {7, 1, 10} becomes "01 07 10", and the header
// carries the ticket count. λ is added to the file name only when it is not 1.
TEST(Cobertura, ArquivoTemCabecalhoEPosicoesCrescentes) {
    EXPECT_EQ(conteudoArquivoMatriz({bilhete({7, 1, 10}), bilhete({2, 3, 4})}),
              (std::vector<std::string>{"2 Gerado pelo KEMBRA", "01 07 10", "02 03 04"}));
    EXPECT_EQ(nomeArquivoMatriz({12, 6, 4, 6, 1}), "Matriz_12_6_4_6.txt");
    EXPECT_EQ(nomeArquivoMatriz({12, 6, 4, 6, 3}), "Matriz_12_6_4_6_3.txt");
}

// Cases list only v, k, t, m, so λ keeps its default; the order k, then t, then m matters, as in
// {3, 2, 5, 2}: t drops to k - 1 = 1 and m rises to k + 1 = 3.
TEST(Cobertura, NormalizacaoNaOrdemDosCampos) {
    struct Caso {
        ParametrosMatriz antes, depois;
    };
    const std::vector<Caso> casos = {
        {{15, 15, 4, 7}, {15, 14, 4, 15}}, // k above v - 1, then m up to k + 1
        {{15, 6, 6, 7}, {15, 6, 5, 7}},    // t up to k - 1
        {{15, 6, 4, 7}, {15, 6, 4, 7}},    // the defaults stand
        {{15, 6, 4, 6}, {15, 6, 4, 7}},    // m must exceed k
        {{10, 6, 4, 20}, {10, 6, 4, 10}},  // m within v
        {{3, 2, 5, 2}, {3, 2, 1, 3}},      // the smallest design
    };
    for (const auto& c : casos) {
        const ParametrosMatriz n = normalizaCobertura(c.antes);
        EXPECT_EQ(n, c.depois) << c.antes.v << " " << c.antes.k << " " << c.antes.t << " " << c.antes.m;
    }
}

// Every 7-set of 15 must meet a ticket in at least 4 positions; C(15, 7) = 6435 is both the
// maximum size and where the progress index ends.
TEST(Cobertura, GeradorCobreTodosOsConjuntosDeSete) {
    const ParametrosMatriz p{15, 6, 4, 7, 1};
    AleatorioPadrao rng(3);
    std::atomic<bool> parado{false};
    ProgressoCobertura prog;
    const ResultadoCobertura r = geraCobertura(p, rng, parado, &prog);
    EXPECT_EQ(r.tamanhoMaximo, 6435u);
    EXPECT_EQ(prog.indice, 6435u);
    EXPECT_EQ(prog.bilhetes, r.bilhetes.size());
    EXPECT_FALSE(r.parado);
    EXPECT_TRUE(confereCobertura(r.bilhetes, p).completa);
    // The highest 7-set of 1..15 must also be covered, so the walk did not stop short of the end.
    const Mascara ultimo = bilhete({9, 10, 11, 12, 13, 14, 15});
    EXPECT_TRUE(std::any_of(r.bilhetes.begin(), r.bilhetes.end(),
                            [&](const Mascara& b) { return acertos(b, ultimo) >= 4; }));
    for (const auto& b : r.bilhetes)
        EXPECT_EQ(b.conta(), 6);
}

TEST(Cobertura, GravaSoQuandoMenorEConferida) {
    // The full list of 56 3-sets covers every 4-set, since any 3 of its 4 positions form a ticket
    // with 3 hits. `menor` is the stored size, 0 meaning none.
    const ParametrosMatriz p{8, 3, 3, 4, 1};
    ResultadoCobertura r;
    r.bilhetes = todos(8, 3);
    struct Caso {
        const char* nome;
        bool parado;
        std::uint64_t menor;
        bool escritaFalha;
        bool removeUm;
        bool gravada;
        std::string mensagem;
    };
    const std::vector<Caso> casos = {
        {"nada guardado", false, 0, false, false, true, ""},
        {"menor que o guardado", false, 57, false, false, true, ""},
        {"igual ao guardado", false, 56, false, false, false, ""},
        {"parado", true, 0, false, false, false, ""},
        {"falha de escrita", false, 0, true, false, false, kMensagemErroGravarCobertura},
        {"sem a garantia", false, 0, false, true, false, "Matriz não gravada"},
    };
    for (const auto& c : casos) {
        ResultadoCobertura x = r;
        x.parado = c.parado;
        // Without 01 02 03 the 4-set 01 02 03 04 still has 01 02 04; drop every ticket inside 1..4 instead.
        if (c.removeUm) std::erase_if(x.bilhetes, [](const Mascara& b) { return (b.lo & ~0xFULL) == 0; });
        int chamadas = 0;
        const auto g = gravaCobertura(x, p, c.menor, [&](const std::vector<std::string>& l) {
            ++chamadas;
            // The writer receives the header with the count of the list being saved, after any
            // tickets were removed.
            EXPECT_EQ(l.front(), std::to_string(x.bilhetes.size()) + " Gerado pelo KEMBRA");
            return !c.escritaFalha;
        });
        EXPECT_EQ(g.gravada, c.gravada) << c.nome;
        EXPECT_EQ(g.mensagem.substr(0, c.mensagem.size()), c.mensagem) << c.nome;
        // A list that fails the check is refused before the writer is ever called.
        if (c.removeUm) {
            EXPECT_EQ(chamadas, 0) << c.nome;
        }
    }
}

TEST(Cobertura, PararDuranteAConferenciaNaoGrava) {
    // The generation ended; Parar pressed while the list is checked before writing.
    ResultadoCobertura r;
    r.bilhetes = todos(8, 3);
    // The flag is already set when gravaCobertura starts, so its check of the guarantee stops at
    // once and the list is not written.
    const std::atomic<bool> parado{true};
    int chamadas = 0;
    const auto g = gravaCobertura(
        r, {8, 3, 3, 4, 1}, 0, [&](const std::vector<std::string>&) { return ++chamadas, true; }, &parado);
    EXPECT_FALSE(g.gravada);
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(g.mensagem, "Matriz não gravada: a conferência da garantia foi interrompida.");
}

TEST(Cobertura, FechamentoSemUmBilheteNaoViraMatriz) {
    // Ten variable numbers, 3 fixed... here none: every 3-set of 05..12 as numbers, guarantee 3 if 3.
    const TCriterio c = criterio(8, 3, 3, 3);
    std::vector<std::string> tabela;
    for (int n = 5; n <= 12; ++n)
        tabela.push_back((n < 10 ? "0" : "") + std::to_string(n));
    std::vector<std::string> fechamento;
    for (const auto& b : todos(8, 3)) {
        std::string t;
        for (int x = 1; x <= 8; ++x)
            if (b.tem(x)) t += " " + tabela[static_cast<std::size_t>(x - 1)];
        fechamento.push_back(t);
    }
    EXPECT_FALSE(recusaFechamentoComoMatriz(fechamento, c, tabela));
    fechamento.pop_back();
    const auto motivo = recusaFechamentoComoMatriz(fechamento, c, tabela);
    ASSERT_TRUE(motivo);
    EXPECT_NE(motivo->find("06 07 08"), std::string::npos) << *motivo;
    // A closure that does not map to indices is left to the library's own message.
    fechamento.push_back(" 01 02 03");
    EXPECT_FALSE(recusaFechamentoComoMatriz(fechamento, c, tabela));
}

TEST(Cobertura, RecusaPorPremiosExplicaAsDuasRegras) {
    // One ticket of 5 with 5 hits counts C(5, 4) = 5 prizes of 4 points for the verification, but a
    // stored matrix of 2 prizes needs two distinct tickets with 4 hits.
    TCriterio c = criterio(5, 5, 4, 5);
    c.premios = 2;
    const std::vector<std::string> tabela{"01", "02", "03", "04", "05"};
    // A single ticket of 5 against the one 5-set: one distinct ticket has 4 hits where 2 prizes
    // need two.
    const auto motivo = recusaFechamentoComoMatriz({" 01 02 03 04 05"}, c, tabela);
    ASSERT_TRUE(motivo);
    EXPECT_NE(motivo->find("1 de 1 conjuntos de 5 posições sem 2 bilhete(s) com 4 acerto(s)"), std::string::npos)
        << *motivo;
    EXPECT_NE(motivo->find("A verificação soma prêmios"), std::string::npos) << *motivo;
    EXPECT_NE(motivo->find("exige 2 bilhetes distintos com pelo menos 4 acertos"), std::string::npos) << *motivo;
    // With one prize both rules are the same: no explanation.
    c.premios = 1;
    c.garantia = 5;
    // With one prize and guarantee 5, the ticket matches the set in all 5 positions, so nothing is
    // refused.
    const auto um = recusaFechamentoComoMatriz({" 01 02 03 04 05"}, c, tabela);
    EXPECT_FALSE(um);
}

TEST(Cobertura, CabecalhoQueNaoContaOsBilhetesEAvisado) {
    const std::vector<std::string> corpo{"01 02", "01 03", "02 03"};
    struct Caso {
        std::string cabecalho;
        std::string aviso;
    };
    const std::vector<Caso> casos{
        {"3 Gerado pelo KEMBRA", ""},
        {"3", ""},
        {"Sem contagem", ""},
        {"5 Gerado pelo KEMBRA", "O cabeçalho da matriz indica 5 bilhete(s), mas o arquivo tem 3."},
        {"2", "O cabeçalho da matriz indica 2 bilhete(s), mas o arquivo tem 3."},
    };
    for (const auto& c : casos) {
        std::vector<std::string> linhas{c.cabecalho};
        linhas.insert(linhas.end(), corpo.begin(), corpo.end());
        // All three body lines are read whatever the header says; only a number that disagrees
        // with the ticket count produces a warning.
        const LeituraMatriz l = leLinhasMatriz(linhas, 3, 2);
        EXPECT_EQ(l.bilhetes.size(), 3u) << c.cabecalho;
        EXPECT_EQ(avisoCabecalho(l), c.aviso) << c.cabecalho;
    }
}

} // namespace
