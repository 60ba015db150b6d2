// The "Conferência" tab on a fake main window: the four modes, the fields and the transfers.
#include "app/abas/abaconferencia.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/editortexto.h"
#include "core/validacao.h"
#include "ligacaojanela_falsa.h"
#include "platform/texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace kembra;
using kembra::teste::JanelaBase;

namespace {

// "&Sortear Bilhete" picks a known selection.
class JanelaConferencia : public JanelaBase {
public:
    // Counts calls, so tests can tell whether the tab drew a new selection.
    int sorteios = 0;
    void sorteiaSelecao() override {
        ++sorteios;
        // Eight variable numbers and the fixed 20 and 21.
        sel.aplicaCampos("11 12 13 14 15 16 17 18", "20 21");
    }
};

// A LigacaoConferencia double over JanelaConferencia: the tab reads and writes the conference list
// through the overrides, jogo and crit are references into base so changing them changes what the
// tab sees, and abaMostrada counts the requests to show the tab.
class JanelaFalsa : public LigacaoConferencia {
public:
    JanelaConferencia base;
    const TModalidade*& jogo = base.jogo;
    TCriterio& crit = base.crit;
    std::vector<std::string> conferencia;
    TConcurso concurso;
    int abaMostrada = 0;

    JanelaFalsa() {
        // Two closure lines and a ten-number selection made of both lines' numbers.
        defineFechamento({" 01 02 03 04 05 06", " 04 05 30 33 41 52"});
        base.sel.aplicaCampos("01 02 03 04 05 06 30 33 41 52", "");
    }
    // Both helpers convert between std strings and the memo's lines, so tests compare the closure
    // with the conference list directly.
    void defineFechamento(const std::vector<std::string>& f) { base.memo1.defineLinhas(paraLista(f)); }
    std::vector<std::string> fechamento() const { return deLista(base.memo1.linhas()); }

    std::vector<std::string> linhasConferencia() const override { return conferencia; }
    void defineConferencia(const std::vector<std::string>& l) override { conferencia = l; }
    // Appends instead of replacing, so repeated calls accumulate.
    void acrescentaConferencia(const std::vector<std::string>& l) override {
        conferencia.insert(conferencia.end(), l.begin(), l.end());
    }
    TConcurso concursoMostrado() const override { return concurso; }
    bool segundoSorteio() const override { return false; }
    void limpaEstatisticas() override {}
    void mostraAbaConferencia() override { ++abaMostrada; }
};

template <typename T> T* filho(QWidget& w, const char* nome) {
    T* c = w.findChild<T*>(QLatin1StringView(nome));
    if (!c) qFatal("controle ausente: %s", nome);
    return c;
}

} // namespace

class TesteAbaConferencia : public QObject {
    Q_OBJECT

    void roda(AbaConferencia& aba) {
        filho<QPushButton>(aba, "sButton5")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!aba.rodando(), 20000);
    }

private Q_SLOTS:
    void init() {
        dialogos::modoTeste(true);
        dialogos::limpaMostradas();
    }

    void modosMudamLegendaECampos() {
        JanelaFalsa j;
        AbaConferencia aba(j.base);
        aba.defineLigacao(j);
        auto* botao = filho<QPushButton>(aba, "sButton5");
        auto* edit7 = filho<QLineEdit>(aba, "Edit7");
        QCOMPARE(aba.modo(), ModoConferencia::SimularTodos);
        QCOMPARE(botao->text(), QStringLiteral("&Simular sorteio"));
        // Each radio button with the caption it gives the run button and whether Edit7, the draw
        // count, stays visible.
        struct Caso {
            const char* radio;
            const char* legenda;
            bool simular;
        } casos[] = {{"sCheckBox2", "&Simular acerto", true},
                     {"sCheckBox5", "&Conferir resultado digitado", false},
                     {"sCheckBox4", "&Conferir resultados carregados", false},
                     {"sCheckBox3", "&Simular sorteio", true}};
        for (const auto& c : casos) {
            // Set to 50 before each switch, so a reset shows up on the next pass.
            edit7->setText(QStringLiteral("50"));
            filho<QRadioButton>(aba, c.radio)->setChecked(true);
            QCOMPARE(botao->text(), QString::fromUtf8(c.legenda));
            QCOMPARE(edit7->isVisibleTo(&aba), c.simular);
        }
        // The reset to 1 came with the switch to sCheckBox3; the switch from sCheckBox2 to
        // sCheckBox4 below keeps 50.
        QCOMPARE(edit7->text(), QStringLiteral("1")); // the full-pool simulation starts from one draw
        filho<QRadioButton>(aba, "sCheckBox2")->setChecked(true);
        edit7->setText(QStringLiteral("50"));
        filho<QRadioButton>(aba, "sCheckBox4")->setChecked(true);
        QCOMPARE(edit7->text(), QStringLiteral("50"));
    }

    void digitadoValoradoComOConcurso() {
        JanelaFalsa j;
        // Tier index 1 gets a value that the typed result can win.
        j.concurso.listaRateioPremio[1].valor = "62315.01";
        AbaConferencia aba(j.base);
        aba.defineLigacao(j);
        // Against 04 05 30 33 41 60 the second closure line hits 5 numbers and the first hits 2
        // (04 and 05), so there is one 5-point hit worth 62.315,01, and subtracting 10,00 gives
        // the 62.305,01 profit.
        aba.confereResultado(QStringLiteral("04 05 30 33 41 60"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!aba.rodando(), 20000);
        const QStringList r = aba.relatorio();
        QCOMPARE(r.value(0), QStringLiteral("Conferência com número(s) digitado(s)."));
        QVERIFY(r.contains(QStringLiteral("1 acerto(s) de 5 ponto(s) = R$ 62.315,01")));
        QVERIFY(r.contains(QStringLiteral("Lucro provável de: R$ 62.305,01")));
        // The typed numbers become the conference list, with the leading space that the lines
        // carry.
        QCOMPARE(j.conferencia, std::vector<std::string>{" 04 05 30 33 41 60"});
        QVERIFY(!j.base.exec.ocupado());
        QCOMPARE(j.base.estados.last(), QStringLiteral("."));
    }

    void recusas() {
        JanelaFalsa j;
        j.jogo = porCodigo("MM");
        AbaConferencia aba(j.base);
        aba.defineLigacao(j);
        // +Milionária needs 6 numbers and 2 trevos; a single trevo is refused with a dialog, and
        // nothing runs.
        aba.confereResultado(QStringLiteral("01 02 03 04 05 06"), QStringLiteral("01"));
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QStringLiteral("Complete os 6 números e os 2 trevos para poder conferir.")});
        QVERIFY(!aba.rodando());
        dialogos::limpaMostradas();
        j.jogo = porCodigo("MS");
        // Lines of only spaces count as no closure, so the run is refused.
        j.defineFechamento({"", "  "});
        aba.confere();
        QCOMPARE(
            dialogos::mostradas(),
            QStringList{QStringLiteral("Gere ou abra algum fechamento antes para poder conferir/simular.")});
        QVERIFY(!aba.rodando());
    }

    void simularTodosNaoMexeNaSelecao() {
        JanelaFalsa j;
        j.base.sel.aplicaCampos("01 02", ""); // does not match the criterion: left alone here
        AbaConferencia aba(j.base);
        aba.defineLigacao(j);
        aba.defineModo(ModoConferencia::SimularTodos);
        roda(aba);
        QCOMPARE(j.base.sorteios, 0);
        QCOMPARE(j.base.sel.campoVariaveis(), std::string("01 02"));
        // The criterion still takes 10 numbers, and one draw is made because Edit7 starts at 1.
        QCOMPARE(j.crit.apostar, 10);
        QCOMPARE(j.conferencia.size(), std::size_t{1});
        QCOMPARE(
            aba.relatorio().value(0),
            QStringLiteral(
                "Simulado com 6 número(s) quaisquer entre 60 número(s) da modalidade lotérica selecionada."));
    }

    void pararEncerraOsSorteios() {
        JanelaFalsa j;
        AbaConferencia aba(j.base);
        aba.defineLigacao(j);
        aba.defineModo(ModoConferencia::SimularTodos);
        // 99999 draws are asked for, so the run is still going when para is called.
        filho<QLineEdit>(aba, "Edit7")->setText(QStringLiteral("99999"));
        filho<QPushButton>(aba, "sButton5")->click();
        // The executor is busy right after the click.
        QVERIFY(j.base.exec.ocupado());
        aba.para();
        QTRY_VERIFY_WITH_TIMEOUT(!aba.rodando(), 20000);
        // Fewer draws than asked were recorded, yet the report still carries its closure heading
        // and the executor is released.
        QVERIFY(j.conferencia.size() < 99999u);
        QVERIFY(aba.relatorio().contains(QStringLiteral("--- Conferência do Fechamento: ")));
        QVERIFY(!j.base.exec.ocupado());
    }

    // The pane shows the first detail lines; "Salvar relatório" writes the report with every one of them.
    void salvarRelatorioGravaODetalheInteiro() {
        QTemporaryDir pasta;
        struct Caso {
            int resultados;
            bool cortado; // more detail than the pane shows
        } casos[] = {{3, false}, {1500, true}};
        for (const auto& caso : casos) {
            JanelaFalsa j;
            for (int r = 0; r < caso.resultados; ++r)
                j.conferencia.push_back(r % 2 ? " 01 02 03 40 50 60" : " 04 05 06 07 08 09");
            AbaConferencia aba(j.base);
            aba.defineLigacao(j);
            aba.defineModo(ModoConferencia::Carregados);
            auto* salvar = filho<QPushButton>(aba, "sButtonSalvarRelatorio");
            // There is nothing to save before a run.
            QVERIFY(!salvar->isEnabled());
            filho<QCheckBox>(aba, "sCheckBox6")->setChecked(true);
            roda(aba);
            QVERIFY(salvar->isEnabled());
            const QStringList tela = aba.relatorio();
            // A cut pane carries one note mentioning Salvar relatório, and the saved file carries
            // none.
            const QStringList nota = tela.filter(QStringLiteral("Salvar relatório"));
            QCOMPARE(nota.size(), caso.cortado ? 1 : 0);

            const QString arquivo = pasta.filePath(QStringLiteral("r%1.txt").arg(caso.resultados));
            dialogos::proximoArquivo(arquivo);
            salvar->click();
            QTRY_VERIFY_WITH_TIMEOUT(!aba.rodando(), 20000);
            QStringList gravado;
            QVERIFY(leArquivoTexto(arquivo, gravado));
            // Two tickets, each listed on every result.
            QCOMPARE(gravado.filter(QStringLiteral("º bilhete -> ")).size(), 2 * caso.resultados);
            QVERIFY(gravado.filter(QStringLiteral("Salvar relatório")).isEmpty());
            if (caso.cortado) {
                QVERIFY(tela.filter(QStringLiteral("º bilhete -> ")).size() < 2 * caso.resultados);
                // The first 100 and the last 10 lines match, so the cut lies in the middle of the
                // detail.
                QCOMPARE(gravado.mid(0, 100), tela.mid(0, 100));
                QCOMPARE(gravado.mid(gravado.size() - 10), tela.mid(tela.size() - 10));
            } else {
                QCOMPARE(gravado, tela);
            }
            QCOMPARE(j.base.estados.last(), QStringLiteral("Relatório gravado em ") + arquivo);
            // sBitBtn19 clears the report and disables saving again.
            filho<QPushButton>(aba, "sBitBtn19")->click();
            QVERIFY(!salvar->isEnabled());
        }
    }

    void simularAcertoSorteiaSelecaoQueNaoConfere() {
        JanelaFalsa j;
        // The ten-number selection from the constructor does not match this criterion, so the
        // first run draws a new one.
        j.crit = {10, 6, 4, 6, 2, 1};
        AbaConferencia aba(j.base);
        aba.defineLigacao(j);
        aba.defineModo(ModoConferencia::SimularVariaveis);
        aba.defineSimulacao({6, 4, 2});
        filho<QLineEdit>(aba, "Edit7")->setText(QStringLiteral("30"));
        roda(aba);
        QCOMPARE(j.base.sorteios, 1);
        QCOMPARE(j.conferencia.size(), std::size_t{30});
        // Each draw keeps the fixed 20 and 21 and has 18 characters: six numbers of three
        // characters each, " nn".
        for (const auto& l : j.conferencia) {
            QVERIFY2(l.find("20") != std::string::npos && l.find("21") != std::string::npos, l.c_str());
            QCOMPARE(l.size(), std::size_t{18});
        }
        const QStringList r = aba.relatorio();
        QCOMPARE(
            r.value(0),
            QStringLiteral(
                "Simulado com 4 número(s) aleatório(s) entre 8 número(s) variável(eis) selecionado(s)."));
        QCOMPARE(r.value(2), QStringLiteral("Esta simulação inclui 2 número(s) fixo(s)."));
        // A selection that matches is used as it is.
        roda(aba);
        QCOMPARE(j.base.sorteios, 1);
    }

    void camposDaSimulacaoAoSair() {
        JanelaFalsa j;
        j.crit = {10, 6, 4, 6, 2, 1};
        AbaConferencia aba(j.base);
        aba.defineLigacao(j);
        aba.defineSimulacao({6, 9, 2});
        // From {6, 9, 2} the random count is cut to 6 and the fixed-drawn count to 0, since 6 + 0
        // = 6.
        aba.saiDosAleatorios();
        QCOMPARE(aba.simulacao(), (Simulacao{6, 6, 0}));
        aba.defineSimulacao({6, 5, 3});
        // From {6, 5, 3} the fixed-drawn count comes down to 2 and the random count to 6 − 2 = 4.
        aba.saiDosFixosSorteados();
        QCOMPARE(aba.simulacao(), (Simulacao{6, 4, 2}));
        // Leaving sEdit41 asks the base window to validate once.
        Q_EMIT filho<QSpinBox>(aba, "sEdit41")->editingFinished();
        QCOMPARE(j.base.validacoes, 1);
        auto* combo = filho<QComboBox>(aba, "sComboBox4");
        // The reversed => is rewritten as >= on leaving, while <> is kept.
        combo->setCurrentText(QStringLiteral("=>"));
        aba.saiDaComparacao();
        QCOMPARE(combo->currentText(), QStringLiteral(">="));
        combo->setCurrentText(QStringLiteral("<>"));
        aba.saiDaComparacao();
        QCOMPARE(combo->currentText(), QStringLiteral("<>"));
    }

    void transferenciasELimpeza() {
        JanelaFalsa j;
        AbaConferencia aba(j.base);
        aba.defineLigacao(j);
        // The closure lines become the conference list, the mode switches to Carregados and the
        // tab is shown once.
        aba.transfereDoFechamento();
        QCOMPARE(j.conferencia, j.fechamento());
        QCOMPARE(aba.modo(), ModoConferencia::Carregados);
        QCOMPARE(j.abaMostrada, 1);
        roda(aba);
        // The sample is the closure itself, so the guarantee holds across it.
        QVERIFY(aba.relatorio().contains(QStringLiteral("Garantia de fechamento em todos da amostragem.")));
        // sButton37 copies the conference list back to the closure, writes the ticket count into
        // rotulo2 and shows the closure once.
        filho<QPushButton>(aba, "sButton37")->click();
        QCOMPARE(j.fechamento(), j.conferencia);
        QCOMPARE(j.base.rotulo2, QStringLiteral("2 bilhete(s) na tela de fechamento"));
        QCOMPARE(j.base.fechamentoMostrado, 1);
        filho<QPushButton>(aba, "sBitBtn19")->click();
        QVERIFY(aba.relatorio().isEmpty());
    }
};

QTEST_MAIN(TesteAbaConferencia)
#include "test_abaconferencia.moc"
