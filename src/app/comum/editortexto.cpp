/*
 * Implements the plain-text pane: no line wrapping, a line-number gutter drawn by a child widget
 * beside the viewport, and nine context-menu actions. Each action's enabled state is recomputed
 * from the read-only flag, the selection, undo/redo availability and a cached clipboard flag. The
 * constructor builds the actions in the order of the Acao enum, so the acoes_ indices and the enum
 * must stay in step. Commands write text through semDesfazer with undo switched off, while typing
 * stays undoable. The gutter width follows the block count and is refreshed on block-count
 * changes, full update requests and resizes.
 */
#include "app/comum/editortexto.h"

#include "app/comum/conversoes.h"
#include "core/arquivos.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kembra {

namespace {

// Positions in acoes_, the menu order.
enum Acao { Desfazer, Refazer, Separador1, Cortar, Copiar, Colar, Apagar, Separador2, SelecionarTodos };

// The constructor gives its own menu this name. setPopupMenu compares against it, ignoring case,
// and takes a menu with this name as already holding the standard entries.
constexpr auto nomeMenuProprio = u"uSynEditPopupMenu";

// Set on both the text and the gutter so the numbers line up with their lines.
QFont fonteArial15() {
    QFont f;
    // Liberation Sans has Arial's metrics where Arial itself is missing.
    f.setFamilies({u"Arial"_s, u"Liberation Sans"_s});
    f.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    f.setPixelSize(15);
    return f;
}

} // namespace

// A child of the editor placed over the left viewport margin. It only forwards its size hint and
// painting to the editor; ajustaMargem decides its geometry.
class EditorTexto::AreaNumeros : public QWidget {
public:
    explicit AreaNumeros(EditorTexto* editor) : QWidget(editor), editor_(editor) {}
    QSize sizeHint() const override { return {editor_->larguraNumeros(), 0}; }

protected:
    void paintEvent(QPaintEvent* e) override { editor_->pintaNumeros(e); }

private:
    EditorTexto* editor_;
};

EditorTexto::EditorTexto(QWidget* parent) : QPlainTextEdit(parent) {
    // One block per visual line, so each gutter number matches exactly one line.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // The closure editor asks for 300 undo steps; QTextDocument has no depth limit, so history is unbounded.
    setUndoRedoEnabled(true);
    setFont(fonteArial15());

    areaNumeros_ = new AreaNumeros(this);
    areaNumeros_->setFont(fonteArial15());

    criaAcao(u"&Desfazer"_s, QKeySequence(Qt::CTRL | Qt::Key_Z));
    criaAcao(u"&Refazer"_s, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
    criaAcao(u"-"_s, {});
    criaAcao(u"C&ortar"_s, QKeySequence(Qt::CTRL | Qt::Key_X));
    criaAcao(u"&Copiar"_s, QKeySequence(Qt::CTRL | Qt::Key_C));
    criaAcao(u"Col&ar"_s, QKeySequence(Qt::CTRL | Qt::Key_V));
    criaAcao(u"A&pagar"_s, {});
    criaAcao(u"-"_s, {});
    criaAcao(u"Selecionar &Todos"_s, QKeySequence(Qt::CTRL | Qt::Key_A));

    // Wiring goes by index into acoes_; changing the order of the criaAcao calls would connect the
    // wrong actions.
    connect(acoes_[Desfazer], &QAction::triggered, this, &QPlainTextEdit::undo);
    connect(acoes_[Refazer], &QAction::triggered, this, &QPlainTextEdit::redo);
    connect(acoes_[Cortar], &QAction::triggered, this, &QPlainTextEdit::cut);
    connect(acoes_[Copiar], &QAction::triggered, this, &QPlainTextEdit::copy);
    connect(acoes_[Colar], &QAction::triggered, this, &QPlainTextEdit::paste);
    // Deletes the selection without touching the clipboard, and does nothing on a read-only pane.
    connect(acoes_[Apagar], &QAction::triggered, this, [this] {
        if (isReadOnly()) return;
        QTextCursor c = textCursor();
        c.removeSelectedText();
        setTextCursor(c);
    });
    connect(acoes_[SelecionarTodos], &QAction::triggered, this, &QPlainTextEdit::selectAll);

    menuProprio_ = new QMenu(this);
    menuProprio_->setObjectName(QString::fromUtf16(nomeMenuProprio));
    menuProprio_->addActions(acoes_);
    // The name matches nomeMenuProprio, so the entries are not appended a second time.
    setPopupMenu(menuProprio_);

    // Reads the clipboard once so Colar starts in the right state. After that the flag is
    // refreshed on the clipboard's dataChanged and before each menu is shown.
    leAreaTransferencia();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditorTexto::atualizaAcoes);
    connect(this, &QPlainTextEdit::selectionChanged, this, &EditorTexto::aplicaEstado);
    connect(this, &QPlainTextEdit::textChanged, this, &EditorTexto::aplicaEstado);
    connect(this, &QPlainTextEdit::undoAvailable, this, &EditorTexto::aplicaEstado);
    connect(this, &QPlainTextEdit::redoAvailable, this, &EditorTexto::aplicaEstado);

    // A change in digit count changes the gutter width; going from 9 to 10 lines, for example,
    // adds a digit.
    connect(this, &QPlainTextEdit::blockCountChanged, this, &EditorTexto::ajustaMargem);
    connect(this, &QPlainTextEdit::updateRequest, this, &EditorTexto::atualizaArea);
    ajustaMargem();
}

EditorTexto::~EditorTexto() {
    // The base classes still signal while they tear down; this part is gone by then.
    disconnect(this, nullptr, this, nullptr);
    // The clipboard outlives the editor, so its dataChanged connection must also be cut here.
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
    // Deleted explicitly while the editor is still whole, instead of later by QObject's destructor
    // as its child.
    delete menuProprio_;
}

QAction* EditorTexto::criaAcao(const QString& texto, const QKeySequence& atalho) {
    auto* a = new QAction(texto, this);
    // Every entry starts disabled until aplicaEstado runs.
    a->setEnabled(false);
    // "-" marks a separator. These two entries fill the Separador1 and Separador2 slots and never
    // get a shortcut.
    if (texto == u"-") {
        a->setSeparator(true);
    } else if (!atalho.isEmpty()) {
        // Shown in the menu; the editor handles these keys itself, and a form's menu bar holding the
        // entries must not send them to a pane that lacks the focus.
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setShortcutVisibleInContextMenu(true);
    }
    acoes_.append(a);
    return a;
}

void EditorTexto::setPopupMenu(QMenu* m) {
    // Detaches the previous menu so it no longer refreshes the entries. With nullptr, menu_ stays
    // empty and a right click shows nothing.
    disconnect(conexaoMenu_);
    menu_ = m;
    if (m == nullptr) return;
    conexaoMenu_ = connect(m, &QMenu::aboutToShow, this, &EditorTexto::atualizaAcoes);
    // A foreign menu receives the same QAction objects, so it shares their enabled state and
    // triggers with the editor.
    if (m->objectName().compare(QString::fromUtf16(nomeMenuProprio), Qt::CaseInsensitive) != 0) {
        m->addSeparator()->setText(u"-"_s);
        m->addActions(acoes_);
    }
}

QMenu* EditorTexto::popupMenu() const {
    return menu_;
}

void EditorTexto::atualizaAcoes() {
    leAreaTransferencia();
    aplicaEstado();
}

void EditorTexto::leAreaTransferencia() {
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    // Only whether text is present is cached; null mime data counts as no text.
    areaTemTexto_ = dados != nullptr && dados->hasText();
}

// Runs on every caret move with a selection, so it uses the clipboard state read on its last change.
void EditorTexto::aplicaEstado() {
    const bool gravavel = !isReadOnly();
    const bool selecao = textCursor().hasSelection();
    acoes_[Desfazer]->setEnabled(gravavel && document()->isUndoAvailable());
    acoes_[Refazer]->setEnabled(gravavel && document()->isRedoAvailable());
    acoes_[Cortar]->setEnabled(selecao && gravavel);
    acoes_[Copiar]->setEnabled(selecao);
    acoes_[Colar]->setEnabled(gravavel && areaTemTexto_);
    acoes_[Apagar]->setEnabled(selecao && gravavel);
    acoes_[SelecionarTodos]->setEnabled(!document()->isEmpty());
}

QStringList EditorTexto::linhas() const {
    QStringList r;
    const QTextDocument* doc = document();
    // A QTextDocument always holds at least one block, so an empty document is checked first to
    // return no lines instead of one empty line.
    if (doc->isEmpty()) return r;
    r.reserve(doc->blockCount());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        r.append(b.text());
    return r;
}

void EditorTexto::defineLinhas(const QStringList& novas) {
    // Joining {"a","b"} gives "a\nb", which becomes two blocks.
    setPlainText(novas.join(u'\n'));
}

std::vector<std::string> EditorTexto::bilhetes() const {
    // The lines are converted to std strings and linhasDeBilhetes picks the ones that count.
    return linhasDeBilhetes(deLista(linhas()));
}

int EditorTexto::contaLinhas() const {
    // blockCount is 1 for an empty document, so emptiness is tested to report 0.
    return document()->isEmpty() ? 0 : blockCount();
}

void EditorTexto::insereNoTopo(const QStringList& linhasNovas) {
    if (linhasNovas.isEmpty()) return;
    QString texto = linhasNovas.join(u'\n');
    // A separating newline is added only when text already exists. Inserting {"1 2 3"} above "4 5
    // 6" gives "1 2 3\n4 5 6", while into an empty pane it leaves no trailing empty line.
    if (!document()->isEmpty()) texto += u'\n';
    semDesfazer([&] {
        QTextCursor c(document());
        c.movePosition(QTextCursor::Start);
        c.insertText(texto);
    });
}

void EditorTexto::acrescenta(const QStringList& linhasNovas) {
    if (linhasNovas.isEmpty()) return;
    QString texto;
    if (!document()->isEmpty()) texto = u"\n"_s;
    texto += linhasNovas.join(u'\n');
    semDesfazer([&] {
        QTextCursor c(document());
        c.movePosition(QTextCursor::End);
        c.insertText(texto);
    });
}

// Only the user's typing is undone: text a command writes starts a fresh history, so one Desfazer never
// takes back what a generation or an opened file wrote.
void EditorTexto::semDesfazer(const std::function<void()>& edita) {
    // Turning undo off clears the document's stacks, which is what starts the history afresh. The
    // earlier setting is restored rather than forced on.
    const bool ligado = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    edita();
    document()->setUndoRedoEnabled(ligado);
}

void EditorTexto::defineFonteNumeros(const QFont& fonte) {
    areaNumeros_->setFont(fonte);
    // The gutter width depends on this font's advance for '9'.
    ajustaMargem();
}

void EditorTexto::contextMenuEvent(QContextMenuEvent* e) {
    // The menu's aboutToShow refreshes the entries.
    if (menu_) menu_->exec(e->globalPos());
    e->accept();
}

void EditorTexto::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    // Opening the context menu or switching to another window does not leave the pane.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT saiuDoEditor();
}

void EditorTexto::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    // Toggling read-only changes which entries can act.
    if (e->type() == QEvent::ReadOnlyChange) aplicaEstado();
}

void EditorTexto::keyPressEvent(QKeyEvent* e) {
    // Shift+Enter would put a soft break inside one numbered line; every line here is a line of its own.
    if (e->matches(QKeySequence::InsertLineSeparator)) {
        // Rebuilds the same key event without Shift, so the base inserts an ordinary paragraph
        // break, and copies the accepted state back.
        QKeyEvent simples(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(),
                          e->isAutoRepeat(), static_cast<quint16>(e->count()));
        QPlainTextEdit::keyPressEvent(&simples);
        e->setAccepted(simples.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

int EditorTexto::larguraNumeros() const {
    // For 1234 blocks the loop counts 4 digits, so the width is 8 plus 4 times the width of '9'.
    // max(1, …) keeps at least one digit.
    int digitos = 1;
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10)
        ++digitos;
    return 8 + areaNumeros_->fontMetrics().horizontalAdvance(u'9') * digitos;
}

void EditorTexto::ajustaMargem() {
    const int largura = larguraNumeros();
    // Leaves room to the left of the viewport and places the gutter there at the full content
    // height.
    setViewportMargins(largura, 0, 0, 0);
    const QRect cr = contentsRect();
    areaNumeros_->setGeometry(cr.left(), cr.top(), largura, cr.height());
}

void EditorTexto::atualizaArea(const QRect& r, int dy) {
    // When the text scrolls, the gutter scrolls by the same dy pixels; otherwise only the updated
    // strip is repainted.
    if (dy != 0)
        areaNumeros_->scroll(0, dy);
    else
        areaNumeros_->update(0, r.y(), areaNumeros_->width(), r.height());
    // An update covering the whole viewport re-lays the margin too.
    if (r.contains(viewport()->rect())) ajustaMargem();
}

void EditorTexto::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    ajustaMargem();
}

void EditorTexto::pintaNumeros(QPaintEvent* e) {
    QPainter p(areaNumeros_);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    const int margemDireita = 4;
    // Starts at the first visible block; the numbers shown are block numbers plus one.
    QTextBlock bloco = firstVisibleBlock();
    int numero = bloco.blockNumber();
    qreal topo = blockBoundingGeometry(bloco).translated(contentOffset()).top();
    qreal base = topo + blockBoundingRect(bloco).height();
    // Stops past the bottom of the damaged rect. Hidden blocks are skipped but still counted.
    while (bloco.isValid() && topo <= e->rect().bottom()) {
        if (bloco.isVisible() && base >= e->rect().top()) {
            const QRectF linha(0, topo, areaNumeros_->width() - margemDireita, base - topo);
            p.drawText(linha, Qt::AlignRight | Qt::AlignVCenter, QString::number(numero + 1));
        }
        bloco = bloco.next();
        topo = base;
        // After the last block, next() is invalid, and the isValid check ends the loop.
        base = topo + blockBoundingRect(bloco).height();
        ++numero;
    }
}

} // namespace kembra
