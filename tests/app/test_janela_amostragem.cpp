// "Verificar garantia" on a closure far too large to enumerate: the question, the sample, Completar.
#include "app/dialogos.h"
#include "app/tform1.h"
#include "app/tsynedit.h"
#include "janela_teste.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

using namespace kembra;

class TesteJanelaAmostragem : public QObject, private teste::BaseJanela {
    Q_OBJECT

private:
    // 80 numbers, 2 if 10: C(80, 10) = 1.646.492.110.120 draws. Twenty tickets of ten leave about one draw in
    // ten thousand uncovered.
    void preparaFechamento() {
        teste::defineCriterio(*j, 80, 10, 2, 10);
        QStringList numeros;
        for (int n = 1; n <= 80; ++n)
            numeros << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        teste::defineNumeros(*j, numeros.join(QLatin1Char(' ')));
        QStringList linhas;
        for (int b = 0; b < 20; ++b) {
            QStringList l;
            for (int i = 0; i < 10; ++i)
                l << QStringLiteral("%1").arg(1 + (b * 37 + i * 8 + b / 8) % 80, 2, 10, QLatin1Char('0'));
            l.sort();
            linhas << QLatin1Char(' ') + l.join(QLatin1Char(' '));
        }
        linhas.removeDuplicates();
        memo1()->defineLinhas(linhas);
    }
    QString pergunta() const {
        for (const QString& m : dialogos::mostradas())
            if (m.startsWith(QStringLiteral("Verificação completa levaria cerca de "))) return m;
        return {};
    }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    void recusadaNaoVerifica() {
        preparaFechamento();
        const QStringList antes = memo1()->linhas();
        dialogos::proximaResposta(false);
        QVERIFY(teste::clicaEEspera(*j, "sButton1", 0));
        QVERIFY(pergunta().endsWith(QStringLiteral(" (1.646.492.110.120 sorteios). Estimar por amostragem?")));
        QVERIFY(!texto("Label2").contains(QStringLiteral("Estimativa")));
        QCOMPARE(memo1()->linhas(), antes);
        QVERIFY(!j->ocupado());
    }

    void estimaPorAmostragem() {
        preparaFechamento();
        const QStringList antes = memo1()->linhas();
        dialogos::proximaResposta(true);
        QVERIFY(teste::clicaEEspera(*j, "sButton1", 120000));
        QVERIFY(!pergunta().isEmpty());
        const QString rotulo = texto("Label2");
        static const QRegularExpression linha(QStringLiteral(
            "^Estimativa por amostragem: [0-9]+,[0-9]{4} % cobertos \\(intervalo de 99 %: [0-9]+,[0-9]{4} % a "
            "[0-9]+,[0-9]{4} %\\) em 10\\.000\\.000 sorteios de 1\\.646\\.492\\.110\\.120\\.$"));
        QVERIFY2(linha.match(rotulo.split(QLatin1Char('\n')).first()).hasMatch(), qPrintable(rotulo));
        QVERIFY(!rotulo.contains(QStringLiteral("não repetidos")));
        // A sample never shows the guarantee as proved.
        QVERIFY(c<QLabel>("Image15")->isHidden());
        QCOMPARE(memo1()->linhas(), antes);
        QVERIFY(!j->ocupado());
    }

    void completarNaAmostra() {
        preparaFechamento();
        const int antes = memo1()->contaLinhas();
        c<QCheckBox>("sSlider6")->setChecked(true);
        dialogos::proximaResposta(true);  // sample
        dialogos::proximaResposta(false); // not again
        QVERIFY(teste::clicaEEspera(*j, "sButton1", 120000));
        const QString rotulo = texto("Label2");
        QVERIFY2(rotulo.contains(QStringLiteral("Completado por amostragem: ")), qPrintable(rotulo));
        QVERIFY(memo1()->contaLinhas() > antes);
        bool ofereceu = false;
        for (const QString& m : dialogos::mostradas())
            ofereceu = ofereceu || m.endsWith(QStringLiteral("Estimar de novo por amostragem?"));
        QVERIFY(ofereceu);
        QVERIFY(c<QLabel>("Image15")->isHidden());
    }
};

QTEST_MAIN(TesteJanelaAmostragem)
#include "test_janela_amostragem.moc"
