/*
 * Runs the number equalizer. The player sets N numbers, k per ticket, and how often each number
 * should appear: one value for all, or one per number. gerar searches for tickets meeting those
 * targets through executor_, unless counting already rules them out. A found list is kept in
 * resultado_ as positions and, on transfer, mapped onto the numbers chosen in the main window.
 * showEvent resets results whenever no search runs, and closeEvent refuses to close while one
 * does.
 */
#include "app/janelas/janelaequalizador.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "core/bilhete.h"
#include "core/equalizador.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kembra {

// rng_ is shared so each search task holds its own reference; replacing it through defineAleatorio
// leaves a running search with the source it started with.
JanelaEqualizador::JanelaEqualizador(LigacaoEqualizador& principal, QWidget* parent)
    : QDialog(parent), principal_(principal), rng_(std::make_shared<AleatorioPadrao>()) {
    setObjectName(QStringLiteral("TFEqualizador"));
    setWindowTitle(QStringLiteral("Equalizador de números"));
    setModal(true);
    numerosPorBilhete_ = campo("sSpinEdit1", 5, 20, 15);
    repeticoes_ = campo("sSpinEdit2", 1, 200, 6);
    quantidadeNumeros_ = campo("sSpinEdit3", 5, maximoNumeros, 25);
    individuaisLigadas_ = caixa("sCheckBox1", QStringLiteral("Definir repetições individuais"));
    auto* parametros = new QFormLayout;
    parametros->addRow(QStringLiteral("Números por bilhete"), numerosPorBilhete_);
    parametros->addRow(QStringLiteral("Repetições por número"), repeticoes_);
    parametros->addRow(QStringLiteral("Quantidade de números"), quantidadeNumeros_);
    parametros->addRow(individuaisLigadas_);

    grupoIndividuais_ = new QGroupBox(
        QStringLiteral("Repetições individuais (Selecione quantas vezes cada número deve aparecer)"));
    grupoIndividuais_->setObjectName(QStringLiteral("sGroupBox1"));
    auto* grade = new QGridLayout(grupoIndividuais_);
    // Eight label-field pairs per row: i = 10 lands on row 1, columns 4 and 5.
    for (int i = 0; i < maximoNumeros; ++i) {
        const QByteArray nomeRotulo = "sLabelRepeticao" + QByteArray::number(i + 1);
        const QByteArray nomeCampo = "sSpinEditRepeticao" + QByteArray::number(i + 1);
        rotulos_[static_cast<std::size_t>(i)] = rotulo(nomeRotulo.constData(), {});
        individuais_[static_cast<std::size_t>(i)] = campo(nomeCampo.constData(), 1, 200, 6);
        grade->addWidget(rotulos_[static_cast<std::size_t>(i)], (i / 8), (i % 8) * 2);
        grade->addWidget(individuais_[static_cast<std::size_t>(i)], (i / 8), (i % 8) * 2 + 1);
    }
    rolagem_ = new QScrollArea;
    rolagem_->setWidget(grupoIndividuais_);
    rolagem_->setWidgetResizable(true);
    // Hidden until the individual-repetitions box is checked.
    rolagem_->setVisible(false);

    bilhetes_ = new QPlainTextEdit;
    bilhetes_->setObjectName(QStringLiteral("sMemo1"));
    bilhetes_->setReadOnly(true);
    total_ = rotulo("sLabel2", {});
    motivo_ = rotulo("sLabel3", {});
    motivo_->setWordWrap(true);
    motivo_->setVisible(false);
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total de jogos gerados:")));
    total->addWidget(total_, 1);

    botaoGerar_ = botao("sButton1", QStringLiteral("Gerar"));
    botaoParar_ = botao("sButton2", QStringLiteral("Parar"));
    botaoTransferir_ = botao("sButton3", QStringLiteral("Transferir para fechamento"));
    executor_.defineParar(botaoParar_);
    botaoTransferir_->setEnabled(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(botaoGerar_);
    botoes->addWidget(botaoParar_);
    botoes->addStretch(1);
    botoes->addWidget(botaoTransferir_);

    auto* v = new QVBoxLayout(this);
    v->addLayout(parametros);
    v->addWidget(rolagem_, 1);
    v->addLayout(total);
    v->addWidget(motivo_);
    v->addWidget(bilhetes_, 2);
    v->addLayout(botoes);

    connect(numerosPorBilhete_, &QSpinBox::valueChanged, this, &JanelaEqualizador::ajustaK);
    connect(quantidadeNumeros_, &QSpinBox::valueChanged, this, [this] {
        ajustaK();
        atualizaPainel();
    });
    // Changing the common value switches individual targets off and copies that value into every
    // individual field.
    connect(repeticoes_, &QSpinBox::valueChanged, this, [this] {
        individuaisLigadas_->setChecked(false);
        igualaAlvos();
    });
    connect(individuaisLigadas_, &QCheckBox::toggled, this, [this](bool marcado) {
        igualaAlvos();
        rolagem_->setVisible(marcado);
    });
    connect(botaoGerar_, &QPushButton::clicked, this, &JanelaEqualizador::gerar);
    connect(botaoParar_, &QPushButton::clicked, this, &JanelaEqualizador::parar);
    connect(botaoTransferir_, &QPushButton::clicked, this, &JanelaEqualizador::transferir);
    // Said once the parameters are given back.
    connect(&executor_, &Executor::terminou, this, &JanelaEqualizador::procuraConcluida);
    atualizaPainel();
}

JanelaEqualizador::~JanelaEqualizador() = default;

// N is set before k, so the final ajustaK clamps k against the new N.
void JanelaEqualizador::preparaAbertura(int apostar, int marcado) {
    quantidadeNumeros_->setValue(apostar);
    numerosPorBilhete_->setValue(marcado);
    ajustaK();
}

// The refusal message goes to the parent window. A busy main window refuses silently. open returns
// at once, without waiting for the dialog to close.
bool JanelaEqualizador::abre(int apostar, int marcado, int fixo, int selecionados, bool principalLivre) {
    if (const auto recusa = recusaEqualizador(apostar, marcado, fixo, selecionados)) {
        dialogos::mensagem(parentWidget(), qs(*recusa));
        return false;
    }
    if (!principalLivre) return false;
    preparaAbertura(apostar, marcado);
    open();
    return true;
}

void JanelaEqualizador::defineAleatorio(std::unique_ptr<Aleatorio> rng) {
    rng_ = std::move(rng);
}

void JanelaEqualizador::showEvent(QShowEvent* e) {
    // Reset only when idle; a window reshown during a search keeps that search's display and
    // targets.
    if (!procurando()) {
        bilhetes_->clear();
        resultado_.clear();
        total_->clear();
        motivo_->setVisible(false);
        botaoTransferir_->setEnabled(false);
        individuaisLigadas_->setChecked(false);
        igualaAlvos();
    }
    atualizaPainel();
    QDialog::showEvent(e);
}

void JanelaEqualizador::closeEvent(QCloseEvent* e) {
    // A search left running would outlive what it reports to.
    if (procurando()) {
        parar();
        // The close is ignored even though parar was asked for; the player closes again once the
        // search ends.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void JanelaEqualizador::ajustaK() {
    if (numerosPorBilhete_->value() > quantidadeNumeros_->value())
        numerosPorBilhete_->setValue(quantidadeNumeros_->value());
}

void JanelaEqualizador::igualaAlvos() {
    for (auto* s : individuais_)
        s->setValue(repeticoes_->value());
}

void JanelaEqualizador::atualizaPainel() {
    const std::vector<int> numeros = principal_.numerosACercar();
    for (int i = 0; i < maximoNumeros; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Without a chosen number for the position, the position itself.
        rotulos_[u]->setText(qs(doisdigitos(u < numeros.size() ? numeros[u] : i + 1)));
        // Only the first N label-field pairs are shown.
        const bool visivel = i < quantidadeNumeros_->value();
        rotulos_[u]->setVisible(visivel);
        individuais_[u]->setVisible(visivel);
    }
}

// One target per number, N in all: each individual field when the box is checked, else the common
// value.
std::vector<int> JanelaEqualizador::alvos() const {
    std::vector<int> r;
    for (int i = 0; i < quantidadeNumeros_->value(); ++i)
        r.push_back(individuaisLigadas_->isChecked() ? individuais_[static_cast<std::size_t>(i)]->value()
                                                     : repeticoes_->value());
    return r;
}

void JanelaEqualizador::gerar() {
    if (procurando()) return;
    ajustaK();
    const int n = quantidadeNumeros_->value(), k = numerosPorBilhete_->value();
    const std::vector<int> metas = alvos();
    resultado_.clear();
    bilhetes_->clear();
    motivo_->setVisible(false);
    // Impossible by counting: said at once instead of searching.
    if (const auto motivo = impossivelPorContagem(n, k, metas)) {
        total_->setText(QString::fromUtf8(msgEqualizadorNaoExiste));
        motivo_->setText(qs(*motivo));
        motivo_->setVisible(true);
        botaoTransferir_->setEnabled(false);
        // Emitted directly because no executor run will send terminou here.
        Q_EMIT procuraConcluida();
        return;
    }
    total_->setText(QStringLiteral("Procurando..."));
    auto resultado = std::make_shared<ResultadoEqualizador>();
    Executor::Operacao op;
    // The task copies n, k, metas and the rng pointer and writes into a result shared with fim, so
    // it reads no window field while running.
    op.tarefa = [resultado, n, k, metas, rng = rng_, &parado = executor_.parado()] {
        *resultado = equaliza(n, k, metas, *rng, parado);
    };
    op.fim = [this, resultado](std::exception_ptr falha) {
        if (!falha && resultado->encontrado) {
            resultado_ = resultado->bilhetes;
            bilhetes_->setPlainText(paraLista(textoPosicoes(resultado_)).join(QLatin1Char('\n')));
            total_->setText(QString::number(resultado_.size()));
        } else {
            total_->setText(QString::fromUtf8(msgEqualizadorNaoExiste));
        }
        // resultado_ was cleared before the run, so a failed search, or one that found nothing,
        // leaves transfer disabled.
        botaoTransferir_->setEnabled(!resultado_.empty());
    };
    op.desabilitar = {numerosPorBilhete_, repeticoes_, quantidadeNumeros_, individuaisLigadas_, grupoIndividuais_};
    op.travar = {botaoGerar_};
    op.ocultar = {bilhetes_};
    // Nothing to transfer until this search finds it.
    botaoTransferir_->setEnabled(false);
    executor_.inicia(std::move(op));
}

void JanelaEqualizador::parar() {
    executor_.para();
}

void JanelaEqualizador::transferir() {
    if (resultado_.empty() || procurando()) return;
    const std::vector<int> numeros = principal_.numerosACercar();
    // Positions without a chosen number cannot be mapped.
    if (static_cast<int>(numeros.size()) < quantidadeNumeros_->value()) {
        dialogos::aviso(this,
                        QStringLiteral("Selecione, no Seletor de números, os números a serem equalizados."));
        return;
    }
    // mapeiaNumeros turns the stored positions into the chosen numbers; accept then closes the
    // dialog.
    principal_.transfereParaFechamento(mapeiaNumeros(resultado_, numeros));
    accept();
}

} // namespace kembra
