/*
 * Runs one long operation at a time. inicia locks the listed controls, shows a busy cursor and
 * starts the task through executaEmSegundoPlano. When the task completes, the executor runs the
 * operation's end callback, unlocks the controls and emits terminou. A 500 ms timer polls the
 * operation's tique, and the progress is drawn on a bar scaled to kEscala, with an optional time
 * estimate. One operation started during the end callback is queued and launched after cleanup.
 * iniciaExterna and terminaExterna mark the executor busy for work run elsewhere, reusing the
 * locking and para.
 */
#include "app/comum/executor.h"

#include "app/comum/trabalho.h"
#include "core/custo.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kembra {

namespace {
constexpr int kEscala = 10000; // bar steps: counts beyond 32 bits still show a percentage
}

QString textoDuracao(double segundos) {
    return QString::fromStdString(duracaoAproximada(segundos));
}

// After 4 s the bar returns to its minimum, but only if its value has not changed meanwhile and it
// is not in busy mode. The timer's context is the bar, so nothing runs once the bar is gone.
void repousaAposFim(QProgressBar* barra) {
    if (!barra) return;
    constexpr int kMostraFimMs = 4000;
    const int fim = barra->value();
    QTimer::singleShot(kMostraFimMs, barra, [barra, fim] {
        if (barra->maximum() > 0 && barra->value() == fim) barra->setValue(barra->minimum());
    });
}

Executor::Executor(QObject* parent) : QObject(parent), relogio500_(new QTimer(this)) {
    relogio500_->setInterval(500);
    connect(relogio500_, &QTimer::timeout, this, &Executor::tique);
}

Executor::~Executor() {
    paraEAguarda();
}

void Executor::paraEAguarda() {
    // A worker still running must see the stop and end before the state it reads goes away.
    para();
    // The wait covers background runs only. Processing events lets their completion callback run
    // and clear ocupado_; an external operation is not waited for.
    while (ocupado_ && !externa_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

void Executor::defineParar(QPushButton* parar) {
    parar_ = parar;
    // The stop button is enabled only while an operation runs.
    if (parar_) parar_->setEnabled(ocupado_);
}

QProgressBar* Executor::barra() const {
    return barra_;
}

void Executor::defineBarra(QProgressBar* barra) {
    barra_ = barra;
    repousaBarra();
}

void Executor::repousaBarra() {
    if (!barra_) return;
    barra_->setRange(0, kEscala);
    barra_->setValue(0);
    barra_->setFormat(QStringLiteral("%p%"));
}

void Executor::trava(const std::vector<QWidget*>& travar, const std::vector<QWidget*>& ocultar,
                     const std::vector<QWidget*>& desabilitar) {
    travados_.clear();
    ocultos_.clear();
    const auto trava = [this](QWidget* w, bool legivel) {
        if (!w) return;
        // Its own setting, not the one inherited from a locked parent.
        Estado e{w, !w->testAttribute(Qt::WA_ForceDisabled), false, true};
        // Controls in the desabilitar list pass false, so even a spin box there is disabled
        // instead of made read-only.
        auto* s = legivel ? qobject_cast<QAbstractSpinBox*>(w) : nullptr;
        if (s) {
            // Spin boxes stay readable while locked.
            e.somenteLeitura = s->isReadOnly();
            e.leitura = true;
            s->setReadOnly(true);
        } else {
            w->setEnabled(false);
        }
        travados_.push_back(e);
    };
    for (QWidget* w : travar)
        trava(w, true);
    for (QWidget* w : desabilitar)
        trava(w, false);
    relogio500_->start();
    for (QWidget* w : ocultar) {
        if (!w) continue;
        // Records whether the control was shown, so destrava restores exactly that.
        ocultos_.push_back({w, true, false, !w->isHidden()});
        w->setVisible(false);
    }
    if (parar_) parar_->setEnabled(true);
}

void Executor::destrava() {
    // Newest first, so a control named twice gets its first state back.
    for (auto it = travados_.rbegin(); it != travados_.rend(); ++it) {
        if (!it->w) continue;
        if (it->leitura)
            static_cast<QAbstractSpinBox*>(it->w.data())->setReadOnly(it->somenteLeitura);
        else
            it->w->setEnabled(it->habilitado);
    }
    for (auto it = ocultos_.rbegin(); it != ocultos_.rend(); ++it)
        if (it->w) it->w->setVisible(it->visivel);
    travados_.clear();
    ocultos_.clear();
    if (parar_) parar_->setEnabled(false);
    relogio500_->stop();
}

void Executor::para() {
    parado_ = true;
    // Besides setting parado_, calls the stop callback given to iniciaExterna, if any.
    if (pararExterna_) pararExterna_();
}

bool Executor::inicia(Operacao op) {
    // During the end callback one follow-up operation is accepted and kept; a second one returns
    // false.
    if (terminando_) {
        if (seguinte_) return false;
        seguinte_ = std::move(op);
        return true;
    }
    // Otherwise a new operation is refused while one is busy.
    if (ocupado_) return false;
    ocupado_ = true;
    atual_ = std::move(op);
    ultimo_ = {};
    relogio_.start();
    trava(atual_.travar, atual_.ocultar, atual_.desabilitar);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (barra_) {
        repousaBarra();
        // Until the first tick says otherwise, the bar shows activity.
        if (atual_.tique) mostraAvanco(atual_.tique());
    }
    parado_ = false;
    executaEmSegundoPlano(this, atual_.tarefa, [this](std::exception_ptr falha) {
        // A last tique call, so the bar shows the finished count.
        if (atual_.tique) {
            ultimo_ = atual_.tique();
            if (ultimo_.total > 0 && barra_) mostraAvanco(ultimo_);
        }
        // Not busy while the end runs, so it may call the commands that check for a running operation.
        ocupado_ = false;
        // fim is moved out and atual_ cleared before the call, so the end callback can call
        // inicia, which terminando_ turns into queuing.
        auto fim = std::move(atual_.fim);
        atual_ = {};
        terminando_ = true;
        if (fim) fim(falha);
        terminando_ = false;
        destrava();
        QApplication::restoreOverrideCursor();
        // A bar left in busy mode (maximum 0) goes back to the percentage range.
        if (barra_ && barra_->maximum() == 0) repousaBarra();
        if (barra_) barra_->setFormat(QStringLiteral("%p%"));
        parado_ = true;
        // The queued operation starts only after full cleanup, and terminou is not emitted between
        // the two runs.
        if (seguinte_) {
            Operacao proxima = std::move(*seguinte_);
            seguinte_.reset();
            inicia(std::move(proxima));
            return;
        }
        Q_EMIT terminou();
    });
    return true;
}

void Executor::encerraSemTarefa() {
    if (ocupado_) return;
    parado_ = true;
    Q_EMIT terminou();
}

void Executor::iniciaExterna(std::vector<QWidget*> travar, std::vector<QWidget*> ocultar,
                             std::function<void()> parar) {
    ocupado_ = true;
    parado_ = false;
    externa_ = true;
    pararExterna_ = std::move(parar);
    relogio_.start();
    trava(travar, ocultar);
}

void Executor::terminaExterna() {
    ocupado_ = false;
    externa_ = false;
    pararExterna_ = {};
    destrava();
    parado_ = true;
    Q_EMIT terminou();
}

double Executor::decorrido() const {
    // In seconds; 0 before any start.
    return relogio_.isValid() ? static_cast<double>(relogio_.elapsed()) / 1000.0 : 0;
}

std::optional<double> Executor::restante() const {
    if (ultimo_.total <= 0 || ultimo_.feito <= 0) return std::nullopt;
    // Extrapolates linearly: with 20 s elapsed and 250 of 1000 done, 20 × 750 / 250 gives 60 s
    // left.
    return decorrido() * std::max(0.0, ultimo_.total - ultimo_.feito) / ultimo_.feito;
}

void Executor::mostraAvanco(const Avanco& a) {
    if (!barra_) return;
    if (a.total <= 0) {
        // Unknown end: the busy indicator.
        barra_->setRange(0, 0);
        return;
    }
    // The ratio is clamped to 0..1 and scaled: 250/1000 gives 2500 of 10000, shown as 25%.
    const int valor = static_cast<int>(std::clamp(a.feito / a.total, 0.0, 1.0) * kEscala);
    if (barra_->maximum() != kEscala) barra_->setRange(0, kEscala);
    barra_->setValue(valor);
    const auto falta = restante();
    // The estimate is shown only when the operation asks for it, a rate exists and the work is not
    // finished.
    if (atual_.estimaTempo && falta && a.feito < a.total)
        barra_->setFormat(QStringLiteral("%p% - restam cerca de ") + textoDuracao(*falta));
    else
        barra_->setFormat(QStringLiteral("%p%"));
}

void Executor::tique() {
    // Ticks are ignored when idle or when the operation has no tique.
    if (!ocupado_ || !atual_.tique) return;
    ultimo_ = atual_.tique();
    mostraAvanco(ultimo_);
}

void Executor::aguarda() {
    if (!ocupado_) return;
    QEventLoop laco;
    connect(this, &Executor::terminou, &laco, &QEventLoop::quit);
    // Blocks until terminou, excluding user input meanwhile; it returns at once when nothing is
    // running.
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kembra
