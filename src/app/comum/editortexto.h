// The text pane behind every multi-line view: plain text, line numbers in the gutter and a ready
// Portuguese context menu whose entries are enabled only when they can act.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QFont;
class QMenu;

namespace kembra {

class EditorTexto : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit EditorTexto(QWidget* parent = nullptr);
    ~EditorTexto() override;

    // The menu shown on right click; nullptr shows none. A menu not named "uSynEditPopupMenu" (in any case)
    // gets a separator and the nine entries appended, so a form's own menu ends with the standard ones.
    void setPopupMenu(QMenu* m);
    QMenu* popupMenu() const;

    // The nine entries in menu order, the two separators included.
    QList<QAction*> acoes() const { return acoes_; }

    // One entry per line; an empty pane has no lines.
    QStringList linhas() const;
    // Replaces the whole text and clears the undo history.
    void defineLinhas(const QStringList& novas);
    int contaLinhas() const;
    // The lines "Abrir fechamento" would read as tickets (or trevos): blank and comment lines left out. What
    // prices, prints and checks a pane.
    std::vector<std::string> bilhetes() const;
    // Written by commands: not undoable, and the history starts afresh.
    void insereNoTopo(const QStringList& linhasNovas);
    void acrescenta(const QStringList& linhasNovas);

    // Panes other than the closure editor number their lines in a font of their own.
    void defineFonteNumeros(const QFont& fonte);

public Q_SLOTS:
    // Recomputes every entry's enabled state, reading the clipboard afresh.
    void atualizaAcoes();

Q_SIGNALS:
    // Focus went to another control of the program; not sent for menus or window switches.
    void saiuDoEditor();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    class AreaNumeros;

    QAction* criaAcao(const QString& texto, const QKeySequence& atalho);
    void aplicaEstado();
    void leAreaTransferencia();
    int larguraNumeros() const;
    void ajustaMargem();
    void atualizaArea(const QRect& r, int dy);
    void pintaNumeros(QPaintEvent* e);
    void semDesfazer(const std::function<void()>& edita);

    AreaNumeros* areaNumeros_ = nullptr;
    QList<QAction*> acoes_;
    QMenu* menuProprio_ = nullptr;
    QPointer<QMenu> menu_;
    QMetaObject::Connection conexaoMenu_;
    bool areaTemTexto_ = false;
};

} // namespace kembra
