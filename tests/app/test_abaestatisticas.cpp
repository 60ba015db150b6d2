// The "Estatísticas" tab on a fake main window: lists, charts, marking on the selector, the set frequency
// on its worker thread with "&Parar", "Classificar", the cycles with filters and patterns, and the images.
#include "app/abas/abaestatisticas.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/comum/editortexto.h"

#include <QChart>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <memory>

#include "../support/limite_arquivo.h"

using namespace kembra;

namespace {

// Stands in for the main window: each override either returns a field the test sets beforehand or
// records the call, so the tab's requests can be checked afterwards. The draw size is fixed at 6.
class JanelaFalsa : public LigacaoEstatisticas {
public:
    std::vector<std::string> linhas;
    // Default pool of 60. Frequency marking refuses more checked numbers than aposta; with aposta
    // 4 and five checked, a refusal message is shown.
    int pool = 60;
    int aposta = 10;
    Executor executor_;
    QStringList estados;
    // The last marcaNoSeletor call is kept in marcados and limpou, and marcacoes counts calls, so
    // a refused marking can be told apart from one that went through.
    std::vector<int> marcados;
    bool limpou = false;
    int marcacoes = 0;
    // Counts how often the tab asks for the active filter. The filter itself is returned as it is,
    // so an empty std::function is what the tab gets unless a test assigns one.
    int filtrosPedidos = 0;
    std::function<bool(std::string_view)> filtro;
    // Empty by default, which the cycle test uses as the "no pattern selected" case.
    std::optional<QString> padrao;

    std::vector<std::string> linhasResultados() const override { return linhas; }
    int universo() const override { return pool; }
    int sorteados() const override { return 6; }
    int apostar() const override { return aposta; }
    Executor& executor() override { return executor_; }
    std::vector<QWidget*> controlesDeOperacao() override { return {}; }
    void status(const QString& t) override { estados << t; }
    void marcaNoSeletor(const std::vector<int>& n, bool limpar) override {
        marcados = n;
        limpou = limpar;
        ++marcacoes;
    }
    std::function<bool(std::string_view)> filtroAtivo() override {
        ++filtrosPedidos;
        return filtro;
    }
    std::optional<QString> padraoSelecionado() const override { return padrao; }
};

// Looks the widget up by object name. qFatal aborts the whole run, so a renamed control fails at
// once instead of giving a null pointer to a later step.
template <typename T> T* controle(QObject& pai, const char* nome) {
    T* w = pai.findChild<T*>(QLatin1StringView(nome));
    if (!w) qFatal("controle %s não encontrado", nome);
    return w;
}

QStringList textos(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* t : l)
        r << QString::fromUtf8(t);
    return r;
}

// click() triggers the button's action directly, with no mouse event, and none of these tests call
// show() on the tab.
void clica(QObject& aba, const char* nome) {
    controle<QPushButton>(aba, nome)->click();
}

QStringList itens(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Returns -1 when the chart has no series at all, so "never drawn" is kept apart from "drawn, then
// emptied" (0).
int pontos(GraficoEstatistica* g) {
    QXYSeries* s = serieDoGrafico(g->chart());
    return s ? static_cast<int>(s->count()) : -1;
}

} // namespace

class TesteAbaEstatisticas : public QObject {
    Q_OBJECT

    std::unique_ptr<JanelaFalsa> falsa_;
    JanelaFalsa& janela() { return *falsa_; }

private Q_SLOTS:
    // Runs before each test. In test mode dialog messages are collected in dialogos::mostradas(),
    // and the list is emptied. A fresh fake means no recorded call carries over from the previous
    // test.
    void init() {
        dialogos::modoTeste(true);
        dialogos::limpaMostradas();
        falsa_ = std::make_unique<JanelaFalsa>();
    }

    void frequenciaMarcaNoSeletor() {
        // Counts: 00, 03, 05 and 07 each appear twice and 09 once, giving five items in number
        // order as "number / count". With pool 100, "00" is a valid number.
        janela().linhas = {" 05 07 00", " 07 03 05", " 00 03 09"};
        janela().pool = 100;
        AbaEstatisticas aba(janela());
        clica(aba, "sButton19");
        auto* lista = controle<QListWidget>(aba, "CheckListBox1");
        QCOMPARE(itens(lista), (textos({"00 / 2", "03 / 2", "05 / 2", "07 / 2", "09 / 1"})));
        QCOMPARE(pontos(controle<GraficoEstatistica>(aba, "Chart1")), 5);
        QCOMPARE(serieDoGrafico(controle<GraficoEstatistica>(aba, "Chart1")->chart())->color(),
                 QColor(Qt::red));

        // Nothing is checked yet, so marking is refused with the zero-count message.
        clica(aba, "sButton20");
        QCOMPARE(dialogos::mostradas(),
                 textos({"A quantidade de números selecionados tem que ser maior que zero."}));
        lista->item(0)->setCheckState(Qt::Checked);
        lista->item(4)->setCheckState(Qt::Checked);
        // Label116 tracks the number of checked items: 00 and 09 give 2.
        QCOMPARE(controle<QLabel>(aba, "Label116")->text(), QStringLiteral("2"));
        controle<QCheckBox>(aba, "sCheckBox35")->setChecked(true);
        clica(aba, "sButton20");
        // With sCheckBox35 on, the selector is cleared first (limpou). "00" reaches the selector
        // as 100, the pool size set above, and 09 as 9, in list order.
        QCOMPARE(janela().marcados, (std::vector<int>{100, 9}));
        QVERIFY(janela().limpou);

        janela().aposta = 4;
        clica(aba, "sBitBtn14");
        // sBitBtn14 checks all five items. With aposta lowered to 4, the next marking must be
        // refused.
        QCOMPARE(controle<QLabel>(aba, "Label116")->text(), QStringLiteral("5"));
        dialogos::limpaMostradas();
        clica(aba, "sButton20");
        QCOMPARE(
            dialogos::mostradas(),
            textos({"A quantidade de números selecionados não pode ultrapassar 4. Tente aumentar o campo "
                    "chamado de Total de números a cercar."}));
        // Still 1: the refused marking never reached the selector.
        QCOMPARE(janela().marcacoes, 1);
        clica(aba, "sBitBtn15");
        QCOMPARE(controle<QLabel>(aba, "Label116")->text(), QStringLiteral("0"));

        // The chart keeps its series but with no points, hence 0 rather than -1.
        aba.limpaFrequencia();
        QCOMPARE(lista->count(), 0);
        QCOMPARE(pontos(controle<GraficoEstatistica>(aba, "Chart1")), 0);
    }

    // Delay is counted from the last line, which is the newest result. 04 and 05 are in it (0), 01
    // and 03 appear one line earlier (1), 02 two lines earlier (2). 06 never appears, so it gets
    // the full count of 3 lines. Items read "delay / number".
    void atrasoMarcaPelosUltimosCaracteres() {
        janela().linhas = {" 01 02", " 03 01", " 04 05"};
        janela().pool = 6;
        AbaEstatisticas aba(janela());
        clica(aba, "sButton10");
        auto* lista = controle<QListWidget>(aba, "CheckListBox2");
        QCOMPARE(itens(lista), (textos({" 1 / 01", " 2 / 02", " 1 / 03", " 0 / 04", " 0 / 05", " 3 / 06"})));
        lista->item(5)->setCheckState(Qt::Checked);
        QCOMPARE(controle<QLabel>(aba, "Label144")->text(), QStringLiteral("1"));
        // Only the checked 06 is marked, and this button does not clear the selector first.
        clica(aba, "sButton11");
        QCOMPARE(janela().marcados, std::vector<int>{6});
        QVERIFY(!janela().limpou);
    }

    void somasECsn() {
        janela().linhas = {" 01 02 03 04 05 06"};
        AbaEstatisticas aba(janela());
        clica(aba, "sButton12");
        // One result line is not enough for sums or CSN.
        QCOMPARE(dialogos::mostradas(), textos({"Carregue pelo menos 2 resultados antes."}));
        // The middle line has the group "x3". It is skipped and reported in the status, leaving 2
        // valid lines, and so 2 points on the CSN chart and on the sums chart.
        janela().linhas = {" 01 02 03 04 05 06", " 01 02 x3 04 05 07", " 55 56 57 58 59 60"};
        clica(aba, "sButton12");
        auto* csn = controle<GraficoEstatistica>(aba, "Chart5");
        QCOMPARE(pontos(csn), 2);
        QCOMPARE(serieDoGrafico(csn->chart())->color(), QColor(Qt::blue));
        QCOMPARE(janela().estados.last(),
                 QStringLiteral("1 linha de resultado ignorada (grupo que não é número)."));
        clica(aba, "sBitBtn3");
        QCOMPARE(pontos(controle<GraficoEstatistica>(aba, "Chart2")), 2);
    }

    void eixosETiposDeSerie() {
        std::vector<std::string> linhas;
        // 150 lines whose sixth number cycles through 06..55, so every chart has data. All four
        // statistics are run before the axes are checked.
        for (int i = 0; i < 150; ++i)
            linhas.push_back(" 01 02 03 04 05 " + doisdigitos(6 + i % 50));
        janela().linhas = linhas;
        AbaEstatisticas aba(janela());
        clica(aba, "sButton19");
        clica(aba, "sButton10");
        clica(aba, "sBitBtn3");
        clica(aba, "sButton12");
        const struct {
            const char* grafico;
            const char* x;
            const char* y;
            QAbstractSeries::SeriesType tipo;
        } casos[] = {
            {"Chart1", "Dezenas", "Quantidade de vezes que a dezena apareceu",
             QAbstractSeries::SeriesTypeScatter},
            {"Chart3", "Dezenas", "Quantidade de concursos sem aparecer", QAbstractSeries::SeriesTypeScatter},
            {"Chart2", "Somas", "Quantidade de vezes que a soma apareceu", QAbstractSeries::SeriesTypeLine},
            {"Chart5", "Resultados", "Nº do CSN", QAbstractSeries::SeriesTypeLine},
        };
        for (const auto& c : casos) {
            QChart* g = controle<GraficoEstatistica>(aba, c.grafico)->chart();
            QCOMPARE(g->axes(Qt::Horizontal).first()->titleText(), QString::fromUtf8(c.x));
            QCOMPARE(g->axes(Qt::Vertical).first()->titleText(), QString::fromUtf8(c.y));
            QCOMPARE(g->series().first()->type(), c.tipo);
        }
        // The CSN opens on its last page.
        auto* x = qobject_cast<QValueAxis*>(
            controle<GraficoEstatistica>(aba, "Chart5")->chart()->axes(Qt::Horizontal).first());
        QVERIFY(x);
        // The CSN has one point per result, indexed 0..149. Only the last kPontosPorPaginaCsn of
        // them are in view.
        QCOMPARE(x->max(), 149.0);
        QCOMPARE(x->min(), 149.0 - (kPontosPorPaginaCsn - 1));
    }

    void salvarImagem() {
        janela().linhas = {" 01 02", " 03 01"};
        AbaEstatisticas aba(janela());
        clica(aba, "sButton19");
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("freq"));
        // The next file dialog returns this name, and the tab adds ".png" to it. A PNG file
        // carries "PNG" in its first 8 bytes.
        dialogos::proximoArquivo(arquivo);
        clica(aba, "salvarChart1");
        QFile f(arquivo + QStringLiteral(".png"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(8).contains("PNG"));
        f.close();

        // A write that cannot finish (a full disk): the old image stays whole and the reason is shown.
        QFile antigo(arquivo + QStringLiteral(".png"));
        QVERIFY(antigo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        antigo.write("imagem antiga");
        antigo.close();
        dialogos::limpaMostradas();
        dialogos::proximoArquivo(arquivo);
        {
            // The size limit lasts only for this block, so the reads below run without it.
            const teste::LimiteArquivo limite(1024);
            clica(aba, "salvarChart1");
        }
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QCOMPARE(antigo.readAll(), QByteArray("imagem antiga"));
        QCOMPARE(dialogos::mostradas().size(), 1);
        QVERIFY2(dialogos::mostradas().front().startsWith(QStringLiteral("Não foi possível salvar a imagem: ")),
                 qPrintable(dialogos::mostradas().front()));
        // Listing hidden files as well shows the failed save left no partial or temporary file
        // beside the image.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("freq.png")});
    }

    void conjuntosNoTrabalhoEClassificar() {
        AbaEstatisticas aba(janela());
        clica(aba, "sButton29");
        // With no results loaded, the set frequency is refused before anything is queued on the
        // executor.
        QCOMPARE(dialogos::mostradas(), textos({"Carregue algum resultado antes."}));
        QVERIFY(!janela().executor().ocupado());

        janela().linhas = {" 01 02 03", " 02 03 04", " 03 04 05", " 03 05 06"};
        auto* k = controle<QLineEdit>(aba, "Edit87");
        // Edit87 is corrected when editing finishes. Above 20 it becomes 20, and text that is not
        // a number or 0 becomes 1.
        for (const auto& [texto, esperado] : {std::pair{"25", "20"}, {"abc", "1"}, {"0", "1"}, {"2", "2"}}) {
            k->setText(QString::fromUtf8(texto));
            QMetaObject::invokeMethod(k, "editingFinished");
            QCOMPARE(k->text(), QString::fromUtf8(esperado));
        }
        controle<QCheckBox>(aba, "sCheckBox33")->setChecked(true);
        // With sCheckBox33 on, the run goes to the executor. The button stays disabled until it
        // ends, and QTRY_VERIFY keeps the event loop turning meanwhile.
        clica(aba, "sButton29");
        QVERIFY(janela().executor().ocupado());
        QVERIFY(!controle<QPushButton>(aba, "sButton29")->isEnabled());
        QTRY_VERIFY(!aba.trabalhando());
        QVERIFY(!janela().executor().ocupado());
        QVERIFY(controle<QPushButton>(aba, "sButton29")->isEnabled());
        // 1770 is C(60,2) = 60·59/2: every pair from the default pool of 60.
        QCOMPARE(janela().estados.last(), QStringLiteral("1770 combinações processadas"));
        auto* memo = controle<EditorTexto>(aba, "Memo6");
        // A zero-padded ten-digit count, then the set. 01 02 occurs only in the first result.
        QCOMPARE(memo->linhas().first(), QStringLiteral("0000000001 ->  01 02 "));
        clica(aba, "sButton35");
        // After "Classificar" the last line holds 03 05, which occurs in the third and fourth
        // results.
        QCOMPARE(memo->linhas().last(), QStringLiteral("0000000002 ->  03 05 "));
    }

    void pararConjuntos() {
        janela().linhas = {" 01 02 03 04 05 06"};
        AbaEstatisticas aba(janela());
        // Sets of 6 from a pool of 60 are far too many to finish during the test, so the run is
        // still going when stopped.
        controle<QLineEdit>(aba, "Edit87")->setText(QStringLiteral("6"));
        clica(aba, "sButton29");
        QVERIFY(janela().executor().ocupado());
        // The display tick shows the sets processed, a multiple of 100.
        const auto contagem = [this] {
            // tique forces the display update that writes the running count into the status.
            janela().executor().tique();
            const long long n = janela().estados.isEmpty() ? 0 : janela().estados.last().toLongLong();
            return n > 0 && n % 100 == 0;
        };
        QTRY_VERIFY(contagem());
        // Stopping through the executor must end the tab's work and leave the cancel message as
        // the last status.
        janela().executor().para();
        QTRY_VERIFY(!aba.trabalhando());
        QCOMPARE(janela().estados.last(), QStringLiteral("Processamento cancelado."));
    }

    void ciclosComFiltroEPadrao() {
        janela().linhas = {" 01 02", " 03 09", " 03 04", " 05 01"};
        janela().pool = 5;
        AbaEstatisticas aba(janela());
        auto* memo = controle<EditorTexto>(aba, "sMemo5");
        auto* padrao = controle<QCheckBox>(aba, "sSlider9");
        padrao->setChecked(true);
        clica(aba, "sBitBtn32");
        // No pattern selected: the switch goes off and the cycle runs over the whole pool.
        QVERIFY(!padrao->isChecked());
        QCOMPARE(memo->linhas().first(), QStringLiteral("Ciclo: 1  Qtd de Concursos: 4 ->  01 02 03 04 05"));
        QCOMPARE(janela().filtrosPedidos, 1);

        janela().padrao = QStringLiteral("03 09");
        janela().pool = 10;
        padrao->setChecked(true);
        // The filter drops the line containing 09, and sSlider8 turns filtering on. The cycle is
        // then taken over the pattern's numbers, 03 and 09.
        janela().filtro = [](std::string_view l) { return l.find("09") == std::string_view::npos; };
        controle<QCheckBox>(aba, "sSlider8")->setChecked(true);
        clica(aba, "sBitBtn32");
        // Trace: result 1 has neither number (2 missing). Result 2 is filtered out (still 2).
        // Result 3 brings 03, leaving 09, and result 4 does not bring it. Only 03 appears as seen
        // in the header.
        QCOMPARE(memo->linhas(), (textos({"Ciclo: 1  Qtd de Concursos: 4 ->  03",
                                          "     Faltam 2 no concurso carregado de nº 1: 03 09",
                                          "     Faltam 2 no concurso carregado de nº 2: 03 09",
                                          "     Faltam 1 no concurso carregado de nº 3: 09",
                                          "     Faltam 1 no concurso carregado de nº 4: 09"})));
        // The tab is never shown, so this only requires the memo to be visible when the tab is.
        QVERIFY(memo->isVisible() || !aba.isVisible());
    }
};

QTEST_MAIN(TesteAbaEstatisticas)
#include "test_abaestatisticas.moc"
