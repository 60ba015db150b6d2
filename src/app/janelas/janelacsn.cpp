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
    sSpinEdit1 = campo("sSpinEdit1", 5, 100, 60);
    sSpinEdit2 = campo("sSpinEdit2", 5, 20, 6);
    sLabel3 = rotulo("sLabel3", {});
    sSpinEdit3 = campo("sSpinEdit3", 1, 1, 1);
    sEdit1 = campoTexto("sEdit1");
    sEdit1->setText(QStringLiteral(" 01 02 03 04 05 06"));
    // Room for the longest combination (20 numbers), read whole.
    sEdit1->setMinimumWidth(sEdit1->fontMetrics().horizontalAdvance(QStringLiteral(" 00").repeated(20)) + 16);
    sSpinEdit3->setLocale(localeBr());
    sSpinEdit3->setGroupSeparatorShown(true);
    sButton1 = botao("sButton1", QStringLiteral("Gerar a Combinação"));
    sButton2 = botao("sButton2", QStringLiteral("Aleatório"));

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Total de números a cercar:"), sSpinEdit1);
    f->addRow(QStringLiteral("Números por bilhete:"), sSpinEdit2);
    f->addRow(QStringLiteral("Possibilidades:"), sLabel3);
    f->addRow(QStringLiteral("CSN"), sSpinEdit3);
    f->addRow(QStringLiteral("Combinação"), sEdit1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(sButton1);
    botoes->addWidget(sButton2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addLayout(botoes);

    connect(sSpinEdit1, &QSpinBox::valueChanged, this, &JanelaCSN::recalcula);
    connect(sSpinEdit2, &QSpinBox::valueChanged, this, &JanelaCSN::recalcula);
    connect(sSpinEdit3, &QSpinBox::editingFinished, this, &JanelaCSN::recalcula);
    connect(sButton1, &QPushButton::clicked, this, &JanelaCSN::geraCombinacao);
    connect(sButton2, &QPushButton::clicked, this, &JanelaCSN::aleatorio);
    recalcula();
}

JanelaCSN::~JanelaCSN() = default;

void JanelaCSN::showEvent(QShowEvent* e) {
    recalcula();
    QDialog::showEvent(e);
}

void JanelaCSN::recalcula() {
    if (sSpinEdit1->value() < sSpinEdit2->value()) sSpinEdit2->setValue(sSpinEdit1->value());
    const Natural128 total = binomialExato(sSpinEdit1->value(), sSpinEdit2->value());
    constexpr auto limite = static_cast<Natural128>(std::numeric_limits<int>::max());
    if (total == 0) {
        sLabel3->setText(QStringLiteral("N/A"));
        sButton1->setEnabled(false);
        sButton2->setEnabled(false);
        return;
    }
    // Grouped by hand: the count may exceed 64 bits.
    const std::string digitos = textoNatural(total);
    std::string agrupado;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0) agrupado += '.';
        agrupado += digitos[i];
    }
    sLabel3->setText(qs(agrupado));
    // The CSN field holds 32 bits: past that, neither direction can be asked for.
    const bool cabe = total <= limite;
    sSpinEdit3->setMaximum(cabe ? static_cast<int>(total) : std::numeric_limits<int>::max());
    sButton1->setEnabled(cabe);
    sButton2->setEnabled(cabe);
}

void JanelaCSN::geraCombinacao() {
    const std::string c = combinacaoDoCsn(static_cast<Natural128>(sSpinEdit3->value()), sSpinEdit1->value(),
                                          sSpinEdit2->value());
    if (!c.empty()) sEdit1->setText(qs(c));
}

void JanelaCSN::aleatorio() {
    const Natural128 s = csnAleatorio(sSpinEdit1->value(), sSpinEdit2->value(), *rng_);
    if (s == 0 || s > static_cast<Natural128>(std::numeric_limits<int>::max())) return;
    sSpinEdit3->setValue(static_cast<int>(s));
    geraCombinacao();
}

} // namespace kembra
