/*
 * Draws a gradient logo in code and uses it in two windows. One is an about dialog showing the
 * version, build number and work folder. The other is a frameless splash centred on the primary
 * screen. Both call the same drawing helper at different sizes, so no image file is needed.
 */
#include "app/janelas/janelasobre.h"

#include "core/versao.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kembra {

namespace {
// Fills a transparent pixmap with a rounded rectangle shaded diagonally from blue to green, then
// writes the name in bold white centred on it. The font height is one third of the pixmap height
// by integer division, so 320×110 gives 36-pixel text and 420×150 gives 50.
QPixmap marca(QSize tamanho) {
    QPixmap p(tamanho);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fundo(0, 0, tamanho.width(), tamanho.height());
    fundo.setColorAt(0, QColor(0x1d, 0x3f, 0x8f));
    fundo.setColorAt(1, QColor(0x20, 0x9b, 0x5b));
    g.setBrush(fundo);
    g.setPen(Qt::NoPen);
    // Insetting by one pixel on each side keeps the antialiased edge inside the pixmap instead of
    // cutting it at the border.
    g.drawRoundedRect(QRectF(p.rect()).adjusted(1, 1, -1, -1), 14, 14);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(tamanho.height() / 3);
    g.setFont(f);
    g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("KEMBRA"));
    return p;
}
} // namespace

JanelaSobre::JanelaSobre(const QString& pastaTrabalho, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfSobre"));
    setWindowTitle(QStringLiteral("Sobre o KEMBRA"));
    // The dialog deletes itself when Fechar calls close, so each opening needs a new instance and
    // no pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    auto* figura = new QLabel;
    figura->setPixmap(marca(QSize(320, 110)));
    figura->setAlignment(Qt::AlignCenter);
    v->addWidget(figura);
    // The arg calls fill %1, %2 and %3 in order: the version string, the build number, and the
    // work folder written with the platform's native separators.
    auto* texto = new QLabel(QStringLiteral("KEMBRA — gerador de fechamentos para loterias\n"
                                            "Versão %1 (compilação %2)\n\n"
                                            "Fechamentos com garantia, matrizes, filtros, conferência e impressão "
                                            "nos volantes oficiais.\n\n"
                                            "Pasta de trabalho: %3\n\n"
                                            "Software livre sob a licença GNU GPL versão 3 ou posterior "
                                            "(GPL-3.0-or-later), sem nenhuma garantia.")
                                 .arg(QString::fromUtf8(kVersaoCompleta))
                                 .arg(kNumeroCompilacao)
                                 .arg(QDir::toNativeSeparators(pastaTrabalho)));
    texto->setObjectName(QStringLiteral("textoSobre"));
    // Making the text selectable lets a user copy the folder path or the version.
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texto->setAlignment(Qt::AlignCenter);
    texto->setWordWrap(true);
    v->addWidget(texto);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"));
    fechar->setObjectName(QStringLiteral("BitBtn1"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    v->addWidget(fechar, 0, Qt::AlignHCenter);
}

JanelaAbertura::JanelaAbertura() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TsplashForm"));
    auto* v = new QVBoxLayout(this);
    auto* figura = new QLabel;
    figura->setPixmap(marca(QSize(420, 150)));
    v->addWidget(figura);
    auto* ok = new QPushButton(QStringLiteral("Ok"));
    v->addWidget(ok, 0, Qt::AlignHCenter);
    // adjustSize must run before centring, because rect() only has the laid-out size afterwards.
    // The move puts the widget's centre on the centre of the available screen area.
    adjustSize();
    // With no primary screen the splash is not moved and stays where the window system places it.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

} // namespace kembra
