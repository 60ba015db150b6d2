#include "app/abas/abadescartes.h"

#include "app/comum/controles.h"
#include "app/comum/editortexto.h"

#include <QHBoxLayout>

namespace kembra {

AbaDescartes::AbaDescartes(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheetDescartes"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    sCheckBox1 = caixa("sCheckBox1", QStringLiteral("Ativar"));
    sSpinEdit12 = campo("sSpinEdit12", 1, 100000, 10);
    sSpinEdit12->setGroupSeparatorShown(true);
    h->addWidget(sCheckBox1);
    h->addWidget(new QLabel(QStringLiteral("Exibir quantos?")));
    h->addWidget(sSpinEdit12);
    h->addStretch(1);
    v->addLayout(h);
    sMemo3 = new EditorTexto;
    sMemo3->setObjectName(QStringLiteral("sMemo3"));
    sMemo3->setReadOnly(true);
    v->addWidget(sMemo3, 1);
    connect(sCheckBox1, &QCheckBox::toggled, this, [this](bool ligado) {
        if (ligado) sMemo3->defineLinhas({});
    });
}

} // namespace kembra
