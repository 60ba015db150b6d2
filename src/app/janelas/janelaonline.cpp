/*
 * Builds a floating tool window with an instruction label, a text editor holding the online bet
 * list, and a close button. The list moves between std::string lines and the editor's own line
 * format in both directions.
 */
#include "app/janelas/janelaonline.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/editortexto.h"

#include <QFont>
#include <QVBoxLayout>

namespace kembra {

// Fechar is connected to hide, not to close or delete, so the same editor and the list in it stay
// alive. Later defineLinhas and linhas calls keep working on it, and showing the window again
// shows the same text.
JanelaOnline::JanelaOnline(QWidget* pai) : QWidget(pai, Qt::Tool) {
    setObjectName(QStringLiteral("sPanel10"));
    setWindowTitle(QStringLiteral("Lista para aposta online"));
    auto* v = new QVBoxLayout(this);
    instrucoes_ = rotulo(
        "sLabel19", QStringLiteral("Copie a lista abaixo e registre-a no site Loterias Online com a extensão "
                                   "de navegador oferecida no site do KEMBRA. Veja no canal de vídeos do "
                                   "autor como instalar e usar."));
    instrucoes_->setWordWrap(true);
    lista_ = new EditorTexto;
    lista_->setObjectName(QStringLiteral("sMemo4"));
    // A monospaced font at 16 pixels lines up the numbers of each line in columns.
    QFont numeros(QStringLiteral("Courier New"));
    numeros.setPixelSize(16);
    lista_->defineFonteNumeros(numeros);
    fechar_ = botao("sButton24", QStringLiteral("Fechar"));
    connect(fechar_, &QPushButton::clicked, this, &QWidget::hide);
    v->addWidget(instrucoes_);
    // Stretch factor 1 gives the editor all the extra height, while the label and the button keep
    // their natural size.
    v->addWidget(lista_, 1);
    v->addWidget(fechar_, 0, Qt::AlignRight);
    resize(520, 420);
}

void JanelaOnline::defineLinhas(const std::vector<std::string>& linhas) {
    // paraLista converts the lines into the editor's form, and linhas() converts back with
    // deLista, so any hand edits are what callers read.
    lista_->defineLinhas(paraLista(linhas));
}

std::vector<std::string> JanelaOnline::linhas() const {
    return deLista(lista_->linhas());
}

} // namespace kembra
