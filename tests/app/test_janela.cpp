// The main window driven as a user would, through the controls' names.
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/editortexto.h"
#include "janela_teste.h"
#include "platform/configuracoes.h"

#include "../support/servidor_http.h"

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
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace kembra;

// Takes every request and never answers: a download that only ends when stopped.
class ServidorMudo : public kembra::teste::ServidorHttp {
    // Every request is read and dropped with no reply, so the client waiting on this server stays
    // busy until it is stopped.
    void responde(QTcpSocket*, const QByteArray&) override {}
};

// Each test slot gets a new window from abreJanela in init, and cleanup destroys it, so no state
// is carried from one test to the next. initTestCase and cleanupTestCase enter and leave the test
// folder once for the whole run. Controls are found by object name through c<T>() and read through
// texto().
class TesteJanela : public QObject, private teste::BaseJanela {
    Q_OBJECT

private:
    // Arguments go to teste::defineCriterio in this order: apostar, marcado, garantia, condicao,
    // and fixo, which defaults to 0.
    void criterio(int apostar, int marcado, int garantia, int condicao, int fixo = 0) {
        teste::defineCriterio(*j, apostar, marcado, garantia, condicao, fixo);
    }
    // Variable numbers and optional fixed numbers are given as space-separated two-digit strings,
    // as the tests below pass them.
    void numeros(const QString& variaveis, const QString& fixos = {}) {
        teste::defineNumeros(*j, variaveis, fixos);
    }
    // Presses Gerar and waits until the window is unlocked again.
    void gera(int limiteMs = 20000) { QVERIFY(teste::clicaEEspera(*j, "sButton2", limiteMs)); }
    // This is the idle state that every finished or stopped operation must restore. Gerar is
    // enabled, Parar is disabled, Edit1 is editable, sPanel3 is enabled, the runner's stop flag is
    // set, and the window does not report itself busy.
    void confereDestravada() {
        QVERIFY(c<QPushButton>("sButton2")->isEnabled());
        QVERIFY(!c<QPushButton>("sButton3")->isEnabled());
        QVERIFY(!c<QSpinBox>("Edit1")->isReadOnly());
        QVERIFY(c<QWidget>("sPanel3")->isEnabled());
        QVERIFY(j->executor().parado().load());
        QVERIFY(!j->ocupado());
    }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    // With 10 numbers and a 6-if-6 criterion, every 6-number subset must appear. That gives
    // C(10,6) = 210 tickets, listed from 01..06 up to 05..10.
    void fechamentoRegularDeDezNumeros() {
        criterio(10, 6, 6, 6);
        numeros(QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
        gera();
        // 210 = 10!/(6!·4!), so no ticket is missing or repeated.
        QCOMPARE(fechamento()->contaLinhas(), 210);
        const QStringList l = fechamento()->linhas();
        QCOMPARE(l.first(), QStringLiteral(" 01 02 03 04 05 06"));
        QCOMPARE(l.last(), QStringLiteral(" 05 06 07 08 09 10"));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Processamento concluído."));
        QCOMPARE(c<QLabel>("sLabel1")->toolTip(), QStringLiteral("Processamento concluído."));
        QCOMPARE(texto("Label2"), QStringLiteral("210"));
        // Generating creates the matrix folder inside the test folder.
        QVERIFY(QDir(pasta.path()).exists(QStringLiteral("Kembra_Matrizes")));
        confereDestravada();
        // After a plain generation, Image19 is shown and Image15 is hidden. The verification test
        // below shows them swapped when the check passes.
        QVERIFY(c<QLabel>("Image19")->isVisible());
        QVERIFY(!c<QLabel>("Image15")->isVisible());
    }

    // Presses "&Verificar garantia" and waits for the end.
    void verifica(int limiteMs = 20000) { QVERIFY(teste::clicaEEspera(*j, "sButton1", limiteMs)); }

    // The same 210-ticket closure is verified three times: complete, then with one ticket removed,
    // then with Completar turned on.
    void verificacaoDoFechamentoRegular() {
        criterio(10, 6, 6, 6);
        numeros(QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
        gera();
        verifica();
        // Portuguese number format with a decimal comma. 0 uncovered draws out of 210 gives
        // 100,000000%.
        QCOMPARE(texto("Label2"), QStringLiteral("210. Sendo 0 não fechados em 210 sorteios não repetidos. "
                                                 "100,000000% fechado aproximadamente"));
        QVERIFY(!c<QLabel>("Image15")->isHidden());
        QVERIFY(c<QLabel>("Image19")->isHidden());
        confereDestravada();

        // Without its first line one draw is left open.
        QStringList l = fechamento()->linhas();
        // Dropping ticket 01..06 leaves 209 tickets. Only the draw 01..06 is then uncovered: 1/210
        // = 0,476190%, so 100 - 0,476190 = 99,523810%.
        l.removeFirst();
        fechamento()->defineLinhas(l);
        verifica();
        QCOMPARE(texto("Label2"), QStringLiteral("209. Sendo 1 não fechados em 210 sorteios não repetidos. "
                                                 "99,523810% fechado aproximadamente Impossível garantir 1 "
                                                 "acerto(s) de 6 ponto(s)."));
        // The image pair flips on failure, which is the reverse of the fully covered case above.
        QVERIFY(c<QLabel>("Image15")->isHidden());
        QVERIFY(!c<QLabel>("Image19")->isHidden());

        // "Completar" puts the missing ticket at the end.
        c<QCheckBox>("sSlider6")->setChecked(true);
        // With Completar on, the one uncovered draw is appended, so the count is back to 210.
        verifica();
        QCOMPARE(fechamento()->contaLinhas(), 210);
        QCOMPARE(fechamento()->linhas().last(), QStringLiteral(" 01 02 03 04 05 06"));
        QVERIFY(texto("Label2").endsWith(QStringLiteral("100,000000% fechado aproximadamente")));
        QVERIFY(!c<QLabel>("Image15")->isHidden());
        confereDestravada();
    }

    // Verifying with an empty closure only shows a message. dialogos::mostradas() returns the
    // messages shown so far, and this must be the only one.
    void verificarFechamentoVazio() {
        criterio(10, 6, 4, 6);
        verifica();
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QStringLiteral("Gere antes algum fechamento para poder testar a margem.")});
        confereDestravada();
    }

    // 80 numbers, 10 marked, 3 if 10: C(80,10) = 1.646.492.110.120 draws, far too many to finish
    // before Parar is pressed.
    void pararEncerraVerificacaoLonga() {
        criterio(80, 10, 3, 10);
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06 07 08 09 10")});
        // The longest budget: the full run, not the sample.
        c<QSpinBox>("tempoVerificacao")->setValue(c<QSpinBox>("tempoVerificacao")->maximum());
        // A limit of 0 returns at once, leaving the verification running.
        verifica(0);
        // The test waits up to 3 s until the progress text proves that enumeration has started.
        QTRY_VERIFY_WITH_TIMEOUT(texto("Label2").contains(QStringLiteral(" sorteios não repetidos.")), 3000);
        QVERIFY(j->ocupado());
        QVERIFY(!c<QPushButton>("sButton1")->isEnabled());
        // The spy is created before para() so that operacaoConcluida cannot be emitted before it
        // listens.
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        QElapsedTimer relogio;
        relogio.start();
        j->para();
        QVERIFY(fim.wait(2000));
        // Stopping must end the run in under a second, not at the next long step.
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

    // 7 numbers with 6 if 6 gives C(7,6) = 7 tickets. The editor already holds one of them when
    // Gerar is pressed with sCheckBox15 checked.
    void naoLimparPerguntaAntesDaEnumeracao() {
        criterio(7, 6, 6, 6);
        numeros(QStringLiteral("01 02 03 04 05 06 07"));
        c<QCheckBox>("sCheckBox15")->setChecked(true);
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06")});
        // The queued answer to the question shown before generating is no.
        dialogos::proximaResposta(false);
        gera();
        QVERIFY(
            dialogos::mostradas().first().startsWith(QStringLiteral("O processamento desta solicitação")));
        // Kept the old line, then sorted away the duplicate it makes.
        QCOMPARE(fechamento()->contaLinhas(), 7);
        QVERIFY(texto("Label2").contains(QStringLiteral("1 excluído(s) da duplicidade.")));
    }

    // With sCheckBox48 checked and sSpinEdit1 at 10, Gerar stops at 10 tickets. With no numbers
    // chosen, the window first picks the 12 the criterion needs.
    void maximoDeDezBilhetesDestrava() {
        criterio(12, 6, 4, 6);
        c<QCheckBox>("sCheckBox48")->setChecked(true);
        c<QSpinBox>("sSpinEdit1")->setValue(10);
        gera(); // no selection: Gerar draws one that fits the criterion
        QCOMPARE(fechamento()->contaLinhas(), 10);
        QCOMPARE(texto("Label20"), QStringLiteral("12"));
        // edit9 holds the picked numbers. Each ticket number must be one of them.
        const QStringList escolhidos = c<QLineEdit>("edit9")->text().split(QLatin1Char(' '));
        for (const QString& b : fechamento()->linhas()) {
            // Six numbers written as " NN" take 6 × 3 = 18 characters.
            QCOMPARE(b.size(), 18);
            for (const QString& n : b.trimmed().split(QLatin1Char(' ')))
                QVERIFY(escolhidos.contains(n));
        }
        QCOMPARE(texto("sLabel1"), QStringLiteral("."));
        QVERIFY(texto("Label2").startsWith(QStringLiteral("10 fechados em ")));
        confereDestravada();
    }

    // With a 6-if-6 criterion, checking sCheckBox48 is undone at once.
    void ativarRecusaFechamentoRegular() {
        criterio(10, 6, 6, 6);
        c<QCheckBox>("sCheckBox48")->setChecked(true);
        QVERIFY(!c<QCheckBox>("sCheckBox48")->isChecked());
    }

    // The history update runs outside the runner; the window's Parar, the one a player reaches for, stops it.
    void pararDaJanelaEncerraAtualizacaoDoHistorico() {
        // The server never answers, so the history update stays in progress until Parar is
        // pressed.
        ServidorMudo servidor;
        // The results address in the settings is pointed at the local server, so the update never
        // leaves the machine.
        j->configuracoes().defineTexto(Chave::Api_Resultados, servidor.base());
        // The Megasena radio button is found by its visible text and clicked to select that
        // modality.
        for (auto* r : j->findChildren<QRadioButton*>())
            if (r->text() == QStringLiteral("Megasena")) r->click();
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("MS"));
        auto* atualizar = c<QPushButton>("sButtonAtualizaHistorico");
        atualizar->click();
        QVERIFY(!atualizar->isEnabled());
        auto* parar = c<QPushButton>("sButton3");
        QVERIFY(parar->isEnabled());
        // The 300 ms pause lets the request reach the silent server before Parar is pressed.
        QTest::qWait(300);
        QTest::mouseClick(parar, Qt::LeftButton);
        // Once stopped, the update button comes back within 2 s. Parar is then disabled again and
        // Gerar is enabled.
        QTRY_VERIFY_WITH_TIMEOUT(atualizar->isEnabled(), 2000);
        QVERIFY(!parar->isEnabled());
        QVERIFY(c<QPushButton>("sButton2")->isEnabled());
    }

    // 40 numbers with 5 if 6 is a search that does not end on its own.
    void pararEncerraBuscaInfinita() {
        criterio(40, 6, 5, 6);
        gera(0); // returns at once: the search runs until Parar
        QTest::qWait(700);
        QVERIFY(j->ocupado());
        QVERIFY(!c<QPushButton>("sButton2")->isEnabled());
        QVERIFY(c<QPushButton>("sButton3")->isEnabled());
        // While busy, Edit1 is read-only, as the reverse of confereDestravada.
        QVERIFY(c<QSpinBox>("Edit1")->isReadOnly());
        QTRY_VERIFY_WITH_TIMEOUT(fechamento()->contaLinhas() > 0, 3000); // shown on the tick while it runs
        QVERIFY(texto("Label2").contains(QStringLiteral(" fechados em ")));

        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        QElapsedTimer relogio;
        relogio.start();
        QTest::mouseClick(c<QPushButton>("sButton3"), Qt::LeftButton);
        QVERIFY(fim.wait(2000));
        QVERIFY(relogio.elapsed() < 1000);
        confereDestravada();
        // The final count is the editor's, with nothing left behind in the worker.
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        // The label's count must equal the editor's line count in Brazilian grouping. For example,
        // 1234 lines give "1.234 fechados em ".
        QVERIFY(texto("Label2").startsWith(
            QStringLiteral("%1 fechados em ").arg(br.toString(fechamento()->contaLinhas()))));
    }

    // Closing while generating is refused with a message, and the window stays open.
    void fecharRecusadoDuranteProcessamento() {
        criterio(40, 6, 5, 6);
        gera(0);
        QVERIFY(!j->close());
        QCOMPARE(dialogos::mostradas().last(),
                 QStringLiteral("Aplicativo processando, aperte Parar antes de fechar."));
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        // The search is stopped and its end awaited, so cleanup destroys an idle window.
        j->para();
        QVERIFY(fim.wait(2000));
    }

    // A condition of 8 is more than the 6 numbers marked per ticket. Gerar only reports "Matriz
    // não existe." and writes no tickets.
    void condicaoAcimaDoBilhetePedeMatriz() {
        criterio(12, 6, 4, 8);
        gera();
        QCOMPARE(dialogos::mostradas(), QStringList{QStringLiteral("Matriz não existe.")});
        QCOMPARE(fechamento()->contaLinhas(), 0);
        confereDestravada();
    }

    // Six hand-typed lines with mixed separators, a note, an empty line, a zero and a four-number
    // line are corrected for 3 numbers per ticket.
    void correcaoAoSairDoEditor() {
        criterio(10, 3, 3, 3);
        fechamento()->defineLinhas({QStringLiteral("1,2;3"), QStringLiteral("1 2 0"),
                               QStringLiteral("04 05 06 // nota"), QStringLiteral("01 002 03"),
                               QStringLiteral(""), QStringLiteral("7-8-9-10")});
        // The correction only happens with sCheckBox28 checked, when the editor is writable.
        // saidaSemEdicaoNaoCorrige shows the opposite case.
        c<QCheckBox>("sCheckBox28")->setChecked(true);
        QVERIFY(!fechamento()->isReadOnly());
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        Q_EMIT fechamento()->saiuDoEditor();
        // The correction may finish before control returns here, so the test waits only if the spy
        // is still empty.
        if (fim.isEmpty()) QVERIFY(fim.wait(5000));
        // Only "1,2;3" and "1 2 0" survive. They are rewritten as two-digit numbers, each with a
        // leading space.
        QCOMPARE(fechamento()->linhas(), (QStringList{QStringLiteral(" 01 02 03"), QStringLiteral(" 01 02 00")}));
        QCOMPARE(texto("Label2"),
                 QStringLiteral("2 bilhete(s) corrigido(s) com 3 números marcados por bilhete."));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Correção concluída."));
        QVERIFY(!c<QCheckBox>("sCheckBox28")->isChecked());
        QVERIFY(fechamento()->isReadOnly());
        // The numbers found in the corrected tickets (01 02 03 00) become the selection, so Edit1
        // becomes 4.
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("01 02 03 00"));
        QCOMPARE(c<QSpinBox>("Edit1")->value(), 4);
        // Memo4 is left empty after the correction.
        QVERIFY(c<EditorTexto>("Memo4")->linhas().isEmpty());
        confereDestravada();
    }

    // sCheckBox28 is not checked here, so leaving the editor keeps "1 2 3" exactly as typed.
    void saidaSemEdicaoNaoCorrige() {
        fechamento()->defineLinhas({QStringLiteral("1 2 3")});
        Q_EMIT fechamento()->saiuDoEditor();
        QCOMPARE(fechamento()->linhas(), QStringList{QStringLiteral("1 2 3")});
    }

    // Each row gives the editor lines, the expected result after Classificar, and the exact Label2
    // message. The "duplicados" row: 3 lines sort to 2, and 1 is excluded.
    void classificarInformaDuplicados_data() {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("depois");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("uma linha") << QStringList{QStringLiteral(" 03 04")}
                                   << QStringList{QStringLiteral(" 03 04")}
                                   << QStringLiteral(
                                          "1 bilhete(s) ordenados e 0 excluído(s) da duplicidade.");
        QTest::newRow("duplicados") << QStringList{QStringLiteral(" 04 05"), QStringLiteral(" 01 02"),
                                                   QStringLiteral(" 04 05")}
                                    << QStringList{QStringLiteral(" 01 02"), QStringLiteral(" 04 05")}
                                    << QStringLiteral(
                                           "2 bilhete(s) ordenados e 1 excluído(s) da duplicidade.");
        // An empty editor still reports a sort, with zero in both counts.
        QTest::newRow("vazio") << QStringList{} << QStringList{}
                               << QStringLiteral("0 bilhete(s) ordenados e 0 excluído(s) da duplicidade.");
    }
    void classificarInformaDuplicados() {
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, depois);
        QFETCH(QString, mensagem);
        fechamento()->defineLinhas(linhas);
        // sButton15 sorts the lines and removes duplicates, without hiding the editor.
        QTest::mouseClick(c<QPushButton>("sButton15"), Qt::LeftButton);
        QCOMPARE(fechamento()->linhas(), depois);
        QCOMPARE(texto("Label2"), mensagem);
        QVERIFY(!fechamento()->isHidden());
    }

    void limparFechamento() {
        fechamento()->defineLinhas({QStringLiteral(" 01 02")});
        // sButton34 empties the editor, resets Label2 to "." and resets sEdit37 to "0,00".
        QTest::mouseClick(c<QPushButton>("sButton34"), Qt::LeftButton);
        QCOMPARE(fechamento()->contaLinhas(), 0);
        QCOMPARE(texto("Label2"), QStringLiteral("."));
        QCOMPARE(c<QLineEdit>("sEdit37")->text(), QStringLiteral("0,00"));
    }

    // With one fixed number allowed, each click on button 5 moves number 05 one step along. The
    // first click puts it in edit9, the second in edit11, and the third clears it, with Label23
    // going from 1 to 0.
    void cliqueNaGradeCicla() {
        criterio(12, 6, 4, 6, 1);
        auto* b5 = c<QToolButton>("sSpeedButton5");
        QTest::mouseClick(b5, Qt::LeftButton);
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("05"));
        QCOMPARE(texto("Label20"), QStringLiteral("1"));
        QTest::mouseClick(b5, Qt::LeftButton);
        QCOMPARE(c<QLineEdit>("edit11")->text().trimmed(), QStringLiteral("05"));
        QCOMPARE(texto("Label17"), QStringLiteral("1"));
        QCOMPARE(texto("Label23"), QStringLiteral("1"));
        QTest::mouseClick(b5, Qt::LeftButton);
        QCOMPARE(texto("Label23"), QStringLiteral("0"));
    }

    // Clicking four digit buttons puts 01 02 11 12 in edit9 while Edit10 stays 0. The grid only
    // takes the four numbers after sBitBtn22.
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
        // sBitBtn20 sets the tag of button 103 back to 0, and sBitBtn21 leaves button 114 checked.
        QTest::mouseClick(c<QPushButton>("sBitBtn20"), Qt::LeftButton);
        QCOMPARE(c<QToolButton>("sSpeedButton103")->property("tag").toInt(), 0);
        QTest::mouseClick(c<QPushButton>("sBitBtn21"), Qt::LeftButton);
        QVERIFY(c<QToolButton>("sSpeedButton114")->isChecked());
    }

    // Clicking the Megasena picture applies its defaults: 12 numbers, 6 marked, 4 if 6, no fixed
    // numbers, at most 60 numbers, and three prize labels, with the fourth hidden.
    void megasenaAplicaOCatalogo() {
        QTest::mouseClick(c<QToolButton>("Image3"), Qt::LeftButton);
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("MS"));
        QVERIFY(c<QRadioButton>("sCheckBox9")->isChecked());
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
        // The value is typed over the selection and Tab is pressed, so the check runs when focus
        // leaves the field.
        e1->setFocus();
        e1->selectAll();
        QTest::keyClicks(e1, QStringLiteral("10"));
        QTest::keyClick(e1, Qt::Key_Tab);
        QCOMPARE(texto("sLabel78"), QStringLiteral("Mínimo teórico = 1,83"));
        // All 100 grid buttons are scanned. Exactly 60 must be visible, buttons 1..60, each with a
        // tag equal to its position.
        int visiveis = 0;
        for (int i = 1; i <= 100; ++i) {
            auto* b = c<QToolButton>(QStringLiteral("sSpeedButton%1").arg(i).toUtf8().constData());
            if (b->isVisibleTo(j.get())) {
                ++visiveis;
                QVERIFY(i <= 60); // six full rows
                QCOMPARE(b->property("tag").toInt(), i);
            }
        }
        QCOMPARE(visiveis, 60);
        QVERIFY(!c<QToolButton>("sSpeedButton110")->isVisibleTo(j.get())); // no tens digit 7
        QVERIFY(c<QToolButton>("sSpeedButton109")->isVisibleTo(j.get()));
    }

    // Lotofacil uses the top-left 5×5 corner of the 10×10 grid. The button at position
    // linha*10+coluna+1 carries number linha*5+coluna+1.
    void lotofacilUsaGradeCincoPorCinco() {
        c<QRadioButton>("sCheckBox8")->click();
        int visiveis = 0;
        for (int linha = 0; linha < 10; ++linha)
            for (int coluna = 0; coluna < 10; ++coluna) {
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

    // While generating, neither the picture nor the radio button changes the modality. The code
    // stays "OU" and Edit1 stays 40.
    void figuraDuranteGeracaoNaoMuda() {
        criterio(40, 6, 5, 6);
        gera(0);
        QVERIFY(j->ocupado());
        QTest::mouseClick(c<QToolButton>("Image3"), Qt::LeftButton);
        c<QRadioButton>("sCheckBox9")->click();
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("OU"));
        QCOMPARE(c<QSpinBox>("Edit1")->value(), 40);
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        j->para();
        QVERIFY(fim.wait(2000));
    }

    // After selecting Megasena, Edit1 holds 12. Letters are rejected and leave 12 in place. "007"
    // is taken as 7 and shown without the zeros.
    void campoComLetrasOuZerosAEsquerda() {
        c<QRadioButton>("sCheckBox9")->click();
        auto* e1 = c<QSpinBox>("Edit1");
        e1->setFocus();
        // Events are processed so that focus is in place before the text is selected.
        QApplication::processEvents();
        e1->selectAll();
        QTest::keyClicks(e1, QStringLiteral("abc"));
        QTest::keyClick(e1, Qt::Key_Tab);
        QCOMPARE(e1->value(), 12);
        e1->setFocus();
        e1->selectAll();
        QTest::keyClicks(e1, QStringLiteral("007"));
        QTest::keyClick(e1, Qt::Key_Tab);
        QCOMPARE(e1->text(), QStringLiteral("7"));
        QCOMPARE(e1->value(), 7);
    }

    // The matrix folder lives inside the test folder, so tests can empty and refill it.
    QString pastaMatrizes() const { return pasta.filePath(QStringLiteral("Kembra_Matrizes")); }
    // The bytes are written as given, line endings included. The QFile closes when it leaves
    // scope.
    void escreveMatriz(const QString& nome, const QByteArray& conteudo) {
        QFile f(pastaMatrizes() + QLatin1Char('/') + nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    // The file name carries the fields shown in the list. Matriz_12_6_4_6_3 appears as "12 / 6 / 4
    // se 6 prêmios 3", and its last field 3 goes into sEdit40.
    void matrizesListadasESelecionadas() {
        QDir(pastaMatrizes()).removeRecursively();
        QDir().mkpath(pastaMatrizes());
        escreveMatriz(QStringLiteral("Matriz_12_6_4_6_3.txt"),
                      "1 Gerado pelo KEMBRA\r\n01 02 03 04 05 06\r\n");
        escreveMatriz(QStringLiteral("Matriz_80_10_4_6.txt"), "1\r\n01 02 03 04 05 06 07 08 09 10\r\n");
        c<QRadioButton>("sCheckBox9")->click(); // Megasena lists on selection
        auto* lista = c<QComboBox>("sComboBox3");
        // Only one of the two files written is listed for Megasena.
        QCOMPARE(lista->count(), 1);
        QCOMPARE(lista->itemText(0), QStringLiteral("12 / 6 / 4 se 6 prêmios 3"));
        QCOMPARE(texto("sLabel46"), QStringLiteral("1"));
        lista->setCurrentIndex(0);
        j->escolheMatriz();
        QCOMPARE(c<QSpinBox>("sEdit40")->value(), 3);
        QCOMPARE(texto("sLabel43"), QStringLiteral("1"));
        QCOMPARE(texto("sLabel54"), QStringLiteral("Gerado pelo KEMBRA"));
        QVERIFY(c<QCheckBox>("sCheckBox18")->isChecked());
        QVERIFY(c<QCheckBox>("sSlider4")->isChecked());
    }

    // The criterion 10 / 6 / 4 if 6 with 2 fixed numbers needs the matrix for the variable part:
    // 10-2 = 8 numbers, 6-2 = 4 per ticket, guarantee 4-2 = 2, condition 6-2 = 4, so
    // Matriz_8_4_2_4.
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
        // Matrix indices 1..4 pick the 1st to 4th variable numbers, 11..14. The fixed numbers 01
        // and 99 are added, giving " 01 11 12 13 14 99".
        QCOMPARE(fechamento()->linhas(),
                 (QStringList{QStringLiteral(" 01 11 12 13 14 99"), QStringLiteral(" 01 15 16 17 18 99")}));
        QCOMPARE(
            texto("sLabel1"),
            QStringLiteral(
                "Matriz carregada. Aperte o botão Classificar fechamento para retirar as duplicidades."));
        confereDestravada();

        // An index beyond the 8 variable numbers makes the file incompatible: nothing is kept.
        escreveMatriz(QStringLiteral("Matriz_8_4_2_4.txt"), "2\r\n01 02 03 04\r\n05 06 07 09\r\n");
        // The matrix is loaded again, this time from the rewritten file.
        gera();
        QCOMPARE(fechamento()->contaLinhas(), 0);
        QVERIFY(dialogos::mostradas().last().endsWith(
            QStringLiteral(" não é um arquivo compatível com o KEMBRA. Verifique.")));
        confereDestravada();
    }

    // A one-ticket closure of 8 numbers is completed and then saved as the matrix named after its
    // criterion. Checking sCheckBox17 also checks sSlider3.
    void verificacaoCompletaSalvaAMenorMatriz() {
        QDir(pastaMatrizes()).removeRecursively();
        QDir().mkpath(pastaMatrizes());
        criterio(8, 4, 3, 4);
        numeros(QStringLiteral("01 02 03 04 05 06 07 08"));
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04")});
        c<QCheckBox>("sSlider6")->setChecked(true);
        c<QCheckBox>("sCheckBox17")->setChecked(true);
        QVERIFY(c<QCheckBox>("sSlider3")->isChecked()); // the same setting, shown twice
        verifica();
        QVERIFY(texto("Label2").contains(QStringLiteral("100,000000%")));
        QFile f(pastaMatrizes() + QStringLiteral("/Matriz_8_4_3_4.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file's first line is the ticket count plus " Gerado pelo KEMBRA". The next line is
        // the first ticket, without the leading space the editor uses.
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
        // With this code in Edit7, sBitBtn6 (Criar Matriz) becomes visible, as
        // criarMatrizSoComOCodigo checks.
        c<QLineEdit>("Edit7")->setText(QStringLiteral("60427"));
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        QTest::mouseClick(c<QPushButton>("sBitBtn6"), Qt::LeftButton);
        // The window stays free and Parar works while the check runs.
        QVERIFY(j->ocupado());
        QVERIFY(c<QPushButton>("sButton3")->isEnabled());
        QTest::mouseClick(c<QPushButton>("sButton3"), Qt::LeftButton);
        // The signal may already have been caught, so the test waits only when the spy is empty.
        QVERIFY(!fim.isEmpty() || fim.wait(20000));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Matriz não gravada: a conferência da garantia foi interrompida."));
        // An interrupted check leaves no matrix file behind.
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
        QStringList todas;
        // Four nested loops with increasing bounds give each 4-subset of 1..8 once: C(8,4) = 70
        // lines.
        for (int a = 1; a <= 8; ++a)
            for (int b = a + 1; b <= 8; ++b)
                for (int x = b + 1; x <= 8; ++x)
                    for (int y = x + 1; y <= 8; ++y)
                        todas << QStringLiteral(" %1 %2 %3 %4").arg(dd(a), dd(b), dd(x), dd(y));
        fechamento()->defineLinhas(todas);
        const QString arquivo = pastaMatrizes() + QStringLiteral("/Matriz_8_4_3_4.txt");
        // The stored file claims 5 tickets, fewer than the editor's 70.
        escreveMatriz(QStringLiteral("Matriz_8_4_3_4.txt"), "5 Outra\r\n01 02 03 04\r\n");
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        // Passing true takes the verification path, which refuses because 5 < 70 and leaves the
        // file untouched.
        j->gravaMatrizDoFechamento(true);
        QVERIFY(!fim.isEmpty() || fim.wait(20000));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Matriz não salva: a matriz guardada tem 5 bilhete(s)."));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("5 Outra"));
        f.close();
        fim.clear();
        // Passing false takes the "Criar Matriz" path, which overwrites the file with the 70
        // tickets.
        j->gravaMatrizDoFechamento(false);
        QVERIFY(!fim.isEmpty() || fim.wait(20000));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("70 Gerado pelo KEMBRA"));
        // The file is replaced in place, and no other file appears in the folder.
        QCOMPARE(QDir(pastaMatrizes()).entryList(QDir::Files), QStringList{QStringLiteral("Matriz_8_4_3_4.txt")});
        confereDestravada();
    }

    // sBitBtn6 is hidden by default, shown while Edit7 holds "60427", and hidden again for
    // "604270".
    void criarMatrizSoComOCodigo() {
        auto* criar = c<QPushButton>("sBitBtn6");
        QVERIFY(criar->isHidden());
        c<QLineEdit>("Edit7")->setText(QStringLiteral("60427"));
        QVERIFY(!criar->isHidden());
        c<QLineEdit>("Edit7")->setText(QStringLiteral("604270"));
        QVERIFY(criar->isHidden());
    }

    // With 12 numbers and 2 fixed, sButton8 picks 12 - 2 = 10 variable numbers and 2 fixed ones.
    void sortearEEspelho() {
        criterio(12, 6, 4, 6, 2);
        QTest::mouseClick(c<QPushButton>("sButton8"), Qt::LeftButton);
        QCOMPARE(texto("Label20"), QStringLiteral("10"));
        QCOMPARE(texto("Label17"), QStringLiteral("2"));
        // After sButton41, both Label20 and Edit1 show 88. sButton7 then clears the fixed count
        // and edit9.
        QTest::mouseClick(c<QPushButton>("sButton41"), Qt::LeftButton);
        QCOMPARE(texto("Label20"), QStringLiteral("88"));
        QCOMPARE(c<QSpinBox>("Edit1")->value(), 88);
        QTest::mouseClick(c<QPushButton>("sButton7"), Qt::LeftButton);
        QCOMPARE(texto("Label23"), QStringLiteral("0"));
        QVERIFY(c<QLineEdit>("edit9")->text().trimmed().isEmpty());
    }
};

QTEST_MAIN(TesteJanela)
#include "test_janela.moc"
