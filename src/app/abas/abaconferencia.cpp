/*
 * Builds the "Conferência" tab and runs its checks. confere reads the fields into a
 * PedidoConferencia through pedido(), lets montaConferencia turn it into an input and an optional
 * draw, and hands both to the window's Executor inside a shared Execucao. On the worker the draws
 * are made first, then the count and the report text. tique polls avanco for progress, and fim
 * calls termina, which shows the report, refills the results list in slices and emits terminou
 * through conclui. salvaRelatorio either writes the pane's lines or counts the whole detail again
 * into a file. rodando_ blocks every handler until the run or the save has ended.
 */
#include "app/abas/abaconferencia.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/comum/trabalho.h"
#include "app/comum/editortexto.h"
#include "core/matriz.h"
#include "core/validacao.h"
#include "platform/gravacao.h"
#include "platform/texto.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kembra {

namespace {

// Kept as an int in Execucao::fase. The worker moves it from Sorteando to Conferindo,
// salvaRelatorio sets Gravando, and avanco reads it to pick the status text and the progress pair.
enum Fase { Parada = 0, Sorteando = 1, Conferindo = 2, Gravando = 3 };

// Detail lines the pane shows; "Salvar relatório" writes them all. Millions of lines in a text widget
// freeze the window and take gigabytes.
constexpr std::size_t kLinhasDetalheNaTela = 5000;

} // namespace

// One run's state, held by shared_ptr by the page and by the worker's lambdas. The atomics are
// written by the worker and read by avanco on the GUI thread while the run goes on. contagem and
// relatorio are read only in termina, once fim is called.
struct AbaConferencia::Execucao {
    EntradaConferencia entrada;
    std::optional<Sorteio> sorteio;
    // For typed or loaded results this is set before the start. With draws it starts at the empty
    // list's size and is set again once sorteiaResultados returns.
    std::atomic<std::int64_t> totalResultados{0};
    std::atomic<int> fase{Parada};
    std::atomic<int> sorteados{0};
    std::atomic<std::int64_t> conferidos{0};
    Contagem contagem;
    std::vector<std::string> relatorio;
};

// For example, 3 gives "3 bilhete(s) na tela de fechamento".
QString textoBilhetesNaTela(int n) {
    return QString::number(n) + QStringLiteral(" bilhete(s) na tela de fechamento");
}

// defineModo runs after montaTela, so the radio exists and its toggle sets the button caption.
// ligacao_ is still null here, so modoMudou is not called.
AbaConferencia::AbaConferencia(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheet5"));
    montaTela();
    defineModo(ModoConferencia::SimularTodos);
}

AbaConferencia::~AbaConferencia() = default;

void AbaConferencia::montaTela() {
    auto* v = new QVBoxLayout(this);

    auto* modos = new QGroupBox;
    auto* mv = new QVBoxLayout(modos);
    // All four radios share one exclusive group. Only the toggled(true) of the newly checked one
    // calls aoMudarModo, so one switch runs it once and not twice.
    auto* grupo = new QButtonGroup(this);
    const auto radio = [&](QRadioButton*& r, const char* nome, const QString& texto) {
        r = new QRadioButton(texto);
        r->setObjectName(QLatin1StringView(nome));
        grupo->addButton(r);
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado) aoMudarModo();
        });
    };
    radio(simularAcerto_, "sCheckBox2", QStringLiteral("Simular acerto com"));
    // These two spin boxes are kept in step with each other and the criterion only when editing
    // ends, through saiDosAleatorios and saiDosFixosSorteados.
    aleatorios_ = campo("Edit13", 0, 99, 0);
    fixosSorteados_ = campo("Edit89", 0, 99, 0);
    connect(aleatorios_, &QSpinBox::editingFinished, this, &AbaConferencia::saiDosAleatorios);
    connect(fixosSorteados_, &QSpinBox::editingFinished, this, &AbaConferencia::saiDosFixosSorteados);
    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(simularAcerto_);
    linha2->addWidget(aleatorios_);
    linha2->addWidget(new QLabel(QStringLiteral("variáveis e")));
    linha2->addWidget(fixosSorteados_);
    linha2->addWidget(new QLabel(QStringLiteral("fixos")));
    linha2->addStretch(1);
    mv->addLayout(linha2);
    radio(simularTodos_, "sCheckBox3", QStringLiteral("Simular com todos os números da modalidade"));
    mv->addWidget(simularTodos_);
    radio(digitarResultado_, "sCheckBox5", QStringLiteral("Digitar o resultado"));
    resultadoDigitado_ = new QLineEdit;
    resultadoDigitado_->setObjectName(QStringLiteral("MaskEdit1"));
    trevosDigitados_ = new QLineEdit;
    trevosDigitados_->setObjectName(QStringLiteral("MaskEdit2"));
    trevosDigitados_->setMaximumWidth(80);
    rotuloTrevos_ = new QLabel(QStringLiteral("Trevos"));
    // Hidden until modalidadeSelecionada shows them for a game whose especial.trevoConferencia is
    // set.
    rotuloTrevos_->setVisible(false);
    trevosDigitados_->setVisible(false);
    auto* linha5 = new QHBoxLayout;
    linha5->addWidget(digitarResultado_);
    linha5->addWidget(resultadoDigitado_, 1);
    linha5->addWidget(rotuloTrevos_);
    linha5->addWidget(trevosDigitados_);
    mv->addLayout(linha5);
    radio(usarCarregados_, "sCheckBox4", QStringLiteral("Usar resultados carregados"));
    mv->addWidget(usarCarregados_);
    v->addWidget(modos);

    auto* campos = new QHBoxLayout;
    sorteados_ = campo("sEdit41", 1, 99, 6);
    campos->addWidget(new QLabel(QStringLiteral("Total de números que são sorteados")));
    // Leaving the drawn count validates the criterion again.
    connect(sorteados_, &QSpinBox::editingFinished, this, [this] { janela_.testecampos(); });
    campos->addWidget(sorteados_);
    rotuloSimular_ = new QLabel(QStringLiteral("Simular com"));
    quantidadeSimulacoes_ = new QLineEdit(QStringLiteral("1"));
    quantidadeSimulacoes_->setObjectName(QStringLiteral("Edit7"));
    quantidadeSimulacoes_->setMaximumWidth(80);
    // textChanged re-emits on every keystroke, and again when the editingFinished handler below
    // rewrites the text.
    connect(quantidadeSimulacoes_, &QLineEdit::textChanged, this, &AbaConferencia::quantidadeAlterada);
    // Normalises the count on leaving the field: "abc" gives 1, "0" gives 1, "150000" gives 99999
    // and " 25 " gives 25.
    connect(quantidadeSimulacoes_, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const int n = quantidadeSimulacoes_->text().trimmed().toInt(&ok);
        quantidadeSimulacoes_->setText(QString::number(ok ? std::clamp(n, 1, 99999) : 1));
    });
    campos->addWidget(rotuloSimular_);
    campos->addWidget(quantidadeSimulacoes_);
    campos->addStretch(1);
    v->addLayout(campos);

    auto* detalhe = new QHBoxLayout;
    detalhar_ = new QCheckBox(QStringLiteral("Detalhar Conferência"));
    detalhar_->setObjectName(QStringLiteral("sCheckBox6"));
    rotuloExibir_ = new QLabel(QStringLiteral("Exibir"));
    comparacaoDetalhe_ = new QComboBox;
    comparacaoDetalhe_->setObjectName(QStringLiteral("sComboBox4"));
    comparacaoDetalhe_->setEditable(true);
    comparacaoDetalhe_->addItems({QStringLiteral("<"), QStringLiteral("<="), QStringLiteral("="),
                                  QStringLiteral(">="), QStringLiteral(">")});
    // The box is editable, so any text may be typed; saiDaComparacao puts it back into one of the
    // listed forms.
    comparacaoDetalhe_->setCurrentText(QStringLiteral(">="));
    connect(comparacaoDetalhe_->lineEdit(), &QLineEdit::editingFinished, this,
            &AbaConferencia::saiDaComparacao);
    limiarDetalhe_ = campo("Edit88", 0, 99, 0);
    const auto mostraDetalhe = [this](bool ligado) {
        rotuloExibir_->setVisible(ligado);
        comparacaoDetalhe_->setVisible(ligado);
        limiarDetalhe_->setVisible(ligado);
    };
    connect(detalhar_, &QCheckBox::toggled, this, mostraDetalhe);
    // The checkbox starts unchecked and emits no toggled for that, so the detail widgets are
    // hidden by hand once.
    mostraDetalhe(false);
    detalhe->addWidget(detalhar_);
    detalhe->addWidget(rotuloExibir_);
    detalhe->addWidget(comparacaoDetalhe_);
    detalhe->addWidget(limiarDetalhe_);
    detalhe->addStretch(1);
    v->addLayout(detalhe);

    // Stays hidden until defineLigacao, because every button here needs ligacao_.
    botoes_ = new QWidget;
    botoes_->setVisible(false);
    auto* botoes = new QHBoxLayout(botoes_);
    botoes->setContentsMargins(0, 0, 0, 0);
    const auto poe = [&](QPushButton*& b, const char* nome, const QString& texto,
                         void (AbaConferencia::*acao)()) {
        b = botao(nome, texto);
        connect(b, &QPushButton::clicked, this, acao);
        botoes->addWidget(b);
    };
    // Left without text; aoMudarModo writes the caption of the current mode.
    poe(conferir_, "sButton5", QString(), &AbaConferencia::confere);
    poe(transferir_, "sButton37", QStringLiteral("Transferir"), &AbaConferencia::transfereParaFechamento);
    transferir_->setToolTip(
        QStringLiteral("Copia as combinações para conferência para a tela de fechamento"));
    poe(limpar_, "sBitBtn19", QStringLiteral("Limpar conferência"), &AbaConferencia::limpaConferencia);
    poe(salvarRelatorio_, "sButtonSalvarRelatorio", QStringLiteral("Salvar relatório"),
        &AbaConferencia::salvaRelatorio);
    salvarRelatorio_->setToolTip(
        QStringLiteral("Grava o relatório completo, com todo o detalhe, num arquivo"));
    // Enabled only in termina after a run that did not fail. It is turned off again by a new run
    // or by "Limpar conferência".
    salvarRelatorio_->setEnabled(false);
    botoes->addStretch(1);
    v->addWidget(botoes_);

    // The report and the results panel side by side: each keeps the page's whole free height.
    divisor_ = new QSplitter(Qt::Horizontal);
    divisor_->setObjectName(QStringLiteral("divisorConferencia"));
    divisor_->setChildrenCollapsible(false);
    auto* relatorio = new QWidget;
    auto* rv = new QVBoxLayout(relatorio);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->addWidget(new QLabel(QStringLiteral("Totais de Acertos no Fechamento x Conferência")));
    relatorio_ = new EditorTexto;
    relatorio_->setObjectName(QStringLiteral("Memo3"));
    relatorio_->setReadOnly(true);
    rv->addWidget(relatorio_, 1);
    divisor_->addWidget(relatorio);
    v->addWidget(divisor_, 1);
}

// Index 0 is the report widget. The 3:2 factors give it about 600 of each 1000 pixels of growth
// and the panel about 400.
void AbaConferencia::acrescentaPainel(QWidget* painel) {
    divisor_->addWidget(painel);
    divisor_->setStretchFactor(0, 3);
    divisor_->setStretchFactor(divisor_->indexOf(painel), 2);
}

// aoMudarModo runs again now that ligacao_ is set, so modoMudou learns the mode already chosen.
void AbaConferencia::defineLigacao(LigacaoConferencia& ligacao) {
    ligacao_ = &ligacao;
    botoes_->setVisible(true);
    aoMudarModo();
}

// The typed result field gets the input mask built from the result groups of the validation.
void AbaConferencia::aplicaValidacao(const ResultadoValidacao& r) {
    defineSimulacao(r.simulacao);
    resultadoDigitado_->setInputMask(qs(mascaraQt(r.gruposResultado)));
}

void AbaConferencia::modalidadeSelecionada(const TModalidade& jogo) {
    trevosDigitados_->setVisible(jogo.especial.trevoConferencia);
    rotuloTrevos_->setVisible(jogo.especial.trevoConferencia);
}

void AbaConferencia::habilitaSorteados(bool habilitado) {
    sorteados_->setEnabled(habilitado);
}

void AbaConferencia::limpaResultado() {
    resultadoDigitado_->clear();
}

// When no radio is checked the mode is SimularTodos.
ModoConferencia AbaConferencia::modo() const {
    if (simularAcerto_->isChecked()) return ModoConferencia::SimularVariaveis;
    if (digitarResultado_->isChecked()) return ModoConferencia::Digitado;
    if (usarCarregados_->isChecked()) return ModoConferencia::Carregados;
    return ModoConferencia::SimularTodos;
}

// setChecked on a radio that is already checked emits nothing, so in that case aoMudarModo is
// called directly to refresh the dependent widgets.
void AbaConferencia::defineModo(ModoConferencia m) {
    QRadioButton* r = m == ModoConferencia::SimularVariaveis ? simularAcerto_
                      : m == ModoConferencia::Digitado       ? digitarResultado_
                      : m == ModoConferencia::Carregados     ? usarCarregados_
                                                             : simularTodos_;
    if (r->isChecked())
        aoMudarModo();
    else
        r->setChecked(true);
}

void AbaConferencia::aoMudarModo() {
    const ModoConferencia m = modo();
    const bool simula = m == ModoConferencia::SimularVariaveis || m == ModoConferencia::SimularTodos;
    // Indexed by the enum's int value, so this order must follow ModoConferencia's.
    static const char* const legendas[] = {"&Simular acerto", "&Simular sorteio",
                                           "&Conferir resultado digitado", "&Conferir resultados carregados"};
    conferir_->setText(QString::fromUtf8(legendas[static_cast<int>(m)]));
    aleatorios_->setEnabled(m == ModoConferencia::SimularVariaveis);
    fixosSorteados_->setEnabled(m == ModoConferencia::SimularVariaveis);
    quantidadeSimulacoes_->setEnabled(simula);
    // Entering either mode resets the count to 1. In SimularTodos the field stays enabled and can
    // be raised again.
    if (m == ModoConferencia::SimularTodos || m == ModoConferencia::Digitado)
        quantidadeSimulacoes_->setText(QStringLiteral("1"));
    rotuloSimular_->setVisible(simula);
    quantidadeSimulacoes_->setVisible(simula);
    const bool digitado = m == ModoConferencia::Digitado;
    resultadoDigitado_->setEnabled(digitado);
    trevosDigitados_->setEnabled(digitado);
    if (ligacao_) ligacao_->modoMudou();
}

Simulacao AbaConferencia::simulacao() const {
    return {sorteados_->value(), aleatorios_->value(), fixosSorteados_->value()};
}

void AbaConferencia::defineSimulacao(const Simulacao& s) {
    sorteados_->setValue(s.sorteados);
    aleatorios_->setValue(s.aleatorios);
    fixosSorteados_->setValue(s.fixosSorteados);
}

void AbaConferencia::defineSimulacoes(int quantidade) {
    quantidadeSimulacoes_->setText(QString::number(quantidade));
}

QStringList AbaConferencia::relatorio() const {
    return relatorio_->linhas();
}

// Sends the three current counts with the criterion's apostar and fixo to saiAleatorios, then
// writes back the random and fixed counts it returns.
void AbaConferencia::saiDosAleatorios() {
    const TCriterio c = janela_.criterio();
    const auto r = saiAleatorios({sorteados_->value(), aleatorios_->value(), fixosSorteados_->value()},
                                 c.apostar, c.fixo);
    aleatorios_->setValue(r.aleatorios);
    fixosSorteados_->setValue(r.fixosSorteados);
}

void AbaConferencia::saiDosFixosSorteados() {
    const auto r = saiFixosSorteados({sorteados_->value(), aleatorios_->value(), fixosSorteados_->value()},
                                     janela_.criterio().fixo);
    aleatorios_->setValue(r.aleatorios);
    fixosSorteados_->setValue(r.fixosSorteados);
}

// Parses the typed text and writes back its canonical form, so pedido() and the box always agree.
void AbaConferencia::saiDaComparacao() {
    comparacaoDetalhe_->setCurrentText(
        qs(textoComparacao(leComparacao(comparacaoDetalhe_->currentText().toStdString()))));
}

// Runs only with a link, no run of its own and an idle runner. montaConferencia rejects or builds
// the run from the current fields and game.
void AbaConferencia::confere() {
    if (!ligacao_ || rodando_ || janela_.executor().ocupado()) return;
    const TModalidade& jogo = janela_.modalidade();
    MontagemConferencia m = montaConferencia(pedido(), jogo);
    // No error, but the selection doesn't fit the criterion: a random selection is made and the
    // run is assembled once more. A second mismatch without an error goes ahead.
    if (!m.selecaoConfere && m.erro.empty()) {
        // The draws need a selection that matches the criterion.
        janela_.limpaSelecao();
        janela_.sorteiaSelecao();
        m = montaConferencia(pedido(), jogo);
    }
    if (!m.erro.empty()) {
        dialogos::mensagem(this, qs(m.erro));
        return;
    }
    saiDaComparacao();
    // The assembled run may adjust the random and fixed counts, and the fields show what it will
    // use.
    aleatorios_->setValue(m.campos.aleatorios);
    fixosSorteados_->setValue(m.campos.fixosSorteados);

    auto ex = std::make_shared<Execucao>();
    ex->entrada = std::move(m.entrada);
    ex->sorteio = std::move(m.sorteio);
    EntradaConferencia& e = ex->entrada;
    // The count keeps at most 5000 detail lines for the pane. Millions of lines in the text widget
    // would freeze the window.
    e.detalheMaximo = kLinhasDetalheNaTela;
    e.custoFechamento = janela_.calculavalor();
    // At least one thread, whatever idealThreadCount reports.
    e.threads = std::max(1, QThread::idealThreadCount());

    // termina takes the run from execucao_. ultima_ is dropped so "Salvar relatório" can't act on
    // a run that is being replaced.
    execucao_ = ex;
    ultima_.reset();
    salvarRelatorio_->setEnabled(false);
    rodando_ = true;
    ex->fase = ex->sorteio ? Sorteando : Conferindo;
    ex->totalResultados = static_cast<std::int64_t>(e.resultados.size());
    ligacao_->limpaEstatisticas();
    relatorio_->defineLinhas({});
    ligacao_->mostraAbaConferencia();

    Executor& executor = janela_.executor();
    Executor::Operacao op;
    op.travar = janela_.controlesDeOperacao();
    for (QWidget* w : {static_cast<QWidget*>(conferir_), static_cast<QWidget*>(simularAcerto_),
                       static_cast<QWidget*>(simularTodos_), static_cast<QWidget*>(usarCarregados_),
                       static_cast<QWidget*>(digitarResultado_), static_cast<QWidget*>(detalhar_),
                       static_cast<QWidget*>(quantidadeSimulacoes_), static_cast<QWidget*>(aleatorios_),
                       static_cast<QWidget*>(fixosSorteados_), static_cast<QWidget*>(transferir_),
                       static_cast<QWidget*>(limpar_)})
        op.travar.push_back(w);
    op.ocultar = {relatorio_};
    // Runs on the worker. ex is held by value so the state outlives the page, while the stop flag
    // is the runner's own, taken by reference.
    op.tarefa = [ex, &parado = executor.parado()] {
        if (ex->sorteio) {
            AleatorioPadrao rng;
            ex->entrada.resultados = sorteiaResultados(*ex->sorteio, rng, &parado, &ex->sorteados);
            ex->totalResultados = static_cast<std::int64_t>(ex->entrada.resultados.size());
            // "Parar" during the draws ends the draws; the ones made are still checked.
            parado = false;
            ex->fase = Conferindo;
        }
        ex->contagem = contaConferencia(ex->entrada, &parado, &ex->conferidos);
        ex->relatorio = relatorioConferencia(ex->entrada, ex->contagem);
    };
    op.tique = [this, ex] { return avanco(*ex); };
    op.fim = [this](std::exception_ptr falha) { termina(falha); };
    // If the runner refuses the job, the run state is undone, so the handlers stop refusing.
    if (!executor.inicia(std::move(op))) {
        execucao_.reset();
        rodando_ = false;
    }
}

// Reads every field into one request. toInt gives 0 for a quantity that is not a number, and
// montaConferencia decides on it.
PedidoConferencia AbaConferencia::pedido() const {
    const TCriterio c = janela_.criterio();
    PedidoConferencia p;
    p.modo = modo();
    p.fechamento = janela_.fechamento().bilhetes();
    p.trevos = janela_.trevos().bilhetes();
    // The list is copied only in loaded mode, where it is the input.
    if (p.modo == ModoConferencia::Carregados) p.carregados = ligacao_->linhasConferencia();
    p.dezenasDigitadas = resultadoDigitado_->text().toStdString();
    p.trevosDigitados = trevosDigitados_->text().toStdString();
    p.quantidade = quantidadeSimulacoes_->text().trimmed().toInt();
    p.campoVariaveis = qs(janela_.seletor().campoVariaveis()).toStdString();
    p.campoFixos = qs(janela_.seletor().campoFixos()).toStdString();
    p.apostar = c.apostar;
    p.fixo = c.fixo;
    p.universo = janela_.seletor().universo();
    p.sorteados = sorteados_->value();
    p.aleatorios = aleatorios_->value();
    p.fixosSorteados = fixosSorteados_->value();
    p.garantia = c.garantia;
    p.premios = c.premios;
    p.detalhar = detalhar_->isChecked();
    p.comparacao = leComparacao(comparacaoDetalhe_->currentText().toStdString());
    p.limiar = limiarDetalhe_->value();
    p.concurso = ligacao_->concursoMostrado();
    p.segundoSorteio = ligacao_->segundoSorteio();
    return p;
}

// Returns done and total for the progress bar. For example, during 10000 draws with 2500 made it
// gives {2500, 10000}. Afterwards it gives checked results against totalResultados.
Avanco AbaConferencia::avanco(const Execucao& ex) {
    if (ex.fase == Sorteando) {
        janela_.defineStatus(QStringLiteral("Sorteando Resultados."));
        return {static_cast<double>(ex.sorteados.load()), static_cast<double>(ex.sorteio->quantidade)};
    }
    janela_.defineStatus(ex.fase == Gravando ? QStringLiteral("Gravando relatório.")
                                             : QStringLiteral("Conferindo detalhe."));
    return {static_cast<double>(ex.conferidos.load()), static_cast<double>(ex.totalResultados.load())};
}

// execucao_ is emptied first, so a new run can start once conclui clears rodando_. On a failure
// only the error message is shown, and the run ends at once.
void AbaConferencia::termina(std::exception_ptr falha) {
    const auto ex = std::move(execucao_);
    execucao_.reset();
    if (falha) {
        dialogos::mensagem(this, qs(kErroConferencia));
    } else {
        relatorio_->defineLinhas(paraLista(ex->relatorio));
        // What "Salvar relatório" writes again in full; the shown lines are enough for the pane.
        ex->relatorio.clear();
        ex->relatorio.shrink_to_fit();
        ultima_ = ex;
        salvarRelatorio_->setEnabled(true);
        // Drawn and typed results replace the results list, filled in slices. In loaded mode the
        // list already holds them, so the run ends here.
        if (ex->entrada.modo != ModoConferencia::Carregados) {
            ligacao_->defineConferencia({});
            preencheConferencia(ex, 0);
            return;
        }
    }
    conclui();
}

// Tens of thousands of drawn results in one go hold the window for seconds: the results list fills in
// slices between events, and the run ends when it is full.
void AbaConferencia::preencheConferencia(const std::shared_ptr<Execucao>& ex, std::size_t de) {
    // Adds up to 4000 results per event-loop turn. For example, 10000 results take three calls,
    // 0–4000, 4000–8000 and 8000–10000, and the last one calls conclui. An empty list adds nothing
    // and ends at once.
    constexpr std::size_t kFatia = 4000;
    const auto& r = ex->entrada.resultados;
    const std::size_t ate = std::min(r.size(), de + kFatia);
    ligacao_->acrescentaConferencia(
        {r.begin() + static_cast<std::ptrdiff_t>(de), r.begin() + static_cast<std::ptrdiff_t>(ate)});
    if (ate >= r.size()) {
        conclui();
        return;
    }
    // The lambda holds ex, so the results outlive execucao_. rodando_ stays true until the last
    // slice is added.
    QTimer::singleShot(0, this, [this, ex, ate] { preencheConferencia(ex, ate); });
}

// Clears rodando_, resets the status text and emits terminou.
void AbaConferencia::conclui() {
    rodando_ = false;
    janela_.defineStatus(QStringLiteral("."));
    Q_EMIT terminou();
}

// Only asks the runner to stop. The worker reads the stop flag and ends early, and fim still runs.
void AbaConferencia::para() {
    janela_.executor().para();
}

// Copies the closure's tickets into the results list and switches to loaded mode, so the next run
// checks them.
void AbaConferencia::transfereDoFechamento() {
    if (!ligacao_ || rodando_ || janela_.executor().ocupado()) return;
    ligacao_->defineConferencia(janela_.fechamento().bilhetes());
    defineModo(ModoConferencia::Carregados);
    ligacao_->mostraAbaConferencia();
}

// Replaces the closure's lines with the results list, calls naoVerificado, and shows the new
// ticket count in the label.
void AbaConferencia::transfereParaFechamento() {
    if (!ligacao_ || rodando_ || janela_.executor().ocupado()) return;
    const auto linhas = ligacao_->linhasConferencia();
    janela_.fechamento().defineLinhas(paraLista(linhas));
    janela_.naoVerificado();
    janela_.mostraFechamento();
    janela_.defineRotulo2(textoBilhetesNaTela(static_cast<int>(linhas.size())));
}

// Clears only the report and the saved run. The results list stays as it is.
void AbaConferencia::limpaConferencia() {
    if (!ligacao_ || rodando_ || janela_.executor().ocupado()) return;
    relatorio_->defineLinhas({});
    ultima_.reset();
    salvarRelatorio_->setEnabled(false);
}

// Needs a finished run in ultima_ and an idle runner. A cancelled file dialog gives an empty name
// and writes nothing.
void AbaConferencia::salvaRelatorio() {
    if (!ultima_ || rodando_ || janela_.executor().ocupado()) return;
    const QString nome =
        dialogos::salvaArquivo(this, QStringLiteral("Salvar relatório"), QStringLiteral("conferencia.txt"),
                               QStringLiteral("Texto (*.txt);;Todos os arquivos (*)"));
    if (nome.isEmpty()) return;
    const auto ex = ultima_;
    const Contagem& c = ex->contagem;
    // A stopped count or a detail shown whole: the pane holds the report as it stands.
    if (c.detalheOmitido == 0 || c.conferidos < c.resultados) {
        QString erro;
        if (gravaArquivoTexto(nome, relatorio_->linhas(), &erro))
            janela_.defineStatus(QStringLiteral("Relatório gravado em ") + nome);
        else
            dialogos::erro(this, QStringLiteral("Não foi possível gravar o relatório: ") + erro);
        return;
    }
    // The whole detail is counted again straight into the file, through the runner.
    struct Gravacao {
        std::optional<GravacaoAtomica> arquivo;
        bool interrompida = false;
        QString erro;
    };
    auto g = std::make_shared<Gravacao>();
    g->arquivo.emplace(nome);
    // Gravando makes avanco show "Gravando relatório.", and the counter is reset so the bar starts
    // again from zero.
    ex->fase = Gravando;
    ex->conferidos = 0;
    rodando_ = true;
    Executor& executor = janela_.executor();
    Executor::Operacao op;
    op.travar = janela_.controlesDeOperacao();
    for (QWidget* w : {static_cast<QWidget*>(conferir_), static_cast<QWidget*>(transferir_),
                       static_cast<QWidget*>(limpar_), static_cast<QWidget*>(salvarRelatorio_)})
        op.travar.push_back(w);
    op.tarefa = [ex, g, &parado = executor.parado()] {
        GravacaoAtomica& arquivo = *g->arquivo;
        // Every line is written as Windows-1252 text ending in CRLF.
        const auto grava = [&arquivo](const std::string& linha) {
            arquivo.grava(paraWindows1252(qs(linha) + QStringLiteral("\r\n")));
        };
        // If opening fails, nothing more is written, and fim reports the file's error through
        // falhou().
        if (!arquivo.abre()) return;
        for (const auto& l : cabecalhoConferencia(ex->entrada, ex->contagem))
            grava(l);
        const SaidaDetalhe saida = grava;
        // The count runs again on the same input and sends each detail line to the file. The
        // header and totals come from the counts kept from the first run.
        contaConferencia(ex->entrada, &parado, &ex->conferidos, &saida);
        // After a stop the file is cancelled, so nothing is written, and fim shows the
        // "interrompida" status and no error dialog.
        if (parado) {
            g->interrompida = true;
            arquivo.cancela();
            return;
        }
        for (const auto& l : totaisConferencia(ex->entrada, ex->contagem))
            grava(l);
        arquivo.confirma();
    };
    op.tique = [this, ex] { return avanco(*ex); };
    op.fim = [this, g, nome](std::exception_ptr falha) {
        rodando_ = false;
        if (g->interrompida) {
            janela_.defineStatus(QStringLiteral("Gravação do relatório interrompida: nada foi gravado."));
        } else if (falha || g->arquivo->falhou()) {
            janela_.defineStatus(QStringLiteral("."));
            dialogos::erro(this,
                           QStringLiteral("Não foi possível gravar o relatório: ") + g->arquivo->erro());
        } else {
            janela_.defineStatus(QStringLiteral("Relatório gravado em ") + nome);
        }
        // The file object is destroyed here, on the GUI thread, after its result has been read.
        g->arquivo.reset();
        Q_EMIT terminou();
    };
    // If the runner refuses, only rodando_ is cleared.
    if (!executor.inicia(std::move(op))) rodando_ = false;
}

// Switches to typed mode, fills the result and the trimmed trevos, and runs. The numbers go
// through the field's input mask.
void AbaConferencia::confereResultado(const QString& dezenas, const QString& trevos) {
    if (!ligacao_ || rodando_ || janela_.executor().ocupado()) return;
    defineModo(ModoConferencia::Digitado);
    resultadoDigitado_->setText(dezenas);
    trevosDigitados_->setText(trevos.trimmed());
    confere();
}

} // namespace kembra
