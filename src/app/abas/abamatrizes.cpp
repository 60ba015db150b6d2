/*
 * Builds the "Matrizes" tab and runs its commands through the main-window link `janela_`. It lists
 * the matrices found in the matrices folder and the installed library, applies a chosen entry as
 * the criterion, changes the folder, downloads a matrix, saves the current closure as a matrix,
 * and generates a series closure from opened sets. Long work (saving, series) goes through the
 * shared Executor: the tab fills an `Operacao` with widgets to lock, a worker task, an optional
 * tick and an end callback, and both callbacks share results through a `shared_ptr`. Most commands
 * return early while the executor is busy. After a matrix changes, `cargamatrizes` refills the
 * combo and `testecampos` re-checks the window's fields.
 */
#include "app/abas/abamatrizes.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/comum/filtrojanela.h"
#include "app/comum/numeros.h"
#include "app/comum/editortexto.h"
#include "core/cobertura.h"
#include "core/enderecos.h"
#include "core/geracao.h"
#include "core/matriz.h"
#include "core/validacao.h"
#include "platform/baixamatriz.h"
#include "platform/bibliotecamatrizes.h"
#include "platform/configuracoes.h"
#include "platform/gravacaomatriz.h"
#include "platform/texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include <memory>
#include <optional>

namespace kembra {

AbaMatrizes::AbaMatrizes(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheetMatrizes"));
    auto* v = new QVBoxLayout(this);

    auto* biblioteca = new QGroupBox(QStringLiteral("Matrizes armazenadas"));
    auto* f = new QFormLayout(biblioteca);
    matrizes_ = new QComboBox;
    matrizes_->setObjectName(QStringLiteral("sComboBox3"));
    matrizes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    matrizes_->setMinimumContentsLength(24);
    f->addRow(QStringLiteral("Selecione a matriz:"), matrizes_);
    totalMatrizes_ = rotulo("sLabel46", QStringLiteral("0"));
    f->addRow(QStringLiteral("Total de matrizes:"), totalMatrizes_);
    pastaAtual_ = rotulo("sLabel51", {});
    f->addRow(QStringLiteral("Pasta atual:"), pastaAtual_);
    auto* botoes = new QHBoxLayout;
    atualizar_ = botao("sButton38", QStringLiteral("Atualiza"));
    alterarPasta_ = botao(
        "sBitBtn5", QStringLiteral("Alterar pasta"),
        QStringLiteral("Altera a pasta onde se localizam as matrizes que serão utilizadas pelo sistema"));
    baixarMatriz_ = botao("sButton27", QStringLiteral("Baixar Matriz"));
    pararDownload_ = botao("sBitBtn7", QStringLiteral("Parar download"));
    // Off until a download starts: `baixaMatriz` turns it on, and the download's completion
    // callback turns it off again.
    pararDownload_->setEnabled(false);
    for (QPushButton* b : {atualizar_, alterarPasta_, baixarMatriz_, pararDownload_})
        botoes->addWidget(b);
    botoes->addStretch(1);
    f->addRow(botoes);
    salvarMatriz_ = caixa("sSlider3", QStringLiteral("Salvar matriz"));
    f->addRow(salvarMatriz_);
    v->addWidget(biblioteca);

    painelSerie_ = new QGroupBox(QStringLiteral("Fechamento em série"));
    painelSerie_->setObjectName(QStringLiteral("sTabSheet19"));
    auto* s = new QVBoxLayout(painelSerie_);
    conjuntosSerie_ = new EditorTexto;
    conjuntosSerie_->setObjectName(QStringLiteral("sMemo1"));
    conjuntosSerie_->setReadOnly(true);
    conjuntosSerie_->setMinimumHeight(80);
    s->addWidget(conjuntosSerie_, 1);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Quantidade de números:")));
    numerosSerie_ = rotulo("sLabel48", QStringLiteral("0"));
    linha->addWidget(numerosSerie_);
    linha->addStretch(1);
    abrirMatriz_ = botao("sButton39", QStringLiteral("Abrir Matriz"));
    gerarSerie_ = botao("sButton40", QStringLiteral("Gerar"));
    linha->addWidget(abrirMatriz_);
    linha->addWidget(gerarSerie_);
    s->addLayout(linha);
    v->addWidget(painelSerie_, 1);

    // Parented to the tab, so Qt deletes it together with the tab.
    baixaMatriz_ = new BaixaMatriz(this);
    // `activated` fires only when the user picks an entry, so refilling the combo in
    // `cargamatrizes` never changes the criterion by itself.
    connect(matrizes_, &QComboBox::activated, this, &AbaMatrizes::escolheMatriz);
    connect(atualizar_, &QPushButton::clicked, this, &AbaMatrizes::atualiza);
    connect(alterarPasta_, &QPushButton::clicked, this, &AbaMatrizes::alteraPasta);
    connect(baixarMatriz_, &QPushButton::clicked, this, &AbaMatrizes::baixaMatriz);
    // Only asks the download to stop; the buttons are restored in the completion callback passed
    // to `inicia`.
    connect(pararDownload_, &QPushButton::clicked, this, [this] { baixaMatriz_->cancela(); });
    connect(abrirMatriz_, &QPushButton::clicked, this, &AbaMatrizes::abreMatrizSerie);
    connect(gerarSerie_, &QPushButton::clicked, this, &AbaMatrizes::geraSerie);
}

// The file is named after the current criterion. Saving writes this path and `geraSerie` reads it,
// so the series always uses the matrix of the criterion now set.
QString AbaMatrizes::FileNameMatriz() const {
    return janela_.pastaMatrizes() + QLatin1Char('/') + qs(nomeMatriz(janela_.criterio()));
}

void AbaMatrizes::cargamatrizes() {
    const QString pasta = janela_.pastaMatrizes();
    // With no folder set, the labels and the combo keep their old contents.
    if (pasta.isEmpty()) return;
    // The label shows only the last folder name; the tooltip holds the full path with native
    // separators.
    pastaAtual_->setText(QDir(pasta).dirName());
    pastaAtual_->setToolTip(QDir::toNativeSeparators(pasta));
    // The player's folder together with the installed library.
    const ListaMatrizes l = kembra::cargamatrizes(nomesMatrizes(pasta, pastaBibliotecaMatrizes()), janela_.modalidade(),
                                                  janela_.seletor().universo(), janela_.criterio().fixo);
    matrizes_->clear();
    for (const auto& e : l.entradas)
        matrizes_->addItem(qs(e));
    totalMatrizes_->setText(comMilhares(qs(l.total)));
    // The error is shown after the combo is filled, so the entries that were read still appear.
    if (!l.erro.empty()) dialogos::mensagem(this, qs(l.erro));
}

void AbaMatrizes::escolheMatriz() {
    // An index below 0 means the combo is empty.
    if (janela_.executor().ocupado() || matrizes_->currentIndex() < 0) return;
    // If the entry text cannot be read against the current criterion, the result is empty and
    // nothing changes.
    const auto c = criterioDaEntrada(matrizes_->currentText().toStdString(), janela_.criterio());
    if (!c) return;
    // The criterion is set first, because `testecampos`, `ligaUsarMenor` and `ajustaSimulacao`
    // below read the new one.
    janela_.defineCriterio(*c);
    janela_.testecampos();
    janela_.ligaUsarMenor();
    janela_.defineSimulacao(ajustaSimulacao(janela_.criterio().apostar, janela_.simulacao()));
}

void AbaMatrizes::atualiza() {
    if (!janela_.executor().ocupado()) cargamatrizes();
}

void AbaMatrizes::alteraPasta() {
    const QString pasta =
        dialogos::escolhePasta(this, QStringLiteral("Pasta das matrizes"), janela_.pastaMatrizes());
    // An empty path means the dialog was cancelled, and the folder stays as it was.
    if (pasta.isEmpty()) return;
    janela_.definePastaMatrizes(pasta);
    cargamatrizes();
    janela_.testecampos();
}

void AbaMatrizes::gravaMatrizDoFechamento(bool soMenor) {
    Executor& executor = janela_.executor();
    const QString arquivo = FileNameMatriz();
    struct GravacaoDoFechamento {
        std::vector<std::string> fechamento;
        TCriterio criterio;
        std::vector<std::string> tabelavariaveis;
        std::optional<std::string> recusa;
        ResultadoGravacao r;
        std::string falha; // the file and the system's reason of a failed write
    };
    // The closure, criterion and variable table are copied here on the GUI thread, so the worker
    // task never reads widgets. The `shared_ptr` is owned by both the task and `fim`, so the data
    // outlives this function.
    auto g = std::make_shared<GravacaoDoFechamento>();
    g->fechamento = deLista(janela_.fechamento().linhas());
    g->criterio = janela_.criterio();
    g->tabelavariaveis = janela_.seletor().tabelavariaveis();
    // The writer gets `soMenor` and a pointer to `g->falha`, so a failed write leaves its text in
    // the shared state for `fim`.
    const GravaLinhas grava =
        gravadorDeMatriz(janela_.pastaMatrizes(), nomeMatriz(janela_.criterio()), soMenor, &g->falha);
    Executor::Operacao op;
    op.travar = {matrizes_, atualizar_, alterarPasta_, abrirMatriz_, gerarSerie_};
    // Checking every m-set can take seconds: on the worker, and Parar refuses the save.
    op.tarefa = [g, arquivo, grava, &parado = executor.parado()] {
        // A closure that misses a draw of its criterion is never stored as a matrix.
        g->recusa = recusaFechamentoComoMatriz(g->fechamento, g->criterio, g->tabelavariaveis, &parado);
        if (g->recusa) return;
        g->r = gravamatriz(g->fechamento, g->criterio, g->tabelavariaveis,
                           QDir::toNativeSeparators(arquivo).toStdString(), grava);
    };
    // An exception from the task, a refusal and a finished write each get their own status,
    // checked in that order.
    op.fim = [this, g](std::exception_ptr falha) {
        if (falha) {
            janela_.defineStatus(QStringLiteral("Matriz não gravada: ocorreu um erro ao conferir a garantia."));
            return;
        }
        if (g->recusa) {
            janela_.defineStatus(qs(*g->recusa));
            return;
        }
        janela_.defineStatus(qs(g->r.status));
        // This particular status is also shown in a dialog, not only on the status label.
        if (g->r.status == kMensagemMatrizNaoSalva) dialogos::mensagem(this, qs(g->r.status));
        if (!g->falha.empty()) dialogos::mensagem(this, qs(g->falha));
        // The list and the fields are reloaded only when a file was actually written.
        if (g->r.salva) {
            cargamatrizes();
            janela_.testecampos();
        }
    };
    // The "analysing" status appears only when `inicia` accepts the operation; if it refuses,
    // nothing is shown.
    if (executor.inicia(std::move(op))) janela_.defineStatus(QString::fromUtf8(kMensagemAnalisandoMatriz));
}

void AbaMatrizes::baixaMatriz() {
    // Only one download at a time, and none while an operation runs.
    if (janela_.executor().ocupado() || baixaMatriz_->emAndamento()) {
        dialogos::mensagem(this, QStringLiteral("Aperte PARAR antes."));
        return;
    }
    // The buttons are swapped before starting, so the user cannot start a second download.
    pararDownload_->setEnabled(true);
    baixarMatriz_->setEnabled(false);
    baixaMatriz_->inicia(janela_.configuracoes().enderecoBase(Origem::Site),
                         qs(nomeMatriz(janela_.criterio())), janela_.pastaMatrizes(),
                         [this](const ResultadoBaixaMatriz& r) {
                             // The callback reloads the list and restores the buttons whether or
                             // not the download succeeded; only a success re-checks the fields
                             // first.
                             dialogos::mensagem(this, r.mensagem);
                             if (r.sucesso) janela_.testecampos();
                             pararDownload_->setEnabled(false);
                             baixarMatriz_->setEnabled(true);
                             cargamatrizes();
                             Q_EMIT downloadConcluido();
                         });
}

void AbaMatrizes::abreMatrizSerie() {
    if (janela_.executor().ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder abrir um fechamento."));
        return;
    }
    const QStringList arquivos = dialogos::abreArquivos(
        this, QStringLiteral("Abrir Matriz"), QStringLiteral("Arquivos de texto (*.txt);;Todos (*)"));
    if (arquivos.isEmpty()) return;
    // The sets are read for the current number to cover. `numerosSerie_` records that number so
    // `geraSerie` can detect a later change of criterion.
    const int apostar = janela_.criterio().apostar;
    // Cleared first, so if every file fails the panel ends up empty rather than keeping old sets.
    conjuntosSerie_->defineLinhas({});
    numerosSerie_->setText(QString::number(apostar));
    janela_.defineStatus(QStringLiteral("Abrindo arquivo. Aguarde!"));
    QStringList conjuntos;
    for (const QString& a : arquivos) {
        QStringList linhas;
        // An unreadable file is skipped without a message, and the remaining files are still read.
        if (!leArquivoTexto(a, linhas)) continue;
        conjuntos << paraLista(leConjuntosSerie(deLista(linhas), apostar));
        // The status shows the running total after each file; for example, 10 sets from the first
        // file and 5 from the second show 10 and then 15.
        janela_.defineStatus(
            QStringLiteral("Arquivo aberto com %1 registros").arg(contagem(conjuntos.size())));
    }
    conjuntosSerie_->defineLinhas(conjuntos);
    janela_.testecampos();
}

void AbaMatrizes::geraSerie() {
    Executor& executor = janela_.executor();
    if (executor.ocupado()) return;
    // Each refusal says why: the button is no silent no-op.
    if (conjuntosSerie_->contaLinhas() == 0) {
        janela_.defineStatus(
            QStringLiteral("Abra antes uma matriz com \"Abrir Matriz\" para gerar em série."));
        return;
    }
    // Compares the number recorded when the sets were opened with the current one. For example,
    // sets opened for 18 numbers and a criterion now at 20 stop here with a message naming both.
    if (numerosSerie_->text().toInt() != janela_.criterio().apostar) {
        janela_.defineStatus(
            QStringLiteral("A matriz aberta é de %1 números; o total de números a cercar é %2.")
                .arg(numerosSerie_->text())
                .arg(janela_.criterio().apostar));
        return;
    }
    if (janela_.menorMatriz() == 0) {
        janela_.defineStatus(QStringLiteral("Nenhuma matriz menor registrada para gerar em série."));
        return;
    }
    QStringList matriz;
    // Reads the stored matrix of the current criterion (see `FileNameMatriz`).
    if (!leArquivoTexto(FileNameMatriz(), matriz)) {
        janela_.defineStatus(QString::fromUtf8(kMensagemErroSerie));
        return;
    }
    EditorTexto& fechamento = janela_.fechamento();
    // With the "naoLimpar" option the existing lines stay, and `progresso->linhas` then starts
    // from their count.
    if (!janela_.opcoes().naoLimpar) fechamento.defineLinhas({});
    janela_.ligaUsarMenor();
    janela_.defineStatus(QString::fromUtf8(kMensagemGerandoSerie));
    auto progresso = std::make_shared<ProgressoGeracao>();
    progresso->linhas = static_cast<std::size_t>(fechamento.contaLinhas());
    // The series filters with the snapshot taken by the last operation.
    const bool filtroAtivo = janela_.comandos().filtroLigado();
    TesteFiltro* filtro =
        filtroAtivo ? janela_.filtro().prepara(janela_.seletor().universo(), janela_.criterio().marcado,
                                               executor.parado(), deLista(fechamento.linhas()))
                    : nullptr;
    auto resultado = std::make_shared<ResultadoSerie>();
    // Moves the lines produced so far from the shared progress into the closure editor. It runs on
    // every tick and again in `fim`, so lines made after the last tick are not lost.
    const auto drena = [this, progresso] { janela_.fechamento().acrescenta(paraLista(progresso->retira())); };
    Executor::Operacao op;
    op.travar = janela_.controlesDeOperacao();
    // The closure editor is hidden while the series runs.
    op.ocultar = {&fechamento};
    // The sets and the matrix lines are captured as copies, so the worker does not touch the
    // editors.
    op.tarefa = [conjuntos = deLista(conjuntosSerie_->linhas()), linhas = deLista(matriz),
                 marcado = janela_.criterio().marcado, filtro, resultado, progresso,
                 &parado = executor.parado()] {
        *resultado = fechamentoSerie(conjuntos, linhas, marcado, filtro, parado, *progresso);
    };
    // Progress is counted in sets: for example, 5 of 20 sets done gives Avanco{5, 20}.
    op.tique = [this, drena, progresso, total = static_cast<double>(conjuntosSerie_->contaLinhas())] {
        drena();
        janela_.defineRotulo2(QString::number(janela_.fechamento().contaLinhas()));
        return Avanco{static_cast<double>(progresso->progresso.load()), total};
    };
    // The discard count goes into the final label text only through `filtroAtivo`, which was fixed
    // before the task started.
    op.fim = [this, drena, resultado, progresso, filtroAtivo](std::exception_ptr falha) {
        drena();
        janela_.defineStatus(falha ? QString::fromUtf8(kMensagemErroSerie) : qs(resultado->status));
        janela_.defineRotulo2(
            qs(textoEnumeracaoFinal(static_cast<std::size_t>(janela_.fechamento().contaLinhas()), filtroAtivo,
                                    progresso->descartes)));
    };
    executor.inicia(std::move(op));
}

} // namespace kembra
