#include "core/seletor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace kembra {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Text of the numbers a..b, as the fields hold them.
std::string faixa(int a, int b) {
    std::string r;
    for (int n = a; n <= b; ++n)
        r += (r.empty() ? "" : " ") + doisdigitos(n);
    return r;
}

void liga(Seletor& s, const std::vector<int>& esquerda, const std::vector<int>& direita) {
    for (int d : esquerda)
        s.alternaEsquerda(d);
    for (int d : direita)
        s.alternaDireita(d);
}

TEST(SeletorTextos, VaziosSemSelecao) {
    const Seletor s;
    EXPECT_EQ(s.textoVariaveis(), " ");
    EXPECT_EQ(s.textoFixos(), "");
    EXPECT_EQ(s.campoVariaveis(), "");
    EXPECT_EQ(s.campoFixos(), "");
    EXPECT_EQ(s.contaVariaveis(), 0);
    EXPECT_EQ(s.contaFixos(), 0);
}

TEST(SeletorTextos, FormaDeBilheteEFormaDeCampo) {
    Seletor s;
    for (int n : {45, 100, 7, 1})
        s.defineEstado(n, Estado::Variavel);
    s.defineEstado(23, Estado::Fixo);
    EXPECT_EQ(s.textoVariaveis(), " 01 07 45 00");
    EXPECT_EQ(s.campoVariaveis(), "01 07 45 00");
    EXPECT_EQ(s.textoFixos(), " 23");
    EXPECT_EQ(s.campoFixos(), "23");
    // The ticket form is what the ticket routines take.
    EXPECT_EQ(ordenabilhete(s.textoVariaveis()), s.textoVariaveis());
}

struct CasoClique {
    const char* nome;
    const char* variaveis; // edit9 before the click
    const char* fixos;     // edit11 before the click
    int apostar;
    int fixo;
    int x;
    Estado esperado;
};

class SeletorClique : public ::testing::TestWithParam<CasoClique> {};

TEST_P(SeletorClique, EstadoFinal) {
    const CasoClique& c = GetParam();
    Seletor s(60);
    s.aplicaCampos(c.variaveis, c.fixos);
    const Seletor antes = s;
    s.clica(c.x, c.apostar, c.fixo);
    EXPECT_EQ(s.estado(c.x), c.esperado);
    for (int n = 1; n <= 100; ++n) {
        if (n == c.x) continue;
        EXPECT_EQ(s.estado(n), antes.estado(n)) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ciclo, SeletorClique,
    ::testing::Values(
        CasoClique{"LivreViraVariavel", "", "", 12, 0, 5, Estado::Variavel},
        CasoClique{"VariavelViraFixo", "05", "", 12, 1, 5, Estado::Fixo},
        CasoClique{"VariavelSemFixoVoltaALivre", "05", "", 12, 0, 5, Estado::Livre},
        CasoClique{"FixoViraLivre", "", "05", 12, 1, 5, Estado::Livre},
        CasoClique{"DecimoTerceiroNaoEntra", "01 02 03 04 05 06 07 08 09 10 11 12", "", 12, 0, 13,
                   Estado::Livre},
        CasoClique{"VariaveisCompletosViraFixoDireto", "01 02 03 04 05 06 07 08 09 10", "", 12, 2, 40,
                   Estado::Fixo},
        CasoClique{"SegundoFixoDireto", "01 02 03 04 05 06 07 08 09 10", "40", 12, 2, 41, Estado::Fixo},
        CasoClique{"TudoCompletoNaoEntra", "01 02 03 04 05 06 07 08 09 10", "40 41", 12, 2, 42,
                   Estado::Livre},
        CasoClique{"FixosCompletosVariavelNaoViraFixo", "05", "40 41", 12, 2, 5, Estado::Livre},
        CasoClique{"FixosDemaisNadaEntra", "", "40 41 42", 12, 2, 5, Estado::Livre},
        // apostar lowered after choosing: a fixed number must still be released.
        CasoClique{"FixoLiberadoComVariaveisDemais", "01 02 03 04 05", "40", 4, 2, 40, Estado::Livre},
        CasoClique{"ForaDoUniversoIgnorado", "", "", 12, 0, 61, Estado::Livre}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(SeletorClique, MegasenaTrezeCliquesFicamEmDoze) {
    Seletor s(60);
    for (int n = 1; n <= 12; ++n)
        s.clica(n, 12, 0);
    ASSERT_EQ(s.contaVariaveis(), 12);
    s.clica(13, 12, 0);
    EXPECT_EQ(s.estado(13), Estado::Livre);
    EXPECT_EQ(s.contaVariaveis(), 12);
    EXPECT_EQ(s.campoVariaveis(), faixa(1, 12));
}

struct CasoCampos {
    const char* nome;
    const char* edit9;
    const char* edit11;
    const char* variaveis;
    const char* fixos;
};

class SeletorCampos : public ::testing::TestWithParam<CasoCampos> {};

TEST_P(SeletorCampos, FormaNormal) {
    const CasoCampos& c = GetParam();
    Seletor s;
    s.marcaVariaveis("50 51 52", false); // an earlier selection is replaced
    s.defineEstado(53, Estado::Fixo);
    s.aplicaCampos(c.edit9, c.edit11);
    EXPECT_EQ(s.campoVariaveis(), c.variaveis);
    EXPECT_EQ(s.campoFixos(), c.fixos);
}

INSTANTIATE_TEST_SUITE_P(
    SaiDosCampos, SeletorCampos,
    ::testing::Values(CasoCampos{"Vazios", "", "", "", ""},
                      CasoCampos{"JaNormal", "01 02 03", "10 20", "01 02 03", "10 20"},
                      CasoCampos{"ForaDeOrdemESemZero", "3 12 1", "", "01 03 12", ""},
                      CasoCampos{"ZeroZeroECemSaoCem", "00 100", "", "00", ""},
                      CasoCampos{"LixoIgnorado", "01 xx 0a 05 -3 101 0 +8 7", "1,2 09", "01 05 07", "09"},
                      CasoCampos{"EspacosETabulacoes", "  04\t\t02   ", " 33 ", "02 04", "33"},
                      CasoCampos{"NumeroNosDoisFicaFixo", "01 02 03", "02", "01 03", "02"},
                      CasoCampos{"BilheteComEspacoInicial", " 05 00", " 07", "05 00", "07"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(SeletorMarca, SemLimparAcumula) {
    Seletor s;
    s.marcaVariaveis(" 01 02", false);
    s.marcaVariaveis(" 03", false);
    s.marcaFixos(" 02", false);
    EXPECT_EQ(s.campoVariaveis(), "01 03");
    EXPECT_EQ(s.campoFixos(), "02");
    s.marcaFixos(" 09", true);
    EXPECT_EQ(s.campoVariaveis(), "");
    EXPECT_EQ(s.campoFixos(), "09");
}

TEST(SeletorLimpa, TodosLivresAlgarismosMantidos) {
    Seletor s;
    s.aplicaCampos("01 02 00", "50");
    liga(s, {3}, {4});
    s.limpa();
    for (int n = 1; n <= 100; ++n)
        EXPECT_EQ(s.estado(n), Estado::Livre) << n;
    EXPECT_TRUE(s.esquerda(3));
    EXPECT_TRUE(s.direita(4));
}

struct CasoSorteio {
    int universo;
    int apostar;
    int fixo;
    int variaveisEsperados;
    int fixosEsperados;
};

class SeletorSorteio : public ::testing::TestWithParam<CasoSorteio> {};

TEST_P(SeletorSorteio, ContagensDentroDoUniverso) {
    const CasoSorteio& c = GetParam();
    for (std::uint64_t semente : {1u, 2u, 3u}) {
        Seletor s(c.universo);
        AleatorioPadrao rng(semente);
        s.sorteia(rng, c.apostar, c.fixo);
        EXPECT_EQ(s.contaVariaveis(), c.variaveisEsperados);
        EXPECT_EQ(s.contaFixos(), c.fixosEsperados);
        for (int n = c.universo + 1; n <= 100; ++n)
            EXPECT_EQ(s.estado(n), Estado::Livre) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Sortear, SeletorSorteio,
                         ::testing::Values(CasoSorteio{60, 12, 0, 12, 0}, CasoSorteio{60, 12, 2, 10, 2},
                                           CasoSorteio{25, 18, 3, 15, 3}, CasoSorteio{100, 50, 0, 50, 0},
                                           CasoSorteio{60, 60, 0, 60, 0},
                                           // More than the pool holds: the draw ends when it is full.
                                           CasoSorteio{25, 30, 0, 25, 0}, CasoSorteio{25, 30, 5, 20, 5},
                                           CasoSorteio{10, 10, 12, 0, 10}));

TEST(SeletorSorteio, MesmaSementeMesmaSelecao) {
    Seletor a(60), b(60);
    AleatorioPadrao ra(42), rb(42);
    a.sorteia(ra, 15, 3);
    b.sorteia(rb, 15, 3);
    EXPECT_EQ(a.campoVariaveis(), b.campoVariaveis());
    EXPECT_EQ(a.campoFixos(), b.campoFixos());
}

TEST(SeletorSorteio, SelecaoCompletaESubstituida) {
    Seletor s(60);
    s.aplicaCampos(faixa(1, 10), "11 12");
    AleatorioPadrao rng(7);
    s.sorteia(rng, 12, 2);
    EXPECT_EQ(s.contaVariaveis(), 10);
    EXPECT_EQ(s.contaFixos(), 2);
    EXPECT_NE(s.campoVariaveis() + "|" + s.campoFixos(), faixa(1, 10) + "|11 12");
}

TEST(SeletorSorteio, SelecaoIncompletaECompletada) {
    Seletor s(60);
    s.aplicaCampos("01 02 03", "");
    liga(s, {1, 2}, {5});
    AleatorioPadrao rng(7);
    s.sorteia(rng, 12, 2);
    EXPECT_EQ(s.contaVariaveis() + s.contaFixos(), 12);
    EXPECT_EQ(s.contaFixos(), 2);
    for (int n : {1, 2, 3})
        EXPECT_NE(s.estado(n), Estado::Livre) << n;
    EXPECT_THAT(s.colhidosPorAlgarismos(), IsEmpty());
    for (int d = 0; d <= 9; ++d)
        EXPECT_FALSE(s.esquerda(d) || s.direita(d)) << d;
}

TEST(SeletorEspelho, DozeVariaveisEmSessentaDaoQuarentaEOito) {
    Seletor s(60);
    s.aplicaCampos(faixa(1, 12), "");
    EXPECT_EQ(s.espelha(), 48);
    EXPECT_EQ(s.campoVariaveis(), faixa(13, 60));
    EXPECT_EQ(s.espelha(), 12);
    EXPECT_EQ(s.campoVariaveis(), faixa(1, 12));
}

TEST(SeletorEspelho, FixosFicamEForaDoUniversoNaoEntra) {
    Seletor s(25);
    s.aplicaCampos(faixa(1, 10), "24 25");
    EXPECT_EQ(s.espelha(), 13);
    EXPECT_EQ(s.campoVariaveis(), faixa(11, 23));
    EXPECT_EQ(s.campoFixos(), "24 25");
}

struct CasoAlgarismos {
    const char* nome;
    std::vector<int> esquerda;
    std::vector<int> direita;
    int universo;
    std::vector<int> colhidos;
};

class SeletorAlgarismos : public ::testing::TestWithParam<CasoAlgarismos> {};

TEST_P(SeletorAlgarismos, Colhidos) {
    const CasoAlgarismos& c = GetParam();
    Seletor s(c.universo);
    liga(s, c.esquerda, c.direita);
    EXPECT_THAT(s.colhidosPorAlgarismos(), ElementsAreArray(c.colhidos));
}

INSTANTIATE_TEST_SUITE_P(
    Digitos, SeletorAlgarismos,
    ::testing::Values(CasoAlgarismos{"DezenasEUnidades", {0, 1}, {1, 2}, 100, {1, 2, 11, 12}},
                      CasoAlgarismos{"ZeroZeroECem", {0}, {0}, 100, {100}},
                      CasoAlgarismos{"ZeroZeroForaDeSessenta", {0}, {0}, 60, {}},
                      CasoAlgarismos{"OrdemDosAlgarismos", {0, 3}, {0, 1}, 100, {100, 1, 30, 31}},
                      CasoAlgarismos{"AcimaDoUniversoFora", {5, 6}, {9, 0}, 60, {50, 59, 60}},
                      CasoAlgarismos{"SoDezenasNada", {2}, {}, 100, {}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(SeletorAlgarismos, AlternarDuasVezesDesliga) {
    Seletor s;
    liga(s, {1, 1}, {2});
    EXPECT_FALSE(s.esquerda(1));
    EXPECT_THAT(s.colhidosPorAlgarismos(), IsEmpty());
    liga(s, {1}, {});
    s.limpaAlgarismos();
    EXPECT_THAT(s.colhidosPorAlgarismos(), IsEmpty());
}

TEST(SeletorMarcaAlg, TextoZeraFixoEExpandeNaGrade) {
    Seletor s(60);
    s.aplicaCampos("30", "40");
    liga(s, {0, 1}, {1, 2});
    TCriterio c;
    c.apostar = 12;
    c.marcado = 6;
    c.fixo = 2;
    const std::string edit9 = s.marcaAlgNoSeletor(c);
    EXPECT_EQ(edit9, "01 02 11 12");
    EXPECT_EQ(c.fixo, 0);
    EXPECT_EQ(c.apostar, 12);
    // The grid changes only when expanded.
    EXPECT_EQ(s.campoVariaveis(), "30");
    s.aplicaCampos(edit9, "");
    EXPECT_EQ(s.campoVariaveis(), "01 02 11 12");
    EXPECT_EQ(s.campoFixos(), "");
}

struct CasoApostar {
    const char* nome;
    int apostar;
    int marcado;
    int apostarEsperado;
};

class SeletorMarcaAlgApostar : public ::testing::TestWithParam<CasoApostar> {};

// Four numbers collected (01 02 11 12).
TEST_P(SeletorMarcaAlgApostar, AjustaApostar) {
    const CasoApostar& p = GetParam();
    Seletor s;
    liga(s, {0, 1}, {1, 2});
    TCriterio c;
    c.apostar = p.apostar;
    c.marcado = p.marcado;
    c.fixo = 0;
    s.marcaAlgNoSeletor(c);
    EXPECT_EQ(c.apostar, p.apostarEsperado);
    EXPECT_EQ(c.fixo, 0);
    EXPECT_EQ(c.marcado, p.marcado);
}

INSTANTIATE_TEST_SUITE_P(Digitos, SeletorMarcaAlgApostar,
                         ::testing::Values(CasoApostar{"CabeNosDois", 12, 6, 12},
                                           CasoApostar{"IgualNaoMuda", 4, 4, 4},
                                           CasoApostar{"ExcedeApostar", 3, 6, 4},
                                           CasoApostar{"ExcedeMarcado", 60, 3, 4}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(SeletorMarcaAlg, NadaColhidoTextoVazio) {
    Seletor s(60);
    liga(s, {0}, {0});
    TCriterio c;
    c.apostar = 12;
    EXPECT_EQ(s.marcaAlgNoSeletor(c), "");
    EXPECT_EQ(c.apostar, 12);
}

TEST(SeletorVerAlgarismos, LigaOsAlgarismosDosNumeros) {
    Seletor s;
    liga(s, {7}, {8});
    s.verAlgarismos("05 23 00");
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(s.esquerda(d), d == 0 || d == 2) << d;
        EXPECT_EQ(s.direita(d), d == 0 || d == 3 || d == 5) << d;
    }
    // The digits collect back at least the numbers they came from.
    const auto colhidos = s.colhidosPorAlgarismos();
    const std::set<int> conjunto(colhidos.begin(), colhidos.end());
    for (int n : {5, 23, 100})
        EXPECT_TRUE(conjunto.count(n)) << n;
}

TEST(SeletorTabela, VariaveisDoUniversoEmOrdem) {
    Seletor s;
    s.aplicaCampos("70 00 05", "10");
    EXPECT_THAT(s.tabelavariaveis(), ElementsAre("05", "70", "00"));
    s.defineUniverso(60);
    EXPECT_THAT(s.tabelavariaveis(), ElementsAre("05"));
    EXPECT_EQ(s.estado(70), Estado::Livre);
    EXPECT_EQ(s.estado(100), Estado::Livre);
    EXPECT_EQ(s.campoFixos(), "10");
}

} // namespace
} // namespace kembra
