// What the filter editor needs from the main window; the main window implements it, tests fake it.
#pragma once

#include "app/comum/executor.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace kembra {

class LigacaoFiltros {
public:
    virtual ~LigacaoFiltros() = default;

    // The main window's runner: the generator runs through it, so Parar and "busy" are the window's.
    virtual Executor& executor() = 0;
    // "Quantidade máxima de bilhetes:" and the numbers per ticket of the current game.
    virtual int quantidadeMaximaBilhetes() const = 0;
    virtual int numerosPorBilhete() const = 0;
    // Pool size of the current game, for the CSN.
    virtual int totalDeNumeros() const = 0;
    // Lines of the conference list (the loaded results), oldest first.
    virtual std::vector<std::string> linhasConferencia() const = 0;
    // Patterns: name and numbers text; empty until patterns exist.
    virtual std::vector<std::pair<QString, QString>> padroes() const = 0;
    // Presses the main window's "Aplicar filtro"; returns what the editor's status line says
    // about it (the main window may be busy or out of sight).
    virtual QString aplicaFiltroPrincipal() = 0;

    // Incremental generation: the main window shows its closure tab, clears its closure editor and adds to
    // `op` what it locks and hides while the generator runs; then receives the tickets as they come; at the
    // end shows the count text.
    virtual void iniciaIncremental(Executor::Operacao& op) = 0;
    virtual void recebeIncremental(const std::vector<std::string>& bilhetes, std::size_t total) = 0;
    virtual void terminaIncremental(std::size_t total) = 0;
};

} // namespace kembra
