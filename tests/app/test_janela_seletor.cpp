// The number selector: grid clicks, digits, the game catalogue and pictures, field parsing, Sortear and Espelho.
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/editortexto.h"
#include "janela_teste.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace kembra;

// initTestCase enters the work folder once, and each slot builds its own window and drops it in
// cleanup.
class TesteJanelaSeletor : public QObject, private teste::BaseJanela {
    Q_OBJECT

    void megasena() { QTest::mouseClick(c<QToolButton>("Image3"), Qt::LeftButton); }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    void cliqueNaGradeCicla() {
        // With one fixed number allowed, a grid button cycles from variable to fixed to unselected
        // on successive clicks.
        criterio(12, 6, 4, 6, 1);
        auto* b5 = c<QToolButton>("sSpeedButton5");
        QTest::mouseClick(b5, Qt::LeftButton);
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("05"));
        QCOMPARE(texto("Label20"), QStringLiteral("1"));
        // The second click moves 05 from edit9 to edit11. The total in Label23 stays at 1.
        QTest::mouseClick(b5, Qt::LeftButton);
        QCOMPARE(c<QLineEdit>("edit11")->text().trimmed(), QStringLiteral("05"));
        QCOMPARE(texto("Label17"), QStringLiteral("1"));
        QCOMPARE(texto("Label23"), QStringLiteral("1"));
        QTest::mouseClick(b5, Qt::LeftButton);
        QCOMPARE(texto("Label23"), QStringLiteral("0"));
    }

    void algarismosExpandem() {
        criterio(12, 6, 4, 6, 2);
        for (const char* nome : {"sSpeedButton103", "sSpeedButton104", "sSpeedButton114", "sSpeedButton115"})
            QTest::mouseClick(c<QToolButton>(nome), Qt::LeftButton);
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("01 02 11 12"));
        QCOMPARE(c<QSpinBox>("Edit10")->value(), 0);
        QCOMPARE(c<QToolButton>("sSpeedButton103")->property("tag").toInt(), 1);
        QCOMPARE(texto("Label20"), QStringLiteral("0")); // the grid waits for "Expandir algarismos"
        QTest::mouseClick(c<QPushButton>("sBitBtn22"), Qt::LeftButton);
        QCOMPARE(texto("Label20"), QStringLiteral("4"));
        // sBitBtn20 sets the digit button's tag back to 0, and sBitBtn21 checks sSpeedButton114.
        QTest::mouseClick(c<QPushButton>("sBitBtn20"), Qt::LeftButton);
        QCOMPARE(c<QToolButton>("sSpeedButton103")->property("tag").toInt(), 0);
        QTest::mouseClick(c<QPushButton>("sBitBtn21"), Qt::LeftButton);
        QVERIFY(c<QToolButton>("sSpeedButton114")->isChecked());
    }

    void megasenaAplicaOCatalogo() {
        QTest::mouseClick(c<QToolButton>("Image3"), Qt::LeftButton);
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("MS"));
        QVERIFY(c<QRadioButton>("sCheckBox9")->isChecked());
        // Choosing the game applies its catalogue defaults: 12 / 6 / 4 if 6, no fixed numbers, and
        // a maximum of 60.
        QCOMPARE(c<QSpinBox>("Edit1")->value(), 12);
        QCOMPARE(c<QSpinBox>("Edit2")->value(), 6);
        QCOMPARE(c<QSpinBox>("Edit5")->value(), 4);
        QCOMPARE(c<QSpinBox>("Edit6")->value(), 6);
        QCOMPARE(c<QSpinBox>("Edit10")->value(), 0);
        QCOMPARE(c<QSpinBox>("Edit1")->maximum(), 60);
        QCOMPARE(texto("sLabel91"), QStringLiteral("Rateio de 6"));
        QCOMPARE(texto("sLabel92"), QStringLiteral("Rateio de 5"));
        QCOMPARE(texto("sLabel93"), QStringLiteral("Rateio de 4"));
        QVERIFY(c<QLabel>("sLabel94")->isHidden());
        QVERIFY(!c<QLabel>("sLabel93")->isHidden());
        // Its own picture is highlighted and every picture keeps its place.
        QVERIFY(c<QToolButton>("Image3")->isChecked());
        QVERIFY(c<QToolButton>("Image3")->isVisibleTo(j.get()));
        QVERIFY(!c<QToolButton>("Image1")->isChecked());
        QCOMPARE(texto("sLabel61"), QStringLiteral("Fechamento irregular"));
        // Leaving the field with a new value validates again.
        auto* e1 = c<QSpinBox>("Edit1");
        e1->setFocus();
        e1->selectAll();
        // The value is typed and then Tab leaves the field, which is what makes sLabel78 update.
        QTest::keyClicks(e1, QStringLiteral("10"));
        QTest::keyClick(e1, Qt::Key_Tab);
        QCOMPARE(texto("sLabel78"), QStringLiteral("Mínimo teórico = 1,83"));
        int visiveis = 0;
        // Each visible grid button must be one of 1 to 60, and its tag must equal its own index.
        for (int i = 1; i <= 100; ++i) {
            auto* b = c<QToolButton>(QStringLiteral("sSpeedButton%1").arg(i).toUtf8().constData());
            if (b->isVisibleTo(j.get())) {
                ++visiveis;
                QVERIFY(i <= 60); // six full rows
                QCOMPARE(b->property("tag").toInt(), i);
            }
        }
        QCOMPARE(visiveis, 60);
        // Buttons numbered above 100 are digit buttons. For this game sSpeedButton109 shows and
        // sSpeedButton110 is hidden.
        QVERIFY(!c<QToolButton>("sSpeedButton110")->isVisibleTo(j.get())); // no tens digit 7
        QVERIFY(c<QToolButton>("sSpeedButton109")->isVisibleTo(j.get()));
    }

    void lotofacilUsaGradeCincoPorCinco() {
        c<QRadioButton>("sCheckBox8")->click();
        int visiveis = 0;
        for (int linha = 0; linha < 10; ++linha)
            for (int coluna = 0; coluna < 10; ++coluna) {
                // Buttons are named on a 10 x 10 layout, but the tags count on 5 x 5.
                // sSpeedButton11 is row 1, column 0, so its tag is 1 * 5 + 0 + 1 = 6.
                const int posicao = linha * 10 + coluna + 1;
                auto* b = c<QToolButton>(QStringLiteral("sSpeedButton%1").arg(posicao).toUtf8().constData());
                if (!b->isVisibleTo(j.get())) continue;
                ++visiveis;
                QVERIFY(linha < 5 && coluna < 5);
                QCOMPARE(b->property("tag").toInt(), linha * 5 + coluna + 1);
            }
        QCOMPARE(visiveis, 25);
        // Clicking the button in row 2, column 1 chooses number 6.
        QTest::mouseClick(c<QToolButton>("sSpeedButton11"), Qt::LeftButton);
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed().left(2), QStringLiteral("06"));
    }

    void figuraDuranteGeracaoNaoMuda() {
        criterio(40, 6, 5, 6);
        // The generation is started, and the window is still busy when the game buttons are
        // clicked.
        gera(0);
        QVERIFY(j->ocupado());
        QTest::mouseClick(c<QToolButton>("Image3"), Qt::LeftButton);
        c<QRadioButton>("sCheckBox9")->click();
        // Both clicks during the run are ignored, so the game stays OU and Edit1 stays 40.
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("OU"));
        QCOMPARE(c<QSpinBox>("Edit1")->value(), 40);
        // The spy is attached before para() so the end of the run is caught.
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        j->para();
        QVERIFY(fim.wait(2000));
    }

    void campoComLetrasOuZerosAEsquerda() {
        c<QRadioButton>("sCheckBox9")->click();
        auto* e1 = c<QSpinBox>("Edit1");
        e1->setFocus();
        // processEvents delivers the focus change before selectAll and the typed keys.
        QApplication::processEvents();
        e1->selectAll();
        QTest::keyClicks(e1, QStringLiteral("abc"));
        QTest::keyClick(e1, Qt::Key_Tab);
        // Letters are rejected, and Edit1 keeps Megasena's default of 12.
        QCOMPARE(e1->value(), 12);
        e1->setFocus();
        e1->selectAll();
        QTest::keyClicks(e1, QStringLiteral("007"));
        QTest::keyClick(e1, Qt::Key_Tab);
        // Leading zeros are dropped from the shown text, and the value is read as 7.
        QCOMPARE(e1->text(), QStringLiteral("7"));
        QCOMPARE(e1->value(), 7);
    }

    void sortearEEspelho() {
        criterio(12, 6, 4, 6, 2);
        // Sortear fills the selection: 10 variable numbers, the 12 to bet less 2 fixed, plus the 2
        // fixed ones.
        QTest::mouseClick(c<QPushButton>("sButton8"), Qt::LeftButton);
        QCOMPARE(texto("Label20"), QStringLiteral("10"));
        QCOMPARE(texto("Label17"), QStringLiteral("2"));
        QTest::mouseClick(c<QPushButton>("sButton41"), Qt::LeftButton);
        // After Espelho, Label20 and Edit1 both read 88, so the amount to bet follows the new
        // selection.
        QCOMPARE(texto("Label20"), QStringLiteral("88"));
        QCOMPARE(c<QSpinBox>("Edit1")->value(), 88);
        // sButton7 empties the selection, so the total in Label23 drops to 0 and edit9 is blank.
        QTest::mouseClick(c<QPushButton>("sButton7"), Qt::LeftButton);
        QCOMPARE(texto("Label23"), QStringLiteral("0"));
        QVERIFY(c<QLineEdit>("edit9")->text().trimmed().isEmpty());
    }

    // Numbers outside the game's pool are refused when typed and left out when read.
    void numerosForaDoUniverso() {
        megasena();
        // Earlier dialogs are cleared after switching game, so the comparison sees only the
        // out-of-range message.
        dialogos::limpaMostradas();
        teste::defineNumeros(*j, QStringLiteral("01 02 61"), QStringLiteral("00"));
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("01 02"));
        QCOMPARE(c<QLineEdit>("edit11")->text(), QString());
        QCOMPARE(
            dialogos::mostradas(),
            QStringList{QStringLiteral("Números fora do universo de 1 a 60 não foram marcados: 61 00.")});

        // The file is written through caminho, so it lands in the test folder.
        QFile f(caminho("fora.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(" 01 02 03 04 05 06\r\n 01 02 03 04 05 61\r\n 07 08 09 10 11 00\r\n");
        f.close();
        dialogos::limpaMostradas();
        dialogos::proximoArquivo(caminho("fora.txt"));
        // clicaEEspera waits for the load, which leaves one valid line and reports the two it
        // skipped.
        QVERIFY(teste::clicaEEspera(*j, "sButton14"));
        QCOMPARE(fechamento()->linhas(), QStringList{QStringLiteral(" 01 02 03 04 05 06")});
        QVERIFY(dialogos::mostradas().contains(
            QStringLiteral("2 bilhete(s) com números fora do universo de 1 a 60 ignorado(s).")));
        QCOMPARE(c<QSpinBox>("Edit1")->value(), 6);
    }
};

QTEST_MAIN(TesteJanelaSeletor)
#include "test_janela_seletor.moc"
