// The "Análise de Números" tab and the table window on a fake main window.
#include "app/abas/abaanalise.h"
#include "app/comum/dialogos.h"
#include "app/janelas/janelaanalise.h"
#include "ligacaojanela_falsa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace kembra;

namespace {

// A LigacaoAnalise double: it owns the teste::JanelaBase that AbaAnalise is built on and answers
// the two overridden queries straight from its public fields, so a test steers the analysis by
// setting carregados and conferencia before calling the tab.
class JanelaFalsa : public LigacaoAnalise {
public:
    teste::JanelaBase base;
    // A reference into base, so the assignment in the constructor changes the criterion the tab
    // reads through base.
    TCriterio& crit = base.crit;
    bool carregados = true;
    std::vector<std::string> conferencia;

    JanelaFalsa() {
        crit = {6, 6, 4, 6, 0, 1};
        base.sel.aplicaCampos("01 02 03 04 05 06", "");
    }
    // The second field is always left empty; an empty argument clears the selection, which
    // insereLimpaEOrdena uses to show that insere then adds no row.
    void selecao(std::string_view v) { base.sel.aplicaCampos(v, ""); }

    bool usaResultadosCarregados() const override { return carregados; }
    std::vector<std::string> linhasConferencia() const override { return conferencia; }
};

// 20 results; 10, 11 and 12 hold 01..06; 11..16 stand in the last ten.
std::vector<std::string> resultados() {
    // Every line starts with a space, like the table's lines. Indexes 9 to 11 hold 01..06: 3 hits,
    // 3 of 20 = 15,00 percent, 8 results after the last hit (12 to 19) and 9 before the first (0
    // to 8). Indexes 13 to 19 hold 11..16: 7 hits, none after the last and 13 before the first.
    // Index 12 keeps the base line.
    std::vector<std::string> r(20, " 01 02 03 30 40 50");
    for (int i : {9, 10, 11})
        r[static_cast<std::size_t>(i)] = " 01 02 03 04 05 06";
    for (int i = 13; i < 20; ++i)
        r[static_cast<std::size_t>(i)] = " 11 12 13 14 15 16";
    return r;
}

// Stops the whole run through qFatal when the named child is missing, so callers dereference the
// result without a check.
template <typename T> T* filho(QWidget& w, const char* nome) {
    T* c = w.findChild<T*>(QLatin1StringView(nome));
    if (!c) qFatal("controle ausente: %s", nome);
    return c;
}

QString texto(QWidget& w, const char* nome) {
    return filho<QLineEdit>(w, nome)->text();
}

} // namespace

class TesteAbaAnalise : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test: dialogs go to test mode and the list of shown messages is emptied, so
    // a comparison on dialogos::mostradas sees only that test's messages.
    void init() {
        dialogos::modoTeste(true);
        dialogos::limpaMostradas();
    }

    void analisaASelecao() {
        JanelaFalsa j;
        j.conferencia = resultados();
        AbaAnalise aba(j.base, j);
        aba.analisaSelecao();
        // Traced from resultados for 01..06: 3 hits, 15,00 percent, atraso 8 and maior atraso 9.
        const std::array<std::string, 9> esperado{"3", "3", "3", "15,00", "8", "9", "2", "0", "3"};
        QCOMPARE(aba.campos(), esperado);
        QCOMPARE(texto(aba, "sEdit2"), QStringLiteral("3"));
        // Another conference mode: zeros, the percentage kept.
        j.carregados = false;
        aba.analisaSelecao();
        QCOMPARE(texto(aba, "sEdit2"), QStringLiteral("0"));
        QCOMPARE(texto(aba, "sEdit34"), QStringLiteral("15,00"));
    }

    void insereLimpaEOrdena() {
        JanelaFalsa j;
        j.conferencia = resultados();
        AbaAnalise aba(j.base, j);
        auto& janela = aba.janela();
        auto* rotulo = filho<QLabel>(aba, "sLabel40");
        aba.analisaSelecao();
        // Each insere of an analysed selection adds one row to the window's table and rewrites
        // sLabel40 with the running total.
        aba.insere();
        QCOMPARE(rotulo->text(), QStringLiteral("Análise inserida na tabela. Total de análises : 1"));
        j.selecao("11 12 13 14 15 16");
        aba.analisaSelecao();
        aba.insere();
        QCOMPARE(rotulo->text(), QStringLiteral("Análise inserida na tabela. Total de análises : 2"));
        j.selecao("");
        // With the selection empty nothing is inserted, so the total stays at 2.
        aba.insere();
        QCOMPARE(janela.tabela().total(), 2);
        auto* grade = filho<QTableWidget>(janela, "StringGrid1");
        // Row 0 holds the headings; data rows start at 1, and column 1 holds the numbers.
        QCOMPARE(grade->item(0, 1)->text(), QStringLiteral("Números"));
        // "Maior atraso": 9 (row 1) against 13 (row 2) sorts by value.
        QCOMPARE(grade->item(1, 7)->text(), QStringLiteral("9"));
        QCOMPARE(grade->item(2, 7)->text(), QStringLiteral("13"));
        filho<QComboBox>(janela, "sComboBox1")->setCurrentIndex(5); // "Atraso": 8 and 0
        QCOMPARE(grade->item(1, 6)->text(), QStringLiteral("0"));
        QCOMPARE(grade->item(2, 6)->text(), QStringLiteral("8"));
        // After this choice the row with the 01..06 line comes first.
        filho<QComboBox>(janela, "sComboBox1")->setCurrentIndex(6);
        QCOMPARE(grade->item(1, 1)->text(), QStringLiteral(" 01 02 03 04 05 06"));
        aba.limpa();
        QCOMPARE(rotulo->text(), QStringLiteral("Tabela de análise limpa."));
        QCOMPARE(grade->rowCount(), 2);
    }

    void analisaOFechamento() {
        JanelaFalsa j;
        j.conferencia = resultados();
        AbaAnalise aba(j.base, j);
        aba.analisaNumerosDoFechamento();
        QCOMPARE(dialogos::mostradas(), QStringList{QStringLiteral("Gere alguma combinação antes.")});
        j.base.memo1.defineLinhas({QStringLiteral(" 01 02 03 04 05 06"), QStringLiteral(" 40 41 42 43 44 45"),
                                   QStringLiteral(" 11 12 13 14 15 16")});
        // iniciaExterna marks the shared executor busy, so the analysis is refused with the PARAR
        // message until terminaExterna frees it.
        j.base.exec.iniciaExterna({});
        aba.analisaNumerosDoFechamento();
        QCOMPARE(dialogos::mostradas().last(), QStringLiteral("Aperte PARAR antes."));
        j.base.exec.terminaExterna();
        filho<QCheckBox>(aba, "sCheckBox13")->setChecked(true);
        aba.analisaNumerosDoFechamento();
        // The closure analysis runs in the background; the test waits up to 20 s for rodando to
        // turn false.
        QTRY_VERIFY_WITH_TIMEOUT(!aba.rodando(), 20000);
        QCOMPARE(filho<QLabel>(aba, "sLabel40")->text(),
                 QStringLiteral("Análises inseridas na tabela. Total de análises : 2"));
        // Two of the three closure lines reach the table: rows 1 and 2 hold the lines that occur
        // in resultados, while 40..45 occurs in none of them.
        const auto& linhas = aba.janela().tabela().linhas();
        QCOMPARE(linhas[1][1], std::string(" 01 02 03 04 05 06"));
        QCOMPARE(linhas[2][1], std::string(" 11 12 13 14 15 16"));
        QVERIFY(!j.base.exec.ocupado());
    }

    void marcaUmaLinha() {
        JanelaFalsa j;
        j.conferencia = resultados();
        j.selecao("11 12 13 14 15 16");
        AbaAnalise aba(j.base, j);
        auto& janela = aba.janela();
        auto* rotulo = filho<QLabel>(janela, "sLabel1");
        // On an empty table the window reports that there is nothing to mark.
        janela.marcaNoSeletor();
        QCOMPARE(rotulo->text(), QStringLiteral("Não há o que ser marcado"));
        aba.analisaSelecao();
        aba.insere();
        j.selecao("01 02 03 04 05 06 07");
        aba.insere();
        auto* grade = filho<QTableWidget>(janela, "StringGrid1");
        // marcaNoSeletor acts on the current row; row 2 holds the seven-number selection, more
        // numbers than the bet takes, so marking it is refused.
        grade->setCurrentCell(2, 1);
        janela.marcaNoSeletor();
        QCOMPARE(rotulo->text(),
                 QStringLiteral("O total de dezenas selecionadas ultrapassa o Total de Dezenas a Apostar"));
        grade->setCurrentCell(1, 1);
        janela.marcaNoSeletor();
        QCOMPARE(rotulo->text(), QStringLiteral("."));
        QCOMPARE(j.base.sel.campoVariaveis(), std::string("11 12 13 14 15 16"));
        // Marking row 1 puts 11..16 in the selector and the tab analyses it again: 7 hits, from
        // indexes 13 to 19 of resultados.
        QCOMPARE(texto(aba, "sEdit2"), QStringLiteral("7")); // the new selection analysed
    }
};

QTEST_MAIN(TesteAbaAnalise)
#include "test_abaanalise.moc"
