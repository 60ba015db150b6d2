#include "abaimpressao.h"

#include "app/controles.h"
#include "platform/configuracoes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace kembra {

AbaImpressaoVolantes::AbaImpressaoVolantes(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheet4"));
    auto* conteudo = rolagem(this, new QWidget);
    auto* v = new QVBoxLayout(conteudo);
    auto* modelos = new QGroupBox(QStringLiteral("Modelo do volante"));
    auto* m = new QHBoxLayout(modelos);
    const char* const nomes[3] = {"sRadioButton3", "sRadioButton4", "sRadioButton5"};
    for (std::size_t i = 0; i < 3; ++i) {
        modelos_[i] = new QRadioButton;
        modelos_[i]->setObjectName(QLatin1StringView(nomes[i]));
        m->addWidget(modelos_[i]);
    }
    m->addStretch(1);
    v->addWidget(modelos);
    sCheckBox21 = caixa("sCheckBox21", QStringLiteral("Modo A6 no A4"));
    sCheckBox21->setToolTip(
        QStringLiteral("Imprime no no modo quatro volantes por página. Basta dobrar a página 2 "
                       "vezes, cortar e levar nas lotéricas para registrar."));
    sCheckBox14 = caixa("sCheckBox14", QStringLiteral("Imprimir com aposta espelho"));
    sCheckBox39 = caixa("sCheckBox39", QStringLiteral("Impressão econômica"));
    connect(sCheckBox14, &QCheckBox::toggled, this, &AbaImpressaoVolantes::espelhoAlterado);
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
    Edit45 = campoTexto("Edit45");
    Edit45->setText(QStringLiteral("64"));
    Edit46 = campoTexto("Edit46");
    Edit46->setText(QStringLiteral("0"));
    margens->addRow(QStringLiteral("Ajuste da margem do topo (mm)"), Edit45);
    margens->addRow(QStringLiteral("Ajuste da margem esquerda (mm)"), Edit46);
    v->addLayout(margens);
    sButton16 = botao("sButton16", QStringLiteral("Salvar Configurações"));
    connect(sButton16, &QPushButton::clicked, this, &AbaImpressaoVolantes::salvarPedido);
    v->addWidget(sButton16, 0, Qt::AlignLeft);
    v->addStretch(1);
}

bool AbaImpressaoVolantes::visivelPara(const TModalidade& jogo, bool inicioConcluido) {
    return jogo.impressao.aba == kembra::AbaImpressao::Visivel ||
           (jogo.impressao.aba == kembra::AbaImpressao::AposInicio && inicioConcluido);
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
    ComboBox2->clear();
    for (auto t : jogo.teimosinha)
        ComboBox2->addItem(qs(t));
    ComboBox2->setCurrentText(QStringLiteral("1"));
}

bool AbaImpressaoVolantes::espelho() const {
    return sCheckBox14->isChecked();
}

void AbaImpressaoVolantes::leConfiguracoes(const Configuracoes& c) {
    Edit45->setText(c.margemTopo());
    Edit46->setText(c.margemEsquerda());
}

void AbaImpressaoVolantes::salvaOpcoes(Configuracoes& c) const {
    c.defineMargens(Edit45->text(), Edit46->text());
}

} // namespace kembra
