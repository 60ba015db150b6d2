// Terms of use: must be accepted once before the program is used.
#pragma once

#include <QDialog>

class QPushButton;

namespace kembra {

class JanelaTermo : public QDialog {
    Q_OBJECT

public:
    enum class Resposta { Nenhuma, Aceite, Recusa };

    explicit JanelaTermo(QWidget* parent = nullptr);
    // At start all three buttons; from "Termo de uso" only "OK".
    void mostraBotoesDeAceite(bool mostrar);
    Resposta resposta() const { return resposta_; }

Q_SIGNALS:
    // Emitted on acceptance, so that the caller stores it.
    void aceito();

private:
    Resposta resposta_ = Resposta::Nenhuma;
    QPushButton* aceitar_ = nullptr;
    QPushButton* recusar_ = nullptr;
};

} // namespace kembra
