// Slips laid on A4 pages and drawn in millimetres on any paint device: preview, printer, PDF and PNG.
#pragma once

#include "core/volante.h"

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <span>
#include <string>
#include <vector>

class QPainter;
class QPrinter;

namespace kembra::render {

// One report run, computed once: the same pages go to the preview, the printer and the files.
struct ImpressaoVolantes {
    const TVolante* modelo = nullptr;
    Diagramacao diagramacao;
    std::vector<TFolhaVolante> folhas;
    std::vector<PosicaoVolante> posicoes;
    int paginas = 0;
};

ImpressaoVolantes preparaImpressao(const TVolante& modelo, std::span<const std::string> fechamento,
                                   const OpcoesImpressao& opcoes);

// A4 in the run's orientation, no margins: every position counts from the paper's edge.
QPageLayout layoutDaPagina(const ImpressaoVolantes& impressao);

// Draws page `pagina` (0-based) with the painter's origin at the paper's top-left corner; the scale comes
// from the device's resolution.
void desenhaPagina(QPainter& pintor, const ImpressaoVolantes& impressao, int pagina);

// Every page on the printer, the job titled with the model's job title.
void imprime(const ImpressaoVolantes& impressao, QPrinter& impressora);

// One PDF page per page; false with the reason in `erro` when the file cannot be written.
bool gravaPdf(const ImpressaoVolantes& impressao, const QString& arquivo, QString* erro = nullptr);

// A page as a white image at `dpi` dots per inch.
QImage imagemDaPagina(const ImpressaoVolantes& impressao, int pagina, int dpi);

// One PNG a page in `pasta` ("pagina-001.png", ...); the files written, or empty with `erro` set.
QStringList gravaPng(const ImpressaoVolantes& impressao, const QString& pasta, int dpi,
                     QString* erro = nullptr);

} // namespace kembra::render
