/*
 * Builds the discards page: an "Ativar" switch, a spin box for how many discarded tickets to show
 * (1 to 100 000, starting at 10) and a read-only list, all handed out through accessors.
 */
#include "app/abas/abadescartes.h"

#include "app/comum/controles.h"
#include "app/comum/editortexto.h"

#include <QHBoxLayout>

namespace kembra {

AbaDescartes::AbaDescartes(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheetDescartes"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    ativar_ = caixa("sCheckBox1", QStringLiteral("Ativar"));
    quantos_ = campo("sSpinEdit12", 1, 100000, 10);
    quantos_->setGroupSeparatorShown(true);
    h->addWidget(ativar_);
    h->addWidget(new QLabel(QStringLiteral("Exibir quantos?")));
    h->addWidget(quantos_);
    h->addStretch(1);
    v->addLayout(h);
    lista_ = new EditorTexto;
    lista_->setObjectName(QStringLiteral("sMemo3"));
    lista_->setReadOnly(true);
    v->addWidget(lista_, 1);
    // Switching on empties the list so a new collection starts blank; switching off keeps what is
    // shown.
    connect(ativar_, &QCheckBox::toggled, this, [this](bool ligado) {
        if (ligado) lista_->defineLinhas({});
    });
}

} // namespace kembra
