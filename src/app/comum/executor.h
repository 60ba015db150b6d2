// One long operation at a time: the task runs on a worker thread, the controls it names are locked, its
// progress is refreshed on the window's display tick, Parar stops it, and its end runs on the window's
// thread before the controls are unlocked.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace kembra {

// Where a running operation stands, as its tick reports it.
struct Avanco {
    double feito = 0;
    double total = 0; // 0: unknown (an endless search): the bar shows activity, not a percentage
};

class Executor : public QObject {
    Q_OBJECT

public:
    struct Operacao {
        std::function<void()> tarefa;                // worker thread; polls `parado`
        std::function<Avanco()> tique;               // window thread, every display tick while it runs
        std::function<void(std::exception_ptr)> fim; // window thread, before the controls are unlocked
        std::vector<QWidget*> travar;                // disabled (spin boxes and line edits: read-only)
        std::vector<QWidget*> ocultar;               // hidden while it runs (panes being rewritten)
        bool estimaTempo = false;                    // the bar states the remaining time
        std::vector<QWidget*> desabilitar;           // disabled outright, spin boxes too (a tool's parameters)
    };

    explicit Executor(QObject* parent = nullptr);
    ~Executor() override;

    // "&Parar" is enabled exactly while something runs; the bar shows the running operation's progress.
    void defineParar(QPushButton* parar);
    void defineBarra(QProgressBar* barra);
    // The bar a download outside the runner reports on.
    QProgressBar* barra() const;

    // Starts `op`; false (nothing done) while another one runs. Called from an operation's end, `op` starts
    // once that one has unlocked its controls, and `terminou` waits for `op`.
    bool inicia(Operacao op);
    // A command that ended before its worker started still reports its end.
    void encerraSemTarefa();
    bool ocupado() const { return ocupado_; }
    // The stop flag the workers poll: true while idle or after Parar.
    std::atomic<bool>& parado() { return parado_; }
    // Parar: the worker sees the flag; an operation driven by the event loop gets its own stop.
    void para();
    // On the way out: stops whatever runs and waits for its worker to end.
    void paraEAguarda();
    // The display tick (every 500 ms while something runs): refreshes the running operation.
    void tique();
    // Seconds since the running operation started and its estimate of the seconds left (none while unknown).
    double decorrido() const;
    std::optional<double> restante() const;
    // Waits, handling everything but user input, until the running operation has ended.
    void aguarda();

    // Operations driven by the event loop (downloads): lock, stop and unlock the same way, without a worker.
    // `parar` runs on Parar.
    void iniciaExterna(std::vector<QWidget*> travar, std::vector<QWidget*> ocultar = {},
                       std::function<void()> parar = {});
    void terminaExterna();

    // Returns the bar to rest: no activity, no percentage.
    void repousaBarra();

Q_SIGNALS:
    // After the operation's end ran, the controls were unlocked and `parado` was raised.
    void terminou();

private:
    struct Estado {
        QPointer<QWidget> w;
        bool habilitado = true;
        bool somenteLeitura = false;
        bool visivel = true;
        bool leitura = false; // locked as read-only rather than disabled
    };
    void trava(const std::vector<QWidget*>& travar, const std::vector<QWidget*>& ocultar,
               const std::vector<QWidget*>& desabilitar = {});
    void destrava();
    void mostraAvanco(const Avanco& a);

    std::atomic<bool> parado_{true};
    bool ocupado_ = false;
    bool externa_ = false; // no worker: nothing to wait for on the way out
    std::function<void()> pararExterna_;
    QTimer* relogio500_ = nullptr;
    bool terminando_ = false; // an operation's end is running
    Operacao atual_;
    std::optional<Operacao> seguinte_; // started from that end
    std::vector<Estado> travados_;
    std::vector<Estado> ocultos_;
    QPointer<QPushButton> parar_;
    QPointer<QProgressBar> barra_;
    QElapsedTimer relogio_;
    Avanco ultimo_;
};

// "1 h 05 min", "3 min 20 s", "12 s": a duration for the player.
QString textoDuracao(double segundos);

// After a finished run a bar shows its end for a moment, then rests at 0 % unless something moved it since.
void repousaAposFim(QProgressBar* barra);

} // namespace kembra
