// The pages and windows composed into the main window: each reachable by its controls and doing its main
// thing.
#include "app/abas/abaanalise.h"
#include "app/abas/abaconcursos.h"
#include "app/abas/abaconferencia.h"
#include "app/abas/abapadroes.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/editortexto.h"
#include "core/catalogo.h"
#include "janela_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace kembra;

// Each slot starts from a new main window and reaches one page or tool by its caption or button,
// then checks what that page produces or shows on the status line.
class TesteJanelaComposicao : public QObject, private teste::BaseJanela {
    Q_OBJECT

    QTabWidget* paginas() { return c<QTabWidget>("sPageControl1"); }
    // The catalogue lookup is dereferenced without a check, so only codes the catalogue holds
    // ("DS", "MS" here) may be passed.
    void escolhe(std::string_view codigo) { j->selecionaModalidade(*porCodigo(codigo)); }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    // The contest page follows the game switch: the draw choice exists only for Dupla Sena.
    void concursosSegueAModalidade() {
        // mostraPorLegenda returns the window that shows the page, and the page is expected to sit
        // inside the main window itself.
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Concursos")), j.get());
        auto* aba = c<AbaConcursos>("sTabSheet21");
        QVERIFY(aba->isVisible());
        escolhe("DS");
        // isVisibleTo(aba) judges visibility relative to the page, so the result does not depend
        // on which tab is current.
        QVERIFY(teste::controle<QRadioButton>(*aba, "sRadioButton2")->isVisibleTo(aba));
        escolhe("MS");
        QVERIFY(!teste::controle<QRadioButton>(*aba, "sRadioButton2")->isVisibleTo(aba));
    }

    // The conference list the filters read is the one on "Conferência e Resultados".
    void listaDeConferenciaAlimentaOsFiltros() {
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Conferência e Resultados")), j.get());
        QVERIFY(c<EditorTexto>("Memo2")->isVisibleTo(paginas()->currentWidget()));
        // The conference list starts empty and returns the editor's lines as std::string, leading
        // spaces kept.
        QVERIFY(j->linhasConferencia().empty());
        c<EditorTexto>("Memo2")->defineLinhas(
            {QStringLiteral(" 01 02 03 04 05 06"), QStringLiteral(" 07 08 09 10 11 12")});
        QCOMPARE(j->linhasConferencia(),
                 (std::vector<std::string>{" 01 02 03 04 05 06", " 07 08 09 10 11 12"}));
    }

    // A pattern saved from the selection marks the selector again when chosen, and the filters see it.
    void padraoMarcaOSeletor() {
        // The selection is set before the pattern is saved, so the pattern stores "01 02 03".
        teste::defineNumeros(*j, QStringLiteral("01 02 03"));
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Padrões")), j.get());
        auto* aba = c<AbaPadroes>("sTabSheetPadroes");
        QCOMPARE(paginas()->currentWidget(), aba);
        teste::controle<QLineEdit>(*aba, "sEdit5")->setText(QStringLiteral("Baixos"));
        QTest::mouseClick(teste::controle<QPushButton>(*aba, "botaoCadastrarPadrao"), Qt::LeftButton);
        QCOMPARE(j->padroes(), (std::vector<std::pair<QString, QString>>{
                                   {QStringLiteral("Baixos"), QStringLiteral("01 02 03")}}));
        // The save is told on the main window's status line.
        QVERIFY(texto("sLabel1").contains(QStringLiteral("KEMBRA_Padroes_")));
        QVERIFY(texto("sLabel1").endsWith(QStringLiteral(" salvo com sucesso!")));
        // The selection is changed first, so a selector showing "01 02 03" afterwards proves that
        // choosing the pattern marked it.
        teste::defineNumeros(*j, QStringLiteral("10 20"));
        auto* lista = teste::controle<QListWidget>(*aba, "sListBox1");
        // The click lands at the centre of the first item, in viewport coordinates as
        // visualItemRect gives them.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(0)).center());
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("01 02 03"));
        QCOMPARE(paginas()->currentWidget(), c<QWidget>("sTabSheet1"));
    }

    // "CSN" shows its window without blocking; "Equalizador" refuses a criterion with fixed numbers.
    void ferramentasAbremSuasJanelas() {
        // The click returns while the CSN window stays open, so it can be found among the visible
        // top-level windows by its title.
        QTest::mouseClick(c<QPushButton>("sBitBtn47"), Qt::LeftButton);
        QWidget* csn = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Gerar combinação pelo CSN")) csn = w;
        QVERIFY(csn);
        teste::defineCriterio(*j, 10, 6, 5, 5, 1);
        // Earlier messages are cleared so that the comparison sees only the Equalizador's refusal.
        dialogos::limpaMostradas();
        QTest::mouseClick(c<QPushButton>("sBitBtnEqualizador"), Qt::LeftButton);
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QStringLiteral("Altere o total de números fixos para zero.")});
    }

    // The statistics count the loaded results and send the checked numbers to the selector.
    void estatisticasMarcamOSeletor() {
        // Counting the two results gives 05 ×2, 07 ×2, 10 ×1 and 03 ×1: four distinct numbers,
        // listed as "number / count" with 05 first.
        c<EditorTexto>("Memo2")->defineLinhas({QStringLiteral(" 05 07 10"), QStringLiteral(" 07 03 05")});
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Estatísticas")), j.get());
        QTest::mouseClick(c<QPushButton>("sButton19"), Qt::LeftButton);
        auto* lista = c<QListWidget>("CheckListBox1");
        QCOMPARE(lista->count(), 4);
        QCOMPARE(lista->item(0)->text(), QStringLiteral("05 / 2"));
        lista->item(1)->setCheckState(Qt::Checked);
        lista->item(0)->setCheckState(Qt::Checked);
        c<QCheckBox>("sCheckBox35")->setChecked(true);
        QTest::mouseClick(c<QPushButton>("sButton20"), Qt::LeftButton);
        // The checked numbers reach the selector sorted, whatever order they were checked in.
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("05 07"));
        QCOMPARE(paginas()->currentWidget(), c<QWidget>("sTabSheet1"));
        QCOMPARE(texto("sLabel1"), QStringLiteral("2 número(s) marcado(s) no seletor."));
        // Marking them again changes nothing, and the status says so.
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Estatísticas")), j.get());
        c<QCheckBox>("sCheckBox35")->setChecked(false);
        QTest::mouseClick(c<QPushButton>("sButton20"), Qt::LeftButton);
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("05 07"));
        QCOMPARE(texto("sLabel1"),
                 QStringLiteral("Nenhum número novo: os escolhidos já estão marcados no seletor."));
    }

    // Buttons that cannot act say why on the status line.
    void recusasDizemOMotivo() {
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Matrizes")), j.get());
        // With no matrix opened, serial generation is refused on the status line instead of in a
        // dialog.
        QTest::mouseClick(c<QPushButton>("sButton40"), Qt::LeftButton);
        QCOMPARE(texto("sLabel1"),
                 QStringLiteral("Abra antes uma matriz com \"Abrir Matriz\" para gerar em série."));

        // "Aplicar filtro" while an endless search runs.
        teste::defineCriterio(*j, 40, 6, 5, 6);
        // The search is still running when the next lines execute, which ocupado() confirms.
        QVERIFY(teste::clicaEEspera(*j, "sButton2", 0));
        QVERIFY(j->ocupado());
        // While busy, the main filter returns its refusal as text instead of running.
        QCOMPARE(j->aplicaFiltroPrincipal(),
                 QStringLiteral("Aperte Parar antes: a janela principal está processando."));
        // The spy is attached before para() so the completion signal is not missed, and waiting
        // for it lets the run end before cleanup destroys the window.
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        j->para();
        QVERIFY(fim.wait(5000));
    }

    // The closure is checked against a typed result; the report counts the hits of each tier.
    void conferenciaDigitadaRelata() {
        escolhe("MS");
        // Against 04 05 30 33 41 60, the first ticket shares 04 and 05 (2 hits) and the second
        // shares 04 05 30 33 41 (5 hits), one ticket per tier checked below.
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06"), QStringLiteral(" 04 05 30 33 41 52")});
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Conferência e Resultados")), j.get());
        auto* aba = c<AbaConferencia>("sTabSheet5");
        c<QRadioButton>("sCheckBox5")->setChecked(true);
        auto* botao = c<QPushButton>("sButton5");
        QVERIFY(botao->isVisibleTo(aba));
        c<QLineEdit>("MaskEdit1")->setText(QStringLiteral("04 05 30 33 41 60"));
        QTest::mouseClick(botao, Qt::LeftButton);
        // The conference runs asynchronously, so the test polls rodando() instead of reading Memo3
        // right after the click.
        QTRY_VERIFY_WITH_TIMEOUT(!aba->rodando(), 20000);
        const QStringList r = c<EditorTexto>("Memo3")->linhas();
        QCOMPARE(r.value(0), QStringLiteral("Conferência com número(s) digitado(s)."));
        QVERIFY2(r.filter(QStringLiteral("1 acerto(s) de 5 ponto(s)")).size() == 1,
                 qPrintable(r.join(QLatin1Char('|'))));
        QVERIFY2(r.filter(QStringLiteral("1 acerto(s) de 2 ponto(s)")).size() == 1,
                 qPrintable(r.join(QLatin1Char('|'))));
    }

    // A detailed conference of 1.000 tickets on 99.999 simulated draws: the window keeps answering while it
    // runs and while the report is shown; the pane holds the first lines, "Salvar relatório" the whole, and
    // Parar ends that writing with nothing left behind.
    void detalheDeMuitosSorteiosNaoTravaAJanela() {
        escolhe("MS");
        QStringList bilhetes;
        // Ticket b holds (b*7 + k*9) % 60 + 1 for k = 0..5, e.g. b = 0 gives 01 10 19 28 37 46.
        // The offsets k*9 mod 60 are distinct, so no ticket repeats a number.
        for (int b = 0; b < 1000; ++b) {
            QString l;
            for (int k = 0; k < 6; ++k)
                l += QStringLiteral(" %1").arg((b * 7 + k * 9) % 60 + 1, 2, 10, QLatin1Char('0'));
            bilhetes << l;
        }
        fechamento()->defineLinhas(bilhetes);
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Conferência e Resultados")), j.get());
        auto* aba = c<AbaConferencia>("sTabSheet5");
        c<QRadioButton>("sCheckBox3")->setChecked(true);
        c<QLineEdit>("Edit7")->setText(QStringLiteral("99999"));
        c<QCheckBox>("sCheckBox6")->setChecked(true);
        // A ">=" filter at 0 leaves out no hit count, so the detail lists as much as it can.
        c<QComboBox>("sComboBox4")->setCurrentText(QStringLiteral(">="));
        c<QSpinBox>("Edit88")->setValue(0);

        // The longest pause between two ticks of a 20 ms timer while the run goes on.
        QElapsedTimer relogio;
        qint64 ultimo = 0, maiorPausa = 0;
        QTimer tique;
        // Each tick records the gap since the previous one; a blocked event loop stretches that
        // gap, and the largest gap must stay under one second.
        connect(&tique, &QTimer::timeout, this, [&] {
            maiorPausa = std::max(maiorPausa, relogio.elapsed() - ultimo);
            ultimo = relogio.elapsed();
        });
        relogio.start();
        tique.start(20);
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!aba->rodando(), 120000);
        // The short wait lets a pending tick run before the timer stops.
        QTest::qWait(100);
        tique.stop();
        QVERIFY2(maiorPausa < 1000, qPrintable(QString::number(maiorPausa)));

        const QStringList r = c<EditorTexto>("Memo3")->linhas();
        // The pane keeps fewer than 10000 lines although the report covers 99,999 draws; the line
        // checked next points to "Salvar relatório" for the rest.
        QVERIFY2(r.size() < 10000, qPrintable(QString::number(r.size())));
        QVERIFY(!r.filter(QStringLiteral("\"Salvar relatório\" grava o relatório completo")).isEmpty());
        QVERIFY(r.contains(QStringLiteral("Quantidade de combinações para conferência: 99.999")));

        auto* salvar = c<QPushButton>("sButtonSalvarRelatorio");
        QVERIFY(salvar->isEnabled());
        const QString arquivo = caminho("relatorio.txt");
        dialogos::proximoArquivo(arquivo);
        QTest::mouseClick(salvar, Qt::LeftButton);
        // Writing the report runs in the background, so the page reports busy right after the
        // click.
        QVERIFY(aba->rodando());
        QTest::qWait(300);
        // The clock restarts to time how long Parar takes to end the writing, which must be under
        // three seconds.
        relogio.restart();
        QTest::mouseClick(c<QPushButton>("sButton3"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!aba->rodando(), 5000);
        QVERIFY2(relogio.elapsed() < 3000, qPrintable(QString::number(relogio.elapsed())));
        QVERIFY(!QFile::exists(arquivo));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Gravação do relatório interrompida: nada foi gravado."));
        // No partial or hidden file starting with "relatorio.txt" may remain in the folder.
        QVERIFY(QDir(pasta.path())
                    .entryList({QStringLiteral("relatorio.txt*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    }

    // "Conferir resultado" on "Concursos" checks the closure against the numbers shown there.
    void conferirResultadoDosConcursos() {
        escolhe("MS");
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06")});
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Concursos")), j.get());
        auto* concursos = c<AbaConcursos>("sTabSheet21");
        auto* botao = teste::controle<QPushButton>(*concursos, "sBitBtn25");
        QVERIFY(botao->isVisibleTo(concursos));
        // The typed result shares 01 02 03 04 with the single ticket, giving one ticket of 4
        // points.
        teste::controle<QLineEdit>(*concursos, "sMaskEdit1")->setText(QStringLiteral("01 02 03 04 50 60"));
        QTest::mouseClick(botao, Qt::LeftButton);
        // The check runs on the conference page, whose Memo3 holds the report.
        auto* aba = c<AbaConferencia>("sTabSheet5");
        QTRY_VERIFY_WITH_TIMEOUT(!aba->rodando(), 20000);
        const QStringList r = c<EditorTexto>("Memo3")->linhas();
        QCOMPARE(r.value(0), QStringLiteral("Conferência com número(s) digitado(s)."));
        QVERIFY2(r.filter(QStringLiteral("1 acerto(s) de 4 ponto(s)")).size() == 1,
                 qPrintable(r.join(QLatin1Char('|'))));
    }

    // "Transferir" on the closure page makes the closure the conference list, checked as loaded results.
    void transferirFechamentoParaConferencia() {
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06"), QStringLiteral(" 07 08 09 10 11 12")});
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Fechamento")), j.get());
        // Transferir copies the closure into the conference list, makes the conference page
        // current and checks the loaded-results mode.
        QTest::mouseClick(c<QPushButton>("sButton36"), Qt::LeftButton);
        QCOMPARE(j->linhasConferencia(),
                 (std::vector<std::string>{" 01 02 03 04 05 06", " 07 08 09 10 11 12"}));
        QCOMPARE(paginas()->currentWidget(), c<QWidget>("sTabSheet5"));
        QVERIFY(c<QRadioButton>("sCheckBox4")->isChecked());
    }

    // With the loaded results the analysis follows the selection; another conference mode zeroes the hits.
    void analiseSegueASelecao() {
        escolhe("MS");
        // Of the 20 results, the three at indices 9 to 11 equal the selection; the rest share only
        // 01 02 03 with it.
        QStringList resultados(20, QStringLiteral(" 01 02 03 30 40 50"));
        for (int i : {9, 10, 11})
            resultados[i] = QStringLiteral(" 01 02 03 04 05 06");
        c<EditorTexto>("Memo2")->defineLinhas(resultados);
        c<QRadioButton>("sCheckBox4")->setChecked(true);
        teste::defineNumeros(*j, QStringLiteral("01 02 03 04 05 06"));
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Análise de Números")), j.get());
        auto* aba = c<AbaAnalise>("sTabSheetAnalise");
        QCOMPARE(paginas()->currentWidget(), aba);
        const std::array<std::string, 9> campos = aba->campos();
        QVERIFY2(campos[2] != "0", campos[2].c_str());
        // Switching to the typed-result mode brings the sEdit2 field back to "0".
        c<QRadioButton>("sCheckBox5")->setChecked(true);
        QCOMPARE(c<QLineEdit>("sEdit2")->text(), QStringLiteral("0"));
    }
};

// QTEST_MAIN creates the application and runs the slots; the .moc include is required because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TesteJanelaComposicao)
#include "test_janela_composicao.moc"
