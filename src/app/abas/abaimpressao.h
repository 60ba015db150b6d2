// "Impressão": the slip model of the game, print options, the teimosinha and the print margins.
#pragma once

#include "app/abas/aba.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kembra {

class AbaImpressaoVolantes : public Aba {
    Q_OBJECT

public:
    explicit AbaImpressaoVolantes(LigacaoJanela& janela, QWidget* parent = nullptr);

    // `inicioConcluido`: items shown only once start-up has finished.
    void mostraModalidade(const TModalidade& jogo, bool inicioConcluido);
    // Whether the game prints on slips at all (the tab is shown).
    static bool visivelPara(const TModalidade& jogo, bool inicioConcluido);
    void leConfiguracoes(const Configuracoes& c) override;
    void salvaOpcoes(Configuracoes& c) const override;

    bool espelho() const;

Q_SIGNALS:
    void salvarPedido();    // "Salvar Configurações"
    void espelhoAlterado(); // "Imprimir com aposta espelho" changes the cost

private:
    std::array<QRadioButton*, 3> modelos_{};
    QCheckBox* sCheckBox21 = nullptr;
    QCheckBox* sCheckBox14 = nullptr;
    QCheckBox* sCheckBox39 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit45 = nullptr; // top print margin (mm)
    QLineEdit* Edit46 = nullptr; // left print margin (mm)
    QPushButton* sButton16 = nullptr;
};

} // namespace kembra
