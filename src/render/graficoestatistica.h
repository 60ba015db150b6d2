// The statistics charts, built the same way for the window and for image files.
#pragma once

#include "core/estatisticas.h"

#include <QSizeF>
#include <QString>

#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QImage;
class QXYSeries;
QT_END_NAMESPACE

namespace kembra {

enum class TipoGrafico { Frequencia, Atraso, Somas, Csn };

// Points shown at once on the CSN chart; the rest is reached by dragging.
inline constexpr int kPontosPorPaginaCsn = 100;

// A new chart (the caller owns it) with the axis titles and series kind of its statistic: red points,
// the CSN in blue on its last page.
QChart* montaGrafico(TipoGrafico tipo, const std::vector<PontoGrafico>& pontos);
// Axis titles in a type small enough to be read whole on a chart of this size.
void ajustaTitulos(QChart* grafico, const QSizeF& tamanho);
// The chart's single series.
QXYSeries* serieDoGrafico(QChart* grafico);
// The label of the point nearest to x, for tooltips; empty when there is none.
QString rotuloDoPonto(const std::vector<PontoGrafico>& pontos, double x);

// Draws the chart into a ".png" or ".svg" file (by the name's ending); false when it cannot be written,
// with the system's reason in `erro`. Needs a QApplication.
bool salvaGrafico(QChart* grafico, const QString& arquivo, int largura = 1200, int altura = 700,
                  QString* erro = nullptr);

// An image as a PNG file, drawn in memory first so that a failed write keeps the old file.
bool gravaImagemPng(const QImage& imagem, const QString& arquivo, QString* erro = nullptr);

} // namespace kembra
