/*
 * Main window of the program: a criterion panel on top, a tab control of pages in the middle and a
 * command panel below, with every page built around a reference to this window. The window holds
 * the state the pages share: the selected game, the criterion, the record of the last verified
 * guarantee and the executor that runs long operations. Choosing a game goes through
 * selecionaModalidade and then testecampos, whose result aplicaValidacao hands to every page.
 * Leaving a criterion field goes through saiCampoCriterio, and the end of each long operation goes
 * through fimDeOperacao, which validates again and reprices. Captions map to openers so that
 * --captura can show any page or window by name.
 */
#include "app/principal/janelaprincipal.h"

#include "app/abas/abaanalise.h"
#include "app/abas/abaapostas.h"
#include "app/abas/abaconcursos.h"
#include "app/abas/abaconferencia.h"
#include "app/abas/abaconfiguracoes.h"
#include "app/abas/abadescartes.h"
#include "app/abas/abaestatisticas.h"
#include "app/abas/abafechamento.h"
#include "app/abas/abaimpressao.h"
#include "app/abas/abamaisopcoes.h"
#include "app/abas/abamatrizes.h"
#include "app/abas/abapadroes.h"
#include "app/abas/abaresultados.h"
#include "app/abas/abaseletor.h"
#include "app/abas/abatransformar.h"
#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/comum/filtrojanela.h"
#include "app/janelas/janelasobre.h"
#include "app/janelas/janelacobertura.h"
#include "app/janelas/janelacompactador.h"
#include "app/janelas/janelaequalizador.h"
#include "app/janelas/janelacsn.h"
#include "app/principal/ligacaolaterais.h"
#include "app/principal/ligacoes.h"
#include "app/comum/numeros.h"
#include "app/principal/painelcomandos.h"
#include "app/principal/painelcriterio.h"
#include "app/janelas/janelafiltros.h"
#include "app/janelas/janelatermo.h"
#include "app/comum/editortexto.h"
#include "core/custo.h"
#include "core/matriz.h"
#include "core/trevos.h"
#include "core/validacao.h"
#include "platform/bibliotecamatrizes.h"
#include "platform/configuracoes.h"
#include "platform/historicoinstalado.h"
#include "platform/matrizes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kembra {

namespace {

// Fourteen tabs: with the style's usual tab margins and letters the last tabs scroll
// out of a 1366-pixel screen.
class AbasEstreitas final : public QProxyStyle {
public:
    // With the tab bar as parent, the style is destroyed together with the bar.
    explicit AbasEstreitas(QObject* dono) { setParent(dono); }
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        // Integer division of the style's horizontal tab padding: a style that gives 12 pixels
        // leaves 4.
        if (m == PM_TabBarTabHSpace) return QProxyStyle::pixelMetric(m, o, w) / 3;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

// Six fields of the criterion decide whether a guarantee that was already checked still holds.
bool mesmoCriterio(const TCriterio& a, const TCriterio& b) {
    return a.apostar == b.apostar && a.marcado == b.marcado && a.garantia == b.garantia &&
           a.condicao == b.condicao && a.fixo == b.fixo && a.premios == b.premios;
}
QString semAtalho(QString texto) {
    // Drops the '&' shortcut markers, so that "&Fechamento" and "Fechamento" compare equal when
    // captions are matched.
    return texto.remove(QLatin1Char('&')).trimmed();
}
} // namespace

// An empty settings file name means the user's usual store, and an empty folder falls back to the
// current directory.
JanelaPrincipal::JanelaPrincipal(const QString& arquivoConfiguracoes, const QString& pastaTrabalho, QWidget* parent)
    : QMainWindow(parent),
      cfg_(arquivoConfiguracoes.isEmpty() ? std::make_unique<Configuracoes>()
                                          : std::make_unique<Configuracoes>(arquivoConfiguracoes)),
      rng_(std::make_unique<AleatorioPadrao>()), executor_(std::make_unique<Executor>()) {
    cfg_->definePastaTrabalho(pastaTrabalho.isEmpty() ? QDir::currentPath() : pastaTrabalho);
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("KEMBRA - Gerador de fechamentos para loterias"));
    montaJanela();
    // The filter can only be built after montaJanela, because it takes the controls of the
    // Descartes page.
    filtro_ = std::make_unique<FiltroJanela>(this, abaDescartes_->ativar(), abaDescartes_->quantos(),
                                             abaDescartes_->lista());
    executor_->defineParar(comandos_->botaoParar());
    executor_->defineBarra(comandos_->barra());
    connect(executor_.get(), &Executor::terminou, this, &JanelaPrincipal::fimDeOperacao);
    editorFiltros_ = std::make_unique<JanelaFiltros>(*this);
    // Both lambdas are only called later, when the filter runs, and by then editorFiltros_ exists.
    filtro_->defineFonte([this] { return editorFiltros_->itens(); });
    filtro_->defineConferencia([this] { return linhasConferencia(); });
    conectaPaginas();
    montaFerramentas();
    montaJanelasMatriz();
    registraJanela(QStringLiteral("Editor de Filtros"), [this]() -> QWidget* {
        mostraEditorFiltros();
        return editorFiltros_.get();
    });
    registraJanela(QStringLiteral("Termo de uso"), [this]() -> QWidget* {
        auto* termo = new JanelaTermo(this);
        termo->setAttribute(Qt::WA_DeleteOnClose);
        termo->mostraBotoesDeAceite(true);
        termo->show();
        return termo;
    });
    registraJanela(QStringLiteral("Sobre o KEMBRA"), [this]() -> QWidget* {
        auto* sobre = new JanelaSobre(cfg_->pastaTrabalho(), this);
        sobre->setAttribute(Qt::WA_DeleteOnClose);
        sobre->show();
        return sobre;
    });

    relogioRepouso_ = new QTimer(this);
    relogioRepouso_->setObjectName(QStringLiteral("Timer2"));
    relogioRepouso_->setInterval(5000);
    // Runs every 5 s. The status clock starts only in defineStatus, so a status set straight on
    // the command panel, like the folder line at the end of this constructor, is never cleared by
    // this timer.
    connect(relogioRepouso_, &QTimer::timeout, this, [this] {
        if (!ocupado()) executor_->repousaBarra();
        // A status line outlives its news only so long: idle, it returns to rest.
        constexpr qint64 kStatusMs = 15000;
        if (!ocupado() && statusDesde_.isValid() && statusDesde_.elapsed() > kStatusMs) {
            statusDesde_.invalidate();
            comandos_->defineStatus(QStringLiteral("."));
        }
    });
    relogioRepouso_->start();

    // Order matters: the settings select the game first, the results pages read that game when
    // they are built, and only then does start-up count as done.
    leConfiguracoes();
    montaPaginasResultados();
    aplicaTamanhoDaFonte(abaConfiguracoes_->tamanhoFonte());
    inicioConcluido_ = true;
    // Items that appear only after start-up, for the game read from the settings.
    abaImpressao_->mostraModalidade(*modalidade_, true);
    paginas_->setTabVisible(paginas_->indexOf(abaImpressao_),
                            AbaImpressaoVolantes::visivelPara(*modalidade_, true));
    naoVerificado();
    calculavalor();
    // Until the first operation, the status line says where the files go.
    comandos_->defineStatus(
        QStringLiteral("Pasta de trabalho: %1").arg(QDir::toNativeSeparators(cfg_->pastaTrabalho())));
}

JanelaPrincipal::~JanelaPrincipal() {
    // Stops the running operation and waits for it, so that no work touches widgets while they are
    // being destroyed.
    executor_->paraEAguarda();
    // Controls going away move the focus and would fire their handlers: silence them first.
    for (QObject* o : findChildren<QObject*>())
        o->blockSignals(true);
    // The filter editor goes before the pages whose handlers it could reach.
    editorFiltros_.reset();
    // The matrix windows reach the window through their adapter: they go before it does.
    delete compactador_;
    delete cobertura_;
    // The pages are destroyed here, while members of this window such as the settings and the link
    // objects still exist. Otherwise they would only go in the base destructor, after those
    // members are gone.
    delete takeCentralWidget();
}

// ---------------------------------------------------------------- composition

void JanelaPrincipal::adicionaAba(Pagina* aba, const QString& legenda) {
    // abas_ keeps the order of creation, which is the order in which paraCadaAba reaches the
    // pages; tab positions are kept apart in paginas_.
    abas_.push_back(aba);
    paginas_->addTab(aba, legenda);
}

template <typename F> void JanelaPrincipal::paraCadaAba(F f) const {
    for (Pagina* a : abas_)
        f(*a);
}

void JanelaPrincipal::montaJanela() {
    auto* centro = new QWidget;
    auto* v = new QVBoxLayout(centro);
    v->setContentsMargins(4, 4, 4, 2);
    v->setSpacing(2);
    criterio_ = new PainelCriterio;
    v->addWidget(criterio_);
    paginas_ = new QTabWidget;
    paginas_->setObjectName(QStringLiteral("sPageControl1"));
    paginas_->tabBar()->setStyle(new AbasEstreitas(paginas_->tabBar()));
    QFont letraAbas = paginas_->tabBar()->font();
    // Tab captions at 90% of the bar's font size, together with the narrow style, so that the tabs
    // fit across the window.
    letraAbas.setPointSizeF(letraAbas.pointSizeF() * 0.9);
    paginas_->tabBar()->setFont(letraAbas);
    comandos_ = new PainelComandos;
    abaConfiguracoes_ = new AbaConfiguracoes(*this);
    abaSeletor_ = new AbaSeletor(*this);
    abaFechamento_ = new AbaFechamento(*this);
    abaConferencia_ = new AbaConferencia(*this);
    abaImpressao_ = new AbaImpressaoVolantes(*this);
    abaMatrizes_ = new AbaMatrizes(*this);
    abaMaisOpcoes_ = new AbaMaisOpcoes(*this);
    abaDescartes_ = new AbaDescartes(*this);
    // The link must exist before the conference page receives it, and it lives as long as this
    // window.
    ligacaoConferencia_ = std::make_unique<LigacaoPaginaConferencia>(*this);
    abaConferencia_->defineLigacao(*ligacaoConferencia_);
    adicionaAba(abaConfiguracoes_, QStringLiteral("Configurações"));
    adicionaAba(abaSeletor_, QStringLiteral("Seletor de números e Modalidades"));
    adicionaAba(abaFechamento_, QStringLiteral("Fechamento"));
    adicionaAba(abaConferencia_, QStringLiteral("Conferência e Resultados"));
    adicionaAba(abaImpressao_, QStringLiteral("Impressão"));
    adicionaAba(abaMatrizes_, QStringLiteral("Matrizes"));
    adicionaAba(abaMaisOpcoes_, QStringLiteral("Mais opções"));
    adicionaAba(abaDescartes_, QStringLiteral("Descartes"));
    adicionaAba(new AbaTransformar(*this), QStringLiteral("Transformar"));
    // The selector page is shown first, whatever the order of the tabs.
    paginas_->setCurrentWidget(abaSeletor_);
    v->addWidget(paginas_, 1);
    v->addWidget(comandos_);
    setCentralWidget(centro);
    // Every tab in sight on a 1366 x 768 screen; a smaller screen gets what it has.
    QSize tamanho(1366, 728);
    // screen() may be null. Only screens at least 1024 wide shrink the window: an available
    // 1280x720 gives 1280x720, while a narrower screen keeps 1366x728.
    if (const QScreen* tela = screen(); tela && tela->availableGeometry().width() >= 1024)
        tamanho = tamanho.boundedTo(tela->availableGeometry().size());
    resize(tamanho);
}

void JanelaPrincipal::conectaPaginas() {
    connect(criterio_, &PainelCriterio::campoSaiu, this,
            [this](CampoCriterio qual, const QString& texto, const QString& anterior) {
                // The field id goes through int and is cast back in saiCampoCriterio.
                saiCampoCriterio(static_cast<int>(qual), texto, anterior);
            });
    connect(criterio_, &PainelCriterio::figuraClicada, this, &JanelaPrincipal::clicaFiguraJogo);
    // Loteca, Lotogol and Super Sete: a window of their own per click, printing with the print tab's mode.
    ligacaoLateral_ =
        std::make_unique<LigacaoLateralJanela>(*cfg_, [this] { return abaImpressao_->opcoes(); });
    connect(criterio_, &PainelCriterio::ladoClicado, this,
            [this](JogoLateral jogo) { abreJanelaLateral(jogo, *ligacaoLateral_, this); });
    const std::pair<const char*, JogoLateral> laterais[] = {
        {"KEMBRA - Fechamento para a LOTECA", JogoLateral::Loteca},
        {"KEMBRA - Fechamento para a LOTOGOL", JogoLateral::Lotogol},
        {"KEMBRA - Fechamento para a Super Sete", JogoLateral::SuperSete}};
    for (const auto& [legenda, jogo] : laterais)
        registraJanela(QString::fromUtf8(legenda),
                       [this, j = jogo]() { return abreJanelaLateral(j, *ligacaoLateral_, this); });
    connect(criterio_, &PainelCriterio::criarMatrizPedido, this, [this] {
        // A request made while an operation runs is ignored.
        if (!ocupado()) gravaMatrizDoFechamento(false);
    });
    connect(abaSeletor_, &AbaSeletor::selecaoMudou, this, &JanelaPrincipal::confereVerificado);
    connect(abaSeletor_, &AbaSeletor::trevosEditados, abaFechamento_, &AbaFechamento::corrigeEdicao);
    connect(abaConfiguracoes_, &AbaConfiguracoes::limparPedido, abaFechamento_, &AbaFechamento::limpaAntesDeGerar);
    connect(abaConfiguracoes_, &AbaConfiguracoes::salvarPedido, this, &JanelaPrincipal::salvaConfiguracoes);
    connect(abaConfiguracoes_, &AbaConfiguracoes::precoAlterado, this, [this] { calculavalor(); });
    connect(abaConfiguracoes_, &AbaConfiguracoes::tamanhoFonteAlterado, this, &JanelaPrincipal::aplicaTamanhoDaFonte);
    connect(abaConfiguracoes_, &AbaConfiguracoes::sempreVisivelAlterado, this, &JanelaPrincipal::aplicaSempreVisivel);
    connect(abaConfiguracoes_, &AbaConfiguracoes::verificacaoDeVersaoConcluida, this,
            &JanelaPrincipal::operacaoConcluida);
    connect(abaImpressao_, &AbaImpressaoVolantes::salvarPedido, this, &JanelaPrincipal::salvaConfiguracoes);
    connect(abaImpressao_, &AbaImpressaoVolantes::espelhoAlterado, this, [this] { calculavalor(); });
    connect(abaConferencia_, &AbaConferencia::quantidadeAlterada, this,
            [this](const QString& t) { criterio_->mostraCriarMatriz(criarMatrizVisivel(t.toStdString())); });
    connect(&abaFechamento_->transferir(), &QPushButton::clicked, abaConferencia_,
            &AbaConferencia::transfereDoFechamento);
    connect(abaMatrizes_, &AbaMatrizes::downloadConcluido, this, &JanelaPrincipal::operacaoConcluida);
    connect(paginas_, &QTabWidget::currentChanged, this, [this](int) {
        // Only a tab whose widget is itself a Pagina is told that it is shown; a page placed
        // inside a wrapper widget is not reached this way.
        if (auto* a = qobject_cast<Pagina*>(paginas_->currentWidget())) a->mostrada();
    });

    // One setting shown in two places each.
    QCheckBox& usarMenor = abaConfiguracoes_->usarMenorMatriz();
    QCheckBox& usarMatriz = abaFechamento_->usarMatriz();
    // Each box follows the other. toggled fires only on a real change, so the pair settles after
    // one round instead of looping.
    connect(&usarMenor, &QCheckBox::toggled, &usarMatriz, &QCheckBox::setChecked);
    connect(&usarMatriz, &QCheckBox::toggled, &usarMenor, &QCheckBox::setChecked);
    QCheckBox& salvarMenor = abaConfiguracoes_->salvarMenorMatriz();
    QCheckBox& salvarMatriz = abaMatrizes_->salvarMatriz();
    connect(&salvarMenor, &QCheckBox::toggled, &salvarMatriz, &QCheckBox::setChecked);
    connect(&salvarMatriz, &QCheckBox::toggled, &salvarMenor, &QCheckBox::setChecked);

    PainelComandos* c = comandos_;
    connect(c, &PainelComandos::geraPedido, abaFechamento_, &AbaFechamento::gera);
    connect(c, &PainelComandos::verificaPedido, abaFechamento_, &AbaFechamento::verificaGarantia);
    connect(c, &PainelComandos::paraPedido, this, &JanelaPrincipal::para);
    connect(c, &PainelComandos::aplicaFiltroPedido, abaFechamento_, &AbaFechamento::aplicaFiltro);
    connect(c, &PainelComandos::editorFiltrosPedido, this, &JanelaPrincipal::mostraEditorFiltros);
    connect(c, &PainelComandos::filtroAlternado, this, [this](bool ligado) {
        // Turning the filter on can be refused, and then the button is switched off again.
        if (ligado && filtro_->recusaOu()) comandos_->desligaFiltro();
    });
    connect(c, &PainelComandos::limiteAlternado, this, [this](bool ligado) {
        const TCriterio k = criterio();
        // A complete enumeration has no room for a ticket limit.
        if (ligado && k.marcado == k.garantia && k.garantia == k.condicao) {
            comandos_->desligaLimite();
            return;
        }
        if (ligado) {
            // The limit excludes both the stored matrix and "completar". Unchecking the matrix
            // fires toggled(false), which desligaAtivar ignores.
            abaFechamento_->usarMatriz().setChecked(false);
            comandos_->desligaCompletar();
        }
    });
    // The other side of the same rule: turning on "completar" or the matrix turns the limit off.
    const auto desligaAtivar = [this](bool ligado) {
        if (ligado) comandos_->desligaLimite();
    };
    connect(c, &PainelComandos::completarAlternado, this, desligaAtivar);
    connect(&usarMatriz, &QCheckBox::toggled, this, desligaAtivar);
}

// The results pages read the game when built, so they come after the settings selected it.
void JanelaPrincipal::montaPaginasResultados() {
    // The link must outlive these pages, which only keep a reference to it.
    ligacaoResultados_ = std::make_unique<LigacaoPaginasResultados>(*this);
    abaConcursos_ = new AbaConcursos(*ligacaoResultados_);
    abaConcursos_->setObjectName(QStringLiteral("sTabSheet21"));
    // Added to abas_ so it gets later notifications, but after leConfiguracoes has run, so it
    // never got the settings through paraCadaAba.
    abas_.push_back(abaConcursos_);
    // In a scroll area like every other page: the window keeps fitting small screens.
    auto* pagina = new QWidget;
    rolagem(pagina, abaConcursos_);
    // Put at the conference page's position, which moves Conferência one place to the right. The
    // later inserts follow in order: Padrões, Estatísticas, Análise de Números, Minhas apostas.
    paginas_->insertTab(paginas_->indexOf(abaConferencia_), pagina, QStringLiteral("Concursos"));
    abaResultados_ = new AbaResultados(*ligacaoResultados_);
    abas_.push_back(abaResultados_);
    // The results list sits beside the conference report, on the same page, scrolled when the screen is
    // small.
    auto* painel = new QWidget;
    rolagem(painel, abaResultados_);
    abaConferencia_->acrescentaPainel(painel);
    connect(abaConcursos_, &AbaConcursos::sorteioMudou, abaResultados_, &AbaResultados::contaresultados);
    // Counted once now; after that, a change of draw on Concursos triggers a new count.
    abaResultados_->contaresultados();

    ligacaoPadroes_ = std::make_unique<LigacaoPaginaPadroes>(*this);
    abaPadroes_ = new AbaPadroes(*ligacaoPadroes_);
    abas_.push_back(abaPadroes_);
    paginas_->insertTab(paginas_->indexOf(abaConferencia_) + 1, abaPadroes_, QStringLiteral("Padrões"));
    abaPadroes_->abrir();

    ligacaoEstatisticas_ = std::make_unique<LigacaoPaginaEstatisticas>(*this);
    abaEstatisticas_ = new AbaEstatisticas(*ligacaoEstatisticas_);
    abas_.push_back(abaEstatisticas_);
    paginas_->insertTab(paginas_->indexOf(abaPadroes_) + 1, abaEstatisticas_, QStringLiteral("Estatísticas"));

    abaAnalise_ = new AbaAnalise(*this, *ligacaoConferencia_);
    abas_.push_back(abaAnalise_);
    paginas_->insertTab(paginas_->indexOf(abaEstatisticas_) + 1, abaAnalise_,
                        QStringLiteral("Análise de Números"));
    // A second handler for the same signal: the first one checks the verified guarantee, this one
    // reruns the analysis.
    connect(abaSeletor_, &AbaSeletor::selecaoMudou, this, &JanelaPrincipal::analisaSelecao);

    // The ledger of bets is checked whenever results are saved.
    abaApostas_ = new AbaApostas(*this);
    abas_.push_back(abaApostas_);
    // Built after the settings were read: it takes them, and the game, now.
    abaApostas_->modalidadeSelecionada(modalidade());
    abaApostas_->leConfiguracoes(*cfg_);
    paginas_->insertTab(paginas_->indexOf(abaAnalise_) + 1, abaApostas_, QStringLiteral("Minhas apostas"));
    connect(abaConcursos_, &AbaConcursos::resultadosGravados, abaApostas_,
            &AbaApostas::confereComResultados);
    connect(abaResultados_, &AbaResultados::resultadosGravados, abaApostas_,
            &AbaApostas::confereComResultados);
}

void JanelaPrincipal::analisaSelecao() {
    // aplicaValidacao reaches this while leConfiguracoes runs, before the analysis page is built,
    // so the null check is needed.
    if (abaAnalise_) abaAnalise_->analisaSelecao();
}

void JanelaPrincipal::limpaEstatisticas() {
    // Same guard: the page may not exist yet when this is called.
    if (abaEstatisticas_) abaEstatisticas_->limpaFrequencia();
}

std::vector<std::pair<QString, QString>> JanelaPrincipal::padroes() const {
    return abaPadroes_ ? abaPadroes_->padroes() : std::vector<std::pair<QString, QString>>{};
}

// The tool windows live from start to end; their buttons sit beside the game tabs, leaving the page tabs the
// whole width.
void JanelaPrincipal::montaFerramentas() {
    csn_ = new JanelaCSN(this);
    ligacaoEqualizador_ = std::make_unique<LigacaoEqualizadorJanela>(*this);
    // Both tool windows are children of this window and are only shown and hidden, never rebuilt.
    equalizador_ = new JanelaEqualizador(*ligacaoEqualizador_, this);
    auto* canto = new QWidget;
    auto* h = new QHBoxLayout(canto);
    h->setContentsMargins(0, 0, 0, 0);
    abrirCSN_ = new QPushButton(QStringLiteral("CSN"));
    abrirCSN_->setObjectName(QStringLiteral("sBitBtn47"));
    abrirEqualizador_ = new QPushButton(QStringLiteral("Equalizador"));
    abrirEqualizador_->setObjectName(QStringLiteral("sBitBtnEqualizador"));
    h->addWidget(abrirCSN_);
    h->addWidget(abrirEqualizador_);
    criterio_->poeNoCanto(canto);
    // One opener serves both the button and the capture registry.
    const auto mostraCSN = [this]() -> QWidget* {
        csn_->show();
        csn_->raise();
        return csn_;
    };
    connect(abrirCSN_, &QPushButton::clicked, this, mostraCSN);
    connect(abrirEqualizador_, &QPushButton::clicked, this, &JanelaPrincipal::abreEqualizador);
    registraJanela(QStringLiteral("Gerar combinação pelo CSN"), mostraCSN);
    registraJanela(QStringLiteral("Equalizador de números"), [this]() -> QWidget* {
        const TCriterio k = criterio();
        // For a capture the equalizer is only prepared with the criterion's sizes; the button uses
        // abreEqualizador, which also passes the fixed count, the variables and whether the
        // executor is idle.
        equalizador_->preparaAbertura(k.apostar, k.marcado);
        equalizador_->show();
        return equalizador_;
    });
}

// The compactor and the generator of matrices live from start to end, like the other tool windows.
void JanelaPrincipal::montaJanelasMatriz() {
    ligacaoMatrizes_ = std::make_unique<LigacaoMatrizesJanela>(*this);
    compactador_ = new JanelaCompactador(this, *ligacaoMatrizes_);
    cobertura_ = new JanelaCobertura(this, *ligacaoMatrizes_);
    connect(abaFechamento_, &AbaFechamento::compactarPedido, this, &JanelaPrincipal::compacta);
    connect(abaFechamento_, &AbaFechamento::coberturaPedida, this, &JanelaPrincipal::abreCobertura);
    // Pictures only: shown without waiting, for the criterion as it stands.
    registraJanela(compactador_->windowTitle(), [this]() -> QWidget* {
        // A null return makes main report the caption as unknown, which happens when the compactor
        // cannot be prepared for the criterion.
        if (!compactador_->preparaPrincipal()) return nullptr;
        compactador_->show();
        return compactador_;
    });
    registraJanela(cobertura_->windowTitle(), [this]() -> QWidget* {
        cobertura_->show();
        return cobertura_;
    });
}

void JanelaPrincipal::compacta() {
    compactador_->compactaPrincipal();
}

void JanelaPrincipal::abreCobertura() {
    // Modal: the matrix list and the validation are run again after it closes, since a new matrix
    // may change the smallest matrix for the criterion.
    cobertura_->exec();
    listaMatrizes();
    testecampos();
}

ParametrosMatriz JanelaPrincipal::parametrosTrevo() const {
    const CriterioTrevos c = abaSeletor_->criterioTrevos();
    return {c.total, c.porBilhete, c.garantia, c.condicao, 1};
}

void JanelaPrincipal::abreEqualizador() {
    const TCriterio k = criterio();
    // The last argument tells the equalizer whether it may start work now, with no operation
    // running.
    equalizador_->abre(k.apostar, k.marcado, k.fixo, seletor_.contaVariaveis(), !executor_->ocupado());
}

// ---------------------------------------------------------------- state shared with the pages

bool JanelaPrincipal::ocupado() const {
    return executor_->ocupado();
}

TCriterio JanelaPrincipal::criterio() const {
    return criterio_->criterio();
}

void JanelaPrincipal::defineCriterio(const TCriterio& c) {
    // While the flag is up, the field-leave signals caused by filling the fields in code are
    // ignored by saiCampoCriterio.
    aplicandoValidacao_ = true;
    criterio_->defineCriterio(c);
    aplicandoValidacao_ = false;
}

Simulacao JanelaPrincipal::simulacao() const {
    return abaConferencia_->simulacao();
}
void JanelaPrincipal::defineSimulacao(const Simulacao& s) {
    abaConferencia_->defineSimulacao(s);
}
int JanelaPrincipal::menorMatriz() const {
    return criterio_->menorMatriz();
}
void JanelaPrincipal::defineMenorMatriz(int bilhetes) {
    criterio_->defineMenorMatriz(bilhetes);
}
void JanelaPrincipal::selecaoAlterada() {
    abaSeletor_->atualizaSeletor();
}
void JanelaPrincipal::sorteiaSelecao() {
    abaSeletor_->sorteiaBilhete();
}
void JanelaPrincipal::limpaSelecao() {
    abaSeletor_->limpaBilhete();
}
void JanelaPrincipal::saiDosNumeros() {
    abaSeletor_->saiDosNumeros();
}
void JanelaPrincipal::escolheMatriz() {
    abaMatrizes_->escolheMatriz();
}
EditorTexto& JanelaPrincipal::fechamento() {
    return abaFechamento_->memo();
}
EditorTexto& JanelaPrincipal::trevos() {
    return abaSeletor_->trevos();
}
PainelTrevos& JanelaPrincipal::painelTrevos() {
    return abaSeletor_->painelTrevos();
}
void JanelaPrincipal::compactaTrevos() {
    compactador_->compactaTrevo();
}
void JanelaPrincipal::mostraFechamento() {
    paginas_->setCurrentWidget(abaFechamento_);
}
ComandosJanela& JanelaPrincipal::comandos() {
    return *comandos_;
}
void JanelaPrincipal::defineStatus(const QString& texto) {
    // Also starts the clock that the idle timer uses to clear this line after 15 s.
    comandos_->defineStatus(comMilhares(texto));
    statusDesde_.start();
}
void JanelaPrincipal::defineRotulo2(const QString& texto) {
    abaFechamento_->defineRotulo2(comMilhares(texto));
}
void JanelaPrincipal::listaMatrizes() {
    // Skipped until a game has been selected.
    if (modalidade_) abaMatrizes_->cargamatrizes();
}
void JanelaPrincipal::gravaMatrizDoFechamento(bool soMenor) {
    abaMatrizes_->gravaMatrizDoFechamento(soMenor);
}

OpcoesJanela JanelaPrincipal::opcoes() const {
    return {abaConfiguracoes_->naoLimpar(), abaConfiguracoes_->salvarMenor(), abaConfiguracoes_->usarMenor(),
            static_cast<double>(abaConfiguracoes_->tempoMaximoVerificacao())};
}
void JanelaPrincipal::desligaNaoLimpar() {
    abaConfiguracoes_->desligaNaoLimpar();
}
void JanelaPrincipal::ligaUsarMenor() {
    QCheckBox& usar = abaConfiguracoes_->usarMenorMatriz();
    // A disabled box is left as it is.
    if (usar.isEnabled()) usar.setChecked(true);
}

std::vector<QWidget*> JanelaPrincipal::controlesDeOperacao() {
    std::vector<QWidget*> r = abaSeletor_->controlesTravados();
    for (QWidget* w : criterio_->campos())
        r.push_back(w);
    for (QWidget* w : comandos_->controlesDeOperacao())
        r.push_back(w);
    return r;
}

void JanelaPrincipal::naoVerificado() {
    verificado_.reset();
    abaFechamento_->mostraGarantido(false);
}

void JanelaPrincipal::registraVerificado() {
    // Stores the criterion together with the variable and fixed fields of the selector, as they
    // were when the guarantee was found.
    verificado_ = Verificado{criterio(), seletor_.campoVariaveis(), seletor_.campoFixos()};
}

// The check stands only for the criterion and selection it was found with.
void JanelaPrincipal::confereVerificado() {
    if (!verificado_) return;
    // Any difference in the six criterion fields, in the variables or in the fixed numbers drops
    // the record and hides the "guaranteed" mark.
    if (!mesmoCriterio(verificado_->criterio, criterio()) ||
        verificado_->variaveis != seletor_.campoVariaveis() || verificado_->fixos != seletor_.campoFixos())
        naoVerificado();
}

double JanelaPrincipal::calculavalor() {
    DadosCusto d;
    // With no game there is an empty name and no price set.
    d.jogo = modalidade_ ? modalidade_->nome : std::string_view{};
    d.linhas = fechamento().bilhetes().size();
    d.marcado = criterio().marcado;
    if (modalidade_) d.preco = abaConfiguracoes_->preco(*modalidade_);
    // Every ticket goes with every trevo line; a line's price grows with the trevos it marks.
    const std::vector<std::string> linhasTrevo = trevos().bilhetes();
    d.linhasTrevo = linhasTrevo.size();
    // Only the first trevo line is counted for trevos per ticket, so every line is priced as if it
    // marked that many.
    if (!linhasTrevo.empty()) d.trevosPorBilhete = trevosNaLinha(linhasTrevo.front());
    d.espelho = abaImpressao_->espelho();
    const double v = kembra::calculavalor(d);
    // The value is shown with two decimals and thousands separators, and is also returned to the
    // caller.
    abaFechamento_->defineValor(comMilhares(qs(formataDecimal(v, 2))));
    return v;
}

// ---------------------------------------------------------------- game and criterion

void JanelaPrincipal::clicaFiguraJogo(const TModalidade& jogo) {
    if (ocupado()) {
        // While busy, the click is undone: the panel shows the current game again.
        criterio_->mostraModalidade(*modalidade_);
        return;
    }
    selecionaModalidade(jogo);
    // Caixa games also move Concursos to the newest contest.
    if (jogo.aba == AbaEscolha::Caixa && abaConcursos_) abaConcursos_->vaiParaUltimo();
}

void JanelaPrincipal::selecionaModalidade(const TModalidade& jogo) {
    // The pointer must outlive this window, since all later reads go through modalidade_.
    modalidade_ = &jogo;
    criterio_->mostraModalidade(jogo);
    paraCadaAba([&jogo](Pagina& a) { a.modalidadeSelecionada(jogo); });
    abaImpressao_->mostraModalidade(jogo, inicioConcluido_);
    paginas_->setTabVisible(paginas_->indexOf(abaImpressao_),
                            AbaImpressaoVolantes::visivelPara(jogo, inicioConcluido_));
    abaConferencia_->limpaResultado();

    // Criterion: bounds, start values, pool.
    const SelecaoModalidade sel = kembra::selecionaModalidade(
        jogo, criterio(), simulacao(), abaSeletor_->universoOutros(), abaSeletor_->totalTrevos());
    // Limits and enabling states change the fields; the flag keeps those changes from passing as
    // user edits.
    aplicandoValidacao_ = true;
    criterio_->aplicaLimites(sel.limites);
    criterio_->habilitaMarcado(sel.marcadoHabilitado);
    abaConferencia_->habilitaSorteados(sel.sorteadosHabilitado);
    abaSeletor_->defineTotalTrevos(sel.totalTrevos);
    aplicandoValidacao_ = false;

    // The old selection is cleared before the new pool is set, so no number from the last game
    // stays selected.
    seletor_.limpa();
    seletor_.defineUniverso(sel.universo);
    // For games with an editable pool, the field for other numbers shows the pool that was worked
    // out.
    if (jogo.especial.universoEditavel) abaSeletor_->defineUniversoOutros(sel.universo);
    defineCriterio(sel.criterio);
    defineSimulacao(sel.simulacao);
    testecampos();
    abaSeletor_->atualizaSeletor(true);
    listaMatrizes();
    calculavalor();
}

EntradaValidacao JanelaPrincipal::entradaValidacao() const {
    EntradaValidacao e;
    e.jogo = modalidade_;
    e.outros = abaSeletor_->universoOutros();
    e.criterio = criterio();
    e.simulacao = simulacao();
    e.inicioConcluido = inicioConcluido_;
    // The stored matrix of the criterion, read anew at every validation.
    // The player's folder and the installed library: the smaller matrix of the criterion.
    e.leMatriz = [pasta = pastamatrizes, biblioteca = pastaBibliotecaMatrizes()](const std::string& nome) {
        return leInfoMatrizBiblioteca(pasta, biblioteca, nome);
    };
    return e;
}

void JanelaPrincipal::testecampos() {
    // Nothing to check before a game is selected.
    if (!modalidade_) return;
    aplicaValidacao(kembra::testecampos(entradaValidacao()));
}

void JanelaPrincipal::aplicaValidacao(const ResultadoValidacao& r) {
    defineCriterio(r.criterio);
    // The selector is redrawn only when the pool has really changed.
    if (r.universo != seletor_.universo()) {
        seletor_.defineUniverso(r.universo);
        abaSeletor_->atualizaSeletor(true);
    }
    if (r.regular) comandos_->desligaLimite();
    criterio_->aplicaValidacao(r);
    if (!r.matriz.aviso.empty()) defineStatus(qs(r.matriz.aviso));
    paraCadaAba([&r](Pagina& a) { a.aplicaValidacao(r); });
    // The criterion may have changed above, so the verified guarantee is checked again.
    confereVerificado();
    // Game, selection size, guarantee and condition all pass here.
    analisaSelecao();
}

void JanelaPrincipal::saiCampoCriterio(int qual, const QString& texto, const QString& anterior) {
    // Ignores leaves while busy, while fields are being filled in code, or before a game is
    // selected.
    if (ocupado() || aplicandoValidacao_ || !modalidade_) return;
    const SaidaCriterio s = saiCriterio(static_cast<CampoCriterio>(qual), texto.toStdString(),
                                        anterior.toStdString(), entradaValidacao());
    // An unchanged field costs nothing: no validation and no repricing.
    if (!s.mudou) return;
    if (s.limpaResultado) abaConferencia_->limpaResultado();
    aplicaValidacao(s.validacao);
    calculavalor();
}

// ---------------------------------------------------------------- long operations

void JanelaPrincipal::para() {
    executor_->para();
}

void JanelaPrincipal::fimDeOperacao() {
    // The filter finishes first; then the closure, which may now be different, is validated again
    // and priced.
    filtro_->conclui();
    testecampos();
    calculavalor();
    Q_EMIT operacaoConcluida();
}

void JanelaPrincipal::defineFonteFiltros(std::function<std::vector<ItemFiltro>()> fonte) {
    filtro_->defineFonte(std::move(fonte));
}

void JanelaPrincipal::mostraEditorFiltros() {
    editorFiltros_->show();
    editorFiltros_->raise();
    editorFiltros_->activateWindow();
}

int JanelaPrincipal::quantidadeMaximaBilhetes() const {
    return comandos_->limiteBilhetes();
}
int JanelaPrincipal::numerosPorBilhete() const {
    return criterio().marcado;
}
std::vector<std::string> JanelaPrincipal::linhasConferencia() const {
    return abaResultados_ ? abaResultados_->linhasConferencia() : std::vector<std::string>{};
}
QString JanelaPrincipal::aplicaFiltroPrincipal() {
    // Answers with a message for the caller to show instead of applying anything while busy.
    if (executor_->ocupado())
        return QStringLiteral("Aperte Parar antes: a janela principal está processando.");
    abaFechamento_->aplicaFiltro();
    // The message says whether the main window can be seen at that moment.
    if (!isVisible() || isMinimized())
        return QStringLiteral("Filtro aplicado ao fechamento da janela principal, que está minimizada.");
    return QStringLiteral("Filtro aplicado ao fechamento da janela principal.");
}
void JanelaPrincipal::iniciaIncremental(Executor::Operacao& op) {
    abaFechamento_->iniciaIncremental(op);
}
void JanelaPrincipal::recebeIncremental(const std::vector<std::string>& bilhetes, std::size_t total) {
    abaFechamento_->recebeIncremental(bilhetes, total);
}
void JanelaPrincipal::terminaIncremental(std::size_t total) {
    abaFechamento_->terminaIncremental(total);
}

// ---------------------------------------------------------------- settings, start and end

void JanelaPrincipal::aplicaTamanhoDaFonte(int pontos) {
    // The closure, the conference list and the conference report share one size.
    for (EditorTexto* painel : {&fechamento(), abaResultados_ ? abaResultados_->conferencia() : nullptr,
                             &abaConferencia_->relatorioPainel()}) {
        // The results page may not exist yet; its list is then skipped.
        if (!painel) continue;
        QFont f = painel->font();
        f.setPointSize(pontos);
        painel->setFont(f);
    }
}

void JanelaPrincipal::aplicaSempreVisivel(bool ligado) {
    setWindowFlag(Qt::WindowStaysOnTopHint, ligado);
    // Changing a window flag hides a visible window, so it is shown again; the editor is shown
    // again only if it was visible before.
    show();
    if (editorFiltros_) {
        const bool visivel = editorFiltros_->isVisible();
        editorFiltros_->setWindowFlag(Qt::WindowStaysOnTopHint, ligado);
        if (visivel) editorFiltros_->show();
    }
}

void JanelaPrincipal::leConfiguracoes() {
    Configuracoes& c = *cfg_;
    // A relative folder name, created inside the working folder.
    QDir(c.pastaTrabalho()).mkpath(nomePasta(PastaDados::Matrizes));
    pastamatrizes = c.pastaMatrizes();
    paraCadaAba([&c](Pagina& a) { a.leConfiguracoes(c); });
    // Set before the game, because selecionaModalidade reads the other-numbers pool.
    abaSeletor_->defineUniversoOutros(c.outros());
    selecionaModalidade(c.modalidade());
    // The stored criterion replaces the start values that selecting the game set up.
    defineCriterio(c.criterio());
    // Start with a random selection that fits the criterion.
    testecampos();
    // Validate, draw a random selection that fits the criterion, then validate again with that
    // selection.
    limpaSelecao();
    sorteiaSelecao();
    testecampos();
    listaMatrizes();
    Simulacao s = simulacao();
    s.fixosSorteados = criterio().fixo;
    // Clamps the random count so fixed plus random fit the tickets: apostar 15, fixo 5 and 12
    // random leave 10 random.
    if (criterio().apostar < s.fixosSorteados + s.aleatorios)
        s.aleatorios = criterio().apostar - s.fixosSorteados;
    defineSimulacao(s);
}

void JanelaPrincipal::gravaConfiguracoesAoFechar() {
    Configuracoes& c = *cfg_;
    c.definePele(QStringLiteral("Zest"));
    // Expects a game to have been selected, as leConfiguracoes does at start-up.
    c.defineModalidade(*modalidade_);
    c.defineCriterio(criterio());
    c.defineOutros(abaSeletor_->universoOutros());
    c.definePosicao(x(), y());
    c.definePastaMatrizes(pastamatrizes);
    paraCadaAba([&c](Pagina& a) { a.gravaAoFechar(c); });
    c.salva(); // failures at close are not reported
}

void JanelaPrincipal::salvaConfiguracoes() {
    Configuracoes& c = *cfg_;
    // Unlike gravaConfiguracoesAoFechar, only the pages' options are written, and the user is told
    // whether it worked.
    paraCadaAba([&c](Pagina& a) { a.salvaOpcoes(c); });
    if (c.salva())
        dialogos::mensagem(this, QStringLiteral("Configurações salvas com sucesso."));
    else
        dialogos::mensagem(this, QStringLiteral("Não foi possível salvar as configurações."));
}

void JanelaPrincipal::semeiaHistoricoInstalado() {
    const Semeadura s = semeiaHistorico(cfg_->pastaTrabalho(), pastaHistoricoInstalado());
    if (!s.arquivos.isEmpty()) {
        abaResultados_->contaresultados();
        defineStatus(QStringLiteral("Histórico instalado: %1 concursos em %2 arquivo(s) de resultados.")
                         .arg(s.linhas)
                         .arg(s.arquivos.size()));
    }
    // An error is shown after any count message and replaces it.
    if (!s.erro.isEmpty()) defineStatus(s.erro);
}

bool JanelaPrincipal::iniciaAoMostrar() {
    if (QGuiApplication::primaryScreen()) {
        const QSize tela = QGuiApplication::primaryScreen()->size();
        // The warning is about the whole screen, not the window; the second argument carries the
        // longer text.
        if (tela.width() < 1360 || tela.height() < 768) {
            const QString aviso = QStringLiteral("Melhor visualizado em resolução 1360x768 ou maior.");
            comandos_->defineStatus(
                aviso, aviso + QStringLiteral("\rAltere a resolução do seu monitor conforme "
                                       "indicado e tenha uma melhor visualização deste "
                                       "aplicativo."));
        }
    }
    testecampos();
    abaConcursos_->vaiParaUltimo();
    move(0, 0);
    // A term already accepted skips the dialog. Otherwise the program goes on only with the answer
    // Aceite.
    if (cfg_->termoAceito()) return true;
    JanelaTermo termo(this);
    termo.mostraBotoesDeAceite(true);
    connect(&termo, &JanelaTermo::aceito, this, [this] {
        cfg_->defineTermoAceito();
        // The acceptance is saved as soon as it is given; a failed save is reported, but the
        // answer still counts.
        if (!cfg_->salva())
            dialogos::mensagem(this, QStringLiteral("Não foi possível salvar o aceite do TERMO DE USO."));
    });
    termo.exec();
    return termo.resposta() == JanelaTermo::Resposta::Aceite;
}

void JanelaPrincipal::closeEvent(QCloseEvent* e) {
    // The settings are written even when the close is refused below.
    gravaConfiguracoesAoFechar();
    if (editorFiltros_->alterado() &&
        dialogos::confirma(
            this, QStringLiteral("O conteúdo do Editor de Filtros foi alterado e não está salvo, quer "
                                 "visualizar este conteúdo antes de sair?"))) {
        // The close is cancelled and the editor is shown, so its contents can be seen.
        e->ignore();
        mostraEditorFiltros();
        return;
    }
    // Downloads and result work on the pages also hold the close back, not only the executor.
    if (ocupado() || abaConcursos_->baixando() || abaResultados_->trabalhando()) {
        dialogos::mensagem(this, QStringLiteral("Aplicativo processando, aperte Parar antes de fechar."));
        e->ignore();
        return;
    }
    // The editor is a window of its own: it must not keep the program running.
    editorFiltros_->hide();
    e->accept();
}

// ---------------------------------------------------------------- pictures of pages and windows

QStringList JanelaPrincipal::legendas() const {
    QStringList r;
    // Visible tabs of every tab control in the window, nested ones included, then the registered
    // windows.
    for (QTabWidget* t : findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i)) r << semAtalho(t->tabText(i));
    for (const auto& [legenda, abre] : janelas_)
        r << legenda;
    return r;
}

void JanelaPrincipal::registraJanela(const QString& legenda, std::function<QWidget*()> abre) {
    // Kept in order of registration; in mostraPorLegenda the first match wins.
    janelas_.emplace_back(legenda, std::move(abre));
}

QWidget* JanelaPrincipal::mostraPorLegenda(const QString& legenda) {
    const QString procurada = semAtalho(legenda);
    for (const auto& [nome, abre] : janelas_)
        if (nome.compare(procurada, Qt::CaseInsensitive) == 0) return abre();
    for (QTabWidget* t : findChildren<QTabWidget*>()) {
        for (int i = 0; i < t->count(); ++i) {
            if (semAtalho(t->tabText(i)).compare(procurada, Qt::CaseInsensitive) != 0) continue;
            // Every tab control on the way up shows the page that holds this one.
            for (QWidget* w = t->widget(i); w && w != this; w = w->parentWidget())
                if (auto* pai = qobject_cast<QTabWidget*>(
                        w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
                    pai && pai->indexOf(w) >= 0)
                    pai->setCurrentWidget(w);
            t->setCurrentIndex(i);
            // A tab is captured as the whole main window, showing that tab.
            return this;
        }
    }
    // Null when nothing matches, so main can list the known captions.
    return nullptr;
}

} // namespace kembra
