#include "abaanalise.h"

#include "app/controles.h"
#include "app/dialogos.h"
#include "app/trabalho.h"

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
constexpr std::array<const char*, 9> kNomesCampos = {"sEdit1",  "sEdit35", "sEdit2",  "sEdit34", "sEdit3",
                                                     "sEdit33", "sEdit4",  "sEdit31", "sEdit32"};
} // namespace

struct AbaAnalise::Execucao {
    std::vector<std::string> fechamento;
    std::vector<std::string> resultados;
    ParametrosAnalise parametros;
    bool somenteCondicao = false;
    TabelaAnalise tabela;
    int preenchidas = 0;
    std::atomic<bool> parado{false};
    std::atomic<int> feitos{0};
};

AbaAnalise::AbaAnalise(LigacaoJanela& janela, LigacaoAnalise& ligacao, QWidget* parent)
    : Aba(janela, parent), ligacao_(ligacao),
      formAnalise_(std::make_unique<TFormAnalise>(static_cast<LigacaoTFormAnalise&>(*this))) {
    setObjectName(QStringLiteral("sTabSheetAnalise"));
    montaTela();
    tique_ = new QTimer(this);
    tique_->setInterval(500);
    connect(tique_, &QTimer::timeout, this, [this] {
        if (execucao_) progresso_->setValue(execucao_->feitos.load());
    });
}

AbaAnalise::~AbaAnalise() {
    if (execucao_) execucao_->parado = true;
}

void AbaAnalise::montaTela() {
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        campos_[i] = new QLineEdit(QStringLiteral("0"));
        campos_[i]->setObjectName(QLatin1StringView(kNomesCampos[i]));
        campos_[i]->setReadOnly(true);
        campos_[i]->setMaximumWidth(120);
        f->addRow(qs(kRotulosAnalise[i]), campos_[i]);
    }
    v->addLayout(f);
    auto* b = new QHBoxLayout;
    const auto poe = [&](QPushButton*& p, const char* nome, const QString& texto,
                         void (AbaAnalise::*acao)()) {
        p = botao(nome, texto);
        connect(p, &QPushButton::clicked, this, acao);
        b->addWidget(p);
    };
    poe(sButton32, "sButton32", QStringLiteral("&Insere análise"), &AbaAnalise::sButton32Click);
    poe(sButton31, "sButton31", QStringLiteral("Limpa análise"), &AbaAnalise::sButton31Click);
    poe(sButton33, "sButton33", QStringLiteral("Visuali&za análise"), &AbaAnalise::sButton33Click);
    b->addStretch(1);
    v->addLayout(b);
    auto* fe = new QHBoxLayout;
    sBitBtn31 = botao("sBitBtn31", QStringLiteral("Analisar números do fechamento"));
    connect(sBitBtn31, &QPushButton::clicked, this, &AbaAnalise::sBitBtn31Click);
    fe->addWidget(sBitBtn31);
    botaoParar_ = botao("pararAnalise", QStringLiteral("&Parar"));
    botaoParar_->setEnabled(false);
    connect(botaoParar_, &QPushButton::clicked, this, &AbaAnalise::para);
    fe->addWidget(botaoParar_);
    sCheckBox13 =
        caixa("sCheckBox13", QStringLiteral("Incluir somente os que atenderem a condição para acerto"));
    fe->addWidget(sCheckBox13);
    fe->addStretch(1);
    v->addLayout(fe);
    progresso_ = new QProgressBar;
    progresso_->setObjectName(QStringLiteral("progressoAnalise"));
    progresso_->setRange(0, 1);
    progresso_->setValue(0);
    v->addWidget(progresso_);
    sLabel40 = rotulo("sLabel40", QStringLiteral("."));
    v->addWidget(sLabel40);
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
    const std::string v = ligacao_.campoVariaveis().trimmed().toStdString();
    const std::string f = ligacao_.campoFixos().trimmed().toStdString();
    return std::string(apara(v + " " + f));
}

void AbaAnalise::analisaSelecao() {
    const TCriterio c = janela_.criterio();
    const auto a = analisanumeros(selecao(), ligacao_.linhasConferencia(),
                                  {c.garantia, c.condicao, ligacao_.usaResultadosCarregados(), true});
    mostraCampos(camposAnalise(a, campos_[3]->text().toStdString()));
}

void AbaAnalise::sButton32Click() {
    // The selection as its fields read: variable numbers, a blank, fixed numbers.
    const std::string v = ligacao_.campoVariaveis().trimmed().toStdString();
    const std::string f = ligacao_.campoFixos().trimmed().toStdString();
    if (!formAnalise_->insere(v + " " + f, campos())) return;
    sLabel40->setText(qs(kAnaliseInserida) + QString::number(formAnalise_->tabela().total()));
}

void AbaAnalise::sButton31Click() {
    formAnalise_->limpa();
    sLabel40->setText(qs(kTabelaLimpa));
}

void AbaAnalise::sButton33Click() {
    formAnalise_->show();
    formAnalise_->raise();
    formAnalise_->activateWindow();
}

void AbaAnalise::sBitBtn31Click() {
    auto ex = std::make_shared<Execucao>();
    ex->fechamento = ligacao_.linhasFechamento();
    if (ex->fechamento.empty()) {
        dialogos::mensagem(this, QStringLiteral("Gere alguma combinação antes."));
        return;
    }
    if (execucao_ || ligacao_.ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte PARAR antes."));
        return;
    }
    const TCriterio c = janela_.criterio();
    ex->resultados = ligacao_.linhasConferencia();
    ex->parametros = {c.garantia, c.condicao, ligacao_.usaResultadosCarregados(), false};
    ex->somenteCondicao = sCheckBox13->isChecked();
    execucao_ = ex;
    sButton31Click();
    progresso_->setRange(0, static_cast<int>(ex->fechamento.size()));
    progresso_->setValue(0);
    sBitBtn31->setEnabled(false);
    botaoParar_->setEnabled(true);
    ligacao_.defineOcupado(true);
    tique_->start();
    executaEmSegundoPlano(
        this,
        [ex] {
            ex->preenchidas = analisaFechamento(ex->tabela, ex->fechamento, ex->resultados, ex->parametros,
                                                ex->somenteCondicao, &ex->parado, &ex->feitos);
        },
        [this](std::exception_ptr) {
            tique_->stop();
            const auto ex = std::move(execucao_);
            execucao_.reset();
            formAnalise_->defineTabela(std::move(ex->tabela));
            progresso_->setValue(ex->feitos.load());
            sLabel40->setText(qs(kAnalisesInseridas) + QString::number(ex->preenchidas));
            sBitBtn31->setEnabled(true);
            botaoParar_->setEnabled(false);
            ligacao_.defineOcupado(false);
        });
}

void AbaAnalise::para() {
    if (execucao_) execucao_->parado = true;
}

int AbaAnalise::apostar() const {
    return janela_.criterio().apostar;
}

void AbaAnalise::marcaConjunto(const std::vector<std::string>& dezenas) {
    ligacao_.marcaSelecao(dezenas);
    analisaSelecao();
}

} // namespace kembra
