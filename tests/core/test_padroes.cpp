#include "core/editorfiltros.h"
#include "core/padroes.h"

#include <gtest/gtest.h>

using namespace kembra;

TEST(Padroes, ArquivoLinhasEIdaEVolta) {
    EXPECT_EQ(arquivoPadroes("MS"), "KEMBRA_Padroes_MS.txt");
    const auto lidos = lePadroes(
        {"Pares | 02 04 06", "sem separador", "", "  Cantos  |  01 10 91 00 ", "Corte | aqui | 05"});
    ASSERT_EQ(lidos.size(), 3u);
    EXPECT_EQ(lidos[1].nome, "Cantos");
    EXPECT_EQ(lidos[1].numeros, "01 10 91 00");
    EXPECT_EQ(lidos[2].nome, "Corte"); // a name holding " | " is cut at its first " | "
    EXPECT_EQ(lePadroes(linhasPadroes(lidos))[1].numeros, "01 10 91 00");
    EXPECT_TRUE(linhasPadroes({}).empty());
}

TEST(Padroes, CadastroAlteracaoRemocaoEMovimentos) {
    ListaPadroes l;
    const struct {
        const char* nome;
        const char* numeros;
        const char* mensagem;
    } recusas[] = {
        {"  ", "01 02", msgPadraoIncompleto},
        {"A", " ", msgPadraoIncompleto},
        {"A | B", "01 02", msgNomeComSeparador},
        {"A |", "01 02", msgNomeComSeparador},
    };
    for (const auto& r : recusas) {
        EXPECT_EQ(l.cadastra(r.nome, r.numeros), r.mensagem) << r.nome;
        EXPECT_TRUE(l.itens().empty());
    }
    EXPECT_FALSE(l.cadastra(" A ", "01 02").has_value());
    EXPECT_FALSE(l.cadastra("B|C", "03").has_value()); // only " | " breaks the line
    EXPECT_FALSE(l.cadastra("C", "04").has_value());
    EXPECT_EQ(l.itens()[0].nome, "A");
    EXPECT_EQ(l.altera(-1, "X", "05"), msgSelecionePadrao);
    EXPECT_EQ(l.altera(1, "X | Y", "05"), msgNomeComSeparador);
    EXPECT_FALSE(l.altera(1, "X", "05").has_value());
    EXPECT_EQ(l.itens()[1].numeros, "05");
    EXPECT_EQ(l.sobe(0), 0);
    EXPECT_EQ(l.desce(2), 2);
    EXPECT_EQ(l.sobe(2), 1);
    EXPECT_EQ(l.itens()[1].nome, "C");
    EXPECT_EQ(l.desce(0), 1);
    EXPECT_EQ(l.itens()[0].nome, "C");
    EXPECT_TRUE(l.remove(0));
    EXPECT_FALSE(l.remove(5));
    ASSERT_EQ(l.itens().size(), 2u);
    EXPECT_EQ(l.itens()[0].nome, "A");
}

TEST(Padroes, FiltrosDoConcursoMantemOsAcertosDoConcurso) {
    const auto f = filtrosDoConcurso("05 10 15 20 25 30", {{"MEU", "05 06 07 10"}, {"LONGE", "50 51"}});
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].nome, "MEU MIN 2 MAX 2");
    EXPECT_EQ(f[0].codigo, "02 | 02 | 01 |  05 06 07 10");
    EXPECT_EQ(f[1].nome, "LONGE MIN 0 MAX 0");
    AvaliadorFiltro a(compilafiltros({f[0]}));
    EXPECT_TRUE(a.mantem(" 05 06 20 30 40 50"));
    EXPECT_FALSE(a.mantem(" 05 20 30 40 50 60"));
    EXPECT_FALSE(a.mantem(" 05 06 07 30 40 50"));
    EXPECT_EQ(statusFiltrosDoConcurso("2650"),
              "Os filtros foram cadastrados com base no concurso de nº 2650");
}

TEST(Padroes, NomeLegivelNoArquivoKbf) {
    // The same guard serves the filter editor's name field.
    for (const char* ruim : {"A | B", "A |", "| | X"})
        EXPECT_FALSE(nomeLegivel(ruim)) << ruim;
    for (const char* bom : {"A", "A|B", "| A", "A (OU)"}) {
        EXPECT_TRUE(nomeLegivel(bom)) << bom;
        EXPECT_EQ(filtrosDoKbf({linhaKbf({bom, "01 | 01 | 01 |  05"})}).at(0).nome, std::string(bom));
    }
}
