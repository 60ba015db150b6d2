// "Conferência": the result typed for checking and the figures of the simulated draws.
#pragma once

#include "app/abas/aba.h"

class QLineEdit;
class QSpinBox;

namespace kembra {

class AbaConferencia : public Aba {
    Q_OBJECT

public:
    explicit AbaConferencia(LigacaoJanela& janela, QWidget* parent = nullptr);

    void aplicaValidacao(const ResultadoValidacao& r) override;
    Simulacao simulacao() const;
    void defineSimulacao(const Simulacao& s);
    void habilitaSorteados(bool habilitado);
    void limpaResultado();

Q_SIGNALS:
    // "Quantidade de simulações" changed (it also unlocks "Criar Matriz").
    void quantidadeAlterada(const QString& texto);

private:
    QLineEdit* MaskEdit1 = nullptr;
    QSpinBox* sEdit41 = nullptr;
    QSpinBox* Edit13 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QSpinBox* Edit89 = nullptr;
};

} // namespace kembra
