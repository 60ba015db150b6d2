#include "app/abas/paineltrevos.h"

#include "app/abas/ligacaojanela.h"
#include "app/comum/controles.h"
#include "app/comum/executor.h"
#include "app/comum/editortexto.h"
#include "platform/matrizes.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kembra {

namespace {
// Selected: white text on the hot-light colour; unselected: black on white.
const char* const kEstiloTrevo = "QToolButton{background:white;color:black;border:1px solid #b8b8b8;}"
                                 "QToolButton:checked{background:#0066cc;color:white;font-weight:bold;"
                                 "border:1px solid #004c99;}";

QHBoxLayout* linha() {
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    return h;
}

} // namespace

PainelTrevos::PainelTrevos(LigacaoJanela& janela, QWidget* parent) : QGroupBox(parent), janela_(janela) {
    setObjectName(QStringLiteral("sPanel30"));
    auto* v = new QVBoxLayout(this);
    v->setSpacing(3);
    v->setContentsMargins(6, 4, 6, 4);
    legenda_ = new QLabel;
    legenda_->setWordWrap(true);
    v->addWidget(legenda_);

    auto* botoes = linha();
    for (int t = 1; t <= 9; ++t) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("StaticText%1").arg(100 + t));
        b->setText(QString::number(t));
        b->setCheckable(true);
        b->setFixedSize(24, 24);
        b->setStyleSheet(QLatin1StringView(kEstiloTrevo));
        connect(b, &QToolButton::clicked, this, [this, t] { StaticText101Click(t); });
        botoes->addWidget(b);
        botoes_[static_cast<std::size_t>(t)] = b;
    }
    botoes->addStretch(1);

    auto* campos = new QGridLayout;
    campos->setHorizontalSpacing(4);
    campos->setVerticalSpacing(2);
    Edit90 = campo("Edit90", 2, 9, 2);
    Edit90->setToolTip(QStringLiteral("Quantidade total de trevos a apostar"));
    sSpinEdit17 = campo("sSpinEdit17", 2, 6, 2);
    sSpinEdit17->setToolTip(QStringLiteral("Trevos marcados por bilhete"));
    sSpinEdit18 = campo("sSpinEdit18", 1, 2, 2);
    sSpinEdit18->setToolTip(QStringLiteral("Garantia mínima escolhida"));
    sSpinEdit19 = campo("sSpinEdit19", 1, 2, 2);
    sSpinEdit19->setToolTip(
        QStringLiteral("Condição de acerto para ocorrer a garantia entre o total de trevos escolhidos"));
    const std::pair<const char*, QSpinBox*> rotulos[] = {{"Total:", Edit90},
                                                         {"Por bilhete:", sSpinEdit17},
                                                         {"Garantia:", sSpinEdit18},
                                                         {"Condição:", sSpinEdit19}};
    for (int i = 0; i < 4; ++i) {
        campos->addWidget(new QLabel(QString::fromUtf8(rotulos[i].first)), i / 2, (i % 2) * 2);
        campos->addWidget(rotulos[i].second, i / 2, (i % 2) * 2 + 1);
    }
    campos->setColumnStretch(4, 1);
    connect(Edit90, &QSpinBox::editingFinished, this, &PainelTrevos::Edit90Exit);
    connect(sSpinEdit17, &QSpinBox::editingFinished, this, &PainelTrevos::sSpinEdit17Exit);
    connect(sSpinEdit18, &QSpinBox::editingFinished, this, &PainelTrevos::sSpinEdit18Exit);
    connect(sSpinEdit19, &QSpinBox::editingFinished, this, &PainelTrevos::sSpinEdit18Exit);

    auto* comandos = linha();
    comandos->addWidget(new QLabel(QStringLiteral("Matriz:")));
    sLabel33 = rotulo("sLabel33", QStringLiteral("0"));
    comandos->addWidget(sLabel33);
    comandos->addStretch(1);
    sBitBtn10 = botao("sBitBtn10", QStringLiteral("Sortear"),
                      QStringLiteral("Preenche o Seletor de Dezenas de forma aleatória"));
    sBitBtn9 =
        botao("sBitBtn9", QStringLiteral("Limpar"), QStringLiteral("Limpa o seletor de dezenas a apostar"));
    sBitBtn49 = botao("sBitBtn49", QStringLiteral("Compactar"));
    connect(sBitBtn10, &QPushButton::clicked, this, &PainelTrevos::sBitBtn10Click);
    connect(sBitBtn9, &QPushButton::clicked, this, &PainelTrevos::sBitBtn9Click);
    connect(sBitBtn49, &QPushButton::clicked, this, &PainelTrevos::sBitBtn49Click);
    comandos->addWidget(sBitBtn10);
    comandos->addWidget(sBitBtn9);
    comandos->addWidget(sBitBtn49);

    auto* controles = new QVBoxLayout;
    controles->addLayout(botoes);
    controles->addLayout(campos);
    controles->addLayout(comandos);
    Memo7 = new EditorTexto;
    Memo7->setObjectName(QStringLiteral("Memo7"));
    Memo7->setReadOnly(true);
    Memo7->setFixedWidth(110);
    Memo7->setMaximumHeight(120);
    connect(Memo7, &EditorTexto::saiuDoEditor, this, &PainelTrevos::trevosEditados);
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    h->addLayout(controles, 1);
    h->addWidget(Memo7);
    v->addLayout(h);
}

bool PainelTrevos::usadoPor(const TModalidade& jogo) {
    return !jogo.especial.painelTrevos.empty();
}

int PainelTrevos::maior() const {
    return maiorTrevo(janela_.modalidade().nome);
}

void PainelTrevos::modalidadeSelecionada(const TModalidade& jogo) {
    setTitle(qs(jogo.especial.painelTrevos));
    legenda_->setText(qs(jogo.especial.textoTrevos));
    legenda_->setVisible(!jogo.especial.textoTrevos.empty());
    const int m = maiorTrevo(jogo.nome);
    for (int t = 1; t <= 9; ++t) {
        botoes_[static_cast<std::size_t>(t)]->setVisible(t <= m);
        // A trevo the game does not have cannot stay selected.
        if (t > m) selecao_[static_cast<std::size_t>(t)] = false;
    }
    mostraSelecao();
    aplicaCriterio(saiTotal(criterio(), m));
}

CriterioTrevos PainelTrevos::criterio() const {
    return {Edit90->value(), sSpinEdit17->value(), sSpinEdit18->value(), sSpinEdit19->value()};
}

int PainelTrevos::totalTrevos() const {
    return Edit90->value();
}

void PainelTrevos::defineTotalTrevos(int total) {
    Edit90->setValue(total);
    Edit90Exit();
}

void PainelTrevos::aplicaCriterio(const CriterioTrevos& c) {
    Edit90->setValue(c.total);
    sSpinEdit17->setValue(c.porBilhete);
    sSpinEdit18->setValue(c.garantia);
    sSpinEdit19->setValue(c.condicao);
    testacampos2();
}

void PainelTrevos::mostraSelecao() {
    for (int t = 1; t <= 9; ++t)
        botoes_[static_cast<std::size_t>(t)]->setChecked(selecao_[static_cast<std::size_t>(t)]);
}

void PainelTrevos::StaticText101Click(int trevo) {
    alternaTrevo(selecao_, trevo, Edit90->value(), maior());
    mostraSelecao();
}

void PainelTrevos::sBitBtn9Click() {
    selecao_.fill(false);
    mostraSelecao();
}

void PainelTrevos::sBitBtn10Click() {
    sorteiaTrevos(selecao_, Edit90->value(), maior(), janela_.aleatorio());
    mostraSelecao();
}

void PainelTrevos::sBitBtn49Click() {
    // The compactor refuses by itself while an operation runs.
    janela_.compactaTrevos();
    testacampos2();
}

void PainelTrevos::Edit90Exit() {
    aplicaCriterio(saiTotal(criterio(), maior()));
}

void PainelTrevos::sSpinEdit17Exit() {
    aplicaCriterio(saiPorBilhete(criterio()));
}

void PainelTrevos::sSpinEdit18Exit() {
    aplicaCriterio(saiGarantiaCondicao(criterio()));
}

QString PainelTrevos::arquivoMatriz() const {
    return QDir(janela_.pastaMatrizes()).filePath(qs(FileNameMatriz2(criterio())));
}

void PainelTrevos::testacampos2() {
    sLabel33->setText(
        qs(kembra::testacampos2(leInfoMatriz(janela_.pastaMatrizes(), FileNameMatriz2(criterio())))));
}

bool PainelTrevos::semMatriz() const {
    return sLabel33->text() == QLatin1StringView("0");
}

std::vector<std::string> PainelTrevos::completaSelecao() {
    if (contaTrevos(selecao_, maior()) != Edit90->value()) {
        Memo7->defineLinhas({});
        sBitBtn10Click();
    }
    return tabelatrevos(selecao_, maior());
}

} // namespace kembra
