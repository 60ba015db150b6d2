/*
 * The main window of a lottery closure generator. It builds a criterion panel, a tabbed body and a
 * footer of commands, then runs the long jobs (random search, complete enumeration, guarantee
 * check and correction of a hand-edited closure) on a worker through executaEmSegundoPlano. The
 * jobs share state with the window: the criterion spin boxes, the selector model seletor_, memo1
 * holding the closure, parado as the stop flag that workers read, operacao_ naming the current
 * job, and the progress objects that workers fill. A 500 ms timer polls those objects and moves
 * new tickets into memo1. Each job first locks the window with travaJanela or travaCorrecao. It
 * ends through fimComum, fimVerificacao or its own completion lambda, which unlock the window,
 * clear operacao_, raise parado and emit operacaoConcluida.
 */
#include "tform1.h"

#include "app/controles.h"
#include "app/conversoes.h"
#include "app/dialogos.h"
#include "app/tfrmreducao.h"
#include "app/trabalho.h"
#include "app/tsynedit.h"
#include "core/custo.h"
#include "platform/configuracoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kembra {

namespace {

// Guarantee indicators: a green check for a guaranteed closure, a grey question mark otherwise.
QPixmap indicador(bool garantido) {
    // A transparent background means only the 26-pixel disc, inset by one pixel on each side,
    // shows against the window.
    QPixmap p(28, 28);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(garantido ? QColor(0x2e, 0x9d, 0x4a) : QColor(0xb0, 0xb0, 0xb0));
    g.setPen(Qt::NoPen);
    g.drawEllipse(1, 1, 26, 26);
    g.setPen(QPen(Qt::white, 3));
    if (garantido) {
        g.drawLine(8, 14, 12, 19);
        g.drawLine(12, 19, 20, 9);
    } else {
        QFont f = g.font();
        f.setBold(true);
        f.setPixelSize(18);
        g.setFont(f);
        g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("?"));
    }
    return p;
}

// Maps a selector state to a button stylesheet: blue for variable numbers and red for fixed ones.
// Livre, and any value the switch does not list, falls through to the neutral grey style.
const char* estiloDe(Estado e) {
    switch (e) {
    case Estado::Variavel:
        return "QToolButton{background:#1f5fbf;color:white;font-weight:bold;border:1px solid #17468d;}";
    case Estado::Fixo:
        return "QToolButton{background:#c62828;color:white;font-weight:bold;border:1px solid #8e1c1c;}";
    case Estado::Livre:
        break;
    }
    return "QToolButton{background:#f4f4f4;color:#202020;border:1px solid #b8b8b8;}";
}

} // namespace

// An empty path builds Configuracoes with its default constructor; otherwise the given file is
// used.
TForm1::TForm1(const QString& arquivoConfiguracoes, QWidget* parent)
    : QMainWindow(parent),
      cfg_(arquivoConfiguracoes.isEmpty() ? std::make_unique<Configuracoes>()
                                          : std::make_unique<Configuracoes>(arquivoConfiguracoes)),
      rng_(std::make_unique<AleatorioPadrao>()) {
    // The work folder is the current directory and is set before the saved settings are read
    // further down.
    cfg_->definePastaTrabalho(QDir::currentPath());
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("KEMBRA - Gerador de fechamentos para loterias"));
    montaJanela();
    conectaMatrizes();
    // The filter editor is built once the window's widgets exist. fonteFiltros_ reads the editor's
    // items only when it is called, so it always sees the editor's state at that moment.
    frmReducao_ = std::make_unique<TfrmReducao>(*this);
    fonteFiltros_ = [this] { return frmReducao_->itens(); };

    // Timer4 calls tique every 500 ms, and tique refreshes progress only while a job is busy.
    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(500);
    connect(Timer4, &QTimer::timeout, this, &TForm1::tique);
    Timer4->start();
    // Timer2 resets the gauge to zero every 5 seconds while nothing runs, so a finished job's
    // gauge does not stay full for long.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(5000);
    connect(Timer2, &QTimer::timeout, this, [this] {
        if (parado) sGauge1->setValue(0);
    });
    Timer2->start();

    // Settings are loaded after every widget exists because they fill those widgets.
    // inicioConcluido_ is raised only afterwards.
    leConfiguracoes();
    inicioConcluido_ = true;
    naoVerificado();
    calculavalor();
}

TForm1::~TForm1() {
    // A worker still running must see the stop before the window goes away.
    parado = true;
    while (ocupado()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Controls going away move the focus and fire their handlers: let that happen while the
    // window's own state is still alive, and make the handlers do nothing.
    destruindo_ = true;
    // The filter editor was built over *this, so it is released before the window's widgets are
    // torn down.
    frmReducao_.reset();
    // The central widget is detached and deleted here while destruindo_ is set, so focus handlers
    // such as Memo1Exit return at once.
    delete takeCentralWidget();
}

// Assembles the criterion panel, the nine tabs and the footer. abaSeletor_ and abaFechamento_ are
// kept so that the jobs can switch to the closure tab.
void TForm1::montaJanela() {
    auto* centro = new QWidget;
    auto* v = new QVBoxLayout(centro);
    v->addWidget(montaPainelCriterio());
    sPageControl1 = new QTabWidget;
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    abaSeletor_ = montaAbaSeletor();
    abaFechamento_ = montaAbaFechamento();
    sPageControl1->addTab(montaAbaConfiguracoes(), QStringLiteral("Configurações"));
    sPageControl1->addTab(abaSeletor_, QStringLiteral("Seletor de números e Modalidades"));
    sPageControl1->addTab(abaFechamento_, QStringLiteral("Fechamento"));
    sPageControl1->addTab(montaAbaConcursos(), QStringLiteral("Concursos"));
    sPageControl1->addTab(montaAbaConferencia(), QStringLiteral("Conferência"));
    sPageControl1->addTab(montaAbaImpressao(), QStringLiteral("Impressão"));
    sPageControl1->addTab(montaAbaMatrizes(), QStringLiteral("Matrizes"));
    sPageControl1->addTab(montaAbaMaisOpcoes(), QStringLiteral("Mais opções"));
    sPageControl1->addTab(montaAbaDescartes(), QStringLiteral("Descartes"));
    // The selector tab opens first even though Configurações is the first tab in the row.
    sPageControl1->setCurrentWidget(abaSeletor_);
    // The tabs get stretch 1, so extra window height goes to them rather than to the panel or the
    // footer.
    v->addWidget(sPageControl1, 1);
    v->addWidget(montaRodape());
    setCentralWidget(centro);
    resize(1000, 720);
}

QWidget* TForm1::montaPainelCriterio() {
    auto* painel = new QGroupBox;
    painel->setObjectName(QStringLiteral("sPanel1"));
    auto* topo = new QVBoxLayout(painel);
    topo->addWidget(montaEscolhaJogos());
    auto* g = new QGridLayout;
    topo->addLayout(g);
    Edit1 = campo("Edit1", 2, 100, 60);
    Edit2 = campo("Edit2", 2, 50, 50);
    Edit5 = campo("Edit5", 0, 20, 17);
    Edit6 = campo("Edit6", 1, 20, 20);
    Edit10 = campo("Edit10", 0, 19, 0);
    sEdit40 = campo("sEdit40", 1, 999, 1);
    // Each label and its spin box share a grid column, with the label on row 0 and the field on
    // row 1. setBuddy lets the label's mnemonic move focus to its field.
    const std::pair<const char*, QSpinBox*> linhas[] = {
        {"Total de números a cercar", Edit1}, {"Números por bilhete", Edit2},
        {"Garantia pretendida >=", Edit5},   {"Condição para acerto", Edit6},
        {"Números fixos", Edit10},            {"Quantidade de prêmios", sEdit40}};
    int coluna = 0;
    for (const auto& [texto, s] : linhas) {
        auto* l = new QLabel(QString::fromUtf8(texto));
        l->setBuddy(s);
        g->addWidget(l, 0, coluna);
        g->addWidget(s, 1, coluna);
        ++coluna;
    }
    // Each field is bound to its CampoCriterio, so leaving a field reports which criterion value
    // changed.
    conectaCampoCriterio(Edit1, CampoCriterio::apostar);
    conectaCampoCriterio(Edit2, CampoCriterio::marcado);
    conectaCampoCriterio(Edit5, CampoCriterio::garantia);
    conectaCampoCriterio(Edit6, CampoCriterio::condicao);
    conectaCampoCriterio(Edit10, CampoCriterio::fixo);
    conectaCampoCriterio(sEdit40, CampoCriterio::premios);

    // What the criterion means, refreshed by every validation.
    sLabel78 = rotulo("sLabel78", QStringLiteral("Mínimo teórico ="));
    sLabel78->setToolTip(QStringLiteral("Quantidade teórica mínima de bilhetes."));
    sLabel61 = rotulo("sLabel61", QStringLiteral("Fechamento irregular"));
    // sLabel43 holds the smallest stored matrix as text. Other methods compare it with "0" to mean
    // that no matrix is stored.
    sLabel43 = rotulo("sLabel43", QStringLiteral("0"));
    sLabel54 = rotulo("sLabel54", QStringLiteral("."));
    sLabel80 = rotulo("sLabel80", QString());
    sLabel80->setWordWrap(true);
    auto* info = new QHBoxLayout;
    info->addWidget(sLabel78);
    info->addWidget(sLabel61);
    info->addWidget(new QLabel(QStringLiteral("Menor matriz:")));
    info->addWidget(sLabel43);
    info->addWidget(new QLabel(QStringLiteral("Responsável pela matriz:")));
    info->addWidget(sLabel54);
    info->addStretch(1);
    sBitBtn6 = botao("sBitBtn6", QStringLiteral("Criar Matriz"), QStringLiteral("Ignora a garantia e cria uma matriz"));
    // "Criar Matriz" starts hidden and stays hidden until other code reveals it.
    sBitBtn6->setVisible(false);
    info->addWidget(sBitBtn6);
    topo->addLayout(info);
    topo->addWidget(sLabel80);
    return painel;
}

// Builds the 10×10 number grid, the two text fields for variable and fixed numbers, the digit
// pickers and the selector commands.
QWidget* TForm1::montaAbaSeletor() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("sTabSheet1"));
    auto* h = new QHBoxLayout(aba);

    sPanel3 = new QWidget;
    sPanel3->setObjectName(QStringLiteral("sPanel3"));
    auto* grade = new QGridLayout(sPanel3);
    grade->setSpacing(2);
    // grade_ is indexed by grid position 1 to 100, and slot 0 is unused.
    for (int i = 1; i <= 100; ++i) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("sSpeedButton%1").arg(i));
        b->setFixedSize(34, 28);
        // Position i goes to row (i-1)/10 and column (i-1)%10; for example, i=23 lands on row 2,
        // column 2.
        grade->addWidget(b, (i - 1) / 10, (i - 1) % 10);
        grade_[static_cast<std::size_t>(i)] = b;
        // The handler reads the button's "tag" when clicked rather than capturing i. vinculaBotoes
        // reassigns tags when the column count changes, so a button can stand for a number other
        // than its position.
        connect(b, &QToolButton::clicked, this, [this, b] { sSpeedButton1Click(b->property("tag").toInt()); });
    }
    h->addWidget(sPanel3);

    auto* lado = new QVBoxLayout;
    lado->addWidget(montaRadiosJogos());
    edit9 = new QLineEdit;
    edit9->setObjectName(QStringLiteral("edit9"));
    edit9->setToolTip(QStringLiteral(
        "Digite aqui os números a cercar. São representados pela cor azul no seletor de números."));
    edit11 = new QLineEdit;
    edit11->setObjectName(QStringLiteral("edit11"));
    edit11->setToolTip(QStringLiteral(
        "Digite aqui os números fixos. São representados pela cor vermelha no seletor de números."));
    // Both fields use edit9Exit, which always reads the two fields together and applies them as
    // one pair.
    connect(edit9, &QLineEdit::editingFinished, this, &TForm1::edit9Exit);
    connect(edit11, &QLineEdit::editingFinished, this, &TForm1::edit9Exit);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Números a cercar:"), edit9);
    campos->addRow(QStringLiteral("Números fixos:"), edit11);
    Label20 = rotulo("Label20", QStringLiteral("0"));
    Label17 = rotulo("Label17", QStringLiteral("0"));
    Label23 = rotulo("Label23", QStringLiteral("0"));
    campos->addRow(QStringLiteral("Números a cercar selecionados:"), Label20);
    campos->addRow(QStringLiteral("Números fixos selecionados:"), Label17);
    campos->addRow(QStringLiteral("Total de números selecionados:"), Label23);
    lado->addLayout(campos);

    // Builds one row of ten checkable digit buttons, one row for the left digits and one for the
    // right. The object names run from 103 to 112 on the left and from 113 to 122 on the right.
    const auto linhaAlgarismos = [this](bool esquerda) {
        auto* painel = new QWidget;
        painel->setObjectName(esquerda ? QStringLiteral("sPanel15") : QStringLiteral("sPanel16"));
        if (esquerda) sPanel15 = painel;
        painel->setToolTip(esquerda ? QStringLiteral("Seletor dos algarismos da esquerda dos números")
                                    : QStringLiteral("Seletor dos algarismos da direita dos números"));
        auto* l = new QHBoxLayout(painel);
        l->setSpacing(2);
        for (int d = 0; d < 10; ++d) {
            auto* b = new QToolButton;
            b->setObjectName(QStringLiteral("sSpeedButton%1").arg((esquerda ? 103 : 113) + d));
            b->setText(QString::number(d));
            b->setCheckable(true);
            // The tag starts at 0; atualizaAlgarismos later mirrors the checked state into it as 1
            // or 0.
            b->setProperty("tag", 0);
            b->setFixedSize(26, 26);
            b->setStyleSheet(QStringLiteral("QToolButton:checked{background:#f2a900;color:black;font-weight:bold;}"));
            l->addWidget(b);
            (esquerda ? esquerda_ : direita_)[static_cast<std::size_t>(d)] = b;
            connect(b, &QToolButton::clicked, this, [this, d, esquerda] { sSpeedButton103Click(d, esquerda); });
        }
        return painel;
    };
    lado->addWidget(new QLabel(QStringLiteral("Algarismos da esquerda:")));
    lado->addWidget(linhaAlgarismos(true));
    lado->addWidget(new QLabel(QStringLiteral("Algarismos da direita:")));
    lado->addWidget(linhaAlgarismos(false));

    sButton8 = botao("sButton8", QStringLiteral("&Sortear Bilhete"),
                     QStringLiteral("Preenche o seletor de números aleatóriamente"));
    sButton7 = botao("sButton7", QStringLiteral("&Limpar Bilhete"), QStringLiteral("Limpa o seletor de números a apostar"));
    sButton41 = botao("sButton41", QStringLiteral("Marcar Espelho"),
                      QStringLiteral("Inverte a seleção das dezenas variáveis selecionadas"));
    sBitBtn20 = botao("sBitBtn20", QStringLiteral("Limpar &algarismos"), QStringLiteral("Limpa o seletor de algarismos"));
    sBitBtn21 = botao("sBitBtn21", QStringLiteral("Ver a&lgarismos"),
                      QStringLiteral("Exibe os algarismos que foram selecionados no Seletor de números"));
    sBitBtn22 = botao("sBitBtn22", QStringLiteral("Expandir algarismos"),
                      QStringLiteral("Marca os algarismos que foram selecionados no Seletor de números"));
    connect(sButton8, &QPushButton::clicked, this, &TForm1::sButton8Click);
    connect(sButton7, &QPushButton::clicked, this, &TForm1::sButton7Click);
    connect(sButton41, &QPushButton::clicked, this, &TForm1::sButton41Click);
    connect(sBitBtn20, &QPushButton::clicked, this, &TForm1::sBitBtn20Click);
    connect(sBitBtn21, &QPushButton::clicked, this, &TForm1::sBitBtn21Click);
    connect(sBitBtn22, &QPushButton::clicked, this, &TForm1::sBitBtn22Click);
    auto* comandos = new QGridLayout;
    comandos->addWidget(sButton8, 0, 0);
    comandos->addWidget(sButton7, 0, 1);
    comandos->addWidget(sButton41, 0, 2);
    comandos->addWidget(sBitBtn20, 1, 0);
    comandos->addWidget(sBitBtn21, 1, 1);
    comandos->addWidget(sBitBtn22, 1, 2);
    lado->addLayout(comandos);
    lado->addWidget(montaPainelTrevos());
    lado->addStretch(1);
    h->addLayout(lado, 1);
    return aba;
}

// Builds the closure tab. memo1 stays read-only until "Ativar edição" is ticked, and leaving the
// editor then triggers the correction in Memo1Exit.
QWidget* TForm1::montaAbaFechamento() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("sTabSheet2"));
    auto* v = new QVBoxLayout(aba);
    memo1 = new TSynEdit;
    memo1->setObjectName(QStringLiteral("memo1"));
    memo1->setReadOnly(true);
    connect(memo1, &TSynEdit::saiuDoEditor, this, &TForm1::Memo1Exit);
    v->addWidget(memo1, 1);

    auto* h = new QHBoxLayout;
    auto* total = new QVBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total de combinações geradas")));
    Label2 = rotulo("Label2", QStringLiteral("0"));
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    total->addWidget(Label2);
    h->addLayout(total, 1);
    // Image15 and Image19 are the guaranteed and unverified indicators. naoVerificado and
    // fimVerificacao keep exactly one of them visible.
    Image15 = rotulo("Image15", {});
    Image15->setPixmap(indicador(true));
    Image15->setToolTip(QStringLiteral("Fechamento garantido"));
    Image19 = rotulo("Image19", {});
    Image19->setPixmap(indicador(false));
    Image19->setToolTip(QStringLiteral("Fechamento não verificado"));
    h->addWidget(Image15);
    h->addWidget(Image19);
    sButton15 = botao("sButton15", QStringLiteral("Classificar fechamento"));
    sButton34 = botao("sButton34", QStringLiteral("Limpar fechamento"));
    sCheckBox28 = new QCheckBox(QStringLiteral("Ativar edição"));
    sCheckBox28->setObjectName(QStringLiteral("sCheckBox28"));
    connect(sButton15, &QPushButton::clicked, this, &TForm1::sButton15Click);
    connect(sButton34, &QPushButton::clicked, this, &TForm1::sButton34Click);
    connect(sCheckBox28, &QCheckBox::toggled, this, [this](bool ligado) {
        // Turning editing on marks the closure as unverified, because hand edits may break a
        // guarantee that was already checked.
        memo1->setReadOnly(!ligado);
        if (ligado) naoVerificado();
    });
    sButton14 = botao("sButton14", QStringLiteral("Abrir fechamento"));
    connect(sButton14, &QPushButton::clicked, this, &TForm1::sButton14Click);
    sButton13 = botao("sButton13", QStringLiteral("Salvar fechamento"));
    connect(sButton13, &QPushButton::clicked, this, &TForm1::sButton13Click);
    sBitBtn13 = botao("sBitBtn13", QStringLiteral("&Compactar"));
    // "Compactar" is placed in the row but hidden.
    sBitBtn13->setVisible(false);
    sSlider4 = new QCheckBox(QStringLiteral("Usar matriz"));
    sSlider4->setObjectName(QStringLiteral("sSlider4"));
    h->addWidget(sSlider4);
    h->addWidget(sBitBtn13);
    h->addWidget(sButton14);
    h->addWidget(sButton13);
    h->addWidget(sCheckBox28);
    h->addWidget(sButton15);
    h->addWidget(sButton34);
    v->addLayout(h);

    auto* custo = new QHBoxLayout;
    sEdit37 = new QLineEdit;
    sEdit37->setObjectName(QStringLiteral("sEdit37"));
    sEdit37->setReadOnly(true);
    sEdit37->setToolTip(
        QStringLiteral("= (Total de bilhetes) * (Valor da aposta com o total de números por bilhete)"));
    sBitBtn11 = botao("sBitBtn11", QStringLiteral("Calcular"));
    // Recomputes the simulated cost on demand; calculavalor also runs when the window starts and
    // when each job ends.
    connect(sBitBtn11, &QPushButton::clicked, this, [this] { calculavalor(); });
    custo->addWidget(new QLabel(QStringLiteral("Valor do fechamento (R$):")));
    custo->addWidget(sEdit37);
    custo->addWidget(sBitBtn11);
    auto* aviso = rotulo("sLabel71", QStringLiteral(
        "O valor descrito neste campo é simulado, talvez NÃO represente o valor real da aposta."));
    aviso->setWordWrap(true);
    custo->addWidget(aviso, 1);
    v->addLayout(custo);
    return aba;
}

// Builds the settings tab: the option to keep the closure, the price fields, the shell settings
// and the probability readout.
QWidget* TForm1::montaAbaConfiguracoes() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("sTabSheet3"));
    auto* v = new QVBoxLayout(aba);
    sCheckBox15 = new QCheckBox(QStringLiteral("Não limpar fechamento ao gerar ou abrir"));
    sCheckBox15->setObjectName(QStringLiteral("sCheckBox15"));
    Button2 = botao("Button2", QStringLiteral("Limpar"));
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    auto* h = new QHBoxLayout;
    h->addWidget(sCheckBox15);
    h->addWidget(Button2);
    h->addStretch(1);
    v->addLayout(h);
    v->addWidget(montaPrecos());
    v->addWidget(montaConfiguracoesShell());
    Edit3 = new QLineEdit;
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setReadOnly(true);
    Edit3->setToolTip(QStringLiteral("Resultado do calculo da probabilidade do critério selecionado para este "
                                     "fechamento. Não representa o total de bilhetes que o fechamento vai gerar."));
    auto* prob = new QFormLayout;
    prob->addRow(QStringLiteral("Probabilidade 1 em:"), Edit3);
    v->addLayout(prob);
    Memo4 = new TSynEdit;
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setReadOnly(true);
    // Memo4 is a hidden scratch editor that Memo1Exit uses to hold the edited lines while memo1 is
    // cleared.
    Memo4->setVisible(false);
    v->addWidget(Memo4);
    v->addStretch(1);
    return aba;
}

// Builds the footer: the status label and gauge, the ticket limit, the filter controls,
// "Completar" and the three main commands.
QWidget* TForm1::montaRodape() {
    auto* rodape = new QWidget;
    painelComandos_ = rodape;
    auto* h = new QHBoxLayout(rodape);
    sButton2 = botao("sButton2", QStringLiteral("&Gerar"),
                     QStringLiteral("Inicia uma busca por um fechamento pelo critério selecionado. Este botão não "
                                    "garante um fechamento 100%. A busca é INFINITA."));
    sButton3 = botao("sButton3", QStringLiteral("&Parar"),
                     QStringLiteral("Interrompe qualquer processamento que estiver sendo executado."));
    sButton1 = botao("sButton1", QStringLiteral("&Verificar garantia"),
                     QStringLiteral("Informa quanto o fechamento está garantido."));
    // "Parar" starts disabled; travaJanela and travaCorrecao enable it only while a job runs.
    sButton3->setEnabled(false);
    connect(sButton1, &QPushButton::clicked, this, &TForm1::sButton1Click);
    sSlider6 = new QCheckBox(QStringLiteral("Completar"));
    sSlider6->setObjectName(QStringLiteral("sSlider6"));
    connect(sButton2, &QPushButton::clicked, this, &TForm1::sButton2Click);
    connect(sButton3, &QPushButton::clicked, this, &TForm1::sButton3Click);

    painelMaximo_ = new QGroupBox(QStringLiteral("Quantidade máxima de bilhetes:"));
    painelMaximo_->setObjectName(QStringLiteral("sGroupBox11"));
    painelMaximo_->setToolTip(QStringLiteral(
        "Esta opção não é compatível com o uso de Matriz, nem com a opção para completar um fechamento 100%, nem "
        "com o uso do Compactador, nem com a opção para abrir fechamento, nem com Fechamento Regular."));
    auto* m = new QHBoxLayout(painelMaximo_);
    sCheckBox48 = new QCheckBox(QStringLiteral("Ativar"));
    sCheckBox48->setObjectName(QStringLiteral("sCheckBox48"));
    sCheckBox48->setToolTip(painelMaximo_->toolTip());
    sSpinEdit1 = campo("sSpinEdit1", 1, 10000, 10);
    sSpinEdit1->setToolTip(QStringLiteral("Limitado de 1 a 10000 bilhetes."));
    m->addWidget(sCheckBox48);
    m->addWidget(sSpinEdit1);
    // "Ativar" excludes both "Usar matriz" and "Completar" in either click order. Turning "Ativar"
    // on clears the other two, and turning either of them on clears "Ativar". Clearing a box fires
    // toggled(false), which changes nothing.
    connect(sCheckBox48, &QCheckBox::toggled, this, [this](bool ligado) {
        // A complete enumeration has no room for a ticket limit.
        if (ligado && Edit2->text() == Edit5->text() && Edit5->text() == Edit6->text()) {
            sCheckBox48->setChecked(false);
            return;
        }
        if (ligado) {
            sSlider4->setChecked(false);
            sSlider6->setChecked(false);
        }
    });
    const auto desligaAtivar = [this](bool ligado) {
        if (ligado) sCheckBox48->setChecked(false);
    };
    connect(sSlider6, &QCheckBox::toggled, this, desligaAtivar);
    connect(sSlider4, &QCheckBox::toggled, this, desligaAtivar);

    sSlider5 = caixa("sSlider5", QStringLiteral("Ativar filtro"));
    // Only switching the filter on calls sSlider5Click; switching it off does nothing extra.
    connect(sSlider5, &QCheckBox::toggled, this, [this](bool ligado) {
        if (ligado) sSlider5Click();
    });
    sBitBtn4 = botao("sBitBtn4", QStringLiteral("Aplicar filtro"), QStringLiteral("Defina os filtros no Editor de Filtros."));
    connect(sBitBtn4, &QPushButton::clicked, this, &TForm1::sBitBtn4Click);
    sBitBtnEditorFiltros = botao("sBitBtnEditorFiltros", QStringLiteral("Editor de Filtros"),
                                 QStringLiteral("Exibe o Editor de Filtros"));
    connect(sBitBtnEditorFiltros, &QPushButton::clicked, this, &TForm1::mostraEditorFiltros);

    sLabel1 = rotulo("sLabel1", QStringLiteral("."));
    sLabel1->setToolTip(QStringLiteral("."));
    sLabel1->setMinimumWidth(200);
    sGauge1 = new QProgressBar;
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    // The gauge runs from 0 to 100 at rest; each job sets its own range before it starts.
    sGauge1->setRange(0, 100);
    sGauge1->setValue(0);

    auto* v = new QVBoxLayout;
    v->addWidget(sLabel1);
    v->addWidget(sGauge1);
    h->addLayout(v, 1);
    h->addWidget(painelMaximo_);
    auto* filtros = new QGridLayout;
    filtros->addWidget(sSlider5, 0, 0);
    filtros->addWidget(sBitBtnEditorFiltros, 0, 1);
    filtros->addWidget(sBitBtn4, 1, 0, 1, 2);
    h->addLayout(filtros);
    h->addWidget(sSlider6);
    h->addWidget(sButton1);
    h->addWidget(sButton2);
    h->addWidget(sButton3);
    return rodape;
}

// ---------------------------------------------------------------- state helpers

TCriterio TForm1::criterio() const {
    // Reads the six criterion fields as they stand when called. Jobs take this snapshot before
    // they start.
    TCriterio c;
    c.apostar = Edit1->value();
    c.marcado = Edit2->value();
    c.garantia = Edit5->value();
    c.condicao = Edit6->value();
    c.fixo = Edit10->value();
    c.premios = sEdit40->value();
    return c;
}

void TForm1::defineStatus(const QString& texto) {
    // The tooltip mirrors the text, so the full status message can still be read on hover.
    sLabel1->setText(texto);
    sLabel1->setToolTip(texto);
}

void TForm1::defineRotulo2(const QString& texto) { Label2->setText(texto); }

void TForm1::naoVerificado() {
    Image15->setVisible(false);
    Image19->setVisible(true);
}

// While locked, only "Parar" is usable. The criterion fields become read-only rather than
// disabled, and only the first six game radios are touched, bounded by radios_'s size.
void TForm1::travaJanela(bool travar) {
    abaSeletor_->setEnabled(!travar);
    sPanel3->setEnabled(!travar);
    sButton2->setEnabled(!travar);
    sButton1->setEnabled(!travar);
    sButton3->setEnabled(travar);
    for (QSpinBox* s : {Edit1, Edit2, Edit5, Edit6, Edit10, sEdit40}) s->setReadOnly(travar);
    sButton7->setEnabled(!travar);
    sButton8->setEnabled(!travar);
    for (std::size_t i = 0; i < 6 && i < radios_.size(); ++i) radios_[i]->setEnabled(!travar);
    painelMaximo_->setEnabled(!travar);
}

// Lock used during edit correction. It hides memo1 as well, but it leaves the selector tab and the
// game radios as they are.
void TForm1::travaCorrecao(bool travar) {
    memo1->setVisible(!travar);
    sPanel3->setEnabled(!travar);
    for (QPushButton* b : {sButton7, sButton8, sButton41, sBitBtn20, sBitBtn21, sBitBtn22}) b->setEnabled(!travar);
    for (QSpinBox* s : {Edit1, Edit2, Edit5, Edit6, Edit10, sEdit40}) s->setReadOnly(travar);
    sButton3->setEnabled(travar);
    sButton2->setEnabled(!travar);
    sButton1->setEnabled(!travar);
}

// ---------------------------------------------------------------- number selector

void TForm1::vinculaBotoes(int colunas) {
    // Clearing first leaves numbers with no place as null, and atualizaBotao skips those.
    botoes_.fill(nullptr);
    for (int n = 1; n <= 100; ++n) {
        const int posicao = ((n - 1) / colunas) * 10 + (n - 1) % colunas + 1;
        if (posicao > 100) continue;
        QToolButton* b = grade_[static_cast<std::size_t>(posicao)];
        botoes_[static_cast<std::size_t>(n)] = b;
        b->setProperty("tag", n);
        b->setText(qs(doisdigitos(n)));
    }
    for (int p = 1; p <= 100; ++p) {
        QToolButton* b = grade_[static_cast<std::size_t>(p)];
        const int n = b->property("tag").toInt();
        // A position is shown only if its tag is a number inside the game's universe and that
        // number maps back to this button. A tag left over from an earlier layout fails this check
        // and is hidden.
        const bool usado = n >= 1 && n <= seletor_.universo() && botoes_[static_cast<std::size_t>(n)] == b;
        b->setVisible(usado);
        b->setEnabled(usado);
    }
}

// numero must be between 0 and 100, the range of botoes_. Numbers with no button are ignored.
void TForm1::atualizaBotao(int numero) {
    if (QToolButton* b = botoes_[static_cast<std::size_t>(numero)])
        b->setStyleSheet(QLatin1StringView(estiloDe(seletor_.estado(numero))));
}

// Repaints every button and the three counters, then rewrites both text fields from the model.
// This puts what the user typed into the model's own format.
void TForm1::atualizaSeletor() {
    for (int n = 1; n <= 100; ++n) atualizaBotao(n);
    const int v = seletor_.contaVariaveis();
    const int f = seletor_.contaFixos();
    Label20->setText(QString::number(v));
    Label17->setText(QString::number(f));
    Label23->setText(QString::number(v + f));
    edit9->setText(qs(seletor_.campoVariaveis()));
    edit11->setText(qs(seletor_.campoFixos()));
}

void TForm1::atualizaAlgarismos() {
    for (int d = 0; d < 10; ++d) {
        esquerda_[static_cast<std::size_t>(d)]->setChecked(seletor_.esquerda(d));
        esquerda_[static_cast<std::size_t>(d)]->setProperty("tag", seletor_.esquerda(d) ? 1 : 0);
        direita_[static_cast<std::size_t>(d)]->setChecked(seletor_.direita(d));
        direita_[static_cast<std::size_t>(d)]->setProperty("tag", seletor_.direita(d) ? 1 : 0);
    }
}

void TForm1::sSpeedButton1Click(int numero) {
    // Out-of-range tags, such as the 0 of an unplaced button, are ignored.
    if (numero < 1 || numero > 100) return;
    const TCriterio c = criterio();
    // The model is given the current apostar and fixo along with the clicked number.
    seletor_.clica(numero, c.apostar, c.fixo);
    atualizaSeletor();
}

void TForm1::edit9Exit() {
    // Does nothing while a job is busy, so the selector does not change under a running job.
    if (ocupado()) return;
    seletor_.aplicaCampos(edit9->text().toStdString(), edit11->text().toStdString());
    atualizaSeletor();
}

void TForm1::sButton7Click() {
    seletor_.limpa();
    vinculaGrade();
}

void TForm1::sButton8Click() {
    const TCriterio c = criterio();
    // The random fill uses the current apostar and fixo. The digit pickers and tabelavariaveis_
    // are then refreshed from the new selection.
    seletor_.sorteia(*rng_, c.apostar, c.fixo);
    atualizaAlgarismos();
    carregavariaveis();
    atualizaSeletor();
}

void TForm1::sButton41Click() {
    if (ocupado()) return;
    // espelha returns the new count of variable numbers. If it passes the field, apostar is raised
    // to match; for example, Edit1=20 with 30 mirrored numbers sets Edit1 to 30.
    const int v = seletor_.espelha();
    carregavariaveis();
    atualizaSeletor();
    if (v > Edit1->value()) aplicaApostar(v);
    testecampos();
}

void TForm1::aplicaApostar(int valor) {
    Edit1->setValue(valor);
    testecampos();
}

void TForm1::sSpeedButton103Click(int algarismo, bool esquerda) {
    // While busy, the click has already toggled the checkable button, so the buttons are re-synced
    // from the model to undo it.
    if (ocupado()) {
        atualizaAlgarismos();
        return;
    }
    if (esquerda) seletor_.alternaEsquerda(algarismo);
    else seletor_.alternaDireita(algarismo);
    atualizaAlgarismos();
    MarcaAlgNoSeletor();
}

void TForm1::MarcaAlgNoSeletor() {
    // marcaAlgNoSeletor may change fixo and apostar in c. Each field is written back only if its
    // value changed, fixo first and then apostar. The returned text replaces the variable-numbers
    // field.
    TCriterio c = criterio();
    const TCriterio antes = c;
    const std::string texto = seletor_.marcaAlgNoSeletor(c);
    if (c.fixo != antes.fixo) {
        Edit10->setValue(c.fixo);
        testecampos();
    }
    if (c.apostar != antes.apostar) aplicaApostar(c.apostar);
    edit9->setText(qs(texto));
}

void TForm1::sBitBtn20Click() {
    seletor_.limpaAlgarismos();
    atualizaAlgarismos();
}

void TForm1::sBitBtn21Click() {
    if (ocupado()) return;
    seletor_.verAlgarismos(edit9->text().toStdString());
    atualizaAlgarismos();
}

void TForm1::sBitBtn22Click() {
    // Marks the numbers made from the chosen digits, then edit9Exit applies the rewritten text
    // fields back to the model.
    MarcaAlgNoSeletor();
    edit9Exit();
}

// Snapshot of the variable numbers that the jobs pass to the workers. It is refreshed before each
// generation and each verification.
void TForm1::carregavariaveis() { tabelavariaveis_ = seletor_.tabelavariaveis(); }

// The selection matches when variables plus fixed equals apostar and fixed equals fixo. For
// example, with apostar 20 and fixo 2, 18 variables and 2 fixed pass, but 20 variables and 0 fixed
// fail.
bool TForm1::selecaoConfere() const {
    const TCriterio c = criterio();
    const int v = seletor_.contaVariaveis();
    const int f = seletor_.contaFixos();
    return v + f == c.apostar && f == c.fixo;
}

// ---------------------------------------------------------------- closure commands

double TForm1::calculavalor() {
    DadosCusto d;
    d.jogo = modalidade_ ? modalidade_->nome : std::string_view{};
    d.linhas = static_cast<std::size_t>(memo1->contaLinhas());
    d.marcado = Edit2->value();
    for (const auto& [jogo, campoPreco] : precos_)
        if (jogo == modalidade_) d.preco = campoPreco->value();
    // Memo7 and sCheckBox14 may be absent, in which case the cost uses no clover lines and no
    // mirror.
    d.linhasTrevo = Memo7 ? static_cast<std::size_t>(Memo7->contaLinhas()) : 0;
    d.espelho = sCheckBox14 && sCheckBox14->isChecked();
    const double v = kembra::calculavalor(d);
    sEdit37->setText(qs(formataDecimal(v, 2)));
    return v;
}

void TForm1::sButton15Click() {
    if (ocupado()) return;
    // memo1 is hidden while its lines are rewritten and shown again at the end.
    memo1->setVisible(false);
    std::vector<std::string> linhas = deLista(memo1->linhas());
    const std::size_t antes = linhas.size();
    // Sorting is skipped for fewer than two lines. The label still reports the counts before and
    // after.
    if (antes >= 2) {
        classificafechamento(linhas);
        memo1->defineLinhas(paraLista(linhas));
    }
    defineRotulo2(qs(textoClassificacao(linhas.size(), antes)));
    memo1->setVisible(true);
}

void TForm1::sButton34Click() {
    if (ocupado()) return;
    naoVerificado();
    // Clears both the closure and the clover lines, then recomputes the cost for the emptied
    // closure.
    memo1->defineLinhas({});
    Memo7->defineLinhas({});
    calculavalor();
    defineRotulo2(QStringLiteral("."));
}

void TForm1::Button2Click() {
    // With "Não limpar" ticked, the closure is kept, but the counter label is reset to "0" either
    // way.
    if (!sCheckBox15->isChecked()) memo1->defineLinhas({});
    defineRotulo2(QStringLiteral("0"));
}

// Runs only when the user leaves the editor with editing on, nothing busy and the window not being
// destroyed. The edited lines pass through Memo4, memo1 is emptied, and corrigeedicao runs on the
// worker. Its tickets are appended, the variable numbers are rebuilt from the numbers it found,
// and Edit1 is set to their count.
void TForm1::Memo1Exit() {
    if (destruindo_ || !sCheckBox28->isChecked() || ocupado()) return;
    Memo4->defineLinhas(memo1->linhas());
    const std::vector<std::string> linhas = deLista(Memo4->linhas());
    memo1->defineLinhas({});
    descartesfiltro_ = 0;

    parado = false;
    operacao_ = Operacao::Correcao;
    defineStatus(QStringLiteral("Corrigindo edição. Aguarde!"));
    travaCorrecao(true);

    const int marcado = Edit2->value();
    // The correction filters with the snapshot taken by the last operation.
    filtroAtivo_ = sSlider5->isChecked();
    TesteFiltro* filtro = filtroAtivo_ ? preparaFiltro({}) : nullptr;
    // The result is held in a shared_ptr so that the worker and the completion lambda share it
    // after this method returns.
    auto resultado = std::make_shared<ResultadoCorrecao>();
    executaEmSegundoPlano(
        this, [this, linhas, marcado, filtro, resultado] { *resultado = corrigeedicao(linhas, marcado, filtro, parado); },
        [this, resultado, marcado](std::exception_ptr) {
            memo1->acrescenta(paraLista(resultado->bilhetes));
            descartesfiltro_ = resultado->descartes;
            seletor_.marcaVariaveis(textoDe(resultado->numeros), false);
            atualizaSeletor();
            Edit1->setValue(seletor_.contaVariaveis());
            defineRotulo2(qs(textoCorrecao(static_cast<std::size_t>(memo1->contaLinhas()), marcado)));
            defineStatus(QStringLiteral("Correção concluída."));
            travaCorrecao(false);
            operacao_ = Operacao::Nenhuma;
            parado = true;
            // Unticking "Ativar edição" makes memo1 read-only again through the checkbox's own
            // handler.
            sCheckBox28->setChecked(false);
            Memo4->defineLinhas({});
            concluiFiltro();
            testecampos();
            Q_EMIT operacaoConcluida();
        });
}

// ---------------------------------------------------------------- generation

void TForm1::sButton3Click() { parado = true; }

// Starts generation. After the checks and the lock, it fills the selector at random if it does not
// match the criterion, then takes one of four paths. These are: a stored matrix, complete
// enumeration, a stop when only a matrix could serve the criterion, or random search. For example,
// numbers per ticket 6, condition 6 and guarantee 6 go to complete enumeration.
void TForm1::sButton2Click() {
    if (ocupado()) return;
    testecampos();
    if (filtroOuRecusado()) return;
    filtroAtivo_ = sSlider5->isChecked();
    if (!atualizafiltro()) return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    sEdit37->clear();
    naoVerificado();
    descartesfiltro_ = 0;
    // mkpath also succeeds when the folder already exists.
    QDir(QDir::currentPath()).mkpath(QStringLiteral("Kembra_Matrizes"));
    // After this lock, every early exit below must reach fimComum or its own completion so that
    // the window unlocks.
    travaJanela(true);

    if (!selecaoConfere()) {
        // A mismatched selection clears the closure, keeping it if "Não limpar" is ticked, and
        // then draws a random selection.
        Button2Click();
        sButton8Click();
    }
    carregavariaveis();
    sPageControl1->setCurrentWidget(abaFechamento_);
    parado = false;

    const TCriterio c = criterio();
    try {
        // A stored matrix is used only when the box is ticked and sLabel43 shows a count other
        // than "0".
        if (sCheckBox18->isChecked() && sLabel43->text() != QStringLiteral("0")) {
            carregaMatrizGerar();
            return;
        }
        // Numbers per ticket, condition and guarantee all match here, so every combination is
        // needed.
        if (Edit2->text() == Edit6->text() && c.garantia == c.marcado) {
            if (sCheckBox15->isChecked() &&
                dialogos::confirma(this, QStringLiteral("O processamento desta solicitação é mais rápido com a "
                                                        "opção para não limpar o fechamento desmarcada, deseja "
                                                        "desmarcar esta opção antes?")))
                sCheckBox15->setChecked(false);
            defineStatus(QStringLiteral("Gerando Fechamento"));
            memo1->setVisible(false);
            geracompleto();
            return;
        }
        if (c.condicao > c.marcado) {
            Button2Click();
            // Only a stored matrix can serve this criterion; with one, the next Gerar loads it.
            sSlider4->setChecked(true);
            if (sLabel43->text() == QStringLiteral("0")) dialogos::mensagem(this, QStringLiteral("Matriz não existe."));
            fimComum();
            return;
        }
        Button2Click();
        Gerafechamento();
    } catch (const ErroArquitetura32&) {
        dialogos::mensagem(this, QString::fromUtf8(kMensagem32BitsGerar));
        fimComum();
    }
}

// Starts the random search. A criterion that problemaCriterio rejects is refused with its message.
void TForm1::Gerafechamento() {
    EntradaGeracao e;
    e.criterio = criterio();
    e.tabelavariaveis = tabelavariaveis_;
    e.fixos = seletor_.textoFixos();
    e.limiteAtivo = sCheckBox48->isChecked();
    e.limite = sSpinEdit1->value();
    if (const std::string p = problemaCriterio(e.criterio, seletor_.universo()); !p.empty()) {
        dialogos::aviso(this, qs(p));
        fimComum();
        return;
    }
    // The filter is prepared from the lines already in the closure.
    if (filtroAtivo_) e.filtro = preparaFiltro(deLista(memo1->linhas()));
    sButton2->setEnabled(false);
    sButton1->setEnabled(false);
    sButton3->setEnabled(true);
    defineStatus(QStringLiteral("Pare quando quiser."));
    sGauge1->setValue(0);

    // A fresh progress object is created for each job; the worker writes to it and the timer reads
    // it.
    progresso_ = std::make_unique<ProgressoGeracao>();
    // The input is moved into a shared BuscaAleatoria, which the completion lambda also holds, so
    // it lives until fimGerar runs.
    auto busca = std::make_shared<BuscaAleatoria>(std::move(e), deLista(memo1->linhas()), *rng_, parado,
                                                  *progresso_);
    operacao_ = Operacao::Busca;
    executaEmSegundoPlano(this, [busca] { busca->executa(); },
                          [this, busca](std::exception_ptr falha) { fimGerar(falha); });
}

// Starts complete enumeration. With "Não limpar" ticked, Button2Click keeps the old lines, so the
// final closure mixes old and new tickets.
void TForm1::geracompleto() {
    EntradaGeracao e;
    e.criterio = criterio();
    e.tabelavariaveis = tabelavariaveis_;
    e.fixos = seletor_.textoFixos();
    if (const std::string p = problemaCriterio(e.criterio, seletor_.universo()); !p.empty()) {
        dialogos::aviso(this, qs(p));
        memo1->setVisible(true);
        fimComum();
        return;
    }
    descartesfiltro_ = 0;
    sButton2->setEnabled(false);
    sButton3->setEnabled(true);
    Button2Click();
    if (filtroAtivo_) e.filtro = preparaFiltro(deLista(memo1->linhas()));
    // A range of 0 to 0 puts the gauge in busy mode until the maximum is known.
    sGauge1->setRange(0, 0);
    sGauge1->setValue(0);

    progresso_ = std::make_unique<ProgressoGeracao>();
    // Records how many lines are already in the closure before the run starts.
    progresso_->linhas = static_cast<std::size_t>(memo1->contaLinhas());
    try {
        // The maximum is C(variables, marcado−fixo); for example, 18 variables, marcado 6 and fixo
        // 2 give C(18,4)=3060. A count past 32 bits leaves it at 0, so the gauge stays in busy
        // mode.
        progresso_->maximo = inteiro32(combinacao(static_cast<int>(e.tabelavariaveis.size()),
                                                  e.criterio.marcado - e.criterio.fixo));
    } catch (const ErroArquitetura32&) {
        progresso_->maximo = 0;
    }
    sGauge1->setRange(0, static_cast<int>(progresso_->maximo.load()));
    operacao_ = Operacao::Completa;
    // A shared flag records whether the enumeration ran to the end or was stopped.
    auto completo = std::make_shared<bool>(false);
    executaEmSegundoPlano(
        this, [this, e = std::move(e), completo] { *completo = kembra::geracompleto(e, parado, *progresso_); },
        [this, completo](std::exception_ptr falha) {
            // Moves the last tickets into memo1 before counting lines for the final label.
            drenaNovos();
            sGauge1->setValue(static_cast<int>(std::min<std::int64_t>(progresso_->progresso, sGauge1->maximum())));
            defineRotulo2(qs(textoEnumeracaoFinal(static_cast<std::size_t>(memo1->contaLinhas()), filtroAtivo_,
                                                  progresso_->descartes)));
            // Judged by whether the run finished, not by the gauge: a count beyond 32 bits has no gauge.
            defineStatus(*completo ? QStringLiteral("Processamento concluído.")
                                   : QStringLiteral("Processamento cancelado."));
            if (falha) dialogos::mensagem(this, QString::fromUtf8(kMensagem32BitsGerar));
            // With "Não limpar" ticked, the combined closure is sorted. operacao_ is cleared
            // first.
            if (sCheckBox15->isChecked()) {
                operacao_ = Operacao::Nenhuma;
                sButton15Click();
            }
            fimComum();
        });
}

// Starts the guarantee check. Games flagged condicaoAcimaDoMarcado refuse a condition above
// numbers per ticket, and an empty closure is refused after the lock, with fimComum undoing it.
void TForm1::sButton1Click() {
    if (ocupado()) return;
    const TCriterio c = criterio();
    if (modalidade_->condicaoAcimaDoMarcado && c.condicao > c.marcado) {
        dialogos::mensagem(this, QString::fromUtf8(kMensagemVerificarOutros));
        return;
    }
    if (filtroOuRecusado()) return;
    filtroAtivo_ = sSlider5->isChecked();
    if (!atualizafiltro()) return;
    naoVerificado();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    sEdit37->clear();
    descartesfiltro_ = 0;
    travaJanela(true);
    if (memo1->contaLinhas() == 0) {
        dialogos::mensagem(this, QString::fromUtf8(kMensagemFechamentoVazio));
        fimComum();
        return;
    }
    sButton1->setEnabled(false);
    // "Completar" is disabled during the run; its value was read into the input before this point.
    sSlider6->setEnabled(false);
    sPageControl1->setCurrentWidget(abaFechamento_);
    // Unlike generation, a mismatched selection is only refilled at random and the closure is not
    // cleared.
    if (!selecaoConfere()) sButton8Click();
    carregavariaveis();

    EntradaVerificacao e;
    e.criterio = criterio();
    e.tabelavariaveis = tabelavariaveis_;
    e.fixos = seletor_.textoFixos();
    e.completar = sSlider6->isChecked();
    if (filtroAtivo_) e.filtro = preparaFiltro({});
    garantido = false;
    progressoVerificacao_ = std::make_unique<ProgressoVerificacao>();
    // The gauge's range comes from maximoVerificacao, cast to int.
    sGauge1->setRange(0, static_cast<int>(maximoVerificacao(e.criterio)));
    sGauge1->setValue(0);
    sButton2->setEnabled(false);
    sButton3->setEnabled(true);
    parado = false;
    operacao_ = Operacao::Verificacao;
    auto resultado = std::make_shared<ResultadoVerificacao>();
    executaEmSegundoPlano(
        this,
        [this, e = std::move(e), linhas = deLista(memo1->linhas()), resultado]() mutable {
            *resultado = testagarantia(e, std::move(linhas), parado, *progressoVerificacao_, *rng_);
        },
        [this, resultado](std::exception_ptr falha) { fimVerificacao(falha, *resultado); });
}

// Finishes the check. On failure it shows the 32-bit message and leaves the closure untouched.
// Otherwise memo1 is replaced by the returned closure and the indicators show the verdict.
void TForm1::fimVerificacao(std::exception_ptr falha, const ResultadoVerificacao& r) {
    if (falha) {
        dialogos::mensagem(this, QString::fromUtf8(kMensagem32BitsValidar));
        garantido = false;
        parado = true;
    } else {
        // Progress is clamped to the gauge's maximum because the count can go past the int range.
        sGauge1->setValue(static_cast<int>(std::min<std::uint64_t>(r.total, static_cast<std::uint64_t>(sGauge1->maximum()))));
        memo1->setVisible(false);
        defineStatus(QString::fromUtf8(kStatusFinalizando));
        memo1->defineLinhas(paraLista(r.fechamento));
        memo1->setVisible(true);
        defineStatus(QStringLiteral("."));
        defineRotulo2(qs(r.rotulo));
        garantido = r.garantido;
        descartesfiltro_ = r.descartes;
        Image15->setVisible(garantido);
        Image19->setVisible(!garantido);
    }
    sButton1->setEnabled(true);
    sSlider6->setEnabled(true);
    // When no matrix is stored yet, the label becomes the line count plus one; for example, 40
    // tickets show "41".
    if (sLabel43->text() == QStringLiteral("0")) sLabel43->setText(QString::number(memo1->contaLinhas() + 1));
    // The smallest matrix is saved only after a successful run, and it is told whether the run was
    // interrupted.
    if (!falha) salvaMenorMatriz(r.interrompido);
    concluiFiltro();
    operacao_ = Operacao::Nenhuma;
    testecampos();
    travaJanela(false);
    parado = true;
    QApplication::restoreOverrideCursor();
    calculavalor();
    Q_EMIT operacaoConcluida();
}

// Moves the tickets that the worker has produced into memo1. A search puts them at the top, newest
// first: found A, B, C shows C, B, A. Other jobs append them.
void TForm1::drenaNovos() {
    if (!progresso_) return;
    std::vector<std::string> novos = progresso_->retira();
    if (novos.empty()) return;
    if (operacao_ == Operacao::Busca) {
        // Newest first: the last ticket found goes to the top.
        std::reverse(novos.begin(), novos.end());
        memo1->insereNoTopo(paraLista(novos));
    } else {
        memo1->acrescenta(paraLista(novos));
    }
}

// A verification reads its own progress object. The other jobs drain new tickets and then update
// the gauge or the label as their kind requires, and every gauge value is clamped to the maximum.
void TForm1::atualizaProgresso() {
    if (operacao_ == Operacao::Verificacao && progressoVerificacao_) {
        const auto total = progressoVerificacao_->total.load();
        sGauge1->setValue(static_cast<int>(std::min<std::uint64_t>(total, static_cast<std::uint64_t>(sGauge1->maximum()))));
        defineRotulo2(qs(progressoVerificacao_->textoParcial()));
        return;
    }
    if (!progresso_) return;
    drenaNovos();
    if (operacao_ == Operacao::Busca) {
        defineRotulo2(qs(textoBusca(static_cast<std::size_t>(memo1->contaLinhas()), progresso_->combinacoes,
                                    filtroAtivo_, progresso_->descartes)));
    } else if (operacao_ == Operacao::Filtro) {
        sGauge1->setValue(static_cast<int>(std::min<std::int64_t>(progresso_->progresso, sGauge1->maximum())));
    } else if (operacao_ == Operacao::Matriz || operacao_ == Operacao::Serie) {
        sGauge1->setValue(static_cast<int>(std::min<std::int64_t>(progresso_->progresso, sGauge1->maximum())));
        defineRotulo2(QString::number(memo1->contaLinhas()));
    } else if (operacao_ == Operacao::Completa) {
        sGauge1->setValue(static_cast<int>(std::min<std::int64_t>(progresso_->progresso, sGauge1->maximum())));
        defineRotulo2(qs(textoEnumeracaoParcial(static_cast<std::size_t>(memo1->contaLinhas()),
                                                progresso_->descartes)));
    }
}

// While busy, the flag is reset to false after each refresh, so the next toggle turns it true
// again and every 500 ms tick refreshes. When idle, it just alternates.
void TForm1::tique() {
    tiquevisor = !tiquevisor;
    if (tiquevisor && ocupado()) {
        tiquevisor = false;
        atualizaProgresso();
    }
}

// Drains the final tickets before the label counts lines, so the total includes the last ones
// found.
void TForm1::fimGerar(std::exception_ptr falha) {
    drenaNovos();
    defineStatus(QStringLiteral("."));
    defineRotulo2(qs(textoBusca(static_cast<std::size_t>(memo1->contaLinhas()), progresso_->combinacoes,
                                filtroAtivo_, progresso_->descartes)));
    if (falha) dialogos::mensagem(this, QString::fromUtf8(kMensagem32BitsGerar));
    fimComum();
}

// The shared end of a job: it releases the filter, clears the job, unlocks, shows memo1 and
// restores the busy cursor set by sButton2Click or sButton1Click.
void TForm1::fimComum() {
    concluiFiltro();
    operacao_ = Operacao::Nenhuma;
    testecampos();
    travaJanela(false);
    memo1->setVisible(true);
    parado = true;
    QApplication::restoreOverrideCursor();
    calculavalor();
    Q_EMIT operacaoConcluida();
}

void TForm1::closeEvent(QCloseEvent* e) {
    // Settings are saved first, even if the close is then refused.
    gravaConfiguracoesAoFechar();
    // Unsaved filter-editor changes can cancel the close and bring up the editor.
    if (frmReducao_->alterado() &&
        dialogos::confirma(this, QStringLiteral("O conteúdo do Editor de Filtros foi alterado e não está salvo, quer "
                                                "visualizar este conteúdo antes de sair?"))) {
        e->ignore();
        mostraEditorFiltros();
        return;
    }
    // A running job blocks the close; the user must press "Parar" first.
    if (ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aplicativo processando, aperte Parar antes de fechar."));
        e->ignore();
        return;
    }
    // The editor is a window of its own: it must not keep the program running.
    frmReducao_->hide();
    e->accept();
}

} // namespace kembra
