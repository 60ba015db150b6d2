// What the filter editor needs from the main window; the main window implements it, tests fake it.
#pragma once

#include <QString>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace kembra {

class LigacaoFiltros {
public:
    virtual ~LigacaoFiltros() = default;

    // The shared stop flag: true while idle or after a stop request.
    virtual std::atomic<bool>& paradoCompartilhado() = 0;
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

    // Incremental generation: the main window shows its closure tab, clears and hides its closure editor and
    // disables its command panel; then receives the tickets as they come; at the end shows the count text,
    // the editor again, restores the panel and recalculates the cost.
    virtual void iniciaIncremental() = 0;
    virtual void recebeIncremental(const std::vector<std::string>& bilhetes, std::size_t total) = 0;
    virtual void terminaIncremental(std::size_t total) = 0;
};

} // namespace kembra
