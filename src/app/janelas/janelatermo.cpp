/*
 * Shows the fixed terms-of-use text in a read-only box with three buttons, and records which of
 * them closed the dialog. Accepting sets resposta_ to Aceite, emits aceito and accepts. Refusing
 * sets Recusa and rejects. OK only rejects and leaves resposta_ unchanged. mostraBotoesDeAceite
 * resets the answer and shows or hides the accept and refuse pair, so it is called before each
 * showing.
 */
#include "app/janelas/janelatermo.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kembra {

JanelaTermo::JanelaTermo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Tftermo"));
    setWindowTitle(QStringLiteral("TERMO DE USO!!!"));
    auto* v = new QVBoxLayout(this);
    auto* texto = new QPlainTextEdit;
    texto->setObjectName(QStringLiteral("Memo1"));
    texto->setReadOnly(true);
    texto->setPlainText(QStringLiteral(
        "TERMO DE USO DO KEMBRA\n\n"
        "1. O KEMBRA é uma ferramenta de apoio para montar e conferir apostas. Você o usa por sua conta e "
        "risco: nenhum programa aumenta a chance de um bilhete ser sorteado.\n\n"
        "2. A palavra \"garantia\" usada no programa tem sentido apenas matemático: descreve quantos acertos o "
        "conjunto de bilhetes assegura caso uma quantidade dos números escolhidos seja sorteada. Não é "
        "promessa de prêmio.\n\n"
        "3. Confira sempre os volantes impressos pelo programa antes de registrá-los na lotérica. Erros de "
        "impressora, de margem ou de papel são de responsabilidade de quem registra a aposta.\n\n"
        "4. Resultados, valores e estimativas mostrados pelo programa podem conter erros; os resultados "
        "oficiais são os divulgados pela operadora das loterias."));
    v->addWidget(texto, 1);
    auto* h = new QHBoxLayout;
    aceitar_ = new QPushButton(QStringLiteral("Estou de acordo, quero usar o KEMBRA (só precisa responder uma vez)"));
    aceitar_->setObjectName(QStringLiteral("BitBtn1"));
    recusar_ = new QPushButton(QStringLiteral("NÃO aceito, quero sair."));
    recusar_->setObjectName(QStringLiteral("BitBtn2"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("BitBtn3"));
    h->addWidget(aceitar_);
    h->addWidget(recusar_);
    h->addStretch(1);
    h->addWidget(ok);
    v->addLayout(h);
    // aceito is emitted before accept(), so receivers store the choice while the dialog is still
    // open, before exec returns.
    connect(aceitar_, &QPushButton::clicked, this, [this] {
        resposta_ = Resposta::Aceite;
        Q_EMIT aceito();
        accept();
    });
    connect(recusar_, &QPushButton::clicked, this, [this] {
        resposta_ = Resposta::Recusa;
        reject();
    });
    // OK also returns Rejected, like refusing. After mostraBotoesDeAceite, resposta() is what
    // tells a real refusal (Recusa) apart from a plain close (Nenhuma).
    connect(ok, &QPushButton::clicked, this, [this] { reject(); });
    resize(640, 420);
}

void JanelaTermo::mostraBotoesDeAceite(bool mostrar) {
    // Resetting first keeps an answer from an earlier showing from being read as this one's.
    resposta_ = Resposta::Nenhuma;
    aceitar_->setVisible(mostrar);
    recusar_->setVisible(mostrar);
}

} // namespace kembra
