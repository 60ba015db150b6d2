/*
 * Converts between a CSN rank and a combination of k numbers out of N. recalcula counts the
 * possibilities, shows them grouped in thousands and caps the CSN field. geraCombinacao turns the
 * field's rank into text, and aleatorio draws a rank first. The count is exact in Natural128, but
 * the field holds an int, so counts above its maximum disable both buttons.
 */
#include "app/janelas/janelacsn.h"

#include "app/comum/controles.h"
#include "app/comum/numeros.h"
#include "core/csn.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <limits>

namespace kembra {

JanelaCSN::JanelaCSN(QWidget* parent) : QDialog(parent), rng_(std::make_unique<AleatorioPadrao>()) {
    setObjectName(QStringLiteral("TFormCSN"));
    setWindowTitle(QStringLiteral("Gerar combinação pelo CSN"));
    totalNumeros_ = campo("sSpinEdit1", 5, 100, 60);
    numerosPorBilhete_ = campo("sSpinEdit2", 5, 20, 6);
    possibilidades_ = rotulo("sLabel3", {});
    // Range 1 to 1 only until recalcula sets the maximum to the count.
    csn_ = campo("sSpinEdit3", 1, 1, 1);
    combinacao_ = campoTexto("sEdit1");
    combinacao_->setText(QStringLiteral(" 01 02 03 04 05 06"));
    // Room for the longest combination (20 numbers), read whole.
    combinacao_->setMinimumWidth(
        combinacao_->fontMetrics().horizontalAdvance(QStringLiteral(" 00").repeated(20)) + 16);
    csn_->setLocale(localeBr());
    csn_->setGroupSeparatorShown(true);
    gerarCombinacao_ = botao("sButton1", QStringLiteral("Gerar a Combinação"));
    aleatorio_ = botao("sButton2", QStringLiteral("Aleatório"));

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Total de números a cercar:"), totalNumeros_);
    f->addRow(QStringLiteral("Números por bilhete:"), numerosPorBilhete_);
    f->addRow(QStringLiteral("Possibilidades:"), possibilidades_);
    f->addRow(QStringLiteral("CSN"), csn_);
    f->addRow(QStringLiteral("Combinação"), combinacao_);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(gerarCombinacao_);
    botoes->addWidget(aleatorio_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addLayout(botoes);

    connect(totalNumeros_, &QSpinBox::valueChanged, this, &JanelaCSN::recalcula);
    connect(numerosPorBilhete_, &QSpinBox::valueChanged, this, &JanelaCSN::recalcula);
    // The CSN field triggers recalcula only when editing ends, not on each keystroke.
    connect(csn_, &QSpinBox::editingFinished, this, &JanelaCSN::recalcula);
    connect(gerarCombinacao_, &QPushButton::clicked, this, &JanelaCSN::geraCombinacao);
    connect(aleatorio_, &QPushButton::clicked, this, &JanelaCSN::aleatorio);
    recalcula();
}

JanelaCSN::~JanelaCSN() = default;

// Recalculated before showing, so the count and buttons match the fields each time the dialog
// opens.
void JanelaCSN::showEvent(QShowEvent* e) {
    recalcula();
    QDialog::showEvent(e);
}

void JanelaCSN::recalcula() {
    // Clamping k to N fires valueChanged and re-enters recalcula; the outer call then finishes
    // with the same, already clamped values.
    if (totalNumeros_->value() < numerosPorBilhete_->value())
        numerosPorBilhete_->setValue(totalNumeros_->value());
    const Natural128 total = binomialExato(totalNumeros_->value(), numerosPorBilhete_->value());
    constexpr auto limite = static_cast<Natural128>(std::numeric_limits<int>::max());
    // A zero count disables both buttons and leaves the CSN maximum as it was.
    if (total == 0) {
        possibilidades_->setText(QStringLiteral("N/A"));
        gerarCombinacao_->setEnabled(false);
        aleatorio_->setEnabled(false);
        return;
    }
    // Grouped by hand: the count may exceed 64 bits.
    const std::string digitos = textoNatural(total);
    std::string agrupado;
    // A dot goes before each digit whose remaining digit count is a multiple of 3: "50063860" (8
    // digits) gets dots before i = 2 and i = 5, giving "50.063.860".
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0) agrupado += '.';
        agrupado += digitos[i];
    }
    possibilidades_->setText(qs(agrupado));
    // The CSN field holds 32 bits: past that, neither direction can be asked for.
    const bool cabe = total <= limite;
    // Past the int range the maximum stays at the int maximum, but both buttons are off.
    csn_->setMaximum(cabe ? static_cast<int>(total) : std::numeric_limits<int>::max());
    gerarCombinacao_->setEnabled(cabe);
    aleatorio_->setEnabled(cabe);
}

void JanelaCSN::geraCombinacao() {
    const std::string c = combinacaoDoCsn(static_cast<Natural128>(csn_->value()), totalNumeros_->value(),
                                          numerosPorBilhete_->value());
    // An empty result leaves the previous combination on screen.
    if (!c.empty()) combinacao_->setText(qs(c));
}

void JanelaCSN::aleatorio() {
    const Natural128 s = csnAleatorio(totalNumeros_->value(), numerosPorBilhete_->value(), *rng_);
    // Draws of 0 or above the int maximum are dropped silently, leaving the field and the
    // combination unchanged.
    if (s == 0 || s > static_cast<Natural128>(std::numeric_limits<int>::max())) return;
    csn_->setValue(static_cast<int>(s));
    geraCombinacao();
}

} // namespace kembra
