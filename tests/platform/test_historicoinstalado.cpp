// The shipped history meeting the player's results files, the JSON history import, and the installed
// matrix library seen beside the player's matrix folder.
#include "platform/bibliotecamatrizes.h"
#include "platform/historicoinstalado.h"
#include "platform/historicojson.h"
#include "platform/resultados.h"
#include "platform/texto.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace kembra {
namespace {

using Linhas = std::vector<std::string>;

QString q(const char* texto) {
    return QString::fromUtf8(texto);
}

void grava(const QString& caminho, const QByteArray& dados) {
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

const TModalidade& jogo(std::string_view codigo) {
    const TModalidade* j = porCodigo(codigo);
    EXPECT_NE(j, nullptr);
    return *j;
}

class Historico : public ::testing::Test {
protected:
    QTemporaryDir trabalho_, instalado_;
    QString pasta() const { return trabalho_.path(); }
    void instala(const char* nome, const QByteArray& dados) { grava(instalado_.path() + q("/") + q(nome), dados); }
    void proprio(const char* nome, const QByteArray& dados) {
        grava(pastaResultados(pasta()) + q("/") + q(nome), dados);
    }
};

// The shipped lines extend a missing or shorter file; the player's own lines (edited or newer) stay.
TEST_F(Historico, SemeiaSoOQueFalta) {
    instala("ms.txt", "01 02 03 04 05 06\r\n02 03 04 05 06 07\r\n03 04 05 06 07 08\r\n");
    instala("qi.txt", "01 02 03 04 05\r\n");
    instala("lf.txt", "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n");
    proprio("MS.TXT", "10 20 30 40 50 60\r\n"); // edited by the player, shorter
    proprio("lf.txt", "01 02 03 04 05 06 07 08 09 10 11 12 13 14 16\r\n"
                      "02 03 04 05 06 07 08 09 10 11 12 13 14 15 16\r\n"); // newer than the shipped one
    const Semeadura s = semeiaHistorico(pasta(), instalado_.path());
    EXPECT_TRUE(s.erro.isEmpty());
    EXPECT_EQ(s.arquivos.size(), 2);
    EXPECT_EQ(s.linhas, 3);
    EXPECT_EQ(leResultados(pasta(), "MS"),
              (Linhas{"10 20 30 40 50 60", "02 03 04 05 06 07", "03 04 05 06 07 08"}));
    EXPECT_TRUE(QFile::exists(pastaResultados(pasta()) + q("/MS.TXT"))); // the player's name kept
    EXPECT_EQ(leResultados(pasta(), "QI"), (Linhas{"01 02 03 04 05"}));
    EXPECT_EQ(leResultados(pasta(), "LF")->size(), 2u);
    EXPECT_EQ(leResultados(pasta(), "LF")->front(), "01 02 03 04 05 06 07 08 09 10 11 12 13 14 16");
    // A second start adds nothing.
    EXPECT_TRUE(semeiaHistorico(pasta(), instalado_.path()).arquivos.isEmpty());
    // No installed folder: nothing happens.
    EXPECT_TRUE(semeiaHistorico(pasta(), {}).arquivos.isEmpty());
}

// After a download, the results file keeps its lines and gains the stored contests that follow it; a
// store that reaches as far is used whole, as before.
TEST_F(Historico, EstendeOArquivoComOsConcursosGuardados) {
    proprio("ms.txt", "01 02 03 04 05 06\r\n02 03 04 05 06 07\r\n");
    const ArmazemConcursos armazem(pasta());
    const auto concurso = [](int n, const char* dezenas) {
        TConcurso c;
        c.numero = std::to_string(n);
        c.dataApuracao = "01/01/2026";
        c.listaDezenas = dezenas;
        return c;
    };
    ASSERT_TRUE(armazem.grava("MS", concurso(3, "60 50 40 30 20 10")));
    ASSERT_TRUE(armazem.grava("MS", concurso(4, "11 12 13 14 15 16")));
    ASSERT_TRUE(armazem.grava("MS", concurso(6, "21 22 23 24 25 26"))); // after a gap: not yet
    EXPECT_EQ(concursosNoArquivo(pasta(), "MS"), 2);
    const HistoricoGravado g = gravaHistoricoEstendido(pasta(), "MS");
    EXPECT_TRUE(g.sucesso);
    EXPECT_EQ(g.linhas, 4);
    EXPECT_EQ(leResultados(pasta(), "MS"), (Linhas{"01 02 03 04 05 06", "02 03 04 05 06 07",
                                                   "10 20 30 40 50 60", "11 12 13 14 15 16"}));
    for (int n : {1, 2, 5})
        ASSERT_TRUE(armazem.grava("MS", concurso(n, "01 02 03 04 05 07")));
    EXPECT_EQ(gravaHistoricoEstendido(pasta(), "MS").linhas, 6);
    EXPECT_EQ(leResultados(pasta(), "MS")->front(), "01 02 03 04 05 07");
}

TEST(HistoricoJson, LeCadaFormato) {
    struct Caso {
        const char* jogo;
        QByteArray json;
        std::map<std::string, Linhas> dezenas; // per contest code
        std::string extra;                     // club or trevos of the first contest
        std::vector<int> ignorados;
    };
    const std::vector<Caso> casos{
        {"MS",
         R"([{"concurso":1,"data":"11/03/1996","resultado":["41","05","04","52","30","33"]},
             {"concurso":2,"data":"31/02/1996","resultado":["09","37","39","41","43","49"]},
             {"concurso":3,"data":"25/03/1996","resultado":["10","11"]}])",
         {{"MS", {"04 05 30 33 41 52"}}},
         "",
         {2, 3}},
        {"DS",
         R"([{"concurso":1,"data":"06/11/2001","resultado_1":["07","15","24","41","48","50"],
              "resultado_2":["09","37","41","43","44","49"]}])",
         {{"DS1", {"07 15 24 41 48 50"}}, {"DS2", {"09 37 41 43 44 49"}}},
         "",
         {}},
        {"TM",
         R"([{"concurso":2431,"data":"20/08/2026","resultado":["18","22","55","58","63","65","72"],
              "time_do_coracao":"CONFIANCA   /SE"},
             {"concurso":1307,"data":"19/03/2019","resultado":["11","17","26","29","32","40","54","70"]}])",
         {{"TM", {"18 22 55 58 63 65 72", "11 17 26 29 32 40 54 70"}}},
         "CONFIANCA /SE",
         {}},
        {"MM",
         R"([{"concurso":382,"data":"19/08/2026","resultado":["10","17","23","30","44","48"],"trevos":["4","6"]},
             {"concurso":383,"data":"20/08/2026","resultado":["10","17","23","30","44","48"]}])",
         {{"MM", {"10 17 23 30 44 48 04 06"}}},
         "04 06",
         {2}},
        {"DDS",
         R"([{"concurso":1277,"data":"20/08/2026","resultado":["01","04","08","11","16","21","29"]}])",
         {{"DDS", {"01 04 08 11 16 21 29"}}},
         "", // the month is not in this shape
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.jogo);
        const HistoricoJson h = leHistoricoJson(c.json, jogo(c.jogo));
        EXPECT_EQ(h.ignorados, c.ignorados);
        std::map<std::string, Linhas> lidas;
        for (const auto& [codigo, concursos] : h.concursos)
            for (const TConcurso& t : concursos)
                lidas[codigo].push_back(t.listaDezenas);
        EXPECT_EQ(lidas, c.dezenas);
        ASSERT_FALSE(h.concursos.empty());
        EXPECT_EQ(h.concursos.begin()->second.front().nomeTimeCoracaoMesSorte, c.extra);
    }
    // The data set's Timemania 1307 lists eight numbers: kept, so the history goes on, and reported.
    EXPECT_EQ(leHistoricoJson(casos[2].json, jogo("TM")).numerosAMais, std::vector<int>{1307});
    EXPECT_THROW(leHistoricoJson(R"({"concurso":1})", jogo("MS")), ErroImportacao);
    EXPECT_THROW(leHistoricoJson("[", jogo("MS")), ErroImportacao);
}

// The import writes the contests not stored and extends both Dupla Sena results files.
TEST_F(Historico, ImportaJsonSemApagarOQueExiste) {
    const QString arquivo = instalado_.path() + q("/ds.json");
    grava(arquivo, R"([{"concurso":1,"data":"06/11/2001","resultado_1":["07","15","24","41","48","50"],
                       "resultado_2":["09","37","41","43","44","49"]},
                      {"concurso":2,"data":"09/11/2001","resultado_1":["01","02","03","04","05","06"],
                       "resultado_2":["11","12","13","14","15","16"]}])");
    proprio("ds1.txt", "50 48 41 24 15 01\r\n"); // the player's own first line
    const ResultadoImportacao r = importaHistoricoJson(pasta(), jogo("DS"), arquivo);
    EXPECT_TRUE(r.sucesso) << r.mensagem.toStdString();
    EXPECT_EQ(r.concursos, 2);
    EXPECT_EQ(r.novos, 2);
    EXPECT_EQ(r.linhasResultados, 2);
    EXPECT_EQ(leResultados(pasta(), "DS2"), (Linhas{"09 37 41 43 44 49", "11 12 13 14 15 16"}));
    // The store now reaches as far as the file: it is the source, as after a download.
    EXPECT_EQ(leResultados(pasta(), "DS1")->size(), 2u);
    EXPECT_FALSE(importaHistoricoJson(pasta(), jogo("DS"), instalado_.path() + q("/nao-existe.json")).sucesso);
}

// The library and the player's folder: the smaller matrix of a name wins; names are listed once.
TEST(BibliotecaMatrizes, MenorVence) {
    QTemporaryDir jogador, biblioteca;
    grava(jogador.path() + q("/Matriz_15_6_4_6.txt"), "25 Gerado pelo KEMBRA\r\n");
    grava(biblioteca.path() + q("/Matriz_15_6_4_6.txt"), "19 Gerado pelo KEMBRA\r\n");
    grava(jogador.path() + q("/Matriz_12_6_4_6.txt"), "6 Gerado pelo KEMBRA\r\n");
    grava(biblioteca.path() + q("/Matriz_12_6_4_6.txt"), "7 Gerado pelo KEMBRA\r\n");
    grava(biblioteca.path() + q("/Matriz_10_6_3_6.txt"), "2 Gerado pelo KEMBRA\r\n");
    struct Caso {
        std::string nome;
        QString pasta;
        std::string cabecalho;
    };
    const std::vector<Caso> casos{
        {"Matriz_15_6_4_6.txt", biblioteca.path(), "19 Gerado pelo KEMBRA"},
        {"Matriz_12_6_4_6.txt", jogador.path(), "6 Gerado pelo KEMBRA"},
        {"Matriz_10_6_3_6.txt", biblioteca.path(), "2 Gerado pelo KEMBRA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const InfoMatriz info = leInfoMatrizBiblioteca(jogador.path(), biblioteca.path(), c.nome);
        EXPECT_EQ(info.estado, InfoMatriz::Estado::Lida);
        EXPECT_EQ(info.primeiraLinha, c.cabecalho);
        EXPECT_EQ(info.arquivo, QDir::toNativeSeparators(c.pasta + q("/") + QString::fromStdString(c.nome)).toStdString());
    }
    EXPECT_EQ(leInfoMatrizBiblioteca(jogador.path(), {}, "Matriz_10_6_3_6.txt").estado, InfoMatriz::Estado::Ausente);
    EXPECT_EQ(nomesMatrizes(jogador.path(), biblioteca.path()),
              (Linhas{"Matriz_10_6_3_6.txt", "Matriz_12_6_4_6.txt", "Matriz_15_6_4_6.txt"}));
    EXPECT_EQ(pastaBibliotecaMatrizes(biblioteca.path()), QString());
}

} // namespace
} // namespace kembra
