/*
 * Serves the side-game windows the working folder and the base addresses kept in the settings, and
 * opens the window of a chosen side game, shown on top and focused.
 */
#include "app/principal/ligacaolaterais.h"

#include "app/janelas/lotecajanela.h"
#include "app/janelas/lotogoljanela.h"
#include "app/janelas/supersetejanela.h"
#include "platform/configuracoes.h"

namespace kembra {

QString LigacaoLateralJanela::pastaTrabalho() const {
    return cfg_.pastaTrabalho();
}

QString LigacaoLateralJanela::enderecoBase(Origem origem) const {
    return cfg_.enderecoBase(origem);
}

// Each of the three games gets a new window parented to `pai`; a value outside the enum opens
// nothing and returns null.
QWidget* abreJanelaLateral(JogoLateral jogo, LigacaoLateral& ligacao, QWidget* pai) {
    QWidget* janela = nullptr;
    switch (jogo) {
    case JogoLateral::Loteca:
        janela = new LotecaJanela(ligacao, pai);
        break;
    case JogoLateral::Lotogol:
        janela = new LotogolJanela(ligacao, pai);
        break;
    case JogoLateral::SuperSete:
        janela = new SuperSeteJanela(ligacao, pai);
        break;
    default:
        return nullptr;
    }
    janela->show();
    janela->raise();
    janela->activateWindow();
    return janela;
}

} // namespace kembra
