/*
 * Builds a tab with a two-choice draw selector, a group box holding a caption and a text field,
 * and a grid of seven prize-tier rows, each with a label, a winners count and a prize value.
 * modalidadeSelecionada then fits the tab to the chosen game. It shows one row per entry in the
 * game's rateios and sets every count and value back to zero. It shows the extra panel only when
 * the game's painel8 text is not empty, and the draw selector only when especial.escolhaSorteio is
 * set.
 */
#include "abarateio.h"

#include "app/controles.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace kembra {

AbaRateio::AbaRateio(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheet21"));
    auto* conteudo = rolagem(this, new QWidget);
    auto* v = new QVBoxLayout(conteudo);
    painelSorteio_ = new QWidget;
    auto* ps = new QHBoxLayout(painelSorteio_);
    auto* primeiro = new QRadioButton(QStringLiteral("Primeiro sorteio"));
    primeiro->setObjectName(QStringLiteral("sRadioButton1"));
    // The two radios share one parent widget and are mutually exclusive, so checking the first one
    // up front means one of the two draws is always selected.
    primeiro->setChecked(true);
    auto* segundo = new QRadioButton(QStringLiteral("Segundo sorteio"));
    segundo->setObjectName(QStringLiteral("sRadioButton2"));
    ps->addWidget(primeiro);
    ps->addWidget(segundo);
    ps->addStretch(1);
    v->addWidget(painelSorteio_);

    sPanel8 = new QGroupBox;
    sPanel8->setObjectName(QStringLiteral("sPanel8"));
    auto* p8 = new QHBoxLayout(sPanel8);
    sLabel11 = rotulo("sLabel11", {});
    p8->addWidget(sLabel11);
    p8->addWidget(campoTexto("FotoEscudo"), 1);
    v->addWidget(sPanel8);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Ganhadores")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor do prêmio (R$)")), 0, 2);
    const char* const rotulos[7] = {"sLabel91", "sLabel92", "sLabel93", "sLabel94",
                                    "sLabel95", "sLabel96", "sLabel13"};
    const char* const ganhadores[7] = {"sSpinEdit5", "sSpinEdit6",  "sSpinEdit7", "sSpinEdit8",
                                       "sSpinEdit9", "sSpinEdit10", "sSpinEdit11"};
    const char* const valores[7] = {"sCurrencyEdit15", "sCurrencyEdit16", "sCurrencyEdit17",
                                    "sCurrencyEdit18", "sCurrencyEdit19", "sCurrencyEdit20",
                                    "sCurrencyEdit8"};
    // The seven rows are fixed by the array sizes. Row 0 of the grid holds the column headers, so
    // tier i goes on grid row i + 1.
    for (std::size_t i = 0; i < 7; ++i) {
        rotulosRateio_[i] = rotulo(rotulos[i], {});
        // The winners count runs from 0 to 999999 and starts at 0.
        ganhadores_[i] = campo(ganhadores[i], 0, 999999, 0);
        ganhadores_[i]->setGroupSeparatorShown(true);
        valoresRateio_[i] = moeda(valores[i]);
        const int linha = static_cast<int>(i) + 1;
        g->addWidget(rotulosRateio_[i], linha, 0);
        g->addWidget(ganhadores_[i], linha, 1);
        g->addWidget(valoresRateio_[i], linha, 2);
    }
    // Stretching the empty column 3 keeps the three used columns packed to the left.
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    v->addStretch(1);
}

void AbaRateio::modalidadeSelecionada(const TModalidade& jogo) {
    for (std::size_t i = 0; i < rotulosRateio_.size(); ++i) {
        // A row is used only when the game has that many tiers. For example, a game with 5 rateios
        // shows rows 0 to 4 and hides rows 5 and 6. The ternary reads jogo.rateios[i] only for
        // used rows.
        const bool usado = i < jogo.rateios.size();
        rotulosRateio_[i]->setText(usado ? qs(legendaRateio(jogo.rateios[i])) : QString());
        for (QWidget* w : {static_cast<QWidget*>(rotulosRateio_[i]), static_cast<QWidget*>(ganhadores_[i]),
                           static_cast<QWidget*>(valoresRateio_[i])})
            w->setVisible(usado);
        // Counts and values are cleared for hidden rows too, so figures typed for the previous
        // game do not stay behind.
        ganhadores_[i]->setValue(0);
        valoresRateio_[i]->setValue(0);
    }
    sPanel8->setVisible(!jogo.especial.painel8.empty());
    sLabel11->setText(qs(jogo.especial.painel8));
    painelSorteio_->setVisible(jogo.especial.escolhaSorteio);
}

} // namespace kembra
