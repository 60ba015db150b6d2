/*
 * Builds the trevo panel of the selector: nine checkable buttons, four spin boxes for the trevo
 * criterion, the ticket count of the stored matrix, and a read-only list. The selection lives in
 * selecao_, indexed by trevo number. Each change goes through a core helper and is then copied
 * onto the buttons by mostraSelecao. Leaving a spin box runs the whole criterion through a
 * matching core correction, and aplicaCriterio writes it back and refreshes the matrix count.
 * completaSelecao turns the selection into trevo lines, drawing a new selection when its size is
 * wrong.
 */
#include "app/abas/paineltrevos.h"

#include "app/abas/ligacaojanela.h"
#include "app/comum/controles.h"
#include "app/comum/executor.h"
#include "app/comum/editortexto.h"
#include "platform/matrizes.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kembra {

namespace {
// Selected: white text on the hot-light colour; unselected: black on white.
const char* const kEstiloTrevo = "QToolButton{background:white;color:black;border:1px solid #b8b8b8;}"
                                 "QToolButton:checked{background:#0066cc;color:white;font-weight:bold;"
                                 "border:1px solid #004c99;}";

QHBoxLayout* linha() {
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    return h;
}

} // namespace

PainelTrevos::PainelTrevos(LigacaoJanela& janela, QWidget* parent) : QGroupBox(parent), janela_(janela) {
    setObjectName(QStringLiteral("sPanel30"));
    auto* v = new QVBoxLayout(this);
    v->setSpacing(3);
    v->setContentsMargins(6, 4, 6, 4);
    legenda_ = new QLabel;
    legenda_->setWordWrap(true);
    v->addWidget(legenda_);

    auto* botoes = linha();
    // Buttons are stored at index t, so the index equals the trevo number and slot 0 is never
    // filled here.
    for (int t = 1; t <= 9; ++t) {
        auto* b = new QToolButton;
        // The object names run from StaticText101 to StaticText109.
        b->setObjectName(QStringLiteral("StaticText%1").arg(100 + t));
        b->setText(QString::number(t));
        b->setCheckable(true);
        b->setFixedSize(24, 24);
        b->setStyleSheet(QLatin1StringView(kEstiloTrevo));
        // Every button goes to one handler, which receives its trevo number.
        connect(b, &QToolButton::clicked, this, [this, t] { StaticText101Click(t); });
        botoes->addWidget(b);
        botoes_[static_cast<std::size_t>(t)] = b;
    }
    botoes->addStretch(1);

    auto* campos = new QGridLayout;
    campos->setHorizontalSpacing(4);
    campos->setVerticalSpacing(2);
    totalTrevos_ = campo("Edit90", 2, 9, 2);
    totalTrevos_->setToolTip(QStringLiteral("Quantidade total de trevos a apostar"));
    porBilhete_ = campo("sSpinEdit17", 2, 6, 2);
    porBilhete_->setToolTip(QStringLiteral("Trevos marcados por bilhete"));
    garantia_ = campo("sSpinEdit18", 1, 2, 2);
    garantia_->setToolTip(QStringLiteral("Garantia mínima escolhida"));
    condicao_ = campo("sSpinEdit19", 1, 2, 2);
    condicao_->setToolTip(
        QStringLiteral("Condição de acerto para ocorrer a garantia entre o total de trevos escolhidos"));
    // The four label and field pairs fill a two-by-two grid. Pair i goes to row i/2, with its
    // label in column (i%2)*2 and the field beside it; for example, "Condição:" (i=3) lands in row
    // 1, columns 2 and 3.
    const std::pair<const char*, QSpinBox*> rotulos[] = {{"Total:", totalTrevos_},
                                                         {"Por bilhete:", porBilhete_},
                                                         {"Garantia:", garantia_},
                                                         {"Condição:", condicao_}};
    for (int i = 0; i < 4; ++i) {
        campos->addWidget(new QLabel(QString::fromUtf8(rotulos[i].first)), i / 2, (i % 2) * 2);
        campos->addWidget(rotulos[i].second, i / 2, (i % 2) * 2 + 1);
    }
    // Column 4, past the fields, takes the spare width, so the grid stays packed to the left.
    campos->setColumnStretch(4, 1);
    connect(totalTrevos_, &QSpinBox::editingFinished, this, &PainelTrevos::saiDoTotal);
    connect(porBilhete_, &QSpinBox::editingFinished, this, &PainelTrevos::saiDoPorBilhete);
    connect(garantia_, &QSpinBox::editingFinished, this, &PainelTrevos::saiDaGarantiaOuCondicao);
    connect(condicao_, &QSpinBox::editingFinished, this, &PainelTrevos::saiDaGarantiaOuCondicao);

    auto* comandos = linha();
    comandos->addWidget(new QLabel(QStringLiteral("Matriz:")));
    bilhetesMatriz_ = rotulo("sLabel33", QStringLiteral("0"));
    comandos->addWidget(bilhetesMatriz_);
    comandos->addStretch(1);
    sortear_ = botao("sBitBtn10", QStringLiteral("Sortear"),
                      QStringLiteral("Preenche o Seletor de Dezenas de forma aleatória"));
    limpar_ =
        botao("sBitBtn9", QStringLiteral("Limpar"), QStringLiteral("Limpa o seletor de dezenas a apostar"));
    compactar_ = botao("sBitBtn49", QStringLiteral("Compactar"));
    connect(sortear_, &QPushButton::clicked, this, &PainelTrevos::sorteia);
    connect(limpar_, &QPushButton::clicked, this, &PainelTrevos::limpa);
    connect(compactar_, &QPushButton::clicked, this, &PainelTrevos::compacta);
    comandos->addWidget(sortear_);
    comandos->addWidget(limpar_);
    comandos->addWidget(compactar_);

    auto* controles = new QVBoxLayout;
    controles->addLayout(botoes);
    controles->addLayout(campos);
    controles->addLayout(comandos);
    lista_ = new EditorTexto;
    lista_->setObjectName(QStringLiteral("Memo7"));
    lista_->setReadOnly(true);
    lista_->setFixedWidth(110);
    lista_->setMaximumHeight(120);
    // Leaving the list is passed on as the panel's trevosEditados signal.
    connect(lista_, &EditorTexto::saiuDoEditor, this, &PainelTrevos::trevosEditados);
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    h->addLayout(controles, 1);
    h->addWidget(lista_);
    v->addLayout(h);
}

bool PainelTrevos::usadoPor(const TModalidade& jogo) {
    return !jogo.especial.painelTrevos.empty();
}

int PainelTrevos::maior() const {
    // Read from the window's current game, not from the game last passed to modalidadeSelecionada.
    return maiorTrevo(janela_.modalidade().nome);
}

void PainelTrevos::modalidadeSelecionada(const TModalidade& jogo) {
    setTitle(qs(jogo.especial.painelTrevos));
    legenda_->setText(qs(jogo.especial.textoTrevos));
    legenda_->setVisible(!jogo.especial.textoTrevos.empty());
    // m is the new game's highest trevo; buttons above it are hidden and cleared.
    const int m = maiorTrevo(jogo.nome);
    for (int t = 1; t <= 9; ++t) {
        botoes_[static_cast<std::size_t>(t)]->setVisible(t <= m);
        // A trevo the game does not have cannot stay selected.
        if (t > m) selecao_[static_cast<std::size_t>(t)] = false;
    }
    mostraSelecao();
    // The current criterion is corrected as if the total field had been left, using the new game's
    // highest trevo. It is then written back, which also refreshes the matrix count.
    aplicaCriterio(saiTotal(criterio(), m));
}

CriterioTrevos PainelTrevos::criterio() const {
    return {totalTrevos_->value(), porBilhete_->value(), garantia_->value(), condicao_->value()};
}

int PainelTrevos::totalTrevos() const {
    return totalTrevos_->value();
}

void PainelTrevos::defineTotalTrevos(int total) {
    totalTrevos_->setValue(total);
    saiDoTotal();
}

void PainelTrevos::aplicaCriterio(const CriterioTrevos& c) {
    // setValue does not emit editingFinished, so writing the corrected values back does not run
    // the corrections again; each spin box still clamps to its own range.
    totalTrevos_->setValue(c.total);
    porBilhete_->setValue(c.porBilhete);
    garantia_->setValue(c.garantia);
    condicao_->setValue(c.condicao);
    testacampos2();
}

void PainelTrevos::mostraSelecao() {
    for (int t = 1; t <= 9; ++t)
        botoes_[static_cast<std::size_t>(t)]->setChecked(selecao_[static_cast<std::size_t>(t)]);
}

void PainelTrevos::StaticText101Click(int trevo) {
    // alternaTrevo decides the toggle from the total and the highest trevo. The buttons are then
    // repainted from selecao_, which undoes a click that it did not apply.
    alternaTrevo(selecao_, trevo, totalTrevos_->value(), maior());
    mostraSelecao();
}

void PainelTrevos::limpa() {
    selecao_.fill(false);
    mostraSelecao();
}

void PainelTrevos::sorteia() {
    // Refills selecao_ with the window's random generator, bounded by the total and the highest
    // trevo.
    sorteiaTrevos(selecao_, totalTrevos_->value(), maior(), janela_.aleatorio());
    mostraSelecao();
}

void PainelTrevos::compacta() {
    // The compactor refuses by itself while an operation runs.
    janela_.compactaTrevos();
    // The matrix count is read again after the compactor returns.
    testacampos2();
}

void PainelTrevos::saiDoTotal() {
    aplicaCriterio(saiTotal(criterio(), maior()));
}

void PainelTrevos::saiDoPorBilhete() {
    aplicaCriterio(saiPorBilhete(criterio()));
}

void PainelTrevos::saiDaGarantiaOuCondicao() {
    aplicaCriterio(saiGarantiaCondicao(criterio()));
}

QString PainelTrevos::arquivoMatriz() const {
    // Path of the current criterion's matrix file inside the window's matrix folder.
    return QDir(janela_.pastaMatrizes()).filePath(qs(FileNameMatriz2(criterio())));
}

void PainelTrevos::testacampos2() {
    // Shows, as text, the ticket count read from the matrix info of the current criterion.
    bilhetesMatriz_->setText(
        qs(kembra::testacampos2(leInfoMatriz(janela_.pastaMatrizes(), FileNameMatriz2(criterio())))));
}

bool PainelTrevos::semMatriz() const {
    // The label text "0" is read as no stored matrix; it is also the label's initial text.
    return bilhetesMatriz_->text() == QLatin1StringView("0");
}

std::vector<std::string> PainelTrevos::completaSelecao() {
    // When the number of selected trevos differs from the total, the list is cleared and a random
    // selection is drawn. For example, a total of 4 with 3 selected draws anew.
    if (contaTrevos(selecao_, maior()) != totalTrevos_->value()) {
        lista_->defineLinhas({});
        sorteia();
    }
    // tabelatrevos builds the trevo lines from the selection, up to the game's highest trevo.
    return tabelatrevos(selecao_, maior());
}

} // namespace kembra
