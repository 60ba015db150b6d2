// The number equalizer driven through its controls, with a fake main window.
#include "app/comum/dialogos.h"
#include "app/janelas/janelaequalizador.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QThread>

#include <map>

using namespace kembra;

namespace {

// Stands in for the main window: it hands the window the numbers it holds and records the tickets
// of each transfer, counting the transfers.
class PrincipalFalsa final : public LigacaoEqualizador {
public:
    std::vector<int> numeros;
    std::vector<std::string> recebidos;
    int transferencias = 0;
    std::vector<int> numerosACercar() const override { return numeros; }
    void transfereParaFechamento(const std::vector<std::string>& bilhetes) override {
        recebidos = bilhetes;
        ++transferencias;
    }
};

template <typename T> T* controle(QObject& j, const char* nome) {
    T* w = j.findChild<T*>(QLatin1StringView(nome));
    if (!w) qFatal("controle %s não encontrado", nome);
    return w;
}

// Builds 1 to n in order; an n of 0 or below gives an empty list.
std::vector<int> ate(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

// Clicks "Gerar" and waits for the end of the search.
bool gera(JanelaEqualizador& j) {
    // The spy exists before the click, so a search that ends during the click is caught by
    // isEmpty, and the wait covers only a search still running.
    QSignalSpy fim(&j, &JanelaEqualizador::procuraConcluida);
    QTest::mouseClick(controle<QPushButton>(j, "sButton1"), Qt::LeftButton);
    return !fim.isEmpty() || fim.wait(20000);
}

// Uses of each number in the memo's lines.
std::map<QString, int> usos(JanelaEqualizador& j) {
    // Counts each number text as it is shown, such as "01", over all lines; blank lines and
    // repeated spaces are skipped.
    std::map<QString, int> r;
    for (const auto& l :
         controle<QPlainTextEdit>(j, "sMemo1")->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        for (const auto& n : l.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            ++r[n];
    return r;
}

// Holds the search on its first draw until released, so "Parar" can be pressed while it runs.
class AleatorioRetido final : public Aleatorio {
public:
    explicit AleatorioRetido(std::shared_ptr<std::atomic<bool>> liberado) : liberado_(std::move(liberado)) {}
    // Waits in 1 ms steps until the shared flag is set, then always returns the lowest value; the
    // flag is atomic because the test sets it while the search, blocked here, runs elsewhere.
    int entre(int lo, int) override {
        while (!*liberado_)
            QThread::msleep(1);
        return lo;
    }

private:
    std::shared_ptr<std::atomic<bool>> liberado_;
};

// Holds the search on its first draw until released, then draws as usual: a search left running finds its
// tickets.
class AleatorioSuspenso final : public Aleatorio {
public:
    explicit AleatorioSuspenso(std::shared_ptr<std::atomic<bool>> liberado) : liberado_(std::move(liberado)) {}
    // Once released it draws from an AleatorioPadrao seeded with 1, so the search could find its
    // tickets if nothing stopped it.
    int entre(int lo, int hi) override {
        while (!*liberado_)
            QThread::msleep(1);
        return comum_.entre(lo, hi);
    }

private:
    std::shared_ptr<std::atomic<bool>> liberado_;
    AleatorioPadrao comum_{1};
};

// The window opened from a main window whose chosen numbers are `numeros`, with n = their count.
struct Aberta {
    // p is declared before j, so it is built first and outlives j, which is constructed with a
    // reference to it.
    PrincipalFalsa p;
    JanelaEqualizador j{p};
    Aberta(std::vector<int> numeros, int k, int r) {
        p.numeros = std::move(numeros);
        // n is the count of chosen numbers; the repetition count r is set only after the window is
        // shown.
        j.preparaAbertura(static_cast<int>(p.numeros.size()), k);
        j.show();
        controle<QSpinBox>(j, "sSpinEdit2")->setValue(r);
    }
};

} // namespace

class TesteEqualizador : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Puts the dialogs into test mode; the messages they would show are read back through
    // dialogos::mostradas.
    void initTestCase() { dialogos::modoTeste(true); }

    void repeticoesIguais() {
        // 25 numbers used 6 times each make 150 uses, which fill 150 / 15 = 10 tickets, the count
        // checked on sLabel2.
        Aberta a(ate(25), 15, 6);
        auto& j = a.j;
        QVERIFY(gera(j));
        QCOMPARE(controle<QLabel>(j, "sLabel2")->text(), QStringLiteral("10"));
        const auto u = usos(j);
        QCOMPARE(u.size(), std::size_t{25});
        for (const auto& [numero, vezes] : u)
            QCOMPARE(vezes, 6);
        // After the search the transfer button is on and Parar is off.
        QVERIFY(controle<QPushButton>(j, "sButton3")->isEnabled());
        QVERIFY(!controle<QPushButton>(j, "sButton2")->isEnabled());
    }

    void impossivelRecusadoDeImediato() {
        // With one use each there are 25 uses, and 25 is not a multiple of 15, so no whole number
        // of 15-number tickets can hold them.
        Aberta a(ate(25), 15, 1);
        auto& j = a.j;
        QVERIFY(gera(j));
        QVERIFY(!j.procurando());
        QCOMPARE(controle<QLabel>(j, "sLabel2")->text(), QStringLiteral("Não existe ou foi cancelado."));
        QVERIFY(controle<QLabel>(j, "sLabel3")->isVisible());
        QVERIFY(controle<QPlainTextEdit>(j, "sMemo1")->toPlainText().isEmpty());
        // Nothing to transfer: an empty transfer would wipe the closure.
        QVERIFY(!controle<QPushButton>(j, "sButton3")->isEnabled());
    }

    void repeticoesIndividuais() {
        // 9 numbers in tickets of 5: with number 1 raised to 2 and the other eight at 1 there are
        // 10 uses, so 2 tickets.
        Aberta a(ate(9), 5, 1);
        auto& j = a.j;
        auto* individual = controle<QCheckBox>(j, "sCheckBox1");
        individual->setChecked(true);
        // Only as many per-number fields as n are shown; isVisibleTo checks visibility relative to
        // the window.
        QVERIFY(controle<QSpinBox>(j, "sSpinEditRepeticao9")->isVisibleTo(&j));
        QVERIFY(!controle<QSpinBox>(j, "sSpinEditRepeticao10")->isVisibleTo(&j));
        QCOMPARE(controle<QSpinBox>(j, "sSpinEditRepeticao9")->value(), 1);
        controle<QSpinBox>(j, "sSpinEditRepeticao1")->setValue(2);
        QVERIFY(gera(j));
        QCOMPARE(controle<QLabel>(j, "sLabel2")->text(), QStringLiteral("2"));
        const auto u = usos(j);
        QCOMPARE(u.at(QStringLiteral("01")), 2);
        QCOMPARE(u.at(QStringLiteral("09")), 1);
        // Changing the common count sets every target and unchecks the box.
        controle<QSpinBox>(j, "sSpinEdit2")->setValue(3);
        QVERIFY(!individual->isChecked());
        QCOMPARE(controle<QSpinBox>(j, "sSpinEditRepeticao1")->value(), 3);
    }

    void transfereMapeandoParaOsNumerosEscolhidos() {
        // Ten chosen numbers with k = 5 and one use each give 2 tickets; window position 1 is
        // labelled with the first chosen number, 03.
        Aberta a(std::vector<int>{3, 7, 11, 13, 17, 19, 23, 29, 31, 100}, 5, 1);
        auto& j = a.j;
        auto& p = a.p;
        QCOMPARE(controle<QLabel>(j, "sLabelRepeticao1")->text(), QStringLiteral("03"));
        QVERIFY(gera(j));
        QTest::mouseClick(controle<QPushButton>(j, "sButton3"), Qt::LeftButton);
        QCOMPARE(p.transferencias, 1);
        QCOMPARE(p.recebidos.size(), std::size_t{2});
        std::string todos = p.recebidos[0] + p.recebidos[1];
        // Positions map back to the chosen numbers, and 100 arrives in its two-digit form 00.
        for (const char* n : {" 03", " 07", " 11", " 31", " 00"})
            QVERIFY(todos.find(n) != std::string::npos);
        // A transfer closes the dialog as accepted.
        QCOMPARE(j.result(), int(QDialog::Accepted));
    }

    void pararCancelaAProcura() {
        Aberta a(ate(25), 15, 6);
        // Shared with the draw so that the test can release it from here.
        auto liberado = std::make_shared<std::atomic<bool>>(false);
        a.j.defineAleatorio(std::make_unique<AleatorioRetido>(liberado));
        QSignalSpy fim(&a.j, &JanelaEqualizador::procuraConcluida);
        QTest::mouseClick(controle<QPushButton>(a.j, "sButton1"), Qt::LeftButton);
        // While the draw is held, the search shows its progress text, locks Gerar and the
        // repetition field and hides the result memo.
        QCOMPARE(controle<QLabel>(a.j, "sLabel2")->text(), QStringLiteral("Procurando..."));
        QVERIFY(!controle<QPushButton>(a.j, "sButton1")->isEnabled());
        QVERIFY(!controle<QSpinBox>(a.j, "sSpinEdit2")->isEnabled());
        QVERIFY(!controle<QPlainTextEdit>(a.j, "sMemo1")->isVisible());
        // Parar is pressed while the first draw is still held, so the search is cancelled before
        // it draws anything.
        QTest::mouseClick(controle<QPushButton>(a.j, "sButton2"), Qt::LeftButton);
        *liberado = true;
        QVERIFY(fim.wait(20000));
        QCOMPARE(controle<QLabel>(a.j, "sLabel2")->text(), QStringLiteral("Não existe ou foi cancelado."));
        QVERIFY(controle<QPlainTextEdit>(a.j, "sMemo1")->toPlainText().isEmpty());
        QVERIFY(controle<QPushButton>(a.j, "sButton1")->isEnabled());
        QVERIFY(!controle<QPushButton>(a.j, "sButton2")->isEnabled());
        QVERIFY(!controle<QPushButton>(a.j, "sButton3")->isEnabled());
    }

    // Closing the window mid-search stops the search instead of leaving it running behind a closed window.
    void fecharDuranteAProcuraPara() {
        Aberta a(ate(25), 15, 6);
        auto liberado = std::make_shared<std::atomic<bool>>(false);
        a.j.defineAleatorio(std::make_unique<AleatorioSuspenso>(liberado));
        // AleatorioSuspenso draws normally once released, so a cancelled result here can only come
        // from the close attempt.
        QSignalSpy fim(&a.j, &JanelaEqualizador::procuraConcluida);
        QTest::mouseClick(controle<QPushButton>(a.j, "sButton1"), Qt::LeftButton);
        QVERIFY(a.j.procurando());
        // close refuses while the search runs.
        QVERIFY(!a.j.close());
        *liberado = true;
        QVERIFY(fim.wait(20000));
        QCOMPARE(controle<QLabel>(a.j, "sLabel2")->text(), QStringLiteral("Não existe ou foi cancelado."));
        // The window stays open after the cancel and closes only on the next request.
        QVERIFY(a.j.isVisible());
        QVERIFY(controle<QSpinBox>(a.j, "sSpinEdit2")->isEnabled());
        QVERIFY(a.j.close());
    }

    void botaoDaJanelaPrincipal() {
        PrincipalFalsa p;
        JanelaEqualizador j(p);
        // Each row sets abre's four counts and the single message it must show when it refuses.
        const struct {
            int apostar, marcado, fixo, selecionados;
            const char* mensagem;
        } recusas[] = {
            {81, 15, 0, 81, "Funcionalidade não implementada para essa quantidade de números."},
            {25, 15, 2, 25, "Altere o total de números fixos para zero."},
            {25, 15, 0, 20, "Selecione, no Seletor de números, os números a serem equalizados."},
        };
        for (const auto& r : recusas) {
            // Cleared for each row, so each refusal is seen to show exactly one message.
            dialogos::limpaMostradas();
            QVERIFY(!j.abre(r.apostar, r.marcado, r.fixo, r.selecionados, true));
            QCOMPARE(dialogos::mostradas(), QStringList{QString::fromUtf8(r.mensagem)});
            QVERIFY(!j.isVisible());
        }
        dialogos::limpaMostradas();
        QVERIFY(!j.abre(12, 6, 0, 12, false)); // an operation runs
        QVERIFY(!j.isVisible());
        // An accepted opening shows no message and copies the counts, 12 into sSpinEdit3 and 6
        // into sSpinEdit1.
        QVERIFY(j.abre(12, 6, 0, 12, true));
        QVERIFY(j.isVisible());
        QCOMPARE(controle<QSpinBox>(j, "sSpinEdit3")->value(), 12);
        QCOMPARE(controle<QSpinBox>(j, "sSpinEdit1")->value(), 6);
        QVERIFY(dialogos::mostradas().isEmpty());
    }

    void kNuncaPassaDeN() {
        PrincipalFalsa p;
        JanelaEqualizador j(p);
        j.show();
        // Lowering sSpinEdit3 to 8 brings sSpinEdit1 down to 8 as well, so k is held at or below
        // n.
        controle<QSpinBox>(j, "sSpinEdit3")->setValue(8);
        QCOMPARE(controle<QSpinBox>(j, "sSpinEdit1")->value(), 8);
        QCOMPARE(j.windowTitle(), QStringLiteral("Equalizador de números"));
    }
};

QTEST_MAIN(TesteEqualizador)
#include "test_janela_equalizador.moc"
