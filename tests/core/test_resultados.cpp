#include "core/resultados.h"
#include "core/resultadoscsv.h"
#include "jogos_teste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kembra;

namespace {

std::vector<std::string> sequencia(int de, int ate) {
    std::vector<std::string> r;
    for (int i = de; i <= ate; ++i)
        r.push_back(i < 10 ? "0" + std::to_string(i) : std::to_string(i));
    return r;
}

RespostaApi respostaLotomania() {
    RespostaApi r;
    r.numero = "2822";
    r.dataApuracao = "12/09/2025";
    r.tipoJogo = "LOTOMANIA";
    r.nomeTimeCoracaoMesSorte = std::string(17, '\0');
    r.listaDezenas = sequencia(81, 100);
    r.listaRateioPremio = std::vector<FaixaApi>{{0, 0.0},      {5, 45177.65}, {81, 1742.96}, {598, 236.08},
                                                {3550, 39.76}, {14427, 9.78}, {0, 0.0}};
    return r;
}

} // namespace

TEST(RespostaApi, LotomaniaTrocaAsDuasUltimasFaixas) {
    const auto c = concursosDaResposta(*jogoApi(jogo("LM")), respostaLotomania(), 2822);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].codigo, "LM");
    const auto linhas = linhasDoConcurso(c[0].concurso);
    EXPECT_EQ(linhas[2], "");
    EXPECT_EQ(linhas[3], "81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 00");
    // 15 hits (answer entry 5) on tier 7, 0 hits (entry 6) on tier 6.
    EXPECT_EQ(linhas[14], "0");
    EXPECT_EQ(linhas[16], "14427");
    EXPECT_EQ(linhas[17], "9,78");
}

TEST(RespostaApi, RespostasInutilizaveisNaoDaoConcurso) {
    struct Caso {
        const char* nome;
        void (*estraga)(RespostaApi&);
        std::optional<int> pedido;
    };
    const std::vector<Caso> casos = {
        {"outro concurso", [](RespostaApi&) {}, 2821},
        {"outra modalidade", [](RespostaApi& r) { r.tipoJogo = "QUINA"; }, std::nullopt},
        {"sem numero", [](RespostaApi& r) { r.numero.reset(); }, std::nullopt},
        {"numero não inteiro", [](RespostaApi& r) { r.numero = "28a"; }, std::nullopt},
        {"sem data", [](RespostaApi& r) { r.dataApuracao.reset(); }, std::nullopt},
        {"lista curta", [](RespostaApi& r) { r.listaDezenas->pop_back(); }, std::nullopt},
        {"sem lista", [](RespostaApi& r) { r.listaDezenas.reset(); }, std::nullopt},
        {"dezena inválida", [](RespostaApi& r) { (*r.listaDezenas)[3] = "x"; }, std::nullopt},
        {"faixas curtas", [](RespostaApi& r) { r.listaRateioPremio->pop_back(); }, std::nullopt},
        {"faixa sem valor", [](RespostaApi& r) { (*r.listaRateioPremio)[2].valorPremio.reset(); },
         std::nullopt},
    };
    for (const auto& c : casos) {
        RespostaApi r = respostaLotomania();
        c.estraga(r);
        try {
            concursosDaResposta(*jogoApi(jogo("LM")), r, c.pedido);
            ADD_FAILURE() << c.nome;
        } catch (const ErroResposta& e) {
            EXPECT_EQ(std::string(e.what()), kResultadoInexistente) << c.nome;
        }
    }
}

TEST(RespostaApi, TabelaDeModalidades) {
    EXPECT_EQ(jogoApi(jogo("MG5")), nullptr);
    EXPECT_EQ(jogoApi(jogo("OU")), nullptr);
    EXPECT_EQ(jogoApi(jogo("DS"))->codigo, "DS1");
    EXPECT_EQ(jogoApiDoCodigo("DS2")->arquivo, "DS.json");
    EXPECT_EQ(ordemTodasModalidades().back(), "MM");
    EXPECT_EQ(ordemTodosPacotes().back(), "DDS");
}

TEST(ArquivoResultados, LinhasEHistoricoAteOPrimeiroAusente) {
    std::map<int, TConcurso> c;
    for (int n : {1, 2, 4}) {
        c[n].numero = std::to_string(n);
        c[n].listaDezenas = "07 39 40 29 10 34 04 03";
    }
    const Historico h = montaHistorico("MM", c);
    EXPECT_EQ(h.linhas, (std::vector<std::string>{"07 10 29 34 39 40 04 03", "07 10 29 34 39 40 04 03"}));
    EXPECT_EQ(h.primeiroAusente, 3);
    TConcurso ms;
    ms.listaDezenas = "48 01 11 00";
    EXPECT_EQ(linhaResultado("MS", ms), "01 11 48 00");
}

TEST(ArquivoResultados, FaixaDeConcursos) {
    EXPECT_EQ(contaresultados(std::nullopt), (FaixaResultados{0, 1, 1}));
    EXPECT_EQ(contaresultados(2954), (FaixaResultados{2954, 2954, 2954}));
    const FaixaResultados f{100, 10, 50};
    struct Caso {
        bool de;
        int valor;
        FaixaResultados esperado;
    };
    const std::vector<Caso> casos = {
        {true, 0, {100, 1, 50}},      {true, 60, {100, 50, 50}}, {true, 20, {100, 20, 50}},
        {false, 500, {100, 10, 100}}, {false, 5, {100, 5, 5}},   {false, -3, {100, 1, 1}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.de ? saiDe(f, c.valor) : saiA(f, c.valor), c.esperado) << c.valor;
}

TEST(ArquivoResultados, CarregarSelecionados) {
    const std::vector<std::string> linhas = {"05 04 03 02 01 01", "06 07 08 09 10 11", "11 12 13 14 15 16"};
    const FaixaResultados f = contaresultados(3);
    // After counting, exactly the newest contest.
    EXPECT_EQ(carregaResultados(linhas, f, false), (std::vector<std::string>{" 11 12 13 14 15 16"}));
    EXPECT_EQ(carregaResultados(linhas, {3, 1, 2}, false),
              (std::vector<std::string>{" 01 02 03 04 05", " 06 07 08 09 10 11"}));
    EXPECT_TRUE(carregaResultados(linhas, {3, 1, 4}, false).empty()); // beyond the count
    EXPECT_TRUE(carregaResultados(linhas, {3, 3, 2}, false).empty());
    EXPECT_EQ(carregaResultados({" 40 07 04 03 "}, {1, 1, 1}, true),
              (std::vector<std::string>{" 40 07 04 03"}));
}

TEST(HistoricoCsv, CamposComAspas) {
    EXPECT_EQ(camposCsv("1;\"BA; PR\";\"a\"\"b\";"), (std::vector<std::string>{"1", "BA; PR", "a\"b", ""}));
}

TEST(HistoricoCsv, PlanilhaPequena) {
    const std::vector<std::string> linhas = {
        "Tabela 1",
        "\xEF\xBB\xBF"
        "Concurso;Data do Sorteio;Bola1;Bola2;Bola3;Bola4;Bola5;Bola6;Ganhadores 6 acertos;"
        "Cidade / UF;Rateio 6 acertos;Ganhadores 5 acertos;Rateio 5 acertos;Ganhadores 4 acertos;Rateio 4 "
        "acertos",
        "1;11/03/1996;41;5;4;52;30;33;0;\"SP; RJ\";R$0,00;17;R$39.158,92;2016;R$330,21",
        "",
        "x;11/03/1996;41;5;4;52;30;33",
        "2;18/03/1996;9;39;37;49;43;41;1;PR;R$2.307.162,23;65;R$14.424,02;4488;R$208,91",
    };
    const ImportacaoCsv r = importaHistoricoCsv(linhas, jogo("MS"));
    ASSERT_EQ(r.concursos.size(), 2u);
    EXPECT_EQ(r.ignoradas, std::vector<int>{5});
    const auto l = linhasDoConcurso(r.concursos[0]);
    EXPECT_EQ(l[0], "1");
    EXPECT_EQ(l[1], "11/03/1996");
    EXPECT_EQ(l[3], "04 05 30 33 41 52");
    EXPECT_EQ(l[6], "17");
    EXPECT_EQ(l[7], "39158,92");
    EXPECT_EQ(l[9], "330,21");
    EXPECT_EQ(linhasDoConcurso(r.concursos[1])[5], "2307162,23");
    EXPECT_THROW(importaHistoricoCsv({"Concurso;Data;Bola1"}, jogo("MS")), ErroImportacao);
    EXPECT_THROW(importaHistoricoCsv({"a;b"}, jogo("MS")), ErroImportacao);
}

// A results line reads as a contest of its game only with the game's count of numbers, each in the pool,
// none repeated; +Milionária adds two trevos of 1 to 6.
TEST(LinhaResultado, SoOQueOJogoSorteia) {
    struct Caso {
        const char* codigo;
        const char* linha;
        const char* motivo; // "" when accepted
    };
    const Caso casos[] = {
        {"MS", "04 05 30 33 41 52", ""},
        {"MS", " 4 5 30 33 41 52\r", ""},
        {"MS", "61 62 63 64 65 66", "o número 61 está fora de 01 a 60"},
        {"MS", "01 01 01 01 01 01", "o número 01 está repetido"},
        {"MS", "00 05 30 33 41 52", "o número 00 está fora de 01 a 60"},
        {"MS", "01 02", "tem 2 números, o resultado tem 6"},
        {"MS", "Resultados da semana", "tem 3 números, o resultado tem 6"},
        {"MS", "01 02 03 04 05 x6", "\"x6\" não é um número"},
        {"LM", "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 99", ""},
        {"DS2", "01 02 03 04 05 51", "o número 51 está fora de 01 a 50"},
        {"DDS", "01 02 03 04 05 06 31", ""},
        {"MM", "07 10 29 34 39 40 03 04", ""},
        {"MM", "07 10 29 34 39 40 07 04", "trevo: o número 07 está fora de 01 a 06"},
        {"MM", "07 10 29 34 39 40 04 04", "trevo: o número 04 está repetido"},
        {"OU", "qualquer coisa", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.linha);
        EXPECT_EQ(motivoLinhaResultado(c.codigo, c.linha), c.motivo);
    }
}
