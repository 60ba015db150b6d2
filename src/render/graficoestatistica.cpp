/*
 * Builds Qt Charts charts for four statistics and saves them as PNG or SVG files. montaGrafico
 * chooses the series kind, colours, label density and axis kinds and ranges from the statistic and
 * the number of points. ajustaTitulos shrinks axis titles to the size they will be shown at.
 * salvaGrafico places the chart in a temporary scene, lets its layout run, renders into memory and
 * writes through gravaArquivo. serieDoGrafico and rotuloDoPonto let callers reach the series and
 * the label nearest an x.
 */
#include "render/graficoestatistica.h"

#include "platform/gravacao.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QBuffer>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace kembra {

namespace {

// Beyond this many points the labels would cover one another.
constexpr std::size_t kRotulosLegiveis = 100;
// Upper bound on category labels on the x axis; the step that keeps to it is computed in
// montaGrafico.
constexpr std::size_t kRotulosNoEixo = 20;
// Width the point labels share on a chart as the window shows it.
constexpr double kLarguraRotulos = 900;
// Type size of an axis title before it shrinks to fit.
constexpr double kTamanhoTitulo = 9;

struct Estilo {
    const char* tituloX;
    const char* tituloY;
};

// Csn, and any value outside the four cases, ends at the last return.
Estilo estiloDe(TipoGrafico tipo) {
    switch (tipo) {
    case TipoGrafico::Frequencia:
        return {"Dezenas", "Quantidade de vezes que a dezena apareceu"};
    case TipoGrafico::Atraso:
        return {"Dezenas", "Quantidade de concursos sem aparecer"};
    case TipoGrafico::Somas:
        return {"Somas", "Quantidade de vezes que a soma apareceu"};
    case TipoGrafico::Csn:
        break;
    }
    return {"Resultados", "Nº do CSN"};
}

} // namespace

// Series and axes added to the chart become the chart's, so the caller frees only the chart.
// Frequencia and Atraso use red scatter points; Somas and Csn use lines, Somas with its points
// shown up to 100 of them.
QChart* montaGrafico(TipoGrafico tipo, const std::vector<PontoGrafico>& pontos) {
    auto* grafico = new QChart;
    grafico->legend()->hide();
    grafico->setMargins(QMargins(4, 4, 4, 4));

    QXYSeries* serie = nullptr;
    if (tipo == TipoGrafico::Frequencia || tipo == TipoGrafico::Atraso) {
        auto* s = new QScatterSeries;
        s->setMarkerSize(9);
        s->setBorderColor(Qt::red);
        serie = s;
    } else {
        auto* s = new QLineSeries;
        s->setPointsVisible(tipo == TipoGrafico::Somas && pontos.size() <= kRotulosLegiveis);
        serie = s;
    }
    serie->setColor(tipo == TipoGrafico::Csn ? Qt::blue : Qt::red);
    double maximo = 0;
    // Point labels only for non-CSN charts with at most 100 points.
    const bool rotulos = tipo != TipoGrafico::Csn && pontos.size() <= kRotulosLegiveis;
    for (const auto& p : pontos) {
        serie->append(p.x, p.y);
        // maximo starts at 0, so negative values never lower it and an empty list leaves 0.
        maximo = std::max(maximo, p.y);
    }
    // Counts with thousands dots on the axes and the point labels.
    grafico->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    grafico->setLocalizeNumbers(true);
    if (rotulos) {
        serie->setPointLabelsFormat(QStringLiteral("@yPoint"));
        serie->setPointLabelsVisible(true);
        serie->setPointLabelsClipping(false);
        QFont f = serie->pointLabelsFont();
        f.setPointSize(7);
        serie->setPointLabelsFont(f);
        // Wide labels thin out, every n-th one kept, so neighbours do not overlap.
        const double largura =
            QFontMetricsF(f).horizontalAdvance(grafico->locale().toString(maximo, 'f', 0)) + 4;
        // Every passo-th label is kept. Example: 60 points whose widest label needs 26 px plus 4
        // gives 60 × 30 / 900 = 2, so labels 0, 2, 4 … stay; a step of 1 hides none.
        const auto passo = static_cast<std::size_t>(
            std::max(1.0, std::ceil(static_cast<double>(pontos.size()) * largura / kLarguraRotulos)));
        for (std::size_t i = 0; passo > 1 && i < pontos.size(); ++i)
            if (i % passo != 0)
                serie->setPointConfiguration(static_cast<int>(i),
                                             QXYSeries::PointConfiguration::LabelVisibility, false);
    }
    grafico->addSeries(serie);
    if (pontos.empty())
        grafico->setTitle(QStringLiteral("Sem dados para mostrar: carregue os resultados e gere o gráfico."));

    const Estilo estilo = estiloDe(tipo);
    QAbstractAxis* eixoX = nullptr;
    if (tipo != TipoGrafico::Csn && !pontos.empty()) {
        // The numbers (or sums) themselves under their points, thinned so that each label has room.
        auto* c = new QCategoryAxis;
        c->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // Ceiling of size / 20: 60 points gives step 3 and 20 labels; 101 gives step 6 and 17
        // labels.
        const std::size_t passo = (pontos.size() + kRotulosNoEixo - 1) / kRotulosNoEixo;
        for (std::size_t i = 0; i < pontos.size(); i += passo)
            c->append(QString::fromStdString(pontos[i].rotulo), pontos[i].x);
        // The range uses the first and last x, so points are expected in ascending x; one unit of
        // padding on each side.
        c->setRange(pontos.front().x - 1, pontos.back().x + 1);
        eixoX = c;
    } else {
        auto* v = new QValueAxis;
        v->setLabelFormat(QStringLiteral("%.0f"));
        if (pontos.empty())
            v->setRange(0, 1);
        else if (tipo == TipoGrafico::Csn) {
            const double ultimo = pontos.back().x;
            // The last 100 x values are shown: points 1 to 250 give a range of 151 to 250; fewer
            // points show from the first.
            v->setRange(std::max(pontos.front().x, ultimo - (kPontosPorPaginaCsn - 1)),
                        std::max(ultimo, 1.0));
        } else
            v->setRange(pontos.front().x - 1, pontos.back().x + 1);
        eixoX = v;
    }
    eixoX->setTitleText(QString::fromUtf8(estilo.tituloX));
    auto* eixoY = new QValueAxis;
    eixoY->setTitleText(QString::fromUtf8(estilo.tituloY));
    eixoY->setLabelFormat(QStringLiteral("%.0f"));
    // 10% headroom rounded up: a maximum of 47 gives a top of 52; no positive values give 0 to 1.
    eixoY->setRange(0, maximo > 0 ? std::ceil(maximo * 1.1) : 1);
    // Below 10, one tick per integer: a maximum of 7 gives a top of 8 and nine ticks; otherwise Qt
    // rounds range and ticks.
    if (maximo < 10)
        eixoY->setTickCount(static_cast<int>(eixoY->max()) + 1);
    else
        eixoY->applyNiceNumbers();
    // An empty chart shows no made-up scale, only what is missing.
    eixoX->setVisible(!pontos.empty());
    eixoY->setVisible(!pontos.empty());
    // Axes must belong to the chart before the series can attach to them.
    grafico->addAxis(eixoX, Qt::AlignBottom);
    grafico->addAxis(eixoY, Qt::AlignLeft);
    serie->attachAxis(eixoX);
    serie->attachAxis(eixoY);
    return grafico;
}

void ajustaTitulos(QChart* grafico, const QSizeF& tamanho) {
    for (QAbstractAxis* eixo : grafico->axes()) {
        // The room is the axis's own length minus 40 px: on a 1200×700 chart, 660 px for the
        // vertical title.
        const double espaco = (eixo->orientation() == Qt::Vertical ? tamanho.height() : tamanho.width()) - 40;
        QFont f = eixo->titleFont();
        f.setPointSizeF(kTamanhoTitulo);
        // Starts again from 9 pt on every call and steps down by 0.5 pt, stopping at 6 pt even if
        // the title is still too long.
        while (f.pointSizeF() > 6 && QFontMetricsF(f).horizontalAdvance(eixo->titleText()) > espaco)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        eixo->setTitleFont(f);
    }
}

QXYSeries* serieDoGrafico(QChart* grafico) {
    const auto series = grafico->series();
    // Null when the chart has no series or its first one is not an XY series.
    return series.isEmpty() ? nullptr : qobject_cast<QXYSeries*>(series.front());
}

QString rotuloDoPonto(const std::vector<PontoGrafico>& pontos, double x) {
    const PontoGrafico* melhor = nullptr;
    // Linear search for the smallest distance; on a tie the earlier point wins, and an empty list
    // gives an empty string.
    for (const auto& p : pontos)
        if (!melhor || std::abs(p.x - x) < std::abs(melhor->x - x)) melhor = &p;
    return melhor ? QString::fromStdString(melhor->rotulo) : QString();
}

bool gravaImagemPng(const QImage& imagem, const QString& arquivo, QString* erro) {
    QByteArray png;
    QBuffer memoria(&png);
    memoria.open(QIODevice::WriteOnly);
    if (!imagem.save(&memoria, "PNG")) {
        if (erro) *erro = QStringLiteral("a imagem não pôde ser gerada");
        return false;
    }
    return gravaArquivo(arquivo, png, erro);
}

bool salvaGrafico(QChart* grafico, const QString& arquivo, int largura, int altura, QString* erro) {
    QGraphicsScene cena;
    // The size is set before the titles are fitted, since both depend on it.
    grafico->resize(largura, altura);
    ajustaTitulos(grafico, QSizeF(largura, altura));
    // Adding the chart makes the scene its owner until removeItem hands it back.
    cena.addItem(grafico);
    cena.setSceneRect(0, 0, largura, altura);
    // The axes lay their labels out on pending layout events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QRectF area(0, 0, largura, altura);
    bool ok = false;
    // Only an "svg" ending, in any case, gives SVG; any other name, even one with no ending, is
    // written as PNG.
    if (QFileInfo(arquivo).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QByteArray svgTexto;
        QBuffer memoria(&svgTexto);
        memoria.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&memoria);
        svg.setSize(QSize(largura, altura));
        svg.setViewBox(area);
        {
            // The painter's scope ends before the text is written, so the SVG is complete in the
            // buffer.
            QPainter p(&svg);
            p.setRenderHint(QPainter::Antialiasing);
            cena.render(&p, area, area);
        }
        ok = gravaArquivo(arquivo, svgTexto, erro);
    } else {
        QImage imagem(largura, altura, QImage::Format_ARGB32);
        // An ARGB32 image starts uninitialised; the white fill is the background under the chart.
        imagem.fill(Qt::white);
        {
            QPainter p(&imagem);
            p.setRenderHint(QPainter::Antialiasing);
            cena.render(&p, area, area);
        }
        ok = gravaImagemPng(imagem, arquivo, erro);
    }
    // Runs on success and failure alike; without it the scene's destructor would delete the
    // caller's chart.
    cena.removeItem(grafico);
    return ok;
}

} // namespace kembra
