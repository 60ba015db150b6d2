// Main window: the matrix library panel and the series closure.
#include "app/dialogos.h"
#include "app/tform1.h"
#include "app/tsynedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kembra {

QWidget* TForm1::montaAbaMatrizes() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("sTabSheet18"));
    auto* v = new QVBoxLayout(aba);

    auto* biblioteca = new QGroupBox(QStringLiteral("Matrizes armazenadas"));
    auto* f = new QFormLayout(biblioteca);
    sComboBox3 = new QComboBox;
    sComboBox3->setObjectName(QStringLiteral("sComboBox3"));
    f->addRow(QStringLiteral("Selecione a matriz:"), sComboBox3);
    sLabel46 = new QLabel(QStringLiteral("0"));
    sLabel46->setObjectName(QStringLiteral("sLabel46"));
    f->addRow(QStringLiteral("Total de matrizes:"), sLabel46);
    sLabel51 = new QLabel;
    sLabel51->setObjectName(QStringLiteral("sLabel51"));
    f->addRow(QStringLiteral("Pasta atual:"), sLabel51);
    auto* botoes = new QHBoxLayout;
    sButton38 = new QPushButton(QStringLiteral("Atualiza"));
    sButton38->setObjectName(QStringLiteral("sButton38"));
    sBitBtn5 = new QPushButton(QStringLiteral("Alterar pasta"));
    sBitBtn5->setObjectName(QStringLiteral("sBitBtn5"));
    sBitBtn5->setToolTip(QStringLiteral("Altera a pasta onde se localiza as matrizes que serão utilizadas pelo sistema"));
    sButton27 = new QPushButton(QStringLiteral("Baixar Matriz"));
    sButton27->setObjectName(QStringLiteral("sButton27"));
    sBitBtn7 = new QPushButton(QStringLiteral("Parar download"));
    sBitBtn7->setObjectName(QStringLiteral("sBitBtn7"));
    sBitBtn7->setEnabled(false);
    for (QPushButton* b : {sButton38, sBitBtn5, sButton27, sBitBtn7}) botoes->addWidget(b);
    botoes->addStretch(1);
    f->addRow(botoes);
    sSlider3 = new QCheckBox(QStringLiteral("Salvar matriz"));
    sSlider3->setObjectName(QStringLiteral("sSlider3"));
    f->addRow(sSlider3);
    v->addWidget(biblioteca);

    sTabSheet19 = new QGroupBox(QStringLiteral("Fechamento em série"));
    sTabSheet19->setObjectName(QStringLiteral("sTabSheet19"));
    auto* s = new QVBoxLayout(sTabSheet19);
    sMemo1 = new TSynEdit;
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    s->addWidget(sMemo1, 1);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Quantidade de números:")));
    sLabel48 = new QLabel(QStringLiteral("0"));
    sLabel48->setObjectName(QStringLiteral("sLabel48"));
    linha->addWidget(sLabel48);
    linha->addStretch(1);
    sButton39 = new QPushButton(QStringLiteral("Abrir Matriz"));
    sButton39->setObjectName(QStringLiteral("sButton39"));
    sButton40 = new QPushButton(QStringLiteral("Gerar"));
    sButton40->setObjectName(QStringLiteral("sButton40"));
    linha->addWidget(sButton39);
    linha->addWidget(sButton40);
    s->addLayout(linha);
    v->addWidget(sTabSheet19, 1);
    return aba;
}

} // namespace kembra
