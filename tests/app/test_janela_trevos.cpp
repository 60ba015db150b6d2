// The trevo panel of +Milionária and Euromillions in the main window: selection, criterion rules, the stored
// trevo matrix, the trevo list built by Gerar and Verificar, and the cost of every ticket with every trevo.
#include "app/abas/abaconferencia.h"
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/editortexto.h"
#include "core/trevos.h"
#include "janela_teste.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/janelas/janelacompactador.h"

using namespace kembra;

// Exercises the trevo panel the main window shows for +Milionária and Euromillions, driving its
// controls by object name as a player would. Helpers pick a game, type the four trevo fields and
// leave each with Tab, toggle trevo buttons and read back which are ticked. Tests then run Gerar
// (sButton2), Verificar (sButton1), the conference or a file open, and compare Memo7's trevo
// lines, the closure's ticket count, the dialog messages and the cost field. Stored trevo matrices
// are written beforehand by gravaMatriz; each test opens a fresh window and cleanup deletes
// Kembra_Matrizes.
class TesteJanelaTrevos : public QObject, private teste::BaseJanela {
    Q_OBJECT

    EditorTexto* trevos() { return c<EditorTexto>("Memo7"); }
    // Trevo t's button is StaticText(100 + t): trevo 1 is StaticText101, trevo 9 StaticText109.
    QToolButton* trevo(int t) {
        return c<QToolButton>(QStringLiteral("StaticText%1").arg(100 + t).toLatin1().constData());
    }
    void escolhe(const char* radio) {
        c<QRadioButton>(radio)->click();
        // Returns to the selector page by legend and processes pending events before any
        // visibility is read.
        j->mostraPorLegenda(QStringLiteral("Seletor de números e Modalidades"));
        QCoreApplication::processEvents();
    }
    // Types into a field and leaves it, as a player does.
    void digita(const char* campo, int valor) {
        auto* s = c<QSpinBox>(campo);
        s->setFocus();
        s->selectAll();
        QTest::keyClicks(s, QString::number(valor));
        // Tab takes focus away, so the spin box finishes editing and the window applies its rules
        // to the typed value, as when a player leaves the field.
        QTest::keyClick(s, Qt::Key_Tab);
    }
    // Typed as total, per ticket, condition, guarantee although the parameters list guarantee
    // before condition; the guarantee goes last, after the condition it is capped by in the
    // "garantia até a condição" row.
    void criterioTrevos(int total, int porBilhete, int garantia, int condicao) {
        digita("Edit90", total);
        digita("sSpinEdit17", porBilhete);
        digita("sSpinEdit19", condicao);
        digita("sSpinEdit18", garantia);
    }
    void clicaTrevos(std::initializer_list<int> trevos) {
        for (int t : trevos)
            QTest::mouseClick(trevo(t), Qt::LeftButton);
    }
    // Scans trevos 1 to 9 in order, so the list is ascending and last() is the highest ticked.
    QList<int> selecionados() {
        QList<int> r;
        for (int t = 1; t <= 9; ++t)
            if (trevo(t)->isChecked()) r << t;
        return r;
    }
    // +Milionária: every ticket of 6 out of `apostar` numbers.
    void maisMilionaria(int apostar) {
        escolhe("sRadioButton13");
        teste::defineCriterio(*j, apostar, 6, 6, 6);
        // Each number takes three characters, so left(apostar * 3 − 1) keeps the first apostar
        // numbers without a trailing space: 7 gives "01 02 03 04 05 06 07".
        teste::defineNumeros(*j, QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12").left(apostar * 3 - 1));
    }
    void gravaMatriz(const char* nome, const QByteArray& conteudo) {
        // The folder is created first because opening a file for writing does not create missing
        // directories.
        QDir().mkpath(j->pastaMatrizes());
        QFile f(QDir(j->pastaMatrizes()).filePath(QLatin1StringView(nome)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() {
        j.reset();
        // Deletes the matrices folder after the window is gone, so files written by one test do
        // not linger into the next.
        QDir(caminho("Kembra_Matrizes")).removeRecursively();
    }

    void painelSoNosJogosComTrevos() {
        auto* painel = c<QWidget>("sPanel30");
        QVERIFY(!painel->isVisibleTo(j.get()));
        escolhe("sRadioButton13");
        QVERIFY(painel->isVisibleTo(j.get()));
        // +Milionária shows trevos up to 6, so 7 is hidden; Euromillions, below, shows 9.
        QVERIFY(trevo(6)->isVisibleTo(j.get()));
        QVERIFY(!trevo(7)->isVisibleTo(j.get()));
        QVERIFY(c<QWidget>("sBitBtn49")->isVisibleTo(j.get()));
        escolhe("sCheckBox41");
        QVERIFY(trevo(9)->isVisibleTo(j.get()));
        escolhe("sCheckBox9");
        QVERIFY(!painel->isVisibleTo(j.get()));
    }

    void selecaoRespeitaOTotal() {
        escolhe("sCheckBox41");
        clicaTrevos({1, 2, 3});
        // Clicks past the total are ignored: with two ticked, trevo 3 stays off.
        QCOMPARE(selecionados(), (QList<int>{1, 2}));
        clicaTrevos({2, 9});
        // Clicking a ticked trevo unticks it, which frees the place taken by 9.
        QCOMPARE(selecionados(), (QList<int>{1, 9}));
        QTest::mouseClick(c<QPushButton>("sBitBtn9"), Qt::LeftButton);
        QCOMPARE(selecionados(), QList<int>{});
        // Sortear keeps what is chosen and completes it; a full selection is drawn anew.
        digita("Edit90", 4);
        clicaTrevos({5});
        // Sortear keeps 5 and draws three more to reach the total of 4; pressed again on a full
        // selection it still leaves four.
        QTest::mouseClick(c<QPushButton>("sBitBtn10"), Qt::LeftButton);
        QCOMPARE(selecionados().size(), 4);
        QVERIFY(selecionados().contains(5));
        QTest::mouseClick(c<QPushButton>("sBitBtn10"), Qt::LeftButton);
        QCOMPARE(selecionados().size(), 4);
    }

    void sortearBilheteTrazTrevosNovos() {
        escolhe("sRadioButton13");
        digita("Edit90", 3);
        QTest::mouseClick(c<QPushButton>("sButton8"), Qt::LeftButton);
        QCOMPARE(selecionados().size(), 3);
        // The list is ascending, so a last entry of at most 6 keeps every drawn trevo inside
        // +Milionária's range.
        QVERIFY(selecionados().last() <= 6);
    }

    void regrasDosCampos_data() {
        QTest::addColumn<QString>("jogo");
        QTest::addColumn<QList<int>>("digitado"); // total, per ticket, condition, guarantee, in that order
        QTest::addColumn<QList<int>>("esperado");
        // +Milionária caps the total at 6.
        QTest::newRow("+Milionária: total 8 vira 6")
            << "sRadioButton13" << QList<int>{8, 2, 2, 2} << QList<int>{6, 2, 2, 2};
        QTest::newRow("Euromillions chega a 9")
            << "sCheckBox41" << QList<int>{9, 2, 2, 2} << QList<int>{9, 2, 2, 2};
        QTest::newRow("por bilhete até o total")
            << "sCheckBox41" << QList<int>{3, 5, 2, 2} << QList<int>{3, 3, 2, 2};
        QTest::newRow("garantia até a condição")
            << "sCheckBox41" << QList<int>{4, 2, 1, 2} << QList<int>{4, 2, 1, 1};
    }
    void regrasDosCampos() {
        QFETCH(QString, jogo);
        QFETCH(QList<int>, digitado);
        QFETCH(QList<int>, esperado);
        escolhe(jogo.toLatin1().constData());
        // digitado holds condition at index 2 and guarantee at 3, while criterioTrevos takes
        // guarantee first, hence the swapped indexes.
        criterioTrevos(digitado[0], digitado[1], digitado[3], digitado[2]);
        // Read back in the data table's order so the comparison lines up with esperado.
        const QList<int> lido{c<QSpinBox>("Edit90")->value(), c<QSpinBox>("sSpinEdit17")->value(),
                              c<QSpinBox>("sSpinEdit19")->value(), c<QSpinBox>("sSpinEdit18")->value()};
        QCOMPARE(lido, esperado);
    }

    void gerarMontaTodasAsCombinacoes() {
        maisMilionaria(6);
        criterioTrevos(3, 2, 2, 2);
        clicaTrevos({1, 4, 6});
        QVERIFY(teste::clicaEEspera(*j, "sButton2"));
        // Six numbers at six per ticket make one ticket; three trevos at two per line make C(3,2)
        // = 3 pairs of the ticked 1, 4 and 6.
        QCOMPARE(fechamento()->linhas(), QStringList{QStringLiteral(" 01 02 03 04 05 06")});
        QCOMPARE(trevos()->linhas(),
                 (QStringList{QStringLiteral(" 01 04"), QStringLiteral(" 01 06"), QStringLiteral(" 04 06")}));
    }

    // Trevos that do not number the total are drawn anew before the list is built.
    void gerarCompletaOsTrevos() {
        maisMilionaria(6);
        criterioTrevos(3, 2, 2, 2);
        clicaTrevos({2});
        QVERIFY(teste::clicaEEspera(*j, "sButton2"));
        // Only trevo 2 was ticked against a total of 3, so Gerar draws two more, keeps 2, and
        // builds 3 pairs.
        QCOMPARE(selecionados().size(), 3);
        QVERIFY(selecionados().contains(2));
        QCOMPARE(trevos()->contaLinhas(), 3);
    }

    // The conference counts every ticket with every trevo line of Memo7.
    void conferenciaContaNumerosVezesTrevos() {
        maisMilionaria(7);
        criterioTrevos(3, 2, 2, 2);
        clicaTrevos({1, 4, 6});
        QVERIFY(teste::clicaEEspera(*j, "sButton2"));
        j->mostraPorLegenda(QStringLiteral("Conferência e Resultados"));
        auto* aba = c<AbaConferencia>("sTabSheet5");
        c<QRadioButton>("sCheckBox5")->setChecked(true);
        c<QLineEdit>("MaskEdit1")->setText(QStringLiteral("01 02 03 04 05 06"));
        c<QLineEdit>("MaskEdit2")->setText(QStringLiteral("01 04"));
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        // The conference runs in the background; polls up to 20 s until the tab stops.
        QTRY_VERIFY_WITH_TIMEOUT(!aba->rodando(), 20000);
        // Seven numbers give C(7,6) = 7 tickets, each counted once per trevo line: 1 × 1 = 1 and 1
        // × 2 = 2 at 6 points, 6 × 1 = 6 and 6 × 2 = 12 at 5 points.
        const QStringList r = c<EditorTexto>("Memo3")->linhas();
        // One ticket hits 6 and six hit 5; the trevo lines 01 04, 01 06, 04 06 hit 2, 1 and 1.
        for (const char* linha :
             {"1 acerto(s) de 6 ponto(s) com 2 trevo(s)", "2 acerto(s) de 6 ponto(s) com 1 trevo(s)",
              "6 acerto(s) de 5 ponto(s) com 2 trevo(s)", "12 acerto(s) de 5 ponto(s) com 1 trevo(s)"})
            QVERIFY2(r.contains(QString::fromUtf8(linha)), linha);
    }

    // A closure file's trevo lines that +Milionária cannot draw are left out with the line and the reason;
    // the tickets and the good trevo lines open, and the file stays as the player wrote it.
    void abrirRecusaTrevosForaDoJogo_data() {
        QTest::addColumn<QByteArray>("ruim");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("fora") << QByteArray("MM 01 07") << QStringLiteral("o trevo 07 está fora de 1 a 6");
        QTest::newRow("99") << QByteArray("MM 98 99") << QStringLiteral("o trevo 98 está fora de 1 a 6");
        QTest::newRow("repetido") << QByteArray("MM 03 03") << QStringLiteral("o trevo 03 está repetido");
        QTest::newRow("um só") << QByteArray("MM 05")
                               << QStringLiteral("um bilhete tem ao menos 2 trevos diferentes");
    }
    void abrirRecusaTrevosForaDoJogo() {
        QFETCH(QByteArray, ruim);
        QFETCH(QString, motivo);
        maisMilionaria(7);
        // CRLF lines: the ticket, a good trevo line, then the row under test.
        const QByteArray conteudo = " 01 02 03 04 05 06\r\nMM 01 02\r\n" + ruim + "\r\n";
        {
            QFile f(caminho("mm.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        dialogos::limpaMostradas();
        dialogos::proximoArquivo(caminho("mm.txt"));
        QVERIFY(teste::clicaEEspera(*j, "sButton14"));
        // Exactly one message, naming the file, the rejected line as written and the reason.
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QStringLiteral("Trevos não abertos do arquivo mm.txt, linha \"%1\": %2.")
                                 .arg(QString::fromLatin1(ruim), motivo)});
        QCOMPARE(trevos()->linhas(), QStringList{QStringLiteral(" 01 02")});
        QCOMPARE(fechamento()->contaLinhas(), 1);
        QFile f(caminho("mm.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared byte for byte, CRLFs included, to show opening rewrote nothing.
        QCOMPARE(f.readAll(), conteudo);
    }

    void gerarSemMatrizDoTrevo_data() {
        QTest::addColumn<QString>("jogo");
        QTest::newRow("+Milionária") << "sRadioButton13";
        QTest::newRow("Euromillions") << "sCheckBox41";
    }
    void gerarSemMatrizDoTrevo() {
        QFETCH(QString, jogo);
        escolhe(jogo.toLatin1().constData());
        teste::defineCriterio(*j, 6, 6, 6, 6);
        criterioTrevos(4, 2, 1, 2);
        // No stored matrix exists for these four numbers, so the panel's count is 0.
        QCOMPARE(texto("sLabel33"), QStringLiteral("0"));
        dialogos::limpaMostradas();
        // +Milionária opens the trevo compactor first: it is closed as a player who gives up would.
        QTimer fecha;
        // Every 50 ms the timer closes the active modal widget; the click blocks inside that
        // modal's event loop, where the timer still fires.
        connect(&fecha, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        fecha.start(50);
        QTest::mouseClick(c<QPushButton>("sButton2"), Qt::LeftButton);
        // Stopped once the click returns so it cannot close a later dialog.
        fecha.stop();
        QCOMPARE(dialogos::mostradas(), QStringList{QString::fromUtf8(kMensagemSemMatrizTrevo)});
        QVERIFY(!j->ocupado());
        QCOMPARE(fechamento()->contaLinhas(), 0);
        QCOMPARE(trevos()->contaLinhas(), 0);
    }

    // "Compactar" of the panel opens the compactor on the trevo fields, not on the main criterion.
    void compactarUsaOsCamposDoTrevo() {
        maisMilionaria(6);
        criterioTrevos(5, 3, 2, 2);
        QString titulo;
        QTimer fecha;
        // The title is captured before closing, since the modal compactor is gone once the click
        // returns.
        connect(&fecha, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                titulo = w->windowTitle();
                w->close();
            }
        });
        fecha.start(50);
        QTest::mouseClick(c<QPushButton>("sBitBtn49"), Qt::LeftButton);
        fecha.stop();
        QCOMPARE(titulo, QStringLiteral("Compactador de Matrizes"));
        auto* compactador = j->findChild<JanelaCompactador*>();
        QVERIFY(compactador);
        // The first four values are the trevo fields typed above, not the main criterion set by
        // maisMilionaria.
        QCOMPARE(compactador->parametros(), (ParametrosMatriz{5, 3, 2, 2, 1}));
    }

    // The stored trevo matrix: its count on the panel, its positions mapped onto the chosen trevos.
    void gerarAplicaAMatrizDoTrevo() {
        maisMilionaria(6);
        // Named with the same four numbers later passed to criterioTrevos, with a header count of
        // 2 and two CRLF lines.
        gravaMatriz("Matriz_4_2_1_2.txt", "2 Gerado pelo KEMBRA\r\n 01 04\r\n 02 03\r\n");
        criterioTrevos(4, 2, 1, 2);
        QCOMPARE(texto("sLabel33"), QStringLiteral("2"));
        clicaTrevos({1, 2, 5, 6});
        QVERIFY(teste::clicaEEspera(*j, "sButton2"));
        // Matrix positions map onto the ticked trevos in ascending order (1, 2, 5, 6): "01 04"
        // becomes 01 06 and "02 03" becomes 02 05.
        QCOMPARE(trevos()->linhas(), (QStringList{QStringLiteral(" 01 06"), QStringLiteral(" 02 05")}));
    }

    void matrizIncompativelNaoGera() {
        maisMilionaria(6);
        // Its one line holds three trevos while the criterion puts two on each line.
        gravaMatriz("Matriz_4_2_1_2.txt", "1 Gerado pelo KEMBRA\r\n 01 04 02\r\n");
        criterioTrevos(4, 2, 1, 2);
        clicaTrevos({1, 2, 5, 6});
        dialogos::limpaMostradas();
        QTest::mouseClick(c<QPushButton>("sButton2"), Qt::LeftButton);
        QCOMPARE(dialogos::mostradas().size(), 1);
        QVERIFY(dialogos::mostradas().front().endsWith(
            QStringLiteral("Matriz_4_2_1_2.txt\" não é um arquivo compatível com o KEMBRA. Verifique.")));
        QVERIFY(!j->ocupado());
        QCOMPARE(fechamento()->contaLinhas(), 0);
        QCOMPARE(trevos()->contaLinhas(), 0);
    }

    // Verificar on Euromillions lists every pair of Lucky Stars, whatever the stars' criterion.
    void verificarEuromillionsListaTodasAsEstrelas() {
        escolhe("sCheckBox41");
        teste::defineCriterio(*j, 5, 5, 5, 5);
        teste::defineNumeros(*j, QStringLiteral("01 02 03 04 05"));
        criterioTrevos(3, 2, 2, 2);
        clicaTrevos({2, 5, 8});
        QVERIFY(teste::clicaEEspera(*j, "sButton2"));
        // The criterion changes after Gerar and trevo 9 is added, yet Verificar lists all C(4,2) =
        // 6 pairs of 2, 5, 8 and 9.
        criterioTrevos(4, 2, 1, 2);
        clicaTrevos({9});
        QVERIFY(teste::clicaEEspera(*j, "sButton1"));
        QCOMPARE(trevos()->linhas(),
                 (QStringList{QStringLiteral(" 02 05"), QStringLiteral(" 02 08"), QStringLiteral(" 02 09"),
                              QStringLiteral(" 05 08"), QStringLiteral(" 05 09"), QStringLiteral(" 08 09")}));
    }

    // Every ticket with every trevo line; a line of three trevos counts as three of two.
    void custoContaBilhetesVezesTrevos_data() {
        QTest::addColumn<QList<int>>("trevos"); // total, per ticket
        QTest::addColumn<QByteArray>("matriz"); // Matriz_4_3_2_2.txt, none when empty
        QTest::addColumn<QString>("custo");
        // 7 tickets of 6 numbers, at 6,00.
        QTest::newRow("3 linhas de 2 trevos") << QList<int>{3, 2} << QByteArray() << "126,00";
        // Four lines of three trevos count as 4 × C(3,2) = 12 pairs: 7 × 12 × 6,00 = 504,00.
        QTest::newRow("4 linhas de 3 trevos")
            << QList<int>{4, 3}
            << QByteArray("4 Gerado pelo KEMBRA\r\n 01 02 03\r\n 01 02 04\r\n 01 03 04\r\n 02 03 04\r\n")
            << "504,00";
    }
    void custoContaBilhetesVezesTrevos() {
        QFETCH(QList<int>, trevos);
        QFETCH(QByteArray, matriz);
        QFETCH(QString, custo);
        c<QDoubleSpinBox>("sCurrencyEdit14")->setValue(6.0);
        maisMilionaria(7);
        // An empty matriz writes no file; with a total of 3 at two per line Gerar builds the three
        // pairs itself.
        if (!matriz.isEmpty()) gravaMatriz("Matriz_4_3_2_2.txt", matriz);
        criterioTrevos(trevos[0], trevos[1], 2, 2);
        QVERIFY(teste::clicaEEspera(*j, "sButton2"));
        // C(7,6) = 7: every ticket of six out of seven numbers.
        QCOMPARE(fechamento()->contaLinhas(), 7);
        QCOMPARE(c<QLineEdit>("sEdit37")->text(), custo);
    }
};

QTEST_MAIN(TesteJanelaTrevos)
#include "test_janela_trevos.moc"
