// The one runner of long operations: locks, progress, Parar and the end on the window's thread.
#include "app/comum/executor.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>

using namespace kembra;

class TesteExecutor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each control gets its own state back, also one that was already off or inside a locked parent.
    void travaEDestravaCadaControle() {
        Executor ex;
        std::atomic<bool>& parado = ex.parado();
        QWidget janela;
        auto* painel = new QWidget(&janela);
        auto* dentro = new QPushButton(painel);
        auto* desligado = new QPushButton(&janela);
        desligado->setEnabled(false);
        auto* campo = new QSpinBox(&janela);
        auto* oculto = new QLineEdit(&janela);
        auto* parar = new QPushButton(&janela);
        ex.defineParar(parar);
        QVERIFY(!parar->isEnabled());

        std::atomic<bool> soltar{false};
        bool viuTravado = false;
        Executor::Operacao op;
        op.travar = {painel, dentro, desligado, campo};
        op.ocultar = {oculto};
        op.tarefa = [&] {
            while (!soltar)
                QThread::msleep(5);
        };
        op.fim = [&](std::exception_ptr) { viuTravado = !dentro->isEnabled() && campo->isReadOnly(); };
        QVERIFY(ex.inicia(op));
        QVERIFY(ex.ocupado());
        QVERIFY(!parado);
        QVERIFY(!ex.inicia(op)); // one at a time
        QVERIFY(!painel->isEnabled() && !dentro->isEnabled() && campo->isReadOnly() && oculto->isHidden());
        QVERIFY(parar->isEnabled());

        QSignalSpy fim(&ex, &Executor::terminou);
        soltar = true;
        QVERIFY(fim.wait(2000));
        QVERIFY(viuTravado); // the end runs before the unlock
        QVERIFY(painel->isEnabled() && dentro->isEnabled());
        QVERIFY(!desligado->isEnabled());
        QVERIFY(!campo->isReadOnly());
        QVERIFY(!oculto->isHidden());
        QVERIFY(!parar->isEnabled());
        QVERIFY(parado);
        QVERIFY(!ex.ocupado());
    }

    // A tool's parameters grey out, spin boxes too, and come back as they were; a spin box merely locked stays
    // readable.
    void desabilitaParametrosDaFerramenta() {
        Executor ex;
        QWidget janela;
        auto* parametro = new QSpinBox(&janela);
        auto* jaDesligado = new QSpinBox(&janela);
        jaDesligado->setEnabled(false);
        auto* legivel = new QSpinBox(&janela);
        Executor::Operacao op;
        op.desabilitar = {parametro, jaDesligado};
        op.travar = {legivel};
        op.tarefa = [&] {
            while (!ex.parado())
                QThread::msleep(5);
        };
        QVERIFY(ex.inicia(op));
        QVERIFY(!parametro->isEnabled() && !parametro->isReadOnly());
        QVERIFY(legivel->isEnabled() && legivel->isReadOnly());
        QSignalSpy fim(&ex, &Executor::terminou);
        ex.para();
        QVERIFY(fim.wait(2000));
        QVERIFY(parametro->isEnabled() && !parametro->isReadOnly());
        QVERIFY(!jaDesligado->isEnabled());
        QVERIFY(legivel->isEnabled() && !legivel->isReadOnly());
    }

    // An operation started from another's end runs after that one let go of its controls, with Parar of
    // its own; `terminou` comes once, after both.
    void operacaoIniciadaNoFimDeOutra() {
        Executor ex;
        std::atomic<bool>& parado = ex.parado();
        QWidget janela;
        auto* botao = new QPushButton(&janela);
        auto* parar = new QPushButton(&janela);
        ex.defineParar(parar);
        bool segundaLivre = false, pararLigado = false;
        Executor::Operacao segunda;
        segunda.tarefa = [&] {
            while (!parado)
                QThread::msleep(5);
        };
        segunda.fim = [&](std::exception_ptr) { segundaLivre = botao->isEnabled(); };
        Executor::Operacao primeira;
        primeira.travar = {botao};
        primeira.tarefa = [] {};
        primeira.fim = [&](std::exception_ptr) { QVERIFY(ex.inicia(segunda)); };
        QSignalSpy fim(&ex, &Executor::terminou);
        QVERIFY(ex.inicia(primeira));
        QTRY_VERIFY(ex.ocupado() && !parado && botao->isEnabled());
        pararLigado = parar->isEnabled();
        QVERIFY(fim.isEmpty());
        ex.para();
        QVERIFY(fim.wait(2000));
        QCOMPARE(fim.count(), 1);
        QVERIFY(pararLigado);
        QVERIFY(segundaLivre);
        QVERIFY(!ex.ocupado());
        QVERIFY(parado);
    }

    // Parar reaches the worker; a failure reaches the end; the bar shows activity, then a percentage.
    void pararFalhaEBarra() {
        Executor ex;
        std::atomic<bool>& parado = ex.parado();
        QProgressBar barra;
        ex.defineBarra(&barra);
        std::atomic<int> feito{0};
        Executor::Operacao op;
        op.tarefa = [&] {
            while (!parado)
                QThread::msleep(5);
            throw std::runtime_error("falhou");
        };
        op.tique = [&] { return Avanco{static_cast<double>(feito), feito ? 10.0 : 0.0}; };
        std::exception_ptr recebida;
        op.fim = [&](std::exception_ptr f) { recebida = f; };
        QVERIFY(ex.inicia(op));
        ex.tique();
        QCOMPARE(barra.maximum(), 0); // unknown end: activity
        feito = 5;
        ex.tique();
        QCOMPARE(barra.value() * 2, barra.maximum()); // 50 %
        QSignalSpy fim(&ex, &Executor::terminou);
        ex.para();
        QVERIFY(fim.wait(2000));
        QVERIFY(recebida != nullptr);
    }

    // The bar follows the work on the runner's own tick, with no window driving it.
    void tiqueProprioAtualizaBarra() {
        Executor ex;
        QProgressBar barra;
        ex.defineBarra(&barra);
        std::atomic<int> feito{0};
        Executor::Operacao op;
        op.tarefa = [&] {
            feito = 3;
            while (!ex.parado())
                QThread::msleep(5);
        };
        op.tique = [&] { return Avanco{static_cast<double>(feito), 4.0}; };
        QVERIFY(ex.inicia(op));
        QTRY_COMPARE_WITH_TIMEOUT(barra.value() * 4, barra.maximum() * 3, 3000);
        QSignalSpy fim(&ex, &Executor::terminou);
        ex.para();
        QVERIFY(fim.wait(2000));
    }

    // A download runs on the event loop: Parar reaches it through its own stop, the controls are locked and
    // given back, and a runner going away with one still running does not wait for it.
    void operacaoExternaParaETermina() {
        QWidget janela;
        auto* botao = new QPushButton(&janela);
        auto* parar = new QPushButton(&janela);
        int paradas = 0;
        {
            Executor ex;
            ex.defineParar(parar);
            ex.iniciaExterna({botao}, {}, [&] { ++paradas; });
            QVERIFY(ex.ocupado() && !ex.parado());
            QVERIFY(!botao->isEnabled() && parar->isEnabled());
            QVERIFY(!ex.inicia({})); // one at a time
            ex.para();
            QCOMPARE(paradas, 1);
            QSignalSpy fim(&ex, &Executor::terminou);
            ex.terminaExterna();
            QCOMPARE(fim.count(), 1);
            QVERIFY(botao->isEnabled() && !parar->isEnabled() && ex.parado() && !ex.ocupado());
            ex.para();
            QCOMPARE(paradas, 1); // the stop went with the download

            ex.iniciaExterna({botao}, {}, [&] { ++paradas; });
        }
        QCOMPARE(paradas, 2);
    }

    void duracaoLegivel_data() {
        QTest::addColumn<double>("segundos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("segundos") << 12.4 << QStringLiteral("12 s");
        QTest::newRow("minutos") << 200.0 << QStringLiteral("3 min 20 s");
        QTest::newRow("horas") << 3900.0 << QStringLiteral("1 h 05 min");
        QTest::newRow("dias") << 5 * 86400.0 << QStringLiteral("5 dias");
        QTest::newRow("anos") << 2.5 * 365 * 86400.0 << QStringLiteral("2,5 anos");
    }
    void duracaoLegivel() {
        QFETCH(double, segundos);
        QFETCH(QString, texto);
        QCOMPARE(textoDuracao(segundos), texto);
    }
};

QTEST_MAIN(TesteExecutor)
#include "test_executor.moc"
