#include "app/janelas/janelaexecucao.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace kembra {

JanelaExecucao::JanelaExecucao(QWidget* parent) : QDialog(parent) {
    // The end is shown once the controls are given back, so its messages find the window as it stays.
    connect(&executor_, &Executor::terminou, this, [this] {
        const std::shared_ptr<Execucao> feita = std::move(execucao_);
        if (destruindo_ || !feita) return;
        termina(std::exchange(falha_, nullptr), *feita);
        Q_EMIT execucaoTerminada();
        if (fechaAoTerminar_) {
            fechaAoTerminar_ = false;
            QDialog::reject();
        }
    });
}

JanelaExecucao::~JanelaExecucao() {
    // The job reads nothing of the window, but its thread must not outlive the program; the window that
    // would show its end is already gone.
    destruindo_ = true;
    executor_.paraEAguarda();
}

void JanelaExecucao::defineBotoes(QPushButton* iniciar, QPushButton* parar) {
    iniciar_ = iniciar;
    executor_.defineParar(parar);
    connect(parar, &QPushButton::clicked, &executor_, &Executor::para);
}

void JanelaExecucao::executa(std::shared_ptr<Execucao> x, std::function<void()> trabalho,
                             std::vector<QWidget*> desabilitar, std::vector<QWidget*> ocultar) {
    Executor::Operacao op;
    op.tarefa = [x, trabalho = std::move(trabalho)] { trabalho(); };
    op.tique = [this] {
        if (!destruindo_) atualiza();
        return Avanco{};
    };
    op.fim = [this](std::exception_ptr falha) { falha_ = falha; };
    op.travar = {iniciar_};
    op.desabilitar = std::move(desabilitar);
    op.ocultar = std::move(ocultar);
    execucao_ = std::move(x);
    if (!executor_.inicia(std::move(op))) execucao_.reset();
}

QPlainTextEdit* JanelaExecucao::memoBilhetes() {
    auto* m = new QPlainTextEdit;
    m->setObjectName(QStringLiteral("sMemo1"));
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

bool JanelaExecucao::paraAntesDeFechar() {
    if (!executando()) return false;
    executor_.para();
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
