// Closure generation, guarantee verification, editing and correction, and Parar, driven through the main window.
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/editortexto.h"
#include "janela_teste.h"
#include "platform/configuracoes.h"

#include "../support/servidor_http.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace kembra;

// Takes every request and never answers: a download that only ends when stopped.
class ServidorMudo : public kembra::teste::ServidorHttp {
    void responde(QTcpSocket*, const QByteArray&) override {}
};

// Each test gets a fresh window from init and loses it in cleanup, while the working folder is
// entered once for the whole case.
class TesteJanelaFechamento : public QObject, private teste::BaseJanela {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    void fechamentoRegularDeDezNumeros() {
        // With 10 numbers, 6 per ticket and 6 of 6 guaranteed, every combination is needed: C(10,
        // 6) = 210 tickets, running from 01..06 to 05..10.
        criterio(10, 6, 6, 6);
        numeros(QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
        gera();
        QCOMPARE(fechamento()->contaLinhas(), 210);
        const QStringList l = fechamento()->linhas();
        QCOMPARE(l.first(), QStringLiteral(" 01 02 03 04 05 06"));
        QCOMPARE(l.last(), QStringLiteral(" 05 06 07 08 09 10"));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Processamento concluído."));
        QCOMPARE(c<QLabel>("sLabel1")->toolTip(), QStringLiteral("Processamento concluído."));
        QCOMPARE(texto("Label2"), QStringLiteral("210"));
        // Generating creates the matrix folder inside the working folder.
        QVERIFY(QDir(pasta.path()).exists(QStringLiteral("Kembra_Matrizes")));
        confereDestravada();
        // After a generation Image19 is shown and Image15 hidden; a verification that finds the
        // closure complete swaps them.
        QVERIFY(c<QLabel>("Image19")->isVisible());
        QVERIFY(!c<QLabel>("Image15")->isVisible());
    }

    void verificacaoDoFechamentoRegular() {
        criterio(10, 6, 6, 6);
        numeros(QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
        gera();
        verifica();
        // All 210 draws are covered, so 210 of 210 gives 100,000000%, written with a decimal
        // comma.
        QCOMPARE(texto("Label2"), QStringLiteral("210. Sendo 0 não fechados em 210 sorteios não repetidos. "
                                                 "100,000000% fechado aproximadamente"));
        QVERIFY(!c<QLabel>("Image15")->isHidden());
        QVERIFY(c<QLabel>("Image19")->isHidden());
        confereDestravada();

        // Without its first line one draw is left open.
        QStringList l = fechamento()->linhas();
        l.removeFirst();
        fechamento()->defineLinhas(l);
        verifica();
        // One draw of the 210 is left open: 209 / 210 = 0,9952380..., shown as 99,523810%.
        QCOMPARE(texto("Label2"), QStringLiteral("209. Sendo 1 não fechados em 210 sorteios não repetidos. "
                                                 "99,523810% fechado aproximadamente Impossível garantir 1 "
                                                 "acerto(s) de 6 ponto(s)."));
        QVERIFY(c<QLabel>("Image15")->isHidden());
        QVERIFY(!c<QLabel>("Image19")->isHidden());

        // "Completar" puts the missing ticket at the end.
        c<QCheckBox>("sSlider6")->setChecked(true);
        verifica();
        QCOMPARE(fechamento()->contaLinhas(), 210);
        QCOMPARE(fechamento()->linhas().last(), QStringLiteral(" 01 02 03 04 05 06"));
        QVERIFY(texto("Label2").endsWith(QStringLiteral("100,000000% fechado aproximadamente")));
        QVERIFY(!c<QLabel>("Image15")->isHidden());
        confereDestravada();
    }

    void verificarFechamentoVazio() {
        // Nothing was generated, so Verificar refuses with one message and leaves the window
        // unlocked.
        criterio(10, 6, 4, 6);
        verifica();
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QStringLiteral("Gere antes algum fechamento para poder testar a margem.")});
        confereDestravada();
    }

    void pararEncerraVerificacaoLonga() {
        // 80 numbers in tickets of 10 give C(80, 10) = 1.646.492.110.120 possible draws, far more
        // than can be checked before Parar.
        criterio(80, 10, 3, 10);
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06 07 08 09 10")});
        // The longest budget: the full run, not the sample.
        c<QSpinBox>("tempoVerificacao")->setValue(c<QSpinBox>("tempoVerificacao")->maximum());
        verifica(0);
        // Parar is sent only once the progress text shows that the run has started.
        QTRY_VERIFY_WITH_TIMEOUT(texto("Label2").contains(QStringLiteral(" sorteios não repetidos.")), 3000);
        QVERIFY(j->ocupado());
        QVERIFY(!c<QPushButton>("sButton1")->isEnabled());
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        QElapsedTimer relogio;
        relogio.start();
        // The run must end within a second, well inside the 2 s wait.
        j->para();
        QVERIFY(fim.wait(2000));
        QVERIFY(relogio.elapsed() < 1000);
        // A stopped run says how far it got, and states no share of the draws as a result.
        QVERIFY(texto("Label2").startsWith(QStringLiteral("Interrompido após ")));
        QVERIFY(texto("Label2").contains(QStringLiteral(" de 1.646.492.110.120 sorteios (")));
        QVERIFY(!texto("Label2").contains(QStringLiteral("% fechado")));
        QVERIFY(texto("Label2").endsWith(
            QStringLiteral("Verificação interrompida: a garantia não foi conferida.")));
        QVERIFY(!texto("Label2").contains(QStringLiteral("Impossível garantir")));
        confereDestravada();
    }

    void naoLimparPerguntaAntesDaEnumeracao() {
        criterio(7, 6, 6, 6);
        numeros(QStringLiteral("01 02 03 04 05 06 07"));
        c<QCheckBox>("sCheckBox15")->setChecked(true);
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06")});
        // The next question is answered no, so the line already in the editor is kept when
        // generation starts.
        dialogos::proximaResposta(false);
        gera();
        QVERIFY(
            dialogos::mostradas().first().startsWith(QStringLiteral("O processamento desta solicitação")));
        // Kept the old line, then sorted away the duplicate it makes.
        QCOMPARE(fechamento()->contaLinhas(), 7);
        QVERIFY(texto("Label2").contains(QStringLiteral("1 excluído(s) da duplicidade.")));
    }

    void maximoDeDezBilhetesDestrava() {
        criterio(12, 6, 4, 6);
        // sCheckBox48 with sSpinEdit1 at 10 asks for at most ten tickets.
        c<QCheckBox>("sCheckBox48")->setChecked(true);
        c<QSpinBox>("sSpinEdit1")->setValue(10);
        gera(); // no selection: Gerar draws one that fits the criterion
        QCOMPARE(fechamento()->contaLinhas(), 10);
        QCOMPARE(texto("Label20"), QStringLiteral("12"));
        // The drawn selection is read back from edit9, and each number of every ticket must come
        // from it.
        const QStringList escolhidos = c<QLineEdit>("edit9")->text().split(QLatin1Char(' '));
        for (const QString& b : fechamento()->linhas()) {
            // Six numbers, each written as a space and two digits, make 18 characters.
            QCOMPARE(b.size(), 18);
            for (const QString& n : b.trimmed().split(QLatin1Char(' ')))
                QVERIFY(escolhidos.contains(n));
        }
        // In this mode sLabel1 keeps "." instead of the completion text.
        QCOMPARE(texto("sLabel1"), QStringLiteral("."));
        QVERIFY(texto("Label2").startsWith(QStringLiteral("10 fechados em ")));
        confereDestravada();
    }

    void ativarRecusaFechamentoRegular() {
        criterio(10, 6, 6, 6);
        c<QCheckBox>("sCheckBox48")->setChecked(true);
        // For the 10, 6, 6, 6 criterion, which generates the full list of 210 tickets, the box
        // does not stay checked.
        QVERIFY(!c<QCheckBox>("sCheckBox48")->isChecked());
    }

    // The history update runs outside the runner; the window's Parar, the one a player reaches for, stops it.
    void pararDaJanelaEncerraAtualizacaoDoHistorico() {
        ServidorMudo servidor;
        // The results service is pointed at the silent server, so the download started below never
        // completes on its own.
        j->configuracoes().defineTexto(Chave::Api_Resultados, servidor.base());
        // The game is chosen by the radio button's text, and its code is then checked to be MS.
        for (auto* r : j->findChildren<QRadioButton*>())
            if (r->text() == QStringLiteral("Megasena")) r->click();
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("MS"));
        auto* atualizar = c<QPushButton>("sButtonAtualizaHistorico");
        atualizar->click();
        QVERIFY(!atualizar->isEnabled());
        auto* parar = c<QPushButton>("sButton3");
        QVERIFY(parar->isEnabled());
        // Gives the download time to start before Parar is pressed.
        QTest::qWait(300);
        QTest::mouseClick(parar, Qt::LeftButton);
        // Once the download is stopped the update button comes back, Parar goes off and Gerar is
        // enabled again.
        QTRY_VERIFY_WITH_TIMEOUT(atualizar->isEnabled(), 2000);
        QVERIFY(!parar->isEnabled());
        QVERIFY(c<QPushButton>("sButton2")->isEnabled());
    }

    void pararEncerraBuscaInfinita() {
        // 40 numbers, 6 per ticket and 5 of 6 guaranteed: this search has no end of its own.
        criterio(40, 6, 5, 6);
        gera(0); // returns at once: the search runs until Parar
        QTest::qWait(700);
        QVERIFY(j->ocupado());
        QVERIFY(!c<QPushButton>("sButton2")->isEnabled());
        QVERIFY(c<QPushButton>("sButton3")->isEnabled());
        QVERIFY(c<QSpinBox>("Edit1")->isReadOnly());
        // Lines reach the editor while the search is still running.
        QTRY_VERIFY_WITH_TIMEOUT(fechamento()->contaLinhas() > 0, 3000); // shown on the tick while it runs
        QVERIFY(texto("Label2").contains(QStringLiteral(" fechados em ")));

        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        QElapsedTimer relogio;
        relogio.start();
        // Clicking Parar must end the search within a second.
        QTest::mouseClick(c<QPushButton>("sButton3"), Qt::LeftButton);
        QVERIFY(fim.wait(2000));
        QVERIFY(relogio.elapsed() < 1000);
        confereDestravada();
        // The final count is the editor's, with nothing left behind in the worker.
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        // The count in Label2 matches the editor's line count, formatted with Brazilian Portuguese
        // group separators.
        QVERIFY(texto("Label2").startsWith(
            QStringLiteral("%1 fechados em ").arg(br.toString(fechamento()->contaLinhas()))));
    }

    void fecharRecusadoDuranteProcessamento() {
        criterio(40, 6, 5, 6);
        gera(0);
        // close is refused while the window is busy, with one message naming Parar.
        QVERIFY(!j->close());
        QCOMPARE(dialogos::mostradas().last(),
                 QStringLiteral("Aplicativo processando, aperte Parar antes de fechar."));
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        // Stops the search and waits for its end, so cleanup does not destroy the window while the
        // search runs.
        j->para();
        QVERIFY(fim.wait(2000));
    }

    void condicaoAcimaDoBilhetePedeMatriz() {
        // The condition 8 is above the 6 numbers per ticket, so Gerar looks for a matrix and,
        // finding none, shows one message and writes no lines.
        criterio(12, 6, 4, 8);
        gera();
        QCOMPARE(dialogos::mostradas(), QStringList{QStringLiteral("Matriz não existe.")});
        QCOMPARE(fechamento()->contaLinhas(), 0);
        confereDestravada();
    }

    void correcaoAoSairDoEditor() {
        criterio(10, 3, 3, 3);
        // Of these six lines only the first two come out of the correction: 1,2;3 becomes 01 02 03
        // and 1 2 0 becomes 01 02 00.
        fechamento()->defineLinhas({QStringLiteral("1,2;3"), QStringLiteral("1 2 0"),
                               QStringLiteral("04 05 06 // nota"), QStringLiteral("01 002 03"),
                               QStringLiteral(""), QStringLiteral("7-8-9-10")});
        // Leaving the editor corrects the lines only while sCheckBox28 is checked, and checking it
        // also makes the editor writable.
        c<QCheckBox>("sCheckBox28")->setChecked(true);
        QVERIFY(!fechamento()->isReadOnly());
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        Q_EMIT fechamento()->saiuDoEditor();
        // The correction may end before this line runs, so the spy is waited on only when it has
        // caught nothing yet.
        if (fim.isEmpty()) QVERIFY(fim.wait(5000));
        QCOMPARE(fechamento()->linhas(), (QStringList{QStringLiteral(" 01 02 03"), QStringLiteral(" 01 02 00")}));
        QCOMPARE(texto("Label2"),
                 QStringLiteral("2 bilhete(s) corrigido(s) com 3 números marcados por bilhete."));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Correção concluída."));
        QVERIFY(!c<QCheckBox>("sCheckBox28")->isChecked());
        QVERIFY(fechamento()->isReadOnly());
        // The selection becomes the numbers the corrected tickets use, 01 02 03 00, four in all,
        // as Edit1 shows.
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("01 02 03 00"));
        QCOMPARE(c<QSpinBox>("Edit1")->value(), 4);
        QVERIFY(c<EditorTexto>("Memo4")->linhas().isEmpty());
        confereDestravada();
    }

    void saidaSemEdicaoNaoCorrige() {
        // sCheckBox28 is left unchecked, so leaving the editor keeps the line exactly as typed.
        fechamento()->defineLinhas({QStringLiteral("1 2 3")});
        Q_EMIT fechamento()->saiuDoEditor();
        QCOMPARE(fechamento()->linhas(), QStringList{QStringLiteral("1 2 3")});
    }

    void classificarInformaDuplicados_data() {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("depois");
        QTest::addColumn<QString>("mensagem");
        // One row each for a single line, a repeated line and an empty editor; the message counts
        // the lines kept and the duplicates removed.
        QTest::newRow("uma linha") << QStringList{QStringLiteral(" 03 04")}
                                   << QStringList{QStringLiteral(" 03 04")}
                                   << QStringLiteral(
                                          "1 bilhete(s) ordenados e 0 excluído(s) da duplicidade.");
        QTest::newRow("duplicados") << QStringList{QStringLiteral(" 04 05"), QStringLiteral(" 01 02"),
                                                   QStringLiteral(" 04 05")}
                                    << QStringList{QStringLiteral(" 01 02"), QStringLiteral(" 04 05")}
                                    << QStringLiteral(
                                           "2 bilhete(s) ordenados e 1 excluído(s) da duplicidade.");
        QTest::newRow("vazio") << QStringList{} << QStringList{}
                               << QStringLiteral("0 bilhete(s) ordenados e 0 excluído(s) da duplicidade.");
    }
    void classificarInformaDuplicados() {
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, depois);
        QFETCH(QString, mensagem);
        fechamento()->defineLinhas(linhas);
        // sButton15 sorts the lines and drops duplicates, and the editor stays shown afterwards.
        QTest::mouseClick(c<QPushButton>("sButton15"), Qt::LeftButton);
        QCOMPARE(fechamento()->linhas(), depois);
        QCOMPARE(texto("Label2"), mensagem);
        QVERIFY(!fechamento()->isHidden());
    }

    void limparFechamento() {
        fechamento()->defineLinhas({QStringLiteral(" 01 02")});
        // sButton34 empties the editor and resets Label2 and sEdit37.
        QTest::mouseClick(c<QPushButton>("sButton34"), Qt::LeftButton);
        QCOMPARE(fechamento()->contaLinhas(), 0);
        QCOMPARE(texto("Label2"), QStringLiteral("."));
        QCOMPARE(c<QLineEdit>("sEdit37")->text(), QStringLiteral("0,00"));
    }

    // A click that takes the focus out of the editor runs after the correction, not into a busy window.
    void cliqueAposEdicaoNaoSePerde() {
        criterio(10, 3, 3, 3);
        // Two equal lines and one other, so the sort after the correction leaves two lines.
        fechamento()->defineLinhas({QStringLiteral("7 8 9"), QStringLiteral("1 2 3"), QStringLiteral("7 8 9")});
        c<QCheckBox>("sCheckBox28")->setChecked(true);
        fechamento()->setFocus();
        QTRY_VERIFY(fechamento()->hasFocus());
        // The click moves the focus out of the editor, which starts the correction; the sort then
        // runs on the corrected lines.
        QTest::mouseClick(c<QPushButton>("sButton15"), Qt::LeftButton);
        QCOMPARE(fechamento()->linhas(), (QStringList{QStringLiteral(" 01 02 03"), QStringLiteral(" 07 08 09")}));
        QCOMPARE(texto("Label2"), QStringLiteral("2 bilhete(s) ordenados e 1 excluído(s) da duplicidade."));
        QVERIFY(!j->ocupado());
    }

    // Desfazer takes back typing only: a generated closure stays.
    void desfazerNaoApagaFechamentoGerado() {
        fechamentoDeDez();
        c<QCheckBox>("sCheckBox28")->setChecked(true);
        // Undo right after turning editing on must not take back the 210 generated lines.
        fechamento()->undo();
        QCOMPARE(fechamento()->contaLinhas(), 210);
        fechamento()->moveCursor(QTextCursor::End);
        // One typed character followed by undo removes only that character.
        QTest::keyClicks(fechamento(), QStringLiteral("x"));
        fechamento()->undo();
        QCOMPARE(fechamento()->contaLinhas(), 210);
        QVERIFY(!fechamento()->toPlainText().endsWith(QLatin1Char('x')));
    }

    // The correction keeps fixed numbers fixed, and Verificar then keeps the selection.
    void correcaoMantemFixos() {
        // The fifth value, 2, matches the two fixed numbers 09 and 10 set on the next line.
        criterio(5, 3, 3, 3, 2);
        teste::defineNumeros(*j, QStringLiteral("01 02 03"), QStringLiteral("09 10"));
        // Each ticket holds one selected number plus both fixed ones.
        fechamento()->defineLinhas({QStringLiteral("1 9 10"), QStringLiteral("2 9 10"), QStringLiteral("3 9 10")});
        c<QCheckBox>("sCheckBox28")->setChecked(true);
        Q_EMIT fechamento()->saiuDoEditor();
        QTRY_VERIFY(!j->ocupado());
        // Label20 counts the three selected numbers and Label17 the two fixed ones, while edit11
        // keeps 09 10.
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
        // Four numbers are selected while the closure uses only 01 02 03, so Verificar asks once
        // before replacing them, and the selection stays as it was.
        teste::defineNumeros(*j, QStringLiteral("01 02 03 04"));
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03")});
        QVERIFY(teste::clicaEEspera(*j, "sButton1"));
        QCOMPARE(dialogos::mostradas().size(), 1);
        QVERIFY(
            dialogos::mostradas().first().startsWith(QStringLiteral("Os números selecionados (4 a cercar")));
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("01 02 03 04"));
        QCOMPARE(texto("Label2"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TesteJanelaFechamento)
#include "test_janela_fechamento.moc"
