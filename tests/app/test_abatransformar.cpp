// "Transformar": the filtered game reduced below the guarantee, and handed back to the closure.
#include "janela_teste.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "core/bilhete.h"

using namespace kembra;

// Each test gets the window that abreJanela opens in init, and cleanup resets it so the next test
// starts from a new one; entraNaPasta and saiDaPasta run once around the whole case.
class TesteAbaTransformar : public QObject, private teste::BaseJanela {
    Q_OBJECT

    EditorTexto* transformados() { return c<EditorTexto>("sMemo2"); }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    // Of the three closure lines, the second shares five numbers with the first; the expected
    // result keeps the first and third, so the total label reads 2.
    void mantemOsDistantesETransfere() {
        teste::defineCriterio(*j, 13, 6, 5, 6);
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06"), QStringLiteral(" 01 02 03 04 05 07"),
                               QStringLiteral(" 08 09 10 11 12 13")});
        QVERIFY(teste::clicaEEspera(*j, "sBitBtn29"));
        QCOMPARE(transformados()->linhas(),
                 QStringList({QStringLiteral(" 01 02 03 04 05 06"), QStringLiteral(" 08 09 10 11 12 13")}));
        QCOMPARE(texto("sLabel16"), QStringLiteral("Total: 2"));
        QCOMPARE(fechamento()->contaLinhas(), 3); // the closure is untouched until Transferir

        // sBitBtn30 copies the transformed lines into the closure and, as asserted below, switches
        // the tabs to sTabSheet2.
        QTest::mouseClick(c<QPushButton>("sBitBtn30"), Qt::LeftButton);
        QCOMPARE(fechamento()->linhas(), transformados()->linhas());
        QCOMPARE(texto("Label2"), QStringLiteral("2 bilhete(s) na tela de fechamento"));
        QCOMPARE(j->findChild<QTabWidget*>()->currentWidget()->objectName(), QStringLiteral("sTabSheet2"));
    }

    // A long game stops on Parar and keeps what it had kept.
    void pararInterrompe() {
        teste::defineCriterio(*j, 22, 6, 6, 6);
        QStringList linhas;
        std::vector<int> pos = {1, 2, 3, 4, 5, 6};
        // A do-while, so the starting set 1..6 is written before proximaCombinacao advances pos;
        // each number is zero-padded, 1 giving " 01".
        do {
            QString l;
            for (int n : pos)
                l += QStringLiteral(" %1").arg(n, 2, 10, QLatin1Char('0'));
            linhas << l;
        } while (proximaCombinacao(pos, 22));
        fechamento()->defineLinhas(linhas);
        // The spy exists before the click, and the check below looks at it before waiting, so an
        // emission that comes before wait() is not missed.
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        QTest::mouseClick(c<QPushButton>("sBitBtn29"), Qt::LeftButton);
        QTRY_VERIFY(c<QPushButton>("sButton3")->isEnabled());
        QTest::mouseClick(c<QPushButton>("sButton3"), Qt::LeftButton);
        QVERIFY(!fim.isEmpty() || fim.wait(20000));
        QVERIFY(transformados()->contaLinhas() > 0);
        // Between zero and all the input lines: the run was cut short but kept its partial result.
        QVERIFY(transformados()->contaLinhas() < linhas.size());
    }

    void fechamentoVazioDaTotalZero() {
        // A leftover line shows that the output is emptied, not just left alone, when the closure
        // is empty.
        transformados()->defineLinhas({QStringLiteral(" 01 02")});
        fechamento()->defineLinhas({});
        QVERIFY(teste::clicaEEspera(*j, "sBitBtn29"));
        QCOMPARE(transformados()->contaLinhas(), 0);
        QCOMPARE(texto("sLabel16"), QStringLiteral("Total: 0"));
    }
};

QTEST_MAIN(TesteAbaTransformar)
#include "test_abatransformar.moc"
