// Base of the main window's pages: each owns its controls and handlers and hears, through these hooks,
// what the window routes to every page.
#pragma once

#include "app/abas/ligacaojanela.h"

#include <QWidget>

namespace kembra {

class Configuracoes;
struct ResultadoValidacao;

// What the window routes to every page, whatever link it reaches the window through.
class Pagina : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // A game was selected (after the criterion was set for it).
    virtual void modalidadeSelecionada(const TModalidade&) {}
    // The criterion was validated: each page takes what concerns it.
    virtual void aplicaValidacao(const ResultadoValidacao&) {}
    // Settings read at start, written by "Salvar Configurações" and written at close.
    virtual void leConfiguracoes(const Configuracoes&) {}
    virtual void salvaOpcoes(Configuracoes&) const {}
    virtual void gravaAoFechar(Configuracoes&) const {}
    // The page was brought to front.
    virtual void mostrada() {}
};

// A page that reaches the window through the whole link; the results, contests, patterns and statistics
// pages take a narrower link of their own, which page tests fake.
class Aba : public Pagina {
    Q_OBJECT

public:
    explicit Aba(LigacaoJanela& janela, QWidget* parent = nullptr) : Pagina(parent), janela_(janela) {}

protected:
    LigacaoJanela& janela_;
};

} // namespace kembra
