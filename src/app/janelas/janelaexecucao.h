// A modal window that runs one long job at a time through its own runner: its start and stop buttons swap,
// the display tick refreshes the window while the job runs, and closing it during a run stops the job first
// and closes once the job has ended (so what it was saving is never cut short).
#pragma once

#include "app/comum/executor.h"

#include <QDialog>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace kembra {

class JanelaExecucao : public QDialog {
    Q_OBJECT

public:
    ~JanelaExecucao() override;

    bool executando() const { return executor_.ocupado(); }

Q_SIGNALS:
    // After the job's end was shown and the controls were given back.
    void execucaoTerminada();

protected:
    // What a job shares with its worker thread.
    struct Execucao {
        virtual ~Execucao() = default;
    };

    explicit JanelaExecucao(QWidget* parent);

    // The buttons built by the window; "parar" stops the running job.
    void defineBotoes(QPushButton* iniciar, QPushButton* parar);
    // Starts `trabalho` on the runner's worker thread (it polls `parado()`); `desabilitar` is greyed out and
    // `ocultar` hidden while it runs; `termina` is called back on the window thread.
    void executa(std::shared_ptr<Execucao> x, std::function<void()> trabalho,
                 std::vector<QWidget*> desabilitar = {}, std::vector<QWidget*> ocultar = {});
    // The stop flag the job polls.
    std::atomic<bool>& parado() { return executor_.parado(); }
    template <class T> T* execucao() const { return static_cast<T*>(execucao_.get()); }

    // The read-only list of tickets ("sMemo1"), one per line, unwrapped.
    static QPlainTextEdit* memoBilhetes();

    // On every display tick while running.
    virtual void atualiza() {}
    // The job ended (failed when `falha` is set); executando() is already false and the controls are back.
    virtual void termina(std::exception_ptr falha, Execucao& x) = 0;

    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool paraAntesDeFechar();

    Executor executor_;
    std::shared_ptr<Execucao> execucao_;
    std::exception_ptr falha_; // of the job that just ended
    bool fechaAoTerminar_ = false;
    bool destruindo_ = false; // the window's own part is gone: a job ending now shows nothing
    QPushButton* iniciar_ = nullptr;
};

} // namespace kembra
