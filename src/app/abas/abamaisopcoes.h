// "Mais opções": combining two ticket files, and limiting or cutting the closure.
#pragma once

#include "app/abas/aba.h"

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QLabel;

namespace kembra {

class EditorTexto;

class AbaMaisOpcoes : public Aba {
    Q_OBJECT

public:
    explicit AbaMaisOpcoes(LigacaoJanela& janela, QWidget* parent = nullptr);

    void mostrada() override;

    void sBitBtn40Click(int tag); // Selecionar arquivo 1 / 2
    void sBitBtn43Click();        // Combinar
    void sBitBtn44Click();        // Transferir para Fechamento (combine)
    void sBitBtn42Click();        // Limitar
    void sBitBtn45Click();        // Transferir para Fechamento (limit)
    void sCheckBox16Click();
    void sSpinEdit16Exit();
    void sTabSheet18Show();

private:
    void transfereParaFechamento(const QStringList& linhas);

    QTabWidget* abas_ = nullptr;
    QPushButton* sBitBtn40 = nullptr;
    QPushButton* sBitBtn41 = nullptr;
    QSpinBox* sSpinEdit14 = nullptr;
    QSpinBox* sSpinEdit15 = nullptr;
    EditorTexto* sMemo7 = nullptr;
    EditorTexto* sMemo8 = nullptr;
    EditorTexto* sMemo9 = nullptr;
    EditorTexto* sMemo6 = nullptr;
    QPushButton* sBitBtn43 = nullptr;
    QPushButton* sBitBtn44 = nullptr;
    QLabel* sLabel30 = nullptr;
    QWidget* sTabSheet18 = nullptr;
    QSpinBox* sSpinEdit13 = nullptr;
    std::array<QRadioButton*, 3> ordensLimite_{};
    QCheckBox* sCheckBox16 = nullptr;
    QSpinBox* sSpinEdit16 = nullptr;
    QPushButton* sBitBtn42 = nullptr;
    QPushButton* sBitBtn45 = nullptr;
};

} // namespace kembra
