// The pages and windows composed into the main window: each reachable by its controls and doing its main
// thing.
#include "app/abas/abaconcursos.h"
#include "app/tform1.h"
#include "app/tsynedit.h"
#include "core/catalogo.h"
#include "janela_teste.h"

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
};

QTEST_MAIN(TesteJanelaComposicao)
#include "test_janela_composicao.moc"
