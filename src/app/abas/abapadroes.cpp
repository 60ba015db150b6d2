/*
 * Runs the "Padrões" tab. It keeps a ListaPadroes of named number sets for the current game, shows
 * it in two parallel list widgets (names visible, numbers hidden) and stores it in the game's
 * patterns file in the working folder. Every editing command, and `salvar`, first checks
 * `principal_.parado()`. It then calls `listaDoJogoAtual`, which re-reads the list if it was
 * loaded for another game, and applies the change through ListaPadroes. On success, `mudou`
 * redraws the lists, tells the filter editor and saves. Clicking a row pushes its numbers to the
 * selector, and "Criar filtros" turns the patterns and the loaded contest into filter entries.
 */
#include "app/abas/abapadroes.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "platform/texto.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace kembra {

AbaPadroes::AbaPadroes(LigacaoPadroes& principal, QWidget* parent) : Pagina(parent), principal_(principal) {
    setObjectName(QStringLiteral("sTabSheetPadroes"));
    nomes_ = new QListWidget;
    nomes_->setObjectName(QStringLiteral("sListBox1"));
    numeros_ = new QListWidget;
    numeros_->setObjectName(QStringLiteral("sListBox2"));
    // The hidden list is filled row for row with `nomes_` by `mostraLista`, so the two lists stay
    // aligned.
    numeros_->setVisible(false);
    nome_ = campoTexto("sEdit5");
    nome_->setPlaceholderText(QStringLiteral("Nome do padrão"));

    auto* cadastrarB = botao("botaoCadastrarPadrao", QStringLiteral("Cadastrar"));
    auto* alterarB = botao("botaoAlterarPadrao", QStringLiteral("Alterar"));
    auto* removerB = botao("botaoRemoverPadrao", QStringLiteral("Remover"));
    auto* cimaB = botao("botaoSobePadrao", QStringLiteral("Mover para cima"));
    auto* baixoB = botao("botaoDescePadrao", QStringLiteral("Mover para baixo"));
    auto* salvarB = botao("botaoSalvarPadroes", QStringLiteral("Salvar"));
    auto* abrirB = botao("botaoAbrirPadroes", QStringLiteral("Abrir"));
    auto* criarB = botao("botaoFiltrosDoConcurso", QStringLiteral("Criar filtros do concurso selecionado"));

    auto* nome = new QHBoxLayout;
    nome->addWidget(new QLabel(QStringLiteral("Nome do padrão")));
    nome->addWidget(nome_, 1);
    auto* botoes = new QGridLayout;
    botoes->addWidget(cadastrarB, 0, 0);
    botoes->addWidget(alterarB, 0, 1);
    botoes->addWidget(removerB, 0, 2);
    botoes->addWidget(cimaB, 1, 0);
    botoes->addWidget(baixoB, 1, 1);
    botoes->addWidget(salvarB, 2, 0);
    botoes->addWidget(abrirB, 2, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(nome);
    v->addLayout(botoes);
    v->addWidget(nomes_, 1);
    v->addWidget(numeros_);
    v->addWidget(criarB);

    connect(cadastrarB, &QPushButton::clicked, this, &AbaPadroes::cadastrar);
    connect(alterarB, &QPushButton::clicked, this, &AbaPadroes::alterar);
    connect(removerB, &QPushButton::clicked, this, &AbaPadroes::remover);
    connect(cimaB, &QPushButton::clicked, this, &AbaPadroes::moverParaCima);
    connect(baixoB, &QPushButton::clicked, this, &AbaPadroes::moverParaBaixo);
    connect(salvarB, &QPushButton::clicked, this, &AbaPadroes::salvar);
    // The button is guarded here, while `abrir` itself is left unguarded for the main window,
    // which also calls it while busy.
    connect(abrirB, &QPushButton::clicked, this, [this] {
        if (principal_.parado()) abrir();
    });
    connect(criarB, &QPushButton::clicked, this, &AbaPadroes::criarFiltrosDoConcurso);
    // A click, not a programmatic selection, marks the selector.
    connect(nomes_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { seleciona(nomes_->row(i)); });
}

std::vector<std::pair<QString, QString>> AbaPadroes::padroes() const {
    std::vector<std::pair<QString, QString>> r;
    for (const auto& p : lista_.itens())
        r.emplace_back(qs(p.nome), qs(p.numeros));
    return r;
}

QString AbaPadroes::arquivo() const {
    return QDir(principal_.pastaTrabalho()).filePath(qs(arquivoPadroes(principal_.codigoJogo())));
}

void AbaPadroes::mostraLista(int selecionado) {
    nomes_->clear();
    numeros_->clear();
    for (const auto& p : lista_.itens()) {
        nomes_->addItem(qs(p.nome));
        numeros_->addItem(qs(p.numeros));
    }
    // An out-of-range row such as -1 leaves no row selected.
    if (selecionado >= 0 && selecionado < nomes_->count()) nomes_->setCurrentRow(selecionado);
}

int AbaPadroes::selecionado() const {
    // `currentRow` can point at a row that is no longer selected, so the selected items decide,
    // and no selection gives -1.
    return nomes_->selectedItems().isEmpty() ? -1 : nomes_->currentRow();
}

// Redraw, then notify the filter editor, then save. `salvar` checks `parado` again and re-reads
// the list if the game changed.
void AbaPadroes::mudou(int selecionado) {
    mostraLista(selecionado);
    principal_.padroesAlterados();
    salvar();
}

void AbaPadroes::seleciona(int linha) {
    // Ignores clicks while busy and rows outside the list.
    if (!principal_.parado() || linha < 0 || linha >= static_cast<int>(lista_.itens().size())) return;
    const auto& p = lista_.itens()[static_cast<std::size_t>(linha)];
    nome_->setText(qs(p.nome));
    principal_.marcaNoSeletor(qs(p.numeros));
}

void AbaPadroes::listaDoJogoAtual() {
    // Compares the game code the list was read for with the game selected now.
    if (jogoDaLista_ != principal_.codigoJogo()) carrega();
}

void AbaPadroes::abrir() {
    carrega();
    principal_.padroesAlterados();
}

void AbaPadroes::carrega() {
    // The list is emptied and bound to the current game before reading, so a missing or unreadable
    // file leaves an empty list for this game.
    lista_.substitui({});
    jogoDaLista_ = principal_.codigoJogo();
    const QString caminho = arquivo();
    QStringList linhas;
    // A game without a patterns file has no patterns.
    if (QFileInfo::exists(caminho)) {
        if (leArquivoTexto(caminho, linhas))
            lista_.substitui(lePadroes(deLista(linhas)));
        else
            dialogos::mensagem(this, QStringLiteral("Arquivo não pode ser aberto."));
    }
    mostraLista(-1);
}

void AbaPadroes::salvar() {
    if (!principal_.parado()) return;
    listaDoJogoAtual();
    const QString caminho = arquivo();
    // The whole list is written each time, replacing the file.
    if (!gravaArquivoTexto(caminho, paraLista(linhasPadroes(lista_.itens())))) {
        dialogos::mensagem(this, QStringLiteral("Arquivo não pode ser salvo. Verifique as permissões."));
        return;
    }
    principal_.defineStatus(QStringLiteral("Arquivo ") + caminho + QStringLiteral(" salvo com sucesso!"));
}

void AbaPadroes::cadastrar() {
    if (!principal_.parado()) return;
    listaDoJogoAtual();
    if (const auto m =
            lista_.cadastra(nome_->text().toStdString(), principal_.numerosSelecionados().toStdString())) {
        dialogos::mensagem(this, qs(*m));
        return;
    }
    nome_->clear();
    // A new pattern goes at the end, so the last row is selected.
    mudou(static_cast<int>(lista_.itens().size()) - 1);
}

void AbaPadroes::alterar() {
    if (!principal_.parado()) return;
    listaDoJogoAtual();
    // With no selection this is -1, and `altera` decides whether that is accepted.
    const int linha = selecionado();
    if (const auto m = lista_.altera(linha, nome_->text().toStdString(),
                                     principal_.numerosSelecionados().toStdString())) {
        dialogos::mensagem(this, qs(*m));
        return;
    }
    nome_->clear();
    mudou(linha);
}

void AbaPadroes::remover() {
    if (!principal_.parado()) return;
    listaDoJogoAtual();
    // After a removal nothing is selected.
    if (lista_.remove(selecionado())) mudou(-1);
}

void AbaPadroes::moverParaCima() {
    if (!principal_.parado()) return;
    listaDoJogoAtual();
    const int linha = selecionado();
    // `sobe` returns the new row. The same row means nothing moved (for example, the top row or no
    // selection), so nothing is saved.
    const int nova = lista_.sobe(linha);
    if (nova != linha) mudou(nova);
}

void AbaPadroes::moverParaBaixo() {
    if (!principal_.parado()) return;
    listaDoJogoAtual();
    const int linha = selecionado();
    const int nova = lista_.desce(linha);
    if (nova != linha) mudou(nova);
}

void AbaPadroes::criarFiltrosDoConcurso() {
    listaDoJogoAtual();
    // Whitespace alone counts as no contest loaded, and the user is sent to the "Concursos" tab.
    const QString numeros = principal_.numerosDoConcurso().trimmed();
    if (numeros.isEmpty()) {
        dialogos::mensagem(this, QString::fromUtf8(msgCarregueConcurso));
        principal_.mostraAbaConcursos();
        return;
    }
    if (lista_.itens().empty()) {
        dialogos::mensagem(this, QString::fromUtf8(msgCadastrePadrao));
        return;
    }
    // The busy check comes after the two messages, so they appear even while an operation runs.
    if (!principal_.parado()) return;
    principal_.substituiFiltros(filtrosDoConcurso(numeros.toStdString(), lista_.itens()),
                                qs(statusFiltrosDoConcurso(principal_.numeroDoConcurso().toStdString())));
}

} // namespace kembra
