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

    QCheckBox* ativar() const { return ativar_; }
    QSpinBox* quantos() const { return quantos_; }
    EditorTexto* lista() const { return lista_; }

private:
    QCheckBox* ativar_ = nullptr;
    QSpinBox* quantos_ = nullptr;
    EditorTexto* lista_ = nullptr;
};

} // namespace kembra
