/*
 * Holds two sub-pages in a QTabWidget. One combines two text files: each is loaded into a
 * read-only pane with its own count of numbers per line, and the two panes are merged by
 * `combina`. The other cuts the closure down to a chosen number of games in a chosen order,
 * optionally with a fixed count of numbers per ticket. Both results reach the closure through
 * `transfereParaFechamento`. Opening files, limiting and transferring do nothing, or warn, while
 * the window's executor is busy.
 */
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

// A read-only result pane at least 80 pixels tall; the user never types into it.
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
    // Builds one side and writes its button, spin box and pane into the member references passed
    // in; the tag tells `selecionaArquivo` which side to fill.
    const auto lado = [&](int tag, const char* nomeBotao, const char* nomeSpin, const char* nomeMemo,
                          QPushButton*& b, QSpinBox*& s, EditorTexto*& m) {
        auto* caixaLado = new QVBoxLayout;
        b = botao(nomeBotao, QStringLiteral("Selecionar arquivo %1").arg(tag));
        b->setProperty("tag", tag);
        connect(b, &QPushButton::clicked, this, [this, tag] { selecionaArquivo(tag); });
        s = campo(nomeSpin, 1, 100, 6);
        m = lista(nomeMemo);
        auto* f = new QFormLayout;
        f->addRow(QStringLiteral("Números por linha"), s);
        caixaLado->addWidget(b);
        caixaLado->addLayout(f);
        caixaLado->addWidget(m, 1);
        listas->addLayout(caixaLado, 1);
    };
    lado(1, "sBitBtn40", "sSpinEdit14", "sMemo7", selecionarArquivo1_, numerosArquivo1_, arquivo1_);
    lado(2, "sBitBtn41", "sSpinEdit15", "sMemo8", selecionarArquivo2_, numerosArquivo2_, arquivo2_);
    auto* resultado = new QVBoxLayout;
    combinar_ = botao("sBitBtn43", QStringLiteral("Combinar"));
    connect(combinar_, &QPushButton::clicked, this, &AbaMaisOpcoes::combinaArquivos);
    combinacao_ = lista("sMemo9");
    totalCombinacao_ = rotulo("sLabel30", QStringLiteral("0"));
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total resultante:")));
    total->addWidget(totalCombinacao_, 1);
    transferirCombinacao_ = botao("sBitBtn44", QStringLiteral("Transferir para Fechamento"));
    connect(transferirCombinacao_, &QPushButton::clicked, this, &AbaMaisOpcoes::transfereCombinacao);
    resultado->addWidget(combinar_);
    resultado->addLayout(total);
    resultado->addWidget(combinacao_, 1);
    resultado->addWidget(transferirCombinacao_);
    listas->addLayout(resultado, 1);
    abas_->addTab(combinar, QStringLiteral("Combinar 2 arquivos"));

    // "Limitar e cortar jogos"
    paginaLimite_ = new QWidget;
    paginaLimite_->setObjectName(QStringLiteral("sTabSheet18"));
    auto* l = new QHBoxLayout(paginaLimite_);
    auto* opcoes = new QVBoxLayout;
    auto* f = new QFormLayout;
    quantidadeJogos_ = campo("sSpinEdit13", 1, 10, 10);
    f->addRow(QStringLiteral("Quantidade de jogos"), quantidadeJogos_);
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
    // Random order is the default; `limitaJogos` falls back to it when neither other button is
    // checked.
    ordensLimite_[0]->setChecked(true);
    opcoes->addWidget(ordem);
    definirNumeros_ = caixa("sCheckBox16", QStringLiteral("Definir a quantidade de números por bilhete"));
    numerosPorBilhete_ = campo("sSpinEdit16", 1, 100, 6);
    numerosPorBilhete_->setVisible(false);
    connect(definirNumeros_, &QCheckBox::toggled, this, [this](bool) { mostraNumerosPorBilhete(); });
    // Leaving the field caps it at the criterion's marked count.
    connect(numerosPorBilhete_, &QSpinBox::editingFinished, this, &AbaMaisOpcoes::saiDosNumerosPorBilhete);
    opcoes->addWidget(definirNumeros_);
    opcoes->addWidget(numerosPorBilhete_);
    limitar_ = botao("sBitBtn42", QStringLiteral("Limitar"));
    connect(limitar_, &QPushButton::clicked, this, &AbaMaisOpcoes::limitaJogos);
    transferirLimite_ = botao("sBitBtn45", QStringLiteral("Transferir para Fechamento"));
    connect(transferirLimite_, &QPushButton::clicked, this, &AbaMaisOpcoes::transfereLimite);
    opcoes->addWidget(limitar_);
    opcoes->addWidget(transferirLimite_);
    opcoes->addStretch(1);
    limitados_ = lista("sMemo6");
    l->addLayout(opcoes);
    l->addWidget(limitados_, 1);
    abas_->addTab(paginaLimite_, QStringLiteral("Limitar e cortar jogos"));
    // Switching sub-pages goes through `mostrada`, so the limit follows the closure whenever its
    // page comes up.
    connect(abas_, &QTabWidget::currentChanged, this, [this](int) { mostrada(); });
}

// The closure may have changed since the page was last seen: the limit follows it every time it is shown.
void AbaMaisOpcoes::mostrada() {
    // Only the limit page needs refreshing; the combine page keeps its panes.
    if (abas_->currentWidget() == paginaLimite_) mostraLimite();
}

void AbaMaisOpcoes::selecionaArquivo(int tag) {
    if (janela_.executor().ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder abrir a combinação."));
        return;
    }
    const QStringList arquivos =
        dialogos::abreArquivos(this, QStringLiteral("Selecionar arquivo %1").arg(tag),
                               QStringLiteral("Arquivos de texto (*.txt);;Todos (*)"));
    // Cancelling the dialog leaves the pane untouched.
    if (arquivos.isEmpty()) return;
    EditorTexto* alvo = tag == 1 ? arquivo1_ : arquivo2_;
    // The numbers-per-line value is read once per click and applies to every file chosen in this
    // call.
    const int n = (tag == 1 ? numerosArquivo1_ : numerosArquivo2_)->value();
    alvo->defineLinhas({});
    alvo->setVisible(false);
    janela_.defineStatus(QStringLiteral("Abrindo arquivo. Aguarde!"));
    QStringList lidas;
    // Several files append into one pane; a file that fails to open is reported and skipped while
    // the rest are still read.
    for (const QString& a : arquivos) {
        QStringList linhas;
        if (!leArquivoTexto(a, linhas)) {
            dialogos::erro(this, QString::fromUtf8(kErroAbertura));
            continue;
        }
        lidas << paraLista(leListaCombinar(deLista(linhas), n));
    }
    alvo->defineLinhas(lidas);
    // The status returns to "0" once reading ends.
    janela_.defineStatus(QStringLiteral("0"));
    alvo->setVisible(true);
}

void AbaMaisOpcoes::combinaArquivos() {
    combinacao_->setVisible(false);
    // Uses the spin values as they are now, which may differ from the ones the panes were parsed
    // with.
    const auto r = combina(deLista(arquivo1_->linhas()), deLista(arquivo2_->linhas()),
                           numerosArquivo1_->value(), numerosArquivo2_->value());
    combinacao_->defineLinhas(paraLista(r));
    combinacao_->setVisible(true);
    totalCombinacao_->setText(contagem(r.size()));
}

// Replaces the whole closure, marks it unverified, brings it to the front, reports the count and
// recomputes the cost, in that order.
void AbaMaisOpcoes::transfereParaFechamento(const QStringList& linhas) {
    janela_.fechamento().defineLinhas(linhas);
    janela_.naoVerificado();
    janela_.mostraFechamento();
    janela_.defineRotulo2(qs(textoTransferencia(static_cast<std::size_t>(linhas.size()))));
    janela_.calculavalor();
}

void AbaMaisOpcoes::transfereCombinacao() {
    // While busy, the click is silently ignored.
    if (janela_.executor().ocupado()) return;
    transfereParaFechamento(combinacao_->linhas());
}

void AbaMaisOpcoes::mostraNumerosPorBilhete() {
    numerosPorBilhete_->setVisible(definirNumeros_->isChecked());
}

void AbaMaisOpcoes::saiDosNumerosPorBilhete() {
    const int marcado = janela_.criterio().marcado;
    // For example, with 15 marked numbers, an entry of 20 becomes 15.
    if (numerosPorBilhete_->value() > marcado) numerosPorBilhete_->setValue(marcado);
}

void AbaMaisOpcoes::mostraLimite() {
    // The maximum stays at least 1 even when the closure is empty.
    quantidadeJogos_->setMaximum(std::max(1, janela_.fechamento().contaLinhas()));
}

void AbaMaisOpcoes::limitaJogos() {
    if (janela_.executor().ocupado()) return;
    // 0 means no count was set, so tickets keep all their numbers.
    int numeros = 0;
    if (definirNumeros_->isChecked()) {
        saiDosNumerosPorBilhete();
        numeros = numerosPorBilhete_->value();
    }
    OrdemLimite ordem = OrdemLimite::Aleatorio;
    if (ordensLimite_[1]->isChecked()) ordem = OrdemLimite::FimParaInicio;
    if (ordensLimite_[2]->isChecked()) ordem = OrdemLimite::InicioParaFim;
    limitados_->defineLinhas({});
    const std::vector<std::string> fechamento = janela_.fechamento().bilhetes();
    const int t = static_cast<int>(fechamento.size());
    // A request above the closure's size is lowered to it: with 7 lines and a request of 10, both
    // the maximum and the value become 7.
    if (quantidadeJogos_->value() > t) {
        quantidadeJogos_->setMaximum(std::max(1, t));
        quantidadeJogos_->setValue(t);
    }
    const auto r =
        limita(fechamento, t == 0 ? 0 : quantidadeJogos_->value(), numeros, ordem, janela_.aleatorio());
    limitados_->defineLinhas(paraLista(r));
    janela_.defineStatus(qs(textoLimite(r.size(), t == 0 ? 0 : quantidadeJogos_->value())));
}

void AbaMaisOpcoes::transfereLimite() {
    // An empty result is never transferred, so it cannot wipe the closure.
    if (janela_.executor().ocupado() || limitados_->contaLinhas() == 0) return;
    transfereParaFechamento(limitados_->linhas());
}

} // namespace kembra
