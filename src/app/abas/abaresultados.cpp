/*
 * Drives the official results panel: it downloads results bundles for one game or all games,
 * updates the history contest by contest, imports CSV or JSON histories, and loads a range of
 * contests into the conference list. Three kinds of asynchronous work report back through
 * callbacks: pacotes_ for bundles, historico_ for the history update, and a task run through
 * ligacao_.executa for imports. Each callback recounts the results file through contaresultados
 * and restores the buttons. Every start handler first refuses while the window is busy or
 * trabalhando is true. faixa_ holds the downloaded count and the de/a range, and mostraFaixa
 * copies it into the fields.
 */
#include "app/abas/abaresultados.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/editortexto.h"
#include "core/enderecos.h"
#include "platform/historicojson.h"
#include "platform/resultados.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <random>

namespace kembra {

// pacotes_ and historico_ are built from values read through ligacao, and ligacao_ is declared
// before both, so it is set first.
AbaResultados::AbaResultados(LigacaoResultados& ligacao, QWidget* parent)
    : Pagina(parent), ligacao_(ligacao), pacotes_(ligacao.pastaTrabalho(), ligacao.baseSite()),
      historico_(ligacao.pastaTrabalho(), ligacao.baseApi()) {
    setObjectName(QStringLiteral("AbaResultados"));
    montaTela();
    // The total is raised to at least 1, so the bar never gets the range 0..0, and the received
    // count is capped at that total. For example, iniciou sends (0, 0), which gives range 0..1 and
    // value 0.
    const auto mostraAvanco = [this](qint64 recebidos, qint64 total) {
        progresso_->setRange(0, static_cast<int>(std::max<qint64>(total, 1)));
        progresso_->setValue(static_cast<int>(std::min(recebidos, std::max<qint64>(total, 1))));
        ligacao_.avanco(progresso_->value(), progresso_->maximum());
    };
    connect(&pacotes_.downloader(), &Download::iniciou, this, [mostraAvanco] { mostraAvanco(0, 0); });
    connect(&pacotes_.downloader(), &Download::avancou, this, mostraAvanco);
    // feitos counts the contests already done, so the status names the next one. For example,
    // feitos 0 with total 3 reads "1 de 3".
    connect(&historico_, &AtualizacaoHistorico::avancou, this, [this](int feitos, int total, int concurso) {
        progresso_->setRange(0, std::max(total, 1));
        progresso_->setValue(feitos);
        ligacao_.avanco(feitos, total);
        ligacao_.status(
            QStringLiteral("Baixando o concurso %1 (%2 de %3).").arg(concurso).arg(feitos + 1).arg(total));
    });
    // The count and range start from the results file of the game current at construction.
    contaresultados();
}

void AbaResultados::montaTela() {
    auto* v = new QVBoxLayout(this);
    auto* painel = new QGroupBox(QStringLiteral("Resultados Oficiais"));
    painel->setObjectName(QStringLiteral("PainelResultadosOficiais"));
    auto* g = new QGridLayout(painel);
    baixar_ = botao("sButton26", QStringLiteral("Baixar"),
                    QStringLiteral("Baixa do site o histórico de resultados da modalidade."));
    baixarTodas_ = caixa("sCheckBox38", QStringLiteral("Baixar Todas Modalidades"));
    baixados_ = rotulo("Label121", QStringLiteral("0"));
    inicio_ = campoTexto("Edit83");
    fim_ = campoTexto("Edit84");
    inicio_->setMaximumWidth(80);
    fim_->setMaximumWidth(80);
    carregarSelecionados_ = botao("sButton6", QStringLiteral("Carregar selecionados"));
    carregarTodos_ = botao("sBitBtn33", QStringLiteral("Carregar todos"));
    botaoHistorico_ =
        botao("sButtonAtualizaHistorico", QStringLiteral("Atualizar histórico pela Caixa"),
              QStringLiteral("Baixa da Caixa, um a um, só os concursos posteriores ao último do arquivo de "
                             "resultados e os acrescenta a ele."));
    botaoImportar_ = botao("sButtonImportaPlanilha", QStringLiteral("Importar planilha (CSV)"),
                           QStringLiteral("Lê a planilha de resultados da Caixa salva como CSV."));
    botaoImportarJson_ =
        botao("sButtonImportaJson", QStringLiteral("Importar histórico (JSON)"),
              QStringLiteral("Lê um histórico de sorteios em JSON (lista de concursos com \"concurso\", "
                             "\"data\" e \"resultado\")."));
    botaoParar_ = botao("sButtonParaHistorico", QStringLiteral("Parar"));
    botaoParar_->setEnabled(false);
    progresso_ = new QProgressBar;
    progresso_->setObjectName(QStringLiteral("ProgressoResultados"));
    progresso_->setValue(0);

    g->addWidget(baixar_, 0, 0);
    g->addWidget(baixarTodas_, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Resultados Baixados")), 1, 0);
    g->addWidget(baixados_, 1, 1);
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(new QLabel(QStringLiteral("de")));
    faixa->addWidget(inicio_);
    faixa->addWidget(new QLabel(QStringLiteral("a")));
    faixa->addWidget(fim_);
    faixa->addStretch(1);
    g->addLayout(faixa, 2, 0, 1, 3);
    g->addWidget(carregarSelecionados_, 3, 0);
    g->addWidget(carregarTodos_, 3, 1);
    g->addWidget(botaoHistorico_, 4, 0);
    g->addWidget(botaoImportar_, 4, 1);
    g->addWidget(botaoImportarJson_, 4, 2);
    g->addWidget(botaoParar_, 4, 3);
    g->addWidget(progresso_, 5, 0, 1, 4);
    v->addWidget(painel);

    auto* lista = new QGroupBox(QStringLiteral("Combinações para Conferência"));
    auto* l = new QVBoxLayout(lista);
    conferencia_ = new EditorTexto;
    conferencia_->setObjectName(QStringLiteral("Memo2"));
    conferencia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    conferencia_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->addWidget(conferencia_);
    v->addWidget(lista, 1);

    connect(baixar_, &QPushButton::clicked, this, [this] { baixa(); });
    connect(carregarSelecionados_, &QPushButton::clicked, this, [this] { carregaSelecionados(); });
    connect(carregarTodos_, &QPushButton::clicked, this, [this] { carregaTodos(); });
    connect(inicio_, &QLineEdit::editingFinished, this, [this] { saiDoInicio(); });
    connect(fim_, &QLineEdit::editingFinished, this, [this] { saiDoFim(); });
    connect(botaoHistorico_, &QPushButton::clicked, this, [this] { atualizaHistorico(); });
    connect(botaoImportar_, &QPushButton::clicked, this, [this] { importaPlanilha(); });
    connect(botaoImportarJson_, &QPushButton::clicked, this, [this] { importaJson(); });
    connect(botaoParar_, &QPushButton::clicked, this, [this] { para(); });
}

std::vector<std::string> AbaResultados::linhasConferencia() const {
    return deLista(conferencia_->linhas());
}

bool AbaResultados::baixarTodas() const {
    return baixarTodas_->isChecked();
}

bool AbaResultados::trabalhando() const {
    // A non-empty queue counts as work, which covers the gap between one bundle finishing and the
    // next one starting.
    return pacotes_.emAndamento() || historico_.emAndamento() || !fila_.empty();
}

std::string AbaResultados::codigo() const {
    // The results code depends on both the current game and the second-draw choice, so the same
    // game can map to two files.
    return std::string(codigoResultados(ligacao_.modalidadeAtual(), ligacao_.segundoSorteio()));
}

void AbaResultados::mostraFaixa() {
    baixados_->setText(QString::number(faixa_.baixados));
    inicio_->setText(QString::number(faixa_.de));
    fim_->setText(QString::number(faixa_.a));
}

void AbaResultados::contaresultados() {
    const auto linhas = leResultados(ligacao_.pastaTrabalho(), codigo());
    // A missing file passes nullopt, and any file passes its line count; kembra::contaresultados
    // turns either into the range shown.
    faixa_ =
        kembra::contaresultados(linhas ? std::optional<int>(static_cast<int>(linhas->size())) : std::nullopt);
    mostraFaixa();
}

// saiDe or saiA decides how the typed value moves the range. mostraFaixa runs in every case, so
// rejected text is overwritten by the value kept.
void AbaResultados::saiFaixa(QLineEdit* campo, FaixaResultados (*regra)(FaixaResultados, int)) {
    // Text that is not a number brings the field back to its value.
    bool ok = false;
    const int valor = campo->text().trimmed().toInt(&ok);
    if (ok) faixa_ = regra(faixa_, valor);
    mostraFaixa();
    // The number of simulations follows the range size. For example, de 10 and a 20 gives 11.
    ligacao_.defineSimulacoes(faixa_.a - faixa_.de + 1);
}

void AbaResultados::saiDoInicio() {
    saiFaixa(inicio_, saiDe);
}

void AbaResultados::saiDoFim() {
    saiFaixa(fim_, saiA);
}

void AbaResultados::carregaSelecionados() {
    if (ligacao_.ocupado() || trabalhando()) {
        dialogos::mensagem(this, qs(kAperteParar));
        return;
    }
    // The list is hidden while it is being loaded and shown again on every exit path below.
    conferencia_->setVisible(false);
    ligacao_.limpaEstatisticas();
    // The typed range as it stands, also when the field was not left.
    bool okDe = false;
    bool okA = false;
    const int de = inicio_->text().trimmed().toInt(&okDe);
    const int a = fim_->text().trimmed().toInt(&okA);
    // Unparsable fields keep the range's previous ends.
    if (okDe) faixa_.de = de;
    if (okA) faixa_.a = a;
    // For example, de 30 and a 20 is refused here before anything is read.
    if (faixa_.a < faixa_.de) {
        dialogos::mensagem(this, qs(kDeMaiorQueA));
        conferencia_->setVisible(true);
        return;
    }
    carregarSelecionados_->setEnabled(false);
    const std::string cod = codigo();
    // An empty code skips the file read and falls into the no-results branch.
    const auto linhas = cod.empty() ? std::nullopt : leResultados(ligacao_.pastaTrabalho(), cod);
    if (!linhas) {
        // The list of another game or of a deleted file is no result of this one.
        conferencia_->defineLinhas({});
        ligacao_.status(QStringLiteral("Sem resultados."));
    } else {
        conferencia_->defineLinhas(
            paraLista(carregaResultados(*linhas, faixa_, extraDoCodigo(cod) == ExtraConcurso::Trevos)));
        // By this point a is at least de, so this status appears only when the range is exactly
        // one contest.
        if (faixa_.a < faixa_.de + 1) ligacao_.status(QStringLiteral("Tarefa Concluída."));
        ligacao_.resultadosCarregados();
    }
    conferencia_->setVisible(true);
    carregarSelecionados_->setEnabled(true);
}

// Unlike the other handlers, this one returns without a message while busy. It puts 1 in the start
// field, leaves the end field as typed, and lets carregaSelecionados read both fields.
void AbaResultados::carregaTodos() {
    if (ligacao_.ocupado() || trabalhando()) return;
    carregarTodos_->setEnabled(false);
    inicio_->setText(QStringLiteral("1"));
    carregaSelecionados();
    carregarTodos_->setEnabled(true);
}

void AbaResultados::baixa() {
    if (ligacao_.ocupado() || trabalhando()) {
        dialogos::mensagem(this, qs(kAperteParar));
        return;
    }
    pacotes_.defineBase(ligacao_.baseSite());
    erros_.clear();
    fila_.clear();
    // The queue holds either every bundle in ordemTodosPacotes order or one empty entry. The empty
    // entry means "the current game, without switching".
    if (baixarTodas())
        for (const std::string_view c : ordemTodosPacotes())
            fila_.push_back(c);
    else
        fila_.push_back({});
    // The window receives para as its stop action for the download.
    ligacao_.iniciaDownload([this] { para(); });
    setCursor(Qt::WaitCursor);
    baixar_->setEnabled(false);
    botaoParar_->setEnabled(true);
    baixaPacoteProximo();
}

void AbaResultados::baixaPacoteProximo() {
    // The first error ends the chain, and the rest of the queue is dropped in terminaPacotes.
    if (fila_.empty() || !erros_.isEmpty()) {
        terminaPacotes();
        return;
    }
    const std::string_view proximo = fila_.front();
    fila_.erase(fila_.begin());
    // Selecting the queued game changes the current game for the whole window, and it stays
    // selected after the chain ends.
    if (!proximo.empty()) ligacao_.selecionaModalidade(proximo);
    const TModalidade& jogo = ligacao_.modalidadeAtual();
    ligacao_.limpaEstatisticas();
    // A game with no bundle name is reported and skipped by going straight on to the next queue
    // entry.
    if (nomePacote(jogo, false).empty()) {
        ligacao_.status(qs(kSemResultadosModalidade));
        dialogos::mensagem(this, qs(kSemResultadosModalidade));
        baixaPacoteProximo();
        return;
    }
    ligacao_.status(QStringLiteral("Baixando resultados."));
    // A cache breaker per command, so no cache answers with an old bundle.
    static std::mt19937 gerador(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    const int semcache = std::uniform_int_distribution<int>(1, 100000)(gerador);
    // The completion callback records the error, recounts the current game's file and then starts
    // the next entry, so bundles download one at a time.
    pacotes_.inicia(jogo, semcache, [this](const ResultadoPacote& r) {
        if (!r.sucesso) erros_ = r.mensagem;
        contaresultados();
        baixaPacoteProximo();
    });
}

void AbaResultados::terminaPacotes() {
    fila_.clear();
    if (!erros_.isEmpty()) {
        ligacao_.status(QStringLiteral("Erro!"));
        dialogos::mensagem(this, textoErroDownload(erros_));
        erros_.clear();
        // After an error the count is read again, so it matches whatever the failed chain left on
        // disk.
        contaresultados();
    } else {
        ligacao_.status(QStringLiteral("."));
    }
    baixar_->setEnabled(true);
    botaoParar_->setEnabled(false);
    progresso_->setValue(0);
    ligacao_.terminaDownload();
    unsetCursor();
}

void AbaResultados::atualizaHistorico() {
    if (ligacao_.ocupado() || trabalhando()) {
        dialogos::mensagem(this, qs(kAperteParar));
        return;
    }
    const TModalidade& jogo = ligacao_.modalidadeAtual();
    // Games without an API endpoint are refused with a status message only, and no dialog is
    // shown.
    if (!jogoApi(jogo)) {
        ligacao_.status(qs(kSemResultadosModalidade));
        return;
    }
    historico_.baixador().defineBase(ligacao_.baseApi());
    ligacao_.iniciaDownload([this] { para(); });
    botaoHistorico_->setEnabled(false);
    botaoParar_->setEnabled(true);
    ligacao_.status(QStringLiteral("Baixando resultados."));
    historico_.inicia(jogo, {}, [this](const ResultadoHistorico& r) { terminaHistorico(r); });
}

void AbaResultados::terminaHistorico(const ResultadoHistorico& r) {
    botaoHistorico_->setEnabled(true);
    botaoParar_->setEnabled(false);
    progresso_->setValue(0);
    ligacao_.terminaDownload();
    contaresultados();
    ligacao_.status(r.mensagem);
    // A stop asked for by the user shows only the status, not a dialog.
    if (!r.sucesso && !r.parado) dialogos::mensagem(this, r.mensagem);
    // resultadosGravados is emitted only when at least one contest was saved.
    if (r.baixados > 0) Q_EMIT resultadosGravados();
}

void AbaResultados::importaPlanilha() {
    importa(QStringLiteral("Importar planilha de resultados"),
            QStringLiteral("Planilhas CSV (*.csv);;Todos os arquivos (*)"),
            [](const QString& pasta, const TModalidade& jogo, const QString& arquivo) {
                return importaHistorico(pasta, jogo, arquivo);
            });
}

void AbaResultados::importaJson() {
    importa(QStringLiteral("Importar histórico (JSON)"),
            QStringLiteral("Históricos JSON (*.json);;Todos os arquivos (*)"), importaHistoricoJson);
}

void AbaResultados::importa(const QString& titulo, const QString& tipos,
                            std::function<ResultadoImportacao(const QString& pasta, const TModalidade& jogo,
                                                              const QString& arquivo)>
                                importacao) {
    if (ligacao_.ocupado() || trabalhando()) {
        dialogos::mensagem(this, qs(kAperteParar));
        return;
    }
    const QString arquivo = dialogos::abreArquivo(this, titulo, tipos);
    if (arquivo.isEmpty()) return;
    ligacao_.status(QStringLiteral("Importando %1.").arg(QFileInfo(arquivo).fileName()));
    // The result lives in a shared_ptr because the task writes it and the fim callback reads it
    // later.
    auto resultado = std::make_shared<ResultadoImportacao>();
    // The task captures the game as a pointer and copies the folder, the file name and the
    // importer function by value.
    const TModalidade* jogo = &ligacao_.modalidadeAtual();
    const QString pasta = ligacao_.pastaTrabalho();
    Executor::Operacao op;
    // Both import buttons are handed to the executor in travar.
    op.travar = {botaoImportar_, botaoImportarJson_};
    op.tarefa = [resultado, jogo, pasta, arquivo, importacao] { *resultado = importacao(pasta, *jogo, arquivo); };
    op.fim = [this, resultado](std::exception_ptr falha) {
        contaresultados();
        // When the task threw, a fixed error text replaces the result's own message.
        const QString texto = falha ? QStringLiteral("Erro ao importar o histórico.") : resultado->mensagem;
        ligacao_.status(texto);
        if (falha || !resultado->sucesso) dialogos::mensagem(this, texto);
        // resultadosGravados is emitted only when the import added new contests and did not throw.
        if (!falha && resultado->novos > 0) Q_EMIT resultadosGravados();
    };
    ligacao_.executa(std::move(op));
}

// Clearing the queue means no further bundle starts once baixaPacoteProximo runs again.
void AbaResultados::para() {
    historico_.para();
    pacotes_.cancela();
    fila_.clear();
}

} // namespace kembra
