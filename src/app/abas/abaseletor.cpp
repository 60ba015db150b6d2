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

    sPanel3 = new QWidget;
    sPanel3->setObjectName(QStringLiteral("sPanel3"));
    auto* grade = new QGridLayout(sPanel3);
    grade->setSpacing(2);
    grade->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 100; ++i) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("sSpeedButton%1").arg(i));
        b->setFixedSize(34, 28);
        grade->addWidget(b, (i - 1) / 10, (i - 1) % 10);
        grade_[static_cast<std::size_t>(i)] = b;
        connect(b, &QToolButton::clicked, this,
                [this, b] { sSpeedButton1Click(b->property("tag").toInt()); });
    }
    auto* colunaGrade = new QVBoxLayout;
    colunaGrade->addWidget(sPanel3);
    // Under the grid: the trevo games have five rows of numbers, which leaves the room.
    sPanel30 = new PainelTrevos(janela_);
    sPanel30->setVisible(false);
    connect(sPanel30, &PainelTrevos::trevosEditados, this, &AbaSeletor::trevosEditados);
    colunaGrade->addWidget(sPanel30);
    colunaGrade->addStretch(1);
    h->addLayout(colunaGrade);

    auto* lado = new QVBoxLayout;
    lado->addWidget(montaRadiosJogos());
    edit9 = new QLineEdit;
    edit9->setObjectName(QStringLiteral("edit9"));
    edit9->setToolTip(QStringLiteral(
        "Digite aqui os números a cercar. São representados pela cor azul no seletor de números."));
    edit11 = new QLineEdit;
    edit11->setObjectName(QStringLiteral("edit11"));
    edit11->setToolTip(QStringLiteral(
        "Digite aqui os números fixos. São representados pela cor vermelha no seletor de números."));
    connect(edit9, &QLineEdit::editingFinished, this, &AbaSeletor::edit9Exit);
    connect(edit11, &QLineEdit::editingFinished, this, &AbaSeletor::edit9Exit);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Números a cercar:"), edit9);
    campos->addRow(QStringLiteral("Números fixos:"), edit11);
    Label20 = rotulo("Label20", QStringLiteral("0"));
    Label17 = rotulo("Label17", QStringLiteral("0"));
    Label23 = rotulo("Label23", QStringLiteral("0"));
    auto* contadores = new QHBoxLayout;
    const std::pair<const char*, QLabel*> rotulos[] = {{"Números a cercar selecionados:", Label20},
                                                       {"Números fixos selecionados:", Label17},
                                                       {"Total de números selecionados:", Label23}};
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

    sButton8 = botao("sButton8", QStringLiteral("&Sortear Bilhete"),
                     QStringLiteral("Preenche o seletor de números aleatoriamente"));
    sButton7 = botao("sButton7", QStringLiteral("&Limpar Bilhete"),
                     QStringLiteral("Limpa o seletor de números a apostar"));
    sButton41 = botao("sButton41", QStringLiteral("Marcar Espelho"),
                      QStringLiteral("Inverte a seleção das dezenas variáveis selecionadas"));
    sBitBtn20 = botao("sBitBtn20", QStringLiteral("Limpar &algarismos"),
                      QStringLiteral("Limpa o seletor de algarismos"));
    sBitBtn21 = botao("sBitBtn21", QStringLiteral("Ver algar&ismos"),
                      QStringLiteral("Exibe os algarismos que foram selecionados no Seletor de números"));
    sBitBtn22 = botao("sBitBtn22", QStringLiteral("Expandir algarismos"),
                      QStringLiteral("Marca os algarismos que foram selecionados no Seletor de números"));
    connect(sButton8, &QPushButton::clicked, this, &AbaSeletor::sButton8Click);
    connect(sButton7, &QPushButton::clicked, this, &AbaSeletor::sButton7Click);
    connect(sButton41, &QPushButton::clicked, this, &AbaSeletor::sButton41Click);
    connect(sBitBtn20, &QPushButton::clicked, this, &AbaSeletor::sBitBtn20Click);
    connect(sBitBtn21, &QPushButton::clicked, this, &AbaSeletor::sBitBtn21Click);
    connect(sBitBtn22, &QPushButton::clicked, this, &AbaSeletor::sBitBtn22Click);
    auto* comandos = new QGridLayout;
    comandos->addWidget(sButton8, 0, 0);
    comandos->addWidget(sButton7, 0, 1);
    comandos->addWidget(sButton41, 0, 2);
    comandos->addWidget(sBitBtn20, 1, 0);
    comandos->addWidget(sBitBtn21, 1, 1);
    comandos->addWidget(sBitBtn22, 1, 2);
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
        b->setObjectName(QStringLiteral("sSpeedButton%1").arg((esquerda ? 103 : 113) + d));
        b->setText(QString::number(d));
        b->setCheckable(true);
        b->setProperty("tag", 0);
        b->setFixedSize(26, 26);
        b->setStyleSheet(
            QStringLiteral("QToolButton:checked{background:#f2a900;color:black;font-weight:bold;}"));
        l->addWidget(b);
        (esquerda ? esquerda_ : direita_)[static_cast<std::size_t>(d)] = b;
        connect(b, &QToolButton::clicked, this, [this, d, esquerda] { sSpeedButton103Click(d, esquerda); });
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
        r->setObjectName(QLatin1StringView(i < kRadios ? kNomesRadios[i] : "sRadioButtonJogo"));
        grupoJogos_->addButton(r, static_cast<int>(i));
        g->addWidget(r, static_cast<int>(i) / 4, static_cast<int>(i) % 4);
        radios_.push_back(r);
        connect(r, &QRadioButton::clicked, this, [this, &jogo] {
            if (ocupado()) {
                // The running operation keeps its game.
                modalidadeSelecionada(janela_.modalidade());
                return;
            }
            janela_.selecionaModalidade(jogo);
        });
    }

    painelEdit8_ = new QWidget;
    auto* f = new QHBoxLayout(painelEdit8_);
    f->setContentsMargins(0, 0, 0, 0);
    Edit8 = campo("Edit8", 2, 100, 100);
    Edit8->setToolTip(QStringLiteral("Total de números do universo"));
    f->addWidget(new QLabel(QStringLiteral("Universo:")));
    f->addWidget(Edit8);
    f->addStretch(1);
    connect(Edit8, &QSpinBox::editingFinished, this, &AbaSeletor::Edit8Exit);
    g->addWidget(painelEdit8_, 4, 0, 1, 4);
    return caixa;
}

bool AbaSeletor::ocupado() const {
    return janela_.executor().ocupado();
}

std::vector<QWidget*> AbaSeletor::controlesTravados() const {
    std::vector<QWidget*> r{const_cast<AbaSeletor*>(this), sPanel3, sButton7, sButton8};
    for (std::size_t i = 0; i < 6 && i < radios_.size(); ++i)
        r.push_back(radios_[i]);
    return r;
}

int AbaSeletor::universoOutros() const {
    return Edit8->value();
}
void AbaSeletor::defineUniversoOutros(int universo) {
    Edit8->setValue(universo);
}
int AbaSeletor::totalTrevos() const {
    return sPanel30->totalTrevos();
}
void AbaSeletor::defineTotalTrevos(int total) {
    sPanel30->defineTotalTrevos(total);
}
EditorTexto& AbaSeletor::trevos() {
    return sPanel30->memo7();
}
CriterioTrevos AbaSeletor::criterioTrevos() const {
    return sPanel30->criterio();
}

// ---------------------------------------------------------------- game and validation

void AbaSeletor::modalidadeSelecionada(const TModalidade& jogo) {
    radios_[static_cast<std::size_t>(&jogo - modalidades().data())]->setChecked(true);
    // Left digits shown, digit choice cleared.
    for (int d = 0; d < 10; ++d)
        esquerda_[static_cast<std::size_t>(d)]->setVisible(d < jogo.algarismosEsquerda);
    janela_.seletor().limpaAlgarismos();
    atualizaAlgarismos();
    sPanel30->setVisible(PainelTrevos::usadoPor(jogo));
    sPanel30->modalidadeSelecionada(jogo);
    painelEdit8_->setVisible(jogo.especial.universoEditavel);
}

void AbaSeletor::aplicaValidacao(const ResultadoValidacao& r) {
    edit9->setInputMask(qs(mascaraQt(r.gruposVariaveis)));
    edit11->setInputMask(qs(mascaraQt(r.gruposFixos)));
    edit11->setEnabled(r.fixosHabilitado);
    // The masks clear the fields: write the selection back in its normal form.
    escreveDoInicio(*edit9, texto(janela_.seletor().campoVariaveis()));
    escreveDoInicio(*edit11, texto(janela_.seletor().campoFixos()));
}

void AbaSeletor::Edit8Exit() {
    if (ocupado() || !janela_.modalidade().especial.universoEditavel) return;
    const CascataUniverso c = cascataUniverso(janela_.modalidade(), Edit8->value(), janela_.criterio());
    Edit8->setValue(c.universo);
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
        const int posicao = ((n - 1) / colunas) * 10 + (n - 1) % colunas + 1;
        if (posicao > 100) continue;
        QToolButton* b = grade_[static_cast<std::size_t>(posicao)];
        botoes_[static_cast<std::size_t>(n)] = b;
        b->setProperty("tag", n);
        b->setText(qs(doisdigitos(n)));
    }
    for (int p = 1; p <= 100; ++p) {
        QToolButton* b = grade_[static_cast<std::size_t>(p)];
        const int n = b->property("tag").toInt();
        const bool usado = n >= 1 && n <= universo && botoes_[static_cast<std::size_t>(n)] == b;
        b->setVisible(usado);
        b->setEnabled(usado);
    }
}

void AbaSeletor::atualizaBotao(int numero) {
    if (QToolButton* b = botoes_[static_cast<std::size_t>(numero)])
        b->setStyleSheet(QLatin1StringView(estiloDe(janela_.seletor().estado(numero))));
}

void AbaSeletor::atualizaSeletor(bool vincula) {
    if (vincula) vinculaBotoes(janela_.modalidade().colunasGrade);
    const Seletor& s = janela_.seletor();
    for (int n = 1; n <= 100; ++n)
        atualizaBotao(n);
    const int v = s.contaVariaveis();
    const int f = s.contaFixos();
    Label20->setText(QString::number(v));
    Label17->setText(QString::number(f));
    Label23->setText(QString::number(v + f));
    escreveDoInicio(*edit9, texto(s.campoVariaveis()));
    escreveDoInicio(*edit11, texto(s.campoFixos()));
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

void AbaSeletor::sSpeedButton1Click(int numero) {
    if (numero < 1 || numero > 100) return;
    const TCriterio c = janela_.criterio();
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
        if (ok && n == 0 && grupo.size() == 2) n = 100;
        if (ok && (n < 1 || n > universo))
            fora << grupo;
        else
            dentro << grupo;
    }
    return dentro.join(QLatin1Char(' '));
}
} // namespace

void AbaSeletor::edit9Exit() {
    if (ocupado()) return;
    QStringList fora;
    const int universo = janela_.seletor().universo();
    const QString variaveis = dentroDoUniverso(edit9->text(), universo, fora);
    const QString fixos = dentroDoUniverso(edit11->text(), universo, fora);
    janela_.seletor().aplicaCampos(variaveis.toStdString(), fixos.toStdString());
    atualizaSeletor();
    if (!fora.isEmpty())
        dialogos::aviso(this, QStringLiteral("Números fora do universo de 1 a %1 não foram marcados: %2.")
                                  .arg(universo)
                                  .arg(fora.join(QLatin1Char(' '))));
}

void AbaSeletor::sButton7Click() {
    janela_.seletor().limpa();
    atualizaSeletor(true);
}

void AbaSeletor::sButton8Click() {
    const TCriterio c = janela_.criterio();
    janela_.seletor().sorteia(janela_.aleatorio(), c.apostar, c.fixo);
    atualizaAlgarismos();
    atualizaSeletor();
    // A new ticket comes with new trevos.
    if (!sPanel30->isHidden()) sPanel30->sBitBtn10Click();
}

void AbaSeletor::sButton41Click() {
    if (ocupado()) return;
    const int v = janela_.seletor().espelha();
    atualizaSeletor();
    if (v > janela_.criterio().apostar) {
        TCriterio c = janela_.criterio();
        c.apostar = v;
        janela_.defineCriterio(c);
    }
    janela_.testecampos();
}

void AbaSeletor::sSpeedButton103Click(int algarismo, bool esquerda) {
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
    edit9->setText(texto(numeros));
}

void AbaSeletor::sBitBtn20Click() {
    janela_.seletor().limpaAlgarismos();
    atualizaAlgarismos();
}

void AbaSeletor::sBitBtn21Click() {
    if (ocupado()) return;
    janela_.seletor().verAlgarismos(edit9->text().toStdString());
    atualizaAlgarismos();
}

void AbaSeletor::sBitBtn22Click() {
    MarcaAlgNoSeletor();
    edit9Exit();
}

} // namespace kembra
