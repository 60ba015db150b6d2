// "Fechamento": the long operations that write the closure.
#include "app/abas/abafechamento.h"

#include "app/abas/paineltrevos.h"
#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/comum/filtrojanela.h"
#include "app/comum/editortexto.h"
#include "core/geracao.h"
#include "core/matriz.h"
#include "core/trevos.h"
#include "core/validacao.h"
#include "core/verificacao.h"
#include "platform/bibliotecamatrizes.h"
#include "platform/configuracoes.h"
#include "platform/texto.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

#include <algorithm>
#include <random>

namespace kembra {

namespace {
// A verification longer than this asks before it goes on.
constexpr double kVerificacaoLonga = 600;

// The 32-bit message for an overflow of the counts; any other failure is reported as what it is.
QString descreveFalha(std::exception_ptr falha, const char* mensagem32) {
    // Catch clauses are tried in order, so ErroArquitetura32 is matched before the general
    // std::exception clause; it and any non-standard exception fall through to the 32-bit message
    // below, and only another std::exception shows its own what().
    try {
        std::rethrow_exception(falha);
    } catch (const ErroArquitetura32&) {
    } catch (const std::exception& e) {
        return QStringLiteral("Erro inesperado: ") + QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QString::fromUtf8(mensagem32);
}

// Before Gerar: a trevo criterion that is not every combination needs its stored matrix; +Milionária tries
// the compactor first. Euromillions stops too rather than generate without its stars.
bool trevosProntosParaGerar(LigacaoJanela& janela, QWidget* pai) {
    // Modalities that do not use the trevo panel pass straight through.
    if (!PainelTrevos::usadoPor(janela.modalidade())) return true;
    PainelTrevos& painel = janela.painelTrevos();
    painel.testacampos2();
    // No matrix is needed when the criterion asks for every trevo combination, and none is sought
    // when one is already stored.
    if (trevosCompleto(painel.criterio()) || !painel.semMatriz()) return true;
    // Only "MM" tries the compactor; semMatriz is read again afterwards because the compactor may
    // have produced the matrix.
    if (janela.modalidade().codigomodalidade == "MM") painel.compacta();
    if (!painel.semMatriz()) return true;
    // Any other modality still without a matrix, Euromillions included, is refused here with a
    // message.
    dialogos::mensagem(pai, QString::fromUtf8(kMensagemSemMatrizTrevo));
    return false;
}

// The trevo list from the selected trevos (drawn anew when they do not number the total): every combination
// when `todas` or the trevo criterion asks for them, otherwise the stored trevo matrix. False when it failed.
bool montaTrevos(LigacaoJanela& janela, QWidget* pai, bool todas) {
    PainelTrevos& painel = janela.painelTrevos();
    const std::vector<std::string> tabela = painel.completaSelecao();
    const CriterioTrevos c = painel.criterio();
    EditorTexto& lista = painel.lista();
    // Both cases enumerate every combination of the selected trevos and ask for no file.
    if (todas || trevosCompleto(c)) {
        // At most C(9, 4) = 126 lines: nothing to stop.
        const std::atomic<bool> nunca{false};
        // The enumeration replaces the trevo list; success means at least one line came out.
        lista.defineLinhas(paraLista(fechamentocompletoem(tabela, c.porBilhete, nunca)));
        return lista.contaLinhas() > 0;
    }
    // Otherwise the trevo matrix is read from the panel's file.
    const QString arquivo = painel.arquivoMatriz();
    const std::string nome = QDir::toNativeSeparators(arquivo).toStdString();
    QStringList texto;
    // A failed read empties the trevo list so that no stale trevos remain, and the error goes to
    // the status bar.
    if (!leArquivoTexto(arquivo, texto)) {
        lista.defineLinhas({});
        janela.defineStatus(qs(mensagemErroLeitura(nome)));
        return false;
    }
    // The load's dialog message and its status text are reported separately; success means the
    // load produced tickets.
    const CargaMatrizTrevos r = carregaMatrizEm(deLista(texto), tabela, c.porBilhete, nome);
    lista.defineLinhas(paraLista(r.bilhetes));
    if (!r.mensagem.empty()) dialogos::mensagem(pai, qs(r.mensagem));
    if (!r.status.empty()) janela.defineStatus(qs(r.status));
    return !r.bilhetes.empty();
}
} // namespace

// True only when the filter is on and filtro().recusaOu() answers true; the filter is then
// switched off and the caller gives up. With the filter off it returns false and the operation
// goes on.
bool AbaFechamento::filtroOuRecusado() {
    ComandosJanela& c = janela_.comandos();
    if (!c.filtroLigado() || !janela_.filtro().recusaOu()) return false;
    c.desligaFiltro();
    return true;
}

bool AbaFechamento::preparaOperacao() {
    if (filtroOuRecusado()) return false;
    // Read only after filtroOuRecusado, which may just have switched the filter off.
    filtroAtivo_ = janela_.comandos().filtroLigado();
    // Off means off: a list that cannot be read does not stop an operation that will not use it.
    return !filtroAtivo_ || janela_.filtro().atualiza();
}

// The test is built from the selector's universe, the criterion's marked count and the runner's
// stop flag; the initial lines are moved in.
TesteFiltro* AbaFechamento::preparaFiltro(std::vector<std::string> inicial) {
    return janela_.filtro().prepara(janela_.seletor().universo(), janela_.criterio().marcado,
                                    janela_.executor().parado(), std::move(inicial));
}

std::vector<QWidget*> AbaFechamento::travaGerar() const {
    return janela_.controlesDeOperacao();
}

// Example: apostar 15 and fixo 3 need exactly 3 fixed numbers and 12 variables, since v + f must
// be 15 and f must be 3.
bool AbaFechamento::selecaoConfere() const {
    const TCriterio c = janela_.criterio();
    const int v = janela_.seletor().contaVariaveis();
    const int f = janela_.seletor().contaFixos();
    return v + f == c.apostar && f == c.fixo;
}

// Only the criterion and the selection are copied; callers add the filter, the limit or the
// completion flag.
EntradaGeracao AbaFechamento::entradaGeracao() const {
    EntradaGeracao e;
    e.criterio = janela_.criterio();
    e.tabelavariaveis = janela_.seletor().tabelavariaveis();
    e.fixos = janela_.seletor().textoFixos();
    return e;
}

// For early exits after preparation: no operation is recorded, the editor is shown again and the
// runner ends without a task.
void AbaFechamento::encerraSemOperacao() {
    operacao_ = Operacao::Nenhuma;
    fechamento_->setVisible(true);
    janela_.executor().encerraSemTarefa();
}

// Moves the tickets the worker has gathered into the editor; tique and fim both call it, so the
// last batch is not lost.
void AbaFechamento::drenaNovos() {
    if (!progresso_) return;
    std::vector<std::string> novos = progresso_->retira();
    if (novos.empty()) return;
    // Example: retira gives a, b, c; reversed to c, b, a and put on top, so c, the last found, is
    // first. Every other operation appends in the order found.
    if (operacao_ == Operacao::Busca) {
        // Newest first: the last ticket found goes to the top.
        std::reverse(novos.begin(), novos.end());
        fechamento_->insereNoTopo(paraLista(novos));
    } else {
        fechamento_->acrescenta(paraLista(novos));
    }
}

// ---------------------------------------------------------------- Gerar

void AbaFechamento::gera() {
    // A click while any operation runs is ignored.
    if (janela_.executor().ocupado()) return;
    if (!trevosProntosParaGerar(janela_, this)) return;
    janela_.testecampos();
    if (!preparaOperacao()) return;
    // Value, verification mark and filter discard counter are reset before any generation path.
    valor_->clear();
    janela_.naoVerificado();
    descartesfiltro_ = 0;
    // Makes sure the matrix folder exists under the current directory.
    QDir(QDir::currentPath()).mkpath(QStringLiteral("Kembra_Matrizes"));
    // A selection that does not match the criterion is cleared and drawn anew.
    if (!selecaoConfere()) {
        limpaAntesDeGerar();
        janela_.sorteiaSelecao();
    }
    // A trevo list that cannot be built stops here: a closure without its trevos cannot be bet.
    if (PainelTrevos::usadoPor(janela_.modalidade()) && !montaTrevos(janela_, this, false)) {
        encerraSemOperacao();
        return;
    }
    janela_.mostraFechamento();

    const TCriterio c = janela_.criterio();
    // With the "smaller matrix" option and a known matrix size, the stored matrix is loaded
    // instead of generating.
    if (janela_.opcoes().usarMenor && janela_.menorMatriz() != 0) {
        carregaMatrizGerar();
        return;
    }
    // Example: marcado 6, condicao 6, garantia 6 means every combination is needed, so the full
    // enumeration is used.
    if (c.marcado == c.condicao && c.garantia == c.marcado) {
        if (janela_.opcoes().naoLimpar &&
            dialogos::confirma(this, QStringLiteral("O processamento desta solicitação é mais rápido com a "
                                                    "opção para não limpar o fechamento desmarcada, deseja "
                                                    "desmarcar esta opção antes?")))
            janela_.desligaNaoLimpar();
        janela_.defineStatus(QStringLiteral("Gerando Fechamento"));
        geracompleto();
        return;
    }
    // Condição above marcado cannot be generated here; the matrix box is checked and the run ends.
    if (c.condicao > c.marcado) {
        limpaAntesDeGerar();
        // Only a stored matrix can serve this criterion; with one, the next Gerar loads it.
        usarMatriz_->setChecked(true);
        if (janela_.menorMatriz() == 0) dialogos::mensagem(this, QStringLiteral("Matriz não existe."));
        encerraSemOperacao();
        return;
    }
    // Any remaining criterion goes to the open-ended random search.
    limpaAntesDeGerar();
    Gerafechamento();
}

void AbaFechamento::Gerafechamento() {
    EntradaGeracao e = entradaGeracao();
    ComandosJanela& cmd = janela_.comandos();
    // The ticket limit is read from the commands at start and is fixed for the run.
    e.limiteAtivo = cmd.limiteLigado();
    e.limite = cmd.limiteBilhetes();
    // A non-empty text from problemaCriterio describes why the criterion cannot be generated;
    // nothing starts.
    if (const std::string p = problemaCriterio(e.criterio, janela_.seletor().universo()); !p.empty()) {
        dialogos::aviso(this, qs(p));
        encerraSemOperacao();
        return;
    }
    // The filter is seeded with the lines already in the editor.
    if (filtroAtivo_) e.filtro = preparaFiltro(deLista(fechamento_->linhas()));
    janela_.defineStatus(QStringLiteral("Pare quando quiser."));

    // Created before the search, which keeps a reference to it; it is replaced only by the next
    // operation.
    progresso_ = std::make_unique<ProgressoGeracao>();
    // Computed once for the label, not on every tick.
    const ContagemExata sorteios = sorteiosExatos(e.criterio.variaveis(), e.criterio.condicaoVariavel());
    // Held by a shared_ptr that the task captures, so the search lives as long as the run; it
    // starts from the current editor lines.
    auto busca =
        std::make_shared<BuscaAleatoria>(std::move(e), deLista(fechamento_->linhas()), janela_.aleatorio(),
                                         janela_.executor().parado(), *progresso_);
    operacao_ = Operacao::Busca;
    Executor::Operacao op;
    op.travar = travaGerar();
    op.tarefa = [busca] { busca->executa(); };
    const auto rotulo = [this, sorteios] {
        janela_.defineRotulo2(
            qs(textoBusca(static_cast<std::size_t>(fechamento_->contaLinhas()), progresso_->combinacoes,
                          sorteios, filtroAtivo_, progresso_->descartes)));
    };
    // The search has no end of its own: the bar shows activity and the label the counters.
    op.tique = [this, rotulo] {
        // Draining first makes the label's count include the latest tickets.
        drenaNovos();
        rotulo();
        return Avanco{};
    };
    // The tickets found stay in the editor whether the run was stopped or failed.
    op.fim = [this, rotulo](std::exception_ptr falha) {
        drenaNovos();
        operacao_ = Operacao::Nenhuma;
        janela_.defineStatus(QStringLiteral("."));
        rotulo();
        if (falha) dialogos::mensagem(this, descreveFalha(falha, kMensagem32BitsGerar));
    };
    janela_.executor().inicia(std::move(op));
}

void AbaFechamento::geracompleto() {
    EntradaGeracao e = entradaGeracao();
    // Same criterion check as the search; nothing is cleared when it fails.
    if (const std::string p = problemaCriterio(e.criterio, janela_.seletor().universo()); !p.empty()) {
        dialogos::aviso(this, qs(p));
        encerraSemOperacao();
        return;
    }
    descartesfiltro_ = 0;
    // The enumeration path from gera reaches here without having cleared, so the clearing step
    // runs now.
    limpaAntesDeGerar();
    if (filtroAtivo_) e.filtro = preparaFiltro(deLista(fechamento_->linhas()));
    progresso_ = std::make_unique<ProgressoGeracao>();
    // Records how many lines the editor still holds when the run starts.
    progresso_->linhas = static_cast<std::size_t>(fechamento_->contaLinhas());
    // Example: 20 variables, marcado 8 and fixo 2 give C(20, 6) = 38760 combinations as the gauge
    // total.
    const double total =
        combinacao(static_cast<int>(e.tabelavariaveis.size()), e.criterio.marcado - e.criterio.fixo);
    operacao_ = Operacao::Completa;
    // Written by the task and read in fim; shared so both lambdas see the same flag.
    auto completo = std::make_shared<bool>(false);
    Executor::Operacao op;
    op.travar = travaGerar();
    // The editor stays hidden while lines are appended.
    op.ocultar = {fechamento_};
    // The qualified kembra::geracompleto selects the core function, not this member of the same
    // name.
    op.tarefa = [this, e = std::move(e), completo, &parado = janela_.executor().parado()] {
        *completo = kembra::geracompleto(e, parado, *progresso_);
    };
    op.tique = [this, total] {
        drenaNovos();
        janela_.defineRotulo2(qs(textoEnumeracaoParcial(static_cast<std::size_t>(fechamento_->contaLinhas()),
                                                        progresso_->descartes)));
        return Avanco{static_cast<double>(progresso_->progresso.load()), total};
    };
    op.fim = [this, completo](std::exception_ptr falha) {
        drenaNovos();
        operacao_ = Operacao::Nenhuma;
        janela_.defineRotulo2(qs(textoEnumeracaoFinal(static_cast<std::size_t>(fechamento_->contaLinhas()),
                                                      filtroAtivo_, progresso_->descartes)));
        // Judged by whether the run finished, not by the gauge.
        janela_.defineStatus(*completo ? QStringLiteral("Processamento concluído.")
                                       : QStringLiteral("Processamento cancelado."));
        if (falha) dialogos::mensagem(this, descreveFalha(falha, kMensagem32BitsGerar));
        // With "não limpar", new lines were merged with old ones, so the closure is sorted
        // afterwards.
        if (janela_.opcoes().naoLimpar) classifica();
    };
    janela_.executor().inicia(std::move(op));
}

void AbaFechamento::carregaMatrizGerar() {
    // Without "não limpar" the editor is emptied before the load.
    if (!janela_.opcoes().naoLimpar) fechamento_->defineLinhas({});
    janela_.defineStatus(QString::fromUtf8(kMensagemCarregandoMatriz));
    // The player's matrix or the installed library's, whichever is smaller.
    const QString arquivo = qs(leInfoMatrizBiblioteca(janela_.pastaMatrizes(), pastaBibliotecaMatrizes(),
                                                      nomeMatriz(janela_.criterio()))
                                   .arquivo);
    const std::string nome = QDir::toNativeSeparators(arquivo).toStdString();
    QStringList texto;
    // An unreadable file empties the editor and ends without starting a task.
    if (!leArquivoTexto(arquivo, texto)) {
        janela_.defineStatus(qs(mensagemErroLeitura(nome)));
        fechamento_->defineLinhas({});
        encerraSemOperacao();
        return;
    }
    EntradaGeracao e = entradaGeracao();
    if (filtroAtivo_) e.filtro = preparaFiltro(deLista(fechamento_->linhas()));
    progresso_ = std::make_unique<ProgressoGeracao>();
    progresso_->linhas = static_cast<std::size_t>(fechamento_->contaLinhas());
    // The known line count of the smaller matrix is the gauge total.
    const double total = janela_.menorMatriz();
    operacao_ = Operacao::Matriz;
    auto resultado = std::make_shared<ResultadoCargaMatriz>();
    Executor::Operacao op;
    op.travar = travaGerar();
    op.ocultar = {fechamento_};
    op.tarefa = [this, e = std::move(e), linhas = deLista(texto), nome, resultado,
                 &parado = janela_.executor().parado()] {
        *resultado = carregaMatriz(linhas, e, nome, parado, *progresso_);
    };
    op.tique = [this, total] {
        drenaNovos();
        janela_.defineRotulo2(QString::number(fechamento_->contaLinhas()));
        return Avanco{static_cast<double>(progresso_->progresso.load()), total};
    };
    // A failure is not reported on its own; the load result carries the message and status shown.
    op.fim = [this, resultado](std::exception_ptr) {
        drenaNovos();
        operacao_ = Operacao::Nenhuma;
        // The load may ask for the editor to be emptied, after the last drain.
        if (resultado->limpaFechamento) fechamento_->defineLinhas({});
        if (!resultado->mensagem.empty()) dialogos::mensagem(this, qs(resultado->mensagem));
        janela_.defineStatus(qs(resultado->status));
        janela_.defineRotulo2(qs(textoEnumeracaoFinal(static_cast<std::size_t>(fechamento_->contaLinhas()),
                                                      filtroAtivo_, progresso_->descartes)));
    };
    janela_.executor().inicia(std::move(op));
}

// ---------------------------------------------------------------- Verificar garantia

void AbaFechamento::verificaGarantia() {
    Executor& executor = janela_.executor();
    if (executor.ocupado()) return;
    const TCriterio c = janela_.criterio();
    // Modalities flagged condicaoAcimaDoMarcado refuse condição above marcado before the filter is
    // touched.
    if (janela_.modalidade().condicaoAcimaDoMarcado && c.condicao > c.marcado) {
        dialogos::mensagem(this, QString::fromUtf8(kMensagemVerificarOutros));
        return;
    }
    if (!preparaOperacao()) return;
    janela_.naoVerificado();
    valor_->clear();
    descartesfiltro_ = 0;
    // Euromillions: every combination of the Lucky Stars.
    if (PainelTrevos::usadoPor(janela_.modalidade()) && janela_.modalidade().codigomodalidade == "EM" &&
        !montaTrevos(janela_, this, true)) {
        dialogos::mensagem(this, QString::fromUtf8(kMensagem32BitsValidar));
        encerraSemOperacao();
        return;
    }
    if (fechamento_->contaLinhas() == 0) {
        dialogos::mensagem(this, QString::fromUtf8(kMensagemFechamentoVazio));
        encerraSemOperacao();
        return;
    }
    if (!selecaoConfere()) {
        // A selection the closure may have been built on is replaced only when the player agrees.
        const Seletor& s = janela_.seletor();
        // With nothing selected a new selection is drawn without asking; otherwise the player is
        // asked, with variables, fixed ones, the criterion's variables (apostar − fixo) and its
        // fixed count.
        if (s.contaVariaveis() + s.contaFixos() > 0 &&
            !dialogos::confirma(
                this, QStringLiteral("Os números selecionados (%1 a cercar e %2 fixos) não conferem "
                                     "com o critério (%3 a cercar e %4 fixos). Sortear uma nova "
                                     "seleção e verificar o fechamento com ela?")
                          .arg(s.contaVariaveis())
                          .arg(s.contaFixos())
                          .arg(c.apostar - c.fixo)
                          .arg(c.fixo))) {
            encerraSemOperacao();
            return;
        }
        janela_.sorteiaSelecao();
    }
    janela_.mostraFechamento();

    EntradaVerificacao e;
    e.criterio = janela_.criterio();
    e.tabelavariaveis = janela_.seletor().tabelavariaveis();
    e.fixos = janela_.seletor().textoFixos();
    e.completar = janela_.comandos().completar();
    // Unlike generation, the filter starts from no lines.
    if (filtroAtivo_) e.filtro = preparaFiltro({});
    // Reset before planning, so a refused or failed run leaves no stale guarantee.
    garantido_ = false;
    auto linhas = deLista(fechamento_->linhas());
    // Beyond the time budget the full run would keep the player waiting: sample, if the player agrees.
    PlanoVerificacao plano;
    // Planning runs on the interface thread under a wait cursor with a flag that is never set, so
    // it cannot be stopped; the cursor is restored on both paths.
    try {
        const std::atomic<bool> nunca{false};
        QApplication::setOverrideCursor(Qt::WaitCursor);
        plano = planejaVerificacao(e, linhas, janela_.opcoes().tempoVerificacao, nunca);
        QApplication::restoreOverrideCursor();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        dialogos::mensagem(this, descreveFalha(std::current_exception(), kMensagem32BitsValidar));
        encerraSemOperacao();
        return;
    }
    // A plan that does not fit the time budget becomes a sample only with the player's consent.
    if (!plano.cabe) {
        if (!dialogos::confirma(this, qs(textoVerificacaoLonga(plano) + " " + kPerguntaAmostragem))) {
            janela_.defineStatus(QStringLiteral("Verificação não realizada."));
            encerraSemOperacao();
            return;
        }
        iniciaAmostragem(std::move(e), std::move(linhas));
        return;
    }
    // Allows the long-run question once per verification.
    perguntou_ = false;
    auto resultado = std::make_shared<ResultadoVerificacao>();
    // Example: 25 variables, condição 5 and fixo 0 give C(25, 5) = 53130 draws to test.
    Executor::Operacao op = operacaoVerificacao(
        Operacao::Verificacao,
        combinacao(static_cast<int>(e.tabelavariaveis.size()), e.criterio.condicao - e.criterio.fixo));
    // Mutable so that the captured lines can be moved into testagarantia.
    op.tarefa = [this, e = std::move(e), linhas = std::move(linhas), resultado,
                 &parado = executor.parado()]() mutable {
        *resultado = testagarantia(e, std::move(linhas), parado, *progressoVerificacao_, janela_.aleatorio());
    };
    op.tique = [this] {
        janela_.defineRotulo2(qs(progressoVerificacao_->textoParcial()));
        // Queued, so any dialog opens after this tick has returned.
        QMetaObject::invokeMethod(this, &AbaFechamento::perguntaSeDemorada, Qt::QueuedConnection);
        return Avanco{static_cast<double>(progressoVerificacao_->total.load()), totalVerificacao_};
    };
    op.fim = [this, resultado](std::exception_ptr falha) { fimVerificacao(falha, *resultado); };
    executor.inicia(std::move(op));
}

// The run of a verification or a sample: fresh progress, "Completar" locked with the generation commands.
Executor::Operacao AbaFechamento::operacaoVerificacao(Operacao tipo, double total) {
    // A fresh progress object for each run; totalVerificacao_ is what tique and the long-run
    // question report.
    progressoVerificacao_ = std::make_unique<ProgressoVerificacao>();
    totalVerificacao_ = total;
    operacao_ = tipo;
    Executor::Operacao op;
    op.travar = travaGerar();
    op.travar.push_back(janela_.comandos().travaCompletar());
    // Asks the runner to estimate the remaining time.
    op.estimaTempo = true;
    return op;
}

// Random draws against the closure, on every core; with "Completar", tickets for the uncovered ones found.
void AbaFechamento::iniciaAmostragem(EntradaVerificacao e, std::vector<std::string> linhas) {
    Executor& executor = janela_.executor();
    EntradaAmostragem amostra;
    // Two random_device draws form the seed: the first shifted into the high 32 bits, XORed with
    // the second.
    amostra.semente = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    auto resultado = std::make_shared<ResultadoAmostragem>();
    // The sample size comes from EntradaAmostragem's own value.
    Executor::Operacao op = operacaoVerificacao(Operacao::Amostragem, static_cast<double>(amostra.amostra));
    // The input is copied, not moved, because fim needs it again to repeat the sample.
    op.tarefa = [this, e, linhas = std::move(linhas), amostra, resultado, &parado = executor.parado()]() mutable {
        *resultado =
            amostraGarantia(e, std::move(linhas), amostra, parado, *progressoVerificacao_, janela_.aleatorio());
    };
    op.tique = [this, amostra] {
        janela_.defineRotulo2(qs(progressoVerificacao_->textoParcialAmostragem(amostra.amostra)));
        return Avanco{static_cast<double>(progressoVerificacao_->total.load()), totalVerificacao_};
    };
    op.fim = [this, resultado, e](std::exception_ptr falha) { fimAmostragem(falha, *resultado, e); };
    executor.inicia(std::move(op));
}

void AbaFechamento::fimAmostragem(std::exception_ptr falha, const ResultadoAmostragem& r,
                                  const EntradaVerificacao& e) {
    operacao_ = Operacao::Nenhuma;
    // A sample never sets the guarantee, whatever its outcome.
    garantido_ = false;
    // On failure the editor keeps its lines.
    if (falha) {
        dialogos::mensagem(this, descreveFalha(falha, kMensagem32BitsValidar));
        return;
    }
    // The editor takes the sample's closure, with any tickets added by "Completar".
    fechamento_->defineLinhas(paraLista(r.fechamento));
    janela_.defineStatus(QStringLiteral("."));
    // The uncovered draws on one wrapped line, so that the editor keeps its height.
    QStringList texto, sorteios;
    // Lines starting with a space are draws and are joined onto one line; the rest are trimmed and
    // kept. Example: "Total\n 01 02\n 03 04" becomes "Total\n01 02  |  03 04".
    for (const QString& l : qs(r.rotulo).split(QLatin1Char('\n')))
        (l.startsWith(QLatin1Char(' ')) ? sorteios : texto) << l.trimmed();
    if (!sorteios.isEmpty()) texto << sorteios.join(QStringLiteral("  |  "));
    janela_.defineRotulo2(texto.join(QLatin1Char('\n')));
    descartesfiltro_ = r.descartes;
    // A sample proves no guarantee: no check mark, no matrix stored.
    mostraGarantido(false);
    // A repeat is offered only with "Completar" on, a run not stopped and at least one ticket
    // added.
    if (!e.completar || r.interrompido || r.acrescentados == 0) return;
    const QString pergunta = QStringLiteral("Fechamento completado por amostragem com %1 bilhete(s) a mais. "
                                            "Estimar de novo por amostragem?")
                                 .arg(r.acrescentados);
    if (!dialogos::confirma(this, pergunta)) return;
    // After this run has ended, so that the runner is free.
    QMetaObject::invokeMethod(
        this,
        [this, e] {
            // Checked again because another operation may have started before this queued call
            // ran; the new sample uses the editor's current lines.
            if (!janela_.executor().ocupado()) iniciaAmostragem(e, deLista(fechamento_->linhas()));
        },
        Qt::QueuedConnection);
}

// Once the speed of this run is known, a verification that would take longer than ten minutes says so and
// goes on only when the player agrees.
void AbaFechamento::perguntaSeDemorada() {
    Executor& executor = janela_.executor();
    // Asks once, only during a full verification that is still running and after at least one
    // second of speed data.
    if (perguntou_ || operacao_ != Operacao::Verificacao || !executor.ocupado() || executor.decorrido() < 1.0)
        return;
    const auto falta = executor.restante();
    // No estimate, or at most 600 s left, goes on silently; for example 900 s left asks.
    if (!falta || *falta <= kVerificacaoLonga) return;
    perguntou_ = true;
    // The total is written with Brazilian grouping and no decimals.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QString pergunta =
        QStringLiteral("Esta verificação testa %1 sorteios e deve levar cerca de %2 neste computador. "
                       "Deseja continuar?")
            .arg(br.toString(totalVerificacao_, 'f', 0), textoDuracao(*falta));
    // Refusing stops the run.
    if (!dialogos::confirma(this, pergunta)) executor.para();
}

void AbaFechamento::fimVerificacao(std::exception_ptr falha, const ResultadoVerificacao& r) {
    operacao_ = Operacao::Nenhuma;
    // On failure the editor keeps its lines and the guarantee is cleared.
    if (falha) {
        dialogos::mensagem(this, descreveFalha(falha, kMensagem32BitsValidar));
        garantido_ = false;
    } else {
        janela_.defineStatus(QString::fromUtf8(kStatusFinalizando));
        // The editor takes the verified closure, which may include tickets added by "Completar".
        fechamento_->defineLinhas(paraLista(r.fechamento));
        janela_.defineStatus(QStringLiteral("."));
        janela_.defineRotulo2(qs(r.rotulo));
        descartesfiltro_ = r.descartes;
        mostraGarantido(r.garantido);
        if (r.garantido) janela_.registraVerificado();
    }
    // Example: with no size known and 42 lines, the recorded size becomes 43, and that value is
    // passed as text below.
    if (janela_.menorMatriz() == 0) janela_.defineMenorMatriz(fechamento_->contaLinhas() + 1);
    // Stores the closure's matrix only after a run without failure and when salvaMatrizVerificada
    // accepts the interruption, guarantee, filter, option, completion and size values.
    if (!falha && salvaMatrizVerificada(
                      r.interrompido, garantido_, filtroAtivo_, janela_.opcoes().salvarMenor,
                      janela_.comandos().completar(),
                      static_cast<std::size_t>(fechamento_->contaLinhas()), std::to_string(janela_.menorMatriz())))
        janela_.gravaMatrizDoFechamento(true);
}

// ---------------------------------------------------------------- Aplicar filtro

void AbaFechamento::aplicaFiltro() {
    // The filter refusal is handled before the busy check, as in the other commands.
    if (filtroOuRecusado()) return;
    Executor& executor = janela_.executor();
    if (executor.ocupado()) {
        janela_.defineStatus(QStringLiteral("Aperte Parar antes de aplicar o filtro."));
        return;
    }
    // A filter list that cannot be refreshed stops before any work.
    if (!janela_.filtro().atualiza()) return;
    if (fechamento_->contaLinhas() == 0) {
        dialogos::mensagem(this, QStringLiteral("Gere ou abra algum fechamento antes."));
        return;
    }
    janela_.defineStatus(QStringLiteral("Aplicando filtro."));
    const std::vector<std::string> linhas = deLista(fechamento_->linhas());
    progresso_ = std::make_unique<ProgressoGeracao>();
    // The line count is the gauge maximum.
    progresso_->maximo = static_cast<std::int64_t>(linhas.size());
    TesteFiltro* filtro = preparaFiltro({});
    operacao_ = Operacao::Filtro;
    auto mantidos = std::make_shared<std::vector<std::string>>();
    Executor::Operacao op;
    op.travar = travaGerar();
    op.travar.push_back(janela_.comandos().travaAplicarFiltro());
    // The stop flag is read before each line; stopping early leaves the counter below the line
    // count, which fim reads as a cancellation.
    op.tarefa = [this, linhas, filtro, mantidos, &parado = executor.parado()] {
        for (const auto& l : linhas) {
            if (parado.load(std::memory_order_relaxed)) return;
            if (filtro->mantem(l)) mantidos->push_back(l);
            ++progresso_->progresso;
        }
    };
    op.tique = [this, total = static_cast<double>(linhas.size())] {
        return Avanco{static_cast<double>(progresso_->progresso.load()), total};
    };
    op.fim = [this, mantidos, antes = linhas.size()](std::exception_ptr) {
        operacao_ = Operacao::Nenhuma;
        // Example: 1000 lines stopped at 400 gives 400 ≠ 1000, so the editor keeps its lines.
        const bool completo = static_cast<std::size_t>(progresso_->progresso.load()) == antes;
        if (!completo) {
            janela_.defineStatus(QStringLiteral("Filtro cancelado."));
        } else {
            // A filtered closure is a new one, so its verification mark is cleared.
            fechamento_->defineLinhas(paraLista(*mantidos));
            janela_.naoVerificado();
            // Example: 1000 lines with 700 kept show "700. Sendo 300 eliminados pelo filtro."
            janela_.defineRotulo2(QStringLiteral("%1. Sendo %2 eliminados pelo filtro.")
                                      .arg(mantidos->size())
                                      .arg(antes - mantidos->size()));
            janela_.defineStatus(QStringLiteral("Filtro aplicado."));
        }
    };
    executor.inicia(std::move(op));
}

// ---------------------------------------------------------------- correction of a hand edit

void AbaFechamento::corrigeEdicao() {
    Executor& executor = janela_.executor();
    // Runs only with hand editing on and no operation running.
    if (!ativarEdicao_->isChecked() || executor.ocupado()) return;
    // The edited lines are taken and the editor emptied; fim appends the corrected tickets.
    const std::vector<std::string> linhas = deLista(fechamento_->linhas());
    fechamento_->defineLinhas({});
    descartesfiltro_ = 0;
    janela_.defineStatus(QStringLiteral("Corrigindo edição. Aguarde!"));
    const int marcado = janela_.criterio().marcado;
    // The correction filters with the snapshot taken by the last operation.
    filtroAtivo_ = janela_.comandos().filtroLigado();
    TesteFiltro* filtro = filtroAtivo_ ? preparaFiltro({}) : nullptr;
    auto resultado = std::make_shared<ResultadoCorrecao>();
    operacao_ = Operacao::Correcao;
    Executor::Operacao op;
    op.travar = janela_.controlesDeOperacao();
    op.ocultar = {fechamento_};
    // The task captures no pointer to this tab, only copies, the shared result and the stop flag.
    op.tarefa = [linhas, marcado, filtro, resultado, &parado = executor.parado()] {
        *resultado = corrigeedicao(linhas, marcado, filtro, parado);
    };
    // A failure is not reported; fim appends whatever the result holds.
    op.fim = [this, resultado, marcado](std::exception_ptr) {
        operacao_ = Operacao::Nenhuma;
        // Tickets outside the universe are dropped before they reach the editor.
        recusaForaDoUniverso(resultado->bilhetes, resultado->numeros);
        fechamento_->acrescenta(paraLista(resultado->bilhetes));
        descartesfiltro_ = resultado->descartes;
        marcaNumerosDoFechamento(resultado->numeros);
        janela_.defineRotulo2(
            qs(textoCorrecao(static_cast<std::size_t>(fechamento_->contaLinhas()), marcado)));
        janela_.defineStatus(QStringLiteral("Correção concluída."));
        // Unchecking hand editing means the next change needs it switched on again before another
        // correction.
        ativarEdicao_->setChecked(false);
    };
    executor.inicia(std::move(op));
    // The click that took the focus away runs once the correction is done, as the player meant it.
    executor.aguarda();
}

// ---------------------------------------------------------------- the filter editor's generator

void AbaFechamento::iniciaIncremental(Executor::Operacao& op) {
    // Extends the caller's operation: the closure is shown and emptied, the panel locked and the
    // editor hidden during the run.
    janela_.mostraFechamento();
    fechamento_->defineLinhas({});
    op.travar.push_back(janela_.comandos().travaPainel());
    op.ocultar.push_back(fechamento_);
}

void AbaFechamento::recebeIncremental(const std::vector<std::string>& bilhetes, std::size_t total) {
    // Each batch is appended unchecked; the label shows the caller's running total.
    fechamento_->acrescenta(paraLista(bilhetes));
    janela_.defineRotulo2(QString::number(total));
}

void AbaFechamento::terminaIncremental(std::size_t total) {
    // Batches were appended without checks, so duplicates may remain until Classificar.
    janela_.defineRotulo2(
        QStringLiteral("%1. Aperte Classificar para remover possíveis duplicidades.").arg(total));
}

} // namespace kembra
