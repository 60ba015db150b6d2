// What the "Impressão" page needs from the main window: the game, the closure and its trevo lines, the
// cost, whether a long operation runs, and bringing the page to front. Tests fake it.
#pragma once

#include "core/catalogo.h"

#include <string>
#include <vector>

namespace kembra {

class LigacaoImpressao {
public:
    virtual ~LigacaoImpressao() = default;
    virtual const TModalidade& modalidade() const = 0;
    virtual std::vector<std::string> linhasFechamento() const = 0; // the closure
    virtual std::vector<std::string> linhasTrevos() const = 0;     // clovers or stars
    // Recomputes the closure's cost ("Valor do fechamento (R$):") with the page's mirror-bet option and
    // returns it.
    virtual double calculavalor() = 0;
    // A long operation runs ("&Parar" enabled).
    virtual bool ocupado() const = 0;
    virtual void mostraAbaImpressao() = 0;
};

} // namespace kembra
