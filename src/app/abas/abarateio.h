// "Concursos" as far as it goes today: the draw choice, the game's extra panel and the prize tiers the game
// selection sets. The contest store's page takes its place.
#pragma once

#include "app/abas/aba.h"

#include <array>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace kembra {

class AbaRateio : public Aba {
    Q_OBJECT

public:
    explicit AbaRateio(LigacaoJanela& janela, QWidget* parent = nullptr);
    void modalidadeSelecionada(const TModalidade& jogo) override;

private:
    QWidget* painelSorteio_ = nullptr;
    QWidget* sPanel8 = nullptr;
    QLabel* sLabel11 = nullptr;
    std::array<QLabel*, 7> rotulosRateio_{};
    std::array<QSpinBox*, 7> ganhadores_{};
    std::array<QDoubleSpinBox*, 7> valoresRateio_{};
};

} // namespace kembra
