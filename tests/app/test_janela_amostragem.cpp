// "Verificar garantia" on a closure far too large to enumerate: the question, the sample, Completar.
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/editortexto.h"
#include "janela_teste.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <algorithm>

using namespace kembra;

// Every test builds the same 60-number closure of twelve ten-number tickets. Each one queues the
// answers to the window's questions through dialogos before pressing Verificar garantia
// (sButton1).
class TesteJanelaAmostragem : public QObject, private teste::BaseJanela {
    Q_OBJECT

private:
    // 60 numbers, 2 if 10: C(60, 10) = 75.394.027.566 draws. Twelve tickets of ten leave about one draw in
    // twenty thousand uncovered.
    void preparaFechamento() {
        teste::defineCriterio(*j, 60, 10, 2, 10);
        QStringList numeros;
        for (int n = 1; n <= 60; ++n)
            numeros << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        teste::defineNumeros(*j, numeros.join(QLatin1Char(' ')));
        QStringList linhas;
        // A fixed seed makes the twelve tickets the same on every run.
        std::uint32_t x = 12345;
        while (linhas.size() < 12) {
            QList<int> l;
            while (l.size() < 10) {
                // A linear congruential step on 32 bits that wraps. Bits 16 and up are used for
                // the number, reduced to 1..60.
                x = x * 1103515245u + 12345u;
                const int n = 1 + static_cast<int>((x >> 16) % 60);
                // Repeated numbers are skipped, so each ticket has ten distinct numbers.
                if (!l.contains(n)) l << n;
            }
            std::sort(l.begin(), l.end());
            QString t;
            for (int n : l)
                t += QStringLiteral(" %1").arg(n, 2, 10, QLatin1Char('0'));
            linhas << t;
        }
        fechamento()->defineLinhas(linhas);
    }
    // Returns the sampling question among the messages shown, or an empty string if it was never
    // asked.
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

    // Refusing the sample ends at once: no estimate, the editor unchanged, the window idle.
    void recusadaNaoVerifica() {
        preparaFechamento();
        const QStringList antes = fechamento()->linhas();
        dialogos::proximaResposta(false);
        QVERIFY(teste::clicaEEspera(*j, "sButton1", 0));
        QVERIFY(pergunta().endsWith(QStringLiteral(" (75.394.027.566 sorteios). Estimar por amostragem?")));
        QVERIFY(!texto("Label2").contains(QStringLiteral("Estimativa")));
        QCOMPARE(fechamento()->linhas(), antes);
        QVERIFY(!j->ocupado());
    }

    void estimaPorAmostragem() {
        preparaFechamento();
        const QStringList antes = fechamento()->linhas();
        dialogos::proximaResposta(true);
        // Ten million sampled draws get a 120 s limit.
        QVERIFY(teste::clicaEEspera(*j, "sButton1", 120000));
        QVERIFY(!pergunta().isEmpty());
        const QString rotulo = texto("Label2");
        static const QRegularExpression linha(QStringLiteral(
            "^Estimativa por amostragem: [0-9]+,[0-9]{4} % cobertos \\(intervalo de 99 %: [0-9]+,[0-9]{4} % a "
            "[0-9]+,[0-9]{4} %\\) em 10\\.000\\.000 sorteios de 75\\.394\\.027\\.566\\.$"));
        // Only the first line of the label must match. The uncovered draws follow on later lines.
        QVERIFY2(linha.match(rotulo.split(QLatin1Char('\n')).first()).hasMatch(), qPrintable(rotulo));
        QVERIFY(!rotulo.contains(QStringLiteral("não repetidos")));
        // The uncovered draws share one wrapped line: the editor keeps its height.
        QVERIFY2(rotulo.count(QLatin1Char('\n')) <= 3, qPrintable(rotulo));
        // A sample never shows the guarantee as proved.
        QVERIFY(c<QLabel>("Image15")->isHidden());
        QCOMPARE(fechamento()->linhas(), antes);
        QVERIFY(!j->ocupado());
    }

    void completarNaAmostra() {
        preparaFechamento();
        const int antes = fechamento()->contaLinhas();
        c<QCheckBox>("sSlider6")->setChecked(true);
        // The answers are used in order: yes to the first sample, then no when asked to estimate
        // again after completing.
        dialogos::proximaResposta(true);  // sample
        dialogos::proximaResposta(false); // not again
        QVERIFY(teste::clicaEEspera(*j, "sButton1", 120000));
        const QString rotulo = texto("Label2");
        QVERIFY2(rotulo.contains(QStringLiteral("Completado por amostragem: ")), qPrintable(rotulo));
        // Completar appends tickets for the sampled draws left uncovered, so the count must grow.
        QVERIFY(fechamento()->contaLinhas() > antes);
        bool ofereceu = false;
        for (const QString& m : dialogos::mostradas())
            ofereceu = ofereceu || m.endsWith(QStringLiteral("Estimar de novo por amostragem?"));
        QVERIFY(ofereceu);
        QVERIFY(c<QLabel>("Image15")->isHidden());
    }
};

QTEST_MAIN(TesteJanelaAmostragem)
#include "test_janela_amostragem.moc"
