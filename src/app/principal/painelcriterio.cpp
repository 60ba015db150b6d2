/*
 * Draws the rounded colour badges for games and builds the criterion panel. The panel has a tab
 * strip of game buttons, six spin boxes holding the criterion, and labels that show each
 * validation result. Game buttons are created in modalidades() order and stored in figuras_ in
 * that same order. mostraModalidade relies on that order to check exactly the button whose index
 * matches the shown game. A single valorAnterior_ is filled by the event filter when a spin box
 * gains focus. It is then sent as the previous value with campoSaiu when editing ends. Side games,
 * clicks and the "Criar Matriz" button only emit signals.
 */
#include "app/principal/painelcriterio.h"

#include "app/comum/controles.h"
#include "app/comum/numeros.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>

namespace kembra {

namespace {

// Fills a transparent pixmap with a rounded rectangle in cor and writes the name in white bold,
// centred and word-wrapped inside a 3 px inset. The font starts at max(9, height/4) px and shrinks
// until the wrapped text fits the width. For a height of 40 the sizes tried are 10, 9, 8, 7 and 6.
// If even 6 px does not fit, 6 px is kept and the text is drawn anyway.
QPixmap figuraLateral(const QString& nome, QColor cor, QSize tamanho) {
    QPixmap p(tamanho);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(cor);
    g.setPen(Qt::NoPen);
    // The 1 px inset keeps the antialiased edge of the 8 px corners inside the pixmap.
    g.drawRoundedRect(QRectF(p.rect()).adjusted(1, 1, -1, -1), 8, 8);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    const QRect area = p.rect().adjusted(3, 3, -3, -3);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Long single words ("LottoMaxCanada") get a smaller type instead of being cut.
    for (int px = std::max(9, tamanho.height() / 4); px >= 6; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).boundingRect(area, flags, nome).width() <= area.width()) break;
    }
    g.setFont(f);
    g.drawText(area, flags, nome);
    return p;
}

} // namespace

QPixmap figuraJogo(const TModalidade& jogo, QSize tamanho) {
    static const QColor cores[] = {
        QColor(0xf2, 0x8c, 0x28), QColor(0x93, 0x2f, 0x8c), QColor(0x20, 0x9b, 0x5b),
        QColor(0xa6, 0x1c, 0x2e), QColor(0x26, 0x4f, 0xa2), QColor(0x55, 0x55, 0x55),
        QColor(0x6a, 0x9c, 0x1f), QColor(0x1d, 0x3f, 0x8f), QColor(0x1f, 0x8a, 0x70),
        QColor(0xc0, 0x39, 0x2b), QColor(0xd9, 0x5d, 0x8a), QColor(0xb0, 0x1e, 0x1e),
        QColor(0x7a, 0x1f, 0x1f), QColor(0x2c, 0x6e, 0xbd), QColor(0xc9, 0x9a, 0x06),
        QColor(0x2b, 0x3a, 0x67)};
    // The colour depends on the game's position in modalidades(), so jogo must be a reference to
    // an element of that container for the pointer difference to mean anything. With 16 colours,
    // the game at index 17 takes colour 1.
    const auto indice = static_cast<std::size_t>(&jogo - modalidades().data()) % std::size(cores);
    return figuraLateral(qs(jogo.nome), cores[indice], tamanho);
}

PainelCriterio::PainelCriterio(QWidget* parent) : QWidget(parent) {
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    auto* painel = new QGroupBox;
    painel->setObjectName(QStringLiteral("sPanel1"));
    fora->addWidget(painel);
    auto* topo = new QVBoxLayout(painel);
    topo->setContentsMargins(6, 4, 6, 4);
    topo->setSpacing(4);
    topo->addWidget(montaEscolhaJogos());

    auto* g = new QGridLayout;
    g->setVerticalSpacing(1);
    topo->addLayout(g);
    // The ranges given here are provisional: aplicaLimites later replaces them for every field
    // except premios_.
    apostar_ = campo("Edit1", 2, 100, 60);
    marcado_ = campo("Edit2", 2, 50, 50);
    garantia_ = campo("Edit5", 0, 20, 17);
    condicao_ = campo("Edit6", 1, 20, 20);
    fixo_ = campo("Edit10", 0, 19, 0);
    premios_ = campo("sEdit40", 1, 999, 1);
    const std::pair<const char*, QSpinBox*> linhas[] = {{"Total de números a cercar", apostar_},
                                                        {"Números por bilhete", marcado_},
                                                        {"Garantia pretendida >=", garantia_},
                                                        {"Condição para acerto", condicao_},
                                                        {"Números fixos", fixo_},
                                                        {"Quantidade de prêmios", premios_}};
    int coluna = 0;
    for (const auto& [texto, s] : linhas) {
        auto* l = new QLabel(QString::fromUtf8(texto));
        // Each label sits in row 0 above its spin box in row 1, one column per field, in the order
        // of the criterion.
        l->setBuddy(s);
        g->addWidget(l, 0, coluna);
        g->addWidget(s, 1, coluna);
        ++coluna;
    }
    conectaCampo(apostar_, CampoCriterio::apostar);
    conectaCampo(marcado_, CampoCriterio::marcado);
    conectaCampo(garantia_, CampoCriterio::garantia);
    conectaCampo(condicao_, CampoCriterio::condicao);
    conectaCampo(fixo_, CampoCriterio::fixo);
    conectaCampo(premios_, CampoCriterio::premios);

    // What the criterion means, refreshed by every validation.
    minimoTeorico_ = rotulo("sLabel78", QStringLiteral("Mínimo teórico ="));
    minimoTeorico_->setToolTip(QStringLiteral("Quantidade teórica mínima de bilhetes."));
    regularidade_ = rotulo("sLabel61", QStringLiteral("Fechamento irregular"));
    menorMatriz_ = rotulo("sLabel43", QStringLiteral("0"));
    responsavelMatriz_ = rotuloElidido("sLabel54", QStringLiteral("."));
    descricao_ = rotuloLongo("sLabel80", QString());
    auto* info = new QHBoxLayout;
    info->addWidget(minimoTeorico_);
    info->addSpacing(12);
    info->addWidget(regularidade_);
    info->addSpacing(12);
    info->addWidget(new QLabel(QStringLiteral("Menor matriz:")));
    info->addWidget(menorMatriz_);
    info->addSpacing(12);
    info->addWidget(new QLabel(QStringLiteral("Responsável pela matriz:")));
    info->addWidget(responsavelMatriz_, 1);
    criarMatriz_ = botao("sBitBtn6", QStringLiteral("Criar Matriz"),
                         QStringLiteral("Ignora a garantia e cria uma matriz"));
    // Hidden until mostraCriarMatriz(true) shows it.
    criarMatriz_->setVisible(false);
    connect(criarMatriz_, &QPushButton::clicked, this, &PainelCriterio::criarMatrizPedido);
    info->addWidget(criarMatriz_);
    topo->addLayout(info);
    topo->addWidget(descricao_);
}

void PainelCriterio::poeNoCanto(QWidget* ferramentas) {
    escolhaJogos_->setCornerWidget(ferramentas, Qt::TopRightCorner);
}

QWidget* PainelCriterio::montaEscolhaJogos() {
    auto* caixa = new QWidget;
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    figuraAtual_ = new QLabel;
    figuraAtual_->setObjectName(QStringLiteral("Image8"));
    figuraAtual_->setFixedSize(96, 60);
    h->addWidget(figuraAtual_);

    escolhaJogos_ = new QTabWidget;
    escolhaJogos_->setObjectName(QStringLiteral("sPageControl2"));
    const QString legendas[] = {qs(legendaAba(AbaEscolha::Caixa)), qs(legendaAba(AbaEscolha::Outras)),
                                QStringLiteral("Loteca/Lotogol/Super Sete")};
    std::array<QHBoxLayout*, 3> linhas{};
    std::array<QWidget*, 3> abas{};
    // Always exactly three tabs: the Caixa games, the other games, and the side games that open
    // windows of their own.
    for (std::size_t i = 0; i < 3; ++i) {
        abas[i] = new QWidget;
        linhas[i] = new QHBoxLayout(abas[i]);
        linhas[i]->setContentsMargins(2, 2, 2, 2);
        linhas[i]->setSpacing(2);
        escolhaJogos_->addTab(abas[i], legendas[i]);
    }
    const QSize tamanho(88, 40);
    const QString estilo =
        QStringLiteral("QToolButton{border:2px solid transparent;border-radius:6px;}"
                       "QToolButton:checked{border:2px solid #f2a900;background:#fff4d0;}");
    for (const TModalidade& jogo : modalidades()) {
        auto* b = new QToolButton;
        b->setObjectName(qs(jogo.botaoFigura));
        b->setIcon(figuraJogo(jogo, tamanho));
        b->setIconSize(tamanho);
        b->setToolTip(qs(jogo.nome));
        b->setCheckable(true);
        // The buttons are checkable but not auto-exclusive. A click toggles only the clicked
        // button, and mostraModalidade is what leaves a single one checked.
        b->setAutoExclusive(false);
        b->setStyleSheet(estilo);
        // Any aba value other than Caixa goes to the second tab; nothing from modalidades() is
        // placed on the third.
        linhas[jogo.aba == AbaEscolha::Caixa ? 0 : 1]->addWidget(b);
        // figuras_[i] corresponds to modalidades()[i], because both follow the same loop order.
        figuras_.push_back(b);
        // Emits the very element of modalidades(), captured by reference, so receivers can compare
        // games by address, as mostraModalidade does.
        connect(b, &QToolButton::clicked, this, [this, &jogo] { Q_EMIT figuraClicada(jogo); });
    }
    // The side games open windows of their own.
    const std::tuple<const char*, const char*, QColor, JogoLateral> lados[] = {
        {"image7", "Loteca", QColor(0x1b, 0x5e, 0x20), JogoLateral::Loteca},
        {"image6", "Lotogol", QColor(0x0d, 0x47, 0xa1), JogoLateral::Lotogol},
        {"sSpeedButton144", "Super Sete", QColor(0x8e, 0x24, 0xaa), JogoLateral::SuperSete}};
    for (const auto& [nome, legenda, cor, lado] : lados) {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1StringView(nome));
        b->setIcon(figuraLateral(QString::fromUtf8(legenda), cor, tamanho));
        b->setIconSize(tamanho);
        b->setToolTip(QString::fromUtf8(legenda));
        // Side buttons are not checkable, since they only open another window.
        b->setAutoRaise(true);
        linhas[2]->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, j = lado] { Q_EMIT ladoClicado(j); });
    }
    // A trailing stretch in each tab packs its buttons to the left.
    for (auto* l : linhas)
        l->addStretch(1);
    h->addWidget(escolhaJogos_, 1);
    return caixa;
}

// When editing ends, the signal sends the field, the current text and the text saved at focus-in.
// valorAnterior_ then becomes the current text. Example: focus in on "60", type 50, press Enter:
// campoSaiu(apostar, "50", "60"). If editingFinished fires again before a new focus-in, it sends
// "50" as both values.
void PainelCriterio::conectaCampo(QSpinBox* campo, CampoCriterio qual) {
    campo->installEventFilter(this);
    connect(campo, &QSpinBox::editingFinished, this, [this, campo, qual] {
        const QString anterior = valorAnterior_;
        valorAnterior_ = campo->text();
        Q_EMIT campoSaiu(qual, campo->text(), anterior);
    });
}

// Only FocusIn on a spin box is acted on. One shared valorAnterior_ is enough because only the
// focused field can be edited. The event is passed on to the base filter, so it is never consumed.
bool PainelCriterio::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn)
        if (auto* s = qobject_cast<QSpinBox*>(objeto)) valorAnterior_ = s->text();
    return QWidget::eventFilter(objeto, evento);
}

TCriterio PainelCriterio::criterio() const {
    TCriterio c;
    c.apostar = apostar_->value();
    c.marcado = marcado_->value();
    c.garantia = garantia_->value();
    c.condicao = condicao_->value();
    c.fixo = fixo_->value();
    c.premios = premios_->value();
    return c;
}

// setValue clamps to the current range and emits valueChanged but not editingFinished, so no
// campoSaiu follows. When ranges change, call aplicaLimites first, or values outside the old range
// are cut.
void PainelCriterio::defineCriterio(const TCriterio& c) {
    apostar_->setValue(c.apostar);
    marcado_->setValue(c.marcado);
    garantia_->setValue(c.garantia);
    condicao_->setValue(c.condicao);
    fixo_->setValue(c.fixo);
    premios_->setValue(c.premios);
}

// setRange also pulls the current value into the new interval, for example apostar 60 becomes 50
// under a maximum of 50. premios_ keeps its fixed 1–999 range.
void PainelCriterio::aplicaLimites(const LimitesCriterio& l) {
    const std::pair<QSpinBox*, Intervalo> campos[] = {{apostar_, l.apostar},
                                                      {marcado_, l.marcado},
                                                      {garantia_, l.garantia},
                                                      {condicao_, l.condicao},
                                                      {fixo_, l.fixo}};
    for (const auto& [s, i] : campos)
        s->setRange(i.minimo, i.maximo);
}

void PainelCriterio::habilitaMarcado(bool habilitado) {
    marcado_->setEnabled(habilitado);
}

void PainelCriterio::mostraModalidade(const TModalidade& jogo) {
    figuraAtual_->setPixmap(figuraJogo(jogo, figuraAtual_->size()));
    for (std::size_t i = 0; i < figuras_.size(); ++i)
        figuras_[i]->setChecked(&modalidades()[i] == &jogo);
    // Only tabs 0 and 1 are ever selected here, following the same Caixa-or-other rule used when
    // the buttons were placed.
    escolhaJogos_->setCurrentIndex(jogo.aba == AbaEscolha::Caixa ? 0 : 1);
}

void PainelCriterio::aplicaValidacao(const ResultadoValidacao& r) {
    menorMatriz_->setText(qs(r.matriz.bilhetes));
    responsavelMatriz_->setText(qs(r.matriz.autor));
    responsavelMatriz_->setToolTip(qs(r.matriz.autor));
    regularidade_->setText(qs(r.regularidade));
    descricao_->setText(qs(r.descricao));
    descricao_->setToolTip(qs(r.descricao));
    // The description row is hidden when the validation has no text, instead of leaving an empty
    // gap.
    descricao_->setVisible(!r.descricao.empty());
    minimoTeorico_->setText(comMilhares(qs(r.minimo.texto)));
}

// Reads the number back from the label text; if the text is not an integer, toInt gives 0.
int PainelCriterio::menorMatriz() const {
    return menorMatriz_->text().toInt();
}
void PainelCriterio::defineMenorMatriz(int bilhetes) {
    menorMatriz_->setText(QString::number(bilhetes));
}
void PainelCriterio::mostraCriarMatriz(bool visivel) {
    criarMatriz_->setVisible(visivel);
}

// The six spin boxes in the same order as the criterion's fields and the grid columns.
std::vector<QWidget*> PainelCriterio::campos() const {
    return {apostar_, marcado_, garantia_, condicao_, fixo_, premios_};
}

} // namespace kembra
