#include "app/principal/painelcomandos.h"

#include "app/comum/controles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kembra {

PainelComandos::PainelComandos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("painelComandos"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(6, 2, 6, 2);
    sButton2 =
        botao("sButton2", QStringLiteral("&Gerar"),
              QStringLiteral("Inicia uma busca por um fechamento pelo critério selecionado. Este botão não "
                             "garante um fechamento 100%. A busca é INFINITA."));
    sButton3 = botao("sButton3", QStringLiteral("&Parar"),
                     QStringLiteral("Interrompe qualquer processamento que estiver sendo executado."));
    sButton1 = botao("sButton1", QStringLiteral("&Verificar garantia"),
                     QStringLiteral("Informa quanto o fechamento está garantido."));
    sButton3->setEnabled(false);
    sSlider6 = caixa("sSlider6", QStringLiteral("Completar"));

    sGroupBox11 = new QGroupBox(QStringLiteral("Quantidade máxima de bilhetes:"));
    sGroupBox11->setObjectName(QStringLiteral("sGroupBox11"));
    sGroupBox11->setToolTip(QStringLiteral(
        "Esta opção não é compatível com o uso de Matriz, nem com a opção para completar um fechamento 100%, "
        "nem "
        "com o uso do Compactador, nem com a opção para abrir fechamento, nem com Fechamento Regular."));
    auto* m = new QHBoxLayout(sGroupBox11);
    m->setContentsMargins(6, 2, 6, 2);
    sCheckBox48 = caixa("sCheckBox48", QStringLiteral("Ativar"));
    sCheckBox48->setToolTip(sGroupBox11->toolTip());
    sSpinEdit1 = campo("sSpinEdit1", 1, 10000, 10);
    sSpinEdit1->setToolTip(QStringLiteral("Limitado de 1 a 10000 bilhetes."));
    m->addWidget(sCheckBox48);
    m->addWidget(sSpinEdit1);

    sSlider5 = caixa("sSlider5", QStringLiteral("Ativar filtro"));
    sBitBtn4 = botao("sBitBtn4", QStringLiteral("Aplicar filtro"),
                     QStringLiteral("Defina os filtros no Editor de Filtros."));
    sBitBtnEditorFiltros = botao("sBitBtnEditorFiltros", QStringLiteral("Editor de Filtros"),
                                 QStringLiteral("Exibe o Editor de Filtros"));

    sLabel1 = rotuloLongo("sLabel1", QStringLiteral("."));
    sLabel1->setMaximumHeight(sLabel1->fontMetrics().lineSpacing() * 2 + 4);
    sGauge1 = new QProgressBar;
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setRange(0, 100);
    sGauge1->setValue(0);

    auto* v = new QVBoxLayout;
    v->addWidget(sLabel1);
    v->addWidget(sGauge1);
    h->addLayout(v, 1);
    h->addWidget(sGroupBox11);
    auto* filtros = new QGridLayout;
    filtros->addWidget(sSlider5, 0, 0);
    filtros->addWidget(sBitBtnEditorFiltros, 0, 1);
    filtros->addWidget(sBitBtn4, 1, 0, 1, 2);
    h->addLayout(filtros);
    h->addWidget(sSlider6);
    h->addWidget(sButton1);
    h->addWidget(sButton2);
    h->addWidget(sButton3);
}

void PainelComandos::defineStatus(const QString& texto) {
    sLabel1->setText(texto);
    sLabel1->setToolTip(texto);
}

QString PainelComandos::status() const {
    return sLabel1->text();
}

} // namespace kembra
