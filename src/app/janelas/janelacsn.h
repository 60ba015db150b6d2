// "Gerar combinação pelo CSN": a combination of k out of N to its rank and back, or a random one.
#pragma once

#include "core/aleatorio.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kembra {

class JanelaCSN : public QDialog {
    Q_OBJECT

public:
    explicit JanelaCSN(QWidget* parent = nullptr);
    ~JanelaCSN() override;

    // Tests draw from a seeded source.
    void defineAleatorio(std::unique_ptr<Aleatorio> rng) { rng_ = std::move(rng); }

    void recalcula();
    void geraCombinacao();
    void aleatorio();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QSpinBox* totalNumeros_ = nullptr;
    QSpinBox* numerosPorBilhete_ = nullptr;
    QLabel* possibilidades_ = nullptr;
    QSpinBox* csn_ = nullptr;
    QLineEdit* combinacao_ = nullptr;
    QPushButton* gerarCombinacao_ = nullptr;
    QPushButton* aleatorio_ = nullptr;
    std::unique_ptr<Aleatorio> rng_;
};

} // namespace kembra
