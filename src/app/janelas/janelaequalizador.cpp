#include "app/janelas/janelaequalizador.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/trabalho.h"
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

JanelaEqualizador::JanelaEqualizador(LigacaoEqualizador& principal, QWidget* parent)
    : QDialog(parent), principal_(principal), rng_(std::make_shared<AleatorioPadrao>()),
      parar_(std::make_shared<std::atomic<bool>>(true)) {
    setObjectName(QStringLiteral("TFEqualizador"));
    setWindowTitle(QStringLiteral("Equalizador de números"));
    setModal(true);
    sSpinEdit1 = campo("sSpinEdit1", 5, 20, 15);
    sSpinEdit2 = campo("sSpinEdit2", 1, 200, 6);
    sSpinEdit3 = campo("sSpinEdit3", 5, maximoNumeros, 25);
    sCheckBox1 = caixa("sCheckBox1", QStringLiteral("Definir repetições individuais"));
    auto* parametros = new QFormLayout;
    parametros->addRow(QStringLiteral("Números por bilhete"), sSpinEdit1);
    parametros->addRow(QStringLiteral("Repetições por número"), sSpinEdit2);
    parametros->addRow(QStringLiteral("Quantidade de números"), sSpinEdit3);
    parametros->addRow(sCheckBox1);

    sGroupBox1 = new QGroupBox(
        QStringLiteral("Repetições individuais (Selecione quantas vezes cada número deve aparecer)"));
    sGroupBox1->setObjectName(QStringLiteral("sGroupBox1"));
    auto* grade = new QGridLayout(sGroupBox1);
    for (int i = 0; i < maximoNumeros; ++i) {
        const QByteArray nomeRotulo = "sLabelRepeticao" + QByteArray::number(i + 1);
        const QByteArray nomeCampo = "sSpinEditRepeticao" + QByteArray::number(i + 1);
        rotulos_[static_cast<std::size_t>(i)] = rotulo(nomeRotulo.constData(), {});
        individuais_[static_cast<std::size_t>(i)] = campo(nomeCampo.constData(), 1, 200, 6);
        grade->addWidget(rotulos_[static_cast<std::size_t>(i)], (i / 8), (i % 8) * 2);
        grade->addWidget(individuais_[static_cast<std::size_t>(i)], (i / 8), (i % 8) * 2 + 1);
    }
    rolagem_ = new QScrollArea;
    rolagem_->setWidget(sGroupBox1);
    rolagem_->setWidgetResizable(true);
    rolagem_->setVisible(false);

    sMemo1 = new QPlainTextEdit;
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    sLabel2 = rotulo("sLabel2", {});
    sLabel3 = rotulo("sLabel3", {});
    sLabel3->setWordWrap(true);
    sLabel3->setVisible(false);
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total de jogos gerados:")));
    total->addWidget(sLabel2, 1);

    sButton1 = botao("sButton1", QStringLiteral("Gerar"));
    sButton2 = botao("sButton2", QStringLiteral("Parar"));
    sButton3 = botao("sButton3", QStringLiteral("Transferir para fechamento"));
    sButton2->setEnabled(false);
    sButton3->setEnabled(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(sButton1);
    botoes->addWidget(sButton2);
    botoes->addStretch(1);
    botoes->addWidget(sButton3);

    auto* v = new QVBoxLayout(this);
    v->addLayout(parametros);
    v->addWidget(rolagem_, 1);
    v->addLayout(total);
    v->addWidget(sLabel3);
    v->addWidget(sMemo1, 2);
    v->addLayout(botoes);

    connect(sSpinEdit1, &QSpinBox::valueChanged, this, &JanelaEqualizador::ajustaK);
    connect(sSpinEdit3, &QSpinBox::valueChanged, this, [this] {
        ajustaK();
        atualizaPainel();
    });
    connect(sSpinEdit2, &QSpinBox::valueChanged, this, [this] {
        sCheckBox1->setChecked(false);
        igualaAlvos();
    });
    connect(sCheckBox1, &QCheckBox::toggled, this, [this](bool marcado) {
        igualaAlvos();
        rolagem_->setVisible(marcado);
    });
    connect(sButton1, &QPushButton::clicked, this, &JanelaEqualizador::gerar);
    connect(sButton2, &QPushButton::clicked, this, &JanelaEqualizador::parar);
    connect(sButton3, &QPushButton::clicked, this, &JanelaEqualizador::transferir);
    atualizaPainel();
}

JanelaEqualizador::~JanelaEqualizador() {
    // The search holds only shared state; asking it to stop is enough.
    *parar_ = true;
}

void JanelaEqualizador::preparaAbertura(int apostar, int marcado) {
    sSpinEdit3->setValue(apostar);
    sSpinEdit1->setValue(marcado);
    ajustaK();
}

bool JanelaEqualizador::abre(int apostar, int marcado, int fixo, int selecionados, bool parado) {
    if (const auto recusa = recusaEqualizador(apostar, marcado, fixo, selecionados)) {
        dialogos::mensagem(parentWidget(), qs(*recusa));
        return false;
    }
    if (!parado) return false;
    preparaAbertura(apostar, marcado);
    open();
    return true;
}

void JanelaEqualizador::defineAleatorio(std::unique_ptr<Aleatorio> rng) {
    rng_ = std::move(rng);
}

void JanelaEqualizador::showEvent(QShowEvent* e) {
    if (!procurando_) {
        sMemo1->clear();
        resultado_.clear();
        sLabel2->clear();
        sLabel3->setVisible(false);
        sButton3->setEnabled(false);
        sCheckBox1->setChecked(false);
        igualaAlvos();
    }
    atualizaPainel();
    QDialog::showEvent(e);
}

void JanelaEqualizador::closeEvent(QCloseEvent* e) {
    // A search left running would outlive what it reports to.
    if (procurando_) {
        parar();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void JanelaEqualizador::ajustaK() {
    if (sSpinEdit1->value() > sSpinEdit3->value()) sSpinEdit1->setValue(sSpinEdit3->value());
}

void JanelaEqualizador::igualaAlvos() {
    for (auto* s : individuais_)
        s->setValue(sSpinEdit2->value());
}

void JanelaEqualizador::atualizaPainel() {
    const std::vector<int> numeros = principal_.numerosACercar();
    for (int i = 0; i < maximoNumeros; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Without a chosen number for the position, the position itself.
        rotulos_[u]->setText(qs(doisdigitos(u < numeros.size() ? numeros[u] : i + 1)));
        const bool visivel = i < sSpinEdit3->value();
        rotulos_[u]->setVisible(visivel);
        individuais_[u]->setVisible(visivel);
    }
}

void JanelaEqualizador::travaParametros(bool travar) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{sSpinEdit1, sSpinEdit2, sSpinEdit3, sCheckBox1, sGroupBox1})
        w->setEnabled(!travar);
    sButton1->setEnabled(!travar);
    sButton2->setEnabled(travar);
    sButton3->setEnabled(!travar && !resultado_.empty());
}

std::vector<int> JanelaEqualizador::alvos() const {
    std::vector<int> r;
    for (int i = 0; i < sSpinEdit3->value(); ++i)
        r.push_back(sCheckBox1->isChecked() ? individuais_[static_cast<std::size_t>(i)]->value()
                                            : sSpinEdit2->value());
    return r;
}

void JanelaEqualizador::gerar() {
    if (procurando_) return;
    ajustaK();
    const int n = sSpinEdit3->value(), k = sSpinEdit1->value();
    const std::vector<int> metas = alvos();
    resultado_.clear();
    sMemo1->clear();
    sLabel3->setVisible(false);
    // Impossible by counting: said at once instead of searching.
    if (const auto motivo = impossivelPorContagem(n, k, metas)) {
        sLabel2->setText(QString::fromUtf8(msgEqualizadorNaoExiste));
        sLabel3->setText(qs(*motivo));
        sLabel3->setVisible(true);
        travaParametros(false);
        Q_EMIT procuraConcluida();
        return;
    }
    procurando_ = true;
    *parar_ = false;
    travaParametros(true);
    sLabel2->setText(QStringLiteral("Procurando..."));
    sMemo1->setVisible(false);
    auto resultado = std::make_shared<ResultadoEqualizador>();
    executaEmSegundoPlano(
        this,
        [resultado, n, k, metas, rng = rng_, parar = parar_] {
            *resultado = equaliza(n, k, metas, *rng, *parar);
        },
        [this, resultado](std::exception_ptr falha) {
            procurando_ = false;
            *parar_ = true;
            if (!falha && resultado->encontrado) {
                resultado_ = resultado->bilhetes;
                sMemo1->setPlainText(paraLista(textoPosicoes(resultado_)).join(QLatin1Char('\n')));
                sLabel2->setText(QString::number(resultado_.size()));
            } else {
                sLabel2->setText(QString::fromUtf8(msgEqualizadorNaoExiste));
            }
            sMemo1->setVisible(true);
            travaParametros(false);
            Q_EMIT procuraConcluida();
        });
}

void JanelaEqualizador::parar() {
    *parar_ = true;
}

void JanelaEqualizador::transferir() {
    if (resultado_.empty() || procurando_) return;
    const std::vector<int> numeros = principal_.numerosACercar();
    // Positions without a chosen number cannot be mapped.
    if (static_cast<int>(numeros.size()) < sSpinEdit3->value()) {
        dialogos::aviso(this,
                        QStringLiteral("Selecione, no Seletor de números, os números a serem equalizados."));
        return;
    }
    principal_.transfereParaFechamento(mapeiaNumeros(resultado_, numeros));
    accept();
}

} // namespace kembra
