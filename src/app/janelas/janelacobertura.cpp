/*
 * Dialog that generates a covering matrix from the v, k, t and m spin boxes and runs it through
 * executa. Geracao holds what one run shares between threads: gerar fills the parameters and the
 * smallest stored size, the worker writes progresso, r and g, atualiza reads progresso on each
 * tick, and termina reads the result afterwards. normaliza keeps the four values consistent and
 * refreshes "Menor matriz" from the stored file's info. gerar relies on that label matching the
 * current parameters.
 */
#include "app/janelas/janelacobertura.h"

#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "core/aleatorio.h"
#include "platform/gravacaomatriz.h"
#include "platform/matrizes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kembra {

// One run's shared state, held by shared_ptr and also captured by the worker lambda.
struct JanelaCobertura::Geracao : JanelaExecucao::Execucao {
    ParametrosMatriz p;
    std::uint64_t menor = 0;
    ProgressoCobertura progresso;
    ResultadoCobertura r;
    GravacaoCobertura g;
    AleatorioPadrao rng;
};

JanelaCobertura::JanelaCobertura(QWidget* parent, LigacaoCobertura& ligacao)
    : JanelaExecucao(parent), ligacao_(ligacao) {
    setObjectName(QStringLiteral("TFCobertura"));
    setWindowTitle(
        QStringLiteral("Gerador de Matriz sendo \"Condição de acerto\" maior que \"Números por bilhete\""));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // The spin box limits are v 3 to 31, k and m 2 to 30, and t 1 to 30; normaliza then makes the
    // four agree.
    v_ = campo("sSpinEdit1", 3, 31, 15);
    k_ = campo("sSpinEdit2", 2, 30, 6);
    t_ = campo("sSpinEdit3", 1, 30, 4);
    m_ = campo("sSpinEdit4", 2, 30, 7);
    f->addRow(QStringLiteral("Total de números a cercar"), v_);
    f->addRow(QStringLiteral("Números por bilhete"), k_);
    f->addRow(QStringLiteral("Garantia >="), t_);
    f->addRow(QStringLiteral("Condição para acerto"), m_);
    combinacoes_ = rotulo("sLabelCombinacoes", {});
    tamanhoMaximo_ = rotulo("sLabelTamanhoMaximo", {});
    menorMatriz_ = rotulo("sLabelMenorMatriz", {});
    f->addRow(QStringLiteral("Combinações:"), combinacoes_);
    f->addRow(QStringLiteral("Tamanho máximo:"), tamanhoMaximo_);
    f->addRow(QStringLiteral("Menor matriz:"), menorMatriz_);
    v->addLayout(f);
    gauge_ = new QProgressBar;
    gauge_->setObjectName(QStringLiteral("sGauge1"));
    gauge_->setRange(0, 1);
    gauge_->setValue(0);
    v->addWidget(gauge_);
    memo_ = memoBilhetes();
    v->addWidget(memo_, 1);
    auto* b = new QHBoxLayout;
    gerar_ = botao("sBitBtn1", QStringLiteral("Gerar"));
    parar_ = botao("sBitBtn2", QStringLiteral("Parar"));
    limpar_ = botao("sBitBtn3", QStringLiteral("Limpar"));
    b->addStretch(1);
    b->addWidget(gerar_);
    b->addWidget(parar_);
    b->addWidget(limpar_);
    v->addLayout(b);

    defineBotoes(gerar_, parar_);
    // Finishing an edit in any of the four boxes normalizes all of them.
    for (QSpinBox* s : {v_, k_, t_, m_})
        connect(s, &QSpinBox::editingFinished, this, &JanelaCobertura::normaliza);
    connect(gerar_, &QPushButton::clicked, this, &JanelaCobertura::gerar);
    connect(limpar_, &QPushButton::clicked, memo_, &QPlainTextEdit::clear);
    resize(520, 560);
}

JanelaCobertura::~JanelaCobertura() = default;

ParametrosMatriz JanelaCobertura::parametros() const {
    return {v_->value(), k_->value(), t_->value(), m_->value(), 1};
}

void JanelaCobertura::normaliza() {
    // normalizaCobertura returns a consistent set, and all four boxes are rewritten from it.
    const ParametrosMatriz p = normalizaCobertura(parametros());
    v_->setValue(p.v);
    k_->setValue(p.k);
    t_->setValue(p.t);
    m_->setValue(p.m);
    // This is the smallest size already stored for these parameters, looked up in the matrix
    // folder under the file name the parameters give.
    menorMatriz_->setText(
        QString::number(tamanhoGuardado(leInfoMatriz(ligacao_.pastaMatrizes(), nomeArquivoMatriz(p)), p)));
}

void JanelaCobertura::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Skipped during a run, whose parameters and stored size were already taken.
    if (!executando()) normaliza();
}

void JanelaCobertura::gerar() {
    // A second Gerar while a run is going is ignored.
    if (executando()) return;
    memo_->clear();
    // Normalizing first makes parameters() and the "Menor matriz" label agree before both are
    // copied into x.
    normaliza();
    auto x = std::make_shared<Geracao>();
    x->p = parametros();
    // toULongLong gives 0 for text it cannot parse.
    x->menor = menorMatriz_->text().toULongLong();
    // maximo is C(v, m); for example, with v 15 and m 7 it is 6435.
    const std::uint64_t maximo = binomial64(x->p.v, x->p.m);
    tamanhoMaximo_->setText(QString::number(maximo));
    // QProgressBar takes int, so the range is capped at INT32_MAX, and indice is capped the same
    // way on each tick.
    gauge_->setRange(0, static_cast<int>(std::min<std::uint64_t>(maximo, INT32_MAX)));
    gauge_->setValue(0);
    combinacoes_->setText(QStringLiteral("1"));
    // The recorder is built on the window's thread and captured by value in the worker lambda.
    const GravaLinhas grava = gravadorDeMatriz(ligacao_.pastaMatrizes(), nomeArquivoMatriz(x->p), true);
    executa(
        x,
        [x, &parado = parado(), grava] {
            // `parado` is captured by reference, so the worker polls the same flag Parar raises.
            x->r = geraCobertura(x->p, x->rng, parado, &x->progresso);
            // Saving runs after generation whether or not it was stopped, and it gets the flag as
            // well.
            x->g = gravaCobertura(x->r, x->p, x->menor, grava, &parado);
        },
        {v_, k_, t_, m_}, {memo_});
}

void JanelaCobertura::atualiza() {
    const Geracao& x = *execucao<Geracao>();
    // The ticket count is read while the worker may still be writing it, hence load().
    combinacoes_->setText(QString::number(x.progresso.bilhetes.load()));
    gauge_->setValue(static_cast<int>(std::min<std::uint64_t>(x.progresso.indice, INT32_MAX)));
}

void JanelaCobertura::termina(std::exception_ptr falha, JanelaExecucao::Execucao& execucao) {
    // termina receives the run gerar started, which is a Geracao.
    auto* x = static_cast<Geracao*>(&execucao);
    QStringList linhas;
    // Whatever tickets were produced are listed, even after a failure or a stop.
    for (const Mascara& b : x->r.bilhetes)
        linhas << QString::fromStdString(textoDe(b));
    memo_->setPlainText(linhas.join(QLatin1Char('\n')));
    combinacoes_->setText(QString::number(x->r.bilhetes.size()));
    gauge_->setValue(static_cast<int>(std::min<std::uint64_t>(x->progresso.indice, INT32_MAX)));
    repousaAposFim(gauge_);
    // A failure escaping the worker shows the fixed save-error message instead of the recorder's
    // own message.
    if (falha)
        dialogos::mensagem(this, QString::fromUtf8(kMensagemErroGravarCobertura));
    else if (!x->g.mensagem.empty())
        dialogos::mensagem(this, QString::fromStdString(x->g.mensagem));
    // Normalizing again refreshes "Menor matriz", which the save may have changed.
    normaliza();
}

} // namespace kembra
