#include "app/principal/painelcriterio.h"

#include "app/comum/capacidades.h"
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

QPixmap figuraLateral(const QString& nome, QColor cor, QSize tamanho) {
    QPixmap p(tamanho);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(cor);
    g.setPen(Qt::NoPen);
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
    Edit1 = campo("Edit1", 2, 100, 60);
    Edit2 = campo("Edit2", 2, 50, 50);
    Edit5 = campo("Edit5", 0, 20, 17);
    Edit6 = campo("Edit6", 1, 20, 20);
    Edit10 = campo("Edit10", 0, 19, 0);
    sEdit40 = campo("sEdit40", 1, 999, 1);
    const std::pair<const char*, QSpinBox*> linhas[] = {{"Total de números a cercar", Edit1},
                                                        {"Números por bilhete", Edit2},
                                                        {"Garantia pretendida >=", Edit5},
                                                        {"Condição para acerto", Edit6},
                                                        {"Números fixos", Edit10},
                                                        {"Quantidade de prêmios", sEdit40}};
    int coluna = 0;
    for (const auto& [texto, s] : linhas) {
        auto* l = new QLabel(QString::fromUtf8(texto));
        l->setBuddy(s);
        g->addWidget(l, 0, coluna);
        g->addWidget(s, 1, coluna);
        ++coluna;
    }
    conectaCampo(Edit1, CampoCriterio::apostar);
    conectaCampo(Edit2, CampoCriterio::marcado);
    conectaCampo(Edit5, CampoCriterio::garantia);
    conectaCampo(Edit6, CampoCriterio::condicao);
    conectaCampo(Edit10, CampoCriterio::fixo);
    conectaCampo(sEdit40, CampoCriterio::premios);

    // What the criterion means, refreshed by every validation.
    sLabel78 = rotulo("sLabel78", QStringLiteral("Mínimo teórico ="));
    sLabel78->setToolTip(QStringLiteral("Quantidade teórica mínima de bilhetes."));
    sLabel61 = rotulo("sLabel61", QStringLiteral("Fechamento irregular"));
    sLabel43 = rotulo("sLabel43", QStringLiteral("0"));
    sLabel54 = rotuloElidido("sLabel54", QStringLiteral("."));
    sLabel80 = rotuloLongo("sLabel80", QString());
    auto* info = new QHBoxLayout;
    info->addWidget(sLabel78);
    info->addSpacing(12);
    info->addWidget(sLabel61);
    info->addSpacing(12);
    info->addWidget(new QLabel(QStringLiteral("Menor matriz:")));
    info->addWidget(sLabel43);
    info->addSpacing(12);
    info->addWidget(new QLabel(QStringLiteral("Responsável pela matriz:")));
    info->addWidget(sLabel54, 1);
    sBitBtn6 = botao("sBitBtn6", QStringLiteral("Criar Matriz"),
                     QStringLiteral("Ignora a garantia e cria uma matriz"));
    sBitBtn6->setVisible(false);
    connect(sBitBtn6, &QPushButton::clicked, this, &PainelCriterio::criarMatrizPedido);
    info->addWidget(sBitBtn6);
    topo->addLayout(info);
    topo->addWidget(sLabel80);
}

void PainelCriterio::poeNoCanto(QWidget* ferramentas) {
    sPageControl2->setCornerWidget(ferramentas, Qt::TopRightCorner);
}

QWidget* PainelCriterio::montaEscolhaJogos() {
    auto* caixa = new QWidget;
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    Image8 = new QLabel;
    Image8->setObjectName(QStringLiteral("Image8"));
    Image8->setFixedSize(96, 60);
    h->addWidget(Image8);

    sPageControl2 = new QTabWidget;
    sPageControl2->setObjectName(QStringLiteral("sPageControl2"));
    const QString legendas[] = {qs(legendaAba(AbaEscolha::Caixa)), qs(legendaAba(AbaEscolha::Outras)),
                                QStringLiteral("Loteca/Lotogol/Super Sete")};
    std::array<QHBoxLayout*, 3> linhas{};
    std::array<QWidget*, 3> abas{};
    for (std::size_t i = 0; i < 3; ++i) {
        abas[i] = new QWidget;
        linhas[i] = new QHBoxLayout(abas[i]);
        linhas[i]->setContentsMargins(2, 2, 2, 2);
        linhas[i]->setSpacing(2);
        sPageControl2->addTab(abas[i], legendas[i]);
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
        b->setAutoExclusive(false);
        b->setStyleSheet(estilo);
        linhas[jogo.aba == AbaEscolha::Caixa ? 0 : 1]->addWidget(b);
        figuras_.push_back(b);
        connect(b, &QToolButton::clicked, this, [this, &jogo] { Q_EMIT figuraClicada(jogo); });
    }
    // The side games open windows of their own, each shown once it is built.
    const std::tuple<const char*, const char*, QColor, Capacidade> lados[] = {
        {"image7", "Loteca", QColor(0x1b, 0x5e, 0x20), Capacidade::Loteca},
        {"image6", "Lotogol", QColor(0x0d, 0x47, 0xa1), Capacidade::Lotogol},
        {"sSpeedButton144", "Super Sete", QColor(0x8e, 0x24, 0xaa), Capacidade::SuperSete}};
    bool algumLado = false;
    for (const auto& [nome, legenda, cor, capacidade] : lados) {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1StringView(nome));
        b->setIcon(figuraLateral(QString::fromUtf8(legenda), cor, tamanho));
        b->setIconSize(tamanho);
        b->setToolTip(QString::fromUtf8(legenda));
        b->setAutoRaise(true);
        b->setVisible(disponivel(capacidade));
        algumLado = algumLado || disponivel(capacidade);
        linhas[2]->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, c = capacidade] { Q_EMIT ladoClicado(c); });
    }
    sPageControl2->setTabVisible(2, algumLado);
    for (auto* l : linhas)
        l->addStretch(1);
    h->addWidget(sPageControl2, 1);
    return caixa;
}

void PainelCriterio::conectaCampo(QSpinBox* campo, CampoCriterio qual) {
    campo->installEventFilter(this);
    connect(campo, &QSpinBox::editingFinished, this, [this, campo, qual] {
        const QString anterior = valoranterior;
        valoranterior = campo->text();
        Q_EMIT campoSaiu(qual, campo->text(), anterior);
    });
}

bool PainelCriterio::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn)
        if (auto* s = qobject_cast<QSpinBox*>(objeto)) valoranterior = s->text();
    return QWidget::eventFilter(objeto, evento);
}

TCriterio PainelCriterio::criterio() const {
    TCriterio c;
    c.apostar = Edit1->value();
    c.marcado = Edit2->value();
    c.garantia = Edit5->value();
    c.condicao = Edit6->value();
    c.fixo = Edit10->value();
    c.premios = sEdit40->value();
    return c;
}

void PainelCriterio::defineCriterio(const TCriterio& c) {
    Edit1->setValue(c.apostar);
    Edit2->setValue(c.marcado);
    Edit5->setValue(c.garantia);
    Edit6->setValue(c.condicao);
    Edit10->setValue(c.fixo);
    sEdit40->setValue(c.premios);
}

void PainelCriterio::aplicaLimites(const LimitesCriterio& l) {
    const std::pair<QSpinBox*, Intervalo> campos[] = {
        {Edit1, l.apostar}, {Edit2, l.marcado}, {Edit5, l.garantia}, {Edit6, l.condicao}, {Edit10, l.fixo}};
    for (const auto& [s, i] : campos)
        s->setRange(i.minimo, i.maximo);
}

void PainelCriterio::habilitaMarcado(bool habilitado) {
    Edit2->setEnabled(habilitado);
}

void PainelCriterio::mostraModalidade(const TModalidade& jogo) {
    Image8->setPixmap(figuraJogo(jogo, Image8->size()));
    for (std::size_t i = 0; i < figuras_.size(); ++i)
        figuras_[i]->setChecked(&modalidades()[i] == &jogo);
    sPageControl2->setCurrentIndex(jogo.aba == AbaEscolha::Caixa ? 0 : 1);
}

void PainelCriterio::aplicaValidacao(const ResultadoValidacao& r) {
    sLabel43->setText(qs(r.matriz.bilhetes));
    sLabel54->setText(qs(r.matriz.autor));
    sLabel54->setToolTip(qs(r.matriz.autor));
    sLabel61->setText(qs(r.regularidade));
    sLabel80->setText(qs(r.descricao));
    sLabel80->setToolTip(qs(r.descricao));
    sLabel80->setVisible(!r.descricao.empty());
    sLabel78->setText(comMilhares(qs(r.minimo.texto)));
}

int PainelCriterio::menorMatriz() const {
    return sLabel43->text().toInt();
}
void PainelCriterio::defineMenorMatriz(int bilhetes) {
    sLabel43->setText(QString::number(bilhetes));
}
void PainelCriterio::mostraCriarMatriz(bool visivel) {
    sBitBtn6->setVisible(visivel);
}

std::vector<QWidget*> PainelCriterio::campos() const {
    return {Edit1, Edit2, Edit5, Edit6, Edit10, sEdit40};
}

} // namespace kembra
