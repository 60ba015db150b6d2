// What the Loteca, Lotogol and Super Sete windows reach in the main window, and their opening from the tiles.
#pragma once

#include "app/janelas/janelalateral.h"
#include "app/principal/jogolateral.h"

#include <functional>

class QWidget;

namespace kembra {

class Configuracoes;

class LigacaoLateralJanela : public LigacaoLateral {
public:
    LigacaoLateralJanela(Configuracoes& cfg, std::function<OpcoesImpressao()> impressao)
        : cfg_(cfg), impressao_(std::move(impressao)) {}
    QString pastaTrabalho() const override;
    QString enderecoBase(Origem origem) const override;
    // The print tab's mode and margins, so a side slip lands where the player calibrated.
    OpcoesImpressao opcoesImpressao() const override { return impressao_(); }

private:
    Configuracoes& cfg_;
    std::function<OpcoesImpressao()> impressao_;
};

// A new window of the side game (each frees itself when closed).
QWidget* abreJanelaLateral(JogoLateral jogo, LigacaoLateral& ligacao, QWidget* pai);

} // namespace kembra
