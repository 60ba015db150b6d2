/*
 * Side windows that generate, filter, check and print tickets, with a filter editor and sequential
 * downloads. The constructor sets only the window flags; the shared widgets come from criaComuns,
 * which a subclass must call before touching any of them. JanelaPlacar does this and later places
 * the widgets with monta. Each run goes through executa: an Estado shared between the worker and
 * the window carries the progress counters and tickets, and when the run ends termina writes the
 * result back to the pane. The filter list lives in itens_. Two list widgets mirror it row by row:
 * the names are visible and the entry texts stay hidden.
 */
#include "app/janelas/janelalateral.h"

#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/janelas/previavolantes.h"
#include "platform/download.h"
#include "platform/texto.h"

#include <QCheckBox>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

namespace kembra {

// Shared by the worker task, the tick callback and termina. The progress counters are read with
// load() while the worker writes them. The ticket vector is only read by the window once the run
// has ended.
struct JanelaLateral::Estado {
    ProgressoLateral progresso;
    std::vector<Mascara> bilhetes;
};

namespace {

// Converts the strings to a QStringList in the same order, used for reports and file lines.
QStringList paraQt(const std::vector<std::string>& v) {
    QStringList l;
    l.reserve(static_cast<qsizetype>(v.size()));
    for (const auto& s : v)
        l << QString::fromStdString(s);
    return l;
}

// Converts back in the same order, so that file and pane lines reach the core parsers as
// std::string.
std::vector<std::string> deQt(const QStringList& l) {
    std::vector<std::string> v;
    v.reserve(static_cast<std::size_t>(l.size()));
    for (const auto& s : l)
        v.push_back(s.toStdString());
    return v;
}

// A horizontal limit bar running from 0 to `maximo`. The object name lets tests and the layout
// find it.
QScrollBar* barraLimite(const char* nome, int maximo) {
    auto* b = new QScrollBar(Qt::Horizontal);
    b->setObjectName(QLatin1StringView(nome));
    b->setRange(0, maximo);
    b->setMinimumWidth(160);
    return b;
}

} // namespace

// Built as a top-level window that deletes itself on close. It starts with a default random
// source, which defineAleatorio-style setters may replace. No widgets are created here.
JanelaLateral::JanelaLateral(LigacaoLateral& principal, Config config, QWidget* parent)
    : QWidget(parent, Qt::Window), principal_(principal), config_(std::move(config)),
      rng_(std::make_unique<AleatorioPadrao>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(config_.titulo);
}

JanelaLateral::~JanelaLateral() {
    // A running search sees the stop and is waited for; the game that would show its end is already gone.
    destruindo_ = true;
    executor_.paraEAguarda();
}

// Builds the widgets that every side window shares and wires them. It must run once, before the
// subclass uses bilhetes_, botaoParar_ or barra_.
void JanelaLateral::criaComuns() {
    bilhetes_ = new QPlainTextEdit;
    bilhetes_->setObjectName(QStringLiteral("Memo1"));
    bilhetes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    bilhetes_->setFont(QFont(QStringLiteral("Courier New"), 10));
    relatorio_ = new QPlainTextEdit;
    relatorio_->setObjectName(QStringLiteral("Memo2"));
    relatorio_->setReadOnly(true);
    relatorio_->setLineWrapMode(QPlainTextEdit::NoWrap);
    relatorio_->setFont(bilhetes_->font());
    // Edits typed by the user report a change only when no run is active. During a run the pane is
    // read-only and termina rewrites it through defineLinhas, which reports the change itself.
    connect(bilhetes_, &QPlainTextEdit::textChanged, this, [this] {
        if (!gerando()) fechamentoMudou();
    });

    botaoParar_ = botao("sButtonParar", QStringLiteral("Parar"));
    // The executor gets the stop button and progress bar so it can drive them during a run.
    executor_.defineParar(botaoParar_);
    connect(botaoParar_, &QPushButton::clicked, this, &JanelaLateral::parar);
    barra_ = new QProgressBar;
    barra_->setObjectName(QStringLiteral("sGauge1"));
    executor_.defineBarra(barra_);
    contador_ = rotulo("Label1", QStringLiteral("0"));
    // The ticket counter and the "Detalhar acertos" box exist only in placar mode. defineLinhas,
    // mostraProgresso and confereCom test them for null.
    if (config_.placar) {
        contadorBilhetes_ = rotulo("Label24", QStringLiteral("0"));
        detalhar_ = caixa("sCheckBoxDetalhar", QStringLiteral("Detalhar acertos"));
    }

    nomes_ = new QListWidget;
    nomes_->setObjectName(QStringLiteral("sCheckListBox2"));
    entradas_ = new QListWidget;
    // This hidden list holds each entry's text at the same row as its name in nomes_. Row i of
    // both lists is itens_[i].
    entradas_->setObjectName(QStringLiteral("sCheckListBox1"));
    entradas_->hide();
    connect(nomes_, &QListWidget::currentRowChanged, this, [this] { selecionaFiltro(); });
    connect(nomes_, &QListWidget::itemClicked, this, [this] { selecionaFiltro(); });
    // Ticking a name copies the mark into itens_ and onto the hidden entry row. atualizaListas
    // blocks this signal while it rebuilds, so only user clicks arrive here. The range guard drops
    // rows that do not match itens_.
    connect(nomes_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int i = nomes_->row(item);
        if (i < 0 || i >= static_cast<int>(itens_.size())) return;
        itens_[static_cast<std::size_t>(i)].marcado = item->checkState() == Qt::Checked;
        if (QListWidgetItem* e = entradas_->item(i)) e->setCheckState(item->checkState());
    });
    nomeFiltro_ = campoTexto("sEdit1");
    identificacao_ = campoTexto("Edit12");
    // With nomeMaiusculo the filter name is upper-cased once editing ends.
    if (config_.nomeMaiusculo)
        connect(nomeFiltro_, &QLineEdit::editingFinished, this,
                [this] { nomeFiltro_->setText(nomeFiltro_->text().toUpper()); });
    manter_ = new QRadioButton(QStringLiteral("Manter"));
    manter_->setObjectName(QStringLiteral("sRadioButton1"));
    manter_->setChecked(true);
    eliminar_ = new QRadioButton(QStringLiteral("Eliminar"));
    eliminar_->setObjectName(QStringLiteral("sRadioButton2"));
    if (config_.agrupamento) {
        agrupar_ = new QRadioButton(QStringLiteral("Agrupamento"));
        agrupar_->setObjectName(QStringLiteral("sRadioButton3"));
    }
    minimo_ = barraLimite("sScrollBar1", config_.maximoFiltro);
    maximo_ = barraLimite("sScrollBar2", config_.maximoFiltro);
    // The maximum starts at the top of the range, so a fresh entry spans 0..maximoFiltro.
    maximo_->setValue(config_.maximoFiltro);
    rotuloMinimo_ = rotulo(config_.rotuloMinimo, QStringLiteral("0"));
    rotuloMaximo_ = rotulo(config_.rotuloMaximo, QString::number(config_.maximoFiltro));
    // Each limit pushes the other so that the minimum never passes the maximum.
    connect(minimo_, &QScrollBar::valueChanged, this, [this](int v) {
        rotuloMinimo_->setText(QString::number(v));
        if (maximo_->value() < v) maximo_->setValue(v);
    });
    connect(maximo_, &QScrollBar::valueChanged, this, [this](int v) {
        rotuloMaximo_->setText(QString::number(v));
        if (minimo_->value() > v) minimo_->setValue(v);
    });
    rotuloAntes_ = rotulo(config_.rotuloAntes, QStringLiteral("0"));
    rotuloEliminados_ = rotulo(config_.rotuloEliminados, QStringLiteral("0"));

    painelFiltro_ = new QWidget;
    auto* pf = new QVBoxLayout(painelFiltro_);
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(QStringLiteral("Nome do filtro:")));
    linhaNome->addWidget(nomeFiltro_);
    pf->addLayout(linhaNome);
    auto* linhaModo = new QHBoxLayout;
    linhaModo->addWidget(manter_);
    linhaModo->addWidget(eliminar_);
    if (agrupar_) linhaModo->addWidget(agrupar_);
    linhaModo->addStretch();
    pf->addLayout(linhaModo);
    auto* limites = new QHBoxLayout;
    limites->addWidget(new QLabel(QStringLiteral("Mínimo:")));
    limites->addWidget(minimo_);
    limites->addWidget(rotuloMinimo_);
    limites->addWidget(new QLabel(QStringLiteral("Máximo:")));
    limites->addWidget(maximo_);
    limites->addWidget(rotuloMaximo_);
    pf->addLayout(limites);
    auto* botoes = new QHBoxLayout;
    // A helper used only during construction, since it holds `botoes` by reference. `fn` may be a
    // member function or a lambda, because connect accepts both.
    const auto liga = [&](const char* nome, const QString& texto, auto fn) {
        auto* b = botao(nome, texto);
        connect(b, &QPushButton::clicked, this, fn);
        botoes->addWidget(b);
    };
    liga("sBitBtn1", QStringLiteral("Cadastra"), &JanelaLateral::cadastraFiltro);
    liga("sBitBtn3", QStringLiteral("Altera"), &JanelaLateral::alteraFiltro);
    liga("sBitBtn4", QStringLiteral("Apaga"), &JanelaLateral::apagaFiltro);
    liga("sBitBtn7", QStringLiteral("Marcar"), [this] { marcaFiltros(true); });
    liga("sBitBtn8", QStringLiteral("Desmarcar"), [this] { marcaFiltros(false); });
    if (config_.mover) {
        liga("sBitBtnCima", QStringLiteral("Move para cima"), [this] { moveFiltro(-1); });
        liga("sBitBtnBaixo", QStringLiteral("Move para baixo"), [this] { moveFiltro(1); });
    }
    pf->addLayout(botoes);
    auto* arquivos = new QHBoxLayout;
    auto* b = botao("sBitBtn5", QStringLiteral("Salvar Filtro"));
    connect(b, &QPushButton::clicked, this, &JanelaLateral::salvaFiltro);
    arquivos->addWidget(b);
    b = botao("sBitBtn6", QStringLiteral("Abrir Filtro"));
    connect(b, &QPushButton::clicked, this, &JanelaLateral::abreFiltro);
    arquivos->addWidget(b);
    // The same filter button gets a different caption when the window allows moving entries.
    b = botao("sBitBtn2", config_.mover ? QStringLiteral("Filtrar") : QStringLiteral("Filtra"));
    connect(b, &QPushButton::clicked, this, &JanelaLateral::filtra);
    arquivos->addWidget(b);
    arquivos->addWidget(new QLabel(QStringLiteral("Antes do Filtro:")));
    arquivos->addWidget(rotuloAntes_);
    arquivos->addWidget(new QLabel(QStringLiteral("Eliminados pelo filtro:")));
    arquivos->addWidget(rotuloEliminados_);
    arquivos->addStretch();
    pf->addLayout(arquivos);
    pf->addWidget(nomes_, 1);
    pf->addWidget(entradas_);

    // The downloader is a child of the window, so it lives as long as the window and is shared by
    // every download in a sequence.
    baixador_ = new kembra::Download(this);
    // The end of a run is told once the controls are back, so its message finds the window as it stays.
    connect(&executor_, &Executor::terminou, this, [this] {
        if (destruindo_) return;
        // std::exchange clears the stored failure, so each failure is reported once. Rethrowing
        // recovers the message of a std::exception; anything else gets a generic warning.
        // geracaoTerminada is emitted whether or not the run failed.
        if (const std::exception_ptr falha = std::exchange(falha_, nullptr)) {
            try {
                std::rethrow_exception(falha);
            } catch (const std::exception& e) {
                dialogos::aviso(this, QString::fromStdString(e.what()));
            } catch (...) {
                dialogos::aviso(this, QStringLiteral("Erro inesperado."));
            }
        }
        Q_EMIT geracaoTerminada();
    });
}

// A field holding an integer. The last accepted value is kept in the "ultimoValor" property. When
// editing ends, trimmed text that is not a number falls back to that value, `ajusta` bounds the
// result, and `depois` runs last. With the guarantee field bounded to 1..5, typing "abc" restores
// the previous value and typing 0 becomes 1.
QLineEdit* JanelaLateral::campoInteiro(const char* nome, int valor, std::function<int(int)> ajusta,
                                       std::function<void()> depois) {
    auto* c = campoTexto(nome);
    c->setMaximumWidth(60);
    defineValor(c, valor);
    connect(c, &QLineEdit::editingFinished, this,
            [c, ajusta = std::move(ajusta), depois = std::move(depois)] {
                bool ok = false;
                const int v = c->text().trimmed().toInt(&ok);
                defineValor(c, ajusta(ok ? v : valorDe(c)));
                if (depois) depois();
            });
    return c;
}

// A field that never went through defineValor has no property, and toInt gives 0.
int JanelaLateral::valorDe(const QLineEdit* campo) {
    return campo->property("ultimoValor").toInt();
}

// Keeps the property and the shown text equal, so valorDe always returns what the field shows.
void JanelaLateral::defineValor(QLineEdit* campo, int valor) {
    campo->setProperty("ultimoValor", valor);
    campo->setText(QString::number(valor));
}

// Parses each non-blank pane line with leBilhete and keeps the order. Lines that are not tickets
// are skipped and counted, and one warning covers all of them. Generation, filtering, checking and
// printing all call this, so any of them can show that warning.
std::vector<Mascara> JanelaLateral::bilhetes() {
    std::vector<Mascara> r;
    int ignoradas = 0;
    for (const auto& l : bilhetes_->toPlainText().split(QLatin1Char('\n'))) {
        const std::string s = l.trimmed().toStdString();
        if (s.empty()) continue;
        if (const auto m = leBilhete(s)) r.push_back(*m);
        else ++ignoradas;
    }
    if (ignoradas > 0)
        dialogos::aviso(this, QStringLiteral("%1 linha(s) do fechamento ignorada(s): não são bilhetes deste jogo.")
                                  .arg(ignoradas));
    return r;
}

// Renders each ticket with textoBilhete, one per line, and goes through defineLinhas so the
// counters follow.
void JanelaLateral::defineBilhetes(const std::vector<Mascara>& b) {
    QStringList l;
    l.reserve(static_cast<qsizetype>(b.size()));
    for (const auto& m : b)
        l << QString::fromStdString(textoBilhete(m));
    defineLinhas(l);
}

// Both counters show the number of lines given, and the change is reported even while a run is
// ending.
void JanelaLateral::defineLinhas(const QStringList& linhas) {
    bilhetes_->setPlainText(linhas.join(QLatin1Char('\n')));
    contador_->setText(QString::number(linhas.size()));
    if (contadorBilhetes_) contadorBilhetes_->setText(QString::number(linhas.size()));
    fechamentoMudou();
}

// In placar mode the main counter shows results tried; otherwise it shows the tickets kept.
void JanelaLateral::mostraProgresso(std::uint64_t resultados, std::size_t bilhetes) {
    contador_->setText(QString::number(config_.placar ? resultados : bilhetes));
    if (contadorBilhetes_) contadorBilhetes_->setText(QString::number(bilhetes));
}

// A missing mask means the typed result was not valid. The caller's message is shown and nothing
// is checked. Detail is requested only when the box exists and is ticked.
void JanelaLateral::confereCom(const std::string& resultado, const std::optional<Mascara>& mascara,
                               bool simulado, int maximo, const QString& mensagemInvalido) {
    if (!mascara) {
        dialogos::mensagem(this, mensagemInvalido);
        return;
    }
    mostraRelatorio(conferenciaLateral(
        bilhetes(), [this](const Mascara& m) { return textoBilhete(m); }, resultado, *mascara, simulado,
        detalhar_ && detalhar_->isChecked(), maximo));
}

void JanelaLateral::mostraRelatorio(const std::vector<std::string>& linhas) {
    relatorio_->setPlainText(paraQt(linhas).join(QLatin1Char('\n')));
}

// Only raises the stop. The run ends through the executor's end callback, which then calls
// termina.
void JanelaLateral::parar() {
    executor_.para();
}

// Button i stands for number i+1, so the first button marks 1.
Mascara JanelaLateral::marcasDosBotoes() const {
    Mascara m;
    for (std::size_t i = 0; i < marcadores_.size(); ++i)
        if (marcadores_[i]->isChecked()) m.marca(static_cast<int>(i) + 1);
    return m;
}

void JanelaLateral::defineMarcasDosBotoes(const Mascara& m) {
    for (std::size_t i = 0; i < marcadores_.size(); ++i) {
        // Signals are blocked per button so that seletorMudou runs once at the end, not once per
        // toggle.
        const QSignalBlocker b(marcadores_[i]);
        marcadores_[i]->setChecked(m.tem(static_cast<int>(i) + 1));
    }
    seletorMudou();
}

void JanelaLateral::iniciaGeracao(Gerador gerador, std::uint64_t resultados, bool filtrar,
                                  bool manterFechamento) {
    // A second request during a run is ignored.
    if (gerando()) return;
    std::optional<FiltroLateral> filtro;
    // The filter is compiled only when asked for. An invalid filter cancels the run after
    // filtroAtivo has already warned.
    if (filtrar && !(filtro = filtroAtivo())) return;
    // The search draws from a source of its own (seeded from the window's), so a simulated result asked
    // meanwhile never shares one with the worker thread.
    auto rng = std::make_shared<AleatorioPadrao>(static_cast<std::uint64_t>(rng_->entre(0, INT32_MAX)));
    auto tarefa = [gerador = std::move(gerador), filtro = std::move(filtro),
                   rng](std::vector<Mascara>& b, const std::atomic<bool>& parar, ProgressoLateral& p) {
        // A null filter pointer tells the generator to run unfiltered.
        gerador(filtro ? &*filtro : nullptr, *rng, b, parar, p);
    };
    // When the current closing is kept, generation starts from the pane's parsed tickets, which
    // may warn about bad lines. No after-step is given.
    executa(manterFechamento ? bilhetes() : std::vector<Mascara>{}, resultados, std::move(tarefa), {});
}

// Wraps a task into an executor operation. The worker runs `tarefa` on the shared Estado with the
// executor's stop flag. The tick callback reports progress, and the end callback stores any
// failure and finishes on the window's side.
void JanelaLateral::executa(std::vector<Mascara> inicial, std::uint64_t total, Tarefa tarefa,
                            std::function<void()> depois) {
    auto estado = std::make_shared<Estado>();
    estado->bilhetes = std::move(inicial);
    Executor::Operacao op;
    op.tarefa = [estado, tarefa = std::move(tarefa), &parado = executor_.parado()] {
        tarefa(estado->bilhetes, parado, estado->progresso);
    };
    // The total is at least 1, so a zero-ticket run still yields a usable ratio. For example, 0
    // done of 1 gives a ratio of 0.
    op.tique = [this, estado, total = static_cast<double>(std::max<std::uint64_t>(total, 1))] {
        const std::uint64_t resultados = estado->progresso.resultados.load();
        if (!destruindo_) mostraProgresso(resultados, estado->progresso.bilhetes.load());
        return Avanco{static_cast<double>(resultados), total};
    };
    // The failure is kept in falha_ and reported later by the terminou handler, after the controls
    // are restored.
    op.fim = [this, depois = std::move(depois)](std::exception_ptr falha) {
        falha_ = falha;
        if (!destruindo_) termina(depois);
    };
    // The subclass decides which widgets are disabled and which are hidden during the run.
    op.desabilitar = travadosNaGeracao();
    op.ocultar = ocultosNaGeracao();
    // Kept so that termina and the after-step read the same state that the worker filled.
    estado_ = estado;
    // The pane is rewritten at the end: what is typed meanwhile would be lost.
    bilhetes_->setReadOnly(true);
    // If the executor refuses to start, the pane is unlocked again at once, because no end
    // callback will come.
    if (!executor_.inicia(std::move(op))) bilhetes_->setReadOnly(false);
}

// Unlocks the pane and writes the resulting tickets back. It then fills the bar and runs `depois`
// last. In placar mode mostraProgresso leaves the results count in the main counter, so filtra's
// after-step must run afterwards to show the remaining tickets instead.
void JanelaLateral::termina(const std::function<void()>& depois) {
    bilhetes_->setReadOnly(false);
    defineBilhetes(estado_->bilhetes);
    mostraProgresso(estado_->progresso.resultados.load(), estado_->bilhetes.size());
    barra_->setValue(barra_->maximum());
    repousaAposFim(barra_);
    if (depois) depois();
}

// Compiles the whole list with lePadrao as the pattern reader. Invalid entries are collected, and
// only the first name is shown in the warning before nothing is returned.
std::optional<FiltroLateral> JanelaLateral::filtroAtivo() {
    std::vector<std::string> invalidos;
    FiltroLateral f = compilaFiltroLateral(
        itens_, [this](std::string_view t) { return lePadrao(t); }, &invalidos);
    if (!invalidos.empty()) {
        dialogos::aviso(this, QStringLiteral("O filtro \"%1\" está num formato inválido.")
                                  .arg(QString::fromStdString(invalidos.front())));
        return std::nullopt;
    }
    return f;
}

// Refused during a run. The raw pane lines go through linhasFechamentoLateral, and an empty result
// means there is nothing to export. The default name sits in the main window's working folder.
void JanelaLateral::salvaFechamento() {
    if (gerando()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder salvar um fechamento."));
        return;
    }
    const auto linhas = linhasFechamentoLateral(deQt(bilhetes_->toPlainText().split(QLatin1Char('\n'))));
    if (linhas.empty()) {
        dialogos::mensagem(this,
                           QStringLiteral("Fechamento não gerado para poder ser exportado para arquivo. "
                                          "Tente gerar o fechamento antes."));
        return;
    }
    const QString nome =
        dialogos::salvaArquivo(this, QStringLiteral("Salvar Fechamento"),
                               QDir(principal_.pastaTrabalho()).filePath(nomePadraoFechamento()),
                               QStringLiteral("Arquivo texto (*.txt);;Todos os arquivos (*)"));
    if (nome.isEmpty()) return;
    if (gravaArquivoTexto(nome, paraQt(linhas)))
        dialogos::mensagem(this, QStringLiteral("Arquivo %1 gerado com sucesso.").arg(nome));
    else
        dialogos::erro(this, QStringLiteral("Erro ao gerar o arquivo %1.").arg(nome));
}

// Returns nothing both when the dialog is cancelled and when reading fails. Only the failure shows
// an error.
std::optional<std::vector<std::string>> JanelaLateral::escolheELe(const QString& titulo,
                                                                  const QString& filtro) {
    const QString nome = dialogos::abreArquivo(this, titulo, filtro);
    if (nome.isEmpty()) return std::nullopt;
    QStringList linhas;
    QString erro;
    if (!leArquivoTexto(nome, linhas, &erro)) {
        dialogos::erro(this, QStringLiteral("Erro ao ler o arquivo %1: %2").arg(nome, erro));
        return std::nullopt;
    }
    return deQt(linhas);
}

// The selector is cleared before reading and stays cleared if the file is rejected. Every line
// that leFechamentoLateral returns must parse as a ticket, and the loop stops at the first one
// that does not.
void JanelaLateral::abreFechamento() {
    if (gerando()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder abrir um fechamento."));
        return;
    }
    const auto linhas = escolheELe(QStringLiteral("Abrir Fechamento"),
                                   QStringLiteral("Arquivo texto (*.txt);;Todos os arquivos (*)"));
    if (!linhas) return;
    limpaSeletor();
    const auto lidas = leFechamentoLateral(*linhas, static_cast<std::size_t>(config_.largura));
    std::vector<Mascara> marcas;
    if (lidas) {
        for (const auto& l : *lidas) {
            const auto m = leBilhete(l);
            if (!m) break;
            marcas.push_back(*m);
        }
    }
    // A partial parse rejects the file. For example, if 10 lines are read and the 7th fails, 6
    // does not equal 10, so the pane is emptied and the format message is shown.
    if (!lidas || marcas.size() != lidas->size()) {
        defineLinhas({});
        dialogos::mensagem(this, QString::fromStdString(mensagemFormato()));
        return;
    }
    for (const auto& m : marcas)
        marcaSeletorCom(m);
    // The pane shows the lines as read, and each ticket has already been marked in the selector.
    defineLinhas(paraQt(*lidas));
}

// Printing uses the parsed tickets, re-rendered, so lines that are not tickets are left out. An
// unknown model, or preparation that returns false, ends the call silently.
void JanelaLateral::imprime() {
    if (gerando()) {
        dialogos::mensagem(this, QStringLiteral("Aperte PARAR para poder imprimir."));
        return;
    }
    std::vector<std::string> linhas;
    for (const auto& b : bilhetes())
        linhas.push_back(textoBilhete(b));
    if (linhas.empty()) {
        dialogos::mensagem(this, QStringLiteral("Não há combinações disponíveis para a impressão."));
        return;
    }
    const TVolante* modelo = volantePorRelatorio(modeloImpressao());
    if (!modelo) return;
    OpcoesImpressao op = principal_.opcoesImpressao();
    // The identification typed in Edit12 goes with the print options.
    op.identificacao = identificacao_->text().toStdString();
    if (!preparaImpressao(op)) return;
    imprimeFechamento(this, *modelo, linhas, std::move(op));
}

// Filter list.

void JanelaLateral::atualizaListas() {
    // Rebuilds both lists from itens_ with signals blocked, so the rebuild writes nothing back
    // through itemChanged. The current row is kept but clamped to the new size. Row 4 of a list
    // that now has 3 entries becomes row 2, and an empty list gives -1.
    const int atual = nomes_->currentRow();
    const QSignalBlocker b1(nomes_), b2(entradas_);
    nomes_->clear();
    entradas_->clear();
    for (const auto& i : itens_) {
        for (auto [lista, texto] : {std::pair{nomes_, i.nome}, std::pair{entradas_, i.texto}}) {
            auto* item = new QListWidgetItem(QString::fromStdString(texto), lista);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(i.marcado ? Qt::Checked : Qt::Unchecked);
        }
    }
    const int n = static_cast<int>(itens_.size());
    nomes_->setCurrentRow(std::min(atual, n - 1));
    entradas_->setCurrentRow(nomes_->currentRow());
}

// Keeps the hidden list on the same row. It then loads the selected entry into the editor. An
// entry whose text cannot be parsed leaves the editor unchanged.
void JanelaLateral::selecionaFiltro() {
    const int i = nomes_->currentRow();
    entradas_->setCurrentRow(i);
    if (i < 0 || i >= static_cast<int>(itens_.size())) return;
    const auto& item = itens_[static_cast<std::size_t>(i)];
    const auto e = leEntradaLateral(item.texto);
    if (!e) return;
    nomeFiltro_->setText(QString::fromStdString(item.nome));
    (e->modo == ModoLateral::Eliminar                  ? eliminar_
     : e->modo == ModoLateral::Agrupamento && agrupar_ ? agrupar_
                                                       : manter_)
        ->setChecked(true);
    // The limits are clamped to the bars' range before being set. The bars then keep the minimum
    // no larger than the maximum.
    maximo_->setValue(std::clamp(e->maximo, 0, config_.maximoFiltro));
    minimo_->setValue(std::clamp(e->minimo, 0, config_.maximoFiltro));
    // Agrupamento entries carry no pattern, so the shown pattern is left as it is.
    if (e->modo != ModoLateral::Agrupamento) mostraPadrao(e->padrao);
}

// A name is required. The mode favours Agrupamento, then Eliminar, then Manter, and only the first
// lacks a pattern. The result is the entry's serialized text, not a struct.
std::optional<std::string> JanelaLateral::entradaDoEditor() {
    if (nomeFiltro_->text().trimmed().isEmpty()) {
        dialogos::mensagem(this, QStringLiteral("Atribua um nome para o filtro"));
        nomeFiltro_->setFocus();
        return std::nullopt;
    }
    EntradaLateral e;
    e.modo = agrupar_ && agrupar_->isChecked() ? ModoLateral::Agrupamento
             : eliminar_->isChecked()          ? ModoLateral::Eliminar
                                               : ModoLateral::Manter;
    if (e.modo != ModoLateral::Agrupamento) e.padrao = padraoDoEditor();
    e.minimo = minimo_->value();
    e.maximo = maximo_->value();
    return textoEntradaLateral(e);
}

// The new entry is appended unchecked and becomes the selected row.
void JanelaLateral::cadastraFiltro() {
    const auto texto = entradaDoEditor();
    if (!texto) return;
    itens_.push_back({nomeFiltro_->text().trimmed().toStdString(), *texto, false});
    atualizaListas();
    nomes_->setCurrentRow(static_cast<int>(itens_.size()) - 1);
}

// Rewrites the name and text in place and keeps the entry's check mark. It does nothing without a
// selection or when the editor is rejected.
void JanelaLateral::alteraFiltro() {
    const int i = nomes_->currentRow();
    if (i < 0) return;
    const auto texto = entradaDoEditor();
    if (!texto) return;
    auto& item = itens_[static_cast<std::size_t>(i)];
    item.nome = nomeFiltro_->text().trimmed().toStdString();
    item.texto = *texto;
    atualizaListas();
}

// The row clamp in atualizaListas selects the entry that slid into the deleted row, or the new
// last one.
void JanelaLateral::apagaFiltro() {
    const int i = nomes_->currentRow();
    if (i < 0) return;
    itens_.erase(itens_.begin() + i);
    atualizaListas();
}

// Sets every entry's mark, then rebuilds both lists so the check boxes follow.
void JanelaLateral::marcaFiltros(bool marcar) {
    for (auto& i : itens_)
        i.marcado = marcar;
    atualizaListas();
}

// `passo` is -1 or +1. At either end of the list nothing moves, and afterwards the selection
// follows the moved entry.
void JanelaLateral::moveFiltro(int passo) {
    const int i = nomes_->currentRow();
    const int j = i + passo;
    if (i < 0 || j < 0 || j >= static_cast<int>(itens_.size())) return;
    std::swap(itens_[static_cast<std::size_t>(i)], itens_[static_cast<std::size_t>(j)]);
    atualizaListas();
    nomes_->setCurrentRow(j);
}

// Needs an idle window and at least one entry. The ticket count before filtering is also the
// progress total.
void JanelaLateral::filtra() {
    if (gerando() || itens_.empty()) return;
    auto filtro = filtroAtivo();
    if (!filtro) return;
    auto antes = bilhetes();
    const std::size_t n = antes.size();
    executa(
        std::move(antes), n,
        [f = std::move(*filtro)](std::vector<Mascara>& b, const std::atomic<bool>& parar,
                                 ProgressoLateral& p) { filtraBilhetesLateral(b, f, parar, &p); },
        [this, n] {
            rotuloAntes_->setText(QString::number(n));
            rotuloEliminados_->setText(QString::number(n - estado_->bilhetes.size()));
            contador_->setText(QString::number(estado_->bilhetes.size()));
        });
}

// An empty list is not saved. The chosen name passes through nomeArquivoFiltroLateral with the
// configured extension before writing.
void JanelaLateral::salvaFiltro() {
    if (itens_.empty()) return;
    QString nome = dialogos::salvaArquivo(this, QStringLiteral("Salvar Filtro"), principal_.pastaTrabalho(),
                                          config_.filtroArquivos);
    if (nome.isEmpty()) return;
    nome = QString::fromStdString(nomeArquivoFiltroLateral(nome.toStdString(), config_.extensao));
    if (!gravaArquivoTexto(nome, paraQt(linhasArquivoFiltroLateral(itens_))))
        dialogos::erro(this, QStringLiteral("Erro ao gerar o arquivo %1.").arg(nome));
}

// The file's entries replace the whole list, marks included, as leArquivoFiltroLateral returns
// them.
void JanelaLateral::abreFiltro() {
    const auto linhas = escolheELe(QStringLiteral("Abrir Filtro"), config_.filtroArquivos);
    if (!linhas) return;
    itens_ = leArquivoFiltroLateral(*linhas);
    atualizaListas();
}

// Downloads.

QString JanelaLateral::url(Origem origem, const std::string& caminho) const {
    // Joins the base address set for this origin with the relative path.
    return QString::fromStdString(juntaUrl(principal_.enderecoBase(origem).toStdString(), caminho));
}

// Downloads the items one after another. The list and the results live in shared_ptrs so each
// continuation keeps them alive. `fim` receives one flag per item, in order. An empty list calls
// `fim` at once with no flags.
void JanelaLateral::baixaEmSequencia(std::vector<Download> lista,
                                     std::function<void(std::vector<bool>)> fim) {
    auto l = std::make_shared<std::vector<Download>>(std::move(lista));
    proximoDownload(l, 0, std::make_shared<std::vector<bool>>(), std::move(fim));
}

void JanelaLateral::proximoDownload(std::shared_ptr<std::vector<Download>> lista, std::size_t i,
                                    std::shared_ptr<std::vector<bool>> ok,
                                    std::function<void(std::vector<bool>)> fim) {
    // Past the last item `fim` runs first, and downloadsTerminados is emitted after it.
    if (i >= lista->size()) {
        fim(*ok);
        Q_EMIT downloadsTerminados();
        return;
    }
    const Download& d = (*lista)[i];
    const QString pasta = QFileInfo(d.arquivo).absolutePath();
    // The target folder is created first, so the downloader can write the file there.
    QDir().mkpath(pasta);
    baixador_->defineUrl(d.url);
    baixador_->defineArquivo(d.arquivo);
    const auto seguinte = [this, lista, i, ok, fim] {
        // Success is judged by whether the target file exists afterwards, not by the flag the
        // downloader passes.
        ok->push_back(QFileInfo::exists((*lista)[i].arquivo));
        proximoDownload(lista, i + 1, ok, fim);
    };
    // When the download cannot start, the sequence moves on at the next turn of the event loop
    // rather than by a direct recursive call.
    if (!baixador_->baixa([seguinte](bool) { seguinte(); }))
        QTimer::singleShot(0, this, seguinte);
}

// Closing is refused while a run is active, so the window is never deleted under a working task.
void JanelaLateral::closeEvent(QCloseEvent* e) {
    if (gerando()) {
        dialogos::mensagem(this, QStringLiteral("Aplicativo processando, aperte Parar antes de fechar."));
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// criaComuns must come first, because the lines below use bilhetes_'s font and botaoParar_.
JanelaPlacar::JanelaPlacar(LigacaoLateral& principal, Config config, const Textos& textos, QWidget* parent)
    : JanelaLateral(principal, std::move(config), parent) {
    criaComuns();
    garantia_ = campoInteiro("Edit11", textos.garantiaPadrao,
                             [maximo = textos.garantiaMaxima](int g) { return std::clamp(g, 1, maximo); });
    naoLimpar_ = caixa("sCheckBox51", QStringLiteral("Não limpar fechamento."));
    ativarFiltro_ = caixa("sCheckBox53", QStringLiteral("Ativar filtro"));
    usarResultado_ = caixa("sCheckBox52", textos.usarResultado);
    resultado_ = campoTexto("MaskEdit1");
    resultado_->setEnabled(false);
    resultado_->setFont(bilhetes_->font());
    // The result field is editable only while "usar resultado" is ticked.
    connect(usarResultado_, &QCheckBox::toggled, resultado_, &QWidget::setEnabled);

    auto* gerar = botao("sButton1", QStringLiteral("Gerar"));
    // The shared stop button takes this window's own object name.
    botaoParar_->setObjectName(QStringLiteral("sButton2"));
    auto* sortear = botao("sButton3", QStringLiteral("Sortear/Completar"));
    auto* limpar = botao("sButton4", QStringLiteral("Limpar"));
    auto* abrir = botao("sButton5", QStringLiteral("Abrir Fechamento"));
    auto* salvar = botao("sButton6", QStringLiteral("Salvar Fechamento"));
    conferir_ = botao("sButton7", textos.conferir);
    auto* imprimir = botao("sButton8", textos.imprimir);
    connect(gerar, &QPushButton::clicked, this, [this] { gera(); });
    connect(sortear, &QPushButton::clicked, this, [this] { sorteiaCompleta(); });
    connect(limpar, &QPushButton::clicked, this, &JanelaPlacar::limpa);
    connect(abrir, &QPushButton::clicked, this, &JanelaLateral::abreFechamento);
    connect(salvar, &QPushButton::clicked, this, &JanelaLateral::salvaFechamento);
    connect(conferir_, &QPushButton::clicked, this, [this] { confere(); });
    connect(imprimir, &QPushButton::clicked, this, &JanelaLateral::imprime);
    // A two-row grid of the editing buttons. It is disabled as a unit during runs, and monta
    // places it.
    botoesEdicao_ = new QWidget;
    auto* bg = new QGridLayout(botoesEdicao_);
    bg->setContentsMargins(0, 0, 0, 0);
    bg->addWidget(gerar, 0, 0);
    bg->addWidget(sortear, 0, 1);
    bg->addWidget(limpar, 0, 2);
    bg->addWidget(abrir, 1, 0);
    bg->addWidget(salvar, 1, 1);
    bg->addWidget(imprimir, 1, 2);
}

// Clears the selector buttons and the bar but leaves the ticket pane as it is.
void JanelaPlacar::limpa() {
    defineMarcasDosBotoes({});
    barra_->setValue(0);
}

// Lays out the widgets built in the constructor. The left column holds the selector, parameters,
// buttons, stop row and totals; the right side holds the closing and filter-editor tabs. The
// selector is kept for travadosNaGeracao.
void JanelaPlacar::monta(QWidget* seletor, QGridLayout* parametros, QWidget* impressao,
                         const QList<QWidget*>& resultado, const QList<QWidget*>& conferencia,
                         QWidget* abaFiltro) {
    seletor_ = seletor;
    parametros->addWidget(naoLimpar_, 0, 2);
    parametros->addWidget(ativarFiltro_, 1, 2);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(seletor);
    esquerda->addLayout(parametros);
    esquerda->addWidget(impressao);
    esquerda->addWidget(botoesEdicao_);
    auto* linhaParar = new QHBoxLayout;
    linhaParar->addWidget(botaoParar_);
    linhaParar->addWidget(barra_, 1);
    esquerda->addLayout(linhaParar);
    auto* totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("Total combinações:")));
    totais->addWidget(contador_);
    totais->addWidget(new QLabel(QStringLiteral("Total de bilhetes:")));
    totais->addWidget(contadorBilhetes_);
    totais->addStretch();
    esquerda->addLayout(totais);
    esquerda->addStretch();

    auto* fechamento = new QWidget;
    auto* vf = new QVBoxLayout(fechamento);
    vf->addWidget(bilhetes_, 2);
    auto* linhaResultado = new QHBoxLayout;
    linhaResultado->addWidget(usarResultado_);
    linhaResultado->addWidget(resultado_);
    for (auto* w : resultado)
        linhaResultado->addWidget(w);
    vf->addLayout(linhaResultado);
    auto* linhaConferir = new QHBoxLayout;
    linhaConferir->addWidget(conferir_);
    linhaConferir->addWidget(detalhar_);
    for (auto* w : conferencia)
        linhaConferir->addWidget(w);
    linhaConferir->addStretch();
    vf->addLayout(linhaConferir);
    vf->addWidget(relatorio_, 1);

    auto* abas = new QTabWidget;
    abas->setObjectName(QStringLiteral("sPageControl1"));
    abas->addTab(fechamento, QStringLiteral("Fechamento"));
    abas->addTab(abaFiltro, QStringLiteral("Editor de Filtros"));
    auto* raiz = new QHBoxLayout(this);
    raiz->addLayout(esquerda);
    raiz->addWidget(abas, 1);
}

// These widgets are disabled during a run, together with any fields the subclass adds through
// camposDeGeracao.
std::vector<QWidget*> JanelaPlacar::travadosNaGeracao() const {
    std::vector<QWidget*> campos{seletor_, botoesEdicao_, garantia_, naoLimpar_, ativarFiltro_, painelFiltro_};
    for (QWidget* w : camposDeGeracao())
        campos.push_back(w);
    return campos;
}

// The ticket pane is hidden while a run rewrites it.
std::vector<QWidget*> JanelaPlacar::ocultosNaGeracao() const {
    return {bilhetes_};
}

} // namespace kembra
