/*
 * Exercises EditorTexto with Qt Test: its nine menu entries, seven commands and two separators,
 * and how their enabled state follows text, selection, read-only mode, clipboard and undo history;
 * how they join its own popup menu or one set from outside; the bulk line operations; the
 * line-number margin; the saiuDoEditor signal; and shortcuts when two editors or a menu bar share
 * a window. The anonymous-namespace helpers find entries by caption, list enabled captions, set
 * the clipboard, select a range and catch the popup a context-menu event opens. init clears the
 * clipboard so every test starts with nothing to paste.
 */
#include "app/comum/editortexto.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using kembra::EditorTexto;

namespace {

// Expected captions in the order of acoes(); "-" stands for a separator, and the ampersand stays
// part of the text that acao and habilitadas compare against.
const QStringList legendas = {u"&Desfazer"_s, u"&Refazer"_s, u"-"_s, u"C&ortar"_s,          u"&Copiar"_s,
                              u"Col&ar"_s,    u"A&pagar"_s,  u"-"_s, u"Selecionar &Todos"_s};

// Exact match on the caption, ampersand included; the first match wins, and nullptr comes back
// when none matches, which executaAcoes checks before triggering.
QAction* acao(const EditorTexto& ed, const QString& legenda) {
    const QList<QAction*> todas = ed.acoes();
    const auto it =
        std::find_if(todas.cbegin(), todas.cend(), [&](QAction* a) { return a->text() == legenda; });
    return it == todas.cend() ? nullptr : *it;
}

// Keeps the order of acoes(), so the QStringList comparisons in the tests are order-sensitive.
QStringList habilitadas(const EditorTexto& ed) {
    QStringList r;
    for (QAction* a : ed.acoes())
        if (a->isEnabled()) r.append(a->text());
    return r;
}

// An empty text clears the clipboard.
void poeNaArea(const QString& texto) {
    // Data rows pass QString() to mean an empty clipboard, which this turns into clear() rather
    // than setting an empty text.
    if (texto.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(texto);
}

// Anchor at inicio, cursor at fim; equal values leave no selection, as in the paste-at-cursor row,
// where 9 is just past the end of " 01 02 03".
void seleciona(EditorTexto& ed, int inicio, int fim) {
    QTextCursor c = ed.textCursor();
    c.setPosition(inicio);
    c.setPosition(fim, QTextCursor::KeepAnchor);
    ed.setTextCursor(c);
}

// Five-digit zero-padded numbers from de upwards: numeradas(100, 2) gives " 00100 02 03" and "
// 00101 02 03".
QStringList numeradas(int de, int quantas) {
    QStringList r;
    r.reserve(quantas);
    for (int i = de; i < de + quantas; ++i)
        r.append(u" %1 02 03"_s.arg(i, 5, 10, QChar(u'0')));
    return r;
}

// Opens the editor's context menu and reports which popup was on screen, closing it.
QWidget* menuDoCliqueDireito(EditorTexto& ed) {
    // QPointer, so that a popup deleted once closed reads back as null rather than dangling.
    QPointer<QWidget> visto;
    // Queued before the event is sent, so it fires whether the menu runs its own event loop or
    // only at the processEvents below.
    QTimer::singleShot(0, [&visto] {
        visto = QApplication::activePopupWidget();
        if (visto) visto->close();
    });
    // The same point (5, 5) in viewport and global coordinates; the event goes to the viewport,
    // which is where a right-click lands.
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), ed.viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ed.viewport(), &ev);
    QCoreApplication::processEvents();
    return visto;
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QGuiApplication::clipboard()->clear(); }

    void acoesEMenuProprio();
    void estadoDasAcoes_data();
    void estadoDasAcoes();
    void estadoSegueEdicaoEDesfazer();
    void executaAcoes_data();
    void executaAcoes();
    void menuDoFormulario_data();
    void menuDoFormulario();
    void cliqueDireitoMostraOMenuAtual();
    void menuNuloOuDestruido();
    void linhas_data();
    void linhas();
    void margemAcompanhaNumeroDeLinhas();
    void saiuDoEditor_data();
    void saiuDoEditor();
    void focoRealEAtalhosComDoisPaineis();
    void atalhosDaBarraDeMenusSoNoPainelComFoco();
    void shiftEnterCriaLinhaNova();
};

void TestEditor::acoesEMenuProprio() {
    poeNaArea(u"01 02"_s); // even with something to paste, nothing is enabled before the first update
    EditorTexto ed;
    const QList<QAction*> acoes = ed.acoes();
    // Nine entries, matched one by one below for caption, shortcut, separator flag and a disabled
    // start.
    QCOMPARE(acoes.size(), legendas.size());

    // Empty sequences at the two separators and at A&pagar, which has no shortcut.
    const QList<QKeySequence> atalhos = {QKeySequence(Qt::CTRL | Qt::Key_Z),
                                         QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z),
                                         {},
                                         QKeySequence(Qt::CTRL | Qt::Key_X),
                                         QKeySequence(Qt::CTRL | Qt::Key_C),
                                         QKeySequence(Qt::CTRL | Qt::Key_V),
                                         {},
                                         {},
                                         QKeySequence(Qt::CTRL | Qt::Key_A)};
    for (qsizetype i = 0; i < acoes.size(); ++i) {
        QCOMPARE(acoes[i]->text(), legendas[i]);
        QCOMPARE(acoes[i]->shortcut(), atalhos[i]);
        QCOMPARE(acoes[i]->isSeparator(), legendas[i] == u"-");
        QVERIFY2(!acoes[i]->isEnabled(), qPrintable(legendas[i]));
    }

    QMenu* menu = ed.popupMenu();
    QVERIFY(menu);
    // This object name is the one menuDoFormulario treats as the editor's own, in any letter case.
    QCOMPARE(menu->objectName(), u"uSynEditPopupMenu"_s);
    // The same QAction objects in the same order.
    QCOMPARE(menu->actions(), acoes);
}

void TestEditor::estadoDasAcoes_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("somenteLeitura");
    QTest::addColumn<bool>("comSelecao");
    QTest::addColumn<QString>("naArea");
    QTest::addColumn<QStringList>("esperadas");

    // Two lines; seleciona(1, 6) covers "01 02" on the first.
    const QString texto = u" 01 02 03\n 04 05 06"_s;
    const QString copiar = u"&Copiar"_s, todos = u"Selecionar &Todos"_s, cortar = u"C&ortar"_s,
                  colar = u"Col&ar"_s, apagar = u"A&pagar"_s;

    // Across the rows, read-only allows only copy and select-all, empty text disables select-all,
    // paste needs editing and a non-empty clipboard, and cut and delete need editing and a
    // selection.
    QTest::newRow("leitura, com seleção") << texto << true << true << u"x"_s << QStringList{copiar, todos};
    QTest::newRow("leitura, sem seleção") << texto << true << false << u"x"_s << QStringList{todos};
    QTest::newRow("leitura, vazio") << QString() << true << false << u"x"_s << QStringList{};
    QTest::newRow("gravável, vazio, área vazia") << QString() << false << false << QString() << QStringList{};
    QTest::newRow("gravável, vazio, texto na área")
        << QString() << false << false << u"x"_s << QStringList{colar};
    QTest::newRow("gravável, sem seleção") << texto << false << false << u"x"_s << QStringList{colar, todos};
    QTest::newRow("gravável, seleção, área vazia")
        << texto << false << true << QString() << QStringList{cortar, copiar, apagar, todos};
    QTest::newRow("gravável, seleção, texto na área")
        << texto << false << true << u"x"_s << QStringList{cortar, copiar, colar, apagar, todos};
}

// No explicit update: the editor's own signals must keep the entries current.
void TestEditor::estadoDasAcoes() {
    QFETCH(QString, texto);
    QFETCH(bool, somenteLeitura);
    QFETCH(bool, comSelecao);
    QFETCH(QString, naArea);
    QFETCH(QStringList, esperadas);

    EditorTexto ed;
    ed.setPlainText(texto);
    ed.setReadOnly(somenteLeitura);
    // The clipboard is set after the editor exists, so the paste entry must follow the clipboard's
    // own change, with no update call in between.
    if (comSelecao) seleciona(ed, 1, 6);
    poeNaArea(naArea);
    QCOMPARE(habilitadas(ed), esperadas);

    // The explicit update, as run before the menu shows, agrees.
    ed.atualizaAcoes();
    QCOMPARE(habilitadas(ed), esperadas);
}

void TestEditor::estadoSegueEdicaoEDesfazer() {
    EditorTexto ed;
    ed.setReadOnly(true);
    // One line with "01" selected and "04" on the clipboard, while read-only.
    ed.defineLinhas({u" 01 02 03"_s});
    seleciona(ed, 1, 3);
    poeNaArea(u"04"_s);
    QCOMPARE(habilitadas(ed), (QStringList{u"&Copiar"_s, u"Selecionar &Todos"_s}));

    // Turning editing on makes cut, paste and delete available straight away.
    ed.setReadOnly(false);
    QCOMPARE(habilitadas(ed),
             (QStringList{u"C&ortar"_s, u"&Copiar"_s, u"Col&ar"_s, u"A&pagar"_s, u"Selecionar &Todos"_s}));

    QAction* desfazer = acao(ed, u"&Desfazer"_s);
    QAction* refazer = acao(ed, u"&Refazer"_s);
    QVERIFY(!desfazer->isEnabled());
    // Paste replaces the selected "01" with "04" and becomes the first undoable step.
    acao(ed, u"Col&ar"_s)->trigger();
    QCOMPARE(ed.linhas(), QStringList{u" 04 02 03"_s});
    QVERIFY(desfazer->isEnabled());
    QVERIFY(!refazer->isEnabled());

    desfazer->trigger();
    QCOMPARE(ed.linhas(), QStringList{u" 01 02 03"_s});
    QVERIFY(!desfazer->isEnabled());
    QVERIFY(refazer->isEnabled());

    // Read-only disables redo without dropping the history: the redo below still restores " 04 02
    // 03" once editing is back on.
    ed.setReadOnly(true);
    QVERIFY(!refazer->isEnabled());
    ed.setReadOnly(false);
    refazer->trigger();
    QCOMPARE(ed.linhas(), QStringList{u" 04 02 03"_s});
    QVERIFY(desfazer->isEnabled());

    // Undo is also disabled by read-only while the history holds a step.
    ed.setReadOnly(true);
    QVERIFY(!desfazer->isEnabled());
}

void TestEditor::executaAcoes_data() {
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("fim");
    QTest::addColumn<QString>("textoDepois");
    QTest::addColumn<QString>("areaDepois");
    QTest::addColumn<QString>("selecaoDepois");

    // Text " 01 02 03", clipboard " 09" beforehand.
    QTest::newRow("copiar") << u"&Copiar"_s << 1 << 3 << u" 01 02 03"_s << u"01"_s << u"01"_s;
    // Cutting characters 1..3 removes "01" and leaves two spaces before "02".
    QTest::newRow("cortar") << u"C&ortar"_s << 1 << 3 << u"  02 03"_s << u"01"_s << QString();
    QTest::newRow("colar sobre a seleção")
        << u"Col&ar"_s << 0 << 3 << u" 09 02 03"_s << u" 09"_s << QString();
    QTest::newRow("colar no cursor") << u"Col&ar"_s << 9 << 9 << u" 01 02 03 09"_s << u" 09"_s << QString();
    // Deleting 3..6 removes " 02" and leaves the clipboard holding " 09".
    QTest::newRow("apagar não usa a área") << u"A&pagar"_s << 3 << 6 << u" 01 03"_s << u" 09"_s << QString();
    // Start and end 0 leave nothing selected beforehand; after the action the whole text is
    // selected.
    QTest::newRow("selecionar todos")
        << u"Selecionar &Todos"_s << 0 << 0 << u" 01 02 03"_s << u" 09"_s << u" 01 02 03"_s;
}

void TestEditor::executaAcoes() {
    QFETCH(QString, legenda);
    QFETCH(int, inicio);
    QFETCH(int, fim);
    QFETCH(QString, textoDepois);
    QFETCH(QString, areaDepois);
    QFETCH(QString, selecaoDepois);

    EditorTexto ed;
    ed.defineLinhas({u" 01 02 03"_s});
    poeNaArea(u" 09"_s);
    seleciona(ed, inicio, fim);
    QAction* a = acao(ed, legenda);
    QVERIFY(a);
    QVERIFY(a->isEnabled());
    a->trigger();

    // Each row checks text, clipboard and selection, so an action that touched the wrong one fails
    // here.
    QCOMPARE(ed.toPlainText(), textoDepois);
    QCOMPARE(QGuiApplication::clipboard()->text(), areaDepois);
    QCOMPARE(ed.textCursor().selectedText(), selecaoDepois);
}

void TestEditor::menuDoFormulario_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("acrescenta");

    // The editor's own menu name in any letter case keeps the form's menu as it is; any other
    // name, empty or merely longer, gets a separator and the editor's entries appended.
    QTest::newRow("nome exato") << u"uSynEditPopupMenu"_s << false;
    QTest::newRow("maiúsculas") << u"USYNEDITPOPUPMENU"_s << false;
    QTest::newRow("minúsculas") << u"usyneditpopupmenu"_s << false;
    QTest::newRow("outro nome") << u"PopupMenu1"_s << true;
    QTest::newRow("sem nome") << QString() << true;
    QTest::newRow("nome que só começa igual") << u"uSynEditPopupMenu2"_s << true;
}

void TestEditor::menuDoFormulario() {
    QFETCH(QString, nome);
    QFETCH(bool, acrescenta);

    EditorTexto ed;
    QMenu menu;
    menu.setObjectName(nome);
    QAction* abrir = menu.addAction(u"&Abrir"_s);
    ed.setPopupMenu(&menu);
    QCOMPARE(ed.popupMenu(), &menu);

    const QList<QAction*> itens = menu.actions();
    if (!acrescenta) {
        QCOMPARE(itens, QList<QAction*>{abrir});
        return;
    }
    // Two is the form's "&Abrir" plus the added separator, whose text is "-".
    QCOMPARE(itens.size(), 2 + ed.acoes().size());
    QCOMPARE(itens[0], abrir);
    QVERIFY(itens[1]->isSeparator());
    QCOMPARE(itens[1]->text(), u"-"_s);
    QCOMPARE(itens.mid(2), ed.acoes());

    // The editor's own menu keeps its entries even though it is no longer shown.
    QVERIFY(ed.findChild<QMenu*>(u"uSynEditPopupMenu"_s));
    QCOMPARE(ed.findChild<QMenu*>(u"uSynEditPopupMenu"_s)->actions(), ed.acoes());
}

void TestEditor::cliqueDireitoMostraOMenuAtual() {
    EditorTexto ed;
    ed.defineLinhas({u" 01 02 03"_s});
    ed.resize(300, 200);

    QMenu* proprio = ed.popupMenu();
    // With no form menu set, a right-click shows the editor's own menu.
    QCOMPARE(menuDoCliqueDireito(ed), proprio);

    QMenu doFormulario;
    doFormulario.setObjectName(u"PopupMenu1"_s);
    ed.setPopupMenu(&doFormulario);
    // Read-only with text and no selection: the entries appended to the form's menu must show
    // select-all on and cut off.
    ed.setReadOnly(true);
    QCOMPARE(menuDoCliqueDireito(ed), &doFormulario);
    QVERIFY(acao(ed, u"Selecionar &Todos"_s)->isEnabled());
    QVERIFY(!acao(ed, u"C&ortar"_s)->isEnabled());
}

void TestEditor::menuNuloOuDestruido() {
    EditorTexto ed;
    // A null menu is accepted, and a right-click then shows no popup.
    ed.setPopupMenu(nullptr);
    QCOMPARE(ed.popupMenu(), nullptr);
    QCOMPARE(menuDoCliqueDireito(ed), nullptr);

    auto* menu = new QMenu;
    ed.setPopupMenu(menu);
    // Deleting the menu elsewhere makes popupMenu() return null, so a right-click does not reach a
    // destroyed menu.
    delete menu;
    QCOMPARE(ed.popupMenu(), nullptr);
    QCOMPARE(menuDoCliqueDireito(ed), nullptr);

    // Entries added to a form's menu leave it cleanly when the editor goes first.
    QMenu sobrevive;
    {
        EditorTexto curto;
        curto.setPopupMenu(&sobrevive);
        // An unnamed, empty menu: ten is the separator plus the nine entries; once the editor is
        // destroyed only one entry is left.
        QCOMPARE(sobrevive.actions().size(), 10);
    }
    QCOMPARE(sobrevive.actions().size(), 1);
}

void TestEditor::linhas_data() {
    QTest::addColumn<QStringList>("inicial");
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QStringList>("bloco");
    QTest::addColumn<QStringList>("esperado");

    // Rows cover replace, prepend and append: blank lines in a block stay lines of their own, an
    // empty block leaves the text unchanged, and 20000-line blocks check the order at size.
    const QStringList ab = {u"a"_s, u"b"_s};
    QTest::newRow("define vazio") << ab << u"define"_s << QStringList{} << QStringList{};
    QTest::newRow("define com linhas vazias")
        << ab << u"define"_s << QStringList{u""_s, u"c"_s, u""_s} << QStringList{u""_s, u"c"_s, u""_s};
    QTest::newRow("topo em painel vazio") << QStringList{} << u"topo"_s << ab << ab;
    QTest::newRow("topo antes das existentes")
        << QStringList{u"c"_s} << u"topo"_s << ab << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("topo com linha vazia no fim do bloco")
        << QStringList{u"c"_s} << u"topo"_s << QStringList{u"a"_s, u""_s}
        << QStringList{u"a"_s, u""_s, u"c"_s};
    QTest::newRow("topo sem linhas") << ab << u"topo"_s << QStringList{} << ab;
    QTest::newRow("fim em painel vazio") << QStringList{} << u"fim"_s << ab << ab;
    QTest::newRow("fim após as existentes")
        << QStringList{u"c"_s} << u"fim"_s << ab << QStringList{u"c"_s, u"a"_s, u"b"_s};
    QTest::newRow("fim após linha vazia final")
        << QStringList{u"c"_s, u""_s} << u"fim"_s << ab << QStringList{u"c"_s, u""_s, u"a"_s, u"b"_s};
    QTest::newRow("fim sem linhas") << ab << u"fim"_s << QStringList{} << ab;

    const QStringList existentes = numeradas(0, 3);
    const QStringList muitas = numeradas(100, 20000);
    QTest::newRow("topo 20000") << existentes << u"topo"_s << muitas << muitas + existentes;
    QTest::newRow("fim 20000") << existentes << u"fim"_s << muitas << existentes + muitas;
    QTest::newRow("define 20000") << existentes << u"define"_s << muitas << muitas;
}

void TestEditor::linhas() {
    QFETCH(QStringList, inicial);
    QFETCH(QString, operacao);
    QFETCH(QStringList, bloco);
    QFETCH(QStringList, esperado);

    EditorTexto ed;
    ed.defineLinhas(inicial);
    QCOMPARE(ed.linhas(), inicial);
    QCOMPARE(ed.contaLinhas(), inicial.size());

    // Any operacao other than define or topo means acrescenta, as in the fim rows.
    if (operacao == u"define")
        ed.defineLinhas(bloco);
    else if (operacao == u"topo")
        ed.insereNoTopo(bloco);
    else
        ed.acrescenta(bloco);
    QCOMPARE(ed.linhas(), esperado);
    QCOMPARE(ed.contaLinhas(), esperado.size());

    // What a command writes is not an edit to undo: the history starts afresh.
    QVERIFY(!ed.document()->isUndoAvailable());
    // With no history, the undo changes nothing.
    ed.undo();
    QCOMPARE(ed.linhas(), esperado);
}

void TestEditor::margemAcompanhaNumeroDeLinhas() {
    EditorTexto ed;
    ed.resize(300, 200);
    // The viewport's x offset is the line-number margin width, positive even for an empty editor.
    const int umaLinha = ed.viewport()->x();
    QVERIFY(umaLinha > 0);

    // 20000 lines need five-digit numbers, so the margin must widen.
    ed.defineLinhas(numeradas(0, 20000));
    const int cincoDigitos = ed.viewport()->x();
    QVERIFY(cincoDigitos > umaLinha);

    // A 30-point number font widens it again with the same line count.
    ed.defineFonteNumeros(QFont(u"Liberation Mono"_s, 30));
    QVERIFY(ed.viewport()->x() > cincoDigitos);
}

void TestEditor::saiuDoEditor_data() {
    QTest::addColumn<Qt::FocusReason>("motivo");
    QTest::addColumn<bool>("emite");

    // Focus lost by tab, backtab, click or program emits; a popup opening or another window taking
    // focus does not.
    QTest::newRow("tab") << Qt::TabFocusReason << true;
    QTest::newRow("shift+tab") << Qt::BacktabFocusReason << true;
    QTest::newRow("clique") << Qt::MouseFocusReason << true;
    QTest::newRow("programa") << Qt::OtherFocusReason << true;
    QTest::newRow("menu") << Qt::PopupFocusReason << false;
    QTest::newRow("outra janela") << Qt::ActiveWindowFocusReason << false;
}

void TestEditor::saiuDoEditor() {
    QFETCH(Qt::FocusReason, motivo);
    QFETCH(bool, emite);

    EditorTexto ed;
    QSignalSpy saiu(&ed, &EditorTexto::saiuDoEditor);
    // The FocusOut event is sent straight to the editor, so no real focus change or shown window
    // is needed.
    QFocusEvent ev(QEvent::FocusOut, motivo);
    QApplication::sendEvent(&ed, &ev);
    QCOMPARE(saiu.count(), emite ? 1 : 0);
}

void TestEditor::focoRealEAtalhosComDoisPaineis() {
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* primeiro = new EditorTexto;
    auto* segundo = new EditorTexto;
    auto* campo = new QLineEdit;
    layout->addWidget(primeiro);
    layout->addWidget(segundo);
    layout->addWidget(campo);
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));

    primeiro->defineLinhas({u"a"_s});
    segundo->defineLinhas({u"b"_s});
    primeiro->setFocus();
    QTRY_VERIFY(primeiro->hasFocus());
    // The spy starts after focus is set, so only later focus changes are counted.
    QSignalSpy saiu(primeiro, &EditorTexto::saiuDoEditor);

    // Both panes carry the same shortcuts; the keys still reach the focused one only.
    QTest::keyClicks(primeiro, u"xy"_s);
    // One Ctrl+Z takes away the typed "xy" at once; Shift+Ctrl+Z then puts it back in front of
    // "a".
    QTest::keyClick(primeiro, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(primeiro->toPlainText(), u"a"_s);
    QTest::keyClick(primeiro, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(primeiro->toPlainText(), u"xya"_s);
    QTest::keyClick(primeiro, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(primeiro->textCursor().selectedText(), u"xya"_s);
    // The second editor, holding the same shortcuts, must neither select nor change its text.
    QVERIFY(!segundo->textCursor().hasSelection());
    QCOMPARE(segundo->toPlainText(), u"b"_s);

    // Opening the context menu is not leaving the pane; moving to another control is.
    QVERIFY(menuDoCliqueDireito(*primeiro));
    QCOMPARE(saiu.count(), 0);
    // The offscreen platform does not hand activation and focus back when a popup closes.
    janela.activateWindow();
    primeiro->setFocus();
    QTRY_VERIFY(primeiro->hasFocus());
    campo->setFocus();
    QTRY_VERIFY(campo->hasFocus());
    // Moving focus to the line edit gives the single emission, after the menu gave none.
    QCOMPARE(saiu.count(), 1);
}

void TestEditor::atalhosDaBarraDeMenusSoNoPainelComFoco() {
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* barra = new QMenuBar;
    QMenu* editar = barra->addMenu(u"&Editar"_s);
    auto* painel = new EditorTexto;
    auto* botao = new QPushButton(u"&Gerar"_s);
    layout->setMenuBar(barra);
    layout->addWidget(painel);
    layout->addWidget(botao);
    // The menu bar's Editar menu has no object name, so the editor's entries, Ctrl+A among them,
    // are appended to it.
    painel->setPopupMenu(editar);
    painel->defineLinhas({u" 01 02 03"_s});
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));

    botao->setFocus();
    QTRY_VERIFY(botao->hasFocus());
    // Ctrl+A while the button has focus must not select the editor's text, though the shortcut
    // sits in the window's menu bar.
    QTest::keyClick(botao, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!painel->textCursor().hasSelection());

    painel->setFocus();
    QTRY_VERIFY(painel->hasFocus());
    QTest::keyClick(painel, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(painel->textCursor().selectedText(), u" 01 02 03"_s);
}

void TestEditor::shiftEnterCriaLinhaNova() {
    EditorTexto ed;
    QTest::keyClicks(&ed, u"01"_s);
    // Shift+Return must start a new line that linhas() and contaLinhas() count as separate.
    QTest::keyClick(&ed, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&ed, u"02"_s);
    QCOMPARE(ed.linhas(), (QStringList{u"01"_s, u"02"_s}));
    QCOMPARE(ed.contaLinhas(), 2);
}

QTEST_MAIN(TestEditor)
#include "test_editor.moc"
