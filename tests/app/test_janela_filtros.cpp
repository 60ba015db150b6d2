// The main window's filter switch, "Aplicar filtro", the discards list and the filter editor it opens.
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/editortexto.h"
#include "app/janelas/janelafiltros.h"
#include "janela_teste.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace kembra;

namespace {

// Coded text of a "Manter" entry.
ItemFiltro manter(const char* nome, int mn, int mx, const char* numeros) {
    // Builds an active entry, with the second member true as the ativo flag. Its code is min, max,
    // the 01 field and the numbers, joined by " | ", with min and max zero-padded to two digits.
    // Example: manter("SEM 01", 0, 0, "01") gives "00 | 00 | 01 |  01", which the tests below show
    // removes every ticket holding 01.
    return {{nome, QStringLiteral("%1 | %2 | 01 |  %3")
                       .arg(mn, 2, 10, QLatin1Char('0'))
                       .arg(mx, 2, 10, QLatin1Char('0'))
                       .arg(QLatin1StringView(numeros))
                       .toStdString()},
            true};
}

} // namespace

// Each test gets a fresh main window from init and loses it in cleanup, so switches and editor
// contents never carry from one test to the next. j, c<>, texto and fechamento come from
// teste::BaseJanela.
class TesteJanelaFiltros : public QObject, private teste::BaseJanela {
    Q_OBJECT

private:
    // The last list handed to the editor, kept so a test can change it in place (pop_back, ativo =
    // false) and pass it back through usa.
    std::vector<ItemFiltro> itens;

    // The list as the filter editor holds it: the main window reads it from there.
    void usa(std::vector<ItemFiltro> v) {
        itens = std::move(v);
        j->editorFiltros().defineItens(itens);
    }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() {
        abreJanela();
    }
    void cleanup() { j.reset(); }

    void aplicarSemFechamento() {
        usa({manter("SEM 01", 0, 0, "01")});
        // With nothing generated the click only warns: no filtering starts, the closure stays
        // empty and the window is not left busy.
        QTest::mouseClick(c<QPushButton>("sBitBtn4"), Qt::LeftButton);
        QCOMPARE(dialogos::mostradas(), QStringList{QStringLiteral("Gere ou abra algum fechamento antes.")});
        QCOMPARE(fechamento()->contaLinhas(), 0);
        QVERIFY(!j->ocupado());
    }

    void aplicarFiltraOFechamentoEColetaDescartes() {
        // fechamentoDeDez leaves C(10, 6) = 210 tickets. Removing the C(9, 5) = 126 that hold 01
        // leaves 84.
        fechamentoDeDez();
        // The switch is off: generation kept everything, "Aplicar filtro" filters anyway.
        QVERIFY(!c<QCheckBox>("sSlider5")->isChecked());
        // Asks for the eliminated tickets to be listed in sMemo3; the run turns this off again, as
        // checked at the end.
        c<QCheckBox>("sCheckBox1")->setChecked(true);
        // The discard list holds at most this many lines, which is why sMemo3 ends with 10 of the
        // 126 eliminated tickets.
        QCOMPARE(c<QSpinBox>("sSpinEdit12")->value(), 10);
        usa({manter("SEM 01", 0, 0, "01")});
        QVERIFY(teste::clicaEEspera(*j, "sBitBtn4"));
        QCOMPARE(fechamento()->contaLinhas(), 84); // C(9, 6) tickets without 01
        QCOMPARE(texto("Label2"), QStringLiteral("84. Sendo 126 eliminados pelo filtro."));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Filtro aplicado."));
        const QStringList linhas = fechamento()->linhas();
        QVERIFY(std::none_of(linhas.begin(), linhas.end(),
                             [](const QString& l) { return l.contains(QStringLiteral(" 01")); }));
        // The 11th elimination found the list full and ended the collection.
        QCOMPARE(c<EditorTexto>("sMemo3")->contaLinhas(), 10);
        QCOMPARE(c<EditorTexto>("sMemo3")->linhas().first(),
                 QStringLiteral(" 01 02 03 04 05 06 -> Total = 1 -> ELIMINADO POR -> SEM 01"));
        QVERIFY(!c<QCheckBox>("sCheckBox1")->isChecked());
        // After the run the executor is stopped and Gerar is usable again.
        QVERIFY(j->executor().parado().load());
        QVERIFY(c<QPushButton>("sButton2")->isEnabled());
    }

    void erroDeRegraCancelaComUmaMensagem() {
        fechamentoDeDez();
        // First in the list, this ENTÃO NÃO PODE entry is the out-of-sequence case the message
        // names.
        const std::string entao = "00 | 00 | 30 |  ";
        usa({{{"ENTÃO NÃO PODE...", entao}, true}, manter("QUALQUER", 0, 6, "01")});
        QVERIFY(teste::clicaEEspera(*j, "sBitBtn4"));
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QStringLiteral("Filtro condicional (ENTÃO NÃO PODE) não foi cadastrado corretamente, "
                                            "está fora de sequência. Operação cancelada.")});
        QCOMPARE(texto("sLabel1"), QStringLiteral("Filtro cancelado."));
        // Cancelling leaves the closure untouched: all 210 tickets remain.
        QCOMPARE(fechamento()->contaLinhas(), 210);
    }

    void gerarComFiltroLigado() {
        usa({manter("SEM 01", 0, 0, "01")});
        // With the switch on, the filter runs during Gerar itself, and Label2 reports the
        // eliminations in its own wording rather than the "Sendo ... eliminados" one of Aplicar
        // filtro.
        c<QCheckBox>("sSlider5")->setChecked(true);
        teste::defineCriterio(*j, 10, 6, 6, 6);
        teste::defineNumeros(*j, QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
        QVERIFY(teste::clicaEEspera(*j, "sButton2"));
        QCOMPARE(fechamento()->contaLinhas(), 84);
        QCOMPARE(texto("Label2"), QStringLiteral("84              Total eliminado pelo filtro: 126"));
    }

    void listaTerminandoEmOuNaoRoda() {
        // The two entries differ only in the (OU) name, so that second entry is what makes the
        // list end with the OU conditional.
        usa({manter("A", 0, 6, "01"), manter("B (OU)", 0, 6, "02")});
        const QString aviso = QStringLiteral("Filtro não pode terminar com o condicional OU. Verifique!");
        // The switch itself refuses to stay on.
        c<QCheckBox>("sSlider5")->setChecked(true);
        QVERIFY(!c<QCheckBox>("sSlider5")->isChecked());
        QCOMPARE(dialogos::mostradas(), QStringList{aviso});
        // A list that became OU-ended while the switch was on stops Gerar.
        itens.pop_back();
        usa(itens);
        c<QCheckBox>("sSlider5")->setChecked(true);
        itens.push_back(manter("B (OU)", 0, 6, "02"));
        usa(itens);
        dialogos::limpaMostradas();
        teste::defineCriterio(*j, 10, 6, 6, 6);
        teste::defineNumeros(*j, QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
        QTest::mouseClick(c<QPushButton>("sButton2"), Qt::LeftButton);
        // Gerar then shows the same warning, turns the switch off and generates nothing.
        QCOMPARE(dialogos::mostradas(), QStringList{aviso});
        QVERIFY(!c<QCheckBox>("sSlider5")->isChecked());
        QCOMPARE(fechamento()->contaLinhas(), 0);
        QVERIFY(!j->ocupado());
        // An unchecked OU entry at the end does not count.
        itens.back().ativo = false;
        usa(itens);
        c<QCheckBox>("sSlider5")->setChecked(true);
        QVERIFY(c<QCheckBox>("sSlider5")->isChecked());
    }

    void verificacaoReescreveComFiltro() {
        fechamentoDeDez();
        usa({manter("SEM 01", 0, 0, "01")});
        c<QCheckBox>("sSlider5")->setChecked(true);
        // sButton1 rewrites the existing closure through the filter: 210 become 84. Only the part
        // of Label2 after the count is compared.
        QVERIFY(teste::clicaEEspera(*j, "sButton1"));
        QCOMPARE(fechamento()->contaLinhas(), 84);
        QVERIFY2(texto("Label2").contains(QStringLiteral("              Total eliminado pelo filtro: 126")),
                 qPrintable(texto("Label2")));
    }

    void editorGeraPeloManter() {
        usa({manter("DEZ", 6, 6, "01 02 03 04 05 06 07 08 09 10")});
        teste::defineCriterio(*j, 10, 6, 6, 6);
        // Asks for 25 tickets. The Manter entry demands exactly 6 of the ten numbers, so every
        // ticket is six numbers from 01 to 10.
        c<QSpinBox>("sSpinEdit1")->setValue(25);
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        // geraIncremental returns at once with the main window busy; operacaoConcluida marks the
        // end.
        j->editorFiltros().geraIncremental();
        QVERIFY(j->ocupado());
        QVERIFY(fim.wait(20000));
        QCOMPARE(fechamento()->contaLinhas(), 25);
        for (const auto& l : fechamento()->linhas()) {
            // Six two-digit numbers, each after a space: 6 × 3 = 18 characters.
            QCOMPARE(l.size(), 18);
            for (const auto& n : l.split(QLatin1Char(' '), Qt::SkipEmptyParts)) QVERIFY(n.toInt() >= 1 && n.toInt() <= 10);
        }
        QCOMPARE(texto("Label2"),
                 QStringLiteral("25. Aperte Classificar para remover possíveis duplicidades."));
        QVERIFY(c<QPushButton>("sButton2")->isEnabled());
        QVERIFY(j->executor().parado().load());
    }

    void fecharComEditorAlterado() {
        teste::controle<QLineEdit>(j->editorFiltros(), "sEdit2")->setText(QStringLiteral("novo"));
        j->editorFiltros().cadastraFiltro();
        QVERIFY(j->editorFiltros().alterado());
        // Answering yes refuses the close and shows the editor. Answering no below lets the window
        // close and hides the editor.
        dialogos::proximaResposta(true);
        QVERIFY(!j->close());
        QCOMPARE(dialogos::mostradas().last(),
                 QStringLiteral("O conteúdo do Editor de Filtros foi alterado e não está salvo, quer visualizar este "
                                "conteúdo antes de sair?"));
        QVERIFY(j->editorFiltros().isVisible());
        dialogos::proximaResposta(false);
        QVERIFY(j->close());
        QVERIFY(!j->editorFiltros().isVisible());
    }

    // With "Ativar filtro" off an unreadable entry stops nothing.
    void filtroDesligadoNaoImpede() {
        // The source yields one unreadable entry; with the switch off, neither generating nor
        // verifying reports it.
        j->defineFonteFiltros([] { return std::vector<ItemFiltro>{{{"RUIM", "99 xx"}, true}}; });
        fechamentoDeDez();
        QVERIFY(dialogos::mostradas().isEmpty());
        QVERIFY(teste::clicaEEspera(*j, "sButton1"));
        QVERIFY(dialogos::mostradas().isEmpty());
        QVERIFY(!c<QLabel>("Image15")->isHidden());
    }

    void sempreVisivelValeParaOEditor() {
        c<QCheckBox>("sCheckBox34")->setChecked(true);
        // The stay-on-top setting of sCheckBox34 is applied to the editor too, both when turned on
        // and when turned off.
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
        // Called as leaving the numbers field would, before registering.
        editor.saiDosNumeros();
        editor.cadastraFiltro();
        // The entry is refused: the list stays empty and the last message quotes the separator.
        QVERIFY(editor.itens().empty());
        QVERIFY(dialogos::mostradas().last().contains(QStringLiteral("\" | \"")));
    }
};

QTEST_MAIN(TesteJanelaFiltros)
#include "test_janela_filtros.moc"
