/*
 * Turns a slip model and a set of tickets into laid-out A4 pages and draws them in millimetres on
 * any Qt paint device. preparaImpressao computes the layout, the filled slips, their positions and
 * the page count once, and every output (printer, PDF, page image, PNG files) then calls
 * desenhaPagina once per page. Each call reads the millimetre scale from its own device's logical
 * resolution, so the same positions serve a 1200 dpi PDF and a screen image. PDF and PNG output is
 * rendered into memory and only then handed to the write helpers from platform/gravacao.h.
 */
#include "desenhovolante.h"

#include "platform/gravacao.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kembra::render {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The Windows families the slips were designed with, then their metric equivalents.
QStringList familias(const std::string& fonte) {
    // Only a model whose font is exactly "Calibri" gets the Calibri list; any other name falls
    // back to the Arial list, and Qt takes the first family installed.
    if (fonte == "Calibri") return {QStringLiteral("Calibri"), QStringLiteral("Carlito")};
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}

// Millimetres to device units.
struct Escala {
    // Device units per millimetre on each axis, from dots per inch over 25.4: at 300 dpi each is
    // about 11.81.
    double x, y;
    // Each axis is scaled by its own factor, because a device's horizontal and vertical
    // resolutions may differ.
    QRectF rect(double esquerda, double topo, double largura, double altura) const {
        return {esquerda * x, topo * y, largura * x, altura * y};
    }
};

// Diagonal cross hatch, drawn as lines so it looks the same at any resolution.
void hachura(QPainter& p, const QPainterPath& forma, const Escala& e) {
    // save/restore keeps this clip and pen from reaching the next cell.
    p.save();
    // IntersectClip keeps any clip the caller already set, so lines appear only where both allow.
    p.setClipPath(forma, Qt::IntersectClip);
    QPen caneta(Qt::black);
    // Line width (0.18 mm) and spacing (0.6 mm) scale with e.x, so they keep the same physical
    // size on every device.
    caneta.setWidthF(0.18 * e.x);
    p.setPen(caneta);
    const QRectF r = forma.boundingRect();
    const double passo = 0.6 * e.x;
    // Offsets run from -(width+height) to +(width+height) so that 45° lines starting left of the
    // box still cross all of it; the clip trims whatever falls outside the shape. At 300 dpi a
    // 100×60 unit box gives lado 160 and, with a step of about 7.09, 46 offsets of two lines each.
    const double lado = r.width() + r.height();
    for (double d = -lado; d <= lado; d += passo) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
    }
    p.restore();
}

// Positions are the slip's origin plus the mark's offset, both in millimetres. Hatched wins over
// outlined, which wins over a solid black fill; any shape other than Elipse is drawn as a
// rectangle.
void celula(QPainter& p, const CelulaPreenchida& c, double x0, double y0, const Escala& e) {
    const QRectF r = e.rect(x0 + c.marca.esquerda, y0 + c.marca.topo, c.marca.largura, c.marca.altura);
    QPainterPath forma;
    if (c.marca.forma == FormaMarca::Elipse)
        forma.addEllipse(r);
    else
        forma.addRect(r);
    if (c.hachurada) {
        hachura(p, forma, e);
        return;
    }
    if (c.contorno) {
        QPen linha(Qt::black);
        linha.setWidthF(0.25 * e.x);
        p.setPen(linha);
        p.setBrush(Qt::NoBrush);
        p.drawPath(forma);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(forma);
}

void texto(QPainter& p, const TextoPreenchido& t, double x0, double y0, const Escala& e) {
    // An empty text returns before any font or pen is set on the painter.
    if (t.texto.empty()) return;
    QFont fonte;
    fonte.setFamilies(familias(t.campo.fonte));
    // A point size is resolved by Qt against the device's own resolution, so type keeps its
    // printed size wherever the millimetre layout is drawn.
    fonte.setPointSizeF(t.campo.pontos);
    fonte.setBold(t.campo.negrito);
    p.setFont(fonte);
    p.setPen(Qt::black);
    // Only Direita aligns right, every other value aligns left; text always hangs from the field's
    // top edge.
    int alinhamento =
        Qt::AlignTop | (t.campo.alinhamento == Alinhamento::Direita ? Qt::AlignRight : Qt::AlignLeft);
    // Without quebraLinha the text stays on one line, however wide.
    if (t.campo.quebraLinha) alinhamento |= Qt::TextWordWrap;
    p.drawText(e.rect(x0 + t.campo.esquerda, y0 + t.campo.topo, t.campo.largura, t.campo.altura), alinhamento,
               qs(t.texto));
}

} // namespace

// r.modelo keeps the address of modelo, so the model must outlive the result. Positions are
// computed for exactly as many slips as were filled. The page count is the last position's page
// plus one, and no slips gives 0 pages.
ImpressaoVolantes preparaImpressao(const TVolante& modelo, std::span<const std::string> fechamento,
                                   const OpcoesImpressao& opcoes) {
    ImpressaoVolantes r;
    r.modelo = &modelo;
    r.diagramacao = diagramacao(modelo, opcoes.modo, opcoes.margemTopo, opcoes.margemEsquerda);
    r.folhas = preencheVolantes(modelo, fechamento, opcoes);
    r.posicoes = distribui(r.diagramacao, r.folhas.size());
    r.paginas = r.posicoes.empty() ? 0 : r.posicoes.back().pagina + 1;
    return r;
}

QPageLayout layoutDaPagina(const ImpressaoVolantes& impressao) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       impressao.diagramacao.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void desenhaPagina(QPainter& p, const ImpressaoVolantes& impressao, int pagina) {
    const QPaintDevice* dispositivo = p.device();
    // At the 1200 dpi PDF resolution 1 mm is about 47.24 units; on a 96 dpi screen about 3.78.
    const Escala e{dispositivo->logicalDpiX() / 25.4, dispositivo->logicalDpiY() / 25.4};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // posicoes is indexed in step with folhas. Only the slips placed on this page are drawn, and a
    // page with none draws nothing.
    for (std::size_t s = 0; s < impressao.folhas.size(); ++s) {
        const PosicaoVolante& pos = impressao.posicoes[s];
        if (pos.pagina != pagina) continue;
        const TFolhaVolante& f = impressao.folhas[s];
        // The dotted outline covers the model's whole width and height and is drawn before the
        // marks, which lie over it.
        if (impressao.diagramacao.contorno) {
            QPen pontilhado(Qt::black);
            pontilhado.setStyle(Qt::DotLine);
            pontilhado.setWidthF(0.2 * e.x);
            p.setPen(pontilhado);
            p.setBrush(Qt::NoBrush);
            p.drawRect(e.rect(pos.x, pos.y, impressao.modelo->largura, impressao.modelo->altura));
        }
        for (const auto& c : f.celulas)
            celula(p, c, pos.x, pos.y, e);
        for (const auto& t : f.textos)
            texto(p, t, pos.x, pos.y, e);
    }
    p.restore();
}

void imprime(const ImpressaoVolantes& impressao, QPrinter& impressora) {
    // Full-page mode before the layout puts the origin at the paper's corner rather than at the
    // printable area.
    impressora.setFullPage(true);
    impressora.setPageLayout(layoutDaPagina(impressao));
    if (impressao.modelo) impressora.setDocName(qs(impressao.modelo->tituloTrabalho));
    QPainter p(&impressora);
    // If the printer cannot be opened, nothing is printed and no error is reported.
    if (!p.isActive()) return;
    for (int pagina = 0; pagina < impressao.paginas; ++pagina) {
        if (pagina > 0) impressora.newPage();
        desenhaPagina(p, impressao, pagina);
    }
}

namespace {

QString naoGravou(const QString& arquivo, const QString& motivo) {
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(arquivo, motivo);
}

} // namespace

bool gravaPdf(const ImpressaoVolantes& impressao, const QString& arquivo, QString* erro) {
    // Drawn in memory first: the old file stays until the whole new one is on disk.
    QByteArray conteudo;
    {
        // The block closes the painter, writer and buffer before conteudo is handed to
        // gravaArquivo.
        QBuffer memoria(&conteudo);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setResolution(1200);
        pdf.setPageLayout(layoutDaPagina(impressao));
        if (impressao.modelo) pdf.setTitle(qs(impressao.modelo->tituloTrabalho));
        pdf.setCreator(QStringLiteral("KEMBRA"));
        QPainter p;
        if (!p.begin(&pdf)) {
            if (erro) *erro = naoGravou(arquivo, QStringLiteral("o PDF não pôde ser gerado"));
            return false;
        }
        // At least one page is written, so an empty run still gives a PDF with a blank page.
        for (int pagina = 0; pagina < std::max(1, impressao.paginas); ++pagina) {
            if (pagina > 0) pdf.newPage();
            desenhaPagina(p, impressao, pagina);
        }
        // end() finishes the PDF stream; a failure here reports the same reason as a failed begin.
        if (!p.end()) {
            if (erro) *erro = naoGravou(arquivo, QStringLiteral("o PDF não pôde ser gerado"));
            return false;
        }
    }
    QString motivo;
    if (gravaArquivo(arquivo, conteudo, &motivo)) return true;
    if (erro) *erro = naoGravou(arquivo, motivo);
    return false;
}

QImage imagemDaPagina(const ImpressaoVolantes& impressao, int pagina, int dpi) {
    const double largura = impressao.diagramacao.larguraPagina, altura = impressao.diagramacao.alturaPagina;
    // Pixel size comes from the layout's page size in millimetres: A4 portrait at 150 dpi is
    // 1240×1754.
    QImage img(static_cast<int>(std::lround(largura / 25.4 * dpi)),
               static_cast<int>(std::lround(altura / 25.4 * dpi)), QImage::Format_RGB32);
    // The image carries its resolution so that desenhaPagina reads dpi back as its scale: 150 dpi
    // gives 5906 dots per metre.
    const int pontosPorMetro = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(pontosPorMetro);
    img.setDotsPerMeterY(pontosPorMetro);
    // A new RGB32 image is uninitialised, so it is filled before drawing; a page number without
    // slips stays white.
    img.fill(Qt::white);
    QPainter p(&img);
    desenhaPagina(p, impressao, pagina);
    return img;
}

QStringList gravaPng(const ImpressaoVolantes& impressao, const QString& pasta, int dpi, QString* erro) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(pasta)) {
        if (erro) *erro = QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(pasta);
        return {};
    }
    // Every page is complete on disk under a temporary name before any takes its name: a failure leaves
    // the old set of pages whole, never a mix of old and new.
    QStringList arquivos;
    std::vector<std::unique_ptr<GravacaoAtomica>> gravacoes;
    for (int pagina = 0; pagina < impressao.paginas; ++pagina) {
        // Zero-padded to three digits: page 1 is "pagina-001.png", page 1000 "pagina-1000.png".
        const QString arquivo =
            QDir(pasta).filePath(QStringLiteral("pagina-%1.png").arg(pagina + 1, 3, 10, QLatin1Char('0')));
        QByteArray png;
        QBuffer memoria(&png);
        memoria.open(QIODevice::WriteOnly);
        // Each page is encoded to PNG in memory before its write opens, so an encoding failure
        // starts no write for that page.
        if (!imagemDaPagina(impressao, pagina, dpi).save(&memoria, "PNG")) {
            if (erro) *erro = naoGravou(arquivo, QStringLiteral("a imagem não pôde ser gerada"));
            return {};
        }
        auto& g = gravacoes.emplace_back(std::make_unique<GravacaoAtomica>(arquivo));
        if (!g->abre() || !g->grava(png) || !g->termina()) {
            if (erro) *erro = naoGravou(arquivo, g->erro());
            return {};
        }
        arquivos << arquivo;
    }
    // The second pass confirms in page order, only after every page has been written.
    for (auto& g : gravacoes)
        if (!g->confirma()) {
            if (erro) *erro = naoGravou(g->destino(), g->erro());
            return {};
        }
    return arquivos;
}

} // namespace kembra::render
