#include "app/principal/painelcomandos.h"

#include "app/comum/controles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kembra {

PainelComandos::PainelComandos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("painelComandos"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(6, 2, 6, 2);
    gerar =
        botao("sButton2", QStringLiteral("&Gerar"),
              QStringLiteral("Inicia uma busca por um fechamento pelo critério selecionado. Este botão não "
                             "garante um fechamento 100%. A busca é INFINITA."));
    parar = botao("sButton3", QStringLiteral("&Parar"),
                  QStringLiteral("Interrompe qualquer processamento que estiver sendo executado."));
    verificarGarantia = botao("sButton1", QStringLiteral("&Verificar garantia"),
                              QStringLiteral("Informa quanto o fechamento está garantido."));
    parar->setEnabled(false);
    completarFechamento = caixa("sSlider6", QStringLiteral("Completar"));

    grupoMaximoBilhetes = new QGroupBox(QStringLiteral("Quantidade máxima de bilhetes:"));
    grupoMaximoBilhetes->setObjectName(QStringLiteral("sGroupBox11"));
    grupoMaximoBilhetes->setToolTip(QStringLiteral(
        "Esta opção não é compatível com o uso de Matriz, nem com a opção para completar um fechamento 100%, "
        "nem "
        "com o uso do Compactador, nem com a opção para abrir fechamento, nem com Fechamento Regular."));
    auto* m = new QHBoxLayout(grupoMaximoBilhetes);
    m->setContentsMargins(6, 2, 6, 2);
    limitarBilhetes = caixa("sCheckBox48", QStringLiteral("Ativar"));
    limitarBilhetes->setToolTip(grupoMaximoBilhetes->toolTip());
    maximoBilhetes = campo("sSpinEdit1", 1, 10000, 10);
    maximoBilhetes->setToolTip(QStringLiteral("Limitado de 1 a 10000 bilhetes."));
    m->addWidget(limitarBilhetes);
    m->addWidget(maximoBilhetes);

    ativarFiltro = caixa("sSlider5", QStringLiteral("Ativar filtro"));
    aplicarFiltro = botao("sBitBtn4", QStringLiteral("Aplicar filtro"),
                          QStringLiteral("Defina os filtros no Editor de Filtros."));
    abrirEditorFiltros = botao("sBitBtnEditorFiltros", QStringLiteral("Editor de Filtros"),
                               QStringLiteral("Exibe o Editor de Filtros"));

    linhaStatus = rotuloLongo("sLabel1", QStringLiteral("."));
    linhaStatus->setMaximumHeight(linhaStatus->fontMetrics().lineSpacing() * 2 + 4);
    barraProgresso = new QProgressBar;
    barraProgresso->setObjectName(QStringLiteral("sGauge1"));
    barraProgresso->setRange(0, 100);
    barraProgresso->setValue(0);

    auto* v = new QVBoxLayout;
    v->addWidget(linhaStatus);
    v->addWidget(barraProgresso);
    h->addLayout(v, 1);
    h->addWidget(grupoMaximoBilhetes);
    auto* filtros = new QGridLayout;
    filtros->addWidget(ativarFiltro, 0, 0);
    filtros->addWidget(abrirEditorFiltros, 0, 1);
    filtros->addWidget(aplicarFiltro, 1, 0, 1, 2);
    h->addLayout(filtros);
    h->addWidget(completarFechamento);
    h->addWidget(verificarGarantia);
    h->addWidget(gerar);
    h->addWidget(parar);
}

void PainelComandos::defineStatus(const QString& texto) {
    linhaStatus->setText(texto);
    linhaStatus->setToolTip(texto);
}

QString PainelComandos::status() const {
    return linhaStatus->text();
}

bool PainelComandos::filtroLigado() const {
    return ativarFiltro->isChecked();
}
void PainelComandos::desligaFiltro() {
    ativarFiltro->setChecked(false);
}
bool PainelComandos::completar() const {
    return completarFechamento->isChecked();
}
bool PainelComandos::limiteLigado() const {
    return limitarBilhetes->isChecked();
}
int PainelComandos::limiteBilhetes() const {
    return maximoBilhetes->value();
}
void PainelComandos::desligaLimite() {
    limitarBilhetes->setChecked(false);
}
QWidget* PainelComandos::travaCompletar() const {
    return completarFechamento;
}
QWidget* PainelComandos::travaAplicarFiltro() const {
    return aplicarFiltro;
}

} // namespace kembra
