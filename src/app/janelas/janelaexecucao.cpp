#include "app/janelas/janelaexecucao.h"

#include "app/comum/trabalho.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace kembra {

JanelaExecucao::JanelaExecucao(QWidget* parent, int intervaloMs) : QDialog(parent) {
    timer_ = new QTimer(this);
    timer_->setInterval(intervaloMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (execucao_) atualiza();
    });
}

JanelaExecucao::~JanelaExecucao() {
    // The job reads nothing of the window, but its thread must not outlive the program.
    if (execucao_) {
        execucao_->parado = true;
        while (!execucao_->terminou)
            QThread::msleep(5);
    }
}

void JanelaExecucao::defineBotoes(QPushButton* iniciar, QPushButton* parar) {
    iniciar_ = iniciar;
    parar_ = parar;
    parar_->setEnabled(false);
    connect(parar_, &QPushButton::clicked, this, [this] {
        if (execucao_) execucao_->parado = true;
    });
}

void JanelaExecucao::executa(std::shared_ptr<Execucao> x, std::function<void()> trabalho) {
    execucao_ = x;
    iniciar_->setEnabled(false);
    parar_->setEnabled(true);
    timer_->start();
    executaEmSegundoPlano(
        this,
        [x, trabalho = std::move(trabalho)] {
            struct Fim {
                std::atomic<bool>& t;
                ~Fim() { t = true; }
            } fim{x->terminou};
            trabalho();
        },
        [this](std::exception_ptr falha) { fim(falha); });
}

void JanelaExecucao::fim(std::exception_ptr falha) {
    timer_->stop();
    const std::shared_ptr<Execucao> x = std::move(execucao_);
    termina(falha, *x);
    iniciar_->setEnabled(true);
    parar_->setEnabled(false);
    Q_EMIT execucaoTerminada();
    if (fechaAoTerminar_) {
        fechaAoTerminar_ = false;
        QDialog::reject();
    }
}

QPlainTextEdit* JanelaExecucao::memoBilhetes() {
    auto* m = new QPlainTextEdit;
    m->setObjectName(QStringLiteral("sMemo1"));
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

bool JanelaExecucao::paraAntesDeFechar() {
    if (!execucao_) return false;
    execucao_->parado = true;
    fechaAoTerminar_ = true;
    return true;
}

void JanelaExecucao::closeEvent(QCloseEvent* e) {
    if (paraAntesDeFechar()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void JanelaExecucao::reject() {
    if (!paraAntesDeFechar()) QDialog::reject();
}

} // namespace kembra
