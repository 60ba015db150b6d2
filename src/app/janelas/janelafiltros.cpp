/*
 * Runs the filter editor window: a visible list of filter names is paired row by row with a hidden
 * list of their codes, and the panes on the right edit one entry at a time (kind, min/max bounds,
 * the 100-cell number selector, and the X/Y pair of the two-set conditionals). An entry is built
 * from the controls by `entradaAtual` and `montaCodigo`, and it is read back into them by
 * `leCodigo` and `selecionaEntrada`. The flag `carregando_` is raised around every programmatic
 * change to the lists, so their row handlers do not reload entries partway through. Files go
 * through `.kbf` text lines, and analysis is drawn as a bar chart. Incremental generation runs on
 * the main window's runner and hands over tickets on each tick.
 */
#include "app/janelas/janelafiltros.h"

#include "app/comum/controles.h"

#include "app/comum/dialogos.h"
#include "app/comum/trabalho.h"
#include "platform/texto.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace kembra {

namespace {

// Converts to std::string through toStdString (UTF-8), the form the core functions take.
std::string ss(const QString& s) { return s.toStdString(); }

// The messages are kept as UTF-8 literals and go through QString::fromUtf8 where they are shown,
// because they contain accented letters.
const char* const msgIncompleto = "O filtro está incompleto para ser cadastrado.";
const char* const msgCasa = "Selecione uma casa.";
const char* const msgPosicao = "Selecione uma posição.";
const char* const msgNome = "Atribua um nome que identifique o filtro.";
// " | " separates the name from the code in a .kbf line.
const char* const msgSemNumero = "Tem que selecionar algum número antes.";
const char* const msgNaoSalvo = "Arquivo não pode ser salvo. Verifique as permissões.";
const char* const msgNaoAberto = "Arquivo não pode ser aberto.";
const char* const msgSemManter =
    "Crie e ative filtros com a opção MANTER para poder usar esta funcionalidade.";
const char* const msgNovo =
    "Tem certeza que deseja iniciar um novo filtro? Caso sim, tudo que está no Editor de "
    "Filtros será limpo.";
// File-dialog filter: .kbf in either letter case, or any file.
const char* const filtroKbf = "Filtro KEMBRA (*.kbf *.KBF);;Todos (*.*)";

// A horizontal scroll bar used as a value slider for the bounds and the hit count; the minimum
// width keeps it usable in a narrow pane.
QScrollBar* barra(const char* nome, const QString& dica) {
    auto* b = new QScrollBar(Qt::Horizontal);
    b->setObjectName(QLatin1StringView(nome));
    b->setToolTip(dica);
    b->setMinimumWidth(90);
    return b;
}

// Clears number n from a two-word mask: 1..64 live in `lo` at bit n-1, and 65..128 live in `hi` at
// bit n-65. For example, n=70 clears bit 5 of `hi`. n must be at least 1, and the callers here
// pass 1..100.
void desmarca(Mascara& m, int n) {
    if (n <= 64)
        m.lo &= ~(std::uint64_t{1} << (n - 1));
    else
        m.hi &= ~(std::uint64_t{1} << (n - 65));
}

// Both lists get one of these per entry, so a row's check state exists in each list.
QListWidgetItem* novoItem(const QString& texto, bool marcado) {
    auto* i = new QListWidgetItem(texto);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    return i;
}

// Removes every "(OU)" marker and trims, so `condicionalOu` can append exactly one. For example,
// "PARES (OU)" gives "PARES".
QString semOu(QString nome) {
    nome.remove(QStringLiteral("(OU)"));
    return nome.trimmed();
}

} // namespace

// The widget is a top-level window even when it has a parent; a default random source is set until
// another is given.
JanelaFiltros::JanelaFiltros(LigacaoFiltros& principal, QWidget* parent)
    : QWidget(parent, Qt::Window), principal_(principal), rng_(std::make_unique<AleatorioPadrao>()) {
    setObjectName(QStringLiteral("frmReducao"));
    setWindowTitle(QStringLiteral("KEMBRA - Editor de Filtros"));
    montaJanela();

    // The status timer is built after `montaJanela` because its handler writes `status_`, which
    // the layout creates.
    relogioStatus_ = new QTimer(this);
    relogioStatus_->setObjectName(QStringLiteral("Timer1"));
    relogioStatus_->setInterval(5000);
    // Puts the "." placeholder back 5 s after a temporary status and stops itself, so it fires
    // once per `defineStatus(..., true)`.
    connect(relogioStatus_, &QTimer::timeout, this, [this] {
        status_->setText(QStringLiteral("."));
        status_->setToolTip(QStringLiteral("."));
        relogioStatus_->stop();
    });

    // The kind goes first so the bars have their ranges before `defineLimites` sets and clamps the
    // values. Together the two calls leave the radio, ranges and mirror labels consistent.
    selecionaTipo(TipoFiltro::Manter);
    defineLimites(0, 0);
}

// Nothing here is freed explicitly; the two steps only keep handlers and the worker from touching
// the window as it goes.
JanelaFiltros::~JanelaFiltros() {
    // Destroying the focused field ends its editing: its handlers must not run on a half-destroyed window.
    for (QObject* filho : findChildren<QObject*>())
        filho->disconnect(this);
    // The worker reads the random source and the entries: let it end before they go away.
    if (gerando_) {
        // Stops through the main window's runner, because that is where `geraIncremental` started
        // the job.
        principal_.executor().para();
        // Each pass blocks up to 50 ms for events. The loop ends only when `fimIncremental` runs
        // as the runner's end callback and clears `gerando_`.
        while (gerando_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

// ---- Layout ----

void JanelaFiltros::montaJanela() {
    // Layout from top to bottom: the pane splitter, the command row, the status label, and the
    // hidden "(OU)" panel.
    auto* v = new QVBoxLayout(this);
    // Four panes side by side, each scrolling on its own: on a laptop screen the window fits and every
    // command stays reachable; the splitter gives room to the pane in use.
    auto* topo = new QSplitter(Qt::Horizontal);
    topo->setObjectName(QStringLiteral("divisorEditor"));
    topo->setChildrenCollapsible(false);
    auto* direitaPainel = new QWidget;
    auto* direita = new QVBoxLayout(direitaPainel);
    direita->setContentsMargins(0, 0, 0, 0);
    direita->addWidget(montaLimites());
    direita->addWidget(montaSeletor());
    direita->addStretch(1);
    // The braced list is built before `montaBotoes` runs below; `montaAnalise` creates
    // `grupoIncremental_`, which the command row then places.
    for (QWidget* painel : {montaLista(), montaTipos(), direitaPainel, montaAnalise()}) {
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(painel);
        area->setMinimumWidth(160);
        topo->addWidget(area);
    }
    // Initial widths in pane order: list, kinds, bounds with selector, analysis.
    topo->setSizes({200, 490, 320, 230});
    v->addWidget(topo, 1);
    // Must follow `montaAnalise`: `montaBotoes` adds `grupoIncremental_`, which would still be
    // null before.
    v->addWidget(montaBotoes());

    // "." is the blank placeholder, the same text the status timer restores.
    status_ = rotulo("sLabel11", QStringLiteral("."));
    status_->setToolTip(QStringLiteral("."));
    v->addWidget(status_);

    // The hidden panel of the "(OU)" marker.
    painelOu_ = new QWidget;
    painelOu_->setObjectName(QStringLiteral("sPanel5"));
    auto* h5 = new QHBoxLayout(painelOu_);
    opcaoOu_ = new QRadioButton(QStringLiteral("Condicional (OU)"));
    opcaoOu_->setObjectName(QStringLiteral("sRadioButtonOu"));
    opcaoE_ = new QRadioButton(QStringLiteral("Condicional (E)"));
    opcaoE_->setObjectName(QStringLiteral("sRadioButtonE"));
    // "E" is the default, so a fresh name gets no "(OU)" suffix when the name field is left. These
    // radios keep working while hidden, because `saiDoNome` and `selecionaEntrada` read and set
    // them.
    opcaoE_->setChecked(true);
    h5->addWidget(opcaoOu_);
    h5->addWidget(opcaoE_);
    connect(opcaoOu_, &QRadioButton::clicked, this, &JanelaFiltros::condicionalOu);
    connect(opcaoE_, &QRadioButton::clicked, this, &JanelaFiltros::condicionalE);
    v->addWidget(painelOu_);
    painelOu_->hide();
    resize(1280, 700);
}

// Row i of `listaNomes_` and row i of `listaCodigos_` are the same filter; every edit below
// changes both at the same row to keep that pairing.
QWidget* JanelaFiltros::montaLista() {
    auto* g = new QGroupBox(QStringLiteral("Filtros cadastrados"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(new QLabel(QStringLiteral("Nome do filtro:")));
    auto* linhaNome = new QHBoxLayout;
    campoNome_ = new QLineEdit;
    campoNome_->setObjectName(QStringLiteral("sEdit2"));
    campoNome_->setToolTip(QStringLiteral("Defina o nome para o filtro."));
    // Names are cut at 50 characters.
    campoNome_->setMaxLength(50);
    // Leaving the field puts the name in upper case and applies the "(OU)" choice (see
    // `saiDoNome`).
    connect(campoNome_, &QLineEdit::editingFinished, this, &JanelaFiltros::saiDoNome);
    linhaNome->addWidget(campoNome_, 1);
    // Its visibility is the unsaved-changes state: `alterado` reads it and `mostraAlterado` sets
    // it.
    marcaAlterado_ = rotulo("Label1", QStringLiteral("*"));
    marcaAlterado_->setToolTip(QStringLiteral("Alteração detectada! Salve seu filtro."));
    marcaAlterado_->setStyleSheet(QStringLiteral("QLabel{color:#c62828;font-weight:bold;font-size:16px;}"));
    marcaAlterado_->hide();
    linhaNome->addWidget(marcaAlterado_);
    v->addLayout(linhaNome);

    listaNomes_ = new QListWidget;
    listaNomes_->setObjectName(QStringLiteral("bsSkinCheckListBox2"));
    listaNomes_->setSelectionMode(QAbstractItemView::SingleSelection);
    v->addWidget(listaNomes_, 1);
    // Parented to the group so it is owned and destroyed with it, although it is never added to
    // the layout.
    listaCodigos_ = new QListWidget(g);
    listaCodigos_->setObjectName(QStringLiteral("bsSkinCheckListBox1"));
    listaCodigos_->hide();
    // Fires on any item change, programmatic ones included; copying every mark again is harmless,
    // so it does not check `carregando_`.
    connect(listaNomes_, &QListWidget::itemChanged, this, [this](QListWidgetItem*) { copiaMarcas(); });
    // Loads the entry that became current, except while the lists are rebuilt under `carregando_`.
    connect(listaNomes_, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (!carregando_ && linha >= 0) selecionaEntrada(linha);
    });
    // A click on the entry already selected loads it again.
    connect(listaNomes_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        // The equality test keeps a click that also changed the row from loading the entry twice;
        // `currentRowChanged` already did it.
        if (!carregando_ && i && i == listaNomes_->currentItem()) selecionaEntrada(listaNomes_->row(i));
    });

    auto* grade = new QGridLayout;
    auto* cadastrar = botao("botaoCadastrarFiltro", QStringLiteral("Cadastrar Filtro"));
    auto* alterar = botao("botaoAlterarFiltro", QStringLiteral("Alterar filtro selecionado"));
    auto* apagar = botao("botaoApagarFiltro", QStringLiteral("Apagar filtro selecionado"));
    auto* cima = botao("botaoMoverParaCima", QStringLiteral("Mover para Cima"));
    auto* baixo = botao("botaoMoverParaBaixo", QStringLiteral("Mover para Baixo"));
    auto* todos = botao("botaoMarcarTodos", QStringLiteral("Marcar Todos"));
    auto* nenhum = botao("botaoDesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    // One command a row: the list pane stays narrow.
    int linha = 0;
    // One button per row in column 0, rows 0 to 6.
    for (QPushButton* b : {cadastrar, alterar, apagar, cima, baixo, todos, nenhum}) grade->addWidget(b, linha++, 0);
    grade->setVerticalSpacing(2);
    v->addLayout(grade);
    connect(cadastrar, &QPushButton::clicked, this, &JanelaFiltros::cadastraFiltro);
    connect(alterar, &QPushButton::clicked, this, &JanelaFiltros::alteraFiltro);
    connect(apagar, &QPushButton::clicked, this, &JanelaFiltros::apagaFiltro);
    connect(cima, &QPushButton::clicked, this, &JanelaFiltros::moveParaCima);
    connect(baixo, &QPushButton::clicked, this, &JanelaFiltros::moveParaBaixo);
    connect(todos, &QPushButton::clicked, this, &JanelaFiltros::marcaTodos);
    connect(nenhum, &QPushButton::clicked, this, &JanelaFiltros::desmarcaTodos);
    return g;
}

// One radio per kind from `tiposEditor`; its button id and its slot in `radios_` are the kind's
// number, so `selecionaTipo` finds it by `codigoDe`.
QWidget* JanelaFiltros::montaTipos() {
    auto* g = new QGroupBox(QStringLiteral("Tipo de filtro"));
    auto* grade = new QGridLayout(g);
    grade->setVerticalSpacing(2);
    auto* grupo = new QButtonGroup(this);
    grupo->setExclusive(true);
    for (const auto& t : tiposEditor()) {
        const QByteArray nome = "sRadioButton" + QByteArray::number(codigoDe(t.codigo));
        auto* r = new QRadioButton(qs(t.legenda));
        r->setObjectName(QString::fromLatin1(nome));
        // A tooltip only when the hint text is non-empty.
        if (*t.dica) r->setToolTip(qs(t.dica));
        grupo->addButton(r, codigoDe(t.codigo));
        radios_[static_cast<std::size_t>(codigoDe(t.codigo))] = r;
        const int i = codigoDe(t.codigo) - 1;
        // Laid out in columns of 17, with number c at row (c-1)%17 and column (c-1)/17. For
        // example, kind 18 goes to row 0, column 1.
        grade->addWidget(r, i % 17, i / 17);
        const TipoFiltro tipo = t.codigo;
        // The kind is captured by value, so each radio selects its own kind.
        connect(r, &QRadioButton::clicked, this, [this, tipo] { selecionaTipo(tipo); });
    }
    return g;
}

// Each bound has a bar, a label mirror and a spin edit. The bar holds the value, and the other two
// follow it through `aplicaLimiteMinimo`/`aplicaLimiteMaximo`.
QWidget* JanelaFiltros::montaLimites() {
    auto* g = new QGroupBox(QStringLiteral("Limites"));
    auto* grade = new QGridLayout(g);
    barraMinimo_ = barra("sScrollBar1", QStringLiteral("Define o total mínimo do filtro."));
    barraMaximo_ = barra("sScrollBar2", QStringLiteral("Define o total máximo do filtro."));
    valorMinimo_ = rotulo("sLabel3", QStringLiteral("0"));
    valorMaximo_ = rotulo("sLabel4", QStringLiteral("0"));
    valorMinimo_->setMinimumWidth(60);
    valorMaximo_->setMinimumWidth(60);
    campoMinimo_ = new QSpinBox;
    campoMinimo_->setObjectName(QStringLiteral("sSpinEdit1"));
    // Without keyboard tracking, the spin box reports a value only on Enter or when it loses
    // focus, so typing "12" does not first move the bar to 1.
    campoMinimo_->setKeyboardTracking(false);
    campoMaximo_ = new QSpinBox;
    campoMaximo_->setObjectName(QStringLiteral("sSpinEdit2"));
    campoMaximo_->setKeyboardTracking(false);
    grade->addWidget(new QLabel(QStringLiteral("Mínimo")), 0, 0);
    grade->addWidget(barraMinimo_, 0, 1);
    grade->addWidget(valorMinimo_, 0, 2);
    grade->addWidget(campoMinimo_, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Máximo")), 1, 0);
    grade->addWidget(barraMaximo_, 1, 1);
    grade->addWidget(valorMaximo_, 1, 2);
    grade->addWidget(campoMaximo_, 1, 3);
    // Moving a bar updates its label and spin box and keeps the minimum no greater than the
    // maximum.
    connect(barraMinimo_, &QScrollBar::valueChanged, this, &JanelaFiltros::aplicaLimiteMinimo);
    connect(barraMaximo_, &QScrollBar::valueChanged, this, &JanelaFiltros::aplicaLimiteMaximo);
    // Leaving a spin edit (or Enter) moves its bar to its value.
    connect(campoMinimo_, &QSpinBox::valueChanged, barraMinimo_, &QScrollBar::setValue);
    // The chain spin → bar → `aplicaLimiteMaximo` → spin ends there, because that last write is
    // done under a signal blocker.
    connect(campoMaximo_, &QSpinBox::valueChanged, barraMaximo_, &QScrollBar::setValue);

    // The hit-count row is visible only for the `AcertosConferencia` kind (see `selecionaTipo`).
    // `entradaAtual` reads the bar and the label mirrors it.
    painelAcertos_ = new QWidget;
    painelAcertos_->setObjectName(QStringLiteral("sPanel7"));
    auto* h = new QHBoxLayout(painelAcertos_);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Qtd de acertos")));
    barraAcertos_ = barra("sScrollBar3", QStringLiteral("Qtd de acertos"));
    barraAcertos_->setRange(0, 20);
    h->addWidget(barraAcertos_, 1);
    valorAcertos_ = rotulo("sLabel5", QStringLiteral("0"));
    valorAcertos_->setMinimumWidth(30);
    h->addWidget(valorAcertos_);
    connect(barraAcertos_, &QScrollBar::valueChanged, this,
            [this](int v) { valorAcertos_->setText(QString::number(v)); });
    grade->addWidget(painelAcertos_, 2, 0, 1, 4);
    return g;
}

// The selector has 100 cells in a 10×10 grid, with number n at row (n-1)/10 and column (n-1)%10.
// For example, 37 sits at row 3, column 6. `casas_` is indexed by the number itself, so slot 0 is
// never used.
QWidget* JanelaFiltros::montaSeletor() {
    auto* g = new QGroupBox;
    auto* v = new QVBoxLayout(g);
    tituloSeletor_ = rotulo("sLabel8", QStringLiteral("Seletor de números"));
    tituloSeletor_->setStyleSheet(QStringLiteral("QLabel{font-weight:bold;}"));
    v->addWidget(tituloSeletor_);

    gradeNumeros_ = new QWidget;
    gradeNumeros_->setObjectName(QStringLiteral("StringGrid1"));
    auto* grade = new QGridLayout(gradeNumeros_);
    grade->setSpacing(1);
    grade->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= 100; ++n) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("sCasa%1").arg(n));
        b->setText(qs(doisdigitos(n)));
        b->setFixedSize(28, 22);
        b->setAutoRaise(false);
        casas_[static_cast<std::size_t>(n)] = b;
        grade->addWidget(b, (n - 1) / 10, (n - 1) % 10);
        connect(b, &QToolButton::clicked, this, [this, n] { clicaCasa(n); });
        // Paints the cell from `selecao_` as it stands during construction.
        pintaCasa(n);
    }
    v->addWidget(gradeNumeros_);

    campoNumeros_ = new QLineEdit;
    campoNumeros_->setObjectName(QStringLiteral("sEdit1"));
    campoNumeros_->setToolTip(
        QStringLiteral("Digite aqui as dezenas para o filtro. São dezenas representadas pela cor azul "
                       "oceano no seletor de dezenas."));
    // The field holds up to 100 two-digit numbers: digits and blanks, 299 characters at most.
    campoNumeros_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), campoNumeros_));
    campoNumeros_->setMaxLength(299);
    // On leaving, the text is parsed into `selecao_` and then rewritten from it, so the field
    // always ends in `textoDoCampo`'s form.
    connect(campoNumeros_, &QLineEdit::editingFinished, this, &JanelaFiltros::saiDosNumeros);
    v->addWidget(campoNumeros_);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Selecionados:")));
    selecionados_ = rotulo("Label3", QStringLiteral("0"));
    linha->addWidget(selecionados_);
    linha->addStretch(1);
    auto* limpar = botao("botaoLimparSeletor", QStringLiteral("Limpar seletor"));
    connect(limpar, &QPushButton::clicked, this, &JanelaFiltros::limpaSeletor);
    linha->addWidget(limpar);
    v->addLayout(linha);

    auto* linhaPadrao = new QHBoxLayout;
    linhaPadrao->addWidget(new QLabel(QStringLiteral("Padrão:")));
    caixaPadroes_ = new QComboBox;
    caixaPadroes_->setObjectName(QStringLiteral("sComboBox1"));
    // `activated` comes only from a user choice, so refilling the box in `atualizaPadroes` never
    // loads a pattern.
    connect(caixaPadroes_, &QComboBox::activated, this, &JanelaFiltros::selecionaPadrao);
    linhaPadrao->addWidget(caixaPadroes_, 1);
    auto* atualizar = botao("botaoAtualizarLista", QStringLiteral("Atualizar lista"));
    connect(atualizar, &QPushButton::clicked, this, &JanelaFiltros::atualizaPadroes);
    linhaPadrao->addWidget(atualizar);
    v->addLayout(linhaPadrao);

    // X/Y panel of the two-set conditionals.
    painelCondicao_ = new QGroupBox;
    painelCondicao_->setObjectName(QStringLiteral("sPanel6"));
    auto* g6 = new QGridLayout(painelCondicao_);
    opcaoX_ = new QRadioButton(QStringLiteral("Se tem"));
    opcaoX_->setObjectName(QStringLiteral("sRadioButtonX"));
    // X is edited first by default.
    opcaoX_->setChecked(true);
    opcaoY_ = new QRadioButton(QStringLiteral("Então não pode"));
    opcaoY_->setObjectName(QStringLiteral("sRadioButtonY"));
    condicaoX_ = rotulo("sLabel14", QString());
    condicaoY_ = rotulo("sLabel15", QString());
    condicaoX_->setWordWrap(true);
    condicaoY_->setWordWrap(true);
    auto* cadastra = botao("botaoCadastraAltera", QStringLiteral("Cadastra / Altera"));
    g6->addWidget(opcaoX_, 0, 0);
    g6->addWidget(condicaoX_, 0, 1);
    g6->addWidget(opcaoY_, 1, 0);
    g6->addWidget(condicaoY_, 1, 1);
    g6->addWidget(cadastra, 2, 0, 1, 2);
    g6->setColumnStretch(1, 1);
    connect(opcaoX_, &QRadioButton::clicked, this, [this] { selecionaCondicao(0); });
    connect(opcaoY_, &QRadioButton::clicked, this, [this] { selecionaCondicao(1); });
    connect(cadastra, &QPushButton::clicked, this, &JanelaFiltros::cadastraCondicao);
    v->addWidget(painelCondicao_);
    return g;
}

// The analysis group (chart, text, coverage, button) is shown only for kinds where `mostraAnalise`
// allows it. The incremental group is created here but placed in the bottom row by `montaBotoes`.
QWidget* JanelaFiltros::montaAnalise() {
    auto* coluna = new QWidget;
    auto* v = new QVBoxLayout(coluna);
    v->setContentsMargins(0, 0, 0, 0);
    painelAnalise_ = new QGroupBox(QStringLiteral("Análise"));
    painelAnalise_->setObjectName(QStringLiteral("sPanel4"));
    auto* a = new QVBoxLayout(painelAnalise_);
    auto* grafico = new QChart;
    grafico->legend()->hide();
    grafico->setMargins(QMargins(2, 2, 2, 2));
    grafico_ = new QChartView(grafico);
    grafico_->setObjectName(QStringLiteral("DBChart1"));
    grafico_->setMinimumHeight(220);
    a->addWidget(grafico_, 2);
    textoAnalise_ = new QPlainTextEdit;
    textoAnalise_->setObjectName(QStringLiteral("sMemo1"));
    textoAnalise_->setReadOnly(true);
    a->addWidget(textoAnalise_, 1);
    auto* cob = new QHBoxLayout;
    cob->addWidget(new QLabel(QStringLiteral("Cobertura:")));
    cobertura_ = rotulo("sLabel13", QString());
    cobertura_->setStyleSheet(QStringLiteral("QLabel{font-weight:bold;}"));
    cob->addWidget(cobertura_, 1);
    a->addLayout(cob);
    auto* analisa =
        botao("botaoAnalise", QStringLiteral("Análise do filtro selecionado"),
              QStringLiteral("Para que seja gerada a análise do filtro deve-se carregar os resultados da "
                             "modalidade lotérica antes."));
    connect(analisa, &QPushButton::clicked, this, &JanelaFiltros::analisaFiltro);
    a->addWidget(analisa);
    v->addWidget(painelAnalise_, 100);

    auto* inc = new QGroupBox(QStringLiteral("Geração incremental"));
    auto* vi = new QHBoxLayout(inc);
    vi->setContentsMargins(6, 2, 6, 2);
    botaoGerarIncremental_ =
        botao("botaoGerarIncremental", QStringLiteral("Gerar combinações incrementais pelo MANTER"));
    botaoPararProcessamento_ = botao("botaoPararProcessamento", QStringLiteral("Parar processamento"));
    // Stays disabled until a run starts; `geraIncremental` and `fimIncremental` toggle it.
    botaoPararProcessamento_->setEnabled(false);
    connect(botaoGerarIncremental_, &QPushButton::clicked, this, &JanelaFiltros::geraIncremental);
    connect(botaoPararProcessamento_, &QPushButton::clicked, this, &JanelaFiltros::paraIncremental);
    vi->addWidget(botaoGerarIncremental_);
    vi->addWidget(botaoPararProcessamento_);
    // Beside the file commands at the bottom, where the width is to spare.
    grupoIncremental_ = inc;
    v->addStretch(1); // takes the room of the analysis panel while it is hidden
    return coluna;
}

QWidget* JanelaFiltros::montaBotoes() {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    auto* novo = botao("botaoNovoFiltro", QStringLiteral("Novo Filtro"));
    auto* abrir = botao("botaoAbrirFiltro", QStringLiteral("Abrir Filtro"));
    auto* salvar = botao("botaoSalvarFiltro", QStringLiteral("Salvar Filtro"));
    // When checked, opening a file appends its entries instead of replacing the list.
    naoLimpar_ = new QCheckBox(QStringLiteral("Não limpar ao abrir"));
    naoLimpar_->setObjectName(QStringLiteral("sCheckBox1"));
    botaoAplicar_ = botao("botaoAplicarFiltro", QStringLiteral("Aplicar filtro"),
                          QStringLiteral("Defina os filtros no Editor de Filtros."));
    h->addWidget(novo);
    h->addWidget(abrir);
    h->addWidget(salvar);
    h->addWidget(naoLimpar_);
    h->addStretch(1);
    h->addWidget(grupoIncremental_);
    h->addWidget(botaoAplicar_);
    connect(novo, &QPushButton::clicked, this, &JanelaFiltros::novoFiltro);
    connect(abrir, &QPushButton::clicked, this, &JanelaFiltros::abreFiltro);
    connect(salvar, &QPushButton::clicked, this, &JanelaFiltros::salvaFiltro);
    connect(botaoAplicar_, &QPushButton::clicked, this, &JanelaFiltros::aplicaFiltro);
    return w;
}

// ---- The list ----

std::vector<ItemFiltro> JanelaFiltros::itens() const {
    // Pairs rows up to the shorter list. The active state comes from the name list's mark, because
    // the code list only carries copies of it.
    std::vector<ItemFiltro> r;
    const int n = std::min(listaNomes_->count(), listaCodigos_->count());
    r.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto* nome = listaNomes_->item(i);
        r.push_back(
            {{ss(nome->text()), ss(listaCodigos_->item(i)->text())}, nome->checkState() == Qt::Checked});
    }
    return r;
}

// Rebuilt under `carregando_` so clearing and refilling do not load entries through
// `currentRowChanged`.
void JanelaFiltros::defineItens(const std::vector<ItemFiltro>& itens) {
    carregando_ = true;
    listaNomes_->clear();
    listaCodigos_->clear();
    for (const auto& i : itens) {
        listaNomes_->addItem(novoItem(qs(i.filtro.nome), i.ativo));
        listaCodigos_->addItem(novoItem(qs(i.filtro.codigo), i.ativo));
    }
    carregando_ = false;
}

void JanelaFiltros::acrescentaFiltro(const TFiltro& f) {
    carregando_ = true;
    // New entries from a file always arrive unchecked, whatever they were when saved.
    listaNomes_->addItem(novoItem(qs(f.nome), false));
    listaCodigos_->addItem(novoItem(qs(f.codigo), false));
    carregando_ = false;
}

bool JanelaFiltros::alterado() const {
    return !marcaAlterado_->isHidden();
}

void JanelaFiltros::mostraAlterado(bool visivel) {
    marcaAlterado_->setVisible(visivel);
}

// A temporary text restarts the 5 s timer. A non-temporary one does not stop a timer already
// running, so it is also reset to "." when that timer fires.
void JanelaFiltros::defineStatus(const QString& texto, bool temporario) {
    status_->setText(texto);
    status_->setToolTip(texto);
    if (temporario) relogioStatus_->start();
}

void JanelaFiltros::copiaMarcas() {
    const int n = std::min(listaNomes_->count(), listaCodigos_->count());
    for (int i = 0; i < n; ++i)
        listaCodigos_->item(i)->setCheckState(listaNomes_->item(i)->checkState());
}

// Uses the selection, not the current row; gives -1 when nothing is selected.
int JanelaFiltros::linhaSelecionada() const {
    const auto sel = listaNomes_->selectedItems();
    if (!sel.isEmpty()) return listaNomes_->row(sel.first());
    return -1;
}

// The bounds are read from the label mirrors, the numbers from the trimmed field text, and X/Y
// from the tooltips that hold their encoded form.
EntradaEditor JanelaFiltros::entradaAtual() const {
    EntradaEditor e;
    e.tipo = tipo_;
    e.minimo = valorMinimo_->text().toInt();
    e.maximo = valorMaximo_->text().toInt();
    e.numeros = ss(campoNumeros_->text().trimmed());
    e.acertos = barraAcertos_->value();
    e.x = ss(condicaoX_->toolTip());
    e.y = ss(condicaoY_->toolTip());
    return e;
}

// The checks run in order and stop at the first failure, which shows one message. `alteraFiltro`
// passes false, so an entry can be changed while its X/Y are incomplete. The position kinds need
// exactly one selected cell.
bool JanelaFiltros::validaEntrada(bool exigeXY) {
    if (exigeXY && ehCondicaoXY(tipo_) &&
        (condicaoX_->toolTip().isEmpty() || condicaoY_->toolTip().isEmpty())) {
        dialogos::mensagem(this, QString::fromUtf8(msgIncompleto));
        return false;
    }
    if (tipo_ == TipoFiltro::LimitaPosicao && contaCasas() != 1) {
        dialogos::mensagem(this, QString::fromUtf8(msgCasa));
        return false;
    }
    if (tipo_ == TipoFiltro::FalhaPosicionada && contaCasas() != 1) {
        dialogos::mensagem(this, QString::fromUtf8(msgPosicao));
        return false;
    }
    if (campoNome_->text().trimmed().isEmpty()) {
        dialogos::mensagem(this, QString::fromUtf8(msgNome));
        campoNome_->setFocus();
        return false;
    }
    if (!nomeLegivel(ss(campoNome_->text()))) {
        dialogos::mensagem(this, QString::fromUtf8(msgNomeComSeparador));
        campoNome_->setFocus();
        return false;
    }
    return true;
}

void JanelaFiltros::cadastraFiltro() {
    // Pressing the button leaves the fields first, which applies their exit handlers.
    if (campoNumeros_->isEnabled()) saiDosNumeros();
    saiDoNome();
    // The code is built only after the exit handlers have normalized the name and the selection,
    // so it matches what is shown.
    if (!validaEntrada(true)) return;
    carregando_ = true;
    // A new entry is appended at the end, unchecked in both lists.
    listaNomes_->addItem(novoItem(campoNome_->text().trimmed(), false));
    listaCodigos_->addItem(novoItem(qs(montaCodigo(entradaAtual())), false));
    carregando_ = false;
    mostraAlterado(true);
}

// Rewrites the selected row's name and code in place; its check marks stay as they were.
void JanelaFiltros::alteraFiltro() {
    const int linha = linhaSelecionada();
    if (linha < 0) return;
    if (campoNumeros_->isEnabled()) saiDosNumeros();
    saiDoNome();
    if (!validaEntrada(false)) return;
    carregando_ = true;
    listaNomes_->item(linha)->setText(campoNome_->text().trimmed());
    listaCodigos_->item(linha)->setText(qs(montaCodigo(entradaAtual())));
    carregando_ = false;
    mostraAlterado(true);
}

void JanelaFiltros::apagaFiltro() {
    const int linha = linhaSelecionada();
    if (linha < 0) return;
    carregando_ = true;
    // takeItem hands the item back to the caller, so it is deleted here; the same row is removed
    // from both lists to keep them paired.
    delete listaNomes_->takeItem(linha);
    delete listaCodigos_->takeItem(linha);
    carregando_ = false;
    mostraAlterado(true);
}

// Swaps text and check state rather than the items, in both lists, so the pairing by row survives.
// The current row then follows the moved entry without reloading it.
void JanelaFiltros::trocaEntradas(int a, int b) {
    carregando_ = true;
    for (QListWidget* l : {listaNomes_, listaCodigos_}) {
        QListWidgetItem* x = l->item(a);
        QListWidgetItem* y = l->item(b);
        const QString tx = x->text();
        const Qt::CheckState cx = x->checkState();
        x->setText(y->text());
        x->setCheckState(y->checkState());
        y->setText(tx);
        y->setCheckState(cx);
    }
    listaNomes_->setCurrentRow(b);
    carregando_ = false;
    mostraAlterado(true);
}

void JanelaFiltros::moveParaCima() {
    const int linha = linhaSelecionada();
    // Row 0 cannot move up, and -1 means no selection.
    if (linha <= 0) return;
    trocaEntradas(linha, linha - 1);
}

void JanelaFiltros::moveParaBaixo() {
    const int linha = linhaSelecionada();
    // The last row cannot move down.
    if (linha < 0 || linha >= listaNomes_->count() - 1) return;
    trocaEntradas(linha, linha + 1);
}

// Both lists are set directly, so the code list agrees even before `copiaMarcas` runs from
// `itemChanged`.
void JanelaFiltros::marcaTodos() {
    carregando_ = true;
    for (QListWidget* l : {listaNomes_, listaCodigos_})
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(Qt::Checked);
    carregando_ = false;
}

void JanelaFiltros::desmarcaTodos() {
    carregando_ = true;
    for (QListWidget* l : {listaNomes_, listaCodigos_})
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(Qt::Unchecked);
    carregando_ = false;
}

void JanelaFiltros::novoFiltro() {
    // Does nothing unless the user confirms the warning that everything is cleared.
    if (!dialogos::confirma(this, QString::fromUtf8(msgNovo))) return;
    limpaGrade();
    // `limpaGrade` has just written "0" here; it is replaced with the "." placeholder.
    selecionados_->setText(QStringLiteral("."));
    campoNumeros_->clear();
    campoNome_->clear();
    caixaPadroes_->setCurrentIndex(-1);
    carregando_ = true;
    listaNomes_->clear();
    listaCodigos_->clear();
    carregando_ = false;
    // An emptied editor has nothing left to save, so the unsaved mark goes.
    mostraAlterado(false);
}

// ---- Selecting an entry ----

void JanelaFiltros::selecionaEntrada(int linha) {
    // Out-of-range rows, or a row missing from either list, are ignored.
    if (linha < 0 || linha >= listaNomes_->count() || linha >= listaCodigos_->count()) return;
    const QString nome = listaNomes_->item(linha)->text();
    if (nome.contains(QStringLiteral("(OU)")))
        opcaoOu_->setChecked(true);
    else
        opcaoE_->setChecked(true);
    // Making the row current under `carregando_` keeps `currentRowChanged` from calling back into
    // this method.
    if (listaNomes_->currentRow() != linha) {
        carregando_ = true;
        listaNomes_->setCurrentRow(linha);
        carregando_ = false;
    }
    // An unreadable code leaves the kind, bounds and selector as they were; the name and the count
    // below are still loaded.
    const auto e = leCodigo(ss(listaCodigos_->item(linha)->text()));
    if (e) {
        // The kind comes first so the bars have their ranges before the bounds are set and
        // clamped.
        selecionaTipo(e->tipo);
        defineLimites(e->minimo, e->maximo);
        if (e->tipo == TipoFiltro::AcertosConferencia || e->tipo == TipoFiltro::Consecutivos) barraAcertos_->setValue(e->acertos);
        if (ehCondicaoXY(e->tipo)) {
            defineCondicao(0, qs(e->x));
            defineCondicao(1, qs(e->y));
            // Reloads the selector from whichever of X/Y is currently chosen.
            carregaCondicao(opcaoY_->isChecked() ? 1 : 0);
        } else if (e->tipo == TipoFiltro::SequenciaPorDuplo || e->tipo == TipoFiltro::SomaGeral || e->tipo == TipoFiltro::Distancia || e->tipo == TipoFiltro::Consecutivos || e->tipo == TipoFiltro::Agrupamento ||
                   e->tipo == TipoFiltro::Csn || e->tipo == TipoFiltro::AcertosConferencia) {
            // These kinds keep no number selection, so the grid is emptied.
            limpaGrade();
        } else {
            selecao_ = numerosDoCampo(e->numeros);
            atualizaSeletor();
        }
    }
    campoNome_->setText(nome);
    selecionados_->setText(QString::number(contaCasas()));
}

// ---- Kind, bounds and selector ----

void JanelaFiltros::selecionaTipo(TipoFiltro codigo) {
    // Sets the radio, ranges, selector mode, title and panels for the kind. Checking the radio
    // programmatically does not emit `clicked`, so this does not recurse.
    const TipoEditor& t = tipoEditor(codigo);
    tipo_ = codigo;
    if (QRadioButton* r = radios_[static_cast<std::size_t>(codigoDe(codigo))]; !r->isChecked()) r->setChecked(true);
    barraMinimo_->setRange(t.minimo, t.maximo);
    barraMaximo_->setRange(t.minimo, t.maximo);
    // The page step is a twentieth of the range, at least 1. For example, 0..300 gives 15 and
    // 0..10 gives 1.
    barraMinimo_->setPageStep(std::max(1, (t.maximo - t.minimo) / 20));
    barraMaximo_->setPageStep(std::max(1, (t.maximo - t.minimo) / 20));
    {
        // Setting a range can clamp a bar's value, which already updates its mirrors. The spin
        // boxes are blocked here because their `valueChanged` would drive the bars.
        const QSignalBlocker b1(campoMinimo_), b2(campoMaximo_);
        campoMinimo_->setRange(t.minimo, t.maximo);
        campoMaximo_->setRange(t.minimo, t.maximo);
        campoMinimo_->setValue(barraMinimo_->value());
        campoMaximo_->setValue(barraMaximo_->value());
    }
    valorMinimo_->setText(QString::number(barraMinimo_->value()));
    valorMaximo_->setText(QString::number(barraMaximo_->value()));
    switch (t.seletor) {
    case ModoSeletor::Ativo:
        gradeNumeros_->setEnabled(true);
        campoNumeros_->setEnabled(true);
        break;
    case ModoSeletor::Desligado:
        // A kind without a selector also empties it, so no stale numbers reach its code.
        limpaGrade();
        gradeNumeros_->setEnabled(false);
        campoNumeros_->setEnabled(false);
        break;
    case ModoSeletor::SoGrade:
        gradeNumeros_->setEnabled(true);
        campoNumeros_->setEnabled(false);
        break;
    }
    tituloSeletor_->setText(qs(t.titulo));
    // The Csn kind starts with an empty numbers field and a count of 0.
    if (codigo == TipoFiltro::Csn) {
        campoNumeros_->clear();
        selecionados_->setText(QStringLiteral("0"));
    }
    painelAnalise_->setVisible(mostraAnalise(codigo));
    painelCondicao_->setVisible(ehCondicaoXY(codigo));
    // Only the two-set conditionals show the X/Y panel, with kind-specific captions.
    if (ehCondicaoXY(codigo)) {
        const auto legendas = legendasXY(codigo);
        opcaoX_->setText(qs(legendas[0]));
        opcaoY_->setText(qs(legendas[1]));
    }
    painelAcertos_->setVisible(codigo == TipoFiltro::AcertosConferencia);
}

// The minimum is set before the maximum, so the maximum wins when they cross. For example, (5,3)
// from 0..0: min 5 pushes max to 5, then max 3 pulls min to 3, ending at 3..3.
void JanelaFiltros::defineLimites(int minimo, int maximo) {
    barraMinimo_->setValue(minimo);
    barraMaximo_->setValue(maximo);
    // Values equal to the current ones emit nothing: keep the mirrors right anyway.
    aplicaLimiteMinimo(barraMinimo_->value());
    aplicaLimiteMaximo(barraMaximo_->value());
}

// Keeps min ≤ max by raising the maximum bar, which then runs `aplicaLimiteMaximo`. The spin box
// is written under a blocker so it does not feed back into the bar.
void JanelaFiltros::aplicaLimiteMinimo(int v) {
    valorMinimo_->setText(QString::number(v));
    {
        const QSignalBlocker b(campoMinimo_);
        campoMinimo_->setValue(v);
    }
    if (v > barraMaximo_->value()) barraMaximo_->setValue(v);
}

// The mirror of `aplicaLimiteMinimo`: lowers the minimum bar when the maximum drops below it.
void JanelaFiltros::aplicaLimiteMaximo(int v) {
    valorMaximo_->setText(QString::number(v));
    {
        const QSignalBlocker b(campoMaximo_);
        campoMaximo_->setValue(v);
    }
    if (v < barraMinimo_->value()) barraMinimo_->setValue(v);
}

// Only the unselected style greys its text when the grid is disabled.
void JanelaFiltros::pintaCasa(int n) {
    QToolButton* b = casas_[static_cast<std::size_t>(n)];
    // Selected: the system's hot-light blue ("azul oceano") with white text; otherwise white with black text.
    b->setStyleSheet(
        selecao_.tem(n) ? QStringLiteral("QToolButton{background:#0066cc;color:white;font-weight:bold;"
                                         "border:1px solid #004c99;}")
                        : QStringLiteral("QToolButton{background:white;color:black;border:1px solid #b8b8b8;}"
                                         "QToolButton:disabled{color:#a0a0a0;}"));
}

// Called after every change of `selecao_`: it repaints all 100 cells, rewrites the field and the
// count from the selection.
void JanelaFiltros::atualizaSeletor() {
    for (int n = 1; n <= 100; ++n)
        pintaCasa(n);
    campoNumeros_->setText(qs(textoDoCampo(selecao_)));
    selecionados_->setText(QString::number(contaCasas()));
}

void JanelaFiltros::limpaGrade() {
    selecao_ = {};
    atualizaSeletor();
}

void JanelaFiltros::limpaSeletor() {
    limpaGrade();
}

// Toggles a cell, ignoring out-of-range numbers and kinds whose selector is off.
void JanelaFiltros::clicaCasa(int n) {
    if (n < 1 || n > 100) return;
    const ModoSeletor modo = tipoEditor(tipo_).seletor;
    if (modo == ModoSeletor::Desligado) return;
    if (selecao_.tem(n)) {
        desmarca(selecao_, n);
    } else {
        // One cell only for the position kinds: a click that would select a second cell is undone.
        if (modo == ModoSeletor::SoGrade && selecao_.conta() >= 1) return;
        selecao_.marca(n);
    }
    atualizaSeletor();
}

void JanelaFiltros::saiDosNumeros() {
    // Field text to selection and back to field: duplicates and formatting are normalized by the
    // round trip.
    selecao_ = numerosDoCampo(ss(campoNumeros_->text()));
    atualizaSeletor();
}

// Upper-cases the name, then adds or strips the "(OU)" suffix per the radio. For example, "pares"
// with OU checked gives "PARES (OU)".
void JanelaFiltros::saiDoNome() {
    campoNome_->setText(campoNome_->text().toUpper());
    if (opcaoOu_->isChecked())
        condicionalOu();
    else
        condicionalE();
}

void JanelaFiltros::condicionalOu() {
    opcaoOu_->setChecked(true);
    // Stripping first means repeated calls never stack the suffix.
    campoNome_->setText(semOu(campoNome_->text()) + QStringLiteral(" (OU)"));
}

void JanelaFiltros::condicionalE() {
    opcaoE_->setChecked(true);
    campoNome_->setText(semOu(campoNome_->text()));
}

// ---- X/Y of the two-set conditionals ----

void JanelaFiltros::defineCondicao(int qual, const QString& dica) {
    QLabel* l = qual == 0 ? condicaoX_ : condicaoY_;
    l->setToolTip(dica);
    const auto c = leDicaCondicao(ss(dica));
    l->setText(c ? qs(legendaCondicao(*c)) : QString());
}

// An empty or unreadable condition clears the grid but leaves the bounds. A readable one loads its
// bounds and numbers.
void JanelaFiltros::carregaCondicao(int qual) {
    const auto c = leDicaCondicao(ss((qual == 0 ? condicaoX_ : condicaoY_)->toolTip()));
    if (!c) {
        limpaGrade();
        return;
    }
    defineLimites(c->minimo, c->maximo);
    selecao_ = numerosDoCampo(c->numeros);
    atualizaSeletor();
}

void JanelaFiltros::selecionaCondicao(int qual) {
    (qual == 0 ? opcaoX_ : opcaoY_)->setChecked(true);
    carregaCondicao(qual);
}

// Stores the current bounds and selection into X or Y, per the radio. This fills the panel only;
// the filter itself is registered by `cadastraFiltro`.
void JanelaFiltros::cadastraCondicao() {
    if (campoNumeros_->isEnabled()) saiDosNumeros();
    // A condition needs at least one number.
    if (contaCasas() == 0) {
        dialogos::mensagem(this, QString::fromUtf8(msgSemNumero));
        return;
    }
    const CondicaoXY c{barraMinimo_->value(), barraMaximo_->value(), textoDoCampo(selecao_)};
    defineCondicao(opcaoY_->isChecked() ? 1 : 0, qs(dicaCondicao(c)));
}

// ---- Patterns ----

void JanelaFiltros::showEvent(QShowEvent* e) {
    // The pattern list is refreshed every time the window is shown.
    QWidget::showEvent(e);
    atualizaPadroes();
}

// Refills from the main window and keeps the previous choice by its text; `findText` gives -1 when
// it is gone, which leaves no selection.
void JanelaFiltros::atualizaPadroes() {
    const QString atual = caixaPadroes_->currentText();
    const QSignalBlocker b(caixaPadroes_);
    caixaPadroes_->clear();
    for (const auto& p : principal_.padroes())
        caixaPadroes_->addItem(p.first);
    caixaPadroes_->setCurrentIndex(caixaPadroes_->findText(atual));
}

// The patterns are fetched again, so the index matches only while the list is unchanged since the
// last refresh.
void JanelaFiltros::selecionaPadrao(int indice) {
    const auto padroes = principal_.padroes();
    if (indice < 0 || indice >= static_cast<int>(padroes.size())) return;
    QString prefixo;
    // Only MANTER, ELIMINAR and AUSENTES take a pattern; any other kind ignores the choice
    // entirely.
    if (tipo_ == TipoFiltro::Manter)
        prefixo = QStringLiteral("MANTER DE ");
    else if (tipo_ == TipoFiltro::Eliminar)
        prefixo = QStringLiteral("ELIMINAR DE ");
    else if (tipo_ == TipoFiltro::Ausentes)
        prefixo = QStringLiteral("AUSENTES DE ");
    else
        return;
    const auto& p = padroes[static_cast<std::size_t>(indice)];
    selecao_ = numerosDoCampo(ss(p.second));
    atualizaSeletor();
    // For example, MANTER with bounds 2..4 and a pattern named "PRIMOS" gives "MANTER DE 2 A 4 EM
    // PRIMOS".
    campoNome_->setText(prefixo + valorMinimo_->text() + QStringLiteral(" A ") + valorMaximo_->text() +
                        QStringLiteral(" EM ") + p.first);
}

// ---- Files ----

void JanelaFiltros::salvaFiltro() {
    const QString nome = dialogos::salvaArquivo(this, QStringLiteral("Salvar Filtro"), nomeArquivo_,
                                                QString::fromUtf8(filtroKbf));
    // An empty name means the dialog was cancelled.
    if (nome.isEmpty()) return;
    salvaArquivo(nome);
}

// Writes one line per entry, active or not, to the name `nomeArquivoKbf` derives. On failure the
// unsaved mark and the remembered name stay as they were.
bool JanelaFiltros::salvaArquivo(const QString& caminho) {
    const QString nome = qs(nomeArquivoKbf(ss(caminho)));
    QStringList linhas;
    for (const auto& i : itens())
        linhas << qs(linhaKbf(i.filtro));
    if (!gravaArquivoTexto(nome, linhas)) {
        dialogos::mensagem(this, QString::fromUtf8(msgNaoSalvo));
        return false;
    }
    nomeArquivo_ = nome;
    mostraAlterado(false);
    defineStatus(QStringLiteral("Arquivo ") + nome + QStringLiteral(" salvo com sucesso!"), true);
    return true;
}

void JanelaFiltros::abreFiltro() {
    const QString nome =
        dialogos::abreArquivo(this, QStringLiteral("Abrir Filtro"), QString::fromUtf8(filtroKbf));
    if (nome.isEmpty()) return;
    abreArquivo(nome);
}

bool JanelaFiltros::abreArquivo(const QString& caminho) {
    // Without "Não limpar ao abrir", the list is emptied before reading.
    if (!naoLimpar_->isChecked()) {
        carregando_ = true;
        listaNomes_->clear();
        listaCodigos_->clear();
        carregando_ = false;
    }
    // The unsaved mark is cleared and the name remembered before the read, so a file that cannot
    // be read still changes both.
    mostraAlterado(false);
    nomeArquivo_ = caminho;
    QStringList linhas;
    if (!leArquivoTexto(caminho, linhas)) {
        dialogos::mensagem(this, QString::fromUtf8(msgNaoAberto));
        return false;
    }
    std::vector<std::string> l;
    l.reserve(static_cast<std::size_t>(linhas.size()));
    for (const auto& s : linhas)
        l.push_back(ss(s));
    for (const auto& f : filtrosDoKbf(l)) {
        acrescentaFiltro(f);
        // Each entry whose code yields a consecutive-hit count moves the bar; with several, the
        // last one wins.
        if (const auto n = acertosDoConsecutivo(f.codigo)) barraAcertos_->setValue(*n);
    }
    return true;
}

// ---- Aplicar filtro ----

void JanelaFiltros::aplicaFiltro() {
    // The call runs synchronously on this thread; the button is disabled for its duration and the
    // main window's reply is shown as a temporary status.
    botaoAplicar_->setEnabled(false);
    defineStatus(principal_.aplicaFiltroPrincipal(), true);
    botaoAplicar_->setEnabled(true);
}

// ---- Analysis ----

void JanelaFiltros::desenhaAnalise(const AnaliseFiltro& a) {
    QChart* grafico = grafico_->chart();
    grafico->removeAllSeries();
    for (QAbstractAxis* eixo : grafico->axes()) {
        grafico->removeAxis(eixo);
        delete eixo;
    }
    auto* conjunto = new QBarSet(QStringLiteral("Ocorrências"));
    conjunto->setColor(QColor(0x00, 0x66, 0xcc));
    QStringList rotulos;
    long long maior = 0;
    for (std::size_t v = 0; v < a.ocorrencias.size(); ++v) {
        const long long c = a.ocorrencias[v];
        // Only positive counts become bars, labelled by their index. For example, {0,3,0,7} draws
        // "1":3 and "3":7.
        if (c <= 0) continue;
        *conjunto << static_cast<qreal>(c);
        rotulos << QString::number(v);
        maior = std::max(maior, c);
    }
    auto* serie = new QBarSeries;
    serie->append(conjunto);
    grafico->addSeries(serie);
    auto* eixoX = new QBarCategoryAxis;
    eixoX->append(rotulos);
    grafico->addAxis(eixoX, Qt::AlignBottom);
    serie->attachAxis(eixoX);
    auto* eixoY = new QValueAxis;
    // Whole-number ticks: about five steps from 0 to the tallest bar.
    const long long passo = std::max<long long>(1, (maior + 4) / 5);
    const long long topo = std::max<long long>(1, (maior + passo - 1) / passo) * passo;
    eixoY->setRange(0, static_cast<qreal>(topo));
    eixoY->setTickType(QValueAxis::TicksDynamic);
    eixoY->setTickAnchor(0);
    eixoY->setTickInterval(static_cast<qreal>(passo));
    eixoY->setLabelFormat(QStringLiteral("%.0f"));
    grafico->addAxis(eixoY, Qt::AlignLeft);
    serie->attachAxis(eixoY);

    QStringList linhas;
    for (const auto& l : a.linhas)
        linhas << qs(l);
    textoAnalise_->setPlainText(linhas.join(QLatin1Char('\n')));
    cobertura_->setText(qs(textoCobertura(a.cobertos, a.total)));
    // Shows the text again, which `analisaFiltro` hid before drawing.
    textoAnalise_->show();
}

// There are three cases: a single-cell position with results loaded draws the position chart; Csn
// writes only an occurrence count; any other kind with results draws the hits chart.
void JanelaFiltros::analisaFiltro() {
    const std::vector<std::string> linhas = principal_.linhasConferencia();
    const int minimo = barraMinimo_->value(), maximo = barraMaximo_->value();
    if (tipo_ == TipoFiltro::LimitaPosicao && contaCasas() == 1 && !linhas.empty()) {
        textoAnalise_->hide();
        textoAnalise_->clear();
        // Only one cell is selected in this branch, so the loop finds it.
        int casa = 0;
        for (int n = 1; n <= 100; ++n)
            if (selecao_.tem(n)) casa = n;
        try {
            desenhaAnalise(analisaPosicao(linhas, casa, minimo, maximo));
        } catch (const std::exception&) {
            textoAnalise_->show();
            dialogos::mensagem(this, QStringLiteral("Casa não é válida."));
        }
        return;
    }
    // The Csn count is attempted even when no results are loaded; a failure is shown in the text
    // instead of a message box.
    if (tipo_ == TipoFiltro::Csn) {
        textoAnalise_->clear();
        textoAnalise_->show();
        try {
            const long long n = contaCsnNaFaixa(linhas, minimo, maximo, principal_.totalDeNumeros(),
                                                principal_.numerosPorBilhete());
            textoAnalise_->setPlainText(QStringLiteral("Ocorrências: ") + QString::number(n));
        } catch (const std::exception&) {
            textoAnalise_->setPlainText(QStringLiteral("Erro no processamento!"));
        }
        return;
    }
    if (linhas.empty()) return;
    textoAnalise_->hide();
    textoAnalise_->clear();
    // Reads the numbers field, which `saiDosNumeros` keeps equal to the selection.
    desenhaAnalise(analisaAcertos(linhas, ss(campoNumeros_->text()), minimo, maximo));
}

// ---- Incremental generation ----

void JanelaFiltros::geraIncremental() {
    // Refuses while the main runner is busy or a generation from here is running. The target is
    // clamped to 0..10000.
    Executor& executor = principal_.executor();
    if (executor.ocupado() || gerando_) return;
    const std::size_t alvo =
        static_cast<std::size_t>(std::clamp(principal_.quantidadeMaximaBilhetes(), 0, 10000));
    const int tamanho = principal_.numerosPorBilhete();

    std::vector<ItemFiltro> lista = itens();
    // `deixaSoManter` rewrites the list's active flags, which are written back to both lists
    // before checking whether any entry is left.
    const bool resta = deixaSoManter(lista);
    carregando_ = true;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const Qt::CheckState s = lista[i].ativo ? Qt::Checked : Qt::Unchecked;
        listaNomes_->item(static_cast<int>(i))->setCheckState(s);
        listaCodigos_->item(static_cast<int>(i))->setCheckState(s);
    }
    carregando_ = false;
    if (!resta) {
        dialogos::mensagem(this, QString::fromUtf8(msgSemManter));
        return;
    }
    auto saida = std::make_shared<SaidaIncremental>();
    Executor::Operacao op;
    op.travar = {botaoGerarIncremental_};
    // The job gets its own copy of the active MANTER entries, the shared output and the runner's
    // stop flag. The random source goes in as a raw pointer, which the destructor's wait keeps
    // valid for as long as the job runs.
    op.tarefa = [entradas = manteresAtivos(lista), tamanho, alvo, rng = rng_.get(), &parado = executor.parado(),
                 saida] { kembra::geraIncremental(entradas, tamanho, alvo, *rng, parado, *saida); };
    // The tickets found so far reach the main window on every tick.
    op.tique = [this, alvo] {
        // Progress is the number of tickets handed over out of the target.
        drenaIncremental();
        return Avanco{static_cast<double>(entregues_), static_cast<double>(alvo)};
    };
    op.fim = [this](std::exception_ptr) { fimIncremental(); };
    // The main window sees the operation before it starts.
    principal_.iniciaIncremental(op);
    // Set before `inicia` so the first tick already finds `saida_`. If starting fails, everything
    // is rolled back.
    saida_ = saida;
    entregues_ = 0;
    gerando_ = true;
    botaoPararProcessamento_->setEnabled(true);
    if (!executor.inicia(std::move(op))) {
        gerando_ = false;
        saida_.reset();
        botaoPararProcessamento_->setEnabled(false);
    }
}

// Takes whatever the worker has produced since the last call and passes it on with the running
// total.
void JanelaFiltros::drenaIncremental() {
    if (!saida_) return;
    std::vector<std::string> novos = saida_->retira();
    if (novos.empty()) return;
    entregues_ += novos.size();
    principal_.recebeIncremental(novos, entregues_);
}

void JanelaFiltros::fimIncremental() {
    // Drains once more before dropping the output, so tickets produced at the very end are not
    // lost.
    drenaIncremental();
    gerando_ = false;
    saida_.reset();
    principal_.terminaIncremental(entregues_);
    botaoPararProcessamento_->setEnabled(false);
    Q_EMIT incrementalConcluido();
}

// Only asks the runner to stop; the end still arrives through `fimIncremental`.
void JanelaFiltros::paraIncremental() {
    principal_.executor().para();
}

} // namespace kembra
