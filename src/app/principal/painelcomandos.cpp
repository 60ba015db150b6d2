/*
 * Builds the main window's command footer: a status line over a progress bar, the ticket-limit
 * group, the filter switch with its two buttons, "Completar", and the Verificar garantia, Gerar
 * and Parar buttons in that order. Each button click and each checkbox toggle is sent on as a
 * signal of the panel, so the window reacts to requests without touching the widgets. Callers read
 * and reset the same widgets through the ComandosJanela accessors. controlesDeOperacao hands out
 * the subset of controls that an operation locks.
 */
#include "app/principal/painelcomandos.h"

#include "app/comum/controles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kembra {

PainelComandos::PainelComandos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("painelComandos"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(6, 2, 6, 2);
    gerar_ =
        botao("sButton2", QStringLiteral("&Gerar"),
              QStringLiteral("Inicia uma busca por um fechamento pelo critério selecionado. Este botão não "
                             "garante um fechamento 100%. A busca é INFINITA."));
    parar_ = botao("sButton3", QStringLiteral("&Parar"),
                  QStringLiteral("Interrompe qualquer processamento que estiver sendo executado."));
    verificarGarantia_ = botao("sButton1", QStringLiteral("&Verificar garantia"),
                              QStringLiteral("Informa quanto o fechamento está garantido."));
    // Parar starts disabled, and this file never enables it; it is reached from outside only
    // through botaoParar().
    parar_->setEnabled(false);
    completarFechamento_ = caixa("sSlider6", QStringLiteral("Completar"));

    grupoMaximoBilhetes_ = new QGroupBox(QStringLiteral("Quantidade máxima de bilhetes:"));
    grupoMaximoBilhetes_->setObjectName(QStringLiteral("sGroupBox11"));
    grupoMaximoBilhetes_->setToolTip(QStringLiteral(
        "Esta opção não é compatível com o uso de Matriz, nem com a opção para completar um fechamento 100%, "
        "nem "
        "com o uso do Compactador, nem com a opção para abrir fechamento, nem com Fechamento Regular."));
    auto* m = new QHBoxLayout(grupoMaximoBilhetes_);
    m->setContentsMargins(6, 2, 6, 2);
    limitarBilhetes_ = caixa("sCheckBox48", QStringLiteral("Ativar"));
    // The checkbox repeats the group's tooltip, so hovering either one shows the list of
    // incompatible options.
    limitarBilhetes_->setToolTip(grupoMaximoBilhetes_->toolTip());
    maximoBilhetes_ = campo("sSpinEdit1", 1, 10000, 10);
    maximoBilhetes_->setToolTip(QStringLiteral("Limitado de 1 a 10000 bilhetes."));
    m->addWidget(limitarBilhetes_);
    m->addWidget(maximoBilhetes_);

    ativarFiltro_ = caixa("sSlider5", QStringLiteral("Ativar filtro"));
    aplicarFiltro_ = botao("sBitBtn4", QStringLiteral("Aplicar filtro"),
                          QStringLiteral("Defina os filtros no Editor de Filtros."));
    abrirEditorFiltros_ = botao("sBitBtnEditorFiltros", QStringLiteral("Editor de Filtros"),
                               QStringLiteral("Exibe o Editor de Filtros"));

    linhaStatus_ = rotuloLongo("sLabel1", QStringLiteral("."));
    // Caps the status line at two lines of text plus 4 px. With a line spacing of 16 px that is 36
    // px, so a long message cannot make the footer taller.
    linhaStatus_->setMaximumHeight(linhaStatus_->fontMetrics().lineSpacing() * 2 + 4);
    barraProgresso_ = new QProgressBar;
    barraProgresso_->setObjectName(QStringLiteral("sGauge1"));
    // The bar starts empty at 0 on a fixed 0–100 scale.
    barraProgresso_->setRange(0, 100);
    barraProgresso_->setValue(0);

    auto* v = new QVBoxLayout;
    v->addWidget(linhaStatus_);
    v->addWidget(barraProgresso_);
    // Stretch factor 1 lets the status column take all spare width, while the groups and buttons
    // to its right keep their natural size.
    h->addLayout(v, 1);
    h->addWidget(grupoMaximoBilhetes_);
    auto* filtros = new QGridLayout;
    filtros->addWidget(ativarFiltro_, 0, 0);
    filtros->addWidget(abrirEditorFiltros_, 0, 1);
    // "Aplicar filtro" spans both columns of the second grid row, under the switch and the editor
    // button.
    filtros->addWidget(aplicarFiltro_, 1, 0, 1, 2);
    h->addLayout(filtros);
    h->addWidget(completarFechamento_);
    h->addWidget(verificarGarantia_);
    h->addWidget(gerar_);
    h->addWidget(parar_);

    connect(gerar_, &QPushButton::clicked, this, &PainelComandos::geraPedido);
    connect(verificarGarantia_, &QPushButton::clicked, this, &PainelComandos::verificaPedido);
    connect(parar_, &QPushButton::clicked, this, &PainelComandos::paraPedido);
    connect(aplicarFiltro_, &QPushButton::clicked, this, &PainelComandos::aplicaFiltroPedido);
    connect(abrirEditorFiltros_, &QPushButton::clicked, this, &PainelComandos::editorFiltrosPedido);
    // toggled fires on user clicks and also on setChecked when the state changes. desligaFiltro,
    // desligaLimite and desligaCompletar therefore also emit these signals with false, unless the
    // box was already off.
    connect(ativarFiltro_, &QCheckBox::toggled, this, &PainelComandos::filtroAlternado);
    connect(limitarBilhetes_, &QCheckBox::toggled, this, &PainelComandos::limiteAlternado);
    connect(completarFechamento_, &QCheckBox::toggled, this, &PainelComandos::completarAlternado);
}

// The group box stands for both its checkbox and its spin box, so locking it covers the whole
// ticket limit. Parar, Completar, Aplicar filtro and the editor button are not in this list.
std::vector<QWidget*> PainelComandos::controlesDeOperacao() const {
    return {gerar_, verificarGarantia_, grupoMaximoBilhetes_, ativarFiltro_};
}

// Using the text as its own hint lets a message that is too long for two lines still be read in
// full from the tooltip.
void PainelComandos::defineStatus(const QString& texto) {
    defineStatus(texto, texto);
}

void PainelComandos::defineStatus(const QString& texto, const QString& dica) {
    linhaStatus_->setText(texto);
    linhaStatus_->setToolTip(dica);
}

// Returns only the visible text; the hint set by the two-argument overload is not part of it.
QString PainelComandos::status() const {
    return linhaStatus_->text();
}

bool PainelComandos::filtroLigado() const {
    return ativarFiltro_->isChecked();
}
void PainelComandos::desligaFiltro() {
    ativarFiltro_->setChecked(false);
}
bool PainelComandos::completar() const {
    return completarFechamento_->isChecked();
}
bool PainelComandos::limiteLigado() const {
    return limitarBilhetes_->isChecked();
}
int PainelComandos::limiteBilhetes() const {
    return maximoBilhetes_->value();
}
void PainelComandos::desligaCompletar() {
    completarFechamento_->setChecked(false);
}
void PainelComandos::desligaLimite() {
    limitarBilhetes_->setChecked(false);
}
QWidget* PainelComandos::travaCompletar() const {
    return completarFechamento_;
}
QWidget* PainelComandos::travaAplicarFiltro() const {
    return aplicarFiltro_;
}

} // namespace kembra
