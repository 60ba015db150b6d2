// "Minhas apostas": the closure on screen registered as a bet, checked when results are saved, the CSV
// exports read back, and a damaged ledger reported on the status line.
#include "paginas_teste.h"

#include "../core/apostas_teste.h"

#include "app/abas/abaconcursos.h"
#include "platform/livroapostas.h"
#include "platform/resultados.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineSeries>
#include <QSettings>
#include <QTableWidget>

using namespace kembra;

// Each test runs on a full main window opened through teste::BaseJanela, whose helpers (c, texto,
// caminho, fechamento, j) find controls by name and build paths inside the test folder.
class TesteAbaApostas : public QObject, private teste::BaseJanela {
    Q_OBJECT

    QTableWidget* lista() { return c<QTableWidget>("listaApostas"); }
    // A missing cell reads as an empty string, so a wrong table fails the comparison instead of
    // crashing.
    QString celula(int linha, int coluna) {
        auto* item = lista()->item(linha, coluna);
        return item ? item->text() : QString();
    }
    QString livro() { return caminho("dados/apostas.sqlite"); }
    // Turns a saved API answer into contests for code MS and writes each with ArmazemConcursos
    // into the test folder; a failed QVERIFY here returns from this helper only, and the test goes
    // on.
    void guardaConcurso(const char* resposta) {
        QFile f(QStringLiteral(KEMBRA_TEST_DATA "/caixa-api/") + QLatin1StringView(resposta));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const ArmazemConcursos armazem(pasta.path());
        armazem.criaPasta();
        for (const auto& c :
             concursosDaResposta(*jogoApiDoCodigo("MS"), leRespostaApi(f.readAll()), std::nullopt))
            QVERIFY(armazem.grava(c.codigo, c.concurso));
    }
    // The game is picked by its item data, so the combo's order does not matter.
    void preparaAposta(int concurso, int teimosinha) {
        auto* jogo = c<QComboBox>("apostaJogo");
        jogo->setCurrentIndex(jogo->findData(QStringLiteral("MS")));
        c<QSpinBox>("apostaConcurso")->setValue(concurso);
        c<QSpinBox>("apostaTeimosinha")->setValue(teimosinha);
    }
    QByteArray conteudo(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase() {
        entraNaPasta();
        // Set once for the whole case, so every window opened later keeps its ledger and data
        // under the test folder.
        qputenv("KEMBRA_DADOS_USUARIO", caminho("dados").toUtf8());
    }
    void cleanupTestCase() {
        qunsetenv("KEMBRA_DADOS_USUARIO");
        saiDaPasta();
    }
    // Ledger and contest files are removed before each test, and then a fresh window opens over
    // the empty state.
    void init() {
        QDir(caminho("dados")).removeRecursively();
        QDir(caminho("Concursos")).removeRecursively();
        abreJanela();
    }
    void cleanup() { j.reset(); }

    void registraConfereAoChegarResultado() {
        guardaConcurso("megasena_2913.json");
        fechamento()->defineLinhas({QStringLiteral(" 01 02 17 21 34 52"), QStringLiteral(" 01 17 21 34 52 55")});
        // Two lines over 2 contests cost 24,00: 2 × 2 × 6,00, the same 6,00 per line and contest
        // that the CSV export shows.
        preparaAposta(2913, 2);
        QCOMPARE(c<QLineEdit>("apostaCusto")->text(), QStringLiteral("24,00"));
        QTest::mouseClick(c<QPushButton>("registrarTela"), Qt::LeftButton);
        QVERIFY(dialogos::mostradas().isEmpty());
        QCOMPARE(lista()->rowCount(), 1);
        // Only 2913 is stored, so 1 of the 2 contests is checked: one line hits 5 numbers and the
        // other 4.
        QCOMPARE(celula(0, 6), QStringLiteral("aguardando resultado (1 de 2)"));
        QCOMPARE(celula(0, 7), QStringLiteral("R$ 64.445,32"));
        QCOMPARE(celula(0, 8), QStringLiteral("2913: 1 × 5, 1 × 4"));

        // The result of 2914 is saved: the window checks the bet without being asked.
        guardaConcurso("megasena_2914.json");
        // Emitting the tab's signal directly triggers the same check that a saved result would.
        Q_EMIT j->findChild<AbaConcursos*>()->resultadosGravados();
        QCOMPARE(celula(0, 6), QStringLiteral("conferida (2 de 2)"));
        QVERIFY(texto("sLabel1").contains(QStringLiteral("1 concluída(s)")));

        auto* grafico = c<QChartView>("graficoSaldo");
        auto series = grafico->chart()->series();
        QCOMPARE(series.size(), 1);
        // The draw day of 2913 (2914 paid nothing), then the day played.
        QCOMPARE(static_cast<QLineSeries*>(series[0])->count(), 2);
        QCOMPARE(c<QTableWidget>("resumoApostas")->rowCount(), 2); // registered today, won in 09/2025
    }

    void linhaRuimRecusaAposta() {
        // The second line has five numbers, so registering is refused with one dialog, no row is
        // listed and the ledger file is never created.
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06"), QStringLiteral(" 01 02 03 04 05")});
        preparaAposta(3000, 1);
        QTest::mouseClick(c<QPushButton>("registrarTela"), Qt::LeftButton);
        QCOMPARE(dialogos::mostradas().size(), 1);
        QVERIFY(dialogos::mostradas()[0].contains(QStringLiteral("1 linha(s) inválida(s)")));
        QCOMPARE(lista()->rowCount(), 0);
        QVERIFY(!QFile::exists(livro()));
    }

    void exportaCsvLegivel() {
        guardaConcurso("megasena_2913.json");
        fechamento()->defineLinhas({QStringLiteral(" 01 02 17 21 34 52")});
        preparaAposta(2913, 1);
        // Four shares make the row's 6,00 cost read 1/4 and 1,50 in the export.
        c<QSpinBox>("apostaCotasTotal")->setValue(4);
        c<QLineEdit>("apostaNota")->setText(QStringLiteral("bolão; família"));
        QTest::mouseClick(c<QPushButton>("registrarTela"), Qt::LeftButton);
        QCOMPARE(lista()->rowCount(), 1);

        dialogos::proximoArquivo(caminho("apostas.csv"));
        QTest::mouseClick(c<QPushButton>("exportarApostas"), Qt::LeftButton);
        const QByteArray apostas = conteudo(caminho("apostas.csv"));
        // The export begins with the UTF-8 byte order mark; mid(3) drops it before the text is
        // split on CRLF into the header and the one bet.
        QVERIFY(apostas.startsWith("\xEF\xBB\xBF"));
        const QStringList linhas =
            QString::fromUtf8(apostas.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 2);
        QVERIFY(linhas[1].startsWith(QStringLiteral("1;MS;")));
        QVERIFY(linhas[1].contains(QStringLiteral(";1/4;1;6,00;1,50;conferida;2913: 1 × 4;251,82;não;")));
        // The note holds the ';' separator, so it is written in quotes.
        QVERIFY(linhas[1].endsWith(QStringLiteral(";\"bolão; família\"")));

        dialogos::proximoArquivo(caminho("resumo.csv"));
        QTest::mouseClick(c<QPushButton>("exportarResumo"), Qt::LeftButton);
        const QString resumo = QString::fromUtf8(conteudo(caminho("resumo.csv")).mid(3));
        QVERIFY(resumo.contains(QStringLiteral("MS;2025;9;0;0,00;251,82;251,82;não\r\n")));
    }

    void livroDanificadoNaLinhaDeStatus() {
        QDir().mkpath(caminho("dados"));
        QFile f(livro());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("lixo");
        f.close();
        // The damaged ledger is reported on the status line with its native path and no dialog,
        // and a file named apostas-danificado-* keeps the original bytes.
        QTest::mouseClick(c<QPushButton>("conferirApostas"), Qt::LeftButton);
        QVERIFY(dialogos::mostradas().isEmpty());
        QVERIFY(texto("sLabel1").contains(QDir::toNativeSeparators(livro())));
        const QStringList lado = QDir(caminho("dados")).entryList({QStringLiteral("apostas-danificado-*")});
        QCOMPARE(lado.size(), 1);
        QCOMPARE(conteudo(caminho("dados/") + lado[0]), QByteArray("lixo"));
    }

    // With "Atualizar resultados ao iniciar" on, the start fetches what the pending bet waits for.
    void atualizaAoIniciar() {
        // The window opened by init is closed first, so the ledger can be written before a new
        // window reads it.
        j.reset();
        {
            // The scope ends the LivroApostas before the window opens the same file.
            LivroApostas l(livro());
            l.registra(apostaDeTeste("MS", 2913, {" 01 02 17 21 34 52"}, 2));
        }
        teste::ServidorRespostas servidor;
        // The server answers 2913 by number and the bare path with 2914, the latest contest.
        servidor.respostas.insert("/portaldeloterias/api/megasena/2913", teste::respostaApi("megasena_2913"));
        servidor.respostas.insert("/portaldeloterias/api/megasena/", teste::respostaApi("megasena_2914"));
        qputenv("KEMBRA_API_URL", servidor.base().toUtf8());
        // The ini is rebuilt with only the option under test; the scope lets QSettings write it
        // before the window reads it.
        QFile::remove(caminho("kembra.ini"));
        {
            QSettings ini(caminho("kembra.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Atualizar_Resultados"), QStringLiteral("s"));
        }
        j = std::make_unique<JanelaPrincipal>(caminho("kembra.ini"));
        j->show();
        QVERIFY(c<QCheckBox>("atualizarAoIniciar")->isChecked());
        // On start both contests are fetched and the bet is checked; the wait allows up to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(celula(0, 6), QStringLiteral("conferida (2 de 2)"), 20000);
        QCOMPARE(celula(0, 7), QStringLiteral("R$ 1.007,29"));
        QVERIFY(QFile::exists(caminho("Concursos/MS_2913.txt")));
        qunsetenv("KEMBRA_API_URL");
    }
};

QTEST_MAIN(TesteAbaApostas)
#include "test_abaapostas.moc"
