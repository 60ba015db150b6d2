// Runs a long operation on a worker thread and calls back on the window's thread when it ends.
#pragma once

#include <QObject>

#include <exception>
#include <functional>

namespace kembra {

// The callback gets the failure that escaped the task, or null.
void executaEmSegundoPlano(QObject* contexto, std::function<void()> tarefa,
                           std::function<void(std::exception_ptr)> aoTerminar);

} // namespace kembra
