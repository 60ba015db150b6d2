/*
 * Shows a TabelaAnalise in a read-only grid and lets the user re-sort it or send one row's numbers
 * to the selector through LigacaoJanelaAnalise. The window keeps its own copy of the table. Every
 * change (defineTabela, insere, limpa, ordena) goes to that copy first and then calls mostra,
 * which rewrites the grid from it. As a result, grid rows match the table's rows in order, and
 * marcaNoSeletor reads the selected row back from the copy by index.
 */
#include "app/janelas/janelaanalise.h"

#include "app/comum/controles.h"
#include "core/bilhete.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kembra {

JanelaAnalise::JanelaAnalise(LigacaoJanelaAnalise& ligacao, QWidget* parent)
    : QWidget(parent), ligacao_(ligacao) {
    setObjectName(QStringLiteral("FormAnalise"));
    setWindowTitle(QStringLiteral("KEMBRA - Análise das Dezenas Selecionadas"));
    // Qt::Window makes it a separate top-level window even though it has a parent.
    setWindowFlag(Qt::Window);
    resize(900, 420);
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Classificado por:")));
    ordem_ = new QComboBox;
    ordem_->setObjectName(QStringLiteral("sComboBox1"));
    // The combo's entries follow kOrdensAnalise in order; ordena turns the entry's position into
    // the sort criterion.
    for (const auto o : kOrdensAnalise)
        ordem_->addItem(qs(o));
    topo->addWidget(ordem_);
    ordenar_ = botao("sButton2", QStringLiteral("&Ordena"));
    topo->addWidget(ordenar_);
    marcarConjunto_ = botao("sButton3", QStringLiteral("Marcar conjunto de dezenas no Seletor de Dezenas"));
    topo->addWidget(marcarConjunto_);
    topo->addStretch(1);
    fechar_ = botao("sButton1", QStringLiteral("&Fecha"));
    topo->addWidget(fechar_);
    v->addLayout(topo);
    tabelaAnalises_ = new QTableWidget;
    tabelaAnalises_->setObjectName(QStringLiteral("StringGrid1"));
    tabelaAnalises_->setColumnCount(static_cast<int>(kTitulosTabelaAnalise.size()));
    tabelaAnalises_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelaAnalises_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelaAnalises_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelaAnalises_->horizontalHeader()->setVisible(false);
    tabelaAnalises_->verticalHeader()->setVisible(false);
    v->addWidget(tabelaAnalises_, 1);
    status_ = rotulo("sLabel1", QStringLiteral("."));
    v->addWidget(status_);
    connect(ordenar_, &QPushButton::clicked, this, &JanelaAnalise::ordena);
    // Changing the criterion sorts at once, the same as pressing the button.
    connect(ordem_, &QComboBox::currentIndexChanged, this, &JanelaAnalise::ordena);
    connect(marcarConjunto_, &QPushButton::clicked, this, &JanelaAnalise::marcaNoSeletor);
    connect(fechar_, &QPushButton::clicked, this, &QWidget::close);
    // Fills the grid from the default-constructed table.
    mostra();
}

void JanelaAnalise::mostra() {
    const auto& linhas = tabela_.linhas();
    // Extra rows are dropped, and each cell gets a new item; QTableWidget deletes the item it
    // replaces.
    tabelaAnalises_->setRowCount(static_cast<int>(linhas.size()));
    for (std::size_t r = 0; r < linhas.size(); ++r)
        for (std::size_t c = 0; c < linhas[r].size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(linhas[r][c]));
            // Columns from the third on are right-aligned.
            if (c >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabelaAnalises_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    // The first column is kept at 12 pixels, and the second is sized to fit its text.
    tabelaAnalises_->setColumnWidth(0, 12);
    tabelaAnalises_->resizeColumnToContents(1);
}

void JanelaAnalise::defineTabela(TabelaAnalise t) {
    tabela_ = std::move(t);
    mostra();
}

bool JanelaAnalise::insere(const std::string& conjunto, const std::array<std::string, 9>& campos) {
    if (!tabela_.insere(conjunto, campos)) return false;
    mostra();
    return true;
}

void JanelaAnalise::limpa() {
    tabela_.limpa();
    mostra();
}

void JanelaAnalise::ordena() {
    // The combo index is zero-based and the criterion starts at 1, so the first entry sorts by
    // criterion 1.
    tabela_.ordena(ordem_->currentIndex() + 1);
    mostra();
}

void JanelaAnalise::marcaNoSeletor() {
    const int linha = tabelaAnalises_->currentRow();
    const auto& linhas = tabela_.linhas();
    // Row 0 is never sent. No selection (-1), a row past the table, or a set that is blank after
    // trimming shows kNadaAMarcar instead.
    if (linha < 1 || linha >= static_cast<int>(linhas.size()) ||
        apara(linhas[static_cast<std::size_t>(linha)][1]).empty()) {
        status_->setText(qs(kNadaAMarcar));
        return;
    }
    const std::string& conjunto = linhas[static_cast<std::size_t>(linha)][1];
    std::vector<std::string> dezenas;
    // The leading space puts each number at position 1 + 3i, two characters wide. For example, "01
    // 02 03" becomes " 01 02 03", which yields 01, 02 and 03; the loop stops when fewer than two
    // characters remain.
    const std::string t = " " + std::string(apara(conjunto));
    for (std::size_t p = 1; p + 2 <= t.size(); p += 3)
        dezenas.push_back(t.substr(p, 2));
    // A set larger than the bet size is refused with kUltrapassaApostar, and nothing is marked.
    if (static_cast<int>(dezenas.size()) > ligacao_.apostar()) {
        status_->setText(qs(kUltrapassaApostar));
        return;
    }
    ligacao_.marcaConjunto(dezenas);
    // The status returns to its resting ".".
    status_->setText(QStringLiteral("."));
}

} // namespace kembra
