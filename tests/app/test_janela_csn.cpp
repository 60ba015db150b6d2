// The CSN window driven through its controls.
#include "app/janelas/janelacsn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace kembra;

namespace {

// Looks a control up by its object name; qFatal stops the whole run when none is found, so a
// renamed control fails at once instead of handing a null pointer to the checks.
template <typename T> T* controle(QObject& j, const char* nome) {
    T* w = j.findChild<T*>(QLatin1StringView(nome));
    if (!w) qFatal("controle %s não encontrado", nome);
    return w;
}

// Typing a value and leaving the field.
void digita(QSpinBox* s, int v) {
    s->setValue(v);
    // setValue alone does not emit editingFinished, so the signal is raised by hand as if the user
    // had left the field.
    Q_EMIT s->editingFinished();
}

} // namespace

class TesteFormCsn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives n, k, a CSN, the expected combination and the count; for 60 and 6 the count
    // is C(60, 6) = 50.063.860, written with dots as group separators.
    void combinacaoDoCsn_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("csn");
        QTest::addColumn<QString>("combinacao");
        QTest::addColumn<QString>("possibilidades");
        QTest::newRow("primeiro") << 60 << 6 << 1 << " 01 02 03 04 05 06"
                                  << "50.063.860";
        // CSN 2 moves only the last number, from 06 to 07.
        QTest::newRow("segundo") << 60 << 6 << 2 << " 01 02 03 04 05 07"
                                 << "50.063.860";
        // CSN 55 is the last combination starting 01 02 03 04 05: the sixth number runs from 06
        // (CSN 1) through 60, which is 55 values.
        QTest::newRow("55") << 60 << 6 << 55 << " 01 02 03 04 05 60"
                            << "50.063.860";
        QTest::newRow("último") << 60 << 6 << 50063860 << " 55 56 57 58 59 60"
                                << "50.063.860";
        // The number 100 is written with two digits as 00, and C(100, 5) = 75.287.520, so the last
        // CSN gives the top five numbers.
        QTest::newRow("00") << 100 << 5 << 75287520 << " 96 97 98 99 00"
                            << "75.287.520";
        QTest::newRow("lotofácil") << 25 << 15 << 3268760 << " 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25"
                                   << "3.268.760";
    }
    void combinacaoDoCsn() {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(int, csn);
        QFETCH(QString, combinacao);
        QFETCH(QString, possibilidades);
        // n and k are typed first so the count label is current before the CSN is typed, and the
        // CSN is read back to show that the field's maximum did not clamp it.
        JanelaCSN j;
        j.show();
        digita(controle<QSpinBox>(j, "sSpinEdit1"), n);
        digita(controle<QSpinBox>(j, "sSpinEdit2"), k);
        QCOMPARE(controle<QLabel>(j, "sLabel3")->text(), possibilidades);
        digita(controle<QSpinBox>(j, "sSpinEdit3"), csn);
        QCOMPARE(controle<QSpinBox>(j, "sSpinEdit3")->value(), csn);
        QTest::mouseClick(controle<QPushButton>(j, "sButton1"), Qt::LeftButton);
        QCOMPARE(controle<QLineEdit>(j, "sEdit1")->text(), combinacao);
    }

    void limitesDoCampoEBotoesDesligados() {
        JanelaCSN j;
        j.show();
        auto* csn = controle<QSpinBox>(j, "sSpinEdit3");
        // Starts from the largest CSN for 60 and 6, so lowering n must pull the field's value down
        // together with its maximum.
        digita(csn, 50063860);
        // k above N comes down to N; the CSN field follows the new count.
        digita(controle<QSpinBox>(j, "sSpinEdit1"), 7);
        // With n = 7 and k = 6 there are C(7, 6) = 7 combinations, so the CSN field's maximum and
        // its clamped value both become 7.
        QCOMPARE(controle<QSpinBox>(j, "sSpinEdit2")->value(), 6);
        QCOMPARE(controle<QLabel>(j, "sLabel3")->text(), QStringLiteral("7"));
        QCOMPARE(csn->maximum(), 7);
        QCOMPARE(csn->value(), 7);
        digita(controle<QSpinBox>(j, "sSpinEdit1"), 5);
        QCOMPARE(controle<QSpinBox>(j, "sSpinEdit2")->value(), 5);
        // C(100, 20) does not fit the 32-bit field.
        digita(controle<QSpinBox>(j, "sSpinEdit1"), 100);
        digita(controle<QSpinBox>(j, "sSpinEdit2"), 20);
        QCOMPARE(controle<QLabel>(j, "sLabel3")->text(), QStringLiteral("535.983.370.403.809.682.970"));
        QVERIFY(!controle<QPushButton>(j, "sButton1")->isEnabled());
        QVERIFY(!controle<QPushButton>(j, "sButton2")->isEnabled());
        digita(controle<QSpinBox>(j, "sSpinEdit2"), 6);
        QVERIFY(controle<QPushButton>(j, "sButton1")->isEnabled());
        QVERIFY(controle<QPushButton>(j, "sButton2")->isEnabled());
    }

    void aleatorioEscreveOCsnESuaCombinacao() {
        JanelaCSN j;
        // A fixed seed of 5 makes the drawn CSN the same on every run.
        j.defineAleatorio(std::make_unique<AleatorioPadrao>(5));
        j.show();
        QTest::mouseClick(controle<QPushButton>(j, "sButton2"), Qt::LeftButton);
        const int sorteado = controle<QSpinBox>(j, "sSpinEdit3")->value();
        const QString combinacao = controle<QLineEdit>(j, "sEdit1")->text();
        QVERIFY(sorteado >= 1 && sorteado <= 50063860);
        // Asking for the same CSN gives the same combination.
        controle<QLineEdit>(j, "sEdit1")->clear();
        QTest::mouseClick(controle<QPushButton>(j, "sButton1"), Qt::LeftButton);
        QCOMPARE(controle<QLineEdit>(j, "sEdit1")->text(), combinacao);
        QCOMPARE(j.windowTitle(), QStringLiteral("Gerar combinação pelo CSN"));
    }

    // A Lotofácil combination (15 numbers) is read whole in the window as it opens.
    void combinacaoLongaCabeNoCampo() {
        JanelaCSN j;
        // The values are set before the window is shown and without editingFinished, and the size
        // hint is applied before showing, so the width check measures the field as it first opens.
        controle<QSpinBox>(j, "sSpinEdit1")->setValue(25);
        controle<QSpinBox>(j, "sSpinEdit2")->setValue(15);
        controle<QSpinBox>(j, "sSpinEdit3")->setValue(3268760);
        QTest::mouseClick(controle<QPushButton>(j, "sButton1"), Qt::LeftButton);
        j.resize(j.sizeHint());
        j.show();
        auto* campo = controle<QLineEdit>(j, "sEdit1");
        QCOMPARE(campo->text().simplified(), QStringLiteral("11 12 13 14 15 16 17 18 19 20 21 22 23 24 25"));
        // The text's pixel width must stay under the field's width, so none of the 15 numbers is
        // scrolled out of view.
        QVERIFY(campo->fontMetrics().horizontalAdvance(campo->text()) < campo->width());
        // The spin box shows its value with dots as group separators.
        QCOMPARE(controle<QSpinBox>(j, "sSpinEdit3")->text(), QStringLiteral("3.268.760"));
    }
};

QTEST_MAIN(TesteFormCsn)
#include "test_janela_csn.moc"
