// The command footer of the main window: status line and gauge, the maximum of tickets, the filter switch
// with its editor, "Completar", and the three long commands with Parar.
#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace kembra {

class PainelComandos : public QWidget {
    Q_OBJECT

public:
    explicit PainelComandos(QWidget* parent = nullptr);

    // Status line (sLabel1): wraps, and its hint always repeats the whole text.
    void defineStatus(const QString& texto);
    QString status() const;

    QLabel* sLabel1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QGroupBox* sGroupBox11 = nullptr; // "Quantidade máxima de bilhetes:"
    QCheckBox* sCheckBox48 = nullptr; // "Ativar"
    QSpinBox* sSpinEdit1 = nullptr;
    QCheckBox* sSlider5 = nullptr;   // "Ativar filtro"
    QPushButton* sBitBtn4 = nullptr; // "Aplicar filtro"
    QPushButton* sBitBtnEditorFiltros = nullptr;
    QCheckBox* sSlider6 = nullptr;   // "Completar"
    QPushButton* sButton1 = nullptr; // "&Verificar garantia"
    QPushButton* sButton2 = nullptr; // "&Gerar"
    QPushButton* sButton3 = nullptr; // "&Parar"
};

} // namespace kembra
