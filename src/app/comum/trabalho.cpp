#include "app/comum/trabalho.h"

#include <QThread>

#include <memory>

namespace kembra {

// Runs the task on a new QThread and passes any exception it threw to aoTerminar. aoTerminar runs
// in contexto's thread once the thread has finished.
void executaEmSegundoPlano(QObject* contexto, std::function<void()> tarefa,
                           std::function<void(std::exception_ptr)> aoTerminar) {
    // The worker writes this slot and the finished handler reads it.
    auto falha = std::make_shared<std::exception_ptr>();
    QThread* t = QThread::create([tarefa = std::move(tarefa), falha] {
        try {
            tarefa();
        } catch (...) {
            *falha = std::current_exception();
        }
    });
    QObject::connect(t, &QThread::finished, contexto, [t, falha, aoTerminar = std::move(aoTerminar)] {
        t->deleteLater();
        aoTerminar(*falha);
    });
    t->start();
}

} // namespace kembra
