// Faults found by review, each shown through the window as a player meets it.
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/janelas/janelafiltros.h"
#include "app/comum/editortexto.h"
#include "janela_teste.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace kembra;

class TesteJanelaRevisao : public QObject, private teste::BaseJanela {
    Q_OBJECT

    void criterio(int apostar, int marcado, int garantia, int condicao, int fixo = 0) {
        teste::defineCriterio(*j, apostar, marcado, garantia, condicao, fixo);
    }
    void geraDezNumeros() {
        // Ten numbers, 6 marked, guarantee 6 if 6: only every 6-set covers it, so C(10,6) = 210
        // lines.
        criterio(10, 6, 6, 6);
        teste::defineNumeros(*j, QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
        QVERIFY(teste::clicaEEspera(*j, "sButton2"));
        QCOMPARE(fechamento()->contaLinhas(), 210);
    }
    void megasena() { QTest::mouseClick(c<QToolButton>("Image3"), Qt::LeftButton); }
    // A fresh window reading the given stored values.
    void reabreCom(const QList<std::pair<QString, QString>>& valores) {
        // The old window is destroyed before its ini file is removed and rewritten.
        j.reset();
        QFile::remove(caminho("kembra.ini"));
        {
            // The inner scope destroys the QSettings, which writes the values to disk before the
            // new window reads the file.
            QSettings s(caminho("kembra.ini"), QSettings::IniFormat);
            for (const auto& [chave, valor] : valores)
                s.setValue(chave, valor);
        }
        j = std::make_unique<JanelaPrincipal>(caminho("kembra.ini"));
        j->show();
    }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    // A click that takes the focus out of the editor runs after the correction, not into a busy window.
    void cliqueAposEdicaoNaoSePerde() {
        criterio(10, 3, 3, 3);
        // Unpadded, out of order, with one duplicate line. The correction pads and sorts the
        // lines, drops the duplicate, and the label counts 2 kept and 1 excluded.
        fechamento()->defineLinhas({QStringLiteral("7 8 9"), QStringLiteral("1 2 3"), QStringLiteral("7 8 9")});
        c<QCheckBox>("sCheckBox28")->setChecked(true);
        fechamento()->setFocus();
        // Focus arrives through the event loop, so it is polled instead of checked at once.
        QTRY_VERIFY(fechamento()->hasFocus());
        // The click takes the focus away from the editor. That runs the correction first, and the
        // button's action runs after it.
        QTest::mouseClick(c<QPushButton>("sButton15"), Qt::LeftButton);
        QCOMPARE(fechamento()->linhas(), (QStringList{QStringLiteral(" 01 02 03"), QStringLiteral(" 07 08 09")}));
        QCOMPARE(texto("Label2"), QStringLiteral("2 bilhete(s) ordenados e 1 excluído(s) da duplicidade."));
        QVERIFY(!j->ocupado());
    }

    // Desfazer takes back typing only: a generated closure stays.
    void desfazerNaoApagaFechamentoGerado() {
        geraDezNumeros();
        c<QCheckBox>("sCheckBox28")->setChecked(true);
        // Undo straight after generating leaves the 210 lines, so the generated text is outside
        // the undo history.
        fechamento()->undo();
        QCOMPARE(fechamento()->contaLinhas(), 210);
        fechamento()->moveCursor(QTextCursor::End);
        QTest::keyClicks(fechamento(), QStringLiteral("x"));
        // The second undo removes only the typed "x".
        fechamento()->undo();
        QCOMPARE(fechamento()->contaLinhas(), 210);
        QVERIFY(!fechamento()->toPlainText().endsWith(QLatin1Char('x')));
    }

    // The correction keeps fixed numbers fixed, and Verificar then keeps the selection.
    void correcaoMantemFixos() {
        criterio(5, 3, 3, 3, 2);
        teste::defineNumeros(*j, QStringLiteral("01 02 03"), QStringLiteral("09 10"));
        // Every line carries the two fixed numbers 09 and 10 next to one variable number.
        fechamento()->defineLinhas({QStringLiteral("1 9 10"), QStringLiteral("2 9 10"), QStringLiteral("3 9 10")});
        c<QCheckBox>("sCheckBox28")->setChecked(true);
        // The signal is emitted directly, as leaving the editor would, and the correction runs
        // until the window is no longer busy.
        Q_EMIT fechamento()->saiuDoEditor();
        QTRY_VERIFY(!j->ocupado());
        // The counts stay at 3 variable and 2 fixed, and the fixed field still reads "09 10".
        QCOMPARE(texto("Label20"), QStringLiteral("3"));
        QCOMPARE(texto("Label17"), QStringLiteral("2"));
        QCOMPARE(c<QLineEdit>("edit11")->text(), QStringLiteral("09 10"));
        QVERIFY(teste::clicaEEspera(*j, "sButton1"));
        QVERIFY(dialogos::mostradas().isEmpty()); // nothing to redraw
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("01 02 03"));
    }

    // A selection that does not match is replaced only when the player agrees.
    void verificarPerguntaAntesDeSortear() {
        criterio(10, 3, 3, 3);
        // Four numbers selected against 10 to bet do not match the criterion, which is what
        // triggers the question.
        teste::defineNumeros(*j, QStringLiteral("01 02 03 04"));
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03")});
        QVERIFY(teste::clicaEEspera(*j, "sButton1"));
        QCOMPARE(dialogos::mostradas().size(), 1);
        QVERIFY(
            dialogos::mostradas().first().startsWith(QStringLiteral("Os números selecionados (4 a cercar")));
        // After the single question the numbers stay as typed and Label2 reads 0.
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("01 02 03 04"));
        QCOMPARE(texto("Label2"), QStringLiteral("0"));
    }

    // Numbers outside the game's pool are refused when typed and left out when read.
    void numerosForaDoUniverso() {
        megasena();
        dialogos::limpaMostradas();
        // 61 is above Megasena's 60 and 00 is below 1, so neither is kept, and the fixed field
        // ends up empty.
        teste::defineNumeros(*j, QStringLiteral("01 02 61"), QStringLiteral("00"));
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("01 02"));
        QCOMPARE(c<QLineEdit>("edit11")->text(), QString());
        QCOMPARE(
            dialogos::mostradas(),
            QStringList{QStringLiteral("Números fora do universo de 1 a 60 não foram marcados: 61 00.")});

        QFile f(caminho("fora.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Of the three lines, the second holds 61 and the third holds 00, so only the first
        // survives the load.
        f.write(" 01 02 03 04 05 06\r\n 01 02 03 04 05 61\r\n 07 08 09 10 11 00\r\n");
        f.close();
        dialogos::limpaMostradas();
        dialogos::proximoArquivo(caminho("fora.txt"));
        QVERIFY(teste::clicaEEspera(*j, "sButton14"));
        QCOMPARE(fechamento()->linhas(), QStringList{QStringLiteral(" 01 02 03 04 05 06")});
        QVERIFY(dialogos::mostradas().contains(
            QStringLiteral("2 bilhete(s) com números fora do universo de 1 a 60 ignorado(s).")));
        // Edit1 matches the six numbers of the single line kept.
        QCOMPARE(c<QSpinBox>("Edit1")->value(), 6);
    }

    // "Quantidade de jogos" follows the closure every time the page is shown.
    void limitarSegueOFechamento() {
        j->mostraPorLegenda(QStringLiteral("Limitar e cortar jogos"));
        // Before any closure exists, the page's maximum is 1.
        QCOMPARE(c<QSpinBox>("sSpinEdit13")->maximum(), 1);
        geraDezNumeros();
        j->mostraPorLegenda(QStringLiteral("Mais opções"));
        auto* quantidade = c<QSpinBox>("sSpinEdit13");
        // Showing another page of the same tab refreshes the maximum to the 210 generated lines.
        QCOMPARE(quantidade->maximum(), 210);
        quantidade->setValue(50);
        QTest::mouseClick(c<QPushButton>("sBitBtn42"), Qt::LeftButton);
        QCOMPARE(c<EditorTexto>("sMemo6")->contaLinhas(), 50);
    }

    // With "Ativar filtro" off an unreadable entry stops nothing.
    void filtroDesligadoNaoImpede() {
        // The only entry is active but its code cannot be read. With the filter switch off,
        // neither generation nor Verificar raises a dialog.
        j->defineFonteFiltros([] { return std::vector<ItemFiltro>{{{"RUIM", "99 xx"}, true}}; });
        geraDezNumeros();
        QVERIFY(dialogos::mostradas().isEmpty());
        QVERIFY(teste::clicaEEspera(*j, "sButton1"));
        QVERIFY(dialogos::mostradas().isEmpty());
        QVERIFY(!c<QLabel>("Image15")->isHidden());
    }

    void nomesDeObjetoUnicos() {
        // findChildren searches the whole tree under the window, so a second widget with either
        // name anywhere below it would make the count 2.
        QCOMPARE(j->findChildren<QWidget*>(QStringLiteral("sTabSheet18")).size(), 1);
        QCOMPARE(j->findChildren<QWidget*>(QStringLiteral("sTabSheetMatrizes")).size(), 1);
    }

    // Items that appear only after start-up show for the game read at start.
    void itensAposInicioDoJogoGuardado() {
        // The game is stored before start-up, so the window is built with TM already chosen.
        reabreCom({{QStringLiteral("modalidade"), QStringLiteral("TM")}});
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("TM"));
        auto* abas = c<QTabWidget>("sPageControl1");
        QVERIFY(abas->isTabVisible(abas->indexOf(c<QWidget>("sTabSheet4"))));
    }

    void proxyGuardadoContinuaLigado() {
        reabreCom({{QStringLiteral("Proxy"), QStringLiteral("s")}});
        QVERIFY(c<QCheckBox>("sCheckBox20")->isChecked());
        // The proxy field's enabled state follows the stored checkbox at load, not only when it is
        // toggled.
        QVERIFY(c<QLineEdit>("Edit81")->isEnabled());
    }

    void sempreVisivelValeParaOEditor() {
        c<QCheckBox>("sCheckBox34")->setChecked(true);
        // The editor's window flags follow sCheckBox34 both ways, on and off.
        QVERIFY(j->editorFiltros().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        c<QCheckBox>("sCheckBox34")->setChecked(false);
        QVERIFY(!j->editorFiltros().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // " | " separates name and code in a .kbf file: a name holding it is refused.
    void nomeDeFiltroSemSeparador() {
        auto& editor = j->editorFiltros();
        editor.show();
        teste::controle<QLineEdit>(editor, "sEdit2")->setText(QStringLiteral("A | B"));
        teste::controle<QLineEdit>(editor, "sEdit1")->setText(QStringLiteral("01 02"));
        // saiDosNumeros runs first, as leaving the numbers field would, so only the name can cause
        // the refusal.
        editor.saiDosNumeros();
        editor.cadastraFiltro();
        QVERIFY(editor.itens().empty());
        QVERIFY(dialogos::mostradas().last().contains(QStringLiteral("\" | \"")));
    }
};

QTEST_MAIN(TesteJanelaRevisao)
#include "test_janela_revisao.moc"
