// The Super Sete window driven through its controls' names, with a fake main window.
#include "app/janelas/supersetejanela.h"
#include "lateral_teste.h"
#include "platform/texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

using namespace kembra;
using namespace kembra::teste;

// Drives the Super Sete window as a player would, finding each control by object name through
// c<T>() and checking the texts, counts and previews it shows. Each test runs between abre in init
// and fecha in cleanup. Most tests build a digit pattern with marca, type into Edit11 and run
// generation through geraEEspera, then read Memo1 and the count labels. Others fill Memo1 directly
// to exercise keep entries, conferência, file loading, the results download from a local fake
// server and printing into a captured preview.
class TesteSuperSete : public BaseLateral<SuperSeteJanela> {
    Q_OBJECT

private:
    // Ticks the digits of each column's group ("57 0 1 3 2 9 4").
    void marca(const QString& grupos) {
        // sButton4 is clicked before any tick; numerosAcimaDeSeteSoComTodasAsColunas and
        // grupoUmDeDuasEntradas call marca again with overlapping digits and expect only the new
        // pattern, which relies on this click leaving no earlier ticks.
        QTest::mouseClick(c<QPushButton>("sButton4"), Qt::LeftButton);
        // Groups split on single spaces and match columns by position, so a leading space makes an
        // empty first group: " 0" ticks nothing in column 1 and digit 0 in column 2, and an empty
        // string ticks nothing.
        const QStringList g = grupos.split(QLatin1Char(' '));
        // Each box is named Digito(col*10 + digit + 1): column 1 digit 0 is Digito1, column 2
        // digit 7 is Digito18, column 7 digit 4 is Digito65.
        for (int col = 0; col < g.size(); ++col)
            for (QChar d : g[col])
                c<QCheckBox>(qPrintable(QStringLiteral("Digito%1").arg(col * 10 + d.digitValue() + 1)))
                    ->click();
    }
    // Uses sButton1 as the start button; callers wrap the result in QVERIFY before reading
    // anything the run produced.
    bool geraEEspera() { return teste::geraEEspera(*j, "sButton1"); }

    // Compared whole against each successful print's messages in imprimeNoVolante, so any change
    // of wording fails there.
    static QString avisoImpressao() {
        return QStringLiteral(
            "Impressão em ajuste ainda, não foi validado nas lotéricas. Este módulo da Super "
            "Sete está em desenvolvimento. Não relate erros ou necessidade de ajustes sobre "
            "esta impressão para o desenvolvedor.");
    }

private Q_SLOTS:
    void init() { abre(5); }
    void cleanup() { fecha(); }

    void umDigitoPorColunaUmBilhete() {
        marca(QStringLiteral("5 0 1 3 2 9 4"));
        // MaskEdit2 lists the same box numbers the ticks used, in column order: 5 in column 1
        // gives 06, 0 in column 2 gives 11, 4 in column 7 gives 65.
        QCOMPARE(c<QLineEdit>("MaskEdit2")->text(), QStringLiteral("06 11 22 34 43 60 65"));
        digita(*j, "Edit11", QStringLiteral("7"));
        QVERIFY(geraEEspera());
        // Each column is written as three slots with unused ones padded by x; one digit in every
        // column yields exactly one ticket.
        QCOMPARE(memo("Memo1"), QStringList{QStringLiteral("5xx 0xx 1xx 3xx 2xx 9xx 4xx")});
        QCOMPARE(c<QLabel>("Label24")->text(), QStringLiteral("1"));
        QCOMPARE(c<QLabel>("Label1")->text(), QStringLiteral("1"));
    }

    // The bar shows the finished run, then rests, so the next look at the window does not read a run in progress.
    void barraVoltaAoRepousoAposGerar() {
        marca(QStringLiteral("5 0 1 3 2 9 4"));
        digita(*j, "Edit11", QStringLiteral("7"));
        QVERIFY(geraEEspera());
        auto* barra = c<QProgressBar>("sGauge1");
        // Full right after the run; QTRY then polls for up to 8000 ms until the bar is back at its
        // minimum.
        QCOMPARE(barra->value(), barra->maximum());
        QTRY_COMPARE_WITH_TIMEOUT(barra->value(), barra->minimum(), 8000);
    }

    void segundoResultadoCoberto() {
        marca(QStringLiteral("57 0 1 3 2 9 4"));
        // LabelColuna1 counts column 1's ticks: 5 and 7 give 2.
        QCOMPARE(c<QLabel>("LabelColuna1")->text(), QStringLiteral("2"));
        digita(*j, "Edit11", QStringLiteral("6"));
        QVERIFY(geraEEspera());
        QCOMPARE(memo("Memo1").size(), 1);
        // Two digits in column 1 and one elsewhere give 2 × 1 × 1 × 1 × 1 × 1 × 1 = 2 outcomes, of
        // which Memo1 keeps a single ticket.
        QCOMPARE(c<QLabel>("Label1")->text(), QStringLiteral("2")); // outcomes walked
    }

    void numerosAcimaDeSeteSoComTodasAsColunas() {
        marca(QStringLiteral("57 01"));
        // Only two columns are ticked, so with 4 digits chosen the cap stays at 7.
        QCOMPARE(c<QSpinBox>("sSpinEdit2")->maximum(), 7);
        marca(QStringLiteral("57 01 1 3 2 9 4"));
        // With all seven columns ticked, 2 + 2 + 5 × 1 = 9 digits lift the cap to 9.
        QCOMPARE(c<QSpinBox>("sSpinEdit2")->maximum(), 9);
        c<QSpinBox>("sSpinEdit2")->setValue(9);
        digita(*j, "Edit11", QStringLiteral("5"));
        QVERIFY(geraEEspera());
        for (const auto& l : memo("Memo1"))
            QCOMPARE(l.count(QLatin1Char('x')), 21 - 9);
        // Adds digit 0 to column 1, making 10 ticks, yet the cap stays at 9.
        c<QCheckBox>("Digito1")->click(); // column 1: digits 0, 5, 7
        QCOMPARE(c<QSpinBox>("sSpinEdit2")->maximum(), 9);
        marca(QStringLiteral("5 0 1 3 2 9 4"));
        // Back to one digit per column, 7 ticks: the value 9 chosen earlier follows down to 7.
        QCOMPARE(c<QSpinBox>("sSpinEdit2")->value(), 7);
    }

    void sortearCompletaSoAsColunasVazias() {
        marca(QStringLiteral("57"));
        // Sortear fills the six empty columns with one digit each and leaves column 1's two ticks
        // as they were.
        QTest::mouseClick(c<QPushButton>("sButton3"), Qt::LeftButton);
        QCOMPARE(c<QLabel>("LabelColuna1")->text(), QStringLiteral("2"));
        for (int col = 2; col <= 7; ++col)
            QCOMPARE(c<QLabel>(qPrintable(QStringLiteral("LabelColuna%1").arg(col)))->text(),
                     QStringLiteral("1"));
    }

    void grupoUmDeDuasEntradas() {
        c<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("5xx 0xx 1xx 3xx 2xx 9xx 4xx\n"
                                                                "6xx 1xx 1xx 3xx 2xx 9xx 4xx\n"
                                                                "5xx 1xx 1xx 3xx 2xx 9xx 4xx"));
        const auto cadastra = [&](const char* nome, const char* modo, const QString& grupos, int minimo,
                                  int maximo) {
            marca(grupos);
            c<QRadioButton>(modo)->setChecked(true);
            c<QScrollBar>("sScrollBar2")->setValue(maximo);
            c<QScrollBar>("sScrollBar1")->setValue(minimo);
            digita(*j, "sEdit1", QString::fromUtf8(nome));
            QTest::mouseClick(c<QPushButton>("sBitBtn1"), Qt::LeftButton);
        };
        cadastra("cinco", "sRadioButton1", QStringLiteral("5"), 1, 1);
        cadastra("grupo", "sRadioButton3", QString(), 1, 1);
        // The leading space leaves column 1 empty, so this entry ticks column 2 digit 0, box
        // Digito11.
        cadastra("zero", "sRadioButton1", QStringLiteral(" 0"), 1, 1);
        auto* nomes = c<QListWidget>("sCheckListBox2");
        QCOMPARE(nomes->item(0)->text(), QStringLiteral("CINCO")); // capitals on leaving
        // Row 1 is the second entry registered, "grupo", before it is moved.
        QCOMPARE(c<QListWidget>("sCheckListBox1")->item(1)->text(), QStringLiteral(" | 03 | 1 | 1 | "));
        // The group must come first: move it up.
        nomes->setCurrentRow(1);
        QTest::mouseClick(c<QPushButton>("sBitBtnCima"), Qt::LeftButton);
        QCOMPARE(nomes->item(0)->text(), QStringLiteral("GRUPO"));
        QCOMPARE(nomes->currentRow(), 0);
        nomes->setCurrentRow(2);
        // Row 2 is now ZERO; selecting it ticks column 2 digit 0 again, so MaskEdit2 shows box 1 ×
        // 10 + 0 + 1 = 11.
        QCOMPARE(c<QLineEdit>("MaskEdit2")->text(), QStringLiteral("11")); // selecting ticks its pattern
        QTest::mouseClick(c<QPushButton>("sBitBtn7"), Qt::LeftButton);
        QVERIFY(teste::geraEEspera(*j, "sBitBtn2"));
        // The first ticket satisfies both keep entries, the second none, the third exactly one.
        QCOMPARE(memo("Memo1"), QStringList{QStringLiteral("5xx 1xx 1xx 3xx 2xx 9xx 4xx")});
        // Three tickets went in and one stayed, so 3 and 2 match the tickets read and those left
        // out.
        QCOMPARE(c<QLabel>("sLabel7")->text(), QStringLiteral("3"));
        QCOMPARE(c<QLabel>("sLabel8")->text(), QStringLiteral("2"));
        QCOMPARE(c<QLabel>("Label24")->text(), QStringLiteral("1"));
    }

    void conferenciaEOnline() {
        c<QPlainTextEdit>("Memo1")->setPlainText(
            QStringLiteral("5xx 07x 1xx 3xx 29x 9xx 4xx\n3xx 5xx 1xx 5xx 2xx 7xx 4xx"));
        QTest::mouseClick(c<QPushButton>("sButton9"), Qt::LeftButton);
        QCOMPARE(memo("Memo2").value(0), QStringLiteral("36 2 10 25 19 69 35 51 68"));
        c<QCheckBox>("sCheckBox52")->setChecked(true);
        c<QLineEdit>("MaskEdit1")->setText(QStringLiteral("3 5 1 5 2 7 4"));
        c<QCheckBox>("sCheckBoxDetalhar")->setChecked(true);
        QTest::mouseClick(c<QPushButton>("sButton7"), Qt::LeftButton);
        const QStringList m = memo("Memo2");
        QCOMPARE(m.value(0), QStringLiteral("Conferência:"));
        // The second ticket equals the result in every column, so it scores all 7.
        QVERIFY(m.contains(QStringLiteral("3xx 5xx 1xx 5xx 2xx 7xx 4xx = 7 acerto(s)")));
        // Against 3 5 1 5 2 7 4 the first ticket hits only column 3 (1), column 5 (2 among 2 and
        // 9) and column 7 (4): 3 hits.
        QVERIFY(m.contains(QStringLiteral("5xx 07x 1xx 3xx 29x 9xx 4xx = 3 acerto(s)")));
        QCOMPARE(m.last(), QStringLiteral("7 acertos: 1"));
        // A result of three digits instead of seven is refused with a message.
        c<QLineEdit>("MaskEdit1")->setText(QStringLiteral("3 5 1"));
        QTest::mouseClick(c<QPushButton>("sButton7"), Qt::LeftButton);
        QVERIFY(algumaMensagemCom(QStringLiteral("Resultado inválido")));
    }

    void ultimoResultadoDaApi() {
        ServidorLateral s;
        // The fake server answers the Super Sete API path with a saved result, and p.base points
        // the window at it.
        s.respostas["/portaldeloterias/api/supersete/"] = dadosTeste("caixa-api/supersete_745.json");
        p.base = s.base();
        QSignalSpy fim(j.data(), &JanelaLateral::downloadsTerminados);
        QTest::mouseClick(c<QPushButton>("BaixarResultado"), Qt::LeftButton);
        // Waits up to 20 s for downloadsTerminados before reading the filled result and the ticked
        // sCheckBox52.
        QVERIFY(fim.wait(20000));
        QCOMPARE(c<QLineEdit>("MaskEdit1")->text(), QStringLiteral("3 5 1 5 2 7 4"));
        QVERIFY(c<QCheckBox>("sCheckBox52")->isChecked());
    }

    void arquivoInvalido() {
        QVERIFY(
            gravaArquivoTexto(pasta.filePath(QStringLiteral("ss.txt")),
                              {QStringLiteral("5xx 07x 1xx 3xx 29x 9xx 4xx"), QStringLiteral("5xx 07x")}));
        // The next file dialog returns this path, so sButton5 loads it with no user input.
        dialogos::proximoArquivo(pasta.filePath(QStringLiteral("ss.txt")));
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        // One short line rejects the whole file: Memo1 stays empty.
        QVERIFY(memo("Memo1").isEmpty());
        QVERIFY(algumaMensagemCom(QStringLiteral("27 colunas")));
        QVERIFY(gravaArquivoTexto(pasta.filePath(QStringLiteral("ss.txt")),
                                  {QStringLiteral("5xx 07x 1xx 3xx 29x 9xx 4xx")}));
        dialogos::proximoArquivo(pasta.filePath(QStringLiteral("ss.txt")));
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        // Cells with several digits tick only the first: "07x" gives column 2 digit 0 (11), "29x"
        // column 5 digit 2 (43).
        QCOMPARE(c<QLineEdit>("MaskEdit2")->text(),
                 QStringLiteral("06 11 22 34 43 60 65")); // first digit of each cell
    }

    void imprimeNoVolante() {
        CapturaPrevia previa;
        // With Memo1 empty, printing stops at a message and opens no preview.
        QCOMPARE(imprimeEMensagens(*j),
                 QStringList{QStringLiteral("Não há combinações disponíveis para a impressão.")});
        QCOMPARE(previa.previas, 0);

        c<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("135 0xx 1xx 3xx 29x 9xx 4xx"));
        c<QComboBox>("sComboBox1")->setCurrentIndex(2);
        c<QLineEdit>("Edit12")->setText(QStringLiteral("Grupo Sete"));
        QCOMPARE(imprimeEMensagens(*j), QStringList{avisoImpressao()});
        QCOMPARE(previa.previas, 1);
        QCOMPARE(previa.modelo, std::string("RelSuperSete2020"));
        QCOMPARE(previa.folhas.size(), std::size_t(1));
        const struct {
            const char* campo;
            const char* celulas;
        } casos[] = {
            {"coluna-1", "1 3 5"}, {"coluna-2", "0"},   {"coluna-5", "2 9"}, {"coluna-7", "4"},
            {"quantidade", "7"},   {"teimosinha", "6"}, {"dezena", ""},      {"unidade", ""},
        };
        // Each field is read from sheet 0; dezena and unidade stay empty until the pool is ticked.
        for (const auto& k : casos)
            QCOMPARE(previa.valores(0, k.campo), QString::fromUtf8(k.celulas));
        QCOMPARE(previa.texto(0, "identificacao"), QStringLiteral("Grupo Sete"));

        // The pool brings the Teimosinha back to one and prints its shares.
        c<QCheckBox>("sCheckBox75")->setChecked(true);
        // Ticking the pool sets the Teimosinha combo to "1" and disables it, so teimosinha prints
        // empty.
        QCOMPARE(c<QComboBox>("sComboBox1")->currentText(), QStringLiteral("1"));
        QVERIFY(!c<QComboBox>("sComboBox1")->isEnabled());
        c<QSpinBox>("sSpinEdit1")->setValue(12);
        QCOMPARE(imprimeEMensagens(*j), QStringList{avisoImpressao()});
        QVERIFY(previa.valores(0, "teimosinha").isEmpty());
        // The 12 shares print as tens digit 1 and units digit 2, and the title carries the same
        // count.
        QCOMPARE(previa.valores(0, "dezena"), QStringLiteral("1"));
        QCOMPARE(previa.valores(0, "unidade"), QStringLiteral("2"));
        QCOMPARE(previa.texto(0, "titulo"), QStringLiteral("Bolão Super Sete (12 Cotas)"));
    }

    void naoImprimeDuranteAGeracao() {
        // Every digit in every column makes a run long enough to still be going when the print is
        // attempted.
        marca(QStringLiteral("0123456789 0123456789 0123456789 0123456789 0123456789 0123456789 0123456789"));
        digita(*j, "Edit11", QStringLiteral("5"));
        QCOMPARE(imprimeDuranteAGeracao(*j, "sButton1", "sButton2"),
                 QStringList{QStringLiteral("Aperte PARAR para poder imprimir.")});
    }
};

QTEST_MAIN(TesteSuperSete)
#include "test_janela_supersete.moc"
