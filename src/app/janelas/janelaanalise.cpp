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
    setWindowFlag(Qt::Window);
    resize(900, 420);
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Classificado por:")));
    sComboBox1 = new QComboBox;
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    for (const auto o : kOrdensAnalise)
        sComboBox1->addItem(qs(o));
    topo->addWidget(sComboBox1);
    sButton2 = botao("sButton2", QStringLiteral("&Ordena"));
    topo->addWidget(sButton2);
    sButton3 = botao("sButton3", QStringLiteral("Marcar conjunto de dezenas no Seletor de Dezenas"));
    topo->addWidget(sButton3);
    topo->addStretch(1);
    sButton1 = botao("sButton1", QStringLiteral("&Fecha"));
    topo->addWidget(sButton1);
    v->addLayout(topo);
    StringGrid1 = new QTableWidget;
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnCount(static_cast<int>(kTitulosTabelaAnalise.size()));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->horizontalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setVisible(false);
    v->addWidget(StringGrid1, 1);
    sLabel1 = rotulo("sLabel1", QStringLiteral("."));
    v->addWidget(sLabel1);
    connect(sButton2, &QPushButton::clicked, this, &JanelaAnalise::sButton2Click);
    connect(sComboBox1, &QComboBox::currentIndexChanged, this, &JanelaAnalise::sButton2Click);
    connect(sButton3, &QPushButton::clicked, this, &JanelaAnalise::sButton3Click);
    connect(sButton1, &QPushButton::clicked, this, &QWidget::close);
    mostra();
}

void JanelaAnalise::mostra() {
    const auto& linhas = tabela_.linhas();
    StringGrid1->setRowCount(static_cast<int>(linhas.size()));
    for (std::size_t r = 0; r < linhas.size(); ++r)
        for (std::size_t c = 0; c < linhas[r].size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(linhas[r][c]));
            if (c >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid1->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    StringGrid1->setColumnWidth(0, 12);
    StringGrid1->resizeColumnToContents(1);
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

void JanelaAnalise::sButton2Click() {
    tabela_.ordena(sComboBox1->currentIndex() + 1);
    mostra();
}

void JanelaAnalise::sButton3Click() {
    const int linha = StringGrid1->currentRow();
    const auto& linhas = tabela_.linhas();
    if (linha < 1 || linha >= static_cast<int>(linhas.size()) ||
        apara(linhas[static_cast<std::size_t>(linha)][1]).empty()) {
        sLabel1->setText(qs(kNadaAMarcar));
        return;
    }
    const std::string& conjunto = linhas[static_cast<std::size_t>(linha)][1];
    std::vector<std::string> dezenas;
    const std::string t = " " + std::string(apara(conjunto));
    for (std::size_t p = 1; p + 2 <= t.size(); p += 3)
        dezenas.push_back(t.substr(p, 2));
    if (static_cast<int>(dezenas.size()) > ligacao_.apostar()) {
        sLabel1->setText(qs(kUltrapassaApostar));
        return;
    }
    ligacao_.marcaConjunto(dezenas);
    sLabel1->setText(QStringLiteral("."));
}

} // namespace kembra
