#include "app/abas/abamaisopcoes.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/comum/numeros.h"
#include "app/comum/editortexto.h"
#include "core/arquivos.h"
#include "platform/texto.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace kembra {

namespace {

EditorTexto* lista(const char* nome) {
    auto* m = new EditorTexto;
    m->setObjectName(QLatin1StringView(nome));
    m->setReadOnly(true);
    m->setMinimumHeight(80);
    return m;
}

} // namespace

AbaMaisOpcoes::AbaMaisOpcoes(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheetMaisOpcoes"));
    auto* v = new QVBoxLayout(this);
    abas_ = new QTabWidget;
    abas_->setObjectName(QStringLiteral("sPageControlMaisOpcoes"));
    v->addWidget(abas_);

    // "Combinar 2 arquivos"
    auto* combinar = new QWidget;
    combinar->setObjectName(QStringLiteral("sTabSheet17"));
    auto* listas = new QHBoxLayout(combinar);
    const auto lado = [&](int tag, const char* nomeBotao, const char* nomeSpin, const char* nomeMemo,
                          QPushButton*& b, QSpinBox*& s, EditorTexto*& m) {
        auto* caixaLado = new QVBoxLayout;
        b = botao(nomeBotao, QStringLiteral("Selecionar arquivo %1").arg(tag));
        b->setProperty("tag", tag);
        connect(b, &QPushButton::clicked, this, [this, tag] { sBitBtn40Click(tag); });
        s = campo(nomeSpin, 1, 100, 6);
        m = lista(nomeMemo);
        auto* f = new QFormLayout;
        f->addRow(QStringLiteral("Números por linha"), s);
        caixaLado->addWidget(b);
        caixaLado->addLayout(f);
        caixaLado->addWidget(m, 1);
        listas->addLayout(caixaLado, 1);
    };
    lado(1, "sBitBtn40", "sSpinEdit14", "sMemo7", sBitBtn40, sSpinEdit14, sMemo7);
    lado(2, "sBitBtn41", "sSpinEdit15", "sMemo8", sBitBtn41, sSpinEdit15, sMemo8);
    auto* resultado = new QVBoxLayout;
    sBitBtn43 = botao("sBitBtn43", QStringLiteral("Combinar"));
    connect(sBitBtn43, &QPushButton::clicked, this, &AbaMaisOpcoes::sBitBtn43Click);
    sMemo9 = lista("sMemo9");
    sLabel30 = rotulo("sLabel30", QStringLiteral("0"));
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total resultante:")));
    total->addWidget(sLabel30, 1);
    sBitBtn44 = botao("sBitBtn44", QStringLiteral("Transferir para Fechamento"));
    connect(sBitBtn44, &QPushButton::clicked, this, &AbaMaisOpcoes::sBitBtn44Click);
    resultado->addWidget(sBitBtn43);
    resultado->addLayout(total);
    resultado->addWidget(sMemo9, 1);
    resultado->addWidget(sBitBtn44);
    listas->addLayout(resultado, 1);
    abas_->addTab(combinar, QStringLiteral("Combinar 2 arquivos"));

    // "Limitar e cortar jogos"
    sTabSheet18 = new QWidget;
    sTabSheet18->setObjectName(QStringLiteral("sTabSheet18"));
    auto* l = new QHBoxLayout(sTabSheet18);
    auto* opcoes = new QVBoxLayout;
    auto* f = new QFormLayout;
    sSpinEdit13 = campo("sSpinEdit13", 1, 10, 10);
    f->addRow(QStringLiteral("Quantidade de jogos"), sSpinEdit13);
    opcoes->addLayout(f);
    auto* ordem = new QGroupBox(QStringLiteral("Ordem"));
    auto* o = new QVBoxLayout(ordem);
    const char* const nomesOrdem[] = {"sRadioButton1", "sRadioButton2", "sRadioButton3"};
    const QString textosOrdem[] = {QStringLiteral("Aleatório"), QStringLiteral("Do fim para o início"),
                                   QStringLiteral("Do início para o fim")};
    for (std::size_t i = 0; i < ordensLimite_.size(); ++i) {
        ordensLimite_[i] = new QRadioButton(textosOrdem[i]);
        ordensLimite_[i]->setObjectName(QLatin1StringView(nomesOrdem[i]));
        o->addWidget(ordensLimite_[i]);
    }
    ordensLimite_[0]->setChecked(true);
    opcoes->addWidget(ordem);
    sCheckBox16 = caixa("sCheckBox16", QStringLiteral("Definir a quantidade de números por bilhete"));
    sSpinEdit16 = campo("sSpinEdit16", 1, 100, 6);
    sSpinEdit16->setVisible(false);
    connect(sCheckBox16, &QCheckBox::toggled, this, [this](bool) { sCheckBox16Click(); });
    connect(sSpinEdit16, &QSpinBox::editingFinished, this, &AbaMaisOpcoes::sSpinEdit16Exit);
    opcoes->addWidget(sCheckBox16);
    opcoes->addWidget(sSpinEdit16);
    sBitBtn42 = botao("sBitBtn42", QStringLiteral("Limitar"));
    connect(sBitBtn42, &QPushButton::clicked, this, &AbaMaisOpcoes::sBitBtn42Click);
    sBitBtn45 = botao("sBitBtn45", QStringLiteral("Transferir para Fechamento"));
    connect(sBitBtn45, &QPushButton::clicked, this, &AbaMaisOpcoes::sBitBtn45Click);
    opcoes->addWidget(sBitBtn42);
    opcoes->addWidget(sBitBtn45);
    opcoes->addStretch(1);
    sMemo6 = lista("sMemo6");
    l->addLayout(opcoes);
    l->addWidget(sMemo6, 1);
    abas_->addTab(sTabSheet18, QStringLiteral("Limitar e cortar jogos"));
    connect(abas_, &QTabWidget::currentChanged, this, [this](int) { mostrada(); });
}

// The closure may have changed since the page was last seen: the limit follows it every time it is shown.
void AbaMaisOpcoes::mostrada() {
    if (abas_->currentWidget() == sTabSheet18) sTabSheet18Show();
}

void AbaMaisOpcoes::sBitBtn40Click(int tag) {
    if (janela_.executor().ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder abrir a combinação."));
        return;
    }
    const QStringList arquivos =
        dialogos::abreArquivos(this, QStringLiteral("Selecionar arquivo %1").arg(tag),
                               QStringLiteral("Arquivos de texto (*.txt);;Todos (*)"));
    if (arquivos.isEmpty()) return;
    EditorTexto* alvo = tag == 1 ? sMemo7 : sMemo8;
    const int n = (tag == 1 ? sSpinEdit14 : sSpinEdit15)->value();
    alvo->defineLinhas({});
    alvo->setVisible(false);
    janela_.defineStatus(QStringLiteral("Abrindo arquivo. Aguarde!"));
    QStringList lidas;
    for (const QString& a : arquivos) {
        QStringList linhas;
        if (!leArquivoTexto(a, linhas)) {
            dialogos::erro(this, QString::fromUtf8(kErroAbertura));
            continue;
        }
        lidas << paraLista(leListaCombinar(deLista(linhas), n));
    }
    alvo->defineLinhas(lidas);
    janela_.defineStatus(QStringLiteral("0"));
    alvo->setVisible(true);
}

void AbaMaisOpcoes::sBitBtn43Click() {
    sMemo9->setVisible(false);
    const auto r = combina(deLista(sMemo7->linhas()), deLista(sMemo8->linhas()), sSpinEdit14->value(),
                           sSpinEdit15->value());
    sMemo9->defineLinhas(paraLista(r));
    sMemo9->setVisible(true);
    sLabel30->setText(contagem(r.size()));
}

void AbaMaisOpcoes::transfereParaFechamento(const QStringList& linhas) {
    janela_.fechamento().defineLinhas(linhas);
    janela_.naoVerificado();
    janela_.mostraFechamento();
    janela_.defineRotulo2(qs(textoTransferencia(static_cast<std::size_t>(linhas.size()))));
    janela_.calculavalor();
}

void AbaMaisOpcoes::sBitBtn44Click() {
    if (janela_.executor().ocupado()) return;
    transfereParaFechamento(sMemo9->linhas());
}

void AbaMaisOpcoes::sCheckBox16Click() {
    sSpinEdit16->setVisible(sCheckBox16->isChecked());
}

void AbaMaisOpcoes::sSpinEdit16Exit() {
    const int marcado = janela_.criterio().marcado;
    if (sSpinEdit16->value() > marcado) sSpinEdit16->setValue(marcado);
}

void AbaMaisOpcoes::sTabSheet18Show() {
    sSpinEdit13->setMaximum(std::max(1, janela_.fechamento().contaLinhas()));
}

void AbaMaisOpcoes::sBitBtn42Click() {
    if (janela_.executor().ocupado()) return;
    int numeros = 0;
    if (sCheckBox16->isChecked()) {
        sSpinEdit16Exit();
        numeros = sSpinEdit16->value();
    }
    OrdemLimite ordem = OrdemLimite::Aleatorio;
    if (ordensLimite_[1]->isChecked()) ordem = OrdemLimite::FimParaInicio;
    if (ordensLimite_[2]->isChecked()) ordem = OrdemLimite::InicioParaFim;
    sMemo6->defineLinhas({});
    const std::vector<std::string> fechamento = janela_.fechamento().bilhetes();
    const int t = static_cast<int>(fechamento.size());
    if (sSpinEdit13->value() > t) {
        sSpinEdit13->setMaximum(std::max(1, t));
        sSpinEdit13->setValue(t);
    }
    const auto r = limita(fechamento, t == 0 ? 0 : sSpinEdit13->value(), numeros, ordem, janela_.aleatorio());
    sMemo6->defineLinhas(paraLista(r));
    janela_.defineStatus(qs(textoLimite(r.size(), t == 0 ? 0 : sSpinEdit13->value())));
}

void AbaMaisOpcoes::sBitBtn45Click() {
    if (janela_.executor().ocupado() || sMemo6->contaLinhas() == 0) return;
    transfereParaFechamento(sMemo6->linhas());
}

} // namespace kembra
