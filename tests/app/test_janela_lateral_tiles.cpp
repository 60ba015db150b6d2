// The Loteca, Lotogol and Super Sete tiles open their windows, and the pictures reach them by caption.
#include "app/principal/janelaprincipal.h"
#include "janela_teste.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

using namespace kembra;

// Each row clicks one tile and checks that a visible window with that title opens. It then closes
// the window and opens the same one again by caption through mostraPorLegenda.
class TesteTilesLaterais : public QObject, private teste::BaseJanela {
    Q_OBJECT

    QWidget* janelaDeTitulo(const QString& titulo) {
        // Returns the first visible top-level widget whose title matches exactly, or nullptr.
        // Hidden windows are ignored, so a closed one no longer counts.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == titulo) return w;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    void cadaTileAbreSuaJanela_data() {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("Loteca") << "image7" << "KEMBRA - Fechamento para a LOTECA";
        QTest::newRow("Lotogol") << "image6" << "KEMBRA - Fechamento para a LOTOGOL";
        QTest::newRow("Super Sete") << "sSpeedButton144" << "KEMBRA - Fechamento para a Super Sete";
    }
    void cadaTileAbreSuaJanela() {
        QFETCH(QString, tile);
        QFETCH(QString, titulo);
        // None may be open before the click, or the check after it would prove nothing.
        QVERIFY(janelaDeTitulo(titulo) == nullptr);
        auto* b = j->findChild<QToolButton*>(tile);
        QVERIFY(b != nullptr);
        b->click();
        QWidget* w = janelaDeTitulo(titulo);
        QVERIFY2(w != nullptr, qPrintable(titulo));
        QVERIFY(w->isWindow());
        w->close(); // frees itself
        // The window deletes itself on close, so the wait retries until it is gone from the
        // visible top-level list.
        QTRY_VERIFY(janelaDeTitulo(titulo) == nullptr);
        // The pictures open it by its caption too.
        QWidget* pelaLegenda = j->mostraPorLegenda(titulo);
        QVERIFY(pelaLegenda != nullptr);
        QCOMPARE(pelaLegenda->windowTitle(), titulo);
        pelaLegenda->close();
    }
};

QTEST_MAIN(TesteTilesLaterais)
#include "test_janela_lateral_tiles.moc"
