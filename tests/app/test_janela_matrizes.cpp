// Stored matrices: listed per game, generating through one, saving the smaller after a verification, the
// guarantee check before saving, and "Criar Matriz".
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/editortexto.h"
#include "janela_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace kembra;

// initTestCase enters the work folder once for the whole class. Each slot gets a fresh
// JanelaPrincipal from abreJanela, and cleanup resets it.
class TesteJanelaMatrizes : public QObject, private teste::BaseJanela {
    Q_OBJECT

    QString pastaMatrizes() const { return pasta.filePath(QStringLiteral("Kembra_Matrizes")); }
    // A failing QVERIFY here returns only from this helper, but QtTest still records the failure
    // for the running test. The matrix folder must already exist, so callers recreate it first.
    void escreveMatriz(const QString& nome, const QByteArray& conteudo) {
        QFile f(pastaMatrizes() + QLatin1Char('/') + nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    void matrizesListadasESelecionadas() {
        // Each test wipes and recreates the matrix folder, so only the files it writes can be
        // listed or overwritten.
        QDir(pastaMatrizes()).removeRecursively();
        QDir().mkpath(pastaMatrizes());
        // The name's five fields become the list text "12 / 6 / 4 se 6 prêmios 3". The first line
        // holds the ticket count, and the text after it is what sLabel54 shows. Lines end in CRLF.
        escreveMatriz(QStringLiteral("Matriz_12_6_4_6_3.txt"),
                      "1 Gerado pelo KEMBRA\r\n01 02 03 04 05 06\r\n");
        // This file is left out of the Megasena list, which therefore counts one item.
        escreveMatriz(QStringLiteral("Matriz_80_10_4_6.txt"), "1\r\n01 02 03 04 05 06 07 08 09 10\r\n");
        c<QRadioButton>("sCheckBox9")->click(); // Megasena lists on selection
        auto* lista = c<QComboBox>("sComboBox3");
        QCOMPARE(lista->count(), 1);
        QCOMPARE(lista->itemText(0), QStringLiteral("12 / 6 / 4 se 6 prêmios 3"));
        QCOMPARE(texto("sLabel46"), QStringLiteral("1"));
        lista->setCurrentIndex(0);
        // escolheMatriz is called directly so the chosen item is applied without waiting for a
        // signal.
        j->escolheMatriz();
        QCOMPARE(c<QSpinBox>("sEdit40")->value(), 3);
        QCOMPARE(texto("sLabel43"), QStringLiteral("1"));
        QCOMPARE(texto("sLabel54"), QStringLiteral("Gerado pelo KEMBRA"));
        QVERIFY(c<QCheckBox>("sCheckBox18")->isChecked());
        QVERIFY(c<QCheckBox>("sSlider4")->isChecked());
    }

    void geraPelaMatrizComFixos() {
        QDir(pastaMatrizes()).removeRecursively();
        QDir().mkpath(pastaMatrizes());
        // 8 variable numbers, 4 per ticket plus the 2 fixed ones.
        escreveMatriz(QStringLiteral("Matriz_8_4_2_4.txt"), "2\r\n01 02 03 04\r\n05 06 07 08\r\n");
        criterio(10, 6, 4, 6, 2);
        numeros(QStringLiteral("11 12 13 14 15 16 17 18"), QStringLiteral("01 99"));
        j->testecampos();
        QCOMPARE(texto("sLabel43"), QStringLiteral("2"));
        c<QCheckBox>("sCheckBox18")->setChecked(true);
        gera();
        QCOMPARE(fechamento()->linhas(),
                 (QStringList{QStringLiteral(" 01 11 12 13 14 99"), QStringLiteral(" 01 15 16 17 18 99")}));
        QCOMPARE(
            texto("sLabel1"),
            QStringLiteral(
                "Matriz carregada. Aperte o botão Classificar fechamento para retirar as duplicidades."));
        confereDestravada();

        // An index beyond the 8 variable numbers makes the file incompatible: nothing is kept.
        escreveMatriz(QStringLiteral("Matriz_8_4_2_4.txt"), "2\r\n01 02 03 04\r\n05 06 07 09\r\n");
        gera();
        QCOMPARE(fechamento()->contaLinhas(), 0);
        QVERIFY(dialogos::mostradas().last().endsWith(
            QStringLiteral(" não é um arquivo compatível com o KEMBRA. Verifique.")));
        confereDestravada();
    }

    void verificacaoCompletaSalvaAMenorMatriz() {
        QDir(pastaMatrizes()).removeRecursively();
        QDir().mkpath(pastaMatrizes());
        criterio(8, 4, 3, 4);
        numeros(QStringLiteral("01 02 03 04 05 06 07 08"));
        // A single ticket stands in as the closure the verification checks and then saves.
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04")});
        c<QCheckBox>("sSlider6")->setChecked(true);
        c<QCheckBox>("sCheckBox17")->setChecked(true);
        QVERIFY(c<QCheckBox>("sSlider3")->isChecked()); // the same setting, shown twice
        verifica();
        // The verification reports full coverage, and only then is the matrix file expected to
        // exist.
        QVERIFY(texto("Label2").contains(QStringLiteral("100,000000%")));
        QFile f(pastaMatrizes() + QStringLiteral("/Matriz_8_4_3_4.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Splitting on '\n' leaves the '\r' of each CRLF line, and trimmed() removes it before
        // comparing.
        const QList<QByteArray> linhas = f.readAll().split('\n');
        QCOMPARE(linhas.first().trimmed(),
                 QByteArray::number(fechamento()->contaLinhas()) + " Gerado pelo KEMBRA");
        QCOMPARE(linhas.at(1).trimmed(), QByteArray("01 02 03 04"));
        QCOMPARE(texto("sLabel43"), QString::number(fechamento()->contaLinhas()));
    }

    void conferenciaDaMatrizNoExecutorComParar() {
        QDir(pastaMatrizes()).removeRecursively();
        QDir().mkpath(pastaMatrizes());
        // 50 numbers, guarantee 3 if 6: the check before saving goes through millions of 6-sets.
        criterio(50, 6, 3, 6);
        QStringList todos;
        for (int n = 1; n <= 50; ++n)
            todos << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        numeros(todos.join(QLatin1Char(' ')));
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06")});
        // The same text that reveals sBitBtn6 in criarMatrizSoComOCodigo.
        c<QLineEdit>("Edit7")->setText(QStringLiteral("60427"));
        // The spy is attached before the click so an early finish is still caught.
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        QTest::mouseClick(c<QPushButton>("sBitBtn6"), Qt::LeftButton);
        // The window stays free and Parar works while the check runs.
        QVERIFY(j->ocupado());
        QVERIFY(c<QPushButton>("sButton3")->isEnabled());
        QTest::mouseClick(c<QPushButton>("sButton3"), Qt::LeftButton);
        // The signal may already have fired before wait() is reached, and wait() would then block
        // for a second emission. Checking isEmpty first covers both cases.
        QVERIFY(!fim.isEmpty() || fim.wait(20000));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Matriz não gravada: a conferência da garantia foi interrompida."));
        QVERIFY(!QFile::exists(pastaMatrizes() + QStringLiteral("/Matriz_50_6_3_6.txt")));
        confereDestravada();
    }

    // After a verification the matrix is written only over a larger one, decided on the file stored when it
    // writes: a smaller matrix written meanwhile stays. "Criar Matriz" replaces whatever is stored.
    void matrizDaVerificacaoNaoSubstituiUmaMenor() {
        QDir(pastaMatrizes()).removeRecursively();
        QDir().mkpath(pastaMatrizes());
        criterio(8, 4, 3, 4);
        numeros(QStringLiteral("01 02 03 04 05 06 07 08"));
        // Every 4 of the 8 numbers: 70 tickets, covered whatever the draw.
        const auto dd = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        // Four nested loops with strictly rising indexes give every 4-subset once: C(8,4) = 70
        // lines.
        QStringList todas;
        for (int a = 1; a <= 8; ++a)
            for (int b = a + 1; b <= 8; ++b)
                for (int x = b + 1; x <= 8; ++x)
                    for (int y = x + 1; y <= 8; ++y)
                        todas << QStringLiteral(" %1 %2 %3 %4").arg(dd(a), dd(b), dd(x), dd(y));
        fechamento()->defineLinhas(todas);
        const QString arquivo = pastaMatrizes() + QStringLiteral("/Matriz_8_4_3_4.txt");
        // The stored file claims 5 tickets, fewer than the closure's 70, so the verification path
        // must leave it.
        escreveMatriz(QStringLiteral("Matriz_8_4_3_4.txt"), "5 Outra\r\n01 02 03 04\r\n");
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        j->gravaMatrizDoFechamento(true);
        QVERIFY(!fim.isEmpty() || fim.wait(20000));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Matriz não salva: a matriz guardada tem 5 bilhete(s)."));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("5 Outra"));
        // The file is closed so the reopening below reads what the second save wrote.
        f.close();
        // The spy is cleared so the first save's emission cannot satisfy the second wait.
        fim.clear();
        j->gravaMatrizDoFechamento(false);
        QVERIFY(!fim.isEmpty() || fim.wait(20000));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("70 Gerado pelo KEMBRA"));
        // The replacement is written under the same name with no other file beside it.
        QCOMPARE(QDir(pastaMatrizes()).entryList(QDir::Files), QStringList{QStringLiteral("Matriz_8_4_3_4.txt")});
        confereDestravada();
    }

    void criarMatrizSoComOCodigo() {
        auto* criar = c<QPushButton>("sBitBtn6");
        QVERIFY(criar->isHidden());
        c<QLineEdit>("Edit7")->setText(QStringLiteral("60427"));
        // Any other text hides the button again, including the same digits with one more appended.
        QVERIFY(!criar->isHidden());
        c<QLineEdit>("Edit7")->setText(QStringLiteral("604270"));
        QVERIFY(criar->isHidden());
    }
};

QTEST_MAIN(TesteJanelaMatrizes)
#include "test_janela_matrizes.moc"
