/*
 * Builds the Loteca closure window on top of JanelaLateral: a 14-match selector of 1/X/2 toggles
 * with team names and shields, closure parameters, counters, result storage and download,
 * conference, and a 14×3 filter-pattern grid. Every toggle or parameter change ends in
 * recontaseletor, which recounts the marks and enables Gerar only when all 14 matches are marked
 * and nothing is generating. Results are text files in the work folder's Loteca folder.
 * carregaConcurso reads the file for the spin box's contest, and each download writes that file
 * and then reloads it. Shields are PNG files in Escudos, looked up again whenever names change.
 */
#include "app/janelas/lotecajanela.h"

#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "platform/apilaterais.h"
#include "platform/download.h"
#include "platform/texto.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kembra {

namespace {

// The shield labels and the scaled images share this size, so pictures and placeholders line up at
// 36×36.
constexpr int kTamanhoEscudo = 36;

// Maps column 0 to "1", 1 to "X" and anything else to "2".
QString colunaTexto(int c) {
    return c == 0 ? QStringLiteral("1") : c == 1 ? QStringLiteral("X") : QStringLiteral("2");
}

// Placeholder for teams without a shield file: a light grey circle inset 2 pixels, built once
// through the static in atualizaEscudos.
QPixmap escudoPadrao() {
    QPixmap p(kTamanhoEscudo, kTamanhoEscudo);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0xdd, 0xdd, 0xdd));
    g.setPen(QColor(0x99, 0x99, 0x99));
    g.drawEllipse(2, 2, kTamanhoEscudo - 4, kTamanhoEscudo - 4);
    return p;
}

// Checkable 34×28 button, white when off and filled with the given colour in bold when checked.
// The selector uses green and the filter grid uses sky blue.
QToolButton* botaoMarca(const QString& nome, const QString& texto, const QString& cor) {
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setText(texto);
    b->setCheckable(true);
    b->setFixedSize(34, 28);
    b->setStyleSheet(QStringLiteral("QToolButton{background:white;border:1px solid #888}"
                                    "QToolButton:checked{background:%1;font-weight:bold}")
                         .arg(cor));
    return b;
}

// Converts widget text to UTF-8 std::string for the kembra:: free functions.
std::string texto(const QString& s) {
    return s.toStdString();
}

} // namespace

LotecaJanela::LotecaJanela(LigacaoLateral& principal, QWidget* parent)
    : JanelaLateral(principal,
                    {QStringLiteral("KEMBRA - Fechamento para a LOTECA"), int(kLarguraLoteca),
                     kExtensaoLoteca, QStringLiteral("Filtro Loteca (*.loteca)"), kJogosLoteca, "sLabel5",
                     "sLabel7", "sLabel9", "sLabel10", false, false, false},
                    parent) {
    setObjectName(QStringLiteral("TFormLoteca"));
    // Runs before any layout work, because the layouts below add contador_, barra_, bilhetes_,
    // relatorio_, painelFiltro_, identificacao_ and botaoParar_, none of which this constructor
    // creates.
    criaComuns();
    // "Gerar" follows the marks again once generation gave the controls back.
    connect(this, &JanelaLateral::geracaoTerminada, this, &LotecaJanela::recontaseletor);

    // Selector: one row per match.
    auto* jogos = new QWidget;
    auto* gj = new QGridLayout(jogos);
    gj->setVerticalSpacing(4);
    // Match j owns team fields and shields 2j and 2j+1, and toggles 3j to 3j+2 for 1, X and 2. For
    // j = 4 that is teams 8 and 9 and toggles 12 to 14. marcadores_ receives the toggles in this
    // same order.
    for (int j = 0; j < kJogosLoteca; ++j) {
        const int linha = j;
        gj->addWidget(new QLabel(QString::number(j + 1)), linha, 0);
        for (int t = 0; t < 2; ++t) {
            const int k = 2 * j + t;
            times_[k] = campoTexto(qPrintable(QStringLiteral("EditTime%1").arg(k + 1)));
            times_[k]->setMinimumWidth(120);
            escudos_[k] = new QLabel;
            escudos_[k]->setObjectName(QStringLiteral("Escudo%1").arg(k + 1));
            escudos_[k]->setFixedSize(kTamanhoEscudo, kTamanhoEscudo);
            // After an edit the name loses its accents and becomes its own tooltip. The shields
            // are then looked up again, since the shield file name comes from the team name.
            connect(times_[k], &QLineEdit::editingFinished, this, [this, k] {
                const QString nome = QString::fromStdString(removeacentos(texto(times_[k]->text())));
                times_[k]->setText(nome);
                times_[k]->setToolTip(nome);
                atualizaEscudos();
            });
        }
        gj->addWidget(times_[2 * j], linha, 1);
        gj->addWidget(escudos_[2 * j], linha, 2);
        for (int c = 0; c < 3; ++c) {
            const int n = 3 * j + c;
            botoes_[n] = botaoMarca(QStringLiteral("sSpeedButton%1").arg(n + 1), colunaTexto(c),
                                    QStringLiteral("#3c8d3c"));
            connect(botoes_[n], &QToolButton::toggled, this, [this] { recontaseletor(); });
            marcadores_.push_back(botoes_[n]);
            gj->addWidget(botoes_[n], linha, 3 + c);
        }
        gj->addWidget(escudos_[2 * j + 1], linha, 6);
        gj->addWidget(times_[2 * j + 1], linha, 7);
    }
    // The selector scrolls inside an area at least 480 pixels wide. Toggling ocultarEscudos_
    // scrolls it back to the top.
    rolagem_ = new QScrollArea;
    rolagem_->setObjectName(QStringLiteral("ScrollBox1"));
    rolagem_->setWidget(jogos);
    rolagem_->setWidgetResizable(true);
    rolagem_->setMinimumWidth(480);

    // Closure parameters.
    const auto aposLimites = [this] { recontaseletor(); };
    // Duplos and triplos are adjusted as a pair. A typed duplos value goes to ajustaDuplos
    // together with the current triplos; the adjusted triplos is written to the other field and
    // the adjusted duplos is what this field keeps. Triplos does the mirror image, so each edit
    // leaves a pair the ajusta functions returned.
    duplos_ = campoInteiro(
        "Edit1", 1,
        [this](int d) {
            const auto l = ajustaDuplos(d, valorDe(triplos_));
            defineValor(triplos_, l.triplos);
            return l.duplos;
        },
        aposLimites);
    triplos_ = campoInteiro(
        "Edit2", 0,
        [this](int t) {
            const auto l = ajustaTriplos(valorDe(duplos_), t);
            defineValor(duplos_, l.duplos);
            return l.triplos;
        },
        aposLimites);
    // Garantia keeps only what ajustaGarantiaLoteca returns for the typed value.
    garantia_ = campoInteiro("Edit11", 10, ajustaGarantiaLoteca, aposLimites);
    // Condição keeps any value typed, but each change re-runs ajustaGarantiaLoteca on the current
    // guarantee and then recounts.
    condicao_ = campoInteiro(
        "Edit3", 14, [](int c) { return c; },
        [this] {
            defineValor(garantia_, ajustaGarantiaLoteca(valorDe(garantia_)));
            recontaseletor();
        });
    naoLimpar_ = caixa("sCheckBox43", QStringLiteral("Não limpar fechamento"));
    ativarFiltro_ = caixa("sCheckBox1", QStringLiteral("Ativar Filtro"));
    auto* marcacao = new QGroupBox(QStringLiteral("Marcação dos Bilhetes"));
    auto* fm = new QGridLayout(marcacao);
    fm->addWidget(new QLabel(QStringLiteral("Duplos")), 0, 0);
    fm->addWidget(duplos_, 0, 1);
    fm->addWidget(new QLabel(QStringLiteral("Triplos")), 0, 2);
    fm->addWidget(triplos_, 0, 3);
    fm->addWidget(new QLabel(QStringLiteral("Garantia >=")), 1, 0);
    fm->addWidget(garantia_, 1, 1);
    fm->addWidget(new QLabel(QStringLiteral("Condição")), 1, 2);
    fm->addWidget(condicao_, 1, 3);
    fm->addWidget(naoLimpar_, 2, 0, 1, 4);
    fm->addWidget(ativarFiltro_, 3, 0, 1, 4);

    // The counters start at zero and are rewritten by each recontaseletor call.
    simples_ = rotulo("Label10", QStringLiteral("0"));
    duplosContados_ = rotulo("Label11", QStringLiteral("0"));
    triplosContados_ = rotulo("Label12", QStringLiteral("0"));
    marcados_ = rotulo("Label48", QStringLiteral("0"));
    combinacoes_ = rotulo("Label16", QStringLiteral("0"));
    validacao_ = rotulo("Label45", QString());
    auto* contagem = new QFormLayout;
    contagem->addRow(QStringLiteral("Simples:"), simples_);
    contagem->addRow(QStringLiteral("Duplos:"), duplosContados_);
    contagem->addRow(QStringLiteral("Triplos:"), triplosContados_);
    contagem->addRow(QStringLiteral("Total de jogos marcados:"), marcados_);
    contagem->addRow(QStringLiteral("Total de combinações possíveis:"), combinacoes_);
    contagem->addRow(QStringLiteral("Validação de jogos marcados:"), validacao_);
    contagem->addRow(QStringLiteral("Bilhetes:"), contador_);

    gerar_ = botao("sButton2", QStringLiteral("Gerar Fechamento"));
    sortear_ = botao("sButton3", QStringLiteral("Sortear Bilhete"));
    limpar_ = botao("sButton4", QStringLiteral("Limpar Bilhete"));
    auto* abrir = botao("sButton6", QStringLiteral("Abrir Fechamento"));
    auto* salvar = botao("sButton7", QStringLiteral("Salvar Fechamento"));
    imprimir_ = botao("sButton8", QStringLiteral("Imprimir Fechamento"));
    ocultarEscudos_ = caixa("sCheckBox2", QStringLiteral("Ocultar escudos"));
    connect(gerar_, &QPushButton::clicked, this, &LotecaJanela::gera);
    connect(sortear_, &QPushButton::clicked, this, &LotecaJanela::sorteiaBilhete);
    connect(limpar_, &QPushButton::clicked, this, &LotecaJanela::limpaBilhete);
    connect(abrir, &QPushButton::clicked, this, &JanelaLateral::abreFechamento);
    connect(salvar, &QPushButton::clicked, this, &JanelaLateral::salvaFechamento);
    connect(imprimir_, &QPushButton::clicked, this, &JanelaLateral::imprime);
    // Scrolls back to the top, then hides or shows all 28 shields together.
    connect(ocultarEscudos_, &QCheckBox::toggled, this, [this](bool ocultar) {
        rolagem_->verticalScrollBar()->setValue(0);
        for (auto* e : escudos_)
            e->setVisible(!ocultar);
    });
    // botaoParar_ comes from the base class; only its object name is set here.
    botaoParar_->setObjectName(QStringLiteral("sButton1"));

    auto* meio = new QVBoxLayout;
    meio->addWidget(marcacao);
    meio->addLayout(contagem);
    auto* bg = new QGridLayout;
    bg->addWidget(gerar_, 0, 0);
    bg->addWidget(botaoParar_, 0, 1);
    bg->addWidget(sortear_, 1, 0);
    bg->addWidget(limpar_, 1, 1);
    bg->addWidget(abrir, 2, 0);
    bg->addWidget(salvar, 2, 1);
    bg->addWidget(imprimir_, 3, 0);
    bg->addWidget(ocultarEscudos_, 3, 1);
    meio->addLayout(bg);
    auto* linhaIdentificacao = new QHBoxLayout;
    linhaIdentificacao->addWidget(new QLabel(QStringLiteral("Identificação a ser impressa nos bilhetes")));
    linhaIdentificacao->addWidget(identificacao_, 1);
    meio->addLayout(linhaIdentificacao);
    meio->addWidget(barra_);
    meio->addWidget(bilhetes_, 1);

    // Contest result and conference.
    concurso_ = campo("sSpinEdit1", 1, 99999, 1);
    data_ = campoTexto("sMaskEdit1");
    // The mask allows only digits, in groups of two, two and four. An incomplete field is not
    // acceptable input, and salvaResultado then stores an empty date.
    data_->setInputMask(QStringLiteral("99/99/9999;_"));
    estimativa_ = campoTexto("sCurrencyEdit1");
    baixar_ = botao("Baixar", QStringLiteral("Baixar"));
    baixarAtual_ = botao("sBitBtn10", QStringLiteral("Baixar Atual"));
    salvar_ = botao("sBitBtn11", QStringLiteral("Salvar"));
    apagar_ = botao("sBitBtn13", QStringLiteral("Apagar"));
    // Shown once the access code is typed in "Duplos" (leaving the field then clamps it as usual).
    programacao_ = botao("sBitBtn9", QStringLiteral("Baixar Programação"));
    programacao_->hide();
    connect(duplos_, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Checked on every keystroke, before the field's clamp runs on leaving it. Nothing here
        // hides the button again once it is shown.
        if (t.trimmed() == QLatin1StringView("60427")) programacao_->show();
    });
    connect(programacao_, &QPushButton::clicked, this, &LotecaJanela::baixaProgramacao);
    // valueChanged fires only when the number actually changes. That is why callers compare before
    // setValue, or call carregaConcurso themselves when the number stays the same.
    connect(concurso_, &QSpinBox::valueChanged, this, [this] { carregaConcurso(); });
    connect(baixar_, &QPushButton::clicked, this, &LotecaJanela::baixaResultado);
    connect(baixarAtual_, &QPushButton::clicked, this, &LotecaJanela::baixaAtual);
    connect(salvar_, &QPushButton::clicked, this, &LotecaJanela::salvaResultado);
    connect(apagar_, &QPushButton::clicked, this, &LotecaJanela::apagaResultado);
    painelResultado_ = new QGroupBox(QStringLiteral("Resultado"));
    auto* fr = new QGridLayout(painelResultado_);
    fr->addWidget(new QLabel(QStringLiteral("Concurso:")), 0, 0);
    fr->addWidget(concurso_, 0, 1);
    fr->addWidget(new QLabel(QStringLiteral("Data:")), 1, 0);
    fr->addWidget(data_, 1, 1);
    fr->addWidget(new QLabel(QStringLiteral("Estimativa de prêmio:")), 2, 0);
    fr->addWidget(estimativa_, 2, 1);
    fr->addWidget(baixar_, 3, 0);
    fr->addWidget(salvar_, 3, 1);
    fr->addWidget(baixarAtual_, 4, 0);
    fr->addWidget(apagar_, 4, 1);
    fr->addWidget(programacao_, 5, 0, 1, 2);

    usarResultado_ = caixa("sCheckBox44", QStringLiteral("Usar resultado abaixo para conferir"));
    resultado_ = campoTexto("MaskEdit1");
    // The text is capped at 56 characters. The field is editable only while usarResultado_ is
    // checked, through the toggled connection below.
    resultado_->setMaxLength(56);
    resultado_->setEnabled(false);
    resultado_->setFont(bilhetes_->font());
    connect(usarResultado_, &QCheckBox::toggled, resultado_, &QWidget::setEnabled);
    auto* transportar = botao("sBitBtn12", QStringLiteral("Transportar seletor para conferência"));
    auto* conferir = botao("sButton5", QStringLiteral("Simular / Conferir"));
    connect(transportar, &QPushButton::clicked, this, &LotecaJanela::transportaSeletor);
    connect(conferir, &QPushButton::clicked, this, &LotecaJanela::confere);
    auto* direita = new QVBoxLayout;
    direita->addWidget(painelResultado_);
    direita->addWidget(usarResultado_);
    direita->addWidget(resultado_);
    direita->addWidget(transportar);
    direita->addWidget(conferir);
    direita->addWidget(relatorio_, 1);

    // The selector, the parameters and the result column share the tab width in the ratio 3:2:2.
    auto* fechamento = new QWidget;
    auto* hf = new QHBoxLayout(fechamento);
    hf->addWidget(rolagem_, 3);
    hf->addLayout(meio, 2);
    hf->addLayout(direita, 2);

    // Filter editor: the 14 × 3 pattern grid beside the shared list.
    auto* editor = new QWidget;
    auto* he = new QHBoxLayout(editor);
    // Grid cell n = 3j + c uses the same numbering as botoes_, but these toggles only build filter
    // patterns and never trigger a recount.
    auto* grade = new QGridLayout;
    for (int j = 0; j < kJogosLoteca; ++j) {
        grade->addWidget(new QLabel(QString::number(j + 1)), j, 0);
        for (int c = 0; c < 3; ++c) {
            const int n = 3 * j + c;
            grade_[n] =
                botaoMarca(QStringLiteral("Grade%1").arg(n + 1), colunaTexto(c), QStringLiteral("#87ceeb"));
            grade->addWidget(grade_[n], j, 1 + c);
        }
    }
    auto* limparGrade = botao("sButton9", QStringLiteral("Limpar Seletor"));
    // Clears only the pattern grid; the selector marks stay.
    connect(limparGrade, &QPushButton::clicked, this, [this] {
        for (auto* g : grade_)
            g->setChecked(false);
    });
    grade->addWidget(limparGrade, kJogosLoteca, 0, 1, 4);
    he->addLayout(grade);
    he->addWidget(painelFiltro_, 1);

    auto* abas = new QTabWidget;
    abas->setObjectName(QStringLiteral("sPageControl1"));
    abas->addTab(fechamento, QStringLiteral("Fechamento"));
    abas->addTab(editor, QStringLiteral("Editor de Filtros da Loteca"));
    auto* raiz = new QVBoxLayout(this);
    auto* banner = new QLabel(QStringLiteral("Módulo para Fechamento da LOTECA - Grátis e Completo"));
    banner->setObjectName(QStringLiteral("sLabelBanner"));
    banner->setStyleSheet(QStringLiteral("font-size:15px;font-weight:bold"));
    raiz->addWidget(banner);
    raiz->addWidget(abas, 1);
    resize(1300, 700);

    // The first pass shows placeholder shields and the "Marque 14 jogos." warning before any
    // input.
    atualizaEscudos();
    recontaseletor();
}

// ORs a ticket into the current marks, so existing marks stay; cells already marked stay
// unchanged.
void LotecaJanela::marcaSeletorCom(const Mascara& bilhete) {
    Mascara m = marcas();
    m |= bilhete;
    defineMarcas(m);
}

// Rewrites the six counters from one count of the current marks.
void LotecaJanela::recontaseletor() {
    const auto c = kembra::recontaseletor(marcas());
    simples_->setText(QString::number(c.simples));
    duplosContados_->setText(QString::number(c.duplos));
    triplosContados_->setText(QString::number(c.triplos));
    marcados_->setText(QString::number(c.marcados));
    combinacoes_->setText(QString::number(c.combinacoes));
    const bool ok = c.marcados == kJogosLoteca;
    validacao_->setText(ok ? QStringLiteral("Ok.") : QStringLiteral("Marque 14 jogos."));
    validacao_->setStyleSheet(ok ? QString() : QStringLiteral("color:red"));
    // Gerar needs all 14 matches marked and no run in progress; geracaoTerminada calls this again
    // once the controls are released.
    gerar_->setEnabled(ok && !gerando());
}

// The default file name is built from the four parameters and the same counts shown on screen.
QString LotecaJanela::nomePadraoFechamento() const {
    return QString::fromStdString(nomePadraoLoteca(valorDe(duplos_), valorDe(triplos_), valorDe(garantia_),
                                                   valorDe(condicao_), kembra::recontaseletor(marcas())));
}

// Writes the 42 cells as X when checked and 0 otherwise, with a space after each match. With only
// match 1's X checked this gives "0X0 " followed by 13 groups of "000 ", including the trailing
// space.
std::string LotecaJanela::padraoDoEditor() const {
    std::string p;
    for (int n = 0; n < 42; ++n) {
        p += grade_[n]->isChecked() ? 'X' : '0';
        if (n % 3 == 2) p += ' ';
    }
    return p;
}

// padraoLoteca returns an optional mask. If it is empty every cell is cleared; otherwise cell n
// shows bit n + 1, so bits count from 1.
void LotecaJanela::mostraPadrao(const std::string& padrao) {
    const auto m = padraoLoteca(padrao);
    for (int n = 0; n < 42; ++n)
        grade_[n]->setChecked(m && m->tem(n + 1));
}

// The base class disables these widgets during a run: buttons, parameters, result panel and both
// checkboxes, with all 42 selector toggles appended at the end.
std::vector<QWidget*> LotecaJanela::travadosNaGeracao() const {
    std::vector<QWidget*> campos{gerar_,    sortear_,  limpar_,          duplos_,    triplos_,
                                 garantia_, condicao_, painelResultado_, naoLimpar_, ativarFiltro_};
    campos.insert(campos.end(), botoes_.begin(), botoes_.end());
    return campos;
}

// Stops silently if a run is active or fewer than 14 matches are marked, and stops with a warning
// if faltaParaLoteca returns text.
void LotecaJanela::gera() {
    if (gerando()) return;
    const Mascara m = marcas();
    const auto contagem = kembra::recontaseletor(m);
    if (contagem.marcados != kJogosLoteca) return;
    const int duplos = valorDe(duplos_), triplos = valorDe(triplos_), garantia = valorDe(garantia_);
    if (const auto falta = faltaParaLoteca(m, duplos, triplos); !falta.empty()) {
        dialogos::aviso(this, QString::fromStdString(falta));
        return;
    }
    // The lambda captures the marks and parameters by value, so later edits in the window do not
    // reach a running generation. The combination count and both checkbox states go to
    // iniciaGeracao.
    iniciaGeracao(
        [=](const FiltroLateral* f, Aleatorio& rng, std::vector<Mascara>& b, const std::atomic<bool>& parar,
            ProgressoLateral& p) { geraLoteca(m, duplos, triplos, garantia, f, rng, b, parar, &p); },
        contagem.combinacoes, ativarFiltro_->isChecked(), naoLimpar_->isChecked());
}

// Picks one column per match with rng_->entre(0, 2) and replaces all marks with that ticket; team
// names are left as they are.
void LotecaJanela::sorteiaBilhete() {
    Mascara m;
    for (int j = 0; j < kJogosLoteca; ++j)
        m.marca(kRegrasLoteca.bit(j, rng_->entre(0, 2)));
    defineMarcas(m);
}

// Clears names, tooltips and marks; atualizaEscudos then shows the placeholder for every empty
// name.
void LotecaJanela::limpaBilhete() {
    for (auto* t : times_) {
        t->clear();
        t->setToolTip({});
    }
    defineMarcas({});
    atualizaEscudos();
}

// Copies the selector into the result field as text and checks the box, which enables the field
// through its toggled connection.
void LotecaJanela::transportaSeletor() {
    resultado_->setText(QString::fromStdString(textoSeletorLoteca(marcas())));
    usarResultado_->setChecked(true);
}

void LotecaJanela::confere() {
    const Mascara m = marcas();
    if (kembra::recontaseletor(m).marcados != kJogosLoteca) {
        dialogos::mensagem(this, QStringLiteral("Falta marcar os 14 jogos."));
        return;
    }
    // With the box off the result is simulated. sorteiaResultado draws a column per match from
    // selecaoDe of the marks, and the drawn column indices are turned into a mask and a ticket
    // text.
    const bool simulado = !usarResultado_->isChecked();
    Mascara r;
    std::string textoR;
    if (simulado) {
        const auto v = sorteiaResultado(selecaoDe(kRegrasLoteca, m), *rng_);
        for (int j = 0; j < kJogosLoteca; ++j)
            r.marca(kRegrasLoteca.bit(j, v[static_cast<std::size_t>(j)]));
        textoR = textoBilheteLoteca(r);
    } else {
        const auto lido = leResultadoLoteca(texto(resultado_->text()));
        // A result text that cannot be parsed shows the parser's error and stops before any
        // report.
        if (!lido.resultado) {
            dialogos::aviso(this, QString::fromStdString(lido.erro));
            return;
        }
        r = *lido.resultado;
        textoR = texto(resultado_->text());
    }
    // Both paths pass the current tickets, the result text, the result mask and the simulated flag
    // to conferenciaLoteca.
    mostraRelatorio(conferenciaLoteca(bilhetes(), textoR, r, simulado));
}

// Contest results.

QString LotecaJanela::caminhoResultado(int concurso) const {
    // Contest 123 maps to Loteca/Resultado_123.txt under the work folder, with no zero padding.
    return QDir(principal_.pastaTrabalho()).filePath(QStringLiteral("Loteca/Resultado_%1.txt").arg(concurso));
}

QString LotecaJanela::pastaEscudos() const {
    return QDir(principal_.pastaTrabalho()).filePath(QStringLiteral("Escudos"));
}

// A negative column leaves that match unmarked. Names, date and estimate are copied as they are,
// and the marks replace the current ones entirely.
void LotecaJanela::preencheComResultado(const ResultadoLoteca& r) {
    Mascara m;
    for (int j = 0; j < kJogosLoteca; ++j) {
        if (r.coluna[static_cast<std::size_t>(j)] >= 0)
            m.marca(kRegrasLoteca.bit(j, r.coluna[static_cast<std::size_t>(j)]));
        for (int t = 0; t < 2; ++t) {
            const QString nome =
                QString::fromStdString((t == 0 ? r.time1 : r.time2)[static_cast<std::size_t>(j)]);
            times_[2 * j + t]->setText(nome);
            times_[2 * j + t]->setToolTip(nome);
        }
    }
    data_->setText(QString::fromStdString(r.data));
    estimativa_->setText(QString::fromStdString(r.estimativa));
    defineMarcas(m);
}

// Apagar is enabled only when the file exists, and Baixar only when it does not. A missing file
// still sends an empty line list through leArquivoResultadoLoteca, and whatever that returns fills
// the fields; the date is then cleared.
void LotecaJanela::carregaConcurso() {
    const QString arquivo = caminhoResultado(concurso_->value());
    QStringList linhas;
    const bool existe = QFileInfo::exists(arquivo);
    apagar_->setEnabled(existe);
    baixar_->setEnabled(!existe);
    // A file that cannot be read shows what it holds so far: nothing.
    if (existe) leArquivoTexto(arquivo, linhas);
    std::vector<std::string> v;
    for (const auto& l : linhas)
        v.push_back(texto(l));
    preencheComResultado(leArquivoResultadoLoteca(v));
    if (!existe) data_->clear();
    atualizaEscudos();
    recontaseletor();
}

// Asks before overwriting. Names are trimmed, and the current marks are saved as the result cells
// together with date, estimate and names.
void LotecaJanela::salvaResultado() {
    const QString arquivo = caminhoResultado(concurso_->value());
    if (QFileInfo::exists(arquivo) &&
        !dialogos::confirma(this, QStringLiteral("Arquivo já existe. Deseja substituir?")))
        return;
    ResultadoLoteca r;
    r.concurso = concurso_->value();
    r.data = data_->hasAcceptableInput() ? texto(data_->text()) : std::string(); // an empty mask reads "//"
    r.estimativa = texto(estimativa_->text());
    for (std::size_t j = 0; j < kJogosLoteca; ++j) {
        r.time1[j] = texto(times_[2 * j]->text().trimmed());
        r.time2[j] = texto(times_[2 * j + 1]->text().trimmed());
    }
    const Mascara celulas = marcas();
    QStringList linhas;
    for (const auto& l : linhasResultadoLoteca(r, &celulas))
        linhas << QString::fromStdString(l);
    // Creates the Loteca folder if needed, since writing does not create it.
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    if (!gravaArquivoTexto(arquivo, linhas)) {
        dialogos::erro(
            this, QStringLiteral("Erro ao tentar gravar o arquivo %1. Verifique as permissões de escrita "
                                 "no arquivo informado e tente novamente.")
                      .arg(arquivo));
        return;
    }
    // Reloading re-reads what was written and flips Apagar and Baixar to match the new file.
    carregaConcurso();
}

// A failed removal, such as a missing file, shows an error. The reload runs in either case to
// resync buttons and fields.
void LotecaJanela::apagaResultado() {
    const QString arquivo = caminhoResultado(concurso_->value());
    if (!QFile::remove(arquivo))
        dialogos::erro(this, QStringLiteral("Erro ao apagar o arquivo %1").arg(arquivo));
    carregaConcurso();
}

// For each of the 28 names, nomeArquivoEscudo gives the PNG name in Escudos. An empty name,
// missing file or failed load falls back to the placeholder. Loaded images are scaled to fit 36×36
// with their aspect ratio kept.
void LotecaJanela::atualizaEscudos() {
    static const QPixmap padrao = escudoPadrao();
    for (int k = 0; k < 28; ++k) {
        const std::string nome = nomeArquivoEscudo(texto(times_[k]->text()));
        const QString arquivo =
            QDir(pastaEscudos()).filePath(QString::fromStdString(nome) + QStringLiteral(".png"));
        QPixmap p;
        if (!nome.empty() && QFileInfo::exists(arquivo) && p.load(arquivo))
            escudos_[k]->setPixmap(
                p.scaled(kTamanhoEscudo, kTamanhoEscudo, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else
            escudos_[k]->setPixmap(padrao);
    }
}

// Reads the downloaded JSON and deletes it after reading, whatever the parse gives. It returns
// false on an unreadable file, a parse failure, an answer for a contest other than the one
// requested, or a failed write. Unlike salvaResultado, no selector marks are passed to
// linhasResultadoLoteca.
bool LotecaJanela::gravaResultadoDaApi(const QString& json, std::optional<int> concurso) {
    QFile f(json);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const auto r = resultadoLotecaDaApi(f.readAll());
    f.close();
    QFile::remove(json);
    if (!r || (concurso && r->concurso != *concurso)) return false;
    QStringList linhas;
    for (const auto& l : linhasResultadoLoteca(*r))
        linhas << QString::fromStdString(l);
    if (!gravaArquivoTexto(caminhoResultado(r->concurso), linhas)) return false;
    // If the spin box already shows this number no signal fires. The callers' own carregaConcurso
    // then does the load.
    if (concurso_->value() != r->concurso) concurso_->setValue(r->concurso); // loads it
    return true;
}

// Creates the Loteca and Escudos folders first, then downloads the site's file for the contest
// straight to its result path.
void LotecaJanela::baixaResultado() {
    if (gerando()) return;
    const int n = concurso_->value();
    QDir(principal_.pastaTrabalho()).mkpath(QStringLiteral("Loteca"));
    QDir(principal_.pastaTrabalho()).mkpath(QStringLiteral("Escudos"));
    const QString arquivo = caminhoResultado(n);
    baixaEmSequencia({{url(Origem::Site, caminhoLotecaResultado(n)), arquivo}},
                     [this, n, arquivo](std::vector<bool> ok) {
                         // A single download was queued, so the first flag is its only flag. On
                         // success the new file is loaded and the shields are fetched.
                         if (ok.front()) {
                             carregaConcurso();
                             baixaEscudos();
                             return;
                         }
                         // The product's site failed: the operator's API answers the same contest.
                         const QString json = arquivo + QStringLiteral(".json");
                         baixaEmSequencia({{url(Origem::ApiOperador, caminhoApiLoteca(n)), json}},
                                          [this, n, json](std::vector<bool>) {
                                              if (!gravaResultadoDaApi(json, n)) {
                                                  dialogos::informacao(this, kMensagemErroDownload);
                                                  return;
                                              }
                                              carregaConcurso();
                                              baixaEscudos();
                                          });
                     });
}

void LotecaJanela::baixaAtual() {
    if (gerando()) return;
    const QString pasta = QDir(principal_.pastaTrabalho()).filePath(QStringLiteral("Loteca"));
    QDir().mkpath(pasta);
    const QString atual = QDir(pasta).filePath(QStringLiteral("atual.txt"));
    baixaEmSequencia({{url(Origem::Site, caminhoLotecaAtual()), atual}}, [this, pasta](std::vector<bool> ok) {
        QStringList linhas;
        bool numero = false;
        int n = 0;
        // The first trimmed line must parse as a positive integer. For example, "1234" moves the
        // spin box to 1234 and baixaResultado fetches it. An empty, non-numeric or zero line falls
        // back to the API.
        if (ok.front() && leArquivoTexto(QDir(pasta).filePath(QStringLiteral("atual.txt")), linhas) &&
            !linhas.isEmpty())
            n = linhas.front().trimmed().toInt(&numero);
        if (numero && n > 0) {
            concurso_->setValue(n);
            baixaResultado();
            return;
        }
        // Without the product's file, the newest contest the operator's API knows.
        const QString json = QDir(pasta).filePath(QStringLiteral("atual.json"));
        // Without a contest number the API's latest result is accepted whatever its number.
        // gravaResultadoDaApi then moves the spin box to it.
        baixaEmSequencia({{url(Origem::ApiOperador, caminhoApiLoteca()), json}},
                         [this, json](std::vector<bool>) {
                             if (!gravaResultadoDaApi(json, std::nullopt)) {
                                 dialogos::informacao(this, kMensagemErroDownload);
                                 return;
                             }
                             carregaConcurso();
                             baixaEscudos();
                         });
    });
}

void LotecaJanela::baixaProgramacao() {
    if (gerando()) return;
    const QString arquivo =
        QDir(principal_.pastaTrabalho()).filePath(QStringLiteral("Kembra_Results/LotecaProg.htm"));
    baixaEmSequencia({{url(Origem::SiteLegado, caminhoLotecaProgramacao()), arquivo}},
                     [this, arquivo](std::vector<bool>) {
                         QStringList linhas;
                         std::vector<std::string> v;
                         if (leArquivoTexto(arquivo, linhas))
                             for (const auto& l : linhas)
                                 v.push_back(texto(l));
                         // Counts as a failure only when neither a contest number nor any team
                         // name was parsed from the downloaded page.
                         const auto p = leProgramacaoLoteca(v);
                         if (p.concurso <= 0 && p.times.empty()) {
                             dialogos::informacao(this, kMensagemErroDownload);
                             return;
                         }
                         // The contest is set first, which loads its saved file through
                         // valueChanged. The parsed names then overwrite the fields from index 0,
                         // and only the shield display is refreshed, with no shield download.
                         if (p.concurso > 0) concurso_->setValue(p.concurso);
                         for (std::size_t k = 0; k < p.times.size(); ++k) {
                             times_[k]->setText(QString::fromStdString(p.times[k]));
                             times_[k]->setToolTip(times_[k]->text());
                         }
                         atualizaEscudos();
                     });
}

void LotecaJanela::baixaEscudos() {
    std::vector<Download> lista;
    QStringList vistos;
    for (auto* t : times_) {
        const std::string nome = nomeArquivoEscudo(texto(t->text()));
        const QString q = QString::fromStdString(nome);
        // Duplicate file names are skipped, so two teams that share a shield give one download.
        // Shields already on disk are never downloaded again.
        if (nome.empty() || vistos.contains(q)) continue;
        vistos << q;
        const QString arquivo = QDir(pastaEscudos()).filePath(q + QStringLiteral(".png"));
        if (!QFileInfo::exists(arquivo)) lista.push_back({url(Origem::Site, caminhoEscudo(nome)), arquivo});
    }
    // The shield display is refreshed once the queue ends, whichever downloads succeeded.
    baixaEmSequencia(std::move(lista), [this](std::vector<bool>) { atualizaEscudos(); });
}

// Runs its body only on the first show. It reads Loteca/atual.txt left by an earlier download to
// pick the starting contest.
void LotecaJanela::showEvent(QShowEvent* e) {
    JanelaLateral::showEvent(e);
    if (mostrado_) return;
    mostrado_ = true;
    QStringList linhas;
    const QString atual = QDir(principal_.pastaTrabalho()).filePath(QStringLiteral("Loteca/atual.txt"));
    bool ok = false;
    const int n =
        leArquivoTexto(atual, linhas) && !linhas.isEmpty() ? linhas.front().trimmed().toInt(&ok) : 0;
    // Jumping to a new number loads it through valueChanged. If the number is missing, invalid or
    // already shown, the current contest is loaded directly, since setValue with the same value
    // would load nothing.
    if (ok && n > 0 && n != concurso_->value())
        concurso_->setValue(n);
    else
        carregaConcurso();
}

} // namespace kembra
