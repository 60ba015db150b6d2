// What the pages read and switch in the main window's command footer, without reaching its controls.
#pragma once

class QWidget;

namespace kembra {

class ComandosJanela {
public:
    virtual ~ComandosJanela() = default;

    virtual bool filtroLigado() const = 0; // "Ativar filtro"
    virtual void desligaFiltro() = 0;
    virtual bool completar() const = 0;    // "Completar"
    virtual bool limiteLigado() const = 0; // "Ativar" of "Quantidade máxima de bilhetes:"
    virtual int limiteBilhetes() const = 0;
    virtual void desligaLimite() = 0;
    // What only some operations lock besides the usual controls.
    virtual QWidget* travaCompletar() const = 0;
    virtual QWidget* travaAplicarFiltro() const = 0;
    virtual QWidget* travaPainel() = 0; // the whole footer
};

} // namespace kembra
