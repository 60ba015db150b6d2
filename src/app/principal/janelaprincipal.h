// The main window: composes the criterion panel, the pages and the command footer, and routes between them.
// Pages reach the shared state through LigacaoJanela; the filter editor through LigacaoFiltros.
#pragma once

#include "app/abas/ligacaojanela.h"
#include "app/janelas/ligacaofiltros.h"
#include "core/aleatorio.h"
#include "core/filtros.h"
#include "core/seletor.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QTabWidget;
class QTimer;

namespace kembra {

class LigacaoLateralJanela;
class LigacaoMatrizesJanela;
class JanelaCobertura;
class JanelaCompactador;
struct ParametrosMatriz;

class Pagina;
class AbaConferencia;
class AbaConfiguracoes;
class AbaDescartes;
class AbaFechamento;
class AbaImpressaoVolantes;
class AbaMaisOpcoes;
class AbaMatrizes;
class AbaConcursos;
class AbaResultados;
class LigacaoPaginasResultados;
class LigacaoPaginaPadroes;
class AbaPadroes;
class AbaEstatisticas;
class LigacaoPaginaEstatisticas;
class LigacaoEqualizadorJanela;
class LigacaoPaginaConferencia;
class AbaAnalise;
class AbaApostas;
class JanelaEqualizador;
class JanelaCSN;
class AbaSeletor;
class Configuracoes;
class Executor;
class FiltroJanela;
class PainelComandos;
class PainelCriterio;
class JanelaFiltros;
struct ResultadoValidacao;
struct EntradaValidacao;

class JanelaPrincipal : public QMainWindow, public LigacaoJanela, public LigacaoFiltros {
    Q_OBJECT

public:
    // arquivoConfiguracoes: an INI file of its own (tests); empty uses the user's store.
    // `pastaTrabalho` empty: the current folder.
    explicit JanelaPrincipal(const QString& arquivoConfiguracoes = {}, const QString& pastaTrabalho = {},
                    QWidget* parent = nullptr);
    ~JanelaPrincipal() override;

    bool ocupado() const;
    // The random source of draws and searches; tests may replace it with a seeded one.
    void defineAleatorio(std::unique_ptr<Aleatorio> rng) { rng_ = std::move(rng); }
    std::string_view codigomodalidade() const { return modalidade_->codigomodalidade; }

    void para();          // Parar
    void saiDosNumeros(); // the number fields were left
    void escolheMatriz();
    void salvaConfiguracoes(); // Salvar Configurações
    void mostraEditorFiltros();
    void compacta();      // "&Compactar": the compactor on the criterion's matrix
    void abreCobertura(); // "Matriz sendo Condição > Bilhete"
    JanelaFiltros& editorFiltros() { return *editorFiltros_; }
    // Where the filter list comes from (the filter editor; tests supply items directly).
    void defineFonteFiltros(std::function<std::vector<ItemFiltro>()> fonte);
    // After the window is shown: the terms of use. False when they were not accepted (the program ends).
    bool iniciaAoMostrar();
    // The shipped history fills the game results the player lacks (missing or shorter files), then the
    // results panel counts again; the status line says what was added.
    void semeiaHistoricoInstalado();

    // Brings to front the page, sub-page or window whose caption is `legenda`; the widget to picture, or
    // null.
    QWidget* mostraPorLegenda(const QString& legenda);
    // Every caption mostraPorLegenda accepts.
    QStringList legendas() const;
    // A separate window shown by its caption: `abre` shows it and returns it.
    void registraJanela(const QString& legenda, std::function<QWidget*()> abre);

    // LigacaoJanela.
    const TModalidade& modalidade() const override { return *modalidade_; }
    void selecionaModalidade(const TModalidade& jogo) override;
    TCriterio criterio() const override;
    void defineCriterio(const TCriterio& c) override;
    void testecampos() override;
    Simulacao simulacao() const override;
    void defineSimulacao(const Simulacao& s) override;
    int menorMatriz() const override;
    void defineMenorMatriz(int bilhetes) override;
    Seletor& seletor() override { return seletor_; }
    void selecaoAlterada() override;
    void sorteiaSelecao() override;
    void limpaSelecao() override;
    EditorTexto& fechamento() override;
    EditorTexto& trevos() override;
    void naoVerificado() override;
    void registraVerificado() override;
    void mostraFechamento() override;
    double calculavalor() override;
    void defineStatus(const QString& texto) override;
    void defineRotulo2(const QString& texto) override;
    Executor& executor() override { return *executor_; }
    std::vector<QWidget*> controlesDeOperacao() override;
    Aleatorio& aleatorio() override { return *rng_; }
    FiltroJanela& filtro() override { return *filtro_; }
    ComandosJanela& comandos() override;
    Configuracoes& configuracoes() override { return *cfg_; }
    OpcoesJanela opcoes() const override;
    void desligaNaoLimpar() override;
    void ligaUsarMenor() override;
    QString pastaMatrizes() const override { return pastamatrizes; }
    void definePastaMatrizes(const QString& pasta) override { pastamatrizes = pasta; }
    void listaMatrizes() override;
    void gravaMatrizDoFechamento(bool soMenor) override;
    PainelTrevos& painelTrevos() override;
    void compactaTrevos() override;

    // LigacaoFiltros: what the filter editor reaches through.
    int quantidadeMaximaBilhetes() const override;
    int numerosPorBilhete() const override;
    int totalDeNumeros() const override { return seletor_.universo(); }
    std::vector<std::string> linhasConferencia() const override;
    std::vector<std::pair<QString, QString>> padroes() const override;
    QString aplicaFiltroPrincipal() override;
    void iniciaIncremental(Executor::Operacao& op) override;
    void recebeIncremental(const std::vector<std::string>& bilhetes, std::size_t total) override;
    void terminaIncremental(std::size_t total) override;

Q_SIGNALS:
    // Emitted when a long operation has ended and the window is unlocked again.
    void operacaoConcluida();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class LigacaoPaginasResultados;
    friend class LigacaoPaginaPadroes;
    friend class LigacaoEqualizadorJanela;
    friend class LigacaoPaginaEstatisticas;
    friend class LigacaoPaginaConferencia;
    friend class LigacaoMatrizesJanela;

    void montaJanela();
    void montaPaginasResultados();
    void limpaEstatisticas();
    void analisaSelecao();
    void conectaPaginas();
    void montaFerramentas();
    void abreEqualizador();
    void montaJanelasMatriz();
    // The trevo fields the compactor reads for the trevo panel's matrix.
    ParametrosMatriz parametrosTrevo() const;
    void adicionaAba(Pagina* aba, const QString& legenda);
    template <typename F> void paraCadaAba(F f) const;
    EntradaValidacao entradaValidacao() const;
    void aplicaValidacao(const ResultadoValidacao& r);
    void saiCampoCriterio(int qual, const QString& texto, const QString& anterior);
    void clicaFiguraJogo(const TModalidade& jogo);
    void confereVerificado();
    void fimDeOperacao();
    void leConfiguracoes();
    void gravaConfiguracoesAoFechar();
    void aplicaTamanhoDaFonte(int pontos);
    void aplicaSempreVisivel(bool ligado);

    std::unique_ptr<Configuracoes> cfg_;
    QString pastamatrizes;
    Seletor seletor_;
    std::unique_ptr<Aleatorio> rng_;
    std::unique_ptr<Executor> executor_;
    std::unique_ptr<FiltroJanela> filtro_;
    const TModalidade* modalidade_ = nullptr;
    bool inicioConcluido_ = false;
    bool aplicandoValidacao_ = false;
    // Criterion and selection a verification found guaranteed, while they stand.
    struct Verificado {
        TCriterio criterio;
        std::string variaveis;
        std::string fixos;
    };
    std::optional<Verificado> verificado_;
    std::vector<std::pair<QString, std::function<QWidget*()>>> janelas_;

    QTimer* relogioRepouso_ = nullptr;
    QElapsedTimer statusDesde_; // when the status line last changed
    PainelCriterio* criterio_ = nullptr;
    QTabWidget* paginas_ = nullptr;
    PainelComandos* comandos_ = nullptr;
    std::vector<Pagina*> abas_;
    AbaConfiguracoes* abaConfiguracoes_ = nullptr;
    AbaSeletor* abaSeletor_ = nullptr;
    AbaFechamento* abaFechamento_ = nullptr;
    AbaConcursos* abaConcursos_ = nullptr;
    AbaResultados* abaResultados_ = nullptr;
    std::unique_ptr<LigacaoPaginasResultados> ligacaoResultados_;
    AbaPadroes* abaPadroes_ = nullptr;
    std::unique_ptr<LigacaoPaginaPadroes> ligacaoPadroes_;
    std::unique_ptr<LigacaoEqualizadorJanela> ligacaoEqualizador_;
    AbaEstatisticas* abaEstatisticas_ = nullptr;
    std::unique_ptr<LigacaoPaginaEstatisticas> ligacaoEstatisticas_;
    std::unique_ptr<LigacaoPaginaConferencia> ligacaoConferencia_;
    AbaAnalise* abaAnalise_ = nullptr;
    AbaApostas* abaApostas_ = nullptr;
    JanelaCSN* csn_ = nullptr;
    JanelaEqualizador* equalizador_ = nullptr;
    QPushButton* abrirCSN_ = nullptr;
    QPushButton* abrirEqualizador_ = nullptr;
    AbaConferencia* abaConferencia_ = nullptr;
    AbaImpressaoVolantes* abaImpressao_ = nullptr;
    AbaMatrizes* abaMatrizes_ = nullptr;
    AbaMaisOpcoes* abaMaisOpcoes_ = nullptr;
    AbaDescartes* abaDescartes_ = nullptr;
    std::unique_ptr<JanelaFiltros> editorFiltros_;
    std::unique_ptr<LigacaoLateralJanela> ligacaoLateral_;
    std::unique_ptr<LigacaoMatrizesJanela> ligacaoMatrizes_;
    JanelaCompactador* compactador_ = nullptr;
    JanelaCobertura* cobertura_ = nullptr;
};

} // namespace kembra
