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

const QString kSliderOficial = QStringLiteral("Imprimir no volante oficial?");
const QString kSliderA6 = QStringLiteral("Um por folha A6?");
const char* const kPropriedadeAceito = "aceito"; // a margin field's last good text

QLineEdit* campoValor(const char* nome) {
    QLineEdit* e = campoTexto(nome);
    e->setReadOnly(true);
    return e;
}

// A margin in mm as typed, back in its shortest pt_BR form within ±200; empty when it is no number.
QString margemCanonica(const QString& texto) {
    const std::optional<double> v = leMilimetros(texto.trimmed().toStdString());
    if (!v) return {};
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::OmitGroupSeparator);
    return br.toString(std::clamp(*v, -200.0, 200.0), 'f', QLocale::FloatingPointShortest);
}

double milimetros(const QLineEdit* campo, double padrao) {
    return leMilimetros(campo->text().trimmed().toStdString()).value_or(padrao);
}

} // namespace

bool AbaImpressaoVolantes::visivelPara(const TModalidade& jogo, bool inicioConcluido) {
    return jogo.impressao.aba == AbaImpressao::Visivel ||
           (jogo.impressao.aba == AbaImpressao::AposInicio && inicioConcluido);
}

namespace {

// What the page reads, taken from the main window.
class LigacaoImpressaoJanela final : public LigacaoImpressao {
public:
    LigacaoImpressaoJanela(LigacaoJanela& janela, QWidget& aba) : janela_(janela), aba_(aba) {}
    const TModalidade& modalidade() const override { return janela_.modalidade(); }
    std::vector<std::string> linhasFechamento() const override {
        return janela_.fechamento().bilhetes();
    }
    std::vector<std::string> linhasTrevos() const override { return janela_.trevos().bilhetes(); }
    double calculavalor() override { return janela_.calculavalor(); }
    bool ocupado() const override { return janela_.executor().ocupado(); }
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

AbaImpressaoVolantes::AbaImpressaoVolantes(LigacaoJanela& janela, QWidget* parent)
    : Aba(janela, parent), propria_(std::make_unique<LigacaoImpressaoJanela>(janela, *this)),
      impressao_(*propria_) {
    monta();
    // Generation appends many lines: the figures are redone once the closure rests.
    recalculo_ = new QTimer(this);
    recalculo_->setSingleShot(true);
    recalculo_->setInterval(150);
    // While an operation runs the closure is still growing; its end recomputes.
    connect(recalculo_, &QTimer::timeout, this, [this] {
        if (impressao_.ocupado())
            recalculo_->start();
        else
            atualizaBolao();
    });
    for (EditorTexto* pane : {&janela.fechamento(), &janela.trevos()})
        connect(pane, &QPlainTextEdit::textChanged, recalculo_, qOverload<>(&QTimer::start));
}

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
    for (std::size_t i = 0; i < 3; ++i) {
        modelos_[i] = new QRadioButton(QString::fromUtf8(legendas[i]));
        modelos_[i]->setObjectName(QLatin1StringView(nomes[i]));
        m->addWidget(modelos_[i]);
    }
    m->addStretch(1);
    esquerda->addWidget(grupoModelos_);
    connect(modelos_[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) sRadioButton3Click();
    });
    connect(modelos_[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) sRadioButton4Click();
    });
    connect(modelos_[2], &QRadioButton::toggled, this, [this](bool on) {
        if (on) sRadioButton5Click();
    });
    for (QRadioButton* r : modelos_)
        connect(r, &QRadioButton::toggled, this, &AbaImpressaoVolantes::atualizaDicaA6);

    sSlider2 = caixa("sSlider2", kSliderOficial);
    connect(sSlider2, &QCheckBox::toggled, this, &AbaImpressaoVolantes::sSlider2SliderChange);
    esquerda->addWidget(sSlider2);
    Label159 = rotulo("Label159",
                      QStringLiteral("Para saber os valores de margem TOPO e ESQUERDA a serem ajustados, "
                                     "imprima um exemplar e use uma régua para medir."));
    Label159->setWordWrap(true);
    Label159->setVisible(false);
    esquerda->addWidget(Label159);

    auto* margens = new QFormLayout;
    const QString dicaMargem = QStringLiteral("Pode ser usado mm com campo decimal, ex 60,5");
    Edit45 = campoTexto("Edit45");
    Edit46 = campoTexto("Edit46");
    for (auto [campo, padrao] : {std::pair{Edit45, "64"}, std::pair{Edit46, "0"}}) {
        campo->setText(QLatin1StringView(padrao));
        campo->setProperty(kPropriedadeAceito, campo->text());
        campo->setToolTip(dicaMargem);
        connect(campo, &QLineEdit::editingFinished, this, [this, c = campo] { margemSaiu(c); });
    }
    margens->addRow(QStringLiteral("Ajuste da margem do topo (mm)"), Edit45);
    margens->addRow(QStringLiteral("Ajuste da margem esquerda (mm)"), Edit46);
    esquerda->addLayout(margens);
    sButton16 = botao("sButton16", QStringLiteral("Salvar Configurações"));
    connect(sButton16, &QPushButton::clicked, this, &AbaImpressaoVolantes::salvarPedido);
    esquerda->addWidget(sButton16, 0, Qt::AlignLeft);

    auto* opcoesForm = new QFormLayout;
    Edit12 = campoTexto("Edit12");
    opcoesForm->addRow(QStringLiteral("Identificação a ser impressa nos bilhetes"), Edit12);
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    defineTeimosinha({"1", "3", "6", "9", "12"});
    opcoesForm->addRow(QStringLiteral("Teimosinha"), ComboBox2);
    esquerda->addLayout(opcoesForm);

    sCheckBox14 = caixa("sCheckBox14", QStringLiteral("Imprimir com aposta espelho"));
    connect(sCheckBox14, &QCheckBox::toggled, this, [this] {
        atualizaLegendaImprimir();
        Q_EMIT espelhoAlterado();
    });
    sCheckBox39 = caixa("sCheckBox39", QStringLiteral("Impressão econômica"));
    sCheckBox51 = caixa("sCheckBox51", QStringLiteral("Usar bolão"));
    sCheckBox51->setVisible(false);
    connect(sCheckBox51, &QCheckBox::toggled, this, &AbaImpressaoVolantes::sCheckBox51Click);
    sCheckBox21 = caixa("sCheckBox21", QStringLiteral("Modo A6 no A4"));
    sCheckBox21->setVisible(false);
    connect(sCheckBox21, &QCheckBox::toggled, this, &AbaImpressaoVolantes::sCheckBox21Click);
    for (QCheckBox* c : {sCheckBox14, sCheckBox39, sCheckBox51, sCheckBox21})
        esquerda->addWidget(c);

    sButton18 = botao("sButton18", QStringLiteral("Imprimir Fechamento"));
    sButton18->setMinimumHeight(48);
    connect(sButton18, &QPushButton::clicked, this, &AbaImpressaoVolantes::sButton18Click);
    esquerda->addWidget(sButton18, 0, Qt::AlignLeft);
    esquerda->addStretch(1);

    // Pool panel.
    sPanel3 = new QGroupBox(QStringLiteral("Bolão"));
    sPanel3->setObjectName(QStringLiteral("sPanel3"));
    sPanel3->setVisible(false);
    auto* b = new QFormLayout(sPanel3);
    sSpinEdit3 = campo("sSpinEdit3", 1, 100, 2);
    connect(sSpinEdit3, &QSpinBox::valueChanged, this, &AbaImpressaoVolantes::atualizaBolao);
    sCurrencyEdit9 = campoValor("sCurrencyEdit9");
    sCurrencyEdit10 = campoValor("sCurrencyEdit10");
    sCurrencyEdit11 = campoValor("sCurrencyEdit11");
    sCurrencyEdit12 = campoValor("sCurrencyEdit12");
    sCurrencyEdit13 = campoValor("sCurrencyEdit13");
    b->addRow(QStringLiteral("Quantidade de cotas"), sSpinEdit3);
    b->addRow(QStringLiteral("Valor da cota"), sCurrencyEdit9);
    b->addRow(QStringLiteral("Valor do bolão"), sCurrencyEdit10);
    b->addRow(QStringLiteral("Quantidade de jogos"), sCurrencyEdit11);
    b->addRow(QStringLiteral("Valor máximo permitido do bolão"), sCurrencyEdit12);
    b->addRow(QStringLiteral("Quantidade máxima de cotas"), sCurrencyEdit13);
    sLabel85 = rotulo("sLabel85", QStringLiteral("."));
    sLabel85->setWordWrap(true);
    b->addRow(sLabel85);
    sBitBtn18 = botao("sBitBtn18", QStringLiteral("Calcular"),
                      QStringLiteral("Aperte este botão para refazer os cálculos"));
    connect(sBitBtn18, &QPushButton::clicked, this, &AbaImpressaoVolantes::atualizaBolao);
    b->addRow(sBitBtn18);
    direita->addWidget(sPanel3);

    // Months or teams.
    sPanel9 = new QGroupBox;
    sPanel9->setObjectName(QStringLiteral("sPanel9"));
    sPanel9->setVisible(false);
    auto* p = new QVBoxLayout(sPanel9);
    sLabel14 = rotulo("sLabel14", QStringLiteral("Selecione os meses"));
    sCheckListBox1 = new QListWidget;
    sCheckListBox1->setObjectName(QStringLiteral("sCheckListBox1"));
    // Items in columns, so the 80 teams fit without much scrolling.
    sCheckListBox1->setFlow(QListView::TopToBottom);
    sCheckListBox1->setWrapping(true);
    sCheckListBox1->setResizeMode(QListView::Adjust);
    sRadioButton8 = new QRadioButton(QStringLiteral("Sequencial"));
    sRadioButton8->setObjectName(QStringLiteral("sRadioButton8"));
    sRadioButton8->setChecked(true);
    sRadioButton9 = new QRadioButton(QStringLiteral("Aleatório"));
    sRadioButton9->setObjectName(QStringLiteral("sRadioButton9"));
    sButton21 = botao("sButton21", QStringLiteral("Marcar"));
    sButton22 = botao("sButton22", QStringLiteral("Desmarcar"));
    connect(sButton21, &QPushButton::clicked, this, &AbaImpressaoVolantes::sButton21Click);
    connect(sButton22, &QPushButton::clicked, this, &AbaImpressaoVolantes::sButton22Click);
    p->addWidget(sLabel14);
    p->addWidget(sCheckListBox1, 1);
    auto* linhaBotoes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{sRadioButton8, sRadioButton9, sButton21, sButton22})
        linhaBotoes->addWidget(w);
    p->addLayout(linhaBotoes);
    direita->addWidget(sPanel9, 1);
    sButton23 = botao("sButton23", QStringLiteral("Gerar Online"));
    sButton23->setVisible(false);
    connect(sButton23, &QPushButton::clicked, this, &AbaImpressaoVolantes::sButton23Click);
    direita->addWidget(sButton23, 0, Qt::AlignLeft);
    direita->addStretch(0);

    online_ = new JanelaOnline(this);
}

std::string AbaImpressaoVolantes::codigo() const {
    return std::string(impressao_.modalidade().codigomodalidade);
}

int AbaImpressaoVolantes::botaoMarcado() const {
    for (int i = 0; i < 3; ++i)
        if (modelos_[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
}

bool AbaImpressaoVolantes::espelho() const {
    return sCheckBox14->isChecked();
}

void AbaImpressaoVolantes::defineTeimosinha(const std::vector<std::string_view>& itens) {
    ComboBox2->clear();
    for (const std::string_view t : itens)
        ComboBox2->addItem(qs(t));
    ComboBox2->setCurrentText(QStringLiteral("1"));
}

void AbaImpressaoVolantes::mostraModalidade(const TModalidade& jogo, bool inicioConcluido) {
    for (std::size_t i = 0; i < modelos_.size(); ++i) {
        const ModeloVolante& mv = jogo.impressao.modelos[i];
        modelos_[i]->setVisible(mv.visivel && (!mv.aposInicio || inicioConcluido));
        if (!mv.legenda.empty()) modelos_[i]->setText(qs(mv.legenda));
    }
    if (jogo.impressao.preselecionado >= 0)
        modelos_[static_cast<std::size_t>(jogo.impressao.preselecionado)]->setChecked(true);
    sCheckBox21->setVisible(jogo.impressao.modoA6);
    sCheckBox21->setChecked(false);
    sCheckBox14->setVisible(jogo.impressao.espelho);
    sCheckBox39->setVisible(jogo.impressao.economica);
    defineTeimosinha(jogo.teimosinha);
    sButton23->setVisible(temListaOnline(jogo.codigomodalidade));
    mostraGrupoModelos();
    atualizaDicaA6();
    // The game tiles stay reachable while this page is in front.
    if (isVisible()) mostrada();
}

void AbaImpressaoVolantes::mostraGrupoModelos() {
    grupoModelos_->setVisible(
        std::ranges::any_of(modelos_, [this](QRadioButton* r) { return r->isVisibleTo(grupoModelos_); }));
}

void AbaImpressaoVolantes::mostrada() {
    const std::string jogo = codigo();
    // 1. The A6 option and the online list start hidden; the print button shows the cost.
    sCheckBox21->setVisible(false);
    online_->hide();
    atualizaLegendaImprimir();
    // 2. Mega-Sena and Quina.
    if (jogo == "MS" || jogo == "QI") {
        modelos_[1]->setVisible(true);
        if (modelos_[2]->isChecked()) sCheckBox21->setVisible(jogo == "MS");
    }
    // 3. Months or teams.
    if (jogo == "DDS" || jogo == "TM") {
        sLabel14->setText(jogo == "DDS" ? QStringLiteral("Meses") : QStringLiteral("Times"));
        if (jogo == "TM") sCheckBox51->setVisible(true);
        preencheItens();
        sPanel9->setVisible(true);
    } else {
        sPanel9->setVisible(false);
    }
    // 4, 5. Lotofácil and Lotomania models.
    if (jogo == "LF") {
        for (QRadioButton* r : modelos_)
            r->setVisible(true);
        sCheckBox21->setVisible(modelos_[1]->isChecked());
    }
    if (jogo == "LM") {
        modelos_[0]->setVisible(true);
        modelos_[1]->setVisible(false);
        modelos_[2]->setVisible(false);
        sCheckBox21->setVisible(modelos_[0]->isChecked());
    }
    // 6. Share limit of the game and the pool option.
    if (jogo == "QI" || jogo == "DS") sCheckBox21->setVisible(modelos_[0]->isChecked());
    if (const std::optional<int> cotas = cotasMaximasDoJogo(jogo)) {
        sSpinEdit3->setMaximum(*cotas);
        sCheckBox51->setVisible(true);
    } else {
        sCheckBox51->setVisible(false);
        sCheckBox51->setChecked(false);
    }
    mostraGrupoModelos();
    // A hidden A6 option must not change how the slips print.
    if (!sCheckBox21->isVisibleTo(this)) sCheckBox21->setChecked(false);
    sCheckBox21Click();
    // 7, 8.
    if (sCheckBox51->isChecked()) atualizaBolao();
}

void AbaImpressaoVolantes::sRadioButton3Click() {
    sCheckBox21->setVisible(false);
    sCheckBox21->setChecked(false);
    const std::string jogo = codigo();
    if (jogo == "LM") {
        sCheckBox21->setVisible(true);
        defineTeimosinha({"1", "3", "6", "9", "12"});
    } else if (jogo == "LF") {
        defineTeimosinha({"1", "3", "6", "9", "12"});
    } else if (jogo == "QI") {
        sCheckBox21->setVisible(true);
    }
}

void AbaImpressaoVolantes::sRadioButton4Click() {
    sCheckBox21->setVisible(false);
    sCheckBox21->setChecked(false);
    if (codigo() != "LF") return;
    sCheckBox51->setChecked(false);
    sCheckBox21->setVisible(true);
    defineTeimosinha({"1", "3", "6", "12", "18", "24"});
}

void AbaImpressaoVolantes::sRadioButton5Click() {
    sCheckBox21->setVisible(false);
    sCheckBox21->setChecked(false);
    const std::string jogo = codigo();
    if (jogo == "LF") {
        sCheckBox51->setChecked(false);
        defineTeimosinha({"1", "3", "6", "9", "12"});
    } else if (jogo == "MS") {
        sCheckBox51->setChecked(false);
        sCheckBox21->setVisible(true);
    }
}

// The hint says how many slips "Modo A6 no A4" really puts on a page for the chosen model.
void AbaImpressaoVolantes::atualizaDicaA6() {
    const TVolante* modelo = volanteDoJogo(codigo(), botaoMarcado());
    sCheckBox21->setToolTip(modelo ? qs(dicaModoA6(*modelo)) : QString());
}

void AbaImpressaoVolantes::sCheckBox21Click() {
    const bool a6 = sCheckBox21->isChecked();
    sSlider2->setText(a6 ? kSliderA6 : kSliderOficial);
    // Quina's A6 slips only print one per A6 sheet.
    if (codigo() == "QI" && a6) {
        sSlider2->setChecked(true);
        sSlider2->setEnabled(false);
    } else {
        sSlider2->setEnabled(true);
    }
}

void AbaImpressaoVolantes::sSlider2SliderChange() {
    Label159->setVisible(sSlider2->isChecked());
}

void AbaImpressaoVolantes::sCheckBox51Click() {
    if (sCheckBox51->isChecked()) {
        sPanel3->setVisible(true);
        ComboBox2->setCurrentIndex(0);
        atualizaBolao();
        ComboBox2->setEnabled(false);
    } else {
        atualizaBolao();
        sPanel3->setVisible(false);
        ComboBox2->setEnabled(true);
    }
}

void AbaImpressaoVolantes::atualizaLegendaImprimir() {
    defineLegendaImprimir(impressao_.calculavalor());
}

void AbaImpressaoVolantes::defineLegendaImprimir(double custo) {
    sButton18->setText(QStringLiteral("Imprimir\n R$ ") + qs(formataDecimal(custo, 2)));
}

void AbaImpressaoVolantes::atualizaBolao() {
    const std::string jogo = codigo();
    const std::vector<std::string> fechamento = impressao_.linhasFechamento();
    const std::vector<std::string> trevos = impressao_.linhasTrevos();
    const auto limite = limiteBolao(jogo, fechamento.empty() ? 0 : numerosDe(fechamento.front()),
                                    trevos.empty() ? 0 : numerosDe(trevos.front()));
    if (const auto maximo = maximoCaixaCotas(jogo, limite)) {
        // A lower maximum clamps the value, and this runs again with it.
        if (sSpinEdit3->value() > *maximo) {
            sSpinEdit3->setMaximum(*maximo);
            return;
        }
        sSpinEdit3->setMaximum(*maximo);
    }
    // Limits of another ticket size would mislead: without a row the fields stay empty.
    sCurrencyEdit12->setText(limite ? qs(formataMoeda(limite->maximoBolao)) : QString());
    sCurrencyEdit13->setText(limite ? QString::number(limite->maximoCotas) : QString());
    const double custo = impressao_.calculavalor();
    defineLegendaImprimir(custo);
    if (!sCheckBox51->isChecked()) {
        sLabel85->clear();
        sButton18->setEnabled(true);
        return;
    }
    const CalculoBolao b = calculaBolao(jogo, fechamento, trevos, custo, sSpinEdit3->value());
    sCurrencyEdit10->setText(qs(formataMoeda(b.valor)));
    sCurrencyEdit11->setText(QString::number(b.jogos));
    sCurrencyEdit9->setText(qs(formataCota(b.valorCota)));
    sLabel85->setText(qs(b.veredito));
    sButton18->setEnabled(b.valido);
}

void AbaImpressaoVolantes::margemSaiu(QLineEdit* campo) {
    QString texto = margemCanonica(campo->text());
    if (texto.isEmpty()) texto = campo->property(kPropriedadeAceito).toString();
    campo->setText(texto);
    campo->setProperty(kPropriedadeAceito, texto);
}

void AbaImpressaoVolantes::preencheItens() {
    const std::vector<std::string> itens = itensOnline(codigo());
    // Switching between months and teams refills the list; the same list keeps its ticks.
    bool igual = sCheckListBox1->count() == static_cast<int>(itens.size());
    for (int i = 0; igual && i < sCheckListBox1->count(); ++i)
        igual = sCheckListBox1->item(i)->text() == qs(itens[static_cast<std::size_t>(i)]);
    if (!igual) {
        sCheckListBox1->clear();
        for (const std::string& t : itens) {
            auto* item = new QListWidgetItem(qs(t), sCheckListBox1);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            // The online list writes the club as its number.
            if (codigo() == "TM")
                item->setToolTip(QStringLiteral("TM%1 na lista online")
                                     .arg(sCheckListBox1->count(), 2, 10, QLatin1Char('0')));
        }
    }
    if (itensMarcados().empty()) sButton21Click();
}

std::vector<int> AbaImpressaoVolantes::itensMarcados() const {
    std::vector<int> r;
    for (int i = 0; i < sCheckListBox1->count(); ++i)
        if (sCheckListBox1->item(i)->checkState() == Qt::Checked) r.push_back(i + 1);
    return r;
}

void AbaImpressaoVolantes::sButton21Click() {
    for (int i = 0; i < sCheckListBox1->count(); ++i)
        sCheckListBox1->item(i)->setCheckState(Qt::Checked);
}

void AbaImpressaoVolantes::sButton22Click() {
    for (int i = 0; i < sCheckListBox1->count(); ++i)
        sCheckListBox1->item(i)->setCheckState(Qt::Unchecked);
}

void AbaImpressaoVolantes::sButton23Click() {
    const ListaOnline l =
        geraOnline(codigo(), impressao_.linhasFechamento(), impressao_.linhasTrevos(), itensMarcados(),
                   sRadioButton8->isChecked() ? Atribuicao::Sequencial : Atribuicao::Aleatoria, aleatorio_);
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
    const bool a6 = sCheckBox21->isChecked();
    const bool oficial = sSlider2->isChecked();
    o.modo = a6 ? (oficial ? ModoImpressao::A6Folha : ModoImpressao::A6NoA4)
                : (oficial ? ModoImpressao::Oficial : ModoImpressao::Papel);
    o.margemTopo = milimetros(Edit45, 64);
    o.margemEsquerda = milimetros(Edit46, 0);
    o.identificacao = Edit12->text().toStdString();
    o.teimosinha = ComboBox2->currentText().toStdString();
    o.espelho = sCheckBox14->isChecked();
    o.economica = sCheckBox39->isChecked();
    o.bolao = sCheckBox51->isChecked();
    o.cotas = std::to_string(sSpinEdit3->value());
    if (codigo() == "DDS") o.meses = itensMarcados();
    o.mesesSequencial = sRadioButton8->isChecked();
    o.aleatorio = aleatorio_;
    o.segundaLista = impressao_.linhasTrevos();
    o.online = online_->linhas();
    return o;
}

void AbaImpressaoVolantes::sButton18Click() {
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
    if (modelo->regra == RegraVolante::Timemania && op.online.empty()) impressao_.mostraAbaImpressao();
    // Months are completed on the list too, so the user sees what printed.
    if (confereImpressao(*modelo, fechamento, op).recusa.empty()) {
        if (const std::string aviso = completaMeses(*modelo, op); !aviso.empty()) {
            sButton21Click();
            sRadioButton8->setChecked(true);
            dialogos::mensagem(this, qs(aviso));
        }
    }
    imprimeFechamento(this, *modelo, fechamento, std::move(op));
}

void AbaImpressaoVolantes::leConfiguracoes(const Configuracoes& c) {
    Edit45->setText(c.margemTopo());
    Edit46->setText(c.margemEsquerda());
    for (QLineEdit* campo : {Edit45, Edit46})
        campo->setProperty(kPropriedadeAceito, campo->text());
}

void AbaImpressaoVolantes::salvaOpcoes(Configuracoes& c) const {
    c.defineMargens(Edit45->text(), Edit46->text());
}

} // namespace kembra
