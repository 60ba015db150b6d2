// "Descartes": the tickets the filter discarded, when collecting them is switched on.
#pragma once

#include "app/abas/aba.h"

class QCheckBox;
class QSpinBox;

namespace kembra {

class EditorTexto;

class AbaDescartes : public Aba {
    Q_OBJECT

public:
    explicit AbaDescartes(LigacaoJanela& janela, QWidget* parent = nullptr);

    QCheckBox* ativar() const { return sCheckBox1; }
    QSpinBox* quantos() const { return sSpinEdit12; }
    EditorTexto* lista() const { return sMemo3; }

private:
    QCheckBox* sCheckBox1 = nullptr;
    QSpinBox* sSpinEdit12 = nullptr;
    EditorTexto* sMemo3 = nullptr;
};

} // namespace kembra
