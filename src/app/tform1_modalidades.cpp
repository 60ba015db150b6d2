// Main window: the game chooser, the panels a game selection sets, and criterion validation.
#include "app/tform1.h"
#include "app/controles.h"
#include "app/tsynedit.h"
#include "core/custo.h"
#include "platform/matrizes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kembra {

namespace {


// A coloured tile with a name: the pictures of the game buttons.
QPixmap figuraLateral(const QString& nome, QColor cor, QSize tamanho) {
    // Draws a tile inset one pixel with corners of radius 8 and the name in bold white, wrapped
    // and centred.
    QPixmap p(tamanho);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(cor);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(p.rect()).adjusted(1, 1, -1, -1), 8, 8);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    // The font is a fifth of the height but never under 9 pixels: a 44-pixel button gets 9, the
    // 70-pixel Image8 gets 14.
    f.setPixelSize(std::max(9, tamanho.height() / 5));
    g.setFont(f);
    g.drawText(p.rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, nome);
    return p;
}

QPixmap figuraJogo(const TModalidade& jogo, QSize tamanho) {
    static const QColor cores[] = {QColor(0xf2, 0x8c, 0x28), QColor(0x93, 0x2f, 0x8c), QColor(0x20, 0x9b, 0x5b),
                                   QColor(0xa6, 0x1c, 0x2e), QColor(0x26, 0x4f, 0xa2), QColor(0x55, 0x55, 0x55),
                                   QColor(0x6a, 0x9c, 0x1f), QColor(0x1d, 0x3f, 0x8f), QColor(0x1f, 0x8a, 0x70),
                                   QColor(0xc0, 0x39, 0x2b), QColor(0xd9, 0x5d, 0x8a), QColor(0xb0, 0x1e, 0x1e),
                                   QColor(0x7a, 0x1f, 0x1f), QColor(0x2c, 0x6e, 0xbd), QColor(0xc9, 0x9a, 0x06),
                                   QColor(0x2b, 0x3a, 0x67)};
    // The colour comes from the game's position in modalidades(), so jogo must be an element of
    // that array; the seventeenth game reuses the first colour.
    const auto indice = static_cast<std::size_t>(&jogo - modalidades().data()) % std::size(cores);
    return figuraLateral(qs(jogo.nome), cores[indice], tamanho);
}

QSpinBox* spin(const QString& nome, int minimo, int maximo, int valor) {
    auto* s = new QSpinBox;
    s->setObjectName(nome);
    s->setRange(minimo, maximo);
    s->setValue(valor);
    // Without keyboard tracking the value is only emitted on Enter or focus loss, not at each
    // keystroke.
    s->setKeyboardTracking(false);
    return s;
}

QDoubleSpinBox* moeda(const QString& nome) {
    auto* s = new QDoubleSpinBox;
    s->setObjectName(nome);
    // Brazilian Portuguese locale: comma for decimals, dot for thousands.
    s->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    s->setDecimals(2);
    s->setRange(0, 999999999.99);
    s->setGroupSeparatorShown(true);
    return s;
}

constexpr int kRadios = 16;
// Names for the first kRadios radios, in modalidades() order; later games share one name.
const char* const kNomesRadios[kRadios] = {
    "sCheckBox7",  "sCheckBox8",  "sCheckBox9",  "sCheckBox10",  "sCheckBox11",   "sCheckBox12",
    "sCheckBox32", "sCheckBox41", "sCheckBox42", "sCheckBox44",  "sCheckBox45",   "sCheckBox46",
    "sCheckBox47", "sRadioButton6", "sRadioButton7", "sRadioButton13"};

} // namespace

// ---------------------------------------------------------------- construction

QWidget* TForm1::montaEscolhaJogos() {
    auto* caixa = new QWidget;
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    // Image8 shows the picture of the chosen game, set in selecionaModalidade.
    Image8 = new QLabel;
    Image8->setObjectName(QStringLiteral("Image8"));
    Image8->setFixedSize(110, 70);
    h->addWidget(Image8);

    sPageControl2 = new QTabWidget;
    sPageControl2->setObjectName(QStringLiteral("sPageControl2"));
    const QString legendas[] = {qs(legendaAba(AbaEscolha::Caixa)), qs(legendaAba(AbaEscolha::Outras)),
                                QStringLiteral("Loteca/Lotogol/Super Sete")};
    std::array<QHBoxLayout*, 3> linhas{};
    for (std::size_t i = 0; i < 3; ++i) {
        abasEscolha_[i] = new QWidget;
        linhas[i] = new QHBoxLayout(abasEscolha_[i]);
        linhas[i]->setContentsMargins(4, 4, 4, 4);
        sPageControl2->addTab(abasEscolha_[i], legendas[i]);
    }
    const QSize tamanho(76, 44);
    // Games go to the first tab when theirs is Caixa, to the second otherwise; figuras_ keeps
    // modalidades() order, which selecionaModalidade relies on to hide the chosen game's button.
    for (const TModalidade& jogo : modalidades()) {
        auto* b = new QToolButton;
        b->setObjectName(qs(jogo.botaoFigura));
        b->setIcon(figuraJogo(jogo, tamanho));
        b->setIconSize(tamanho);
        b->setToolTip(qs(jogo.nome));
        b->setAutoRaise(true);
        linhas[jogo.aba == AbaEscolha::Caixa ? 0 : 1]->addWidget(b);
        figuras_.push_back(b);
        // The lambda keeps a reference to the array element; clicaFiguraJogo derives the game's
        // index from its address.
        connect(b, &QToolButton::clicked, this, [this, &jogo] { clicaFiguraJogo(jogo); });
    }
    // The side games open windows of their own.
    const std::tuple<const char*, const char*, QColor> lados[] = {
        {"image7", "Loteca", QColor(0x1b, 0x5e, 0x20)},
        {"image6", "Lotogol", QColor(0x0d, 0x47, 0xa1)},
        {"sSpeedButton144", "Super Sete", QColor(0x8e, 0x24, 0xaa)}};
    // These three buttons get pictures and tooltips only; no click is connected here.
    for (const auto& [nome, legenda, cor] : lados) {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1StringView(nome));
        b->setIcon(figuraLateral(QString::fromUtf8(legenda), cor, tamanho));
        b->setIconSize(tamanho);
        b->setToolTip(QString::fromUtf8(legenda));
        b->setAutoRaise(true);
        linhas[2]->addWidget(b);
    }
    for (auto* l : linhas) l->addStretch(1);
    h->addWidget(sPageControl2, 1);
    return caixa;
}

QWidget* TForm1::montaRadiosJogos() {
    auto* caixa = new QGroupBox(QStringLiteral("Modalidades"));
    caixa->setObjectName(QStringLiteral("sGroupBox1"));
    auto* g = new QGridLayout(caixa);
    g->setVerticalSpacing(1);
    grupoJogos_ = new QButtonGroup(this);
    const auto jogos = modalidades();
    for (std::size_t i = 0; i < jogos.size(); ++i) {
        const TModalidade& jogo = jogos[i];
        auto* r = new QRadioButton(qs(jogo.nome));
        r->setObjectName(QLatin1StringView(i < kRadios ? kNomesRadios[i] : "sRadioButtonJogo"));
        // The button id is the game's index; four per row, so game index 5 sits in row 1, column
        // 1.
        grupoJogos_->addButton(r, static_cast<int>(i));
        g->addWidget(r, static_cast<int>(i) / 4, static_cast<int>(i) % 4);
        radios_.push_back(r);
        connect(r, &QRadioButton::clicked, this, [this, &jogo] {
            // While busy the click is undone by checking the radio of the running game again; this
            // reads modalidade_, which a running operation already set.
            if (ocupado()) {
                // The running operation keeps its game.
                radios_[static_cast<std::size_t>(modalidade_ - modalidades().data())]->setChecked(true);
                return;
            }
            selecionaModalidade(jogo);
        });
    }

    painelEdit8_ = new QWidget;
    auto* f = new QHBoxLayout(painelEdit8_);
    f->setContentsMargins(0, 0, 0, 0);
    Edit8 = spin(QStringLiteral("Edit8"), 2, 100, 100);
    Edit8->setToolTip(QStringLiteral("Total de números do universo"));
    f->addWidget(new QLabel(QStringLiteral("Universo:")));
    f->addWidget(Edit8);
    f->addStretch(1);
    connect(Edit8, &QSpinBox::editingFinished, this, &TForm1::Edit8Exit);
    // The universe field sits in row 4, under the first 16 radios, and is shown only for games
    // whose universe can be edited.
    g->addWidget(painelEdit8_, 4, 0, 1, 4);
    return caixa;
}

QWidget* TForm1::montaPainelTrevos() {
    sPanel30 = new QGroupBox;
    sPanel30->setObjectName(QStringLiteral("sPanel30"));
    auto* v = new QVBoxLayout(sPanel30);
    legendaTrevos_ = new QLabel;
    v->addWidget(legendaTrevos_);
    auto* h = new QHBoxLayout;
    // Trevos range from 2 to 9; selecionaModalidade sets the value for each game.
    Edit90 = spin(QStringLiteral("Edit90"), 2, 9, 2);
    Edit90->setToolTip(QStringLiteral("Quantidade total de trevos a apostar"));
    h->addWidget(Edit90);
    h->addStretch(1);
    v->addLayout(h);
    Memo7 = new TSynEdit;
    Memo7->setObjectName(QStringLiteral("Memo7"));
    Memo7->setReadOnly(true);
    Memo7->setMaximumHeight(90);
    connect(Memo7, &TSynEdit::saiuDoEditor, this, &TForm1::Memo1Exit);
    v->addWidget(Memo7);
    // Hidden until a game with a trevo panel is selected.
    sPanel30->setVisible(false);
    return sPanel30;
}

QWidget* TForm1::montaAbaConcursos() {
    sTabSheet21 = new QWidget;
    sTabSheet21->setObjectName(QStringLiteral("sTabSheet21"));
    auto* v = new QVBoxLayout(sTabSheet21);
    painelSorteio_ = new QWidget;
    auto* ps = new QHBoxLayout(painelSorteio_);
    auto* primeiro = new QRadioButton(QStringLiteral("Primeiro sorteio"));
    primeiro->setObjectName(QStringLiteral("sRadioButton1"));
    primeiro->setChecked(true);
    auto* segundo = new QRadioButton(QStringLiteral("Segundo sorteio"));
    segundo->setObjectName(QStringLiteral("sRadioButton2"));
    ps->addWidget(primeiro);
    ps->addWidget(segundo);
    ps->addStretch(1);
    v->addWidget(painelSorteio_);

    sPanel8 = new QGroupBox;
    sPanel8->setObjectName(QStringLiteral("sPanel8"));
    auto* p8 = new QHBoxLayout(sPanel8);
    sLabel11 = new QLabel;
    sLabel11->setObjectName(QStringLiteral("sLabel11"));
    auto* foto = new QLineEdit;
    foto->setObjectName(QStringLiteral("FotoEscudo"));
    p8->addWidget(sLabel11);
    p8->addWidget(foto, 1);
    v->addWidget(sPanel8);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Ganhadores")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor do prêmio (R$)")), 0, 2);
    // The three name arrays line up by index: entry i names the label, winners and prize fields of
    // tier i, placed in grid row i+1 under the header row.
    const char* const rotulos[7] = {"sLabel91", "sLabel92", "sLabel93", "sLabel94", "sLabel95", "sLabel96", "sLabel13"};
    const char* const ganhadores[7] = {"sSpinEdit5", "sSpinEdit6", "sSpinEdit7", "sSpinEdit8",
                                       "sSpinEdit9", "sSpinEdit10", "sSpinEdit11"};
    const char* const valores[7] = {"sCurrencyEdit15", "sCurrencyEdit16", "sCurrencyEdit17", "sCurrencyEdit18",
                                    "sCurrencyEdit19", "sCurrencyEdit20", "sCurrencyEdit8"};
    for (std::size_t i = 0; i < 7; ++i) {
        rotulosRateio_[i] = new QLabel;
        rotulosRateio_[i]->setObjectName(QLatin1StringView(rotulos[i]));
        ganhadores_[i] = spin(QLatin1StringView(ganhadores[i]), 0, 999999, 0);
        valoresRateio_[i] = moeda(QLatin1StringView(valores[i]));
        const int linha = static_cast<int>(i) + 1;
        g->addWidget(rotulosRateio_[i], linha, 0);
        g->addWidget(ganhadores_[i], linha, 1);
        g->addWidget(valoresRateio_[i], linha, 2);
    }
    v->addLayout(g);
    v->addStretch(1);
    return sTabSheet21;
}

QWidget* TForm1::montaAbaConferencia() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("sTabSheet5"));
    auto* f = new QFormLayout(aba);
    MaskEdit1 = new QLineEdit;
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    f->addRow(QStringLiteral("Resultado:"), MaskEdit1);
    sEdit41 = spin(QStringLiteral("sEdit41"), 1, 100, 20);
    f->addRow(QStringLiteral("Total de números que são sorteados"), sEdit41);
    Edit13 = spin(QStringLiteral("Edit13"), 0, 100, 20);
    f->addRow(QStringLiteral("Números variáveis sorteados na simulação"), Edit13);
    // A plain text field, not a spin box, starting at "1000".
    Edit7 = new QLineEdit(QStringLiteral("1000"));
    Edit7->setObjectName(QStringLiteral("Edit7"));
    f->addRow(QStringLiteral("Quantidade de simulações"), Edit7);
    Edit89 = spin(QStringLiteral("Edit89"), 0, 100, 0);
    f->addRow(QStringLiteral("Números fixos sorteados na simulação"), Edit89);
    return aba;
}

QWidget* TForm1::montaAbaImpressao() {
    sTabSheet4 = new QWidget;
    sTabSheet4->setObjectName(QStringLiteral("sTabSheet4"));
    auto* v = new QVBoxLayout(sTabSheet4);
    auto* modelos = new QGroupBox(QStringLiteral("Modelo do volante"));
    auto* m = new QHBoxLayout(modelos);
    const char* const nomes[3] = {"sRadioButton3", "sRadioButton4", "sRadioButton5"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The three model radios get their text and visibility from the game in
        // selecionaModalidade.
        modelos_[i] = new QRadioButton;
        modelos_[i]->setObjectName(QLatin1StringView(nomes[i]));
        m->addWidget(modelos_[i]);
    }
    m->addStretch(1);
    v->addWidget(modelos);
    sCheckBox21 = new QCheckBox(QStringLiteral("Modo A6 no A4"));
    sCheckBox21->setObjectName(QStringLiteral("sCheckBox21"));
    sCheckBox21->setToolTip(QStringLiteral("Imprime no no modo quatro volantes por página. Basta dobrar a página 2 "
                                           "vezes, cortar e levar nas lotéricas para registrar."));
    sCheckBox14 = new QCheckBox(QStringLiteral("Imprimir com aposta espelho"));
    sCheckBox14->setObjectName(QStringLiteral("sCheckBox14"));
    sCheckBox39 = new QCheckBox(QStringLiteral("Impressão econômica"));
    sCheckBox39->setObjectName(QStringLiteral("sCheckBox39"));
    // The mirror option changes the cost, so the value is recomputed on each toggle.
    connect(sCheckBox14, &QCheckBox::toggled, this, [this] { calculavalor(); });
    v->addWidget(sCheckBox21);
    v->addWidget(sCheckBox14);
    v->addWidget(sCheckBox39);
    auto* t = new QHBoxLayout;
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    t->addWidget(new QLabel(QStringLiteral("Teimosinha")));
    t->addWidget(ComboBox2);
    t->addStretch(1);
    v->addLayout(t);
    auto* margens = new QFormLayout;
    // Margins are free text fields, starting at 64 and 0 mm.
    Edit45 = new QLineEdit(QStringLiteral("64"));
    Edit45->setObjectName(QStringLiteral("Edit45"));
    Edit46 = new QLineEdit(QStringLiteral("0"));
    Edit46->setObjectName(QStringLiteral("Edit46"));
    margens->addRow(QStringLiteral("Ajuste da margem do topo (mm)"), Edit45);
    margens->addRow(QStringLiteral("Ajuste da margem esquerda (mm)"), Edit46);
    v->addLayout(margens);
    sButton16 = new QPushButton(QStringLiteral("Salvar Configurações"));
    sButton16->setObjectName(QStringLiteral("sButton16"));
    connect(sButton16, &QPushButton::clicked, this, &TForm1::sButton16Click);
    v->addWidget(sButton16, 0, Qt::AlignLeft);
    v->addStretch(1);
    return sTabSheet4;
}

QWidget* TForm1::montaPrecos() {
    auto* caixa = new QWidget;
    auto* g = new QGridLayout(caixa);
    int i = 0;
    for (const TModalidade& jogo : modalidades()) {
        // Games without a price field are skipped and take no grid cell; i counts only priced
        // games, four per row.
        if (jogo.preco.campo.empty()) continue;
        auto* grupo = new QGroupBox(qs(jogo.preco.grupo));
        auto* h = new QHBoxLayout(grupo);
        auto* campoPreco = moeda(qs(jogo.preco.campo));
        campoPreco->setValue(jogo.preco.padrao);
        connect(campoPreco, &QDoubleSpinBox::valueChanged, this, [this] { calculavalor(); });
        h->addWidget(campoPreco);
        h->addWidget(new QLabel(qs(jogo.preco.minimo)));
        g->addWidget(grupo, i / 4, i % 4);
        // Each price field is paired with its game for later lookup.
        precos_.emplace_back(&jogo, campoPreco);
        ++i;
    }
    return caixa;
}

// ---------------------------------------------------------------- game selection

void TForm1::clicaFiguraJogo(const TModalidade& jogo) {
    // Ignored while busy, so a running operation keeps its game.
    if (ocupado()) return;
    radios_[static_cast<std::size_t>(&jogo - modalidades().data())]->setChecked(true);
    selecionaModalidade(jogo);
    // Statistics of the chosen numbers and the newest contest arrive with the results store.
}

void TForm1::selecionaModalidade(const TModalidade& jogo) {
    // Set first: vinculaGrade, cargamatrizes and the validation below all read modalidade_.
    modalidade_ = &jogo;
    radios_[static_cast<std::size_t>(&jogo - modalidades().data())]->setChecked(true);

    // "Concursos": prize tiers, special panel, draw choice.
    for (std::size_t i = 0; i < rotulosRateio_.size(); ++i) {
        // Tiers past the game's count are hidden; every tier's winners and prize are zeroed.
        const bool usado = i < jogo.rateios.size();
        rotulosRateio_[i]->setText(usado ? qs(legendaRateio(jogo.rateios[i])) : QString());
        for (QWidget* w : {static_cast<QWidget*>(rotulosRateio_[i]), static_cast<QWidget*>(ganhadores_[i]),
                           static_cast<QWidget*>(valoresRateio_[i])})
            w->setVisible(usado);
        ganhadores_[i]->setValue(0);
        valoresRateio_[i]->setValue(0);
    }
    sPanel8->setVisible(!jogo.especial.painel8.empty());
    sLabel11->setText(qs(jogo.especial.painel8));
    painelSorteio_->setVisible(jogo.especial.escolhaSorteio);

    // Left digits shown, digit choice cleared.
    for (int d = 0; d < 10; ++d) esquerda_[static_cast<std::size_t>(d)]->setVisible(d < jogo.algarismosEsquerda);
    seletor_.limpaAlgarismos();
    atualizaAlgarismos();

    // Slip models and print options.
    for (std::size_t i = 0; i < modelos_.size(); ++i) {
        const ModeloVolante& mv = jogo.impressao.modelos[i];
        // A model is shown when the game marks it visible and, if it is marked for after the
        // start, only once inicioConcluido_ is set; an empty legend keeps the old text.
        modelos_[i]->setVisible(mv.visivel && (!mv.aposInicio || inicioConcluido_));
        if (!mv.legenda.empty()) modelos_[i]->setText(qs(mv.legenda));
    }
    // A negative preselection leaves the current model checked.
    if (jogo.impressao.preselecionado >= 0)
        modelos_[static_cast<std::size_t>(jogo.impressao.preselecionado)]->setChecked(true);
    sCheckBox21->setVisible(jogo.impressao.modoA6);
    sCheckBox21->setChecked(false);
    sCheckBox14->setVisible(jogo.impressao.espelho);
    sCheckBox39->setVisible(jogo.impressao.economica);

    // Trevo panel.
    sPanel30->setVisible(!jogo.especial.painelTrevos.empty());
    sPanel30->setProperty("title", qs(jogo.especial.painelTrevos));
    static_cast<QGroupBox*>(sPanel30)->setTitle(qs(jogo.especial.painelTrevos));
    legendaTrevos_->setText(qs(jogo.especial.textoTrevos));
    legendaTrevos_->setVisible(!jogo.especial.textoTrevos.empty());

    // Picture buttons, chooser tab, print tab.
    Image8->setPixmap(figuraJogo(jogo, Image8->size()));
    // Hides only the chosen game's own button, matching figuras_[i] to modalidades()[i].
    for (std::size_t i = 0; i < figuras_.size(); ++i) figuras_[i]->setVisible(&modalidades()[i] != &jogo);
    sPageControl2->setCurrentIndex(jogo.aba == AbaEscolha::Caixa ? 0 : 1);
    // The print tab shows when the game marks it visible, or marks it for after the start and the
    // start is done.
    const bool impressao = jogo.impressao.aba == AbaImpressao::Visivel ||
                           (jogo.impressao.aba == AbaImpressao::AposInicio && inicioConcluido_);
    sPageControl1->setTabVisible(sPageControl1->indexOf(sTabSheet4), impressao);

    painelEdit8_->setVisible(jogo.especial.universoEditavel);
    MaskEdit1->clear();

    ComboBox2->clear();
    for (auto t : jogo.teimosinha) ComboBox2->addItem(qs(t));
    // On a non-editable combo this selects the item "1" when the game lists one.
    ComboBox2->setCurrentText(QStringLiteral("1"));

    // Criterion: bounds, start values, pool.
    Simulacao sim{sEdit41->value(), Edit13->value(), Edit89->value()};
    const SelecaoModalidade sel = kembra::selecionaModalidade(jogo, criterio(), sim, Edit8->value(), Edit90->value());
    aplicandoValidacao_ = true;
    // Ranges come before the values: QSpinBox clamps to its range, so with an old maximum of 20 a
    // new value of 25 would be cut.
    aplicaLimites(sel.limites);
    Edit2->setEnabled(sel.marcadoHabilitado);
    sEdit41->setEnabled(sel.sorteadosHabilitado);
    Edit90->setValue(sel.totalTrevos);
    aplicandoValidacao_ = false;

    // The selector is cleared and given the new universe before the criterion is written.
    seletor_.limpa();
    seletor_.defineUniverso(sel.universo);
    if (jogo.especial.universoEditavel) Edit8->setValue(sel.universo);
    aplicandoValidacao_ = true;
    defineCriterio(sel.criterio);
    sEdit41->setValue(sel.simulacao.sEdit41);
    Edit13->setValue(sel.simulacao.Edit13);
    Edit89->setValue(sel.simulacao.Edit89);
    aplicandoValidacao_ = false;
    // Validation runs after everything is written, then the grid, the matrix list and the price
    // follow the new state.
    testecampos();
    vinculaGrade();
    cargamatrizes();
    calculavalor();
}

void TForm1::Edit8Exit() {
    // Only games with an editable universe react; the cascade may move the universe and the
    // criterion together.
    if (destruindo_ || ocupado() || !modalidade_->especial.universoEditavel) return;
    const CascataUniverso c = cascataUniverso(*modalidade_, Edit8->value(), criterio());
    aplicandoValidacao_ = true;
    Edit8->setValue(c.universo);
    defineCriterio(c.criterio);
    aplicandoValidacao_ = false;
    // The selector and grid take the adjusted universe before validation runs.
    seletor_.defineUniverso(c.universo);
    vinculaGrade();
    testecampos();
}

void TForm1::vinculaGrade() {
    vinculaBotoes(modalidade_->colunasGrade);
    atualizaSeletor();
}

// ---------------------------------------------------------------- criterion

void TForm1::aplicaLimites(const LimitesCriterio& l) {
    const std::pair<QSpinBox*, Intervalo> campos[] = {
        {Edit1, l.apostar}, {Edit2, l.marcado}, {Edit5, l.garantia}, {Edit6, l.condicao}, {Edit10, l.fixo}};
    // Sets the range of five fields; sEdit40 gets no range here.
    for (const auto& [s, i] : campos) s->setRange(i.minimo, i.maximo);
}

void TForm1::defineCriterio(const TCriterio& c) {
    Edit1->setValue(c.apostar);
    Edit2->setValue(c.marcado);
    Edit5->setValue(c.garantia);
    Edit6->setValue(c.condicao);
    Edit10->setValue(c.fixo);
    // sEdit40 holds the prize count, the sixth part of the criterion.
    sEdit40->setValue(c.premios);
}

EntradaValidacao TForm1::entradaValidacao() const {
    EntradaValidacao e;
    // Takes modalidade_ as it is, possibly null; testecampos returns early in that case.
    e.jogo = modalidade_;
    e.outros = Edit8->value();
    e.criterio = criterio();
    e.simulacao = {sEdit41->value(), Edit13->value(), Edit89->value()};
    e.inicioConcluido = inicioConcluido_;
    // The stored matrix of the criterion, read anew at every validation.
    e.leMatriz = [pasta = pastamatrizes](const std::string& nome) { return leInfoMatriz(pasta, nome); };
    return e;
}

void TForm1::testecampos() {
    if (!modalidade_) return;
    aplicaValidacao(kembra::testecampos(entradaValidacao()));
}

double TForm1::calculamteorico() {
    const Minimo m = kembra::calculamteorico(criterio());
    // Shows the minimum's text and returns its S value.
    sLabel78->setText(qs(m.sLabel78));
    return m.S;
}

void TForm1::aplicaValidacao(const ResultadoValidacao& r) {
    aplicandoValidacao_ = true;
    defineCriterio(r.criterio);
    sEdit41->setValue(r.simulacao.sEdit41);
    Edit13->setValue(r.simulacao.Edit13);
    Edit89->setValue(r.simulacao.Edit89);
    aplicandoValidacao_ = false;
    // The grid is rebound only when the universe really changes.
    if (r.universo != seletor_.universo()) {
        seletor_.defineUniverso(r.universo);
        vinculaGrade();
    }
    // Only ever turns sSlider4 on; a result that does not ask leaves it as it is.
    if (r.ligaUsarMatriz) sSlider4->setChecked(true);
    if (r.regular) sCheckBox48->setChecked(false);
    Edit3->setText(qs(r.Edit3));
    Edit3->setCursorPosition(0);
    sButton14->setText(qs(r.sButton14));
    // Each mask is built from the group layout that validation returned for that field.
    MaskEdit1->setInputMask(qs(mascaraQt(r.gruposMaskEdit1)));
    edit9->setInputMask(qs(mascaraQt(r.gruposEdit9)));
    edit11->setInputMask(qs(mascaraQt(r.gruposEdit11)));
    edit11->setEnabled(r.edit11Habilitado);
    sLabel43->setText(qs(r.matriz.sLabel43));
    sLabel54->setText(qs(r.matriz.sLabel54));
    if (!r.matriz.sLabel1.empty()) defineStatus(qs(r.matriz.sLabel1));
    sLabel61->setText(qs(r.sLabel61));
    sBitBtn13->setVisible(r.sBitBtn13Visivel);
    sLabel80->setText(qs(r.sLabel80));
    sLabel78->setText(qs(r.minimo.sLabel78));
    // The masks clear the fields: write the selection back in its normal form.
    edit9->setText(QString::fromStdString(seletor_.campoVariaveis()));
    edit11->setText(QString::fromStdString(seletor_.campoFixos()));
}

void TForm1::conectaCampoCriterio(QSpinBox* campo, CampoCriterio qual) {
    // The window filters this field's events so eventFilter can record its text on focus in.
    campo->installEventFilter(this);
    connect(campo, &QSpinBox::editingFinished, this, [this, campo, qual] {
        // Ignores exits while closing, busy, during writes by code, or before a game is chosen.
        if (destruindo_ || ocupado() || aplicandoValidacao_ || !modalidade_) return;
        const SaidaCriterio s = saiCriterio(qual, campo->text().toStdString(), valoranterior.toStdString(),
                                            entradaValidacao());
        // Updated before testing s.mudou, so the next exit compares with this text whether or not
        // anything changed.
        valoranterior = campo->text();
        if (!s.mudou) return;
        if (s.limpaMaskEdit1) MaskEdit1->clear();
        // Validation results are written back before the value is recomputed.
        aplicaValidacao(s.validacao);
        calculavalor();
    });
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn)
        if (auto* s = qobject_cast<QSpinBox*>(objeto)) valoranterior = s->text();
    // The event is always passed on, so focus behaves as usual.
    return QMainWindow::eventFilter(objeto, evento);
}

} // namespace kembra
