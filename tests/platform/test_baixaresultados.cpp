// Contest downloads, the history update and the results bundles against a local server that answers with
// the operator's real answers; the history spreadsheets imported from the real exports.
// Plain literals for the long tables of expected lines.
#undef QT_NO_CAST_FROM_ASCII
#undef QT_RESTRICTED_CAST_FROM_ASCII

#include "core/resultados.h"
#include "platform/resultados.h"
#include "platform/resultadosdownload.h"

#include "../support/arquivos_teste.h"
#include "../support/montazip.h"
#include "../support/servidor_http.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kembra;
using kembra::teste::conteudo;
using kembra::teste::grava;

namespace {

// Loads caixa-api/<nome>.json from the test data folder, so callers pass the base name only, as in
// "megasena_2914".
QByteArray fixture(const char* nome) {
    return conteudo(QStringLiteral(KEMBRA_TEST_DATA "/caixa-api/") + QLatin1StringView(nome) +
                    QStringLiteral(".json"));
}

// Builds the exact bytes expected in a contest file: every line, the last one included, ends in CR
// LF, so 18 lines give 18 terminators.
QByteArray arquivo(const QStringList& linhas) {
    return (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Dereferences porCodigo's result without a check, so only codes of existing games may be passed.
const TModalidade& jogo(const char* codigo) {
    return *porCodigo(codigo);
}

// Answers the paths it was given; "!" before a body sends half of it and closes (a truncated answer).
class ServidorApi : public teste::ServidorHttp {
public:
    // One canned answer per path; the defaults send 200 OK straight away.
    struct Resposta {
        QByteArray status = "200 OK";
        QByteArray corpo;
        int recusas = 0; // answered 429 this many times first
    };
    // Answers are keyed by path without the query string, while pedidos records each full target
    // in the order the requests arrived.
    QHash<QByteArray, Resposta> respostas;
    QStringList pedidos;

private:
    void responde(QTcpSocket* s, const QByteArray& cabecalho) override {
        const QByteArray alvo = teste::ServidorHttp::alvo(cabecalho);
        pedidos << QString::fromLatin1(alvo);
        // Drops the query, so "/ds1.zip?semcache=42" finds the answer stored under "/ds1.zip"; a
        // target without "?" is kept whole.
        const QByteArray caminho = alvo.left(alvo.indexOf('?') < 0 ? alvo.size() : alvo.indexOf('?'));
        if (!respostas.contains(caminho)) {
            envia(s, "404 Not Found", "{}", "application/json");
            return;
        }
        // Taken by reference so the decrement of recusas persists across requests: with recusas 2
        // the first two requests get 429 and the third gets the body.
        Resposta& r = respostas[caminho];
        if (r.recusas > 0) {
            --r.recusas;
            envia(s, "429 Too Many Requests", "{}", "application/json");
            return;
        }
        if (r.corpo.startsWith('!')) {
            const QByteArray corpo = r.corpo.mid(1);
            // Content-Length declares the full body but only half of it is written before the
            // close, so a 1000-byte body is cut off after 500 bytes and the client sees a
            // premature end.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                     QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" +
                     corpo.left(corpo.size() / 2));
            s->flush();
            s->disconnectFromHost();
            return;
        }
        envia(s, r.status, r.corpo, "application/json");
    }
};

// A Mega-Sena answer of contest n, made from the real one.
QByteArray megaSena(int n) {
    // Rewrites only the contest number in the 2914 answer, so each generated contest carries the
    // same drawn numbers, 18 25 35 40 46 47, and the same date.
    QByteArray j = fixture("megasena_2914");
    const QByteArray numero = QByteArray("\"numero\": ") + QByteArray::number(n);
    return j.replace(QByteArray("\"numero\": 2914"), numero);
}

} // namespace

// Each test slot gets a fresh temporary folder from init, and the same ServidorApi instance serves
// every test.
class TestBaixaResultados : public QObject {
    Q_OBJECT

    ServidorApi servidor_;
    // Held by pointer so init can replace it; the previous QTemporaryDir deletes its folder when
    // it is destroyed.
    std::unique_ptr<QTemporaryDir> raiz_;

    QString pasta() const { return raiz_->path(); }
    QString concursos(const QString& nome) const { return pasta() + QStringLiteral("/Concursos/") + nome; }

private Q_SLOTS:
    // QtTest runs init before every test function and every data row. Proxies are switched off so
    // requests reach the local server directly, and its answers and request log are cleared
    // because the server outlives each test.
    void init() {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        raiz_ = std::make_unique<QTemporaryDir>();
        QVERIFY(raiz_->isValid());
        servidor_.respostas.clear();
        servidor_.pedidos.clear();
    }

    void cadaModalidade_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("fixture");
        // Groups of 19 entries each: the file name, then the 18 lines of that file. cadaModalidade
        // steps through them by 19.
        QTest::addColumn<QStringList>("arquivos"); // file name, then its 18 lines; repeated
        // Padding that brings each group to 18 lines. The Mega-Sena group has 10 lines plus
        // vazias8; +Milionária has 4 lines plus 8 and 6.
        const QStringList vazias6(6, QString());
        const QStringList vazias8(8, QString());
        QTest::newRow("Mega-Sena: texto de NULs vazio")
            << "MS"
            << "megasena"
            << "megasena_2914"
            << (QStringList{"MS_2914.txt", "2914", "13/09/2025", "", "18 25 35 40 46 47", "0", "0", "22",
                            "62315,01", "1539", "1468,33"}
                << vazias8);
        QTest::newRow("Lotomania: 15 acertos na faixa 7, 0 acertos na 6")
            << "LM"
            << "lotomania"
            << "lotomania_2822"
            << QStringList{"LM_2822.txt",
                           "2822",
                           "12/09/2025",
                           "",
                           "12 13 18 20 29 34 37 38 41 50 52 58 60 70 72 74 76 89 90 99",
                           "0",
                           "0",
                           "5",
                           "45177,65",
                           "81",
                           "1742,96",
                           "598",
                           "236,08",
                           "3550",
                           "39,76",
                           "0",
                           "0",
                           "14427",
                           "9,78"};
        QTest::newRow("+Milionária: oito grupos, trevos na linha 3, sem faixas")
            << "MM"
            << "maismilionaria"
            << "maismilionaria_285"
            << (QStringList{"MM_285.txt", "285", "13/09/2025", "04 03", "07 39 40 29 10 34 04 03"}
                << vazias8 << vazias6);
        QTest::newRow("Dia de Sorte: mês por nome")
            << "DDS"
            << "diadesorte"
            << "diadesorte_1114"
            << (QStringList{"DDS_1114.txt", "1114", "11/09/2025", "Novembro", "04 08 12 17 24 27 29", "2",
                            "507870,43", "165", "1069,17", "3618", "25", "34067", "5", "", "", "", "", "",
                            ""});
        QTest::newRow("Timemania: clube sem brancos sobrando") << "TM"
                                                               << "timemania"
                                                               << "timemania_2294"
                                                               << QStringList{"TM_2294.txt",
                                                                              "2294",
                                                                              "13/09/2025",
                                                                              "CRICIUMA /SC",
                                                                              "05 22 28 45 65 68 78",
                                                                              "0",
                                                                              "0",
                                                                              "5",
                                                                              "55608,82",
                                                                              "249",
                                                                              "1595,2",
                                                                              "4656",
                                                                              "10,5",
                                                                              "45467",
                                                                              "3,5",
                                                                              "",
                                                                              "",
                                                                              "",
                                                                              ""};
        // Two groups of 19 (13 entries plus vazias6 each), so two contest files are expected from
        // one answer, one per draw.
        QTest::newRow("Dupla Sena: os dois sorteios")
            << "DS"
            << "duplasena"
            << "duplasena_2859"
            << (QStringList{"DS1_2859.txt", "2859", "12/09/2025", "", "02 06 20 21 24 50", "0", "0", "34",
                            "4162,14", "1437", "112,54", "25073", "3,22"}
                << vazias6
                << QStringList{"DS2_2859.txt", "2859", "12/09/2025", "", "14 26 29 32 34 49", "0", "0", "24",
                               "5306,73", "1304", "124,02", "24287", "3,32"}
                << vazias6);
        QTest::newRow("Quina") << "QI"
                               << "quina"
                               << "quina_6826"
                               << (QStringList{"QI_6826.txt", "6826", "13/09/2025", "", "07 09 10 34 70", "0",
                                               "0", "91", "6532,78", "7106", "79,67", "152068", "3,72"}
                                   << vazias6);
        QTest::newRow("Lotofácil") << "LF"
                                   << "lotofacil"
                                   << "lotofacil_3486"
                                   << QStringList{"LF_3486.txt",
                                                  "3486",
                                                  "13/09/2025",
                                                  "",
                                                  "02 06 07 08 09 10 11 12 16 17 18 19 22 24 25",
                                                  "0",
                                                  "0",
                                                  "336",
                                                  "2007",
                                                  "5995",
                                                  "35",
                                                  "84279",
                                                  "14",
                                                  "502723",
                                                  "7",
                                                  "",
                                                  "",
                                                  "",
                                                  ""};
    }

    // Every game's real answer gives the exact contest file(s), Windows-1252 with CR LF.
    void cadaModalidade() {
        QFETCH(QString, codigo);
        QFETCH(QString, api);
        QFETCH(QString, fixture);
        QFETCH(QStringList, arquivos);
        const QByteArray corpo = ::fixture(qPrintable(fixture));
        // The contest number is the part of the fixture name after "_", so "megasena_2914" is
        // served at "/portaldeloterias/api/megasena/2914".
        const QByteArray numero = fixture.section(QLatin1Char('_'), 1).toLatin1();
        servidor_.respostas.insert("/portaldeloterias/api/" + api.toLatin1() + "/" + numero,
                                   {"200 OK", corpo, 0});
        BaixaResultados b(pasta(), servidor_.base());
        const ResultadoBaixaConcurso r = b.baixaAguardando(*porCodigo(codigo.toStdString()), numero.toInt());
        QVERIFY2(r.sucesso, qPrintable(r.mensagem));
        // Each file must match byte for byte, CR LF included, and must contain no NUL, which the
        // Mega-Sena row's name refers to.
        for (qsizetype i = 0; i < arquivos.size(); i += 19) {
            const QByteArray obtido = conteudo(concursos(arquivos[i]));
            QCOMPARE(obtido, arquivo(arquivos.mid(i + 1, 18)));
            QVERIFY(!obtido.contains('\0'));
        }
        // One file per group, for example 38 / 19 = 2 for Dupla Sena.
        QCOMPARE(r.gravados.size(), static_cast<std::size_t>(arquivos.size() / 19));
        // The selected contest never touches the newest-contest file.
        QVERIFY(QDir(pasta() + QStringLiteral("/Concursos"))
                    .entryList({QStringLiteral("*_Ultimo.txt")})
                    .isEmpty());
    }

    // "Baixar o último" writes the newest number with no line end; the tab reads the month name.
    void ultimoGravaArquivoUltimo() {
        // The path without a number is the one asked when no contest is chosen, which is what the
        // nullopt below requests.
        servidor_.respostas.insert("/portaldeloterias/api/diadesorte/",
                                   {"200 OK", fixture("diadesorte_1114"), 0});
        BaixaResultados b(pasta(), servidor_.base());
        QVERIFY(b.baixaAguardando(jogo("DDS"), std::nullopt).sucesso);
        // Exactly the four digits, with no CR LF, unlike the contest files.
        QCOMPARE(conteudo(concursos(QStringLiteral("DDS_Ultimo.txt"))), QByteArray("1114"));
        const ArmazemConcursos armazem(pasta());
        QCOMPARE(armazem.ultimo("DDS"), std::optional<int>(1114));
        // A game that never had a newest-contest file yields an empty optional, not zero.
        QCOMPARE(armazem.ultimo("MS"), std::optional<int>());
        const auto c = armazem.le("DDS", QStringLiteral("1114"));
        QVERIFY(c);
        // The file stores "Novembro" on its third line, and exibeConcurso gives it back in upper
        // case.
        QCOMPARE(exibeConcurso(jogo("DDS"), "DDS", *c).extra, std::string("NOVEMBRO"));
    }

    // A failed, truncated or wrong answer writes nothing, keeps the older files and never re-reads an older
    // answer file.
    void falhasNaoGravam_data() {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("corpo");
        // True when the failure lies in the transfer itself (404, a cut body); false when a full
        // body arrives but is rejected. It selects the expected message.
        QTest::addColumn<bool>("transferencia");
        QTest::newRow("404") << QByteArray("404 Not Found") << QByteArray("{}") << true;
        // The leading "!" makes ServidorApi send half of the body and then close.
        QTest::newRow("corpo truncado") << QByteArray("200 OK") << ("!" + fixture("megasena_2913")) << true;
        // The full body with status 200, but only its first 300 bytes, which is not valid JSON.
        QTest::newRow("JSON cortado") << QByteArray("200 OK") << fixture("megasena_2913").left(300) << false;
        // A well-formed answer for contest 2914, served for 2913.
        QTest::newRow("outro concurso") << QByteArray("200 OK") << fixture("megasena_2914") << false;
        QTest::newRow("outra modalidade") << QByteArray("200 OK") << fixture("quina_6826") << false;
        // Six "01" entries are placed ahead of the real numbers, so the list holds duplicates.
        QTest::newRow("números repetidos")
            << QByteArray("200 OK")
            << QByteArray(fixture("megasena_2913")
                              .replace(QByteArray("\"listaDezenas\": ["), QByteArray("\"listaDezenas\": [\"01\",\"01\",\"01\",\"01\",\"01\",\"01\",")))
            << false;
        QTest::newRow("fora da Mega-Sena")
            << QByteArray("200 OK")
            << QByteArray(fixture("megasena_2913")
                              .replace(QByteArray("\"listaDezenas\": ["), QByteArray("\"listaDezenas\": [\"61\",\"62\",\"63\",\"64\",\"65\",\"66\",")))
            << false;
        // Renaming the key leaves valid JSON with no numbers in it.
        QTest::newRow("sem listaDezenas")
            << QByteArray("200 OK")
            << QByteArray(fixture("megasena_2913").replace("listaDezenas", "outraLista")) << false;
    }
    void falhasNaoGravam() {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, corpo);
        QFETCH(bool, transferencia);
        // An older answer of another contest sits in the folder, and an older copy of the contest asked for.
        grava(concursos(QStringLiteral("MS.json")), fixture("megasena_2914"));
        // Together with the MS.json just written, this file must survive unchanged, and the answer
        // for 2914 in MS.json must not be turned into MS_2914.txt.
        grava(concursos(QStringLiteral("MS_2913.txt")), "antigo");
        servidor_.respostas.insert("/portaldeloterias/api/megasena/2913", {status, corpo, 0});
        BaixaResultados b(pasta(), servidor_.base());
        const ResultadoBaixaConcurso r = b.baixaAguardando(jogo("MS"), 2913);
        QVERIFY(!r.sucesso);
        QCOMPARE(r.erroTransferencia, transferencia);
        QCOMPARE(r.mensagem,
                 transferencia ? kMensagemErroDownload : QString::fromUtf8(kResultadoInexistente.data()));
        QVERIFY(r.gravados.empty());
        QCOMPARE(conteudo(concursos(QStringLiteral("MS_2913.txt"))), QByteArray("antigo"));
        QVERIFY(!QFile::exists(concursos(QStringLiteral("MS_2914.txt"))));
        // Only the two files placed above remain, so a failed attempt leaves nothing else behind
        // in the folder.
        QCOMPARE(QDir(pasta() + QStringLiteral("/Concursos")).entryList(QDir::Files).size(), 2);
    }

    void semApi() {
        BaixaResultados b(pasta(), servidor_.base());
        // Games with no API; each one is refused before any request is made, as the check on
        // pedidos below confirms.
        for (const char* c : {"MG5", "OU", "LMC"}) {
            const ResultadoBaixaConcurso r = b.baixaAguardando(jogo(c), std::nullopt);
            QVERIFY(!r.sucesso);
            QCOMPARE(r.mensagem, QStringLiteral("Sem resultados para esta modalidade."));
        }
        QVERIFY(servidor_.pedidos.isEmpty());
    }

    // The whole history: the newest first, then each missing contest; refusals are retried; the results
    // file holds one contest a line; a second run asks only for what is missing.
    void historicoCompleto() {
        const ArmazemConcursos armazem(pasta());
        // Contests 1 to 5 are served; contest 3 is refused twice before it is answered.
        for (int n = 1; n <= 5; ++n)
            servidor_.respostas.insert("/portaldeloterias/api/megasena/" + QByteArray::number(n),
                                       {"200 OK", megaSena(n), n == 3 ? 2 : 0});
        // The newest answer says 5, which bounds the history at contests 1 to 5.
        servidor_.respostas.insert("/portaldeloterias/api/megasena/", {"200 OK", megaSena(5), 0});
        TConcurso digitado;
        digitado.numero = "2";
        digitado.dataApuracao = "18/03/1996";
        digitado.listaDezenas = "09 37 39 41 43 49";
        // Contest 2 is stored as if typed by hand, so it counts as present; contest 4 gets a
        // damaged file holding only its number, which does not count.
        QVERIFY(armazem.grava("MS", digitado));
        grava(concursos(QStringLiteral("MS_4.txt")), "4\r\n"); // damaged: asked again

        AtualizacaoHistorico h(pasta(), servidor_.base());
        QList<int> pedidos;
        QList<int> totais;
        // Records the total and the contest of each progress signal; the first argument is not
        // used here.
        QObject::connect(&h, &AtualizacaoHistorico::avancou, [&](int, int total, int concurso) {
            totais << total;
            pedidos << concurso;
        });
        OpcoesHistorico op;
        op.pausaMs = 0;
        op.esperaMs = 1;
        const ResultadoHistorico r = h.executaAguardando(jogo("MS"), op);
        QVERIFY2(r.sucesso, qPrintable(r.mensagem));
        // Five contests, less 5 (fetched first as the newest) and 2 (typed), leaves 1, 3 and 4;
        // baixados adds 5 to reach 4.
        QCOMPARE(r.faltavam, 3); // 1, 3 and the damaged 4; 2 was typed, 5 came first
        QCOMPARE(r.baixados, 4);
        QCOMPARE(r.linhas, 5);
        // Contest 3 is announced once per try: two refusals and then the answer.
        QCOMPARE(pedidos, (QList<int>{1, 3, 3, 3, 4}));
        QCOMPARE(totais, (QList<int>{3, 3, 3, 3, 3}));
        QCOMPARE(servidor_.pedidos.count(QStringLiteral("/portaldeloterias/api/megasena/3")), 3);
        QVERIFY(!servidor_.pedidos.contains(QStringLiteral("/portaldeloterias/api/megasena/2")));
        const auto linhas = leResultados(pasta(), "MS");
        QVERIFY(linhas);
        QCOMPARE(linhas->size(), std::size_t{5});
        QCOMPARE(linhas->at(1), std::string("09 37 39 41 43 49"));
        QCOMPARE(linhas->at(4), std::string("18 25 35 40 46 47"));
        QVERIFY(QFile::exists(pastaResultados(pasta()) + QStringLiteral("/ms.txt")));

        // Resumed: nothing missing, only the newest is asked.
        servidor_.pedidos.clear();
        const ResultadoHistorico r2 = h.executaAguardando(jogo("MS"), op);
        QVERIFY(r2.sucesso);
        QCOMPARE(r2.faltavam, 0);
        // The first run left contests 1 to 5 in place, so the second run asks for the newest
        // alone.
        QCOMPARE(servidor_.pedidos, QStringList{QStringLiteral("/portaldeloterias/api/megasena/")});
    }

    // A results file already holding contests (the shipped history): only the newer ones are asked for,
    // its lines stay, and the message counts what was added.
    void historicoSoOsPosteriores() {
        for (int n = 1; n <= 5; ++n)
            servidor_.respostas.insert("/portaldeloterias/api/megasena/" + QByteArray::number(n),
                                       {"200 OK", megaSena(n), 0});
        servidor_.respostas.insert("/portaldeloterias/api/megasena/", {"200 OK", megaSena(5), 0});
        // A results file with three lines counts as contests 1 to 3, even though no contest files
        // exist for them.
        const std::vector<std::string> guardadas{"01 02 03 04 05 06", "02 03 04 05 06 07", "03 04 05 06 07 08"};
        QVERIFY(gravaResultados(pasta(), "MS", guardadas));
        AtualizacaoHistorico h(pasta(), servidor_.base());
        OpcoesHistorico op;
        op.pausaMs = 0;
        const ResultadoHistorico r = h.executaAguardando(jogo("MS"), op);
        QVERIFY2(r.sucesso, qPrintable(r.mensagem));
        // Only 4 is missing, since 5 came from the newest answer; adicionados counts 4 and 5.
        QCOMPARE(r.faltavam, 1); // 4; 5 came first
        QCOMPARE(r.adicionados, 2);
        QCOMPARE(r.linhas, 5);
        // Contests 1 to 3 are never asked for, which shows the existing lines of the results file
        // are taken as held.
        QCOMPARE(servidor_.pedidos, (QStringList{QStringLiteral("/portaldeloterias/api/megasena/"),
                                                 QStringLiteral("/portaldeloterias/api/megasena/4")}));
        QVERIFY2(r.mensagem.startsWith(QStringLiteral("Histórico atualizado: 2 concursos adicionados")),
                 qPrintable(r.mensagem));
        const auto linhas = leResultados(pasta(), "MS");
        QVERIFY(linhas);
        QCOMPARE(linhas->size(), std::size_t{5});
        // The stored lines stay first and untouched; the new ones are appended after them.
        QCOMPARE(std::vector<std::string>(linhas->begin(), linhas->begin() + 3), guardadas);
        QCOMPARE(linhas->at(4), std::string("18 25 35 40 46 47"));
    }

    // Refused beyond the tries: stops with a message and still writes what is there.
    void historicoDesisteAposTentativas() {
        servidor_.respostas.insert("/portaldeloterias/api/megasena/1", {"200 OK", megaSena(1), 0});
        // 99 refusals is more than the three tries allowed below, so contest 2 is never obtained.
        servidor_.respostas.insert("/portaldeloterias/api/megasena/2", {"200 OK", megaSena(2), 99});
        AtualizacaoHistorico h(pasta(), servidor_.base());
        OpcoesHistorico op;
        // With ate set to 3, no answer is registered for the newest path and the run is bounded at
        // contest 3.
        op.ate = 3;
        op.pausaMs = 0;
        op.esperaMs = 1;
        op.tentativas = 3;
        const ResultadoHistorico r = h.executaAguardando(jogo("MS"), op);
        QVERIFY(!r.sucesso);
        QVERIFY2(
            r.mensagem.startsWith(QStringLiteral("Não foi possível baixar o concurso 2 após 3 tentativas.")),
            qPrintable(r.mensagem));
        // Contest 1 was fetched before the failure and is still written to the results file.
        QCOMPARE(r.linhas, 1);
        QCOMPARE(servidor_.pedidos.count(QStringLiteral("/portaldeloterias/api/megasena/2")), 3);
        // The run stops at contest 2; contest 3 is never requested.
        QVERIFY(!servidor_.pedidos.contains(QStringLiteral("/portaldeloterias/api/megasena/3")));
    }

    // Parar during the pause keeps what was fetched.
    void historicoParado() {
        for (int n = 1; n <= 3; ++n)
            servidor_.respostas.insert("/portaldeloterias/api/megasena/" + QByteArray::number(n),
                                       {"200 OK", megaSena(n), 0});
        AtualizacaoHistorico h(pasta(), servidor_.base());
        OpcoesHistorico op;
        op.ate = 3;
        // A 60-second pause between contests, so the stop issued below arrives during that wait.
        op.pausaMs = 60000;
        QObject::connect(&h, &AtualizacaoHistorico::avancou, [&h](int feitos, int, int) {
            // At the first progress signal, para is scheduled 200 ms later with h as the timer's
            // context. It falls inside the pause after contest 1, so exactly one contest is
            // fetched.
            if (feitos == 0) QTimer::singleShot(200, &h, [&h] { h.para(); });
        });
        const ResultadoHistorico r = h.executaAguardando(jogo("MS"), op);
        QVERIFY(r.parado);
        QVERIFY(!r.sucesso);
        QCOMPARE(r.baixados, 1);
        QCOMPARE(r.linhas, 1);
    }

    // Bundles: Dupla Sena fetches both draws; a member named with "../" fails the whole archive and writes
    // nothing; a failed transfer is reported.
    void pacotes() {
        const QByteArray ds1 =
            teste::montaZip({{QStringLiteral("ds1.txt"), "01 02 03 04 05 06\r\n02 03 04 05 06 07\r\n", {}}});
        // The member name is upper case here and lower case in ds1, and both are accepted.
        const QByteArray ds2 = teste::montaZip({{QStringLiteral("DS2.TXT"), "10 11 12 13 14 15\r\n", {}}});
        servidor_.respostas.insert("/ds1.zip", {"200 OK", ds1, 0});
        servidor_.respostas.insert("/ds2.zip", {"200 OK", ds2, 0});
        BaixaPacotes b(pasta(), servidor_.base());
        ResultadoPacote r = b.baixaAguardando(jogo("DS"), 42);
        QVERIFY2(r.sucesso, qPrintable(r.mensagem));
        // Each request carries the second argument of baixaAguardando, here 42, as the semcache
        // query value.
        QCOMPARE(servidor_.pedidos, (QStringList{QStringLiteral("/ds1.zip?semcache=42"),
                                                 QStringLiteral("/ds2.zip?semcache=42")}));
        QCOMPARE(leResultados(pasta(), "DS1")->size(), std::size_t{2});
        QCOMPARE(leResultados(pasta(), "DS2")->size(), std::size_t{1});
        // After counting, "Carregar selecionados" loads exactly the newest contest.
        const auto linhas = *leResultados(pasta(), "DS1");
        // contaresultados over the 2 lines of DS1 selects the newest contest, the last line, which
        // comes back with a leading space.
        const FaixaResultados f = contaresultados(static_cast<int>(linhas.size()));
        QCOMPARE(carregaResultados(linhas, f, false), std::vector<std::string>{" 02 03 04 05 06 07"});

        // A valid ms.txt next to a member that climbs out of the folder: the whole archive is
        // refused, so neither file is written.
        servidor_.respostas.insert("/ms.zip",
                                   {"200 OK",
                                    teste::montaZip({{QStringLiteral("ms.txt"), "01 02 03 04 05 06\r\n", {}},
                                                     {QStringLiteral("../fora.txt"), "x", {}}}),
                                    0});
        r = b.baixaAguardando(jogo("MS"), 1);
        QVERIFY(!r.sucesso);
        QVERIFY2(r.mensagem.startsWith(QStringLiteral("Erro ao descompactar ms.zip")),
                 qPrintable(r.mensagem));
        QVERIFY(!QFile::exists(pastaResultados(pasta()) + QStringLiteral("/ms.txt")));
        QVERIFY(!QFile::exists(pasta() + QStringLiteral("/fora.txt")));

        // The site not answering: one line pointing to the operator's download and the shipped history.
        r = b.baixaAguardando(jogo("QI"), 1);
        // No bundle is registered for Quina, so the server answers 404. The message still speaks
        // of the site not answering and names the host of servidor_.base().
        QVERIFY(!r.sucesso);
        QCOMPARE(r.mensagem, QStringLiteral("O site 127.0.0.1 não respondeu. Use \"Atualizar histórico pela "
                                            "Caixa\"; o histórico instalado com o programa já está nos "
                                            "resultados."));
        // Lotomania Compacta, as in semApi, has no bundle to fetch.
        QCOMPARE(b.baixaAguardando(jogo("LMC"), 1).mensagem,
                 QStringLiteral("Sem resultados para esta modalidade."));
    }

    // A bundle writes only its game's results file and only when every line is a contest of that game:
    // the valid files of the player stay, nothing else is created, a bomb is stopped.
    void pacotesRecusados_data() {
        QTest::addColumn<QByteArray>("zip");
        // A piece of text that the failure message must contain.
        QTest::addColumn<QString>("motivo");
        const QByteArray bom = "01 02 03 04 05 06\r\n";
        QTest::newRow("texto corrido") << teste::montaZip({{QStringLiteral("ms.txt"), "Resultados da semana\r\n", {}}})
                                       << QStringLiteral("linha 1");
        QTest::newRow("fora do volante")
            << teste::montaZip({{QStringLiteral("ms.txt"), bom + "61 62 63 64 65 66\r\n", {}}})
            << QStringLiteral("linha 2: o número 61 está fora de 01 a 60");
        QTest::newRow("cinco números") << teste::montaZip({{QStringLiteral("ms.txt"), "01 02 03 04 05\r\n", {}}})
                                       << QStringLiteral("tem 5 números");
        QTest::newRow("vazio") << teste::montaZip({{QStringLiteral("ms.txt"), "\r\n", {}}})
                               << QStringLiteral("não tem nenhum resultado");
        // A 17 MiB member, which passes the 16 MB cap on extracted content.
        QTest::newRow("bomba") << teste::montaZip({{QStringLiteral("ms.txt"), QByteArray(17 * 1024 * 1024, '0'), {}}})
                               << QStringLiteral("passa de 16 MB");
        // The archive holds another game's file and a nested path but no ms.txt; the nested path
        // also checks that no folders are created.
        QTest::newRow("só de outro jogo")
            << teste::montaZip({{QStringLiteral("lf.txt"), "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n", {}},
                                {QStringLiteral("sub/dir/x.txt"), "x", {}}})
            << QStringLiteral("ms.txt\" não foi encontrado");
    }
    void pacotesRecusados() {
        QFETCH(QByteArray, zip);
        QFETCH(QString, motivo);
        const QString resultados = pastaResultados(pasta());
        QDir().mkpath(resultados);
        // The player's own files, which a refused bundle must leave unchanged.
        grava(resultados + QStringLiteral("/ms.txt"), "10 20 30 40 50 60\r\n");
        grava(resultados + QStringLiteral("/lf.txt"), "lotofácil do jogador");
        servidor_.respostas.insert("/ms.zip", {"200 OK", zip, 0});
        BaixaPacotes b(pasta(), servidor_.base());
        const ResultadoPacote r = b.baixaAguardando(jogo("MS"), 7);
        QVERIFY(!r.sucesso);
        QVERIFY2(r.mensagem.contains(motivo), qPrintable(r.mensagem));
        QCOMPARE(conteudo(resultados + QStringLiteral("/ms.txt")), QByteArray("10 20 30 40 50 60\r\n"));
        QCOMPARE(conteudo(resultados + QStringLiteral("/lf.txt")), QByteArray("lotofácil do jogador"));
        // The downloaded ms.zip stays, but nothing from it is extracted and no sub folder appears;
        // Hidden makes leftover hidden files show up too.
        QCOMPARE(QDir(resultados).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("lf.txt"), QStringLiteral("ms.txt"), QStringLiteral("ms.zip")}));
    }

    // An endless answer stops at the size limit, a trickle at the overall deadline; a local write error
    // says so with the system's reason instead of blaming the connection.
    void transferenciasLimitadas() {
        // A 40 MiB body that the download cuts off at its 32 MB limit, leaving no partial ms.zip
        // behind.
        servidor_.respostas.insert("/ms.zip", {"200 OK", QByteArray(40 * 1024 * 1024, 'x'), 0});
        BaixaPacotes b(pasta(), servidor_.base());
        const ResultadoPacote r = b.baixaAguardando(jogo("MS"), 7);
        QVERIFY(!r.sucesso);
        QVERIFY2(r.mensagem.startsWith(QStringLiteral("O arquivo passou do limite de 32 MB")), qPrintable(r.mensagem));
        QVERIFY(!QFile::exists(pastaResultados(pasta()) + QStringLiteral("/ms.zip")));

        // A folder where the answer file goes: it cannot be written.
        QDir().mkpath(concursos(QStringLiteral("MS.json")));
        // A folder now sits where MS.json is written, so saving the answer fails; the message must
        // carry that reason, not blame the transfer.
        servidor_.respostas.insert("/portaldeloterias/api/megasena/2913", {"200 OK", fixture("megasena_2913"), 0});
        BaixaResultados c(pasta(), servidor_.base());
        const ResultadoBaixaConcurso rc = c.baixaAguardando(jogo("MS"), 2913);
        QVERIFY(!rc.sucesso);
        QVERIFY2(rc.mensagem.startsWith(QStringLiteral("Não foi possível gravar o arquivo baixado em")),
                 qPrintable(rc.mensagem));
        QVERIFY2(rc.mensagem.contains(QStringLiteral("é uma pasta")), qPrintable(rc.mensagem));
    }

    // The three real exports, each in its own encoding, header and line ends.
    void importaPlanilhas_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("csv");
        // The expected number of contests, which is also the line count of the results file;
        // primeiraLinha is its first line.
        QTest::addColumn<int>("concursos");
        QTest::addColumn<QString>("primeiraLinha");
        QTest::newRow("Mega-Sena, UTF-8, CR LF") << "MS"
                                                 << "megasena.csv" << 2954 << "04 05 30 33 41 52";
        QTest::newRow("Lotofácil, UTF-8 com BOM, LF")
            << "LF"
            << "lotofacil.csv" << 3423 << "02 03 05 06 09 10 11 13 14 16 18 20 23 24 25";
        QTest::newRow("Quina, ISO-8859-1, LF") << "QI"
                                               << "quina.csv" << 7042 << "25 45 60 76 79";
    }
    void importaPlanilhas() {
        QFETCH(QString, codigo);
        QFETCH(QString, csv);
        QFETCH(int, concursos);
        QFETCH(QString, primeiraLinha);
        const TModalidade& j = *porCodigo(codigo.toStdString());
        const ResultadoImportacao r =
            importaHistorico(pasta(), j, QStringLiteral(KEMBRA_TEST_DATA "/historicos/") + csv);
        QVERIFY2(r.sucesso, qPrintable(r.mensagem));
        QCOMPARE(r.concursos, concursos);
        // The folder starts empty, so every imported contest is new and none of the lines are
        // ignored.
        QCOMPARE(r.novos, concursos);
        QVERIFY(r.ignoradas.empty());
        QCOMPARE(r.linhasResultados, concursos);
        // The results file and the contest files use different codes of the game, codigoResultados
        // and codigoConcurso.
        const auto linhas = leResultados(pasta(), j.codigoResultados);
        QCOMPARE(static_cast<int>(linhas->size()), concursos);
        QCOMPARE(QString::fromStdString(linhas->front()), primeiraLinha);
        // Contest 1 must also exist as its own contest file, with a date that leData accepts.
        const auto primeiro = ArmazemConcursos(pasta()).le(j.codigoConcurso, QStringLiteral("1"));
        QVERIFY(primeiro);
        QVERIFY(leData(primeiro->dataApuracao));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestBaixaResultados)
#include "test_baixaresultados.moc"
