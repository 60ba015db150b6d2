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

std::string ss(const QString& s) { return s.toStdString(); }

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
const char* const filtroKbf = "Filtro KEMBRA (*.kbf *.KBF);;Todos (*.*)";

QScrollBar* barra(const char* nome, const QString& dica) {
    auto* b = new QScrollBar(Qt::Horizontal);
    b->setObjectName(QLatin1StringView(nome));
    b->setToolTip(dica);
    b->setMinimumWidth(90);
    return b;
}

void desmarca(Mascara& m, int n) {
    if (n <= 64)
        m.lo &= ~(std::uint64_t{1} << (n - 1));
    else
        m.hi &= ~(std::uint64_t{1} << (n - 65));
}

QListWidgetItem* novoItem(const QString& texto, bool marcado) {
    auto* i = new QListWidgetItem(texto);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    return i;
}

QString semOu(QString nome) {
    nome.remove(QStringLiteral("(OU)"));
    return nome.trimmed();
}

} // namespace

JanelaFiltros::JanelaFiltros(LigacaoFiltros& principal, QWidget* parent)
    : QWidget(parent, Qt::Window), principal_(principal), rng_(std::make_unique<AleatorioPadrao>()) {
    setObjectName(QStringLiteral("frmReducao"));
    setWindowTitle(QStringLiteral("KEMBRA - Editor de Filtros"));
    montaJanela();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        sLabel11->setText(QStringLiteral("."));
        sLabel11->setToolTip(QStringLiteral("."));
        Timer1->stop();
    });
    TimerIncremental = new QTimer(this);
    TimerIncremental->setObjectName(QStringLiteral("TimerIncremental"));
    TimerIncremental->setInterval(500);
    connect(TimerIncremental, &QTimer::timeout, this, &JanelaFiltros::drenaIncremental);

    selecionaTipo(TipoFiltro::Manter);
    defineLimites(0, 0);
}

JanelaFiltros::~JanelaFiltros() {
    // Destroying the focused field ends its editing: its handlers must not run on a half-destroyed window.
    for (QObject* filho : findChildren<QObject*>())
        filho->disconnect(this);
    // The worker reads the random source and the entries: let it end before they go away.
    if (gerando_) {
        principal_.paradoCompartilhado() = true;
        while (gerando_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

// ---- Layout ----

void JanelaFiltros::montaJanela() {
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
    for (QWidget* painel : {montaLista(), montaTipos(), direitaPainel, montaAnalise()}) {
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(painel);
        area->setMinimumWidth(160);
        topo->addWidget(area);
    }
    topo->setSizes({200, 490, 320, 230});
    v->addWidget(topo, 1);
    v->addWidget(montaBotoes());

    sLabel11 = rotulo("sLabel11", QStringLiteral("."));
    sLabel11->setToolTip(QStringLiteral("."));
    v->addWidget(sLabel11);

    // The hidden panel of the "(OU)" marker.
    sPanel5 = new QWidget;
    sPanel5->setObjectName(QStringLiteral("sPanel5"));
    auto* h5 = new QHBoxLayout(sPanel5);
    sRadioButtonOu = new QRadioButton(QStringLiteral("Condicional (OU)"));
    sRadioButtonOu->setObjectName(QStringLiteral("sRadioButtonOu"));
    sRadioButtonE = new QRadioButton(QStringLiteral("Condicional (E)"));
    sRadioButtonE->setObjectName(QStringLiteral("sRadioButtonE"));
    sRadioButtonE->setChecked(true);
    h5->addWidget(sRadioButtonOu);
    h5->addWidget(sRadioButtonE);
    connect(sRadioButtonOu, &QRadioButton::clicked, this, &JanelaFiltros::condicionalOu);
    connect(sRadioButtonE, &QRadioButton::clicked, this, &JanelaFiltros::condicionalE);
    v->addWidget(sPanel5);
    sPanel5->hide();
    resize(1280, 700);
}

QWidget* JanelaFiltros::montaLista() {
    auto* g = new QGroupBox(QStringLiteral("Filtros cadastrados"));
    auto* v = new QVBoxLayout(g);
    v->addWidget(new QLabel(QStringLiteral("Nome do filtro:")));
    auto* linhaNome = new QHBoxLayout;
    sEdit2 = new QLineEdit;
    sEdit2->setObjectName(QStringLiteral("sEdit2"));
    sEdit2->setToolTip(QStringLiteral("Defina o nome para o filtro."));
    sEdit2->setMaxLength(50);
    connect(sEdit2, &QLineEdit::editingFinished, this, &JanelaFiltros::sEdit2Exit);
    linhaNome->addWidget(sEdit2, 1);
    Label1 = rotulo("Label1", QStringLiteral("*"));
    Label1->setToolTip(QStringLiteral("Alteração detectada! Salve seu filtro."));
    Label1->setStyleSheet(QStringLiteral("QLabel{color:#c62828;font-weight:bold;font-size:16px;}"));
    Label1->hide();
    linhaNome->addWidget(Label1);
    v->addLayout(linhaNome);

    bsSkinCheckListBox2 = new QListWidget;
    bsSkinCheckListBox2->setObjectName(QStringLiteral("bsSkinCheckListBox2"));
    bsSkinCheckListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    v->addWidget(bsSkinCheckListBox2, 1);
    bsSkinCheckListBox1 = new QListWidget(g);
    bsSkinCheckListBox1->setObjectName(QStringLiteral("bsSkinCheckListBox1"));
    bsSkinCheckListBox1->hide();
    connect(bsSkinCheckListBox2, &QListWidget::itemChanged, this,
            [this](QListWidgetItem*) { copiaMarcas(); });
    connect(bsSkinCheckListBox2, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (!carregando_ && linha >= 0) selecionaEntrada(linha);
    });
    // A click on the entry already selected loads it again, as the original's OnClick did.
    connect(bsSkinCheckListBox2, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        if (!carregando_ && i && i == bsSkinCheckListBox2->currentItem())
            selecionaEntrada(bsSkinCheckListBox2->row(i));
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
        if (*t.dica) r->setToolTip(qs(t.dica));
        grupo->addButton(r, codigoDe(t.codigo));
        radios_[static_cast<std::size_t>(codigoDe(t.codigo))] = r;
        const int i = codigoDe(t.codigo) - 1;
        grade->addWidget(r, i % 17, i / 17);
        const TipoFiltro tipo = t.codigo;
        connect(r, &QRadioButton::clicked, this, [this, tipo] { selecionaTipo(tipo); });
    }
    return g;
}

QWidget* JanelaFiltros::montaLimites() {
    auto* g = new QGroupBox(QStringLiteral("Limites"));
    auto* grade = new QGridLayout(g);
    sScrollBar1 = barra("sScrollBar1", QStringLiteral("Define o total mínimo do filtro."));
    sScrollBar2 = barra("sScrollBar2", QStringLiteral("Define o total máximo do filtro."));
    sLabel3 = rotulo("sLabel3", QStringLiteral("0"));
    sLabel4 = rotulo("sLabel4", QStringLiteral("0"));
    sLabel3->setMinimumWidth(60);
    sLabel4->setMinimumWidth(60);
    sSpinEdit1 = new QSpinBox;
    sSpinEdit1->setObjectName(QStringLiteral("sSpinEdit1"));
    sSpinEdit1->setKeyboardTracking(false);
    sSpinEdit2 = new QSpinBox;
    sSpinEdit2->setObjectName(QStringLiteral("sSpinEdit2"));
    sSpinEdit2->setKeyboardTracking(false);
    grade->addWidget(new QLabel(QStringLiteral("Mínimo")), 0, 0);
    grade->addWidget(sScrollBar1, 0, 1);
    grade->addWidget(sLabel3, 0, 2);
    grade->addWidget(sSpinEdit1, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Máximo")), 1, 0);
    grade->addWidget(sScrollBar2, 1, 1);
    grade->addWidget(sLabel4, 1, 2);
    grade->addWidget(sSpinEdit2, 1, 3);
    connect(sScrollBar1, &QScrollBar::valueChanged, this, &JanelaFiltros::aplicaLimiteMinimo);
    connect(sScrollBar2, &QScrollBar::valueChanged, this, &JanelaFiltros::aplicaLimiteMaximo);
    // Leaving a spin edit (or Enter) moves its bar to its value.
    connect(sSpinEdit1, &QSpinBox::valueChanged, sScrollBar1, &QScrollBar::setValue);
    connect(sSpinEdit2, &QSpinBox::valueChanged, sScrollBar2, &QScrollBar::setValue);

    sPanel7 = new QWidget;
    sPanel7->setObjectName(QStringLiteral("sPanel7"));
    auto* h = new QHBoxLayout(sPanel7);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Qtd de acertos")));
    sScrollBar3 = barra("sScrollBar3", QStringLiteral("Qtd de acertos"));
    sScrollBar3->setRange(0, 20);
    h->addWidget(sScrollBar3, 1);
    sLabel5 = rotulo("sLabel5", QStringLiteral("0"));
    sLabel5->setMinimumWidth(30);
    h->addWidget(sLabel5);
    connect(sScrollBar3, &QScrollBar::valueChanged, this,
            [this](int v) { sLabel5->setText(QString::number(v)); });
    grade->addWidget(sPanel7, 2, 0, 1, 4);
    return g;
}

QWidget* JanelaFiltros::montaSeletor() {
    auto* g = new QGroupBox;
    auto* v = new QVBoxLayout(g);
    sLabel8 = rotulo("sLabel8", QStringLiteral("Seletor de números"));
    sLabel8->setStyleSheet(QStringLiteral("QLabel{font-weight:bold;}"));
    v->addWidget(sLabel8);

    StringGrid1 = new QWidget;
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    auto* grade = new QGridLayout(StringGrid1);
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
        pintaCasa(n);
    }
    v->addWidget(StringGrid1);

    sEdit1 = new QLineEdit;
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    sEdit1->setToolTip(
        QStringLiteral("Digite aqui as dezenas para o filtro. São dezenas representadas pela cor azul "
                       "oceano no seletor de dezenas."));
    // The original mask holds 100 two-digit fields: digits and blanks, 299 characters at most.
    sEdit1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), sEdit1));
    sEdit1->setMaxLength(299);
    connect(sEdit1, &QLineEdit::editingFinished, this, &JanelaFiltros::sEdit1Exit);
    v->addWidget(sEdit1);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Selecionados:")));
    Label3 = rotulo("Label3", QStringLiteral("0"));
    linha->addWidget(Label3);
    linha->addStretch(1);
    auto* limpar = botao("botaoLimparSeletor", QStringLiteral("Limpar seletor"));
    connect(limpar, &QPushButton::clicked, this, &JanelaFiltros::limpaSeletor);
    linha->addWidget(limpar);
    v->addLayout(linha);

    auto* linhaPadrao = new QHBoxLayout;
    linhaPadrao->addWidget(new QLabel(QStringLiteral("Padrão:")));
    sComboBox1 = new QComboBox;
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    connect(sComboBox1, &QComboBox::activated, this, &JanelaFiltros::selecionaPadrao);
    linhaPadrao->addWidget(sComboBox1, 1);
    auto* atualizar = botao("botaoAtualizarLista", QStringLiteral("Atualizar lista"));
    connect(atualizar, &QPushButton::clicked, this, &JanelaFiltros::atualizaPadroes);
    linhaPadrao->addWidget(atualizar);
    v->addLayout(linhaPadrao);

    // X/Y panel of the two-set conditionals.
    sPanel6 = new QGroupBox;
    sPanel6->setObjectName(QStringLiteral("sPanel6"));
    auto* g6 = new QGridLayout(sPanel6);
    sRadioButtonX = new QRadioButton(QStringLiteral("Se tem"));
    sRadioButtonX->setObjectName(QStringLiteral("sRadioButtonX"));
    sRadioButtonX->setChecked(true);
    sRadioButtonY = new QRadioButton(QStringLiteral("Então não pode"));
    sRadioButtonY->setObjectName(QStringLiteral("sRadioButtonY"));
    sLabel14 = rotulo("sLabel14", QString());
    sLabel15 = rotulo("sLabel15", QString());
    sLabel14->setWordWrap(true);
    sLabel15->setWordWrap(true);
    auto* cadastra = botao("botaoCadastraAltera", QStringLiteral("Cadastra / Altera"));
    g6->addWidget(sRadioButtonX, 0, 0);
    g6->addWidget(sLabel14, 0, 1);
    g6->addWidget(sRadioButtonY, 1, 0);
    g6->addWidget(sLabel15, 1, 1);
    g6->addWidget(cadastra, 2, 0, 1, 2);
    g6->setColumnStretch(1, 1);
    connect(sRadioButtonX, &QRadioButton::clicked, this, [this] { selecionaCondicao(0); });
    connect(sRadioButtonY, &QRadioButton::clicked, this, [this] { selecionaCondicao(1); });
    connect(cadastra, &QPushButton::clicked, this, &JanelaFiltros::cadastraCondicao);
    v->addWidget(sPanel6);
    return g;
}

QWidget* JanelaFiltros::montaAnalise() {
    auto* coluna = new QWidget;
    auto* v = new QVBoxLayout(coluna);
    v->setContentsMargins(0, 0, 0, 0);
    sPanel4 = new QGroupBox(QStringLiteral("Análise"));
    sPanel4->setObjectName(QStringLiteral("sPanel4"));
    auto* a = new QVBoxLayout(sPanel4);
    auto* grafico = new QChart;
    grafico->legend()->hide();
    grafico->setMargins(QMargins(2, 2, 2, 2));
    DBChart1 = new QChartView(grafico);
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    DBChart1->setMinimumHeight(220);
    a->addWidget(DBChart1, 2);
    sMemo1 = new QPlainTextEdit;
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    a->addWidget(sMemo1, 1);
    auto* cob = new QHBoxLayout;
    cob->addWidget(new QLabel(QStringLiteral("Cobertura:")));
    sLabel13 = rotulo("sLabel13", QString());
    sLabel13->setStyleSheet(QStringLiteral("QLabel{font-weight:bold;}"));
    cob->addWidget(sLabel13, 1);
    a->addLayout(cob);
    auto* analisa =
        botao("botaoAnalise", QStringLiteral("Análise do filtro selecionado"),
              QStringLiteral("Para que seja gerada a análise do filtro deve-se carregar os resultados da "
                             "modalidade lotérica antes."));
    connect(analisa, &QPushButton::clicked, this, &JanelaFiltros::analisaFiltro);
    a->addWidget(analisa);
    v->addWidget(sPanel4, 100);

    auto* inc = new QGroupBox(QStringLiteral("Geração incremental"));
    auto* vi = new QHBoxLayout(inc);
    vi->setContentsMargins(6, 2, 6, 2);
    botaoGerarIncremental_ =
        botao("botaoGerarIncremental", QStringLiteral("Gerar combinações incrementais pelo MANTER"));
    botaoPararProcessamento_ = botao("botaoPararProcessamento", QStringLiteral("Parar processamento"));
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
    sCheckBox1 = new QCheckBox(QStringLiteral("Não limpar ao abrir"));
    sCheckBox1->setObjectName(QStringLiteral("sCheckBox1"));
    botaoAplicar_ = botao("botaoAplicarFiltro", QStringLiteral("Aplicar filtro"),
                          QStringLiteral("Defina os filtros no Editor de Filtros."));
    h->addWidget(novo);
    h->addWidget(abrir);
    h->addWidget(salvar);
    h->addWidget(sCheckBox1);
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
    std::vector<ItemFiltro> r;
    const int n = std::min(bsSkinCheckListBox2->count(), bsSkinCheckListBox1->count());
    r.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto* nome = bsSkinCheckListBox2->item(i);
        r.push_back({{ss(nome->text()), ss(bsSkinCheckListBox1->item(i)->text())},
                     nome->checkState() == Qt::Checked});
    }
    return r;
}

void JanelaFiltros::defineItens(const std::vector<ItemFiltro>& itens) {
    carregando_ = true;
    bsSkinCheckListBox2->clear();
    bsSkinCheckListBox1->clear();
    for (const auto& i : itens) {
        bsSkinCheckListBox2->addItem(novoItem(qs(i.filtro.nome), i.ativo));
        bsSkinCheckListBox1->addItem(novoItem(qs(i.filtro.codigo), i.ativo));
    }
    carregando_ = false;
}

void JanelaFiltros::acrescentaFiltro(const TFiltro& f) {
    carregando_ = true;
    bsSkinCheckListBox2->addItem(novoItem(qs(f.nome), false));
    bsSkinCheckListBox1->addItem(novoItem(qs(f.codigo), false));
    carregando_ = false;
}

bool JanelaFiltros::alterado() const {
    return !Label1->isHidden();
}

void JanelaFiltros::mostraAlterado(bool visivel) {
    Label1->setVisible(visivel);
}

void JanelaFiltros::defineStatus(const QString& texto, bool temporario) {
    sLabel11->setText(texto);
    sLabel11->setToolTip(texto);
    if (temporario) Timer1->start();
}

void JanelaFiltros::copiaMarcas() {
    const int n = std::min(bsSkinCheckListBox2->count(), bsSkinCheckListBox1->count());
    for (int i = 0; i < n; ++i)
        bsSkinCheckListBox1->item(i)->setCheckState(bsSkinCheckListBox2->item(i)->checkState());
}

int JanelaFiltros::linhaSelecionada() const {
    const auto sel = bsSkinCheckListBox2->selectedItems();
    if (!sel.isEmpty()) return bsSkinCheckListBox2->row(sel.first());
    return -1;
}

EntradaEditor JanelaFiltros::entradaAtual() const {
    EntradaEditor e;
    e.tipo = tipo_;
    e.minimo = sLabel3->text().toInt();
    e.maximo = sLabel4->text().toInt();
    e.numeros = ss(sEdit1->text().trimmed());
    e.acertos = sScrollBar3->value();
    e.x = ss(sLabel14->toolTip());
    e.y = ss(sLabel15->toolTip());
    return e;
}

bool JanelaFiltros::validaEntrada(bool exigeXY) {
    if (exigeXY && ehCondicaoXY(tipo_) && (sLabel14->toolTip().isEmpty() || sLabel15->toolTip().isEmpty())) {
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
    if (sEdit2->text().trimmed().isEmpty()) {
        dialogos::mensagem(this, QString::fromUtf8(msgNome));
        sEdit2->setFocus();
        return false;
    }
    if (!nomeLegivel(ss(sEdit2->text()))) {
        dialogos::mensagem(this, QString::fromUtf8(msgNomeComSeparador));
        sEdit2->setFocus();
        return false;
    }
    return true;
}

void JanelaFiltros::cadastraFiltro() {
    // Pressing the button leaves the fields first, which applies their exit handlers.
    if (sEdit1->isEnabled()) sEdit1Exit();
    sEdit2Exit();
    if (!validaEntrada(true)) return;
    carregando_ = true;
    bsSkinCheckListBox2->addItem(novoItem(sEdit2->text().trimmed(), false));
    bsSkinCheckListBox1->addItem(novoItem(qs(montaCodigo(entradaAtual())), false));
    carregando_ = false;
    mostraAlterado(true);
}

void JanelaFiltros::alteraFiltro() {
    const int linha = linhaSelecionada();
    if (linha < 0) return;
    if (sEdit1->isEnabled()) sEdit1Exit();
    sEdit2Exit();
    if (!validaEntrada(false)) return;
    carregando_ = true;
    bsSkinCheckListBox2->item(linha)->setText(sEdit2->text().trimmed());
    bsSkinCheckListBox1->item(linha)->setText(qs(montaCodigo(entradaAtual())));
    carregando_ = false;
    mostraAlterado(true);
}

void JanelaFiltros::apagaFiltro() {
    const int linha = linhaSelecionada();
    if (linha < 0) return;
    carregando_ = true;
    delete bsSkinCheckListBox2->takeItem(linha);
    delete bsSkinCheckListBox1->takeItem(linha);
    carregando_ = false;
    mostraAlterado(true);
}

void JanelaFiltros::trocaEntradas(int a, int b) {
    carregando_ = true;
    for (QListWidget* l : {bsSkinCheckListBox2, bsSkinCheckListBox1}) {
        QListWidgetItem* x = l->item(a);
        QListWidgetItem* y = l->item(b);
        const QString tx = x->text();
        const Qt::CheckState cx = x->checkState();
        x->setText(y->text());
        x->setCheckState(y->checkState());
        y->setText(tx);
        y->setCheckState(cx);
    }
    bsSkinCheckListBox2->setCurrentRow(b);
    carregando_ = false;
    mostraAlterado(true);
}

void JanelaFiltros::moveParaCima() {
    const int linha = linhaSelecionada();
    if (linha <= 0) return;
    trocaEntradas(linha, linha - 1);
}

void JanelaFiltros::moveParaBaixo() {
    const int linha = linhaSelecionada();
    if (linha < 0 || linha >= bsSkinCheckListBox2->count() - 1) return;
    trocaEntradas(linha, linha + 1);
}

void JanelaFiltros::marcaTodos() {
    carregando_ = true;
    for (QListWidget* l : {bsSkinCheckListBox2, bsSkinCheckListBox1})
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(Qt::Checked);
    carregando_ = false;
}

void JanelaFiltros::desmarcaTodos() {
    carregando_ = true;
    for (QListWidget* l : {bsSkinCheckListBox2, bsSkinCheckListBox1})
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(Qt::Unchecked);
    carregando_ = false;
}

void JanelaFiltros::novoFiltro() {
    if (!dialogos::confirma(this, QString::fromUtf8(msgNovo))) return;
    limpaGrade();
    Label3->setText(QStringLiteral("."));
    sEdit1->clear();
    sEdit2->clear();
    sComboBox1->setCurrentIndex(-1);
    carregando_ = true;
    bsSkinCheckListBox2->clear();
    bsSkinCheckListBox1->clear();
    carregando_ = false;
    mostraAlterado(false);
}

// ---- Selecting an entry ----

void JanelaFiltros::selecionaEntrada(int linha) {
    if (linha < 0 || linha >= bsSkinCheckListBox2->count() || linha >= bsSkinCheckListBox1->count()) return;
    const QString nome = bsSkinCheckListBox2->item(linha)->text();
    if (nome.contains(QStringLiteral("(OU)")))
        sRadioButtonOu->setChecked(true);
    else
        sRadioButtonE->setChecked(true);
    if (bsSkinCheckListBox2->currentRow() != linha) {
        carregando_ = true;
        bsSkinCheckListBox2->setCurrentRow(linha);
        carregando_ = false;
    }
    const auto e = leCodigo(ss(bsSkinCheckListBox1->item(linha)->text()));
    if (e) {
        selecionaTipo(e->tipo);
        defineLimites(e->minimo, e->maximo);
        if (e->tipo == TipoFiltro::AcertosConferencia || e->tipo == TipoFiltro::Consecutivos) sScrollBar3->setValue(e->acertos);
        if (ehCondicaoXY(e->tipo)) {
            defineCondicao(0, qs(e->x));
            defineCondicao(1, qs(e->y));
            carregaCondicao(sRadioButtonY->isChecked() ? 1 : 0);
        } else if (e->tipo == TipoFiltro::SequenciaPorDuplo || e->tipo == TipoFiltro::SomaGeral ||
                   e->tipo == TipoFiltro::Distancia || e->tipo == TipoFiltro::Consecutivos ||
                   e->tipo == TipoFiltro::Agrupamento || e->tipo == TipoFiltro::Csn ||
                   e->tipo == TipoFiltro::AcertosConferencia) {
            limpaGrade();
        } else {
            selecao_ = numerosDoCampo(e->numeros);
            atualizaSeletor();
        }
    }
    sEdit2->setText(nome);
    Label3->setText(QString::number(contaCasas()));
}

// ---- Kind, bounds and selector ----

void JanelaFiltros::selecionaTipo(TipoFiltro codigo) {
    const TipoEditor& t = tipoEditor(codigo);
    tipo_ = codigo;
    if (QRadioButton* r = radios_[static_cast<std::size_t>(codigoDe(codigo))]; !r->isChecked()) r->setChecked(true);
    sScrollBar1->setRange(t.minimo, t.maximo);
    sScrollBar2->setRange(t.minimo, t.maximo);
    sScrollBar1->setPageStep(std::max(1, (t.maximo - t.minimo) / 20));
    sScrollBar2->setPageStep(std::max(1, (t.maximo - t.minimo) / 20));
    {
        const QSignalBlocker b1(sSpinEdit1), b2(sSpinEdit2);
        sSpinEdit1->setRange(t.minimo, t.maximo);
        sSpinEdit2->setRange(t.minimo, t.maximo);
        sSpinEdit1->setValue(sScrollBar1->value());
        sSpinEdit2->setValue(sScrollBar2->value());
    }
    sLabel3->setText(QString::number(sScrollBar1->value()));
    sLabel4->setText(QString::number(sScrollBar2->value()));
    switch (t.seletor) {
    case ModoSeletor::Ativo:
        StringGrid1->setEnabled(true);
        sEdit1->setEnabled(true);
        break;
    case ModoSeletor::Desligado:
        limpaGrade();
        StringGrid1->setEnabled(false);
        sEdit1->setEnabled(false);
        break;
    case ModoSeletor::SoGrade:
        StringGrid1->setEnabled(true);
        sEdit1->setEnabled(false);
        break;
    }
    sLabel8->setText(qs(t.titulo));
    if (codigo == TipoFiltro::Csn) {
        sEdit1->clear();
        Label3->setText(QStringLiteral("0"));
    }
    sPanel4->setVisible(mostraAnalise(codigo));
    sPanel6->setVisible(ehCondicaoXY(codigo));
    if (ehCondicaoXY(codigo)) {
        const auto legendas = legendasXY(codigo);
        sRadioButtonX->setText(qs(legendas[0]));
        sRadioButtonY->setText(qs(legendas[1]));
    }
    sPanel7->setVisible(codigo == TipoFiltro::AcertosConferencia);
}

void JanelaFiltros::defineLimites(int minimo, int maximo) {
    sScrollBar1->setValue(minimo);
    sScrollBar2->setValue(maximo);
    // Values equal to the current ones emit nothing: keep the mirrors right anyway.
    aplicaLimiteMinimo(sScrollBar1->value());
    aplicaLimiteMaximo(sScrollBar2->value());
}

void JanelaFiltros::aplicaLimiteMinimo(int v) {
    sLabel3->setText(QString::number(v));
    {
        const QSignalBlocker b(sSpinEdit1);
        sSpinEdit1->setValue(v);
    }
    if (v > sScrollBar2->value()) sScrollBar2->setValue(v);
}

void JanelaFiltros::aplicaLimiteMaximo(int v) {
    sLabel4->setText(QString::number(v));
    {
        const QSignalBlocker b(sSpinEdit2);
        sSpinEdit2->setValue(v);
    }
    if (v < sScrollBar1->value()) sScrollBar1->setValue(v);
}

void JanelaFiltros::pintaCasa(int n) {
    QToolButton* b = casas_[static_cast<std::size_t>(n)];
    // Selected: the system's hot-light blue ("azul oceano") with white text; otherwise white with black text.
    b->setStyleSheet(
        selecao_.tem(n) ? QStringLiteral("QToolButton{background:#0066cc;color:white;font-weight:bold;"
                                         "border:1px solid #004c99;}")
                        : QStringLiteral("QToolButton{background:white;color:black;border:1px solid #b8b8b8;}"
                                         "QToolButton:disabled{color:#a0a0a0;}"));
}

void JanelaFiltros::atualizaSeletor() {
    for (int n = 1; n <= 100; ++n)
        pintaCasa(n);
    sEdit1->setText(qs(textoDoCampo(selecao_)));
    Label3->setText(QString::number(contaCasas()));
}

void JanelaFiltros::limpaGrade() {
    selecao_ = {};
    atualizaSeletor();
}

void JanelaFiltros::limpaSeletor() {
    limpaGrade();
}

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

void JanelaFiltros::sEdit1Exit() {
    selecao_ = numerosDoCampo(ss(sEdit1->text()));
    atualizaSeletor();
}

void JanelaFiltros::sEdit2Exit() {
    sEdit2->setText(sEdit2->text().toUpper());
    if (sRadioButtonOu->isChecked())
        condicionalOu();
    else
        condicionalE();
}

void JanelaFiltros::condicionalOu() {
    sRadioButtonOu->setChecked(true);
    sEdit2->setText(semOu(sEdit2->text()) + QStringLiteral(" (OU)"));
}

void JanelaFiltros::condicionalE() {
    sRadioButtonE->setChecked(true);
    sEdit2->setText(semOu(sEdit2->text()));
}

// ---- X/Y of the two-set conditionals ----

void JanelaFiltros::defineCondicao(int qual, const QString& dica) {
    QLabel* l = qual == 0 ? sLabel14 : sLabel15;
    l->setToolTip(dica);
    const auto c = leDicaCondicao(ss(dica));
    l->setText(c ? qs(legendaCondicao(*c)) : QString());
}

void JanelaFiltros::carregaCondicao(int qual) {
    const auto c = leDicaCondicao(ss((qual == 0 ? sLabel14 : sLabel15)->toolTip()));
    if (!c) {
        limpaGrade();
        return;
    }
    defineLimites(c->minimo, c->maximo);
    selecao_ = numerosDoCampo(c->numeros);
    atualizaSeletor();
}

void JanelaFiltros::selecionaCondicao(int qual) {
    (qual == 0 ? sRadioButtonX : sRadioButtonY)->setChecked(true);
    carregaCondicao(qual);
}

void JanelaFiltros::cadastraCondicao() {
    if (sEdit1->isEnabled()) sEdit1Exit();
    if (contaCasas() == 0) {
        dialogos::mensagem(this, QString::fromUtf8(msgSemNumero));
        return;
    }
    const CondicaoXY c{sScrollBar1->value(), sScrollBar2->value(), textoDoCampo(selecao_)};
    defineCondicao(sRadioButtonY->isChecked() ? 1 : 0, qs(dicaCondicao(c)));
}

// ---- Patterns ----

void JanelaFiltros::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    atualizaPadroes();
}

void JanelaFiltros::atualizaPadroes() {
    const QString atual = sComboBox1->currentText();
    const QSignalBlocker b(sComboBox1);
    sComboBox1->clear();
    for (const auto& p : principal_.padroes())
        sComboBox1->addItem(p.first);
    sComboBox1->setCurrentIndex(sComboBox1->findText(atual));
}

void JanelaFiltros::selecionaPadrao(int indice) {
    const auto padroes = principal_.padroes();
    if (indice < 0 || indice >= static_cast<int>(padroes.size())) return;
    QString prefixo;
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
    sEdit2->setText(prefixo + sLabel3->text() + QStringLiteral(" A ") + sLabel4->text() +
                    QStringLiteral(" EM ") + p.first);
}

// ---- Files ----

void JanelaFiltros::salvaFiltro() {
    const QString nome = dialogos::salvaArquivo(this, QStringLiteral("Salvar Filtro"), nomeArquivo_,
                                                QString::fromUtf8(filtroKbf));
    if (nome.isEmpty()) return;
    salvaArquivo(nome);
}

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
    if (!sCheckBox1->isChecked()) {
        carregando_ = true;
        bsSkinCheckListBox2->clear();
        bsSkinCheckListBox1->clear();
        carregando_ = false;
    }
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
        if (const auto n = acertosDoConsecutivo(f.codigo)) sScrollBar3->setValue(*n);
    }
    return true;
}

// ---- Aplicar filtro ----

void JanelaFiltros::aplicaFiltro() {
    botaoAplicar_->setEnabled(false);
    defineStatus(principal_.aplicaFiltroPrincipal(), true);
    botaoAplicar_->setEnabled(true);
}

// ---- Analysis ----

void JanelaFiltros::desenhaAnalise(const AnaliseFiltro& a) {
    QChart* grafico = DBChart1->chart();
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
    sMemo1->setPlainText(linhas.join(QLatin1Char('\n')));
    sLabel13->setText(qs(textoCobertura(a.cobertos, a.total)));
    sMemo1->show();
}

void JanelaFiltros::analisaFiltro() {
    const std::vector<std::string> linhas = principal_.linhasConferencia();
    const int minimo = sScrollBar1->value(), maximo = sScrollBar2->value();
    if (tipo_ == TipoFiltro::LimitaPosicao && contaCasas() == 1 && !linhas.empty()) {
        sMemo1->hide();
        sMemo1->clear();
        int casa = 0;
        for (int n = 1; n <= 100; ++n)
            if (selecao_.tem(n)) casa = n;
        try {
            desenhaAnalise(analisaPosicao(linhas, casa, minimo, maximo));
        } catch (const std::exception&) {
            sMemo1->show();
            dialogos::mensagem(this, QStringLiteral("Casa não é válida."));
        }
        return;
    }
    if (tipo_ == TipoFiltro::Csn) {
        sMemo1->clear();
        sMemo1->show();
        try {
            const long long n = contaCsnNaFaixa(linhas, minimo, maximo, principal_.totalDeNumeros(),
                                                principal_.numerosPorBilhete());
            sMemo1->setPlainText(QStringLiteral("Ocorrências: ") + QString::number(n));
        } catch (const std::exception&) {
            sMemo1->setPlainText(QStringLiteral("Erro no processamento!"));
        }
        return;
    }
    if (linhas.empty()) return;
    sMemo1->hide();
    sMemo1->clear();
    desenhaAnalise(analisaAcertos(linhas, ss(sEdit1->text()), minimo, maximo));
}

// ---- Incremental generation ----

void JanelaFiltros::geraIncremental() {
    std::atomic<bool>& parado = principal_.paradoCompartilhado();
    if (!parado.load() || gerando_) return;
    const std::size_t alvo =
        static_cast<std::size_t>(std::clamp(principal_.quantidadeMaximaBilhetes(), 0, 10000));
    const int tamanho = principal_.numerosPorBilhete();

    std::vector<ItemFiltro> lista = itens();
    const bool resta = deixaSoManter(lista);
    carregando_ = true;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const Qt::CheckState s = lista[i].ativo ? Qt::Checked : Qt::Unchecked;
        bsSkinCheckListBox2->item(static_cast<int>(i))->setCheckState(s);
        bsSkinCheckListBox1->item(static_cast<int>(i))->setCheckState(s);
    }
    carregando_ = false;
    if (!resta) {
        dialogos::mensagem(this, QString::fromUtf8(msgSemManter));
        return;
    }
    auto entradas = manteresAtivos(lista);

    principal_.iniciaIncremental();
    botaoGerarIncremental_->setEnabled(false);
    botaoPararProcessamento_->setEnabled(true);
    parado = false;
    gerando_ = true;
    saida_ = std::make_shared<SaidaIncremental>();
    entregues_ = 0;
    TimerIncremental->start();
    executaEmSegundoPlano(
        this,
        [entradas = std::move(entradas), tamanho, alvo, rng = rng_.get(), &parado, saida = saida_] {
            kembra::geraIncremental(entradas, tamanho, alvo, *rng, parado, *saida);
        },
        [this](std::exception_ptr) { fimIncremental(); });
}

void JanelaFiltros::drenaIncremental() {
    if (!saida_) return;
    std::vector<std::string> novos = saida_->retira();
    if (novos.empty()) return;
    entregues_ += novos.size();
    principal_.recebeIncremental(novos, entregues_);
}

void JanelaFiltros::fimIncremental() {
    TimerIncremental->stop();
    drenaIncremental();
    principal_.paradoCompartilhado() = true;
    gerando_ = false;
    saida_.reset();
    principal_.terminaIncremental(entregues_);
    botaoGerarIncremental_->setEnabled(true);
    botaoPararProcessamento_->setEnabled(false);
    Q_EMIT incrementalConcluido();
}

void JanelaFiltros::paraIncremental() {
    principal_.paradoCompartilhado() = true;
}

} // namespace kembra
