/*
 * The "Análise de Números" tab shows, in nine read-only fields, analisanumeros for the current
 * selection against the conference lines. Its buttons insert, clear and show rows of the
 * JanelaAnalise table, and a background run analyses every closure ticket into that table. The tab
 * passes itself to JanelaAnalise as its LigacaoJanelaAnalise, so the table window reaches apostar
 * and marcaConjunto through the tab. While a closure run is going, its inputs and outputs live in
 * a shared Execucao held by execucao_. The runner's tique reads the run's atomic counter, and fim
 * hands the filled table to the window and clears execucao_.
 */
#include "app/abas/abaanalise.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/comum/editortexto.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>

namespace kembra {

namespace {
// Object names of the nine fields, in the same order as campos_ and kRotulosAnalise: entry i names
// field i.
constexpr std::array<const char*, 9> kNomesCampos = {"sEdit1",  "sEdit35", "sEdit2",  "sEdit34", "sEdit3",
                                                     "sEdit33", "sEdit4",  "sEdit31", "sEdit32"};
} // namespace

// Everything a closure run touches is copied here on the UI thread before the start, so the task
// reads no widget. The task and the tique and fim closures share the struct through a shared_ptr.
struct AbaAnalise::Execucao {
    std::vector<std::string> fechamento;
    std::vector<std::string> resultados;
    ParametrosAnalise parametros;
    bool somenteCondicao = false;
    TabelaAnalise tabela;
    int preenchidas = 0;
    // Atomic because tique reads it while the task advances it.
    std::atomic<int> feitos{0};
};

// formAnalise_ is built in the initializer list with the tab itself as its link; the static_cast
// selects the private LigacaoJanelaAnalise base.
AbaAnalise::AbaAnalise(LigacaoJanela& janela, LigacaoAnalise& ligacao, QWidget* parent)
    : Aba(janela, parent), ligacao_(ligacao),
      formAnalise_(std::make_unique<JanelaAnalise>(static_cast<LigacaoJanelaAnalise&>(*this))) {
    setObjectName(QStringLiteral("sTabSheetAnalise"));
    montaTela();
}

AbaAnalise::~AbaAnalise() = default;

void AbaAnalise::montaTela() {
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        // Each field starts at "0", and the fields are read-only because only mostraCampos fills
        // them.
        campos_[i] = new QLineEdit(QStringLiteral("0"));
        campos_[i]->setObjectName(QLatin1StringView(kNomesCampos[i]));
        campos_[i]->setReadOnly(true);
        campos_[i]->setMaximumWidth(120);
        f->addRow(qs(kRotulosAnalise[i]), campos_[i]);
    }
    v->addLayout(f);
    auto* b = new QHBoxLayout;
    // Creates a named button, connects its click to the given member action, and adds it to the
    // button row b.
    const auto poe = [&](QPushButton*& p, const char* nome, const QString& texto,
                         void (AbaAnalise::*acao)()) {
        p = botao(nome, texto);
        connect(p, &QPushButton::clicked, this, acao);
        b->addWidget(p);
    };
    poe(inserir_, "sButton32", QStringLiteral("&Insere análise"), &AbaAnalise::insere);
    poe(limpar_, "sButton31", QStringLiteral("Limpa análise"), &AbaAnalise::limpa);
    poe(visualizar_, "sButton33", QStringLiteral("Visuali&za análise"), &AbaAnalise::visualiza);
    b->addStretch(1);
    v->addLayout(b);
    auto* fe = new QHBoxLayout;
    analisarFechamento_ = botao("sBitBtn31", QStringLiteral("Analisar números do fechamento"));
    connect(analisarFechamento_, &QPushButton::clicked, this, &AbaAnalise::analisaNumerosDoFechamento);
    fe->addWidget(analisarFechamento_);
    somenteCondicao_ =
        caixa("sCheckBox13", QStringLiteral("Incluir somente os que atenderem a condição para acerto"));
    fe->addWidget(somenteCondicao_);
    fe->addStretch(1);
    v->addLayout(fe);
    situacao_ = rotulo("sLabel40", QStringLiteral("."));
    v->addWidget(situacao_);
    v->addStretch(1);
}

std::array<std::string, 9> AbaAnalise::campos() const {
    std::array<std::string, 9> r;
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = campos_[i]->text().toStdString();
    return r;
}

void AbaAnalise::mostraCampos(const std::array<std::string, 9>& c) {
    for (std::size_t i = 0; i < c.size(); ++i)
        campos_[i]->setText(QString::fromStdString(c[i]));
}

std::string AbaAnalise::selecao() const {
    // Each field is trimmed, joined with a blank, and the result trimmed again, so an empty fixed
    // field leaves no trailing blank: "01 02" with "" gives "01 02".
    const std::string v = std::string(apara(janela_.seletor().campoVariaveis()));
    const std::string f = std::string(apara(janela_.seletor().campoFixos()));
    return std::string(apara(v + " " + f));
}

void AbaAnalise::analisaSelecao() {
    const TCriterio c = janela_.criterio();
    const auto a = analisanumeros(selecao(), ligacao_.linhasConferencia(),
                                  {c.garantia, c.condicao, ligacao_.usaResultadosCarregados(), true});
    // The fourth field's current text goes to camposAnalise together with the new result.
    mostraCampos(camposAnalise(a, campos_[3]->text().toStdString()));
}

void AbaAnalise::insere() {
    // The selection as its fields read: variable numbers, a blank, fixed numbers.
    const std::string v = std::string(apara(janela_.seletor().campoVariaveis()));
    const std::string f = std::string(apara(janela_.seletor().campoFixos()));
    // Unlike selecao, this string is not trimmed as a whole, so an empty fixed field leaves a
    // trailing blank. When the window refuses the row, the status line is left as it was.
    if (!formAnalise_->insere(v + " " + f, campos())) return;
    situacao_->setText(qs(kAnaliseInserida) + QString::number(formAnalise_->tabela().total()));
}

void AbaAnalise::limpa() {
    formAnalise_->limpa();
    situacao_->setText(qs(kTabelaLimpa));
}

void AbaAnalise::visualiza() {
    formAnalise_->show();
    formAnalise_->raise();
    formAnalise_->activateWindow();
}

void AbaAnalise::analisaNumerosDoFechamento() {
    auto ex = std::make_shared<Execucao>();
    ex->fechamento = janela_.fechamento().bilhetes();
    // The closure is checked first: with no ticket there is nothing to analyse and no run starts.
    if (ex->fechamento.empty()) {
        dialogos::mensagem(this, QStringLiteral("Gere alguma combinação antes."));
        return;
    }
    Executor& executor = janela_.executor();
    // Only one run at a time: the tab refuses while its own run is pending or while the shared
    // runner is busy with any other operation.
    if (execucao_ || executor.ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte PARAR antes."));
        return;
    }
    const TCriterio c = janela_.criterio();
    ex->resultados = ligacao_.linhasConferencia();
    ex->parametros = {c.garantia, c.condicao, ligacao_.usaResultadosCarregados(), false};
    ex->somenteCondicao = somenteCondicao_->isChecked();
    // execucao_ is set before the start so that rodando reports true. limpa empties the table
    // window and sets the status text before the new rows arrive.
    execucao_ = ex;
    limpa();
    Executor::Operacao op;
    // The window's operation controls are locked along with this tab's own button while the run
    // lasts.
    op.travar = janela_.controlesDeOperacao();
    op.travar.push_back(analisarFechamento_);
    // The task holds ex by value, so the data outlives this call. The reference to the runner's
    // stop flag lets PARAR interrupt analisaFechamento, which reports progress through feitos.
    op.tarefa = [ex, &parado = executor.parado()] {
        ex->preenchidas = analisaFechamento(ex->tabela, ex->fechamento, ex->resultados, ex->parametros,
                                            ex->somenteCondicao, &parado, &ex->feitos);
    };
    // Progress is tickets done out of closure tickets, as two doubles.
    op.tique = [ex] {
        return Avanco{static_cast<double>(ex->feitos.load()), static_cast<double>(ex->fechamento.size())};
    };
    // The exception pointer is not examined: whatever filled the table so far is handed to the
    // window, together with the count analisaFechamento returned.
    op.fim = [this](std::exception_ptr) {
        const auto feita = std::move(execucao_);
        execucao_.reset();
        formAnalise_->defineTabela(std::move(feita->tabela));
        situacao_->setText(qs(kAnalisesInseridas) + QString::number(feita->preenchidas));
    };
    // If the runner refuses to start, execucao_ is cleared so rodando goes back to false.
    if (!executor.inicia(std::move(op))) execucao_.reset();
}

void AbaAnalise::para() {
    janela_.executor().para();
}

int AbaAnalise::apostar() const {
    return janela_.criterio().apostar;
}

void AbaAnalise::marcaConjunto(const std::vector<std::string>& dezenas) {
    // Replaces the selection with the given numbers as variables, each with a leading blank (" 01
    // 02"), tells the window, and refreshes the nine fields.
    janela_.limpaSelecao();
    std::string bilhete;
    for (const auto& d : dezenas)
        bilhete += " " + d;
    janela_.seletor().marcaVariaveis(bilhete, true);
    janela_.selecaoAlterada();
    analisaSelecao();
}

} // namespace kembra
