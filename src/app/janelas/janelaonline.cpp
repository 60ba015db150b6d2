#include "app/janelas/janelaonline.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/editortexto.h"

#include <QFont>
#include <QVBoxLayout>

namespace kembra {

JanelaOnline::JanelaOnline(QWidget* pai) : QWidget(pai, Qt::Tool) {
    setObjectName(QStringLiteral("sPanel10"));
    setWindowTitle(QStringLiteral("Lista para aposta online"));
    auto* v = new QVBoxLayout(this);
    sLabel19 = rotulo(
        "sLabel19", QStringLiteral("Copie a lista abaixo e registre-a no site Loterias Online com a extensão "
                                   "de navegador oferecida no site do KEMBRA. Veja no canal de vídeos do "
                                   "autor como instalar e usar."));
    sLabel19->setWordWrap(true);
    sMemo4 = new EditorTexto;
    sMemo4->setObjectName(QStringLiteral("sMemo4"));
    QFont numeros(QStringLiteral("Courier New"));
    numeros.setPixelSize(16);
    sMemo4->defineFonteNumeros(numeros);
    sButton24 = botao("sButton24", QStringLiteral("Fechar"));
    connect(sButton24, &QPushButton::clicked, this, &QWidget::hide);
    v->addWidget(sLabel19);
    v->addWidget(sMemo4, 1);
    v->addWidget(sButton24, 0, Qt::AlignRight);
    resize(520, 420);
}

void JanelaOnline::defineLinhas(const std::vector<std::string>& linhas) {
    sMemo4->defineLinhas(paraLista(linhas));
}

std::vector<std::string> JanelaOnline::linhas() const {
    return deLista(sMemo4->linhas());
}

} // namespace kembra
