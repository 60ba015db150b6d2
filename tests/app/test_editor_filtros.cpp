// The filter editor driven as a user would, through the controls' names, with a fake main window.
#include "app/comum/dialogos.h"
#include "app/janelas/janelafiltros.h"
#include "platform/texto.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kembra;

namespace {

// Implements LigacaoFiltros with public fields that the tests set before acting and counters they
// read afterwards; each getter returns its field, and the incremental callbacks record how many
// runs started and ended and every ticket handed over.
class PrincipalFalsa final : public LigacaoFiltros {
public:
    // Returned by executor(); tests read ocupado() and hold it with iniciaExterna to see the
    // editor refuse a second operation.
    Executor runner;
    int maximo = 100;
    int tamanho = 6;
    int universo = 60;
    std::vector<std::string> conferencia;
    std::vector<std::pair<QString, QString>> listaPadroes;
    // Runs inside aplicaFiltroPrincipal, so a test can look at the editor while the call is still
    // in progress.
    std::function<void()> aoAplicar;
    int aplicacoes = 0;
    int inicios = 0;
    int terminos = 0;
    // Tickets from every recebeIncremental call in arrival order; ultimoTotal keeps only the last
    // total passed.
    std::vector<std::string> recebidos;
    std::size_t ultimoTotal = 0;
    std::size_t totalFinal = 0;

    Executor& executor() override { return runner; }
    int quantidadeMaximaBilhetes() const override { return maximo; }
    int numerosPorBilhete() const override { return tamanho; }
    int totalDeNumeros() const override { return universo; }
    std::vector<std::string> linhasConferencia() const override { return conferencia; }
    std::vector<std::pair<QString, QString>> padroes() const override { return listaPadroes; }
    QString aplicaFiltroPrincipal() override {
        ++aplicacoes;
        if (aoAplicar) aoAplicar();
        // The returned text is what the editor puts in sLabel11, as
        // aplicarFiltroPressionaOPrincipal checks.
        return QStringLiteral("aplicado");
    }
    void iniciaIncremental(Executor::Operacao&) override { ++inicios; }
    void recebeIncremental(const std::vector<std::string>& bilhetes, std::size_t total) override {
        recebidos.insert(recebidos.end(), bilhetes.begin(), bilhetes.end());
        ultimoTotal = total;
    }
    void terminaIncremental(std::size_t total) override {
        ++terminos;
        totalFinal = total;
    }
};

// Decodes the accented literals written in the UTF-8 source.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

class TesteEditorFiltros : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so j goes before p; cleanup resets them in that
    // order too, since the window was built from *p.
    std::unique_ptr<PrincipalFalsa> p;
    std::unique_ptr<JanelaFiltros> j;
    // One directory for the whole run, removed when the test object is destroyed; files from
    // earlier tests stay in it.
    QTemporaryDir pasta;

    // qFatal ends the run with the name that was not found, so a renamed control fails at once
    // rather than through a null pointer.
    template <typename T> T* c(const QString& nome) {
        T* w = j->findChild<T*>(nome);
        if (!w) qFatal("controle %s não encontrado", qPrintable(nome));
        return w;
    }
    template <typename T> T* c(const char* nome) { return c<T>(QString::fromLatin1(nome)); }
    // Two lists kept row for row: the names shown and the coded texts hidden; checking a row in
    // one also checks it in the other.
    QListWidget* nomes() { return c<QListWidget>("bsSkinCheckListBox2"); }
    QListWidget* codigos() { return c<QListWidget>("bsSkinCheckListBox1"); }
    void clica(const char* nome) { QTest::mouseClick(c<QPushButton>(nome), Qt::LeftButton); }
    // A click on the radio's label (the centre of a stretched radio is outside it).
    void tipo(int codigo) { c<QRadioButton>(QStringLiteral("sRadioButton%1").arg(codigo))->click(); }
    // Cell buttons are named sCasa1 to sCasa100, and sCasa100 shows "00".
    void casa(int n) { QTest::mouseClick(c<QToolButton>(QStringLiteral("sCasa%1").arg(n)), Qt::LeftButton); }
    // The scroll bars drag each other (see limitesArrastamUmAoOutro); with mn ≤ mx, the last call
    // settles the pair at exactly (mn, mx).
    void limites(int mn, int mx) {
        c<QSpinBox>("sSpinEdit2")->setValue(mx);
        c<QSpinBox>("sSpinEdit1")->setValue(mn);
    }
    // Typed key by key after clear, so handlers tied to editing run as they would for a user.
    void nome(const QString& texto) {
        auto* e = c<QLineEdit>("sEdit2");
        e->clear();
        QTest::keyClicks(e, texto);
    }
    QStringList textos(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // Registers "Manter" min..max over the given cells with a name.
    void cadastraManter(int mn, int mx, std::initializer_list<int> numeros, const QString& n) {
        // Kind 1 is the radio labelled "Manter"; the grid is cleared first so only the given cells
        // are chosen.
        tipo(1);
        clica("botaoLimparSeletor");
        for (int x : numeros)
            casa(x);
        limites(mn, mx);
        nome(n);
        clica("botaoCadastrarFiltro");
    }

private Q_SLOTS:
    void initTestCase() {
        // Dialogs stay in test mode for the whole run; the tests queue replies and file names with
        // proximaResposta and proximoArquivo and read the messages shown through mostradas.
        dialogos::modoTeste(true);
        QVERIFY(pasta.isValid());
    }
    void init() {
        // Emptied before each test, so comparisons of the whole mostradas list see only that
        // test's messages.
        dialogos::limpaMostradas();
        p = std::make_unique<PrincipalFalsa>();
        j = std::make_unique<JanelaFiltros>(*p);
        // A fixed seed keeps the generated tickets the same from run to run.
        j->defineAleatorio(std::make_unique<AleatorioPadrao>(42));
        j->show();
        // The isVisible checks need the window really shown.
        QVERIFY(QTest::qWaitForWindowExposed(j.get()));
    }
    void cleanup() {
        j.reset();
        p.reset();
    }

    void janelaAoAbrir() {
        QCOMPARE(j->windowTitle(), QStringLiteral("KEMBRA - Editor de Filtros"));
        QVERIFY(j->isWindow());
        QVERIFY(c<QRadioButton>("sRadioButton1")->isChecked());
        QCOMPARE(c<QRadioButton>("sRadioButton1")->text(), QStringLiteral("Manter"));
        QCOMPARE(c<QRadioButton>("sRadioButton24")->text(), u8("Se não tem X, então deve ter Y"));
        QVERIFY(nomes()->isVisible());
        QVERIFY(!codigos()->isVisible());
        QVERIFY(!c<QLabel>("Label1")->isVisible());
        QCOMPARE(c<QLabel>("Label1")->text(), QStringLiteral("*"));
        QVERIFY(!c<QWidget>("sPanel5")->isVisible());
        QVERIFY(c<QWidget>("sPanel4")->isVisible());
        QVERIFY(!c<QWidget>("sPanel6")->isVisible());
        QVERIFY(!c<QWidget>("sPanel7")->isVisible());
        QCOMPARE(c<QLabel>("sLabel8")->text(), u8("Seletor de números"));
        QCOMPARE(c<QScrollBar>("sScrollBar1")->maximum(), 99);
        QCOMPARE(c<QScrollBar>("sScrollBar3")->maximum(), 20);
        QCOMPARE(c<QTimer>("Timer1")->interval(), 5000);
        QVERIFY(!c<QTimer>("Timer1")->isActive());
        QCOMPARE(c<QLineEdit>("sEdit2")->maxLength(), 50);
        // Only looked up: c ends the run if any of these controls is absent.
        for (const char* n : {"sLabel3", "sLabel4", "sLabel11", "sLabel13", "sLabel14", "sLabel15", "Label3"})
            c<QLabel>(n);
        c<QSpinBox>("sSpinEdit1");
        c<QSpinBox>("sSpinEdit2");
        c<QComboBox>("sComboBox1");
        c<QCheckBox>("sCheckBox1");
        c<QPlainTextEdit>("sMemo1");
        c<QChartView>("DBChart1");
        c<QLineEdit>("sEdit1");
        QCOMPARE(c<QToolButton>("sCasa100")->text(), QStringLiteral("00"));
        QCOMPARE(c<QPushButton>("botaoAplicarFiltro")->toolTip(),
                 u8("Defina os filtros no Editor de Filtros."));
        QVERIFY(!c<QPushButton>("botaoPararProcessamento")->isEnabled());
        // Kinds change the bounds, the selector and the panels.
        tipo(4);
        QCOMPARE(c<QScrollBar>("sScrollBar2")->maximum(), 5050);
        QCOMPARE(c<QSpinBox>("sSpinEdit2")->maximum(), 5050);
        QVERIFY(!c<QWidget>("StringGrid1")->isEnabled());
        QVERIFY(!c<QLineEdit>("sEdit1")->isEnabled());
        QVERIFY(!c<QWidget>("sPanel4")->isVisible());
        tipo(20);
        QVERIFY(c<QWidget>("sPanel7")->isVisible());
        tipo(23);
        QVERIFY(c<QWidget>("sPanel6")->isVisible());
        QCOMPARE(c<QRadioButton>("sRadioButtonX")->text(), u8("Se não tem"));
        QCOMPARE(c<QRadioButton>("sRadioButtonY")->text(), u8("Então não pode"));
        tipo(19);
        QCOMPARE(c<QScrollBar>("sScrollBar2")->maximum(), 60000000);
        QCOMPARE(c<QLabel>("sLabel8")->text(), u8("Seletor não ativo para o CSN"));
        QCOMPARE(c<QLabel>("Label3")->text(), QStringLiteral("0"));
    }

    void limitesArrastamUmAoOutro() {
        auto* mn = c<QScrollBar>("sScrollBar1");
        auto* mx = c<QScrollBar>("sScrollBar2");
        // Raising the minimum above the maximum drags the maximum up to 20, its label and spin box
        // with it; lowering the maximum below the minimum drags the minimum down to 5.
        mx->setValue(10);
        mn->setValue(20);
        QCOMPARE(mx->value(), 20);
        QCOMPARE(c<QLabel>("sLabel4")->text(), QStringLiteral("20"));
        QCOMPARE(c<QSpinBox>("sSpinEdit2")->value(), 20);
        mx->setValue(5);
        QCOMPARE(mn->value(), 5);
        QCOMPARE(c<QLabel>("sLabel3")->text(), QStringLiteral("5"));
        // The spin box moves its scroll bar, and from there the other bound too.
        c<QSpinBox>("sSpinEdit1")->setValue(7);
        QCOMPARE(mn->value(), 7);
        QCOMPARE(mx->value(), 7);
    }

    void seletorECampo() {
        // The field lists the chosen cells in ascending order, with cell 100 shown as "00" last;
        // clicking 15 again removes it.
        casa(15);
        casa(5);
        casa(100);
        QCOMPARE(c<QLineEdit>("sEdit1")->text(), QStringLiteral("05 15 00"));
        QCOMPARE(c<QLabel>("Label3")->text(), QStringLiteral("3"));
        casa(15);
        QCOMPARE(c<QLineEdit>("sEdit1")->text(), QStringLiteral("05 00"));
        auto* campo = c<QLineEdit>("sEdit1");
        campo->setText(QStringLiteral("30 7 12"));
        // saiDosNumeros turns the typed "30 7 12" into sorted two-digit text and selects those
        // cells in the grid.
        j->saiDosNumeros();
        QCOMPARE(campo->text(), QStringLiteral("07 12 30"));
        QVERIFY(j->casaSelecionada(7));
        QVERIFY(!j->casaSelecionada(5));
        clica("botaoLimparSeletor");
        QCOMPARE(campo->text(), QString());
        QCOMPARE(j->contaCasas(), 0);
    }

    void manterComNomeMinusculoSalvaEReabre() {
        // The name is upper-cased; the coded text is minimum, maximum, kind 01 and the cells, and
        // the new entry starts unchecked.
        cadastraManter(2, 3, {5, 10, 15}, QStringLiteral("manter baixo"));
        QCOMPARE(textos(nomes()), QStringList{QStringLiteral("MANTER BAIXO")});
        QCOMPARE(textos(codigos()), QStringList{QStringLiteral("02 | 03 | 01 |  05 10 15")});
        QCOMPARE(nomes()->item(0)->checkState(), Qt::Unchecked);
        QVERIFY(j->alterado());
        // Label1, the "*" marker, shows while there are unsaved changes.
        QVERIFY(c<QLabel>("Label1")->isVisible());

        // Saved under a name without extension: lower-cased with ".kbf" appended.
        const QString escolhido = pasta.filePath(QStringLiteral("MeuFiltro"));
        const QString gravado = pasta.filePath(QStringLiteral("meufiltro.kbf"));
        dialogos::proximoArquivo(escolhido);
        clica("botaoSalvarFiltro");
        QVERIFY(QFile::exists(gravado));
        QFile f(gravado);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One line per entry: the name, " | ", the coded text, ended by CRLF.
        QCOMPARE(f.readAll(), QByteArray("MANTER BAIXO | 02 | 03 | 01 |  05 10 15\r\n"));
        f.close();
        QVERIFY(!j->alterado());
        const QString status = QStringLiteral("Arquivo ") + gravado + QStringLiteral(" salvo com sucesso!");
        QCOMPARE(c<QLabel>("sLabel11")->text(), status);
        QCOMPARE(c<QLabel>("sLabel11")->toolTip(), status);
        // The status text is set as both text and tooltip, and Timer1 starts with it.
        QVERIFY(c<QTimer>("Timer1")->isActive());

        // "Novo Filtro" answered No changes nothing; Yes clears everything.
        dialogos::proximaResposta(false);
        clica("botaoNovoFiltro");
        QCOMPARE(nomes()->count(), 1);
        dialogos::proximaResposta(true);
        clica("botaoNovoFiltro");
        // Yes empties both lists and the name field.
        QCOMPARE(nomes()->count(), 0);
        QCOMPARE(codigos()->count(), 0);
        QCOMPARE(c<QLabel>("Label3")->text(), QStringLiteral("."));
        QCOMPARE(c<QLineEdit>("sEdit2")->text(), QString());

        // Reopening restores both lists with the entries unchecked and no pending changes, and
        // remembers the path.
        dialogos::proximoArquivo(gravado);
        clica("botaoAbrirFiltro");
        QCOMPARE(textos(nomes()), QStringList{QStringLiteral("MANTER BAIXO")});
        QCOMPARE(textos(codigos()), QStringList{QStringLiteral("02 | 03 | 01 |  05 10 15")});
        QCOMPARE(nomes()->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(codigos()->item(0)->checkState(), Qt::Unchecked);
        QVERIFY(!j->alterado());
        QCOMPARE(j->nomeArquivo(), gravado);
        const auto itens = j->itens();
        QCOMPARE(itens.size(), 1u);
        QCOMPARE(itens[0].filtro.nome, std::string("MANTER BAIXO"));
        QVERIFY(!itens[0].ativo);
        // Only the two questions of "Novo Filtro" were asked.
        QCOMPARE(dialogos::mostradas().size(), 2);
        QVERIFY(
            dialogos::mostradas().first().startsWith(u8("Tem certeza que deseja iniciar um novo filtro?")));
    }

    void somaGeralRestauradaComGradeVazia() {
        // Kind 4 codes only its bounds, in a layout with empty fields: "04 ||| 150 || 210".
        tipo(4);
        limites(150, 210);
        nome(QStringLiteral("soma"));
        clica("botaoCadastrarFiltro");
        QCOMPARE(textos(codigos()), QStringList{QStringLiteral("04 ||| 150 || 210")});
        // Something else on the controls, then the entry is selected again.
        tipo(1);
        limites(1, 2);
        casa(8);
        casa(9);
        // Selecting the entry again restores kind, bounds and name and clears the cells chosen in
        // between.
        nomes()->setCurrentRow(0);
        QVERIFY(c<QRadioButton>("sRadioButton4")->isChecked());
        QCOMPARE(j->tipoSelecionado(), 4);
        QCOMPARE(c<QScrollBar>("sScrollBar1")->value(), 150);
        QCOMPARE(c<QScrollBar>("sScrollBar2")->value(), 210);
        QCOMPARE(c<QLabel>("sLabel3")->text(), QStringLiteral("150"));
        QCOMPARE(c<QLabel>("sLabel4")->text(), QStringLiteral("210"));
        QCOMPARE(j->contaCasas(), 0);
        QCOMPARE(c<QLineEdit>("sEdit1")->text(), QString());
        QCOMPARE(c<QLabel>("Label3")->text(), QStringLiteral("0"));
        QCOMPARE(c<QLineEdit>("sEdit2")->text(), QStringLiteral("SOMA"));
    }

    void posicaoAceitaUmaCasaSo() {
        // Kind 9 works through the grid, with the number field disabled, and keeps one cell: a
        // second cell is undone, and clicking the chosen one again clears it.
        tipo(9);
        QVERIFY(!c<QLineEdit>("sEdit1")->isEnabled());
        QVERIFY(c<QWidget>("StringGrid1")->isEnabled());
        casa(3);
        casa(7); // undone
        QVERIFY(j->casaSelecionada(3));
        QVERIFY(!j->casaSelecionada(7));
        QCOMPARE(j->contaCasas(), 1);
        QCOMPARE(c<QLineEdit>("sEdit1")->text(), QStringLiteral("03"));
        casa(3);
        QCOMPARE(j->contaCasas(), 0);
        nome(QStringLiteral("casa"));
        clica("botaoCadastrarFiltro");
        // Registering with no cell gives this message, adds nothing and leaves alterado false.
        QCOMPARE(dialogos::mostradas(), QStringList{u8("Selecione uma casa.")});
        QCOMPARE(nomes()->count(), 0);
        QVERIFY(!j->alterado());
        // Kind 18 has its own message for the same case.
        tipo(18);
        clica("botaoCadastrarFiltro");
        QCOMPARE(dialogos::mostradas().last(), u8("Selecione uma posição."));
        tipo(9);
        limites(5, 20);
        casa(3);
        clica("botaoCadastrarFiltro");
        // Bounds 5 and 20, kind 09, cell 03.
        QCOMPARE(textos(codigos()), QStringList{QStringLiteral("05 | 20 | 09 |  03")});
    }

    void nomeObrigatorio() {
        casa(1);
        // A name of spaces only counts as no name.
        nome(QStringLiteral("   "));
        clica("botaoCadastrarFiltro");
        QCOMPARE(dialogos::mostradas(), QStringList{u8("Atribua um nome que identifique o filtro.")});
        QCOMPARE(nomes()->count(), 0);
    }

    void condicionalDeDoisConjuntos() {
        // Kind 21 keeps two sets, X and Y; botaoCadastraAltera stores the grid and bounds of the
        // chosen one as "min | max | cells" in the tooltip of sLabel14 or sLabel15.
        tipo(21);
        QCOMPARE(c<QRadioButton>("sRadioButtonX")->text(), u8("Se tem"));
        QCOMPARE(c<QRadioButton>("sRadioButtonY")->text(), u8("Então não pode"));
        clica("botaoCadastraAltera");
        QCOMPARE(dialogos::mostradas(), QStringList{u8("Tem que selecionar algum número antes.")});
        casa(1);
        casa(2);
        limites(2, 2);
        clica("botaoCadastraAltera");
        QCOMPARE(c<QLabel>("sLabel14")->toolTip(), QStringLiteral("2 | 2 | 01 02"));
        QCOMPARE(c<QLabel>("sLabel14")->text(), u8("De 2 a 2 na combinação (01 02)"));
        nome(QStringLiteral("cond"));
        // With Y still empty, the entry is refused.
        clica("botaoCadastrarFiltro");
        QCOMPARE(dialogos::mostradas().last(), u8("O filtro está incompleto para ser cadastrado."));
        QCOMPARE(nomes()->count(), 0);

        // Y: the empty holder clears the grid when chosen.
        c<QRadioButton>("sRadioButtonY")->click();
        QCOMPARE(j->contaCasas(), 0);
        for (int n : {10, 20, 30})
            casa(n);
        limites(1, 6);
        clica("botaoCadastraAltera");
        QCOMPARE(c<QLabel>("sLabel15")->toolTip(), QStringLiteral("1 | 6 | 10 20 30"));
        clica("botaoCadastrarFiltro");
        QCOMPARE(nomes()->count(), 1);
        QCOMPARE(codigos()->item(0)->text(),
                 QStringLiteral("01 | 06 | 21 | 2 | 2 | 01 02 | 1 | 6 | 10 20 30"));

        // X back: its holder returns to the bounds and the grid; reselecting rebuilds the holders.
        c<QRadioButton>("sRadioButtonX")->click();
        QCOMPARE(c<QLineEdit>("sEdit1")->text(), QStringLiteral("01 02"));
        QCOMPARE(c<QScrollBar>("sScrollBar1")->value(), 2);
        // Cleared so that the checks after reselecting prove the holders were rebuilt from the
        // entry.
        c<QLabel>("sLabel14")->setToolTip(QString());
        c<QLabel>("sLabel15")->setToolTip(QString());
        tipo(1);
        nomes()->setCurrentRow(0);
        QCOMPARE(j->tipoSelecionado(), 21);
        QCOMPARE(c<QLabel>("sLabel14")->toolTip(), QStringLiteral("2 | 2 | 01 02"));
        QCOMPARE(c<QLabel>("sLabel15")->toolTip(), QStringLiteral("1 | 6 | 10 20 30"));
        QCOMPARE(c<QLineEdit>("sEdit1")->text(), QStringLiteral("01 02"));
    }

    void arquivoComLinhasSemSeparadorEComVarios() {
        const QString arq = pasta.filePath(QStringLiteral("varios.kbf"));
        // A line without " | " is skipped, spaces around the name and coded text are trimmed, and
        // the final empty line adds nothing.
        QVERIFY(gravaArquivoTexto(arq, {QStringLiteral("linha sem separador"),
                                        QStringLiteral("  NOME  | 01 | 02 | 01 |  05 10 "),
                                        QStringLiteral("CONSEC | 06 ||| 2 || 4 | 7"), QString()}));
        QVERIFY(j->abreArquivo(arq));
        QCOMPARE(textos(nomes()), (QStringList{QStringLiteral("NOME"), QStringLiteral("CONSEC")}));
        QCOMPARE(textos(codigos()),
                 (QStringList{QStringLiteral("01 | 02 | 01 |  05 10"), QStringLiteral("06 ||| 2 || 4 | 7")}));
        QCOMPARE(c<QScrollBar>("sScrollBar3")->value(), 7);
        // "Não limpar ao abrir" appends.
        c<QCheckBox>("sCheckBox1")->setChecked(true);
        // With sCheckBox1 on, a second open appends the same two entries, making four.
        QVERIFY(j->abreArquivo(arq));
        QCOMPARE(nomes()->count(), 4);
        c<QCheckBox>("sCheckBox1")->setChecked(false);
        // A file that does not exist gives the message and, with the box off, leaves both lists
        // empty.
        QVERIFY(!j->abreArquivo(pasta.filePath(QStringLiteral("nao_existe.kbf"))));
        QCOMPARE(dialogos::mostradas(), QStringList{u8("Arquivo não pode ser aberto.")});
        QCOMPARE(nomes()->count(), 0);
        // A Windows-1252 file with accents reads back.
        const QString ansi = pasta.filePath(QStringLiteral("ansi.kbf"));
        QFile f(ansi);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written through paraWindows1252, so the accented name is stored in that encoding.
        f.write(paraWindows1252(u8("SEQUÊNCIA | 03 ||| 1 || 2\r\n")));
        f.close();
        QVERIFY(j->abreArquivo(ansi));
        QCOMPARE(nomes()->item(0)->text(), u8("SEQUÊNCIA"));
    }

    void listaMoverApagarMarcar() {
        cadastraManter(1, 1, {1}, QStringLiteral("a"));
        cadastraManter(2, 2, {2}, QStringLiteral("b"));
        cadastraManter(3, 3, {3}, QStringLiteral("c"));
        // Checking a name row checks the matching code row.
        nomes()->item(2)->setCheckState(Qt::Checked);
        QCOMPARE(codigos()->item(2)->checkState(), Qt::Checked);
        nomes()->setCurrentRow(2);
        clica("botaoMoverParaCima");
        // Moving up swaps both the names and the coded texts, and the selection follows the entry.
        QCOMPARE(textos(nomes()),
                 (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
        QCOMPARE(codigos()->item(1)->text(), QStringLiteral("03 | 03 | 01 |  03"));
        QCOMPARE(nomes()->currentRow(), 1);
        clica("botaoMoverParaCima");
        clica("botaoMoverParaCima"); // already first: nothing
        QCOMPARE(textos(nomes()),
                 (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
        // The check state moves with its entry.
        QCOMPARE(nomes()->item(0)->checkState(), Qt::Checked);
        clica("botaoMoverParaBaixo");
        QCOMPARE(textos(nomes()),
                 (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
        clica("botaoMarcarTodos");
        // Marking all sets ativo on every entry returned by itens() and checks every code row.
        for (const auto& i : j->itens())
            QVERIFY(i.ativo);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(codigos()->item(i)->checkState(), Qt::Checked);
        clica("botaoDesmarcarTodos");
        for (const auto& i : j->itens())
            QVERIFY(!i.ativo);
        nomes()->setCurrentRow(1);
        // Saving through salvaArquivo clears alterado, so the delete below is what sets it again.
        j->salvaArquivo(pasta.filePath(QStringLiteral("lista")));
        QVERIFY(!j->alterado());
        clica("botaoApagarFiltro");
        QVERIFY(j->alterado());
        QCOMPARE(textos(nomes()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(codigos()->count(), 2);
        // Change the selected entry.
        nomes()->setCurrentRow(0);
        nomes()->setCurrentRow(1);
        limites(4, 5);
        nome(QStringLiteral("b novo"));
        clica("botaoAlterarFiltro");
        QCOMPARE(nomes()->item(1)->text(), QStringLiteral("B NOVO"));
        // Kind and cell come from B; the bounds and name are the new ones.
        QCOMPARE(codigos()->item(1)->text(), QStringLiteral("04 | 05 | 01 |  02"));
    }

    void condicionalOuNoNome() {
        nome(QStringLiteral("x"));
        // condicionalOu appends " (OU)" to the name, and condicionalE strips it from the field;
        // the registered entry keeps the OU choice, as reselecting shows.
        j->condicionalOu();
        QCOMPARE(c<QLineEdit>("sEdit2")->text(), QStringLiteral("x (OU)"));
        casa(4);
        clica("botaoCadastrarFiltro");
        QCOMPARE(nomes()->item(0)->text(), QStringLiteral("X (OU)"));
        j->condicionalE();
        QCOMPARE(c<QLineEdit>("sEdit2")->text(), QStringLiteral("X"));
        nomes()->setCurrentRow(0);
        QVERIFY(c<QRadioButton>("sRadioButtonOu")->isChecked());
        nomes()->item(0)->setCheckState(Qt::Checked);
        // verificaou over the single checked OU entry must return false.
        QVERIFY(!verificaou(j->itens()));
    }

    void padroesNaCaixa() {
        p->listaPadroes = {{QStringLiteral("GRUPO A"), QStringLiteral("05 06 07 10")},
                           {QStringLiteral("GRUPO B"), QStringLiteral("01 02")}};
        // The button reloads the combo box from p->padroes().
        clica("botaoAtualizarLista");
        auto* caixa = c<QComboBox>("sComboBox1");
        QCOMPARE(caixa->count(), 2);
        limites(2, 2);
        // A pattern fills the numbers and builds a name from the kind's word, the bounds and the
        // pattern name.
        j->selecionaPadrao(0);
        QCOMPARE(c<QLineEdit>("sEdit1")->text(), QStringLiteral("05 06 07 10"));
        QCOMPARE(c<QLineEdit>("sEdit2")->text(), QStringLiteral("MANTER DE 2 A 2 EM GRUPO A"));
        tipo(16);
        j->selecionaPadrao(1);
        QCOMPARE(c<QLineEdit>("sEdit2")->text(), QStringLiteral("AUSENTES DE 2 A 2 EM GRUPO B"));
        // Kind 4 leaves the name as it was.
        tipo(4);
        j->selecionaPadrao(0);
        QCOMPARE(c<QLineEdit>("sEdit2")->text(), QStringLiteral("AUSENTES DE 2 A 2 EM GRUPO B"));
        // Showing the window refreshes the box.
        p->listaPadroes.push_back({QStringLiteral("GRUPO C"), QStringLiteral("03")});
        // Hiding and showing again reloads the box, now with three patterns.
        j->hide();
        j->show();
        QCOMPARE(caixa->count(), 3);
    }

    void aplicarFiltroPressionaOPrincipal() {
        bool desabilitado = false;
        // Captures the button's state during the call: disabled while the main window works,
        // enabled again afterwards.
        p->aoAplicar = [&] { desabilitado = !c<QPushButton>("botaoAplicarFiltro")->isEnabled(); };
        clica("botaoAplicarFiltro");
        QCOMPARE(p->aplicacoes, 1);
        QVERIFY(desabilitado);
        QVERIFY(c<QPushButton>("botaoAplicarFiltro")->isEnabled());
        // What the main window answered shows in the editor's status line.
        QCOMPARE(c<QLabel>("sLabel11")->text(), QStringLiteral("aplicado"));
    }

    void analiseComLinhasDaConferencia() {
        p->conferencia = {" 05 10 15 20 25 30", " 01 02 03 04 05 06", " 05 10 40 41 42 43",
                          " 50 51 52 53 54 55"};
        tipo(1);
        for (int n : {5, 10, 15})
            casa(n);
        limites(2, 3);
        clica("botaoAnalise");
        auto* memo = c<QPlainTextEdit>("sMemo1");
        QVERIFY(memo->isVisible());
        QCOMPARE(memo->toPlainText(), u8("Quantidade / Ocorrências\n0 / 1\n1 / 1\n2 / 1\n3 / 1"));
        QCOMPARE(c<QLabel>("sLabel13")->text(), QStringLiteral("50,00%"));
        QChart* grafico = c<QChartView>("DBChart1")->chart();
        QCOMPARE(grafico->series().size(), 1);
        auto* serie = qobject_cast<QBarSeries*>(grafico->series().first());
        QVERIFY(serie);
        // Four bar values, as many as the memo's data rows.
        QCOMPARE(serie->barSets().first()->count(), 4);

        // Position 2: values as written; the chart is cleared first.
        tipo(9);
        clica("botaoLimparSeletor");
        // The second number of each line is 10, 02, 10 and 51; two of them lie in 5..10, again
        // 50,00%.
        casa(2);
        limites(5, 10);
        clica("botaoAnalise");
        QVERIFY(memo->toPlainText().startsWith(u8("Dezena na casa / Ocorrências\n0 / 0\n")));
        QVERIFY(memo->toPlainText().contains(QStringLiteral("\n10 / 2\n")));
        QVERIFY(memo->toPlainText().endsWith(QStringLiteral("\n100 / 0")));
        QCOMPARE(grafico->series().size(), 1);
        serie = qobject_cast<QBarSeries*>(grafico->series().first());
        QCOMPARE(serie->barSets().first()->count(), 3); // values 2, 10 and 51
        QCOMPARE(c<QLabel>("sLabel13")->text(), QStringLiteral("50,00%"));

        // A position no line has.
        clica("botaoLimparSeletor");
        // The lines have six numbers, so position 9 is rejected.
        casa(9);
        clica("botaoAnalise");
        QCOMPARE(dialogos::mostradas(), QStringList{u8("Casa não é válida.")});

        // CSN: pool of 60, tickets of 6; 01 02 03 04 05 06 is rank 1.
        tipo(19);
        // With bounds 1..1 only " 01 02 03 04 05 06" matches, hence one occurrence.
        limites(1, 1);
        clica("botaoAnalise");
        QCOMPARE(memo->toPlainText(), u8("Ocorrências: 1"));
        // A zero universo makes the analysis report an error instead of a count.
        p->universo = 0;
        clica("botaoAnalise");
        QCOMPARE(memo->toPlainText(), QStringLiteral("Erro no processamento!"));
    }

    void incrementalSeisDeDez() {
        // Six of the ten cells 1..10 plus a sum filter, both active, with maximo lowered to 30.
        cadastraManter(6, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QStringLiteral("dez"));
        tipo(4);
        limites(10, 300);
        nome(QStringLiteral("soma"));
        clica("botaoCadastrarFiltro");
        clica("botaoMarcarTodos");
        p->maximo = 30;
        QSignalSpy fim(j.get(), &JanelaFiltros::incrementalConcluido);
        clica("botaoGerarIncremental");
        // The signal may come before wait() is reached, so the spy is checked first.
        if (fim.isEmpty()) QVERIFY(fim.wait(10000));
        QCOMPARE(p->inicios, 1);
        QCOMPARE(p->terminos, 1);
        QCOMPARE(p->totalFinal, 30u);
        QCOMPARE(p->ultimoTotal, 30u);
        QCOMPARE(p->recebidos.size(), 30u);
        const Mascara dez = mascaraDe(" 01 02 03 04 05 06 07 08 09 10");
        // Each ticket has six numbers, all of them within 1..10.
        for (const auto& t : p->recebidos) {
            QCOMPARE(numerosDe(t), 6);
            QCOMPARE(acertos(mascaraDe(t), dez), 6);
        }
        QVERIFY(!p->runner.ocupado());
        QVERIFY(!j->gerando());
        QVERIFY(c<QPushButton>("botaoGerarIncremental")->isEnabled());
        QVERIFY(!c<QPushButton>("botaoPararProcessamento")->isEnabled());
        // The entry that is not a "Manter" was unchecked in both lists.
        QCOMPARE(nomes()->item(0)->checkState(), Qt::Checked);
        QCOMPARE(nomes()->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(codigos()->item(1)->checkState(), Qt::Unchecked);
    }

    void incrementalUmDeUmAteParar() {
        // Exactly one of cells 1..10 per ticket; this run is still going after 1.2 s with nothing
        // handed over, and only Parar ends it.
        cadastraManter(1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QStringLiteral("um"));
        clica("botaoMarcarTodos");
        QSignalSpy fim(j.get(), &JanelaFiltros::incrementalConcluido);
        clica("botaoGerarIncremental");
        QVERIFY(j->gerando());
        QVERIFY(p->runner.ocupado());
        QVERIFY(!c<QPushButton>("botaoGerarIncremental")->isEnabled());
        QVERIFY(c<QPushButton>("botaoPararProcessamento")->isEnabled());
        // A second press while it runs does nothing.
        j->geraIncremental();
        QCOMPARE(p->inicios, 1);
        QTest::qWait(1200);
        QVERIFY(j->gerando());
        QVERIFY(fim.isEmpty());
        QVERIFY(p->recebidos.empty());
        clica("botaoPararProcessamento");
        if (fim.isEmpty()) QVERIFY(fim.wait(5000));
        // Stopped before any ticket, the final total is zero and the runner is free again.
        QCOMPARE(p->totalFinal, 0u);
        QVERIFY(!p->runner.ocupado());
        QVERIFY(c<QPushButton>("botaoGerarIncremental")->isEnabled());
    }

    void incrementalSemManter() {
        // Only a sum entry is active, so generation is refused, the entry is unchecked and no run
        // starts.
        tipo(4);
        nome(QStringLiteral("soma"));
        clica("botaoCadastrarFiltro");
        clica("botaoMarcarTodos");
        clica("botaoGerarIncremental");
        QCOMPARE(
            dialogos::mostradas(),
            QStringList{u8("Crie e ative filtros com a opção MANTER para poder usar esta funcionalidade.")});
        QCOMPARE(nomes()->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(p->inicios, 0);
        // While another operation runs nothing happens.
        dialogos::limpaMostradas();
        // An external operation holds the runner; the click is ignored without a message, and
        // terminaExterna frees it for later tests.
        p->runner.iniciaExterna({});
        clica("botaoGerarIncremental");
        QVERIFY(dialogos::mostradas().isEmpty());
        p->runner.terminaExterna();
    }

    void nomeComSeparadorRecusado() {
        // Saved as "name | coded text", such a name would be cut on reopening.
        casa(1);
        nome(QStringLiteral("a | b"));
        clica("botaoCadastrarFiltro");
        QCOMPARE(dialogos::mostradas(), QStringList{u8("O nome não pode conter \" | \".")});
        QCOMPARE(nomes()->count(), 0);
    }

    void salvarSemPermissao() {
        // A path under /proc cannot be created, so saving fails with the permissions message.
        QVERIFY(!j->salvaArquivo(QStringLiteral("/proc/nao/pode/lista")));
        QCOMPARE(dialogos::mostradas(),
                 QStringList{u8("Arquivo não pode ser salvo. Verifique as permissões.")});
    }

    // Closing the window while the name field has focus must not run its exit handler on a half-destroyed
    // window (it would upper-case the text, changing it).
    void fecharComFocoNoNome() {
        j->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
        auto* e = c<QLineEdit>("sEdit2");
        e->setFocus();
        QTRY_VERIFY(e->hasFocus());
        e->setText(QStringLiteral("minusculas"));
        int mudancas = 0;
        // Connected after setText, so only changes made while the window is destroyed are counted.
        connect(e, &QLineEdit::textChanged, this, [&mudancas] { ++mudancas; });
        j.reset();
        QCOMPARE(mudancas, 0);
    }
};

QTEST_MAIN(TesteEditorFiltros)
#include "test_editor_filtros.moc"
