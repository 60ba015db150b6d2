// The pages and windows composed into the main window: each reachable by its controls and doing its main
// thing.
#include "app/abas/abaconcursos.h"
#include "app/abas/abapadroes.h"
#include "app/tform1.h"
#include "app/tsynedit.h"
#include "core/catalogo.h"
#include "janela_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace kembra;

class TesteJanelaComposicao : public QObject, private teste::BaseJanela {
    Q_OBJECT

    QTabWidget* paginas() { return c<QTabWidget>("sPageControl1"); }
    void escolhe(std::string_view codigo) { j->selecionaModalidade(*porCodigo(codigo)); }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    // The contest page follows the game switch: the draw choice exists only for Dupla Sena.
    void concursosSegueAModalidade() {
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Concursos")), j.get());
        auto* aba = c<AbaConcursos>("sTabSheet21");
        QVERIFY(aba->isVisible());
        escolhe("DS");
        QVERIFY(teste::controle<QRadioButton>(*aba, "sRadioButton2")->isVisibleTo(aba));
        escolhe("MS");
        QVERIFY(!teste::controle<QRadioButton>(*aba, "sRadioButton2")->isVisibleTo(aba));
    }

    // The conference list the filters read is the one on "Conferência e Resultados".
    void listaDeConferenciaAlimentaOsFiltros() {
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Conferência e Resultados")), j.get());
        QVERIFY(c<TSynEdit>("Memo2")->isVisibleTo(paginas()->currentWidget()));
        QVERIFY(j->linhasConferencia().empty());
        c<TSynEdit>("Memo2")->defineLinhas(
            {QStringLiteral(" 01 02 03 04 05 06"), QStringLiteral(" 07 08 09 10 11 12")});
        QCOMPARE(j->linhasConferencia(),
                 (std::vector<std::string>{" 01 02 03 04 05 06", " 07 08 09 10 11 12"}));
    }

    // A pattern saved from the selection marks the selector again when chosen, and the filters see it.
    void padraoMarcaOSeletor() {
        teste::defineNumeros(*j, QStringLiteral("01 02 03"));
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Padrões")), j.get());
        auto* aba = c<AbaPadroes>("sTabSheetPadroes");
        QCOMPARE(paginas()->currentWidget(), aba);
        teste::controle<QLineEdit>(*aba, "sEdit5")->setText(QStringLiteral("Baixos"));
        QTest::mouseClick(teste::controle<QPushButton>(*aba, "botaoCadastrarPadrao"), Qt::LeftButton);
        QCOMPARE(j->padroes(), (std::vector<std::pair<QString, QString>>{
                                   {QStringLiteral("Baixos"), QStringLiteral("01 02 03")}}));
        teste::defineNumeros(*j, QStringLiteral("10 20"));
        auto* lista = teste::controle<QListWidget>(*aba, "sListBox1");
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(0)).center());
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("01 02 03"));
        QCOMPARE(paginas()->currentWidget(), c<QWidget>("sTabSheet1"));
    }

    // "CSN" shows its window without blocking; "Equalizador" refuses a criterion with fixed numbers.
    void ferramentasAbremSuasJanelas() {
        QTest::mouseClick(c<QPushButton>("sBitBtn47"), Qt::LeftButton);
        QWidget* csn = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Gerar combinação pelo CSN")) csn = w;
        QVERIFY(csn);
        teste::defineCriterio(*j, 10, 6, 5, 5, 1);
        dialogos::limpaMostradas();
        QTest::mouseClick(c<QPushButton>("sBitBtnEqualizador"), Qt::LeftButton);
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QStringLiteral("Altere o total de numeros fixos para zero.")});
    }

    // The statistics count the loaded results and send the checked numbers to the selector.
    void estatisticasMarcamOSeletor() {
        c<TSynEdit>("Memo2")->defineLinhas({QStringLiteral(" 05 07 10"), QStringLiteral(" 07 03 05")});
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Estatísticas")), j.get());
        QTest::mouseClick(c<QPushButton>("sButton19"), Qt::LeftButton);
        auto* lista = c<QListWidget>("CheckListBox1");
        QCOMPARE(lista->count(), 4);
        QCOMPARE(lista->item(0)->text(), QStringLiteral("05 / 2"));
        lista->item(1)->setCheckState(Qt::Checked);
        lista->item(0)->setCheckState(Qt::Checked);
        c<QCheckBox>("sCheckBox35")->setChecked(true);
        QTest::mouseClick(c<QPushButton>("sButton20"), Qt::LeftButton);
        QCOMPARE(c<QLineEdit>("edit9")->text().trimmed(), QStringLiteral("05 07"));
        QCOMPARE(paginas()->currentWidget(), c<QWidget>("sTabSheet1"));
    }
};

QTEST_MAIN(TesteJanelaComposicao)
#include "test_janela_composicao.moc"
