/*
 * Builds the LOTOGOL closure window on the shared score-window base: per match, five score-class
 * boxes for each team; counters of singles up to quintuples; the guarantee and condition fields;
 * the bet value; and the score-pattern editor. Every box toggle goes through seletorMudou, which
 * refreshes the counters from marcas(). Generation completes the marks with the shared random
 * source and hands a copy to the core LOTOGOL routine, so the worker never reads widgets.
 * Conference either draws a result from the ticked classes or reads the typed one, then passes it
 * to confereCom.
 */
#include "app/janelas/lotogoljanela.h"

#include "app/comum/controles.h"
#include "app/comum/dialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kembra {

namespace {

// Blank result with five "x" slots and 19 characters, the same length the pattern editor is capped
// at below.
const QString kResultadoVazio = QStringLiteral(" x   x   x   x   x ");

} // namespace

LotogolJanela::LotogolJanela(LigacaoLateral& principal, QWidget* parent)
    : JanelaPlacar(principal,
                   {QStringLiteral("KEMBRA - Fechamento para a LOTOGOL"), int(kLarguraLotogol),
                    kExtensaoLotogol, QStringLiteral("Filtro Lotogol (*.lotogol)"), kJogosLotogol, "sLabel3",
                    "sLabel5", "sLabel7", "sLabel8", false, false, false, true},
                   {QStringLiteral("Usar resultado abaixo para conferir"),
                    QStringLiteral("Simular / Conferir"), QStringLiteral("Imprimir Fechamento"), 3,
                    kJogosLotogol},
                   parent) {
    setObjectName(QStringLiteral("TFormGOL"));

    // Selector: per match, a row of score classes for each team.
    auto* seletor = new QWidget;
    auto* jogos = new QVBoxLayout(seletor);
    jogos->setContentsMargins(0, 0, 0, 0);
    jogos->setSpacing(2);
    for (int j = 0; j < kJogosLotogol; ++j) {
        auto* painel = new QGroupBox(QStringLiteral("0%1").arg(j + 1));
        auto* g = new QGridLayout(painel);
        // Tight boxes: the five games and the rest of the column fit a 728-pixel-high screen.
        g->setContentsMargins(6, 2, 6, 2);
        g->setVerticalSpacing(0);
        for (int t = 0; t < 2; ++t) {
            g->addWidget(new QLabel(t == 0 ? QStringLiteral("Time 1") : QStringLiteral("Time 2")), t, 0);
            for (int v = 0; v < 5; ++v) {
                // Boxes are numbered team by team, five per team, so match j, team t, class v is
                // box k. For example, the second match (j=1), team 2 (t=1), class v=2 gives
                // k=(2+1)*5+2=17, named Placar18. marcadores_ receives them in this same k order.
                const int k = (2 * j + t) * 5 + v;
                auto* c = caixa(qPrintable(QStringLiteral("Placar%1").arg(k + 1)),
                                QString(QLatin1Char(caractereGol(v))));
                // Each toggle refreshes the class counters below.
                connect(c, &QCheckBox::toggled, this, [this] { seletorMudou(); });
                marcadores_.push_back(c);
                g->addWidget(c, t, 1 + v);
            }
        }
        jogos->addWidget(painel);
    }
    static const char* const kNomesContagem[5] = {"LabelSimples", "LabelDuplos", "LabelTriplos",
                                                  "LabelQuadruplos", "LabelQuintuplos"};
    static const char* const kTextosContagem[5] = {
        "Simples:", "Duplos:", "Triplos:", "Quádruplos:", "Quíntuplos:"};
    auto* contagem = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        contagens_[i] = rotulo(kNomesContagem[i], QStringLiteral("0"));
        // Three counters per row: i/3 picks the row and 2*(i%3) the label column. So Quádruplos
        // (i=3) starts row 1 at column 0, with its value at column 1.
        contagem->addWidget(new QLabel(QString::fromUtf8(kTextosContagem[i])), i / 3, 2 * (i % 3));
        contagem->addWidget(contagens_[i], i / 3, 2 * (i % 3) + 1);
    }
    jogos->addLayout(contagem);

    condicao_ = campoInteiro("Edit1", 5, [](int c) { return c; });
    auto* parametros = new QGridLayout;
    parametros->addWidget(new QLabel(QStringLiteral("Garantia >=")), 0, 0);
    parametros->addWidget(garantia_, 0, 1);
    parametros->addWidget(new QLabel(QStringLiteral("Condição")), 1, 0);
    parametros->addWidget(condicao_, 1, 1);

    // Slip options.
    auto* impressao = new QWidget;
    auto* fi = new QGridLayout(impressao);
    valor_ = new QComboBox;
    valor_->setObjectName(QStringLiteral("ComboBox2"));
    valor_->setEditable(true);
    valor_->addItems({QStringLiteral("R$ 0,50"), QStringLiteral("R$ 1,00"), QStringLiteral("R$ 2,00")});
    connect(valor_->lineEdit(), &QLineEdit::editingFinished, this, &LotogolJanela::validaValor);
    fi->addWidget(new QLabel(QStringLiteral("Valor da Aposta")), 0, 0);
    fi->addWidget(valor_, 0, 1);
    fi->addWidget(new QLabel(QStringLiteral("Identificação a ser impressa nos bilhetes")), 1, 0);
    fi->addWidget(identificacao_, 1, 1);

    // The result field and the pattern editor both start from the blank five-slot layout.
    resultado_->setText(kResultadoVazio);

    // Filter editor: the score pattern typed above the shared list.
    padrao_ = campoTexto("MaskEdit2");
    padrao_->setText(kResultadoVazio);
    padrao_->setMaxLength(19);
    padrao_->setFont(bilhetes_->font());
    auto* editor = new QWidget;
    auto* ve = new QVBoxLayout(editor);
    auto* linhaPadrao = new QHBoxLayout;
    linhaPadrao->addWidget(new QLabel(QStringLiteral("Placar dos Jogos")));
    linhaPadrao->addWidget(padrao_);
    linhaPadrao->addStretch();
    ve->addLayout(linhaPadrao);
    ve->addWidget(painelFiltro_, 1);

    monta(seletor, parametros, impressao, {}, {}, editor);
    resize(1150, 700);

    // Fills the counters for the initial selector, since no box has toggled yet.
    seletorMudou();
}

void LotogolJanela::seletorMudou() {
    // contaSeletorLotogol yields one count per class, written in the order Simples to Quíntuplos.
    const auto c = contaSeletorLotogol(marcas());
    for (int i = 0; i < 5; ++i)
        contagens_[i]->setText(QString::number(c[static_cast<std::size_t>(i)]));
}

void LotogolJanela::marcaSeletorCom(const Mascara& bilhete) {
    // Adds the slip's marks to those already ticked rather than replacing them.
    Mascara m = marcas();
    m |= marcasDoBilheteLotogol(bilhete);
    defineMarcas(m);
}

QString LotogolJanela::nomePadraoFechamento() const {
    return QString::fromStdString(nomePadraoLotogol(valorDe(garantia_), valorDe(condicao_)));
}

std::string LotogolJanela::padraoDoEditor() const {
    return normalizaPadraoLotogol(padrao_->text().toStdString());
}

void LotogolJanela::mostraPadrao(const std::string& padrao) {
    padrao_->setText(QString::fromStdString(padrao));
}

void LotogolJanela::validaValor() {
    // findText returns -1 for a typed value not in the list, which falls back to the first item,
    // R$ 0,50.
    if (valor_->findText(valor_->currentText()) < 0) valor_->setCurrentIndex(0);
}

bool LotogolJanela::preparaImpressao(OpcoesImpressao& op) {
    // A value typed but not yet confirmed is checked as on leaving the field.
    validaValor();
    op.valorAposta = valor_->currentText().toStdString();
    return true;
}

QList<QWidget*> LotogolJanela::camposDeGeracao() const {
    return {condicao_};
}

void LotogolJanela::sorteiaCompleta() {
    defineMarcas(completaLotogol(marcas(), *rng_));
}

void LotogolJanela::gera() {
    // A second click while a generation is running is ignored.
    if (gerando()) return;
    // The selector is completed before its marks are read, so the window shows, and the generation
    // and its total use, the completed selection.
    sorteiaCompleta();
    const Mascara m = marcas();
    const int garantia = valorDe(garantia_);
    // m and garantia are captured by value, so the worker runs on this snapshot even if the
    // selector changes meanwhile.
    iniciaGeracao([=](const FiltroLateral* f, Aleatorio&, std::vector<Mascara>& b,
                      const std::atomic<bool>& parar,
                      ProgressoLateral& p) { geraLotogol(m, garantia, f, b, parar, &p); },
                  totalResultados(selecaoLotogol(m)), ativarFiltro_->isChecked(), naoLimpar_->isChecked());
}

void LotogolJanela::confere() {
    // With the "Usar resultado" box unticked, the result is drawn from the marks instead of read
    // from the field.
    const bool simulado = !usarResultado_->isChecked();
    std::string texto;
    if (simulado) {
        const auto times = selecaoDe(kSeletorLotogol, marcas());
        // A zero total means some team has no class ticked, so no result can be drawn.
        if (totalResultados(times) == 0) {
            dialogos::mensagem(
                this, QStringLiteral("Marque ao menos um placar para cada time para simular o resultado."));
            return;
        }
        const auto v = sorteiaResultado(times, *rng_);
        // Each match's two team values sit at 2j and 2j+1 and become "AxB" pairs joined by single
        // spaces, as in "1x0 2x2".
        for (int j = 0; j < kJogosLotogol; ++j)
            texto +=
                std::string(j > 0 ? " " : "") + caractereGol(v[2 * j]) + 'x' + caractereGol(v[2 * j + 1]);
    } else {
        texto = resultado_->text().toStdString();
    }
    confereCom(texto, leResultadoLotogol(texto), simulado, kJogosLotogol,
               QStringLiteral("Resultado inválido. Informe os cinco placares, como 1x0 2x2 0x+ 3x1 +x0."));
}

} // namespace kembra
