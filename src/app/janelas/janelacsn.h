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
    QSpinBox* sSpinEdit1 = nullptr; // N
    QSpinBox* sSpinEdit2 = nullptr; // k
    QLabel* sLabel3 = nullptr;      // possibilities
    QSpinBox* sSpinEdit3 = nullptr; // CSN
    QLineEdit* sEdit1 = nullptr;    // combination
    QPushButton* sButton1 = nullptr;
    QPushButton* sButton2 = nullptr;
    std::unique_ptr<Aleatorio> rng_;
};

} // namespace kembra
