/*
 * Renders lottery slip models and checks the output in several forms: pixel by pixel on page
 * images, as PDF opened by an external reader, as PNG files, and through the print preview dialog.
 * Each test fills an OpcoesImpressao and passes it, with a model from volantePorRelatorio and a
 * list of tickets, to render::preparaImpressao. It then inspects the pages, files or dialog that
 * result. The cinza and escuros helpers take page positions in millimetres and convert them to
 * pixels at kDpi, so every page image they read must be rendered at that same resolution.
 */
#include "app/comum/dialogos.h"
#include "app/janelas/previavolantes.h"
#include "core/volante.h"
#include "render/desenhovolante.h"

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace kembra;

namespace {

// Resolution for every page image sampled here. A page rendered at another DPI would be read at
// the wrong pixels by cinza and escuros.
constexpr int kDpi = 600;

// qFatal aborts the whole run when the report name is unknown, so the null pointer is never
// dereferenced.
const TVolante& modelo(const char* relatorio) {
    const TVolante* v = volantePorRelatorio(relatorio);
    if (!v) qFatal("modelo %s ausente", relatorio);
    return *v;
}

// Converts mm to pixels as mm / 25.4 * kDpi, rounded; 25.4 mm lands on pixel 600. qGray gives 0
// for black and 255 for white. The point must lie inside the image.
int cinza(const QImage& img, double xmm, double ymm) {
    const int x = static_cast<int>(std::lround(xmm / 25.4 * kDpi));
    const int y = static_cast<int>(std::lround(ymm / 25.4 * kDpi));
    return qGray(img.pixel(x, y));
}

// Pixels darker than white inside a box of the page (mm).
int escuros(const QImage& img, double x0, double y0, double x1, double y1) {
    int n = 0;
    // Bounds are truncated rather than rounded and the box is half-open. A box from 0 to 1 mm
    // spans pixels 0 to 22, because 1 / 25.4 * 600 = 23.6 truncates to 23. Grey 250 or above
    // counts as white, so light antialiasing still counts as dark.
    for (int y = static_cast<int>(y0 / 25.4 * kDpi); y < static_cast<int>(y1 / 25.4 * kDpi); ++y)
        for (int x = static_cast<int>(x0 / 25.4 * kDpi); x < static_cast<int>(x1 / 25.4 * kDpi); ++x)
            if (qGray(img.pixel(x, y)) < 250) ++n;
    return n;
}

// Three six-number tickets and one of seven, 25 numbers in all. They fill two slips: one page in
// the default layout, two in official mode.
const std::vector<std::string> kMega{" 01 02 03 04 05 06", " 10 20 30 40 50 60", " 07 17 27 37 47 57",
                                     " 05 11 22 33 44 55 59"};

// A closure each model accepts, built from its own cells.
std::vector<std::string> amostra(const TVolante& v) {
    // Lotteries whose slips are not a single number panel get fixed lines written for their own
    // layouts.
    switch (v.regra) {
    case RegraVolante::SuperSete:
        return {"135 0   9   2   2   4   78 "};
    case RegraVolante::Lotogol:
        return {"1 0 + 3 2 2 0 0 1 1"};
    case RegraVolante::Loteca: {
        std::string l;
        // Fourteen games at four characters each; every third game, starting with the first, gets
        // a double mark.
        for (int j = 0; j < 14; ++j)
            l += j % 3 == 0 ? "XX  " : "X   ";
        return {l};
    }
    default:
        break;
    }
    // A comprimentoMinimo of 18 gives 6 numbers. Zero, or 1000 and above, falls back to 50.
    const std::size_t quantos =
        v.comprimentoMinimo > 0 && v.comprimentoMinimo < 1000 ? v.comprimentoMinimo / 3 : 50;
    std::string l;
    for (const auto& c : v.celulas)
        if (c.campo == "1" && l.size() / 3 < std::max<std::size_t>(quantos, 5)) l += " " + c.valor;
    // Three identical tickets, so each model prints more than one ticket.
    return {l, l, l};
}

} // namespace

class TestDesenhoVolantes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots. It puts the dialogs module in test mode, so
    // recusaSemAbrirAPrevia can read back the messages it shows.
    void initTestCase() { dialogos::modoTeste(true); }

    void celulasPreenchidasPretasEAsOutrasBrancas() {
        OpcoesImpressao op;
        // Pool and Teimosinha options add marks beyond the numbers, and these are counted in the
        // expected total of black cells.
        op.bolao = true;
        op.cotas = "25";
        op.teimosinha = "4";
        const TVolante& mega = modelo("RelMegaModelo2018");
        const auto impressao = render::preparaImpressao(mega, kMega, op);
        QCOMPARE(impressao.paginas, 1);
        const QImage pagina = render::imagemDaPagina(impressao, 0, kDpi);
        int pretas = 0, brancas = 0;
        for (std::size_t s = 0; s < impressao.folhas.size(); ++s) {
            const auto& f = impressao.folhas[s];
            const auto& pos = impressao.posicoes[s];
            for (const auto& c : mega.celulas) {
                // Samples the centre of each cell's mark rectangle, offset by the slip's position
                // on the page.
                const int g = cinza(pagina, pos.x + c.marca.esquerda + c.marca.largura / 2,
                                    pos.y + c.marca.topo + c.marca.altura / 2);
                // Filled cells must be near black and the rest near white. A cell drawn in
                // mid-grey fails both thresholds.
                if (f.preenchida(c.campo, c.valor)) {
                    QVERIFY2(g < 60, qPrintable(QString::fromStdString(c.campo + " " + c.valor)));
                    ++pretas;
                } else {
                    QVERIFY2(g > 200, qPrintable(QString::fromStdString(c.campo + " " + c.valor)));
                    ++brancas;
                }
            }
        }
        QCOMPARE(pretas, 18 + 7 + 2 * 4); // numbers, then quantity, Teimosinha and two share digits per slip
        // Makes sure the white branch ran over a real share of the cells and not just a handful.
        QVERIFY(brancas > 300);
        QVERIFY(impressao.posicoes[1].x > 100); // the second slip in the second column
    }

    void volanteOficialComMargens() {
        OpcoesImpressao op;
        op.modo = ModoImpressao::Oficial;
        op.margemTopo = 60.5;
        op.margemEsquerda = 0;
        const auto impressao = render::preparaImpressao(modelo("RelMegaModelo2018"), kMega, op);
        QCOMPARE(impressao.paginas, 2); // one slip a page
        const QImage pagina = render::imagemDaPagina(impressao, 0, kDpi);
        // Cell 01 of panel 1: at 11.113 / 20.600 from the slip's corner, which sits at 0 / 60.5 on the page.
        QVERIFY(cinza(pagina, 11.113 + 0.3, 60.5 + 20.600 + 1.19) < 60);
        // Probes 0.3 mm on each side of the mark's left and top edges. The mark must begin exactly
        // at the modelled corner, with no shift from the margins. The offsets 1.19 and 2.1 keep
        // each probe inside the mark on the other axis.
        QVERIFY(cinza(pagina, 11.113 - 0.3, 60.5 + 20.600 + 1.19) > 200);
        QVERIFY(cinza(pagina, 11.113 + 2.1, 60.5 + 20.600 - 0.3) > 200);
        QVERIFY(cinza(pagina, 11.113 + 2.1, 60.5 + 20.600 + 0.3) < 60);
        // No alignment marks, no title, no outline: nothing but cells and the caption on the page.
        QCOMPARE(escuros(pagina, 0, 0, 210, 60.5 + 7.0), 0);
        // The strip to the left of the first cell column, which starts at 11.113 mm, must be blank
        // down the height of the panels.
        QCOMPARE(escuros(pagina, 0, 60.5 + 15, 10.5, 60.5 + 141), 0);
    }

    void economicaHachurada() {
        OpcoesImpressao op;
        op.economica = true;
        const TVolante& lf = modelo("RelLotofacil2018");
        const auto impressao = render::preparaImpressao(
            lf, std::vector<std::string>{" 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"}, op);
        const QImage pagina = render::imagemDaPagina(impressao, 0, kDpi);
        const auto& pos = impressao.posicoes[0];
        for (const auto& c : lf.celulas) {
            if (c.campo != "1" || c.valor != "01") continue;
            // Insets the box by 0.8 mm on the left and right and 0.6 mm on the top and bottom, so
            // the mark's border and edge antialiasing are not counted.
            const double xa = pos.x + c.marca.esquerda + 0.8, ya = pos.y + c.marca.topo + 0.6;
            // Pixel area of the inset box, truncated per side like the bounds in escuros, so n and
            // area are measured the same way.
            const int area = static_cast<int>((c.marca.largura - 1.6) / 25.4 * kDpi) *
                             static_cast<int>((c.marca.altura - 1.2) / 25.4 * kDpi);
            const int n = escuros(pagina, xa, ya, xa + c.marca.largura - 1.6, ya + c.marca.altura - 1.2);
            // Between 10% and 90% dark means a hatched fill: neither blank nor solid.
            QVERIFY(n > area / 10);
            QVERIFY(n < area * 9 / 10);
        }
    }

    void pdfDeCadaModeloAbreNoLeitor() {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // Skipped, not failed, when pdftoppm is not on the PATH.
        if (pdftoppm.isEmpty()) QSKIP("pdftoppm (poppler-utils) não instalado");
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        for (const TVolante& v : volantes()) {
            OpcoesImpressao op;
            // Models flagged somenteOficial are printed only in official mode.
            op.modo = v.somenteOficial ? ModoImpressao::Oficial : ModoImpressao::Papel;
            // Second list, months and online lines are filled so the optional parts of every model
            // are drawn too.
            op.segundaLista = {" 01 02", " 03 04"};
            op.meses = {3, 7};
            const auto linhas = amostra(v);
            for (const auto& l : linhas)
                op.online.push_back(l + " TM05");
            // The sample must pass confereImpressao first, so a failure here points at amostra
            // rather than at the renderer.
            QVERIFY2(confereImpressao(v, linhas, op).recusa.empty(), v.relatorio.c_str());
            const auto impressao = render::preparaImpressao(v, linhas, op);
            QVERIFY2(!impressao.folhas.empty(), v.relatorio.c_str());
            const QString pdf = pasta.filePath(QString::fromStdString(v.relatorio) + QStringLiteral(".pdf"));
            QVERIFY(render::gravaPdf(impressao, pdf));
            QProcess leitor;
            const QString saida = pasta.filePath(QString::fromStdString(v.relatorio));
            // A resolution of 10 dpi keeps the conversion fast. pdftoppm writes one PNG per page,
            // named prefix-N.png, which the entryList pattern below matches.
            leitor.start(pdftoppm,
                         {QStringLiteral("-r"), QStringLiteral("10"), QStringLiteral("-png"), pdf, saida});
            // waitForFinished returns false after 30 seconds without the reader exiting.
            QVERIFY(leitor.waitForFinished(30000));
            QVERIFY2(leitor.exitCode() == 0,
                     qPrintable(QString::fromLocal8Bit(leitor.readAllStandardError())));
            const QStringList paginas =
                QDir(pasta.path())
                    .entryList({QString::fromStdString(v.relatorio) + QStringLiteral("-*.png")});
            // One image per page proves the reader parsed the file and found every page the
            // renderer reports.
            QCOMPARE(paginas.size(), impressao.paginas);
        }
    }

    void pngUmArquivoPorPagina() {
        QTemporaryDir pasta;
        OpcoesImpressao op;
        op.modo = ModoImpressao::Oficial;
        const auto impressao = render::preparaImpressao(modelo("RelMegaModelo2018"), kMega, op);
        // Official mode gives one slip a page, hence two files for kMega.
        const QStringList arquivos = render::gravaPng(impressao, pasta.filePath(QStringLiteral("png")), 50);
        QCOMPARE(arquivos.size(), 2);
        QImage img(arquivos[1]);
        // 210 mm at 50 dpi is 210 / 25.4 * 50 = 413.4, rounded to 413 pixels wide.
        QCOMPARE(img.width(), static_cast<int>(std::lround(210 / 25.4 * 50)));
    }

    void previaComOTituloDoTrabalho() {
        std::vector<std::string> fechamento = kMega;
        OpcoesImpressao op;
        op.modo = ModoImpressao::Oficial;
        PreviaVolantes previa(modelo("RelMegaModelo2018"), fechamento, op);
        QCOMPARE(previa.impressora().docName(), QStringLiteral("MSEN2018"));
        auto* widget = previa.dialogo().findChild<QPrintPreviewWidget*>();
        QVERIFY(widget);
        // updatePreview renders the pages, which pageCount needs before it reports them.
        widget->updatePreview();
        QCOMPARE(widget->pageCount(), 2);
        // Building the preview must leave the caller's closure untouched.
        QCOMPARE(fechamento, kMega);
    }

    void recusaSemAbrirAPrevia() {
        // Clears earlier messages so only those from this call are compared.
        dialogos::limpaMostradas();
        // An empty ticket list makes imprimeFechamento return false and show exactly one message.
        // It needs no parent widget to do so.
        QVERIFY(!imprimeFechamento(nullptr, modelo("RelMegaModelo2018"), {}, {}));
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QStringLiteral("Não há combinações disponíveis para a impressão.")});
    }
};

// Provides main, which runs the private slots in declaration order. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestDesenhoVolantes)
#include "test_volantes_desenho.moc"
