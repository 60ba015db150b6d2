/*
 * Exercises the slip-printing page in two ways: most tests build a fresh AbaImpressaoVolantes over
 * the shared test window and the JanelaFalsa link, whose closure lines, clovers, cost and busy
 * flag each test sets before calling seleciona; two tests drop that page and drive the window's
 * own page through the window's controls. Controls are looked up by object name. Dialog texts are
 * read from dialogos' recorded list, which init clears. A FechaPrevia timer closes any print
 * preview and keeps its title, which shows that printing got as far as the preview.
 */
#include "app/abas/abaimpressao.h"
#include "app/comum/dialogos.h"
#include "app/comum/editortexto.h"
#include "core/aleatorio.h"
#include "core/catalogo.h"
#include "janela_teste.h"
#include "platform/configuracoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kembra;

namespace {

// Hands the page the closure and clover lines, the cost and the busy flag straight from its
// fields; pedidosAba counts the page's calls to mostraAbaImpressao.
class JanelaFalsa final : public LigacaoImpressao {
public:
    const TModalidade* jogo = porCodigo("MS");
    std::vector<std::string> fechamento, trevos;
    // calculavalor returns this unchanged, and the page's print button shows it; for example, 45
    // becomes "Imprimir\n R$ 45,00".
    double custo = 0;
    bool emOperacao = false;
    int pedidosAba = 0;

    const TModalidade& modalidade() const override { return *jogo; }
    std::vector<std::string> linhasFechamento() const override { return fechamento; }
    std::vector<std::string> linhasTrevos() const override { return trevos; }
    double calculavalor() override { return custo; }
    bool ocupado() const override { return emOperacao; }
    void mostraAbaImpressao() override { ++pedidosAba; }
};

// n copies of one line, for tests where only the number of tickets matters.
std::vector<std::string> repete(std::size_t n, const std::string& linha) {
    return std::vector<std::string>(n, linha);
}

// A ten-number line, used as the Timemania closure; the online list appends a team code to it, as
// in " ... 10 TM05".
const std::string kDez = " 01 02 03 04 05 06 07 08 09 10";

// Reads UTF-8 literals, so accented messages compare equal to the page's QStrings.
QStringList lista(std::initializer_list<const char*> textos) {
    QStringList l;
    for (const char* t : textos)
        l << QString::fromUtf8(t);
    return l;
}

// Closes the print preview as soon as it opens, keeping its title.
class FechaPrevia : public QObject {
public:
    QString titulo;
    FechaPrevia() {
        // Polling from a timer lets the preview be found and rejected even while the click that
        // opened it has not yet returned.
        connect(&relogio_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) {
                    titulo = d->windowTitle();
                    // The title is copied before reject(), which closes the preview without
                    // printing.
                    d->reject();
                }
        });
        // Polls every 20 ms for as long as this object lives, so each test that needs it makes its
        // own.
        relogio_.start(20);
    }

private:
    QTimer relogio_;
};

} // namespace

class TestAbaImpressao : public QObject, public teste::BaseJanela {
    Q_OBJECT

    JanelaFalsa falsa;
    // Rebuilt in init and destroyed in cleanup; tests of the window's own page reset it first.
    std::unique_ptr<AbaImpressaoVolantes> aba;

    // Searches only the test's page, not the window; a missing name stops the whole run through
    // qFatal.
    template <typename T> T* c(const char* nome) {
        T* w = aba->template findChild<T*>(QLatin1StringView(nome));
        if (!w) qFatal("controle %s não encontrado", nome);
        return w;
    }
    void seleciona(const char* codigo) {
        // The link is switched first, so that falsa.modalidade() already names the game the page
        // is told to show.
        falsa.jogo = porCodigo(codigo);
        aba->mostraModalidade(*falsa.jogo, true);
        // Called as if the tab had come to the front; the visibility and state checks read after
        // seleciona depend on it.
        aba->mostrada();
    }
    QStringList teimosinha() {
        QStringList l;
        // The teimosinha choices are the items of ComboBox2, read in their listed order.
        auto* combo = c<QComboBox>("ComboBox2");
        for (int i = 0; i < combo->count(); ++i)
            l << combo->itemText(i);
        return l;
    }
    void marcaSomente(std::initializer_list<int> posicoes) {
        auto* lista = c<QListWidget>("sCheckListBox1");
        for (int i = 0; i < lista->count(); ++i)
            lista->item(i)->setCheckState(Qt::Unchecked);
        for (int p : posicoes)
            lista->item(p - 1)->setCheckState(Qt::Checked);
    }
    QStringList online() { return c<EditorTexto>("sMemo4")->linhas(); }
    // isVisibleTo is measured against the page, so the check works even though the page is never
    // shown on screen.
    bool visivel(const char* nome) { return c<QWidget>(nome)->isVisibleTo(aba.get()); }

private Q_SLOTS:
    void initTestCase() {
        // The window is opened once and shared by every test; only the page and the link are
        // remade per test.
        entraNaPasta();
        abreJanela();
    }
    void cleanupTestCase() {
        // The window is destroyed before leaving the work folder.
        j.reset();
        saiDaPasta();
    }
    void init() {
        // The link goes back to its defaults (MS, no lines, zero cost, not busy) before the page
        // is built over it.
        falsa = JanelaFalsa{};
        aba = std::make_unique<AbaImpressaoVolantes>(*j, falsa);
        dialogos::limpaMostradas();
    }
    void cleanup() { aba.reset(); }

    // The main window's own page hears the closure change.
    void paginaDaJanelaSegueOFechamento() {
        // The test's own page goes away, and the window's page "sTabSheet4" is the one under test.
        aba.reset();
        auto* pagina = j->findChild<AbaImpressaoVolantes*>(QStringLiteral("sTabSheet4"));
        QVERIFY(pagina);
        teste::controle<QRadioButton>(*j, "sCheckBox9")->click(); // Mega-Sena
        // A player who kept the price of R$ 5,00 on "Configurações".
        teste::controle<QDoubleSpinBox>(*j, "sCurrencyEdit1")->setValue(5.0);
        QStringList linhas;
        // i runs from 10 to 18, giving nine lines; at R$ 5,00 each that is R$ 45,00.
        for (int i = 10; i < 19; ++i)
            linhas << QStringLiteral(" 01 02 03 04 05 %1").arg(i);
        fechamento()->defineLinhas(linhas);
        teste::controle<QTabWidget>(*j, "sPageControl1")->setCurrentWidget(pagina);
        auto* imprimir = teste::controle<QPushButton>(*pagina, "sButton18");
        QCOMPARE(imprimir->text(), QStringLiteral("Imprimir\n R$ 45,00"));
        // Pool on with 8 shares: 45 / 8 = 5,625 per share, which is refused, so printing is
        // disabled.
        teste::controle<QCheckBox>(*pagina, "sCheckBox51")->click();
        teste::controle<QSpinBox>(*pagina, "sSpinEdit3")->setValue(8);
        auto* veredito = teste::controle<QLabel>(*pagina, "sLabel85");
        QCOMPARE(veredito->text(), QStringLiteral("Valor da cota abaixo do permitido"));
        QVERIFY(!imprimir->isEnabled());
        // A tenth line makes the total R$ 50,00; QTRY_COMPARE lets the event loop run until the
        // page has caught up with the edit to the pane.
        linhas << QStringLiteral(" 01 02 03 04 05 19");
        fechamento()->defineLinhas(linhas);
        QTRY_COMPARE(veredito->text(), QStringLiteral("Bolão válido!"));
        QVERIFY(imprimir->isEnabled());
        QCOMPARE(imprimir->text(), QStringLiteral("Imprimir\n R$ 50,00"));
        // An emptied closure brings back the prompt to generate a game.
        fechamento()->defineLinhas({});
        QTRY_COMPARE(veredito->text(), QStringLiteral("Gere o jogo para calcular o bolão."));
        teste::controle<QCheckBox>(*pagina, "sCheckBox51")->click();
        // Another game chosen with the page in front: its team list shows at once.
        teste::controle<QRadioButton>(*j, "sCheckBox32")->click(); // Timemania
        QVERIFY(teste::controle<QWidget>(*pagina, "sPanel9")->isVisible());
        QCOMPARE(teste::controle<QLabel>(*pagina, "sLabel14")->text(), QStringLiteral("Times"));
    }

    // A pane ending in a newline holds no extra ticket: the price and the slips count tickets only.
    void linhasEmBrancoNaoSaoBilhetes() {
        aba.reset();
        auto* pagina = j->findChild<AbaImpressaoVolantes*>(QStringLiteral("sTabSheet4"));
        auto* imprimir = teste::controle<QPushButton>(*pagina, "sButton18");
        teste::controle<QTabWidget>(*j, "sPageControl1")->setCurrentWidget(pagina);
        teste::controle<QRadioButton>(*j, "sCheckBox9")->click(); // Mega-Sena
        // Three ticket lines; the blank middle line and the trailing newline add nothing, so the
        // total is 3 × R$ 5,00 = R$ 15,00 at the price still set in the window.
        fechamento()->setPlainText(
            QStringLiteral(" 01 02 03 04 05 06\n 01 02 03 04 05 07\n\n 01 02 03 04 05 08\n"));
        QTRY_COMPARE(imprimir->text(), QStringLiteral("Imprimir\n R$ 15,00"));
        teste::controle<QRadioButton>(*j, "sRadioButton13")->click(); // +Milionária
        fechamento()->setPlainText(QStringLiteral(" 01 02 03 04 05 06\n"));
        // For +Milionária, one number line plus one clover line must give R$ 6,00.
        teste::controle<EditorTexto>(*j, "Memo7")->setPlainText(QStringLiteral(" 01 06\n"));
        QTRY_COMPARE(imprimir->text(), QStringLiteral("Imprimir\n R$ 6,00"));
    }

    void bolaoSegueOFechamento() {
        // The cost is set directly, because the link's calculavalor returns custo regardless of
        // the lines.
        falsa.fechamento = repete(9, " 01 02 03 04 05 06");
        falsa.custo = 45;
        seleciona("MS");
        QVERIFY(visivel("sCheckBox51"));
        QVERIFY(!visivel("sPanel3"));
        QCOMPARE(c<QPushButton>("sButton18")->text(), QStringLiteral("Imprimir\n R$ 45,00"));
        c<QCheckBox>("sCheckBox51")->click();
        QVERIFY(visivel("sPanel3"));
        QVERIFY(!c<QComboBox>("ComboBox2")->isEnabled());

        // The verdict flips between 8 and 7 shares: 45 / 8 shows with three decimals as "R$ 5,625"
        // and is refused; 45 / 7 = 6,428… shows rounded as "R$ 6,43" and is accepted.
        struct Caso {
            int cotas;
            const char* cota;
            const char* veredito;
            bool imprime;
        } casos[] = {
            {8, "R$ 5,625", "Valor da cota abaixo do permitido", false},
            {7, "R$ 6,43", "Bolão válido!", true},
        };
        for (const Caso& k : casos) {
            c<QSpinBox>("sSpinEdit3")->setValue(k.cotas);
            QCOMPARE(c<QLineEdit>("sCurrencyEdit9")->text(), QString::fromUtf8(k.cota));
            QCOMPARE(c<QLabel>("sLabel85")->text(), QString::fromUtf8(k.veredito));
            QCOMPARE(c<QPushButton>("sButton18")->isEnabled(), k.imprime);
        }
        QCOMPARE(c<QLineEdit>("sCurrencyEdit10")->text(), QStringLiteral("R$ 45,00"));
        QCOMPARE(c<QLineEdit>("sCurrencyEdit11")->text(), QStringLiteral("9"));
        QCOMPARE(c<QLineEdit>("sCurrencyEdit12")->text(), QStringLiteral("R$ 50,00"));
        QCOMPARE(c<QLineEdit>("sCurrencyEdit13")->text(), QStringLiteral("8"));

        // A new closure: the verdict and the print button follow it.
        falsa.fechamento.push_back(" 07 08 09 10 11 12");
        falsa.custo = 50.01;
        aba->atualizaBolao();
        QCOMPARE(c<QLabel>("sLabel85")->text(), QStringLiteral("Valor do bolão acima do permitido"));
        QVERIFY(!c<QPushButton>("sButton18")->isEnabled());
        QCOMPARE(c<QPushButton>("sButton18")->text(), QStringLiteral("Imprimir\n R$ 50,01"));
        falsa.fechamento.clear();
        // With the closure cleared, clicking sBitBtn18 brings the verdict back to the prompt.
        c<QPushButton>("sBitBtn18")->click();
        QCOMPARE(c<QLabel>("sLabel85")->text(), QStringLiteral("Gere o jogo para calcular o bolão."));

        // Without the pool the button prints whatever the closure.
        c<QCheckBox>("sCheckBox51")->click();
        QVERIFY(!visivel("sPanel3"));
        QVERIFY(c<QComboBox>("ComboBox2")->isEnabled());
        QVERIFY(c<QLabel>("sLabel85")->text().isEmpty());
        QVERIFY(c<QPushButton>("sButton18")->isEnabled());
    }

    void lotofacilLimitaAsCotas() {
        // With two 16-number Lotofácil lines the share count tops out at 25.
        falsa.fechamento = repete(2, " 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16");
        seleciona("LF");
        auto* cotas = c<QSpinBox>("sSpinEdit3");
        QCOMPARE(cotas->maximum(), 25);
        cotas->setValue(20);
        // With 15-number lines the cap falls to 7, and the 20 already set is pulled down to 7,
        // which sCurrencyEdit13 also shows.
        falsa.fechamento = repete(2, " 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15");
        aba->atualizaBolao();
        QCOMPARE(cotas->maximum(), 7);
        QCOMPARE(cotas->value(), 7);
        QCOMPARE(c<QLineEdit>("sCurrencyEdit13")->text(), QStringLiteral("7"));
        // Games without an operator row offer no pool.
        seleciona("LM");
        QVERIFY(!visivel("sCheckBox51"));
        QVERIFY(!c<QCheckBox>("sCheckBox51")->isChecked());
    }

    void maisMilionariaUsaOsTrevos() {
        // Twelve numbers, six clovers, a cost of 83160 and 100 shares give a valid pool, shown
        // with a dot as the thousands mark: "R$ 83.160,00".
        falsa.fechamento = {" 01 02 03 04 05 06 07 08 09 10 11 12"};
        falsa.trevos = {" 01 02 03 04 05 06"};
        falsa.custo = 83160;
        seleciona("MM");
        c<QCheckBox>("sCheckBox51")->click();
        c<QSpinBox>("sSpinEdit3")->setValue(100);
        QCOMPARE(c<QLabel>("sLabel85")->text(), QStringLiteral("Bolão válido!"));
        QCOMPARE(c<QLineEdit>("sCurrencyEdit12")->text(), QStringLiteral("R$ 83.160,00"));
    }

    void margens() {
        // The cases run in order on the same fields, so a rejected entry leaves the previous
        // value: "abc" first gives 64, "x" after "60,5" stays "60,5", values beyond ±200 are
        // clamped, a dot is taken as the decimal mark and shown as a comma, and "nan", "inf" and
        // an empty entry are refused.
        struct Caso {
            const char* campo;
            const char* digitado;
            const char* fica;
        } casos[] = {
            {"Edit45", "abc", "64"},    {"Edit45", "250", "200"}, {"Edit45", "-300", "-200"},
            {"Edit45", "60,5", "60,5"}, {"Edit45", "x", "60,5"},  {"Edit45", "60.50", "60,5"},
            {"Edit45", "nan", "60,5"},  {"Edit45", "inf", "60,5"},
            {"Edit46", "300", "200"},   {"Edit46", "", "200"},
        };
        for (const Caso& k : casos) {
            auto* e = c<QLineEdit>(k.campo);
            e->setText(QString::fromUtf8(k.digitado));
            // Return commits the typed text, which is when the field checks and rewrites it.
            QTest::keyClick(e, Qt::Key_Return);
            QCOMPARE(e->text(), QString::fromUtf8(k.fica));
        }
        QCOMPARE(c<QLineEdit>("Edit45")->text(), QStringLiteral("60,5")); // each field clamps its own
        // Edit45 feeds margemTopo and Edit46 feeds margemEsquerda.
        const OpcoesImpressao o = aba->opcoes();
        QCOMPARE(o.margemTopo, 60.5);
        QCOMPARE(o.margemEsquerda, 200.0);

        // Stored under the crossed names, and read back the same way.
        QTemporaryDir dirIni;
        const QString ini = dirIni.filePath(QStringLiteral("k.ini"));
        {
            Configuracoes cfg(ini);
            aba->salvaOpcoes(cfg);
            QCOMPARE(cfg.texto(Chave::Margem_Esquerda), QStringLiteral("60,5"));
            QCOMPARE(cfg.texto(Chave::Margem_Topo), QStringLiteral("200"));
            QVERIFY(cfg.salva());
        }
        // A second page, reading a fresh Configuracoes over the same file, must come back with the
        // same field texts.
        AbaImpressaoVolantes outra(*j, falsa);
        Configuracoes cfg(ini);
        outra.leConfiguracoes(cfg);
        QCOMPARE(outra.findChild<QLineEdit*>(QStringLiteral("Edit45"))->text(), QStringLiteral("60,5"));
        QCOMPARE(outra.findChild<QLineEdit*>(QStringLiteral("Edit46"))->text(), QStringLiteral("200"));
    }

    void modoA6EControleDoSlider() {
        seleciona("MS"); // preselects "Modelo 2018", the third button
        QVERIFY(visivel("sCheckBox21"));
        // Two 141 mm slips across an A4 page, not four: the hint says what prints.
        QVERIFY(c<QCheckBox>("sCheckBox21")->toolTip().startsWith(QStringLiteral("Imprime 2 volantes por página")));
        auto* slider = c<QCheckBox>("sSlider2");
        QCOMPARE(slider->text(), QStringLiteral("Imprimir no volante oficial?"));
        // Ticking A6 relabels the slider and sets the mode to A6NoA4; the slider then switches
        // between A6Folha, which shows Label159, and back.
        c<QCheckBox>("sCheckBox21")->click();
        QCOMPARE(slider->text(), QStringLiteral("Um por folha A6?"));
        QCOMPARE(aba->opcoes().modo, ModoImpressao::A6NoA4);
        slider->click();
        QVERIFY(visivel("Label159"));
        QCOMPARE(aba->opcoes().modo, ModoImpressao::A6Folha);
        slider->click();
        QVERIFY(!visivel("Label159"));
        // Another model hides and clears the option.
        c<QRadioButton>("sRadioButton3")->click();
        QVERIFY(!visivel("sCheckBox21"));
        QCOMPARE(slider->text(), QStringLiteral("Imprimir no volante oficial?"));
        QCOMPARE(aba->opcoes().modo, ModoImpressao::Papel);

        // Quina's A6 slips force one per sheet.
        seleciona("QI");
        QVERIFY(visivel("sCheckBox21"));
        QVERIFY(c<QCheckBox>("sCheckBox21")->toolTip().startsWith(QStringLiteral("Imprime um volante por página")));
        // On Quina, ticking A6 checks the slider and locks it; unticking A6 frees it again.
        c<QCheckBox>("sCheckBox21")->click();
        QVERIFY(slider->isChecked());
        QVERIFY(!slider->isEnabled());
        c<QCheckBox>("sCheckBox21")->click();
        QVERIFY(slider->isEnabled());
    }

    void botoesDeModeloETeimosinha() {
        // The teimosinha lists expected for models offering up to 12 or up to 24 contests.
        const QStringList ate12 = lista({"1", "3", "6", "9", "12"}),
                          ate24 = lista({"1", "3", "6", "12", "18", "24"});
        // On Lotofácil, Modelo 2021 starts checked. The older sRadioButton5 offers up to 12
        // contests, unticks the pool and hides A6; going back to 2021 offers up to 24 and resets
        // the choice to "1".
        seleciona("LF");
        QCOMPARE(c<QRadioButton>("sRadioButton4")->text(), QStringLiteral("Modelo 2021"));
        QVERIFY(c<QRadioButton>("sRadioButton4")->isChecked());
        QVERIFY(visivel("sRadioButton5") && visivel("sCheckBox21") && visivel("sCheckBox39"));
        c<QCheckBox>("sCheckBox51")->click();
        c<QRadioButton>("sRadioButton5")->click();
        QCOMPARE(teimosinha(), ate12);
        QVERIFY(!c<QCheckBox>("sCheckBox51")->isChecked());
        QVERIFY(!visivel("sCheckBox21"));
        c<QRadioButton>("sRadioButton4")->click();
        QCOMPARE(teimosinha(), ate24);
        QCOMPARE(c<QComboBox>("ComboBox2")->currentText(), QStringLiteral("1"));
        QVERIFY(visivel("sCheckBox21"));

        // Lotomania has no model buttons but shows sCheckBox14, the mirror option tested in
        // espelhoRefazOCusto.
        seleciona("LM");
        QVERIFY(!visivel("sRadioButton5") && !visivel("sRadioButton4"));
        QVERIFY(visivel("sCheckBox14"));
        QCOMPARE(teimosinha(), ate12);
        QVERIFY(visivel("sCheckBox21"));

        seleciona("MS");
        QCOMPARE(teimosinha(), lista({"1", "2", "4", "8"}));
        QVERIFY(!visivel("sPanel9") && !visivel("sButton23"));

        // A single contest, without a mark, is the default of the clover games too.
        for (const char* jogo : {"MM", "EM"}) {
            seleciona(jogo);
            QCOMPARE(c<QComboBox>("ComboBox2")->currentText(), QStringLiteral("1"));
            QCOMPARE(teimosinha().front(), QStringLiteral("1"));
        }
    }

    void imprimirRecusasEAvisos() {
        // Created here, so the preview is closed only during this test.
        FechaPrevia previa;
        const QString info =
            QStringLiteral("Atenção!!! O valor da aposta deste jogo é apresentado com o custo de "
                           "R$ 2,50 para ser registrado");
        // Each call clears the recorded dialogs and the preview title first, so it returns only
        // what this click showed.
        auto imprime = [&] {
            dialogos::limpaMostradas();
            previa.titulo.clear();
            c<QPushButton>("sButton18")->click();
            return dialogos::mostradas();
        };
        seleciona("MS");
        // A busy window refuses printing before anything else is checked; next, an empty closure
        // is refused.
        falsa.emOperacao = true;
        QCOMPARE(imprime(), lista({"Aperte PARAR para poder imprimir."}));
        falsa.emOperacao = false;
        QCOMPARE(imprime(), lista({"Não há combinações disponíveis para a impressão."}));

        // At a cost of 2.5, MG5 shows two messages, the price notice and the refusal of A4, and
        // never reaches the preview.
        falsa.custo = 2.5;
        falsa.fechamento = {" 01 02 03 04 05"};
        seleciona("MG5");
        QStringList m = imprime();
        QCOMPARE(m.size(), 2);
        QVERIFY(m[0].startsWith(info));
        QVERIFY(m[0].endsWith(QStringLiteral("isso porque os valores podem estar defasados.")));
        QCOMPARE(m[1],
                 QStringLiteral("As máquinas da Intralot não aceitam impressão em A4, marque a opção para "
                                "imprimir no volante oficial e use-o."));
        QVERIFY(previa.titulo.isEmpty());

        // Twenty numbers on "2 por bilhete": a warning, then the preview.
        falsa.fechamento = {" 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20"};
        // Twenty numbers on Lotomania give a warning as the second message, yet the preview still
        // opens.
        seleciona("LM");
        m = imprime();
        QCOMPARE(m.size(), 2);
        QVERIFY(m[1].startsWith(QStringLiteral("Fechamento não recomendado")));
        QVERIFY(!previa.titulo.isEmpty());

        // Timemania needs the online list first.
        falsa.fechamento = repete(3, kDez);
        // Timemania without an online list asks for one and makes one mostraAbaImpressao call;
        // once teams 5 and 12 are generated, the preview opens with the game in its title.
        seleciona("TM");
        m = imprime();
        QCOMPARE(m.last(),
                 QStringLiteral(
                     "Selecione os times ou o time e aperte o botão Gerar online para poder imprimir."));
        QCOMPARE(falsa.pedidosAba, 1);
        QVERIFY(previa.titulo.isEmpty());
        marcaSomente({5, 12});
        c<QPushButton>("sButton23")->click();
        imprime();
        QVERIFY2(previa.titulo.startsWith(QStringLiteral("Visualizar impressão - Timemania")),
                 qPrintable(previa.titulo));

        // Dia de Sorte without a month takes all of them in sequence, on the list too.
        falsa.fechamento = repete(2, " 01 02 03 04 05 06 07");
        seleciona("DDS");
        // Random mode with every month unticked: printing switches to sequential mode
        // (sRadioButton8), takes all 12 months and says so.
        c<QRadioButton>("sRadioButton9")->click();
        c<QPushButton>("sButton22")->click();
        m = imprime();
        QCOMPARE(m.last(),
                 QStringLiteral("Não havia mês selecionado. O sistema selecionou todos os meses de forma "
                                "sequencial para a impressão dos bilhetes."));
        QVERIFY(c<QRadioButton>("sRadioButton8")->isChecked());
        QCOMPARE(aba->opcoes().meses.size(), 12u);
        QVERIFY(!previa.titulo.isEmpty());
    }

    void listaOnline() {
        falsa.fechamento = repete(3, kDez);
        seleciona("TM");
        QCOMPARE(c<QLabel>("sLabel14")->text(), QStringLiteral("Times"));
        QCOMPARE(c<QListWidget>("sCheckListBox1")->count(), 80);
        QVERIFY(visivel("sPanel9") && visivel("sButton23"));
        marcaSomente({5, 12});
        c<QPushButton>("sButton23")->click();
        // Three lines over ticked teams 5 and 12 cycle through them in order: TM05, TM12, TM05.
        QCOMPARE(online(),
                 (lista({" 01 02 03 04 05 06 07 08 09 10 TM05", " 01 02 03 04 05 06 07 08 09 10 TM12",
                         " 01 02 03 04 05 06 07 08 09 10 TM05"})));
        // sPanel10 shows the list after generating; sButton24 hides it, and so does showing the
        // tab again, but the three lines stay in opcoes().online.
        auto* janela = c<QWidget>("sPanel10");
        QVERIFY(janela->isVisible());
        c<QPushButton>("sButton24")->click();
        QVERIFY(!janela->isVisible());
        c<QPushButton>("sButton23")->click();
        aba->mostrada(); // showing the tab again puts the list away
        QVERIFY(!janela->isVisible());
        QCOMPARE(aba->opcoes().online.size(), 3u); // kept for the Timemania slip

        // Random with one team always gives it.
        AleatorioPadrao sorteio(3);
        aba->defineAleatorio(&sorteio);
        marcaSomente({33});
        c<QRadioButton>("sRadioButton9")->click();
        c<QPushButton>("sButton23")->click();
        for (const QString& l : online())
            QVERIFY(l.endsWith(QStringLiteral(" TM33")));

        // sButton22 unticks every item, so generating now is refused with a message.
        c<QPushButton>("sButton22")->click();
        dialogos::limpaMostradas();
        c<QPushButton>("sButton23")->click();
        QCOMPARE(dialogos::mostradas(), lista({"Selecione algum item da lista para poder gerar."}));

        // Dia de Sorte: only Dezembro; the ticks survive showing the tab again.
        falsa.fechamento = repete(2, " 01 02 03 04 05 06 07");
        // Dia de Sorte fills the same list with 12 months; the tick on Dezembro survives
        // mostrada(), and each line ends in "DEZ".
        seleciona("DDS");
        QCOMPARE(c<QLabel>("sLabel14")->text(), QStringLiteral("Meses"));
        QCOMPARE(c<QListWidget>("sCheckListBox1")->count(), 12);
        QCOMPARE(c<QListWidget>("sCheckListBox1")->item(11)->text(), QStringLiteral("Dezembro"));
        marcaSomente({12});
        aba->mostrada();
        c<QPushButton>("sButton23")->click();
        QCOMPARE(online(), lista({" 01 02 03 04 05 06 07 DEZ", " 01 02 03 04 05 06 07 DEZ"}));

        // Back on Timemania the teams return, all ticked.
        seleciona("TM");
        QCOMPARE(c<QListWidget>("sCheckListBox1")->count(), 80);
        QCOMPARE(c<QListWidget>("sCheckListBox1")->item(79)->checkState(), Qt::Checked);

        // +Milionária needs no item.
        falsa.fechamento = {" 01 05 23 30 41 50"};
        falsa.trevos = {" 01 06"};
        seleciona("MM");
        QVERIFY(!visivel("sPanel9") && visivel("sButton23"));
        c<QPushButton>("sButton23")->click();
        QCOMPARE(online(), lista({" 1 5 23 30 41 50 T1 T6"}));
    }

    void espelhoRefazOCusto() {
        seleciona("LM");
        // Each click on sCheckBox14 must emit espelhoAlterado once, refresh the price from the
        // link's cost of 6 and turn on opcoes().espelho.
        QSignalSpy espelho(aba.get(), &AbaImpressaoVolantes::espelhoAlterado);
        falsa.custo = 6;
        c<QCheckBox>("sCheckBox14")->click();
        QCOMPARE(espelho.count(), 1);
        QCOMPARE(c<QPushButton>("sButton18")->text(), QStringLiteral("Imprimir\n R$ 6,00"));
        QVERIFY(aba->opcoes().espelho);
    }
};

QTEST_MAIN(TestAbaImpressao)
#include "test_aba_impressao.moc"
