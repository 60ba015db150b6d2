/*
 * Builds the Super Sete closure window on the shared score-window base. It holds seven columns of
 * ten digit boxes, a read-only summary with per-column counts, the guarantee, numbers-per-slip and
 * condition fields, slip options, and buttons for the online conversion and for downloading the
 * latest result. Every box toggle goes through atualizaSeletor, which refreshes the summary, the
 * counts and the upper limit of numbers per slip from marcas(). Generation completes the marks,
 * checks they suffice for the chosen count and runs the core routine on a copy. Conference
 * simulates a draw from the marks or reads the typed or downloaded result.
 */
#include "app/janelas/supersetejanela.h"

#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "platform/apilaterais.h"
#include "platform/download.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kembra {

SuperSeteJanela::SuperSeteJanela(LigacaoLateral& principal, QWidget* parent)
    : JanelaPlacar(principal,
                   {QStringLiteral("KEMBRA - Fechamento para a Super Sete"), int(kLarguraSuperSete),
                    kExtensaoSuperSete, QStringLiteral("Filtro SuperSete (*.supersete)"), 70, "sLabel3",
                    "sLabel5", "sLabel7", "sLabel8", true, true, true, true},
                   {QStringLiteral("Usar resultado abaixo"), QStringLiteral("Simular acerto / Conferir"),
                    QStringLiteral("Imprimir"), 3, kColunasSuperSete},
                   parent) {
    setObjectName(QStringLiteral("TFormSuperSete"));

    // Selector: seven columns of ten digits.
    auto* seletor = new QWidget;
    auto* v0 = new QVBoxLayout(seletor);
    v0->setContentsMargins(0, 0, 0, 0);
    auto* colunas = new QHBoxLayout;
    v0->addLayout(colunas);
    for (int c = 0; c < kColunasSuperSete; ++c) {
        auto* painel = new QGroupBox(QStringLiteral("0%1").arg(c + 1));
        auto* v = new QVBoxLayout(painel);
        for (int d = 0; d < 10; ++d) {
            // Boxes run column by column, so column c, digit d is box c*10+d. For example, column
            // 3 (c=2), digit 4 is box 24, named Digito25; marcadores_ receives them in that order.
            const int k = c * 10 + d;
            caixas_[k] = caixa(qPrintable(QStringLiteral("Digito%1").arg(k + 1)), QString::number(d));
            connect(caixas_[k], &QCheckBox::toggled, this, [this] { atualizaSeletor(); });
            marcadores_.push_back(caixas_[k]);
            v->addWidget(caixas_[k]);
        }
        colunas->addWidget(painel);
    }
    caixasMarcadas_ = campoTexto("MaskEdit2");
    caixasMarcadas_->setReadOnly(true);
    auto* marcados = new QGridLayout;
    for (int c = 0; c < kColunasSuperSete; ++c) {
        contagens_[c] = rotulo(qPrintable(QStringLiteral("LabelColuna%1").arg(c + 1)), QStringLiteral("0"));
        // Four counters per row, so column 5 (c=4) opens the second row at grid column 0.
        marcados->addWidget(new QLabel(QStringLiteral("Marcados na coluna %1:").arg(c + 1)), c / 4,
                            2 * (c % 4));
        marcados->addWidget(contagens_[c], c / 4, 2 * (c % 4) + 1);
    }
    v0->addWidget(caixasMarcadas_);
    v0->addLayout(marcados);

    numeros_ = campo("sSpinEdit2", 7, 7, 7);
    condicao_ = campo("sSpinEdit3", 7, 7, 7);
    auto* parametros = new QGridLayout;
    parametros->addWidget(new QLabel(QStringLiteral("Garantia pretendida >=")), 0, 0);
    parametros->addWidget(garantia_, 0, 1);
    parametros->addWidget(new QLabel(QStringLiteral("Números por bilhete")), 1, 0);
    parametros->addWidget(numeros_, 1, 1);
    parametros->addWidget(new QLabel(QStringLiteral("Condição para acerto")), 2, 0);
    parametros->addWidget(condicao_, 2, 1);

    // Slip options.
    auto* impressao = new QWidget;
    auto* fi = new QGridLayout(impressao);
    teimosinha_ = new QComboBox;
    teimosinha_->setObjectName(QStringLiteral("sComboBox1"));
    teimosinha_->addItems({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("9"),
                           QStringLiteral("12")});
    bolao_ = caixa("sCheckBox75", QStringLiteral("Usar Bolão?"));
    // Ticking Bolão forces the first teimosinha option, "1", and locks the combo. Unticking only
    // unlocks it, leaving that option chosen.
    connect(bolao_, &QCheckBox::toggled, teimosinha_, [t = teimosinha_](bool sim) {
        if (sim) t->setCurrentIndex(0);
        t->setEnabled(!sim);
    });
    cotas_ = campo("sSpinEdit1", 2, 100, 2);
    fi->addWidget(new QLabel(QStringLiteral("Teimosinha")), 0, 0);
    fi->addWidget(teimosinha_, 0, 1);
    fi->addWidget(bolao_, 0, 2);
    fi->addWidget(new QLabel(QStringLiteral("Quantidade de cotas")), 1, 0);
    fi->addWidget(cotas_, 1, 1);
    fi->addWidget(new QLabel(QStringLiteral("Identificação a ser impressa nos bilhetes")), 2, 0);
    fi->addWidget(identificacao_, 2, 1, 1, 2);

    auto* online = botao("sButton9", QStringLiteral("Converter para o TRAMELIX"));
    connect(online, &QPushButton::clicked, this, &SuperSeteJanela::converteOnline);
    auto* baixar = botao("BaixarResultado", QStringLiteral("Baixar último resultado"));
    connect(baixar, &QPushButton::clicked, this, &SuperSeteJanela::baixaResultado);
    monta(seletor, parametros, impressao, {baixar}, {online}, painelFiltro_);
    resize(1250, 700);

    atualizaSeletor();
}

void SuperSeteJanela::atualizaSeletor() {
    const Mascara m = marcas();
    caixasMarcadas_->setText(QString::fromStdString(textoCaixas(m)));
    for (int c = 0; c < kColunasSuperSete; ++c)
        contagens_[c]->setText(QString::number(valoresNaPosicao(kRegrasSuperSete, m, c).size()));
    // The numbers-per-slip spin box can't exceed what the current marks allow.
    numeros_->setMaximum(maximoNumerosSuperSete(m));
}

void SuperSeteJanela::marcaSeletorCom(const Mascara& bilhete) {
    Mascara m = marcas();
    for (int c = 0; c < kColunasSuperSete; ++c) {
        // Only the first digit the slip holds in each column gets ticked, and the marks already
        // set stay.
        const auto v = valoresNaPosicao(kRegrasSuperSete, bilhete, c);
        if (!v.empty()) m.marca(kRegrasSuperSete.bit(c, v.front()));
    }
    defineMarcas(m);
}

void SuperSeteJanela::mostraPadrao(const std::string& padrao) {
    // A pattern that doesn't parse leaves the selector as it was.
    if (const auto m = padraoSuperSete(padrao)) defineMarcas(*m);
}

QString SuperSeteJanela::nomePadraoFechamento() const {
    // Unlike garantia_, the condition is a spin box and is read directly.
    return QString::fromStdString(nomePadraoSuperSete(valorDe(garantia_), condicao_->value()));
}

bool SuperSeteJanela::preparaImpressao(OpcoesImpressao& op) {
    dialogos::mensagem(this,
                       QStringLiteral("Impressão em ajuste ainda, não foi validado nas lotéricas. Este "
                                      "módulo da Super Sete está em desenvolvimento. Não relate erros ou "
                                      "necessidade de ajustes sobre esta impressão para o desenvolvedor."));
    // The bet options travel as text; cotas becomes its decimal string, so 10 gives "10".
    op.teimosinha = teimosinha_->currentText().toStdString();
    op.bolao = bolao_->isChecked();
    op.cotas = std::to_string(cotas_->value());
    return true;
}

QList<QWidget*> SuperSeteJanela::camposDeGeracao() const {
    return {numeros_, condicao_};
}

void SuperSeteJanela::gera() {
    if (gerando()) return;
    // Completion happens before the check below, so the selector keeps the completed marks even
    // when that check stops the generation.
    sorteiaCompleta();
    const Mascara m = marcas();
    const int numeros = numeros_->value(), garantia = valorDe(garantia_);
    // A non-empty text names what the marks lack for the chosen numbers per slip, and it blocks
    // the generation.
    if (const auto falta = faltaParaSuperSete(m, numeros); !falta.empty()) {
        dialogos::aviso(this, QString::fromStdString(falta));
        return;
    }
    iniciaGeracao(
        [=](const FiltroLateral* f, Aleatorio& rng, std::vector<Mascara>& b, const std::atomic<bool>& parar,
            ProgressoLateral& p) { geraSuperSete(m, numeros, garantia, f, rng, b, parar, &p); },
        totalResultados(selecaoDe(kRegrasSuperSete, m)), ativarFiltro_->isChecked(), naoLimpar_->isChecked());
}

void SuperSeteJanela::sorteiaCompleta() {
    defineMarcas(completaSuperSete(marcas(), *rng_));
}

void SuperSeteJanela::confere() {
    const bool simulado = !usarResultado_->isChecked();
    std::string texto;
    if (simulado) {
        const auto s = selecaoDe(kRegrasSuperSete, marcas());
        // A zero total means some column has no digit ticked, so no draw can be simulated.
        if (totalResultados(s) == 0) {
            dialogos::mensagem(
                this, QStringLiteral("Marque ao menos um dígito em cada coluna para simular o resultado."));
            return;
        }
        texto = textoResultadoSuperSete(sorteiaResultado(s, *rng_));
    } else {
        // The typed result is trimmed before it is parsed.
        texto = resultado_->text().trimmed().toStdString();
    }
    confereCom(
        texto, leResultadoSuperSete(texto), simulado, kColunasSuperSete,
        QStringLiteral(
            "Resultado inválido. Informe os sete números sorteados, um por coluna, como 3 5 1 5 2 7 4."));
}

void SuperSeteJanela::converteOnline() {
    std::vector<std::string> l;
    // One line per slip, in the order bilhetes() returns them.
    for (const auto& b : bilhetes())
        l.push_back(numeracaoOnline(b));
    mostraRelatorio(l);
}

void SuperSeteJanela::baixaResultado() {
    const QString arquivo =
        QDir(principal_.pastaTrabalho()).filePath(QStringLiteral("Concursos/supersete.json"));
    baixaEmSequencia(
        {{url(Origem::ApiOperador, caminhoApiSuperSete()), arquivo}}, [this, arquivo](std::vector<bool> ok) {
            QFile f(arquivo);
            // Parsing runs only when the single download succeeded and the file opens; otherwise r
            // stays empty.
            const auto r = ok.front() && f.open(QIODevice::ReadOnly) ? resultadoSuperSeteDaApi(f.readAll())
                                                                     : std::nullopt;
            if (!r) {
                dialogos::informacao(this, kMensagemErroDownload);
                return;
            }
            resultado_->setText(QString::fromStdString(textoResultadoSuperSete(r->digitos)));
            // Ticking "Usar resultado" makes the next conference use the downloaded digits instead
            // of a simulated draw.
            usarResultado_->setChecked(true);
        });
}

} // namespace kembra
