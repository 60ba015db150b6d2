// The main window on a laptop screen, its honest progress and the state it shows.
#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/janelas/janelafiltros.h"
#include "app/comum/traducoes.h"
#include "app/comum/editortexto.h"
#include "core/catalogo.h"
#include "janela_teste.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace kembra;

class TesteJanelaTela : public QObject, private teste::BaseJanela {
    Q_OBJECT

    QProgressBar* barra() { return c<QProgressBar>("sGauge1"); }
    bool verificado() { return !c<QLabel>("Image15")->isHidden() && c<QLabel>("Image19")->isHidden(); }
    // Types into a criterion field and leaves it, as a player does.
    void digita(const char* campo, const QString& valor) {
        auto* s = c<QSpinBox>(campo);
        s->setFocus();
        s->selectAll();
        QTest::keyClicks(s, valor);
        QTest::keyClick(s, Qt::Key_Tab);
    }
    void clicaFigura(std::string_view codigo) {
        for (const TModalidade& m : modalidades())
            if (m.codigomodalidade == codigo)
                QTest::mouseClick(teste::controle<QToolButton>(*j, std::string(m.botaoFigura).c_str()),
                                  Qt::LeftButton);
    }
    void geraRegularVerificado() {
        criterio(10, 6, 6, 6);
        teste::defineNumeros(*j, QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
        QVERIFY(teste::clicaEEspera(*j, "sButton2"));
        QVERIFY(teste::clicaEEspera(*j, "sButton1"));
        QVERIFY(verificado());
    }

    // Picks a game on the selector page as a player does.
    void escolheJogo(const TModalidade& jogo) {
        for (auto* r : j->findChildren<QRadioButton*>())
            if (r->text() == qs(jogo.nome) && r->isEnabled()) {
                r->click();
                QCoreApplication::processEvents();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("sem botão para %1").arg(qs(jogo.nome))));
    }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    // Every page fits 1280x720 and long texts never widen the window.
    void cabeNaTelaSemCrescer() {
        j->resize(1280, 720);
        QTest::qWait(50);
        auto* abas = c<QTabWidget>("sPageControl1");
        for (int i = 0; i < abas->count(); ++i) {
            abas->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QVERIFY2(j->minimumSizeHint().width() <= 1280 && j->minimumSizeHint().height() <= 720,
                     qPrintable(abas->tabText(i)));
        }
        const QString longo = QStringLiteral("texto muito longo ").repeated(60);
        j->defineStatus(longo);
        j->defineRotulo2(longo);
        c<QLabel>("sLabel54")->setText(longo); // "Responsável pela matriz" ends in "…"
        QCoreApplication::processEvents();
        QCOMPARE(j->size(), QSize(1280, 720));
        QCOMPARE(c<QLabel>("sLabel1")->toolTip(), longo);
        QCOMPARE(c<QLabel>("Label2")->toolTip(), longo);
    }

    // At 1366x728 every main tab shows at once, with no scroll arrows, whichever game shows the most tabs.
    void abasPrincipaisSemRolagem() {
        j->resize(1366, 728);
        QTest::qWait(50);
        const QTabBar* barra = c<QTabWidget>("sPageControl1")->tabBar();
        for (const TModalidade& jogo : modalidades()) {
            escolheJogo(jogo);
            QVERIFY2(barra->sizeHint().width() <= barra->width(),
                     qPrintable(QStringLiteral("%1: %2 > %3")
                                    .arg(qs(jogo.nome))
                                    .arg(barra->sizeHint().width())
                                    .arg(barra->width())));
        }
    }

    // A long selection shows its first numbers in "Números a cercar".
    void numerosACercarMostramOInicio() {
        c<QRadioButton>("sCheckBox7")->click(); // Lotomania
        criterio(60, 50, 17, 20);
        QTest::mouseClick(c<QPushButton>("sButton8"), Qt::LeftButton);
        QCOMPARE(c<QLineEdit>("edit9")->text().split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 60);
        QCOMPARE(c<QLineEdit>("edit9")->cursorPosition(), 0);
    }

    void editorDeFiltrosCabeNaTela() {
        j->mostraEditorFiltros();
        auto& editor = j->editorFiltros();
        QVERIFY(editor.minimumSizeHint().width() <= 1280);
        QVERIFY(editor.minimumSizeHint().height() <= 720);
        editor.resize(1280, 720);
        QCoreApplication::processEvents();
        QCOMPARE(editor.size(), QSize(1280, 720));
    }

    // The tiles stay where they were: the next click hits what the player aimed at.
    void figurasFicamNoLugar() {
        auto* megasena = c<QToolButton>("Image3");
        const QRect antes = megasena->geometry();
        clicaFigura("LF");
        QCoreApplication::processEvents();
        QCOMPARE(megasena->geometry(), antes);
        QTest::mouseClick(megasena, Qt::LeftButton);
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("MS"));
        QVERIFY(megasena->isChecked());
    }

    // Capabilities not built yet show no control; the side games' tiles, the compactor and the trevo panel
    // are built.
    void capacidadesAusentesOcultas() {
        criterio(10, 5, 3, 5);
        j->testecampos();
        QVERIFY(!c<QWidget>("sBitBtn13")->isHidden());
        criterio(10, 5, 3, 5, 3); // a guarantee no larger than the fixed numbers leaves nothing to compact
        j->testecampos();
        QVERIFY(c<QWidget>("sBitBtn13")->isHidden());
        for (const char* nome : {"image7", "image6", "sSpeedButton144"})
            QVERIFY2(!c<QWidget>(nome)->isHidden(), nome);
        clicaFigura("MM");
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("MM"));
        QVERIFY(c<QWidget>("sPanel30")->isVisibleTo(j.get()));
        QVERIFY(c<QWidget>("sBitBtn49")->isVisibleTo(j.get())); // the trevo compactor
    }

    // The check mark holds only while the criterion and selection it was verified with stand.
    void verificadoVoltaAInterrogacao() {
        geraRegularVerificado();
        j->testecampos(); // a validation that changes nothing keeps it
        QVERIFY(verificado());
        digita("Edit5", QStringLiteral("5"));
        QVERIFY(!verificado());

        criterio(10, 6, 6, 6);
        QVERIFY(teste::clicaEEspera(*j, "sButton1"));
        QVERIFY(verificado());
        QTest::mouseClick(c<QToolButton>("sSpeedButton10"), Qt::LeftButton);
        QVERIFY(!verificado());
    }

    // The endless search shows activity, not a frozen 0 %, and the bar rests again after Parar.
    void buscaMostraAtividadeEDescansa() {
        criterio(40, 6, 5, 6);
        QVERIFY(teste::clicaEEspera(*j, "sButton2", 0));
        QTRY_VERIFY_WITH_TIMEOUT(barra()->maximum() == 0, 2000);
        QSignalSpy fim(j.get(), &JanelaPrincipal::operacaoConcluida);
        j->para();
        QVERIFY(fim.wait(2000));
        QVERIFY(barra()->maximum() > 0);
        QCOMPARE(barra()->value(), 0);
        // The next run starts from rest too.
        geraRegularVerificado();
        QCOMPARE(barra()->value(), barra()->maximum());
    }

    // A verification far beyond the set time says so with its estimate before it starts; No leaves it undone.
    void verificacaoLongaPedeConfirmacao() {
        criterio(80, 10, 3, 10);
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06 07 08 09 10")});
        QVERIFY(teste::clicaEEspera(*j, "sButton1", 0));
        QVERIFY(!j->ocupado());
        const QStringList m = dialogos::mostradas();
        QCOMPARE(m.size(), 1);
        QVERIFY2(m.first().contains(QStringLiteral("(1.646.492.110.120 sorteios)")), qPrintable(m.first()));
        QVERIFY(m.first().startsWith(QStringLiteral("Verificação completa levaria cerca de ")));
        QVERIFY(m.first().endsWith(QStringLiteral(" Estimar por amostragem?")));
        QVERIFY(!texto("Label2").contains(QStringLiteral("Estimativa")));
    }

    void verificacaoCurtaNaoPergunta() {
        geraRegularVerificado();
        QVERIFY(dialogos::mostradas().isEmpty());
    }

    // Every page, sub-page and window the picture option names can be brought to front.
    void legendasMostramCadaAba() {
        const QStringList todas = j->legendas();
        for (const char* l : {"Fechamento", "Limitar e cortar jogos", "Editor de Filtros", "Configurações"})
            QVERIFY2(todas.contains(QString::fromUtf8(l)), l);
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Limitar e cortar jogos")), j.get());
        QCOMPARE(c<QTabWidget>("sPageControl1")->currentWidget()->objectName(),
                 QStringLiteral("sTabSheetMaisOpcoes"));
        QCOMPARE(c<QTabWidget>("sPageControlMaisOpcoes")->currentWidget()->objectName(),
                 QStringLiteral("sTabSheet18"));
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("&Fechamento")), j.get());
        QCOMPARE(c<QTabWidget>("sPageControl1")->currentWidget()->objectName(), QStringLiteral("sTabSheet2"));
        QCOMPARE(j->mostraPorLegenda(QStringLiteral("Editor de Filtros")), &j->editorFiltros());
        QVERIFY(j->mostraPorLegenda(QStringLiteral("Não existe")) == nullptr);
    }

    // The window opens wide enough for every tab of the page bar, none behind the scroll arrows.
    void abreComTodasAsAbasVisiveis() {
        QTabBar* barra = c<QTabWidget>("sPageControl1")->tabBar();
        for (const TModalidade& jogo : modalidades()) {
            escolheJogo(jogo);
            int ultima = -1;
            for (int i = 0; i < barra->count(); ++i)
                if (barra->isTabVisible(i)) ultima = i;
            QVERIFY2(barra->tabRect(ultima).right() <= barra->width(),
                     qPrintable(QStringLiteral("%1: %2 > %3")
                                    .arg(qs(jogo.nome))
                                    .arg(barra->tabRect(ultima).right())
                                    .arg(barra->width())));
        }
    }

    // No two controls a player sees at once share an Alt letter, on every page, sub-page and window.
    void atalhosDistintosEmCadaAba() {
        const QRegularExpression letra(QStringLiteral("&([^&\\s])"));
        for (const QString& legenda : j->legendas()) {
            QWidget* janela = j->mostraPorLegenda(legenda);
            QVERIFY(janela);
            QCoreApplication::processEvents();
            QMap<QChar, QString> vistos;
            QStringList repetidos;
            const auto confere = [&](const QString& texto) {
                const auto m = letra.match(QString(texto).replace(QStringLiteral("&&"), QString()));
                if (!m.hasMatch()) return;
                const QChar c = m.captured(1).at(0).toLower();
                if (vistos.contains(c))
                    repetidos << vistos[c] + QStringLiteral(" / ") + texto;
                else
                    vistos[c] = texto;
            };
            for (auto* b : janela->findChildren<QAbstractButton*>())
                if (b->isVisible()) confere(b->text());
            for (auto* g : janela->findChildren<QGroupBox*>())
                if (g->isVisible()) confere(g->title());
            for (auto* l : janela->findChildren<QLabel*>())
                if (l->isVisible() && l->buddy()) confere(l->text());
            for (auto* t : janela->findChildren<QTabBar*>())
                if (t->isVisible())
                    for (int i = 0; i < t->count(); ++i)
                        confere(t->tabText(i));
            QVERIFY2(repetidos.isEmpty(),
                     qPrintable(legenda + QStringLiteral(": ") + repetidos.join(QStringLiteral("; "))));
            if (janela != j.get()) janela->hide();
        }
    }

    void contagensComMilhares_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("contagens") << QStringLiteral("15650661 combinações, 210. Sendo 1000 em 999")
                                   << QStringLiteral("15.650.661 combinações, 210. Sendo 1.000 em 999");
        QTest::newRow("decimais") << QStringLiteral("100,000000% e 1234,5")
                                  << QStringLiteral("100,000000% e 1.234,5");
        QTest::newRow("datas e nomes") << QStringLiteral("13/12/2026 em C:\\dados\\2026\\Matriz_12345.txt")
                                       << QStringLiteral("13/12/2026 em C:\\dados\\2026\\Matriz_12345.txt");
        QTest::newRow("já agrupado") << QStringLiteral("1.234.567") << QStringLiteral("1.234.567");
    }
    void contagensComMilhares() {
        QFETCH(QString, texto);
        QFETCH(QString, mostrado);
        j->defineRotulo2(texto);
        QCOMPARE(this->texto("Label2"), mostrado);
        j->defineStatus(texto);
        QCOMPARE(this->texto("sLabel1"), mostrado);
    }

    void traducaoDoQt() {
        if (!carregaTraducoes(*QCoreApplication::instance()))
            QSKIP("qt6-translations-l10n não instalado (scripts/setup o instala)");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        // Missing from Qt's catalogue: the file dialog's type column.
        QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Pasta"));
    }

    void nomesDeObjetoUnicos() {
        QCOMPARE(j->findChildren<QWidget*>(QStringLiteral("sTabSheet18")).size(), 1);
        QCOMPARE(j->findChildren<QWidget*>(QStringLiteral("sTabSheetMatrizes")).size(), 1);
    }
};

QTEST_MAIN(TesteJanelaTela)
#include "test_janela_tela.moc"
