// The "Padrões" tab: named number sets of the current game, kept in its patterns file, offered to the filter
// editor, and turned into "Manter" entries from the selected contest.
#pragma once

#include "app/abas/aba.h"
#include "core/filtros.h"
#include "core/padroes.h"

#include <QString>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kembra {

// What the page needs from the main window; the main window implements it, tests fake it.
class LigacaoPadroes {
public:
    virtual ~LigacaoPadroes() = default;
    // False while a long operation runs: every command then does nothing.
    virtual bool parado() const = 0;
    // The selected game's code (codigomodalidade) and the working folder that holds its patterns file.
    virtual std::string codigoJogo() const = 0;
    virtual QString pastaTrabalho() const = 0;
    // The selector's field of numbers to cover (edit9).
    virtual QString numerosSelecionados() const = 0;
    // Puts the numbers into that field, marks them on the number selector and brings the tab "Seletor de
    // números e Modalidades" to front.
    virtual void marcaNoSeletor(const QString& numeros) = 0;
    // The contest shown on "Concursos": its drawn numbers (empty when none is loaded) and its number.
    virtual QString numerosDoConcurso() const = 0;
    virtual QString numeroDoConcurso() const = 0;
    virtual void mostraAbaConcursos() = 0;
    // The main window's status label and its hint.
    virtual void defineStatus(const QString& texto) = 0;
    // The pattern list changed: the filter editor refreshes its pattern box.
    virtual void padroesAlterados() = 0;
    // Empties the filter editor's list without asking, appends the entries unchecked and shows the editor
    // with the status (which its 5-second timer returns to ".").
    virtual void substituiFiltros(const std::vector<TFiltro>& filtros, const QString& status) = 0;
};

class AbaPadroes : public Pagina {
    Q_OBJECT

public:
    explicit AbaPadroes(LigacaoPadroes& principal, QWidget* parent = nullptr);

    // Names and numbers, in list order, for the filter editor's pattern box and the cycle statistics.
    std::vector<std::pair<QString, QString>> padroes() const;
    // The current game's patterns file.
    QString arquivo() const;

    // Reads the current game's file: run by the main window at start and on every game change, also while
    // busy (a download of every game switches the game), so the list always belongs to the game shown.
    void abrir();
    void modalidadeSelecionada(const TModalidade&) override { abrir(); }
    void salvar();
    void cadastrar();
    void alterar();
    void remover();
    void moverParaCima();
    void moverParaBaixo();
    void criarFiltrosDoConcurso();
    // Row of the selected pattern, -1 when none is selected.
    int selecionado() const;

private:
    void mostraLista(int selecionado);
    // The commands edit and save only the list of the game now selected: a list read for another game is
    // read anew first.
    void listaDoJogoAtual();
    // Reads the current game's file into the list.
    void carrega();
    void seleciona(int linha);
    // After every change of the list.
    void mudou(int selecionado);

    LigacaoPadroes& principal_;
    ListaPadroes lista_;
    std::string jogoDaLista_; // the game code the list was read for
    QListWidget* nomes_ = nullptr;   // names
    QListWidget* numeros_ = nullptr; // numbers, hidden
    QLineEdit* nome_ = nullptr;
};

} // namespace kembra
