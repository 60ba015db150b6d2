/*
 * Builds the number-selection tab. It holds a 10×10 grid of number buttons with the trevo panel
 * under it, the game radios with an editable universe, the typed variable and fixed fields with
 * their counters, two rows of digit toggles and six command buttons. The selection itself lives in
 * janela_.seletor(). Each handler changes it there and then redraws from it: atualizaSeletor
 * updates the buttons, counters and fields and emits selecaoMudou, and atualizaAlgarismos updates
 * the digit toggles. vinculaBotoes maps numbers to grid positions using the game's column count,
 * so the grid is rebound whenever the game, universe or ticket is reset. Many handlers do nothing
 * while janela_.executor() is busy.
 */
#include "app/abas/abaseletor.h"

#include "app/abas/paineltrevos.h"
#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/comum/editortexto.h"
#include "core/validacao.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kembra {

namespace {

// Variavel maps to blue and Fixo to red. Livre, and any other state, falls through to the light
// grey style.
const char* estiloDe(Estado e) {
    switch (e) {
    case Estado::Variavel:
        return "QToolButton{background:#1f5fbf;color:white;font-weight:bold;border:1px solid #17468d;}";
    case Estado::Fixo:
        return "QToolButton{background:#c62828;color:white;font-weight:bold;border:1px solid #8e1c1c;}";
    case Estado::Livre:
        break;
    }
    return "QToolButton{background:#f4f4f4;color:#202020;border:1px solid #b8b8b8;}";
}

// Only the first 16 game radios get their own object names; any later game shares
// sRadioButtonJogo.
constexpr int kRadios = 16;
const char* const kNomesRadios[kRadios] = {"sCheckBox7",  "sCheckBox8",    "sCheckBox9",    "sCheckBox10",
                                           "sCheckBox11", "sCheckBox12",   "sCheckBox32",   "sCheckBox41",
                                           "sCheckBox42", "sCheckBox44",   "sCheckBox45",   "sCheckBox46",
                                           "sCheckBox47", "sRadioButton6", "sRadioButton7", "sRadioButton13"};

QString texto(const std::string& s) {
    return QString::fromStdString(s);
}

// A long selection shows its first numbers, not its last, unless the user is typing in the field.
void escreveDoInicio(QLineEdit& campo, const QString& t) {
    campo.setText(t);
    if (!campo.hasFocus()) campo.setCursorPosition(0);
}

} // namespace

AbaSeletor::AbaSeletor(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheet1"));
    auto* conteudo = rolagem(this, new QWidget);
    auto* h = new QHBoxLayout(conteudo);

    painelGrade_ = new QWidget;
    painelGrade_->setObjectName(QStringLiteral("sPanel3"));
    auto* grade = new QGridLayout(painelGrade_);
    grade->setSpacing(2);
    grade->setContentsMargins(0, 0, 0, 0);
    // Positions 1 to 100 fill rows and columns of ten. For example, i = 23 goes to row 2, column
    // 2. Slot 0 of grade_ is never set. A click reads the button's "tag", which is the number
    // vinculaBotoes bound to it, not its position.
    for (int i = 1; i <= 100; ++i) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("sSpeedButton%1").arg(i));
        b->setFixedSize(34, 28);
        grade->addWidget(b, (i - 1) / 10, (i - 1) % 10);
        grade_[static_cast<std::size_t>(i)] = b;
        connect(b, &QToolButton::clicked, this, [this, b] { clicaNumero(b->property("tag").toInt()); });
    }
    auto* colunaGrade = new QVBoxLayout;
    colunaGrade->addWidget(painelGrade_);
    // Under the grid: the trevo games have five rows of numbers, which leaves the room.
    painelTrevos_ = new PainelTrevos(janela_);
    painelTrevos_->setVisible(false);
    connect(painelTrevos_, &PainelTrevos::trevosEditados, this, &AbaSeletor::trevosEditados);
    colunaGrade->addWidget(painelTrevos_);
    colunaGrade->addStretch(1);
    h->addLayout(colunaGrade);

    auto* lado = new QVBoxLayout;
    lado->addWidget(montaRadiosJogos());
    variaveis_ = new QLineEdit;
    variaveis_->setObjectName(QStringLiteral("edit9"));
    variaveis_->setToolTip(QStringLiteral(
        "Digite aqui os números a cercar. São representados pela cor azul no seletor de números."));
    fixos_ = new QLineEdit;
    fixos_->setObjectName(QStringLiteral("edit11"));
    fixos_->setToolTip(QStringLiteral(
        "Digite aqui os números fixos. São representados pela cor vermelha no seletor de números."));
    // Leaving either field applies both, because saiDosNumeros reads the two fields together.
    connect(variaveis_, &QLineEdit::editingFinished, this, &AbaSeletor::saiDosNumeros);
    connect(fixos_, &QLineEdit::editingFinished, this, &AbaSeletor::saiDosNumeros);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Números a cercar:"), variaveis_);
    campos->addRow(QStringLiteral("Números fixos:"), fixos_);
    contaVariaveis_ = rotulo("Label20", QStringLiteral("0"));
    contaFixos_ = rotulo("Label17", QStringLiteral("0"));
    contaTotal_ = rotulo("Label23", QStringLiteral("0"));
    auto* contadores = new QHBoxLayout;
    const std::pair<const char*, QLabel*> rotulos[] = {{"Números a cercar selecionados:", contaVariaveis_},
                                                       {"Números fixos selecionados:", contaFixos_},
                                                       {"Total de números selecionados:", contaTotal_}};
    for (const auto& [legenda, valor] : rotulos) {
        auto* l = new QLabel(QString::fromUtf8(legenda));
        contadores->addWidget(l);
        contadores->addWidget(valor);
        contadores->addSpacing(12);
    }
    contadores->addStretch(1);
    lado->addLayout(campos);
    lado->addLayout(contadores);

    auto* algarismos = new QGridLayout;
    algarismos->addWidget(new QLabel(QStringLiteral("Algarismos da esquerda:")), 0, 0);
    algarismos->addWidget(linhaAlgarismos(true), 0, 1);
    algarismos->addWidget(new QLabel(QStringLiteral("Algarismos da direita:")), 1, 0);
    algarismos->addWidget(linhaAlgarismos(false), 1, 1);
    algarismos->setColumnStretch(2, 1);
    lado->addLayout(algarismos);

    sortearBilhete_ = botao("sButton8", QStringLiteral("&Sortear Bilhete"),
                            QStringLiteral("Preenche o seletor de números aleatoriamente"));
    limparBilhete_ = botao("sButton7", QStringLiteral("&Limpar Bilhete"),
                           QStringLiteral("Limpa o seletor de números a apostar"));
    marcarEspelho_ = botao("sButton41", QStringLiteral("Marcar Espelho"),
                           QStringLiteral("Inverte a seleção das dezenas variáveis selecionadas"));
    limparAlgarismos_ = botao("sBitBtn20", QStringLiteral("Limpar &algarismos"),
                              QStringLiteral("Limpa o seletor de algarismos"));
    verAlgarismos_ =
        botao("sBitBtn21", QStringLiteral("Ver algar&ismos"),
              QStringLiteral("Exibe os algarismos que foram selecionados no Seletor de números"));
    expandirAlgarismos_ =
        botao("sBitBtn22", QStringLiteral("Expandir algarismos"),
              QStringLiteral("Marca os algarismos que foram selecionados no Seletor de números"));
    connect(sortearBilhete_, &QPushButton::clicked, this, &AbaSeletor::sorteiaBilhete);
    connect(limparBilhete_, &QPushButton::clicked, this, &AbaSeletor::limpaBilhete);
    connect(marcarEspelho_, &QPushButton::clicked, this, &AbaSeletor::marcaEspelho);
    connect(limparAlgarismos_, &QPushButton::clicked, this, &AbaSeletor::limpaAlgarismos);
    connect(verAlgarismos_, &QPushButton::clicked, this, &AbaSeletor::mostraAlgarismos);
    connect(expandirAlgarismos_, &QPushButton::clicked, this, &AbaSeletor::expandeAlgarismos);
    auto* comandos = new QGridLayout;
    comandos->addWidget(sortearBilhete_, 0, 0);
    comandos->addWidget(limparBilhete_, 0, 1);
    comandos->addWidget(marcarEspelho_, 0, 2);
    comandos->addWidget(limparAlgarismos_, 1, 0);
    comandos->addWidget(verAlgarismos_, 1, 1);
    comandos->addWidget(expandirAlgarismos_, 1, 2);
    lado->addLayout(comandos);
    lado->addStretch(1);
    h->addLayout(lado, 1);
}

QWidget* AbaSeletor::linhaAlgarismos(bool esquerda) {
    auto* painel = new QWidget;
    painel->setObjectName(esquerda ? QStringLiteral("sPanel15") : QStringLiteral("sPanel16"));
    painel->setToolTip(esquerda ? QStringLiteral("Seletor dos algarismos da esquerda dos números")
                                : QStringLiteral("Seletor dos algarismos da direita dos números"));
    auto* l = new QHBoxLayout(painel);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    for (int d = 0; d < 10; ++d) {
        auto* b = new QToolButton;
        // Left digit buttons are named sSpeedButton103 to 112 and right ones sSpeedButton113 to
        // 122.
        b->setObjectName(QStringLiteral("sSpeedButton%1").arg((esquerda ? 103 : 113) + d));
        b->setText(QString::number(d));
        b->setCheckable(true);
        // The tag mirrors the toggle state: 0 here, and 1 once atualizaAlgarismos finds the digit
        // chosen.
        b->setProperty("tag", 0);
        b->setFixedSize(26, 26);
        b->setStyleSheet(
            QStringLiteral("QToolButton:checked{background:#f2a900;color:black;font-weight:bold;}"));
        l->addWidget(b);
        (esquerda ? esquerda_ : direita_)[static_cast<std::size_t>(d)] = b;
        connect(b, &QToolButton::clicked, this, [this, d, esquerda] { clicaAlgarismo(d, esquerda); });
    }
    l->addStretch(1);
    return painel;
}

QWidget* AbaSeletor::montaRadiosJogos() {
    auto* caixa = new QGroupBox(QStringLiteral("Modalidades"));
    caixa->setObjectName(QStringLiteral("sGroupBox1"));
    auto* g = new QGridLayout(caixa);
    g->setVerticalSpacing(1);
    grupoJogos_ = new QButtonGroup(this);
    const auto jogos = modalidades();
    for (std::size_t i = 0; i < jogos.size(); ++i) {
        const TModalidade& jogo = jogos[i];
        auto* r = new QRadioButton(qs(jogo.nome));
        // The radio's id in the group is the game's index in modalidades().
        r->setObjectName(QLatin1StringView(i < kRadios ? kNomesRadios[i] : "sRadioButtonJogo"));
        grupoJogos_->addButton(r, static_cast<int>(i));
        g->addWidget(r, static_cast<int>(i) / 4, static_cast<int>(i) % 4);
        radios_.push_back(r);
        connect(r, &QRadioButton::clicked, this, [this, &jogo] {
            // While an operation runs, the radio of the window's current game is checked again, so
            // the click has no lasting effect.
            if (ocupado()) {
                // The running operation keeps its game.
                modalidadeSelecionada(janela_.modalidade());
                return;
            }
            janela_.selecionaModalidade(jogo);
        });
    }

    painelUniverso_ = new QWidget;
    auto* f = new QHBoxLayout(painelUniverso_);
    f->setContentsMargins(0, 0, 0, 0);
    universo_ = campo("Edit8", 2, 100, 100);
    universo_->setToolTip(QStringLiteral("Total de números do universo"));
    f->addWidget(new QLabel(QStringLiteral("Universo:")));
    f->addWidget(universo_);
    f->addStretch(1);
    connect(universo_, &QSpinBox::editingFinished, this, &AbaSeletor::saiDoUniverso);
    // The universe row spans all four radio columns on grid row 4.
    g->addWidget(painelUniverso_, 4, 0, 1, 4);
    return caixa;
}

bool AbaSeletor::ocupado() const {
    return janela_.executor().ocupado();
}

std::vector<QWidget*> AbaSeletor::controlesTravados() const {
    // const_cast is needed because the tab itself is in the list. At most the first six game
    // radios are added.
    std::vector<QWidget*> r{const_cast<AbaSeletor*>(this), painelGrade_, limparBilhete_, sortearBilhete_};
    for (std::size_t i = 0; i < 6 && i < radios_.size(); ++i)
        r.push_back(radios_[i]);
    return r;
}

int AbaSeletor::universoOutros() const {
    return universo_->value();
}
void AbaSeletor::defineUniversoOutros(int universo) {
    universo_->setValue(universo);
}
int AbaSeletor::totalTrevos() const {
    return painelTrevos_->totalTrevos();
}
void AbaSeletor::defineTotalTrevos(int total) {
    painelTrevos_->defineTotalTrevos(total);
}
EditorTexto& AbaSeletor::trevos() {
    return painelTrevos_->lista();
}
CriterioTrevos AbaSeletor::criterioTrevos() const {
    return painelTrevos_->criterio();
}

// ---------------------------------------------------------------- game and validation

void AbaSeletor::modalidadeSelecionada(const TModalidade& jogo) {
    // The radio index is the game's offset in the modalidades() array, so jogo must be an element
    // of that array.
    radios_[static_cast<std::size_t>(&jogo - modalidades().data())]->setChecked(true);
    // Left digits shown, digit choice cleared.
    for (int d = 0; d < 10; ++d)
        esquerda_[static_cast<std::size_t>(d)]->setVisible(d < jogo.algarismosEsquerda);
    janela_.seletor().limpaAlgarismos();
    atualizaAlgarismos();
    painelTrevos_->setVisible(PainelTrevos::usadoPor(jogo));
    painelTrevos_->modalidadeSelecionada(jogo);
    painelUniverso_->setVisible(jogo.especial.universoEditavel);
}

void AbaSeletor::aplicaValidacao(const ResultadoValidacao& r) {
    // The masks are built from the group counts that validation reports.
    variaveis_->setInputMask(qs(mascaraQt(r.gruposVariaveis)));
    fixos_->setInputMask(qs(mascaraQt(r.gruposFixos)));
    fixos_->setEnabled(r.fixosHabilitado);
    // The masks clear the fields: write the selection back in its normal form.
    escreveDoInicio(*variaveis_, texto(janela_.seletor().campoVariaveis()));
    escreveDoInicio(*fixos_, texto(janela_.seletor().campoFixos()));
}

void AbaSeletor::saiDoUniverso() {
    if (ocupado() || !janela_.modalidade().especial.universoEditavel) return;
    // The cascade returns the accepted universe along with a criterion adjusted to it. Both are
    // written back, and the grid is rebound because the universe decides which buttons are
    // visible.
    const CascataUniverso c = cascataUniverso(janela_.modalidade(), universo_->value(), janela_.criterio());
    universo_->setValue(c.universo);
    janela_.defineCriterio(c.criterio);
    janela_.seletor().defineUniverso(c.universo);
    atualizaSeletor(true);
    janela_.testecampos();
}

// ---------------------------------------------------------------- grid

void AbaSeletor::vinculaBotoes(int colunas) {
    botoes_.fill(nullptr);
    const int universo = janela_.seletor().universo();
    for (int n = 1; n <= 100; ++n) {
        // Numbers fill colunas columns of the ten-wide grid. For example, with colunas 5, n = 7
        // goes to position ((6 / 5) * 10) + (6 % 5) + 1 = 12, which is row 1, column 1. Any number
        // landing past position 100 gets no button.
        const int posicao = ((n - 1) / colunas) * 10 + (n - 1) % colunas + 1;
        if (posicao > 100) continue;
        QToolButton* b = grade_[static_cast<std::size_t>(posicao)];
        botoes_[static_cast<std::size_t>(n)] = b;
        b->setProperty("tag", n);
        b->setText(qs(doisdigitos(n)));
    }
    // The second pass hides any button whose tag is beyond the universe or belongs to a number now
    // bound elsewhere. Positions skipped by the mapping keep an old tag that fails this test.
    for (int p = 1; p <= 100; ++p) {
        QToolButton* b = grade_[static_cast<std::size_t>(p)];
        const int n = b->property("tag").toInt();
        const bool usado = n >= 1 && n <= universo && botoes_[static_cast<std::size_t>(n)] == b;
        b->setVisible(usado);
        b->setEnabled(usado);
    }
}

void AbaSeletor::atualizaBotao(int numero) {
    // Numbers with no bound button are skipped.
    if (QToolButton* b = botoes_[static_cast<std::size_t>(numero)])
        b->setStyleSheet(QLatin1StringView(estiloDe(janela_.seletor().estado(numero))));
}

void AbaSeletor::atualizaSeletor(bool vincula) {
    // Rebinding happens only when asked for, which is on game, universe or ticket resets; a plain
    // click only restyles.
    if (vincula) vinculaBotoes(janela_.modalidade().colunasGrade);
    const Seletor& s = janela_.seletor();
    for (int n = 1; n <= 100; ++n)
        atualizaBotao(n);
    const int v = s.contaVariaveis();
    const int f = s.contaFixos();
    contaVariaveis_->setText(QString::number(v));
    contaFixos_->setText(QString::number(f));
    contaTotal_->setText(QString::number(v + f));
    escreveDoInicio(*variaveis_, texto(s.campoVariaveis()));
    escreveDoInicio(*fixos_, texto(s.campoFixos()));
    Q_EMIT selecaoMudou();
}

void AbaSeletor::atualizaAlgarismos() {
    const Seletor& s = janela_.seletor();
    for (int d = 0; d < 10; ++d) {
        esquerda_[static_cast<std::size_t>(d)]->setChecked(s.esquerda(d));
        esquerda_[static_cast<std::size_t>(d)]->setProperty("tag", s.esquerda(d) ? 1 : 0);
        direita_[static_cast<std::size_t>(d)]->setChecked(s.direita(d));
        direita_[static_cast<std::size_t>(d)]->setProperty("tag", s.direita(d) ? 1 : 0);
    }
}

void AbaSeletor::clicaNumero(int numero) {
    // Tags outside 1..100 come only from buttons never bound, and those are ignored.
    if (numero < 1 || numero > 100) return;
    const TCriterio c = janela_.criterio();
    // The click uses the criterion's apostar and fixo counts, which the selector needs when
    // deciding the new state.
    janela_.seletor().clica(numero, c.apostar, c.fixo);
    atualizaSeletor();
}

namespace {
// The typed numbers within 1..universo ("00" is 100); the others go to `fora`.
QString dentroDoUniverso(const QString& texto, int universo, QStringList& fora) {
    QStringList dentro;
    for (const QString& grupo : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        int n = grupo.toInt(&ok);
        // For example, with universe 60 the text "07 00 75" keeps "07" and sends "00" (100) and
        // "75" to fora. Non-numeric groups stay in dentro.
        if (ok && n == 0 && grupo.size() == 2) n = 100;
        if (ok && (n < 1 || n > universo))
            fora << grupo;
        else
            dentro << grupo;
    }
    return dentro.join(QLatin1Char(' '));
}
} // namespace

void AbaSeletor::saiDosNumeros() {
    if (ocupado()) return;
    QStringList fora;
    const int universo = janela_.seletor().universo();
    const QString variaveis = dentroDoUniverso(variaveis_->text(), universo, fora);
    const QString fixos = dentroDoUniverso(fixos_->text(), universo, fora);
    // Both fields are applied together after filtering, so a number out of range in either field
    // is never marked.
    janela_.seletor().aplicaCampos(variaveis.toStdString(), fixos.toStdString());
    atualizaSeletor();
    // The warning comes after the redraw and lists the rejected groups from both fields.
    if (!fora.isEmpty())
        dialogos::aviso(this, QStringLiteral("Números fora do universo de 1 a %1 não foram marcados: %2.")
                                  .arg(universo)
                                  .arg(fora.join(QLatin1Char(' '))));
}

void AbaSeletor::limpaBilhete() {
    janela_.seletor().limpa();
    // Rebinding after clearing puts every button back on the current game's layout.
    atualizaSeletor(true);
}

void AbaSeletor::sorteiaBilhete() {
    const TCriterio c = janela_.criterio();
    janela_.seletor().sorteia(janela_.aleatorio(), c.apostar, c.fixo);
    // Both the digit toggles and the grid are redrawn from the selector after the draw.
    atualizaAlgarismos();
    atualizaSeletor();
    // A new ticket comes with new trevos.
    if (!painelTrevos_->isHidden()) painelTrevos_->sorteia();
}

void AbaSeletor::marcaEspelho() {
    if (ocupado()) return;
    // espelha returns the new variable count. apostar is raised to it when the mirror holds more,
    // for example from 6 to 10, and is never lowered.
    const int v = janela_.seletor().espelha();
    atualizaSeletor();
    if (v > janela_.criterio().apostar) {
        TCriterio c = janela_.criterio();
        c.apostar = v;
        janela_.defineCriterio(c);
    }
    janela_.testecampos();
}

void AbaSeletor::clicaAlgarismo(int algarismo, bool esquerda) {
    // Qt has already toggled the button, so redrawing from the selector undoes the click.
    if (ocupado()) {
        atualizaAlgarismos();
        return;
    }
    if (esquerda)
        janela_.seletor().alternaEsquerda(algarismo);
    else
        janela_.seletor().alternaDireita(algarismo);
    atualizaAlgarismos();
    MarcaAlgNoSeletor();
}

void AbaSeletor::MarcaAlgNoSeletor() {
    // marcaAlgNoSeletor may change the criterion's fixo and apostar. Each change is written back
    // on its own and followed by testecampos, and the apostar step rereads the criterion so it
    // keeps the fixo just stored.
    TCriterio c = janela_.criterio();
    const TCriterio antes = c;
    const std::string numeros = janela_.seletor().marcaAlgNoSeletor(c);
    if (c.fixo != antes.fixo) {
        TCriterio f = antes;
        f.fixo = c.fixo;
        janela_.defineCriterio(f);
        janela_.testecampos();
    }
    if (c.apostar != antes.apostar) {
        TCriterio a = janela_.criterio();
        a.apostar = c.apostar;
        janela_.defineCriterio(a);
        janela_.testecampos();
    }
    // Only the field text is set here; the grid is not redrawn.
    variaveis_->setText(texto(numeros));
}

void AbaSeletor::defineNumerosACercar(const QString& numeros) {
    variaveis_->setText(numeros);
}

void AbaSeletor::limpaAlgarismos() {
    janela_.seletor().limpaAlgarismos();
    atualizaAlgarismos();
}

void AbaSeletor::mostraAlgarismos() {
    if (ocupado()) return;
    // The digits are taken from the typed field text, not from the selector's current variables.
    janela_.seletor().verAlgarismos(variaveis_->text().toStdString());
    atualizaAlgarismos();
}

void AbaSeletor::expandeAlgarismos() {
    // The order matters. Marking first fills the variable field, then saiDosNumeros reads both
    // fields into the selector and redraws the grid.
    MarcaAlgNoSeletor();
    saiDosNumeros();
}

} // namespace kembra
