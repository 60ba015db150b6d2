// The Lotogol window driven through its controls' names, with a fake main window.
#include "app/janelas/lotogoljanela.h"
#include "lateral_teste.h"
#include "platform/texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace kembra;
using namespace kembra::teste;

// Each slot runs on a fresh window: init opens it with abre(11) and cleanup closes it, so no test
// sees marks, text or labels left by another.
class TesteLotogol : public BaseLateral<LotogolJanela> {
    Q_OBJECT

private:
    // Ticks per team position the classes of its group ("01 0 2 2 0 + 3 1 + 0").
    void marca(const QString& grupos) {
        // sButton4 is clicked before any box is ticked, so every call starts from the same state
        // rather than adding to the marks of an earlier call in the same test.
        QTest::mouseClick(c<QPushButton>("sButton4"), Qt::LeftButton);
        // The groups are split on single spaces and group t is team position t. A double space
        // would give an empty group that ticks nothing but still moves every later group one
        // position on.
        const QStringList g = grupos.split(QLatin1Char(' '));
        // Each character of a group ticks one box, so a group like "01" or "0123+" marks several
        // classes for one position. The box is Placar(t*5 + class + 1): the group "2" at position
        // 2 ticks Placar13, which the Placar11/Placar13 checks in conferenciaEArquivos rely on.
        for (int t = 0; t < g.size(); ++t)
            for (QChar v : g[t])
                c<QCheckBox>(
                    qPrintable(QStringLiteral("Placar%1").arg(t * 5 + classeGol(char(v.unicode())) + 1)))
                    ->click();
    }

private Q_SLOTS:
    void init() { abre(11); }
    void cleanup() { fecha(); }

    // The whole window fits a 1366 x 728 screen.
    void cabeEm728() {
        // The failure message carries the measured height, so a layout that grows past 728 reports
        // by how much.
        QVERIFY2(j->minimumSizeHint().height() <= 728,
                 qPrintable(QString::number(j->minimumSizeHint().height())));
        QVERIFY(j->minimumSizeHint().width() <= 1366);
    }

    void umValorPorPosicaoGarantiaCinco() {
        marca(QStringLiteral("1 0 2 2 0 + 3 1 + 0"));
        QCOMPARE(c<QLabel>("LabelSimples")->text(), QStringLiteral("10"));
        // A guarantee of 5 out of 5 with nothing doubled leaves exactly one combination.
        digita(*j, "Edit11", QStringLiteral("5"));
        QVERIFY(geraEEspera(*j, "sButton1"));
        QCOMPARE(memo("Memo1"), QStringList{QStringLiteral("1x0 2x2 0x+ 3x1 +x0")});
        QCOMPARE(c<QLabel>("Label24")->text(), QStringLiteral("1"));
        QVERIFY(c<QPlainTextEdit>("Memo1")->isVisibleTo(j.data()));
    }

    void segundoResultadoCoberto() {
        // The group "01" ticks two classes for the first team of match 1, which is why LabelDuplos
        // reads 1.
        marca(QStringLiteral("01 0 2 2 0 + 3 1 + 0"));
        QCOMPARE(c<QLabel>("LabelDuplos")->text(), QStringLiteral("1"));
        // With the guarantee lowered to 4, the generator writes a single line that takes 0 for the
        // doubled position.
        digita(*j, "Edit11", QStringLiteral("4"));
        QVERIFY(geraEEspera(*j, "sButton1"));
        QCOMPARE(memo("Memo1"), QStringList{QStringLiteral("0x0 2x2 0x+ 3x1 +x0")});
        QCOMPARE(c<QLabel>("Label1")->text(), QStringLiteral("2"));
    }

    void garantiaNosLimites() {
        // The field holds its value between 1 and 5: typing 9 leaves 5 and typing 0 leaves 1.
        digita(*j, "Edit11", QStringLiteral("9"));
        QCOMPARE(c<QLineEdit>("Edit11")->text(), QStringLiteral("5"));
        digita(*j, "Edit11", QStringLiteral("0"));
        QCOMPARE(c<QLineEdit>("Edit11")->text(), QStringLiteral("1"));
    }

    void filtroSoDoTerceiroJogo() {
        // Positions 4 and 5 (both teams of match 3) each get "12", which gives 2 x 2 = 4
        // combinations. That is the four lines seen once the filter is switched off.
        marca(QStringLiteral("0 1 2 3 12 12 + 0 1 1"));
        // Blank slots in the pattern mean any score. The list entry and the reloaded pattern show
        // them as "-x-".
        c<QLineEdit>("MaskEdit2")->setText(QStringLiteral(" x   x  1x1  x   x "));
        c<QScrollBar>("sScrollBar2")->setValue(1);
        c<QScrollBar>("sScrollBar1")->setValue(1);
        digita(*j, "sEdit1", QStringLiteral("terceiro"));
        // sBitBtn1 adds the pattern to the list under the name typed in sEdit1. The entry text
        // joins the pattern and its settings with " | ".
        QTest::mouseClick(c<QPushButton>("sBitBtn1"), Qt::LeftButton);
        QCOMPARE(c<QListWidget>("sCheckListBox1")->item(0)->text(),
                 QStringLiteral("-x- -x- 1x1 -x- -x- | 01 | 1 | 1 | "));
        QTest::mouseClick(c<QPushButton>("sBitBtn7"), Qt::LeftButton);
        // With sCheckBox53 on, generation keeps only the combination whose match 3 is 1x1. That is
        // one of the four, and it is compared below.
        c<QCheckBox>("sCheckBox53")->setChecked(true);
        digita(*j, "Edit11", QStringLiteral("5"));
        QVERIFY(geraEEspera(*j, "sButton1"));
        QCOMPARE(memo("Memo1"), QStringList{QStringLiteral("0x1 2x3 1x1 +x0 1x1")});
        // Filtering afterwards gives the same.
        c<QCheckBox>("sCheckBox53")->setChecked(false);
        // Generating again with the filter off gives all four combinations. sBitBtn2 then applies
        // the stored filter to them.
        QVERIFY(geraEEspera(*j, "sButton1"));
        QCOMPARE(memo("Memo1").size(), 4);
        // The same helper used for generation waits for the filter run, which ends as a running
        // operation.
        QVERIFY(teste::geraEEspera(*j, "sBitBtn2"));
        QCOMPARE(memo("Memo1"), QStringList{QStringLiteral("0x1 2x3 1x1 +x0 1x1")});
        // The labels read 4 and 3. The four generated lines less the single line that passes
        // leaves three.
        QCOMPARE(c<QLabel>("sLabel7")->text(), QStringLiteral("4"));
        QCOMPARE(c<QLabel>("sLabel8")->text(), QStringLiteral("3"));
        // Selecting the name loads the pattern.
        c<QLineEdit>("MaskEdit2")->clear();
        auto* nomes = c<QListWidget>("sCheckListBox2");
        // The click goes to the viewport at the centre of the item's rectangle, so the list
        // receives a real mouse press on that row rather than a programmatic selection.
        QTest::mouseClick(nomes->viewport(), Qt::LeftButton, {},
                          nomes->visualItemRect(nomes->item(0)).center());
        QCOMPARE(c<QLineEdit>("MaskEdit2")->text(), QStringLiteral("-x- -x- 1x1 -x- -x-"));
    }

    void conferenciaEArquivos() {
        // Two full tickets, each 19 characters long, are written to the test folder.
        QVERIFY(gravaArquivoTexto(
            pasta.filePath(QStringLiteral("gol.txt")),
            {QStringLiteral("1x0 2x2 0x+ 3x1 +x0"), QStringLiteral("1x0 0x0 0x0 0x0 0x0")}));
        // The queued path is what the file dialog opened by sButton5 returns, so the load needs no
        // user input.
        dialogos::proximoArquivo(pasta.filePath(QStringLiteral("gol.txt")));
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        QCOMPARE(memo("Memo1").size(), 2);
        QCOMPARE(c<QLabel>("Label1")->text(), QStringLiteral("2"));
        // The boxes of every score read: match 2's first team scored 2 in one ticket and 0 in the other.
        QVERIFY(c<QCheckBox>("Placar11")->isChecked());
        QVERIFY(c<QCheckBox>("Placar13")->isChecked());
        QVERIFY(!c<QCheckBox>("Placar12")->isChecked());
        // The two tickets agree at positions 0, 1, 4 and 9 and differ at the other six, so six
        // positions carry two classes.
        QCOMPARE(c<QLabel>("LabelDuplos")->text(), QStringLiteral("6"));

        // The result field stays disabled until sCheckBox52 is checked, so that box is set before
        // the text is entered.
        QVERIFY(!c<QLineEdit>("MaskEdit1")->isEnabled());
        c<QCheckBox>("sCheckBox52")->setChecked(true);
        c<QLineEdit>("MaskEdit1")->setText(QStringLiteral("1x0 2x2 0x+ 3x1 +x1"));
        c<QCheckBox>("sCheckBoxDetalhar")->setChecked(true);
        QTest::mouseClick(c<QPushButton>("sButton7"), Qt::LeftButton);
        // Ticket 1 matches the result in matches 1 to 4 and misses +x0 against +x1, which gives 4
        // hits. Ticket 2 matches only 1x0, which gives 1. The histogram then counts one ticket at
        // 1 hit and one at 4.
        QCOMPARE(memo("Memo2"),
                 (QStringList{QStringLiteral("Conferência:"), QStringLiteral("1x0 2x2 0x+ 3x1 +x1"),
                              QString(), QStringLiteral("1x0 2x2 0x+ 3x1 +x0 = 4 acerto(s)"),
                              QStringLiteral("1x0 0x0 0x0 0x0 0x0 = 1 acerto(s)"), QString(),
                              QStringLiteral("0 acerto.: 0"), QStringLiteral("1 acerto.: 1"),
                              QStringLiteral("2 acertos: 0"), QStringLiteral("3 acertos: 0"),
                              QStringLiteral("4 acertos: 1"), QStringLiteral("5 acertos: 0")}));

        // A line with four matches is 15 characters long instead of 19. The load rejects it whole,
        // so Memo1 stays empty, the message names the 19 columns, and the doubled count drops back
        // to 0.
        QVERIFY(gravaArquivoTexto(pasta.filePath(QStringLiteral("ruim.txt")),
                                  {QStringLiteral("1x0 2x2 0x+ 3x1")}));
        dialogos::proximoArquivo(pasta.filePath(QStringLiteral("ruim.txt")));
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        QVERIFY(memo("Memo1").isEmpty());
        QVERIFY(algumaMensagemCom(QStringLiteral(
            "19 colunas em cada linha. \n\nExemplo de um arquivo do KEMBRA:\n+x+ 1x0 +x2 0x0 3x2")));
        QCOMPARE(c<QLabel>("LabelDuplos")->text(), QStringLiteral("0"));
    }

    void imprimeNoVolante() {
        // The capture records the print previews the window builds: their count, the model name
        // and the values of each sheet.
        CapturaPrevia previa;
        // With nothing in Memo1, printing only yields the message and builds no preview.
        QCOMPARE(imprimeEMensagens(*j),
                 QStringList{QStringLiteral("Não há combinações disponíveis para a impressão.")});
        c<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("1x0 2x2 0x+ 3x1 +x0\n0x0 0x0 0x0 0x0 0x0"));
        c<QComboBox>("ComboBox2")->setCurrentIndex(2);
        c<QLineEdit>("Edit12")->setText(QStringLiteral("Turma do Gol"));
        QVERIFY(imprimeEMensagens(*j).isEmpty());
        QCOMPARE(previa.previas, 1);
        QCOMPARE(previa.modelo, std::string("RelLotogol"));
        QCOMPARE(previa.folhas.size(), std::size_t(2));
        // This is the first ticket with the "x"s and spaces removed, one character for each placar
        // field of sheet 0.
        const char placares[] = "10220+31+0";
        for (int n = 0; n < 10; ++n)
            QCOMPARE(previa.valores(
                         0, qPrintable(QStringLiteral("placar-%1").arg(n + 1, 2, 10, QLatin1Char('0')))),
                     QString(QLatin1Char(placares[n])));
        // Sheet 1 holds the second ticket, whose last score is 0.
        QCOMPARE(previa.valores(1, "placar-10"), QStringLiteral("0"));
        QCOMPARE(previa.valores(0, "valor"), QStringLiteral("R$ 2,00"));
        QCOMPARE(previa.texto(0, "identificacao"), QStringLiteral("Turma do Gol"));

        // A bet value the slip does not have prints as the first one.
        c<QComboBox>("ComboBox2")->setEditText(QStringLiteral("R$ 7,00"));
        QVERIFY(imprimeEMensagens(*j).isEmpty());
        QCOMPARE(previa.valores(1, "valor"), QStringLiteral("R$ 0,50"));
        QCOMPARE(c<QComboBox>("ComboBox2")->currentText(), QStringLiteral("R$ 0,50"));
    }

    void naoImprimeDuranteAGeracao() {
        // All five classes at every position make a large generation, so it is still running when
        // the print is tried.
        marca(QStringLiteral("0123+ 0123+ 0123+ 0123+ 0123+ 0123+ 0123+ 0123+ 0123+ 0123+"));
        digita(*j, "Edit11", QStringLiteral("4"));
        QCOMPARE(imprimeDuranteAGeracao(*j, "sButton1", "sButton2"),
                 QStringList{QStringLiteral("Aperte PARAR para poder imprimir.")});
    }

    void simulacaoComSortearCompletar() {
        // After sButton3, LabelSimples reads 10, so every position has exactly one class marked.
        QTest::mouseClick(c<QPushButton>("sButton3"), Qt::LeftButton);
        QCOMPARE(c<QLabel>("LabelSimples")->text(), QStringLiteral("10"));
        c<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("1x0 2x2 0x+ 3x1 +x0"));
        QTest::mouseClick(c<QPushButton>("sButton7"), Qt::LeftButton);
        // No result was entered, so the check runs against a drawn one. Because the draw varies,
        // only its heading and the fact that the next line parses as a Lotogol result are checked.
        QCOMPARE(memo("Memo2").value(0), QStringLiteral("Resultado Simulado:"));
        QVERIFY(leResultadoLotogol(memo("Memo2").value(1).toStdString()).has_value());
    }
};

// Q_OBJECT sits in this .cpp, so the moc output is included by hand below QTEST_MAIN.
QTEST_MAIN(TesteLotogol)
#include "test_janela_lotogol.moc"
