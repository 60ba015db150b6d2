/*
 * Adapters through which pages and separate windows reach the main window: each class works on its
 * janela_ member and, being a friend of JanelaPrincipal, reads its private pages, selector,
 * settings and command panel directly. Most calls forward one step; the rest chain steps in a set
 * order, such as writing numbers into the selector, then running saiDosNumeros, then bringing the
 * selector page to front. The conference adapter checks abaResultados_ and abaConcursos_ for null;
 * the other adapters dereference the pages they use without checking.
 */
#include "app/principal/ligacoes.h"

#include "app/abas/abaconferencia.h"
#include "app/abas/abaimpressao.h"
#include "app/abas/abaseletor.h"
#include "app/abas/paineltrevos.h"
#include "app/comum/conversoes.h"
#include "app/comum/filtrojanela.h"
#include "app/principal/painelcomandos.h"
#include "app/principal/janelaprincipal.h"
#include "app/janelas/janelafiltros.h"
#include "app/comum/editortexto.h"
#include "core/arquivos.h"
#include "core/concursos.h"
#include "core/enderecos.h"
#include "platform/configuracoes.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <set>
#include <sstream>

namespace kembra {

const TModalidade& LigacaoPaginasResultados::modalidadeAtual() const {
    return janela_.modalidade();
}
bool LigacaoPaginasResultados::ocupado() const {
    return janela_.ocupado();
}
// Pairs with terminaDownload, which ends the external operation and puts the bar back to rest.
void LigacaoPaginasResultados::iniciaDownload(std::function<void()> parar) {
    // The window's Parar stops a download as the panel's does.
    janela_.executor().iniciaExterna(janela_.controlesDeOperacao(), {}, std::move(parar));
}
// The window's operation controls are appended to the operation's own lock list, so both sets are
// locked while it runs; the result is whatever Executor::inicia returns.
bool LigacaoPaginasResultados::executa(Executor::Operacao op) {
    const auto janela = janela_.controlesDeOperacao();
    op.travar.insert(op.travar.end(), janela.begin(), janela.end());
    return janela_.executor().inicia(std::move(op));
}
// avanco(0, 0) takes its total <= 0 branch, so the bar returns to its resting state.
void LigacaoPaginasResultados::terminaDownload() {
    janela_.executor().terminaExterna();
    avanco(0, 0);
}
// With total <= 0 the executor rests the bar; otherwise the range becomes 0..total and feitos is
// clamped into it, so feitos 12 of total 10 shows 10, and 4 of 10 reads "40% (4 de 10)".
void LigacaoPaginasResultados::avanco(int feitos, int total) {
    QProgressBar* barra = janela_.comandos_->barra();
    if (total <= 0) {
        janela_.executor().repousaBarra();
        return;
    }
    barra->setRange(0, total);
    barra->setValue(std::clamp(feitos, 0, total));
    barra->setFormat(QStringLiteral("%p% (%v de %m)"));
}
void LigacaoPaginasResultados::status(const QString& texto) {
    janela_.defineStatus(texto);
}
QString LigacaoPaginasResultados::pastaTrabalho() const {
    return janela_.cfg_->pastaTrabalho();
}
QString LigacaoPaginasResultados::baseApi() const {
    return janela_.cfg_->enderecoBase(Origem::ApiOperador);
}
QString LigacaoPaginasResultados::baseSite() const {
    return janela_.cfg_->enderecoBase(Origem::Site);
}
// A code that porCodigo does not know is ignored and the game stays as it is.
void LigacaoPaginasResultados::selecionaModalidade(std::string_view codigomodalidade) {
    if (const TModalidade* jogo = porCodigo(codigomodalidade)) janela_.selecionaModalidade(*jogo);
}

bool LigacaoPaginasResultados::doisPorBilhete() const {
    return janela_.abaImpressao_->doisPorBilhete();
}
bool LigacaoPaginasResultados::baixarTodas() const {
    return janela_.abaResultados_->baixarTodas();
}
// Variable field, then fixed field, each led by a space: "01 02" and "03" give " 01 02 03".
QString LigacaoPaginasResultados::numerosEscolhidos() const {
    return QLatin1Char(' ') + QString::fromStdString(janela_.seletor_.campoVariaveis()) + QLatin1Char(' ') +
           QString::fromStdString(janela_.seletor_.campoFixos());
}
// The digit marks are cleared first; tens digits are then toggled with true and units digits with
// false, so "23", "27" and "31" toggle tens 2 and 3 and units 3, 7 and 1.
void LigacaoPaginasResultados::mostraAlgarismos(const std::vector<std::string>& dezenas) {
    janela_.abaSeletor_->limpaAlgarismos();
    // Each digit once: a second toggle would switch it off again.
    std::set<int> dezena;
    std::set<int> unidade;
    for (const std::string& d : dezenas) {
        // Only entries of exactly two ASCII digits count; "7" or "1a" are skipped.
        if (d.size() != 2 || d[0] < '0' || d[0] > '9' || d[1] < '0' || d[1] > '9') continue;
        dezena.insert(d[0] - '0');
        unidade.insert(d[1] - '0');
    }
    for (int d : dezena)
        janela_.abaSeletor_->clicaAlgarismo(d, true);
    for (int u : unidade)
        janela_.abaSeletor_->clicaAlgarismo(u, false);
}
void LigacaoPaginasResultados::concursoGravado() {
    janela_.abaImpressao_->atualizaBolao();
}
// Statistics are cleared before the results page counts its results again.
void LigacaoPaginasResultados::concursosBaixados() {
    janela_.limpaEstatisticas();
    janela_.abaResultados_->contaresultados();
}

bool LigacaoPaginasResultados::segundoSorteio() const {
    return janela_.abaConcursos_->segundoSorteio();
}
void LigacaoPaginasResultados::limpaEstatisticas() {
    janela_.limpaEstatisticas();
}
// The conference page is shown and set to loaded results before the selection is analysed, so the
// analysis runs in that mode.
void LigacaoPaginasResultados::resultadosCarregados() {
    janela_.paginas_->setCurrentWidget(janela_.abaConferencia_);
    janela_.abaConferencia_->defineModo(ModoConferencia::Carregados);
    janela_.analisaSelecao();
}
void LigacaoPaginasResultados::confereResultado(const QString& dezenas, const QString& trevos) {
    janela_.abaConferencia_->confereResultado(dezenas, trevos);
}
void LigacaoPaginasResultados::defineSimulacoes(int quantidade) {
    janela_.abaConferencia_->defineSimulacoes(quantidade);
}

// Stopped means simply not busy.
bool LigacaoPaginaPadroes::parado() const {
    return !janela_.ocupado();
}
std::string LigacaoPaginaPadroes::codigoJogo() const {
    return std::string(janela_.codigomodalidade());
}
QString LigacaoPaginaPadroes::pastaTrabalho() const {
    return janela_.cfg_->pastaTrabalho();
}
QString LigacaoPaginaPadroes::numerosSelecionados() const {
    return QString::fromStdString(janela_.seletor_.campoVariaveis());
}
// The numbers are written into the selector, saiDosNumeros runs as it does when the number fields
// are left, and only then is the selector page brought to front.
void LigacaoPaginaPadroes::marcaNoSeletor(const QString& numeros) {
    janela_.abaSeletor_->defineNumerosACercar(numeros);
    janela_.saiDosNumeros();
    janela_.paginas_->setCurrentWidget(janela_.abaSeletor_);
}
QString LigacaoPaginaPadroes::numerosDoConcurso() const {
    return janela_.abaConcursos_->dezenasMostradas();
}
QString LigacaoPaginaPadroes::numeroDoConcurso() const {
    return QString::number(janela_.abaConcursos_->numeroMostrado());
}
// Goes by caption, through the same lookup the window uses for every page.
void LigacaoPaginaPadroes::mostraAbaConcursos() {
    janela_.mostraPorLegenda(QStringLiteral("Concursos"));
}
void LigacaoPaginaPadroes::defineStatus(const QString& texto) {
    janela_.defineStatus(texto);
}
void LigacaoPaginaPadroes::padroesAlterados() {
    janela_.editorFiltros_->atualizaPadroes();
}
// The editor's list is emptied and the filters appended in the given order; an empty vector leaves
// the editor empty, with only the status set and the editor shown.
void LigacaoPaginaPadroes::substituiFiltros(const std::vector<TFiltro>& filtros, const QString& status) {
    JanelaFiltros& editor = *janela_.editorFiltros_;
    editor.defineItens({});
    for (const TFiltro& f : filtros)
        editor.acrescentaFiltro(f);
    editor.defineStatus(status, true);
    janela_.mostraEditorFiltros();
}

// Whitespace-separated integers are read until the first token that is not one; the result is
// sorted ascending with duplicates kept, so "12 05 40" gives {5, 12, 40} and "00" reads as 0.
std::vector<int> LigacaoEqualizadorJanela::numerosACercar() const {
    std::istringstream campo(janela_.seletor_.campoVariaveis());
    std::vector<int> r;
    for (int n = 0; campo >> n;)
        r.push_back(n);
    std::sort(r.begin(), r.end());
    return r;
}
// The closure is replaced, marked unverified because its tickets changed, shown, labelled with the
// transferred count, and its cost recalculated; the cost returned is not used here.
void LigacaoEqualizadorJanela::transfereParaFechamento(const std::vector<std::string>& bilhetes) {
    QStringList linhas;
    for (const std::string& b : bilhetes)
        linhas << QString::fromStdString(b);
    janela_.fechamento().defineLinhas(linhas);
    janela_.naoVerificado();
    janela_.mostraFechamento();
    janela_.defineRotulo2(QString::fromStdString(textoTransferencia(bilhetes.size())));
    janela_.calculavalor();
}

std::vector<std::string> LigacaoPaginaConferencia::linhasConferencia() const {
    return janela_.linhasConferencia();
}
// Nothing happens while the results page has not been built; the same holds for
// acrescentaConferencia.
void LigacaoPaginaConferencia::defineConferencia(const std::vector<std::string>& linhas) {
    if (janela_.abaResultados_) janela_.abaResultados_->conferencia()->defineLinhas(paraLista(linhas));
}
void LigacaoPaginaConferencia::acrescentaConferencia(const std::vector<std::string>& linhas) {
    if (janela_.abaResultados_) janela_.abaResultados_->conferencia()->acrescenta(paraLista(linhas));
}
// With no contests page, an empty TConcurso comes back and segundoSorteio below is false.
TConcurso LigacaoPaginaConferencia::concursoMostrado() const {
    return janela_.abaConcursos_ ? janela_.abaConcursos_->concursoMostrado() : TConcurso{};
}
bool LigacaoPaginaConferencia::segundoSorteio() const {
    return janela_.abaConcursos_ && janela_.abaConcursos_->segundoSorteio();
}
void LigacaoPaginaConferencia::limpaEstatisticas() {
    janela_.limpaEstatisticas();
}
void LigacaoPaginaConferencia::mostraAbaConferencia() {
    janela_.paginas_->setCurrentWidget(janela_.abaConferencia_);
}
void LigacaoPaginaConferencia::modoMudou() {
    janela_.analisaSelecao();
}
bool LigacaoPaginaConferencia::usaResultadosCarregados() const {
    return janela_.abaConferencia_->modo() == ModoConferencia::Carregados;
}

std::vector<std::string> LigacaoPaginaEstatisticas::linhasResultados() const {
    return janela_.linhasConferencia();
}
int LigacaoPaginaEstatisticas::universo() const {
    return janela_.seletor_.universo();
}
int LigacaoPaginaEstatisticas::sorteados() const {
    return sorteadosDe(janela_.modalidade());
}
int LigacaoPaginaEstatisticas::apostar() const {
    return janela_.criterio().apostar;
}
Executor& LigacaoPaginaEstatisticas::executor() {
    return janela_.executor();
}
std::vector<QWidget*> LigacaoPaginaEstatisticas::controlesDeOperacao() {
    return janela_.controlesDeOperacao();
}
void LigacaoPaginaEstatisticas::status(const QString& texto) {
    janela_.defineStatus(texto);
}
void LigacaoPaginaEstatisticas::marcaNoSeletor(const std::vector<int>& numeros, bool limpar) {
    // With limpar every number counts as new; otherwise only numbers 1 to 100 still Livre in the
    // selector count, so {5, 12} with 5 already marked gives 1.
    const auto novos = std::count_if(numeros.begin(), numeros.end(), [this, limpar](int n) {
        return limpar || (n >= 1 && n <= 100 && janela_.seletor_.estado(n) == Estado::Livre);
    });
    // Marking numbers that are all marked already changes nothing: the player is told so.
    janela_.defineStatus(
        novos == 0 ? QStringLiteral("Nenhum número novo: os escolhidos já estão marcados no seletor.")
                   : QStringLiteral("%1 número(s) marcado(s) no seletor.").arg(novos));
    // The count above is taken before the selection is cleared, so it reflects the marks the
    // player had.
    if (limpar) janela_.limpaSelecao();
    // Clearing starts the field empty; otherwise the new numbers are appended after the current
    // variable numbers.
    QString campo = limpar ? QString() : QString::fromStdString(janela_.seletor_.campoVariaveis());
    // A pool of 100 writes its last number as "00".
    for (int n : numeros)
        campo += QStringLiteral(" %1").arg(n % 100, 2, 10, QLatin1Char('0'));
    // simplified drops the leading space and doubled spaces: an empty field plus 5 and 12 becomes
    // "05 12".
    janela_.abaSeletor_->defineNumerosACercar(campo.simplified());
    janela_.saiDosNumeros();
    janela_.paginas_->setCurrentWidget(janela_.abaSeletor_);
}
// An empty function comes back when the filter cannot be updated or prepared; otherwise the
// predicate keeps a ticket when the prepared test keeps it.
std::function<bool(std::string_view)> LigacaoPaginaEstatisticas::filtroAtivo() {
    FiltroJanela& f = *janela_.filtro_;
    if (!f.atualiza()) return {};
    TesteFiltro* teste =
        f.prepara(janela_.seletor_.universo(), janela_.criterio().marcado, janela_.executor().parado(), {});
    if (!teste) return {};
    return [teste](std::string_view bilhete) { return teste->mantem(bilhete); };
}
// nullopt when no row is selected (negative) or the row lies past the pattern list; otherwise the
// pattern's numbers text.
std::optional<QString> LigacaoPaginaEstatisticas::padraoSelecionado() const {
    const int linha = janela_.abaPadroes_->selecionado();
    const auto padroes = janela_.abaPadroes_->padroes();
    if (linha < 0 || linha >= static_cast<int>(padroes.size())) return std::nullopt;
    return padroes[static_cast<std::size_t>(linha)].second;
}

// ---------------------------------------------------------------- matrix windows

TCriterio LigacaoMatrizesJanela::criterio() const {
    return janela_.criterio();
}
ParametrosMatriz LigacaoMatrizesJanela::trevo() const {
    return janela_.parametrosTrevo();
}
QString LigacaoMatrizesJanela::pastaMatrizes() const {
    return janela_.pastaMatrizes();
}
bool LigacaoMatrizesJanela::ocupado() const {
    return janela_.ocupado();
}
void LigacaoMatrizesJanela::desmarcaLimiteBilhetes() {
    janela_.comandos_->desligaLimite();
}
// The matrix list is refreshed before the fields are tested; testacampos2 does the same before
// testing the trevo panel.
void LigacaoMatrizesJanela::testecampos() {
    janela_.listaMatrizes();
    janela_.testecampos();
}
double LigacaoMatrizesJanela::tempoVerificacao() const {
    return janela_.opcoes().tempoVerificacao;
}
void LigacaoMatrizesJanela::testacampos2() {
    janela_.listaMatrizes();
    janela_.abaSeletor_->painelTrevos().testacampos2();
}

} // namespace kembra
