// Generator of matrices whose condition exceeds the ticket size ("Matriz sendo Condição > Bilhete").
#pragma once

#include "core/cobertura.h"
#include "app/janelas/janelaexecucao.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace kembra {

// What the generator needs from the main window; the main window implements it, tests fake it.
class LigacaoCobertura {
public:
    virtual ~LigacaoCobertura() = default;
    virtual QString pastaMatrizes() const = 0;
};

class JanelaCobertura : public JanelaExecucao {
    Q_OBJECT

public:
    JanelaCobertura(QWidget* parent, LigacaoCobertura& ligacao);
    ~JanelaCobertura() override;

    // Normalises the four fields and refreshes "Menor matriz:".
    void normaliza();
    ParametrosMatriz parametros() const;

protected:
    void showEvent(QShowEvent* e) override;
    void atualiza() override;
    void termina(std::exception_ptr falha, JanelaExecucao::Execucao& x) override;

private:
    struct Geracao;
    void gerar();

    LigacaoCobertura& ligacao_;

    QSpinBox* v_ = nullptr;
    QSpinBox* k_ = nullptr;
    QSpinBox* t_ = nullptr;
    QSpinBox* m_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLabel* combinacoes_ = nullptr;
    QLabel* tamanhoMaximo_ = nullptr;
    QLabel* menorMatriz_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QPushButton* gerar_ = nullptr;
    QPushButton* parar_ = nullptr;
    QPushButton* limpar_ = nullptr;
};

} // namespace kembra
