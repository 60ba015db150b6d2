// A modal window that runs one long job at a time on a worker thread: its start and stop buttons swap, a
// timer refreshes the window while the job runs, and closing it during a run stops the job first and
// closes once the job has ended (so what it was saving is never cut short).
#pragma once

#include <QDialog>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kembra {

class JanelaExecucao : public QDialog {
    Q_OBJECT

public:
    ~JanelaExecucao() override;

    bool executando() const { return execucao_ != nullptr; }

Q_SIGNALS:
    void execucaoTerminada();

protected:
    // Shared with the worker thread, so the window may go while the job finishes.
    struct Execucao {
        virtual ~Execucao() = default;
        std::atomic<bool> parado{false};
        std::atomic<bool> terminou{false};
    };

    JanelaExecucao(QWidget* parent, int intervaloMs);

    // The buttons built by the window; "parar" raises the stop flag of the running job.
    void defineBotoes(QPushButton* iniciar, QPushButton* parar);
    QTimer& timer() { return *timer_; }
    // Starts `trabalho` on a worker thread; `termina` is called back on the window thread.
    void executa(std::shared_ptr<Execucao> x, std::function<void()> trabalho);
    template <class T> T* execucao() const { return static_cast<T*>(execucao_.get()); }

    // The read-only list of tickets ("sMemo1"), one per line, unwrapped.
    static QPlainTextEdit* memoBilhetes();

    // On every timer tick while running.
    virtual void atualiza() {}
    // The job ended (failed when `falha` is set); executando() is already false.
    virtual void termina(std::exception_ptr falha, Execucao& x) = 0;

    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void fim(std::exception_ptr falha);
    bool paraAntesDeFechar();

    std::shared_ptr<Execucao> execucao_;
    bool fechaAoTerminar_ = false;
    QPushButton* iniciar_ = nullptr;
    QPushButton* parar_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace kembra
