/*
 * Builds the print tab and turns its controls into the options the print engine takes. It never
 * reads the window directly: the closure lines, the trevo lines, the game, the cost and the busy
 * state all come through `impressao_`. In the main constructor that link forwards to the window;
 * the test constructor lets a test supply it. `mostraModalidade` applies the game table's
 * settings, and `mostrada` then overrides them with per-game rules each time the tab is shown.
 * `atualizaBolao` recomputes the pool figures and the print button whenever the closure changes,
 * and `imprime` gathers `opcoes()` and hands them to `imprimeFechamento`.
 */
#include "app/abas/abaimpressao.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/janelas/janelaonline.h"
#include "app/janelas/previavolantes.h"
#include "app/comum/editortexto.h"
#include "core/bilhete.h"
#include "core/bolao.h"
#include "core/custo.h"
#include "core/online.h"
#include "platform/configuracoes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kembra {

namespace {

// `alternaModoA6` swaps the official-slip checkbox between this caption and the A6 one, so one
// checkbox means "official slip" outside A6 mode and "one per A6 sheet" inside it.
const QString kLegendaOficial = QStringLiteral("Imprimir no volante oficial?");
const QString kLegendaA6 = QStringLiteral("Um por folha A6?");
const char* const kPropriedadeAceito = "aceito"; // a margin field's last good text

// A read-only line edit for pool figures that the code computes and the user cannot edit.
QLineEdit* campoValor(const char* nome) {
    QLineEdit* e = campoTexto(nome);
    e->setReadOnly(true);
    return e;
}

// A margin in mm as typed, back in its shortest pt_BR form within ±200; empty when it is no number.
QString margemCanonica(const QString& texto) {
    // Surrounding spaces are dropped before parsing; when `leMilimetros` yields nothing, the empty
    // result tells `margemSaiu` to restore the last accepted text.
    const std::optional<double> v = leMilimetros(texto.trimmed().toStdString());
    if (!v) return {};
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::OmitGroupSeparator);
    // Values are clamped and written with a comma and no trailing zeros, so 60.5 becomes "60,5"
    // and 350 becomes "200".
    return br.toString(std::clamp(*v, -200.0, 200.0), 'f', QLocale::FloatingPointShortest);
}

// Unlike `margemCanonica`, this does not clamp; text that is not a number falls back to `padrao`.
double milimetros(const QLineEdit* campo, double padrao) {
    return leMilimetros(campo->text().trimmed().toStdString()).value_or(padrao);
}

} // namespace

// `Visivel` always shows the tab and `AposInicio` shows it only once start-up is over; any other
// value hides it.
bool AbaImpressaoVolantes::visivelPara(const TModalidade& jogo, bool inicioConcluido) {
    return jogo.impressao.aba == AbaImpressao::Visivel ||
           (jogo.impressao.aba == AbaImpressao::AposInicio && inicioConcluido);
}

namespace {

// What the page reads, taken from the main window.
class LigacaoImpressaoJanela final : public LigacaoImpressao {
public:
    // Holds plain references to the window and the tab, so it must not outlive either; the tab
    // owns it through `propria_`.
    LigacaoImpressaoJanela(LigacaoJanela& janela, QWidget& aba) : janela_(janela), aba_(aba) {}
    const TModalidade& modalidade() const override { return janela_.modalidade(); }
    std::vector<std::string> linhasFechamento() const override {
        return janela_.fechamento().bilhetes();
    }
    std::vector<std::string> linhasTrevos() const override { return janela_.trevos().bilhetes(); }
    double calculavalor() override { return janela_.calculavalor(); }
    bool ocupado() const override { return janela_.executor().ocupado(); }
    // A page inside a QTabWidget has an inner stacked widget as its parent, so the loop climbs
    // ancestors until it finds the first QTabWidget; with none, nothing happens.
    void mostraAbaImpressao() override {
        for (QWidget* w = aba_.parentWidget(); w; w = w->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(w)) {
                abas->setCurrentWidget(&aba_);
                return;
            }
    }

private:
    LigacaoJanela& janela_;
    QWidget& aba_;
};

} // namespace

// `impressao_` binds to `*propria_`, which is valid only because `propria_` is declared before
// `impressao_` in the header; swapping them would bind the reference before the object exists.
AbaImpressaoVolantes::AbaImpressaoVolantes(LigacaoJanela& janela, QWidget* parent)
    : Aba(janela, parent), propria_(std::make_unique<LigacaoImpressaoJanela>(janela, *this)),
      impressao_(*propria_) {
    monta();
    // Generation appends many lines: the figures are redone once the closure rests.
    recalculo_ = new QTimer(this);
    recalculo_->setSingleShot(true);
    // Each pane edit restarts the 150 ms wait, so a burst of appended lines triggers one
    // `atualizaBolao`, 150 ms after the last change.
    recalculo_->setInterval(150);
    // While an operation runs the closure is still growing; its end recomputes.
    connect(recalculo_, &QTimer::timeout, this, [this] {
        // While busy, the timer re-arms itself and polls every 150 ms until the operation ends.
        if (impressao_.ocupado())
            recalculo_->start();
        else
            atualizaBolao();
    });
    // `qOverload<>` selects the argument-free `start()`, which keeps the 150 ms interval.
    for (EditorTexto* pane : {&janela.fechamento(), &janela.trevos()})
        connect(pane, &QPlainTextEdit::textChanged, recalculo_, qOverload<>(&QTimer::start));
}

// Here `propria_` stays null and no timer is made, so the pool recomputes only on explicit calls.
AbaImpressaoVolantes::AbaImpressaoVolantes(LigacaoJanela& janela, LigacaoImpressao& impressao,
                                           QWidget* parent)
    : Aba(janela, parent), impressao_(impressao) {
    monta();
}

AbaImpressaoVolantes::~AbaImpressaoVolantes() = default;

void AbaImpressaoVolantes::monta() {
    setObjectName(QStringLiteral("sTabSheet4"));
    auto* raiz = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    raiz->addLayout(esquerda, 1);
    raiz->addLayout(direita, 1);

    grupoModelos_ = new QGroupBox(QStringLiteral("Volantes disponíveis para impressão:"));
    auto* m = new QHBoxLayout(grupoModelos_);
    const char* const nomes[3] = {"sRadioButton3", "sRadioButton4", "sRadioButton5"};
    const char* const legendas[3] = {"2 por bilhete", "Páscoa 2013", "Modelo 3"};
    // No model button is checked here; `botaoMarcado` treats that as the first model.
    for (std::size_t i = 0; i < 3; ++i) {
        modelos_[i] = new QRadioButton(QString::fromUtf8(legendas[i]));
        modelos_[i]->setObjectName(QLatin1StringView(nomes[i]));
        m->addWidget(modelos_[i]);
    }
    m->addStretch(1);
    esquerda->addWidget(grupoModelos_);
    // Each handler runs only on the button being checked, not on the one being unchecked, so a
    // switch runs one model rule.
    connect(modelos_[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) escolhePrimeiroModelo();
    });
    connect(modelos_[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) escolheSegundoModelo();
    });
    connect(modelos_[2], &QRadioButton::toggled, this, [this](bool on) {
        if (on) escolheTerceiroModelo();
    });
    // The A6 hint follows every toggle, whichever model becomes checked.
    for (QRadioButton* r : modelos_)
        connect(r, &QRadioButton::toggled, this, &AbaImpressaoVolantes::atualizaDicaA6);

    volanteOficial_ = caixa("sSlider2", kLegendaOficial);
    connect(volanteOficial_, &QCheckBox::toggled, this, &AbaImpressaoVolantes::alternaVolanteOficial);
    esquerda->addWidget(volanteOficial_);
    dicaMargens_ = rotulo("Label159",
                          QStringLiteral("Para saber os valores de margem TOPO e ESQUERDA a serem ajustados, "
                                         "imprima um exemplar e use uma régua para medir."));
    dicaMargens_->setWordWrap(true);
    dicaMargens_->setVisible(false);
    esquerda->addWidget(dicaMargens_);

    auto* margens = new QFormLayout;
    const QString dicaMargem = QStringLiteral("Pode ser usado mm com campo decimal, ex 60,5");
    margemTopo_ = campoTexto("Edit45");
    margemEsquerda_ = campoTexto("Edit46");
    // Defaults are 64 mm at the top and 0 mm at the left; recording them as accepted makes a bad
    // first edit fall back to these values.
    for (auto [campo, padrao] : {std::pair{margemTopo_, "64"}, std::pair{margemEsquerda_, "0"}}) {
        campo->setText(QLatin1StringView(padrao));
        campo->setProperty(kPropriedadeAceito, campo->text());
        campo->setToolTip(dicaMargem);
        // `editingFinished` fires on Enter or when focus leaves the field, and each field passes
        // itself so one handler serves both.
        connect(campo, &QLineEdit::editingFinished, this, [this, c = campo] { margemSaiu(c); });
    }
    margens->addRow(QStringLiteral("Ajuste da margem do topo (mm)"), margemTopo_);
    margens->addRow(QStringLiteral("Ajuste da margem esquerda (mm)"), margemEsquerda_);
    esquerda->addLayout(margens);
    salvar_ = botao("sButton16", QStringLiteral("Salvar Configurações"));
    connect(salvar_, &QPushButton::clicked, this, &AbaImpressaoVolantes::salvarPedido);
    esquerda->addWidget(salvar_, 0, Qt::AlignLeft);

    auto* opcoesForm = new QFormLayout;
    identificacao_ = campoTexto("Edit12");
    opcoesForm->addRow(QStringLiteral("Identificação a ser impressa nos bilhetes"), identificacao_);
    teimosinha_ = new QComboBox;
    teimosinha_->setObjectName(QStringLiteral("ComboBox2"));
    defineTeimosinha({"1", "3", "6", "9", "12"});
    opcoesForm->addRow(QStringLiteral("Teimosinha"), teimosinha_);
    esquerda->addLayout(opcoesForm);

    espelho_ = caixa("sCheckBox14", QStringLiteral("Imprimir com aposta espelho"));
    // The mirror bet changes the cost, so the caption is redone and listeners are told.
    connect(espelho_, &QCheckBox::toggled, this, [this] {
        atualizaLegendaImprimir();
        Q_EMIT espelhoAlterado();
    });
    economica_ = caixa("sCheckBox39", QStringLiteral("Impressão econômica"));
    bolao_ = caixa("sCheckBox51", QStringLiteral("Usar bolão"));
    // The pool and A6 options start hidden; `mostrada` and `mostraModalidade` reveal them per
    // game.
    bolao_->setVisible(false);
    connect(bolao_, &QCheckBox::toggled, this, &AbaImpressaoVolantes::alternaBolao);
    modoA6_ = caixa("sCheckBox21", QStringLiteral("Modo A6 no A4"));
    modoA6_->setVisible(false);
    connect(modoA6_, &QCheckBox::toggled, this, &AbaImpressaoVolantes::alternaModoA6);
    for (QCheckBox* c : {espelho_, economica_, bolao_, modoA6_})
        esquerda->addWidget(c);

    imprimir_ = botao("sButton18", QStringLiteral("Imprimir Fechamento"));
    imprimir_->setMinimumHeight(48);
    connect(imprimir_, &QPushButton::clicked, this, &AbaImpressaoVolantes::imprime);
    esquerda->addWidget(imprimir_, 0, Qt::AlignLeft);
    esquerda->addStretch(1);

    // Pool panel.
    painelBolao_ = new QGroupBox(QStringLiteral("Bolão"));
    painelBolao_->setObjectName(QStringLiteral("sPanel3"));
    painelBolao_->setVisible(false);
    auto* b = new QFormLayout(painelBolao_);
    cotas_ = campo("sSpinEdit3", 1, 100, 2);
    // Any change of the share count recomputes the pool, including the clamp caused by
    // `setMaximum` in `atualizaBolao`.
    connect(cotas_, &QSpinBox::valueChanged, this, &AbaImpressaoVolantes::atualizaBolao);
    valorCota_ = campoValor("sCurrencyEdit9");
    valorBolao_ = campoValor("sCurrencyEdit10");
    quantidadeJogos_ = campoValor("sCurrencyEdit11");
    maximoBolao_ = campoValor("sCurrencyEdit12");
    maximoCotas_ = campoValor("sCurrencyEdit13");
    b->addRow(QStringLiteral("Quantidade de cotas"), cotas_);
    b->addRow(QStringLiteral("Valor da cota"), valorCota_);
    b->addRow(QStringLiteral("Valor do bolão"), valorBolao_);
    b->addRow(QStringLiteral("Quantidade de jogos"), quantidadeJogos_);
    b->addRow(QStringLiteral("Valor máximo permitido do bolão"), maximoBolao_);
    b->addRow(QStringLiteral("Quantidade máxima de cotas"), maximoCotas_);
    vereditoBolao_ = rotulo("sLabel85", QStringLiteral("."));
    vereditoBolao_->setWordWrap(true);
    b->addRow(vereditoBolao_);
    calcular_ = botao("sBitBtn18", QStringLiteral("Calcular"),
                      QStringLiteral("Aperte este botão para refazer os cálculos"));
    connect(calcular_, &QPushButton::clicked, this, &AbaImpressaoVolantes::atualizaBolao);
    b->addRow(calcular_);
    direita->addWidget(painelBolao_);

    // Months or teams.
    painelItens_ = new QGroupBox;
    painelItens_->setObjectName(QStringLiteral("sPanel9"));
    painelItens_->setVisible(false);
    auto* p = new QVBoxLayout(painelItens_);
    tituloItens_ = rotulo("sLabel14", QStringLiteral("Selecione os meses"));
    itens_ = new QListWidget;
    itens_->setObjectName(QStringLiteral("sCheckListBox1"));
    // Items in columns, so the 80 teams fit without much scrolling.
    itens_->setFlow(QListView::TopToBottom);
    itens_->setWrapping(true);
    itens_->setResizeMode(QListView::Adjust);
    atribuicaoSequencial_ = new QRadioButton(QStringLiteral("Sequencial"));
    atribuicaoSequencial_->setObjectName(QStringLiteral("sRadioButton8"));
    // Sequential assignment is the default; `opcoes` and `geraListaOnline` read which of the two
    // is checked.
    atribuicaoSequencial_->setChecked(true);
    atribuicaoAleatoria_ = new QRadioButton(QStringLiteral("Aleatório"));
    atribuicaoAleatoria_->setObjectName(QStringLiteral("sRadioButton9"));
    marcar_ = botao("sButton21", QStringLiteral("Marcar"));
    desmarcar_ = botao("sButton22", QStringLiteral("Desmarcar"));
    connect(marcar_, &QPushButton::clicked, this, &AbaImpressaoVolantes::marcaItens);
    connect(desmarcar_, &QPushButton::clicked, this, &AbaImpressaoVolantes::desmarcaItens);
    p->addWidget(tituloItens_);
    p->addWidget(itens_, 1);
    auto* linhaBotoes = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{atribuicaoSequencial_, atribuicaoAleatoria_, marcar_, desmarcar_})
        linhaBotoes->addWidget(w);
    p->addLayout(linhaBotoes);
    direita->addWidget(painelItens_, 1);
    gerarOnline_ = botao("sButton23", QStringLiteral("Gerar Online"));
    gerarOnline_->setVisible(false);
    connect(gerarOnline_, &QPushButton::clicked, this, &AbaImpressaoVolantes::geraListaOnline);
    direita->addWidget(gerarOnline_, 0, Qt::AlignLeft);
    direita->addStretch(0);

    // The online list window is a child of the tab and stays hidden until `geraListaOnline` fills
    // it.
    online_ = new JanelaOnline(this);
}

std::string AbaImpressaoVolantes::codigo() const {
    // This game code is what every per-game rule below compares against, such as "MS", "QI", "LF",
    // "LM", "DDS", "TM" and "DS".
    return std::string(impressao_.modalidade().codigomodalidade);
}

// Returns the first checked index, or 0 when none is checked.
int AbaImpressaoVolantes::botaoMarcado() const {
    for (int i = 0; i < 3; ++i)
        if (modelos_[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
}

bool AbaImpressaoVolantes::espelho() const {
    return espelho_->isChecked();
}

// The list is replaced wholesale and "1" is selected when it is present; every list passed here
// starts with "1".
void AbaImpressaoVolantes::defineTeimosinha(const std::vector<std::string_view>& itens) {
    teimosinha_->clear();
    for (const std::string_view t : itens)
        teimosinha_->addItem(qs(t));
    teimosinha_->setCurrentText(QStringLiteral("1"));
}

void AbaImpressaoVolantes::mostraModalidade(const TModalidade& jogo, bool inicioConcluido) {
    // Reads the first three entries of the game's model table, one per button in order.
    for (std::size_t i = 0; i < modelos_.size(); ++i) {
        const ModeloVolante& mv = jogo.impressao.modelos[i];
        // A model marked `aposInicio` stays hidden until start-up is over.
        modelos_[i]->setVisible(mv.visivel && (!mv.aposInicio || inicioConcluido));
        // An empty caption leaves the button's current text, which may still be the previous
        // game's.
        if (!mv.legenda.empty()) modelos_[i]->setText(qs(mv.legenda));
    }
    // A negative value means no preselection; any other value indexes `modelos_` and so must be 0
    // to 2.
    if (jogo.impressao.preselecionado >= 0)
        modelos_[static_cast<std::size_t>(jogo.impressao.preselecionado)]->setChecked(true);
    modoA6_->setVisible(jogo.impressao.modoA6);
    // Each game change clears A6 so it never carries over.
    modoA6_->setChecked(false);
    espelho_->setVisible(jogo.impressao.espelho);
    economica_->setVisible(jogo.impressao.economica);
    defineTeimosinha(jogo.teimosinha);
    gerarOnline_->setVisible(temListaOnline(jogo.codigomodalidade));
    mostraGrupoModelos();
    atualizaDicaA6();
    // The game tiles stay reachable while this page is in front.
    if (isVisible()) mostrada();
}

void AbaImpressaoVolantes::mostraGrupoModelos() {
    // `isVisibleTo` checks each button's own visibility relative to the group, so a hidden group
    // can still reappear once one button is visible.
    grupoModelos_->setVisible(
        std::ranges::any_of(modelos_, [this](QRadioButton* r) { return r->isVisibleTo(grupoModelos_); }));
}

void AbaImpressaoVolantes::mostrada() {
    const std::string jogo = codigo();
    // 1. The A6 option and the online list start hidden; the print button shows the cost.
    modoA6_->setVisible(false);
    online_->hide();
    atualizaLegendaImprimir();
    // 2. Mega-Sena and Quina.
    if (jogo == "MS" || jogo == "QI") {
        modelos_[1]->setVisible(true);
        // With model 3 checked, only Mega-Sena offers A6 here; Quina's A6 comes from the rule for
        // the first model below.
        if (modelos_[2]->isChecked()) modoA6_->setVisible(jogo == "MS");
    }
    // 3. Months or teams.
    if (jogo == "DDS" || jogo == "TM") {
        tituloItens_->setText(jogo == "DDS" ? QStringLiteral("Meses") : QStringLiteral("Times"));
        if (jogo == "TM") bolao_->setVisible(true);
        preencheItens();
        painelItens_->setVisible(true);
    } else {
        painelItens_->setVisible(false);
    }
    // 4, 5. Lotofácil and Lotomania models.
    if (jogo == "LF") {
        for (QRadioButton* r : modelos_)
            r->setVisible(true);
        modoA6_->setVisible(modelos_[1]->isChecked());
    }
    if (jogo == "LM") {
        modelos_[0]->setVisible(true);
        modelos_[1]->setVisible(false);
        modelos_[2]->setVisible(false);
        modoA6_->setVisible(modelos_[0]->isChecked());
    }
    // 6. Share limit of the game and the pool option.
    if (jogo == "QI" || jogo == "DS") modoA6_->setVisible(modelos_[0]->isChecked());
    // This overrides the pool visibility set for "TM" above: the pool option shows only when the
    // game has a share cap. Unchecking it also runs `alternaBolao`, which hides the panel.
    if (const std::optional<int> cotas = cotasMaximasDoJogo(jogo)) {
        cotas_->setMaximum(*cotas);
        bolao_->setVisible(true);
    } else {
        bolao_->setVisible(false);
        bolao_->setChecked(false);
    }
    mostraGrupoModelos();
    // A hidden A6 option must not change how the slips print.
    if (!modoA6_->isVisibleTo(this)) modoA6_->setChecked(false);
    // Called directly because unchecking an already unchecked box emits no signal, yet the caption
    // and lock must match the final state.
    alternaModoA6();
    // 7, 8.
    if (bolao_->isChecked()) atualizaBolao();
}

// Each model switch first resets A6 to hidden and off, then reopens it for the games whose rule
// allows it; `mostrada` applies its own rules the next time the tab is shown.
void AbaImpressaoVolantes::escolhePrimeiroModelo() {
    modoA6_->setVisible(false);
    modoA6_->setChecked(false);
    const std::string jogo = codigo();
    if (jogo == "LM") {
        modoA6_->setVisible(true);
        defineTeimosinha({"1", "3", "6", "9", "12"});
    } else if (jogo == "LF") {
        defineTeimosinha({"1", "3", "6", "9", "12"});
    } else if (jogo == "QI") {
        modoA6_->setVisible(true);
    }
}

// Only Lotofácil reacts: the pool is turned off, A6 is offered, and Teimosinha gains 18 and 24.
void AbaImpressaoVolantes::escolheSegundoModelo() {
    modoA6_->setVisible(false);
    modoA6_->setChecked(false);
    if (codigo() != "LF") return;
    bolao_->setChecked(false);
    modoA6_->setVisible(true);
    defineTeimosinha({"1", "3", "6", "12", "18", "24"});
}

// For Lotofácil and Mega-Sena the third model turns the pool off; only Mega-Sena offers A6 with
// it.
void AbaImpressaoVolantes::escolheTerceiroModelo() {
    modoA6_->setVisible(false);
    modoA6_->setChecked(false);
    const std::string jogo = codigo();
    if (jogo == "LF") {
        bolao_->setChecked(false);
        defineTeimosinha({"1", "3", "6", "9", "12"});
    } else if (jogo == "MS") {
        bolao_->setChecked(false);
        modoA6_->setVisible(true);
    }
}

// The hint says how many slips "Modo A6 no A4" really puts on a page for the chosen model.
void AbaImpressaoVolantes::atualizaDicaA6() {
    // When the game has no slip for the chosen model, the tooltip is cleared.
    const TVolante* modelo = volanteDoJogo(codigo(), botaoMarcado());
    modoA6_->setToolTip(modelo ? qs(dicaModoA6(*modelo)) : QString());
}

void AbaImpressaoVolantes::alternaModoA6() {
    const bool a6 = modoA6_->isChecked();
    volanteOficial_->setText(a6 ? kLegendaA6 : kLegendaOficial);
    // Quina's A6 slips only print one per A6 sheet.
    if (codigo() == "QI" && a6) {
        // The checkbox is checked and locked; leaving A6 re-enables it but leaves it checked.
        volanteOficial_->setChecked(true);
        volanteOficial_->setEnabled(false);
    } else {
        volanteOficial_->setEnabled(true);
    }
}

void AbaImpressaoVolantes::alternaVolanteOficial() {
    // The ruler hint shows only while official-slip printing is checked.
    dicaMargens_->setVisible(volanteOficial_->isChecked());
}

void AbaImpressaoVolantes::alternaBolao() {
    // Turning the pool on resets Teimosinha to its first entry and locks it. Turning it off
    // recomputes while still hidden, which clears the verdict and re-enables printing, before
    // unlocking.
    if (bolao_->isChecked()) {
        painelBolao_->setVisible(true);
        teimosinha_->setCurrentIndex(0);
        atualizaBolao();
        teimosinha_->setEnabled(false);
    } else {
        atualizaBolao();
        painelBolao_->setVisible(false);
        teimosinha_->setEnabled(true);
    }
}

void AbaImpressaoVolantes::atualizaLegendaImprimir() {
    defineLegendaImprimir(impressao_.calculavalor());
}

void AbaImpressaoVolantes::defineLegendaImprimir(double custo) {
    // The cost is shown with two decimals under the word "Imprimir".
    imprimir_->setText(QStringLiteral("Imprimir\n R$ ") + qs(formataDecimal(custo, 2)));
}

void AbaImpressaoVolantes::atualizaBolao() {
    const std::string jogo = codigo();
    const std::vector<std::string> fechamento = impressao_.linhasFechamento();
    const std::vector<std::string> trevos = impressao_.linhasTrevos();
    // The pool limit depends on how many numbers the first closure line and the first trevo line
    // hold; an empty list counts as 0.
    const auto limite = limiteBolao(jogo, fechamento.empty() ? 0 : numerosDe(fechamento.front()),
                                    trevos.empty() ? 0 : numerosDe(trevos.front()));
    if (const auto maximo = maximoCaixaCotas(jogo, limite)) {
        // A lower maximum clamps the value, and this runs again with it.
        if (cotas_->value() > *maximo) {
            cotas_->setMaximum(*maximo);
            return;
        }
        cotas_->setMaximum(*maximo);
    }
    // Limits of another ticket size would mislead: without a row the fields stay empty.
    maximoBolao_->setText(limite ? qs(formataMoeda(limite->maximoBolao)) : QString());
    maximoCotas_->setText(limite ? QString::number(limite->maximoCotas) : QString());
    const double custo = impressao_.calculavalor();
    defineLegendaImprimir(custo);
    // Without a pool only the caption is updated, and printing stays enabled.
    if (!bolao_->isChecked()) {
        vereditoBolao_->clear();
        imprimir_->setEnabled(true);
        return;
    }
    // `calculaBolao` supplies the pool value, game count, share value and verdict; printing is
    // disabled while the result is invalid.
    const CalculoBolao b = calculaBolao(jogo, fechamento, trevos, custo, cotas_->value());
    valorBolao_->setText(qs(formataMoeda(b.valor)));
    quantidadeJogos_->setText(QString::number(b.jogos));
    valorCota_->setText(qs(formataCota(b.valorCota)));
    vereditoBolao_->setText(qs(b.veredito));
    imprimir_->setEnabled(b.valido);
}

void AbaImpressaoVolantes::margemSaiu(QLineEdit* campo) {
    // Text that is a number is rewritten in canonical form and becomes the new accepted text; text
    // that is not, such as "abc", reverts to the last accepted text.
    QString texto = margemCanonica(campo->text());
    if (texto.isEmpty()) texto = campo->property(kPropriedadeAceito).toString();
    campo->setText(texto);
    campo->setProperty(kPropriedadeAceito, texto);
}

void AbaImpressaoVolantes::preencheItens() {
    const std::vector<std::string> itens = itensOnline(codigo());
    // Switching between months and teams refills the list; the same list keeps its ticks.
    bool igual = itens_->count() == static_cast<int>(itens.size());
    for (int i = 0; igual && i < itens_->count(); ++i)
        igual = itens_->item(i)->text() == qs(itens[static_cast<std::size_t>(i)]);
    if (!igual) {
        itens_->clear();
        for (const std::string& t : itens) {
            // Constructing the item with `itens_` as parent appends it, so `count()` on the next
            // lines is already its 1-based position.
            auto* item = new QListWidgetItem(qs(t), itens_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            // The online list writes the club as its number.
            if (codigo() == "TM")
                item->setToolTip(
                    QStringLiteral("TM%1 na lista online").arg(itens_->count(), 2, 10, QLatin1Char('0')));
        }
    }
    // When nothing is ticked, everything gets ticked, so the list is never left empty after the
    // tab is shown.
    if (itensMarcados().empty()) marcaItens();
}

// Returns 1-based positions, so ticks on the first and third rows give {1, 3}.
std::vector<int> AbaImpressaoVolantes::itensMarcados() const {
    std::vector<int> r;
    for (int i = 0; i < itens_->count(); ++i)
        if (itens_->item(i)->checkState() == Qt::Checked) r.push_back(i + 1);
    return r;
}

void AbaImpressaoVolantes::marcaItens() {
    for (int i = 0; i < itens_->count(); ++i)
        itens_->item(i)->setCheckState(Qt::Checked);
}

void AbaImpressaoVolantes::desmarcaItens() {
    for (int i = 0; i < itens_->count(); ++i)
        itens_->item(i)->setCheckState(Qt::Unchecked);
}

void AbaImpressaoVolantes::geraListaOnline() {
    // `aleatorio_` may be null; `geraOnline` receives it as it is.
    const ListaOnline l = geraOnline(
        codigo(), impressao_.linhasFechamento(), impressao_.linhasTrevos(), itensMarcados(),
        atribuicaoSequencial_->isChecked() ? Atribuicao::Sequencial : Atribuicao::Aleatoria, aleatorio_);
    // A refusal only shows its message and leaves the online window and its previous lines as they
    // were.
    if (!l.recusa.empty()) {
        dialogos::mensagem(this, qs(l.recusa));
        return;
    }
    online_->defineLinhas(l.linhas);
    online_->show();
    online_->raise();
}

bool AbaImpressaoVolantes::doisPorBilhete() const {
    return modelos_[0]->isChecked();
}

OpcoesImpressao AbaImpressaoVolantes::opcoes() const {
    OpcoesImpressao o;
    const bool a6 = modoA6_->isChecked();
    const bool oficial = volanteOficial_->isChecked();
    // A6 plus official gives A6Folha, A6 alone gives A6NoA4, official alone gives Oficial, and
    // neither gives Papel.
    o.modo = a6 ? (oficial ? ModoImpressao::A6Folha : ModoImpressao::A6NoA4)
                : (oficial ? ModoImpressao::Oficial : ModoImpressao::Papel);
    // These fallbacks match the defaults set in `monta`.
    o.margemTopo = milimetros(margemTopo_, 64);
    o.margemEsquerda = milimetros(margemEsquerda_, 0);
    o.identificacao = identificacao_->text().toStdString();
    o.teimosinha = teimosinha_->currentText().toStdString();
    o.espelho = espelho_->isChecked();
    o.economica = economica_->isChecked();
    o.bolao = bolao_->isChecked();
    o.cotas = std::to_string(cotas_->value());
    // Months are sent only for "DDS"; for other games `meses` keeps its default.
    if (codigo() == "DDS") o.meses = itensMarcados();
    o.mesesSequencial = atribuicaoSequencial_->isChecked();
    o.aleatorio = aleatorio_;
    o.segundaLista = impressao_.linhasTrevos();
    // The online lines are whatever the window last received, even while it is hidden.
    o.online = online_->linhas();
    return o;
}

// Checks run in order: busy, empty closure, cost warning (always shown), model lookup; only then
// are options built and sent to print.
void AbaImpressaoVolantes::imprime() {
    if (impressao_.ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte PARAR para poder imprimir."));
        return;
    }
    const std::vector<std::string> fechamento = impressao_.linhasFechamento();
    if (fechamento.empty()) {
        dialogos::mensagem(this, QStringLiteral("Não há combinações disponíveis para a impressão."));
        return;
    }
    const double custo = impressao_.calculavalor();
    dialogos::informacao(
        this,
        QStringLiteral("Atenção!!! O valor da aposta deste jogo é apresentado com o custo de R$ ") +
            qs(formataDecimal(custo, 2)) +
            QStringLiteral(" para ser registrado nas casas lotéricas, porém é simulado. Verifique se o valor "
                           "da modalidade selecionada está correto na guia Configurações antes de imprimir e "
                           "levar os jogos para serem registrados, isso porque os valores podem estar "
                           "defasados."));
    const TVolante* modelo = volanteDoJogo(codigo(), botaoMarcado());
    if (!modelo) {
        dialogos::mensagem(this, QStringLiteral("Impressão não disponível para esta modalidade."));
        return;
    }
    OpcoesImpressao op = opcoes();
    // A Timemania slip without an online list brings this tab to the front.
    if (modelo->regra == RegraVolante::Timemania && op.online.empty()) impressao_.mostraAbaImpressao();
    // Months are completed on the list too, so the user sees what printed.
    if (confereImpressao(*modelo, fechamento, op).recusa.empty()) {
        if (const std::string aviso = completaMeses(*modelo, op); !aviso.empty()) {
            // The list is updated to match the warning: all items are ticked and Sequencial is
            // selected.
            marcaItens();
            atribuicaoSequencial_->setChecked(true);
            dialogos::mensagem(this, qs(aviso));
        }
    }
    // `op` is moved into the print call and is not used afterwards.
    imprimeFechamento(this, *modelo, fechamento, std::move(op));
}

void AbaImpressaoVolantes::leConfiguracoes(const Configuracoes& c) {
    margemTopo_->setText(c.margemTopo());
    margemEsquerda_->setText(c.margemEsquerda());
    // Loaded margins become the accepted text, so a later invalid edit reverts to the loaded value
    // rather than the default; loaded text is not rewritten in canonical form.
    for (QLineEdit* campo : {margemTopo_, margemEsquerda_})
        campo->setProperty(kPropriedadeAceito, campo->text());
}

void AbaImpressaoVolantes::salvaOpcoes(Configuracoes& c) const {
    // Margins are saved as displayed, which is the canonical text once a field has been left.
    c.defineMargens(margemTopo_->text(), margemEsquerda_->text());
}

} // namespace kembra
