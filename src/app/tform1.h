// The main window: criterion panel, number selector, closure editor and the long operations.
#pragma once

#include "app/ligacaofiltros.h"
#include "core/aleatorio.h"
#include "core/arquivos.h"
#include "core/catalogo.h"
#include "core/filtros.h"
#include "core/validacao.h"
#include "core/verificacao.h"
#include "core/geracao.h"
#include "core/seletor.h"

#include <QMainWindow>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;

namespace kembra {

class TSynEdit;
class Configuracoes;

class TfrmReducao;

class TForm1 : public QMainWindow, public LigacaoFiltros {
    Q_OBJECT

public:
    // arquivoConfiguracoes: an INI file of its own (tests); empty uses the user's store.
    explicit TForm1(const QString& arquivoConfiguracoes = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // Idle (true) or a stop was requested; false while a long operation runs.
    std::atomic<bool> parado{true};
    // Toggled by Timer4 every 500 ms; counters are refreshed only when it is set.
    std::atomic<bool> tiquevisor{false};

    bool ocupado() const { return operacao_ != Operacao::Nenhuma; }
    TCriterio criterio() const;
    Seletor& seletor() { return seletor_; }
    // The random source of draws and searches; tests may replace it with a seeded one.
    void defineAleatorio(std::unique_ptr<Aleatorio> rng) { rng_ = std::move(rng); }

    void sButton1Click();  // Verificar garantia
    void sButton2Click();  // Gerar
    void sButton3Click();  // Parar
    void sButton15Click(); // Classificar fechamento
    void sButton34Click(); // Limpar fechamento
    void Button2Click();   // clear step before generation
    void Memo1Exit();      // correction after hand editing
    void sButton7Click();  // Limpar Bilhete
    void sButton8Click();  // Sortear Bilhete
    void sButton41Click(); // Marcar Espelho
    void sSpeedButton1Click(int numero);
    void edit9Exit();
    void sSpeedButton103Click(int algarismo, bool esquerda);
    void MarcaAlgNoSeletor();
    void sBitBtn20Click(); // Limpar algarismos
    void sBitBtn21Click(); // Ver algarismos
    void sBitBtn22Click(); // Expandir algarismos
    double calculavalor();
    void carregavariaveis();
    void testecampos();
    double calculamteorico();

    // Game catalogue: the selected game and its selection (the radio handlers share one body).
    const TModalidade& modalidade() const { return *modalidade_; }
    std::string_view codigomodalidade() const { return modalidade_->codigomodalidade; }
    void selecionaModalidade(const TModalidade& jogo);
    void clicaFiguraJogo(const TModalidade& jogo); // Image1Click ... sSpeedButton145Click
    void Edit8Exit();

    // Shell: terms, about, settings, version check.
    void sButton9Click();  // Termo de uso
    void sBitBtn2Click();  // Sobre o KEMBRA
    void sBitBtn12Click(); // Atualizar versão
    void sButton16Click(); // Salvar Configurações

    // Matrix library.
    void cargamatrizes();
    void sComboBox3Click();
    void sButton38Click(); // Atualiza
    void sBitBtn5Click();  // Alterar pasta
    void sBitBtn6Click();  // Criar Matriz
    void sButton27Click(); // Baixar Matriz
    void sButton39Click(); // Abrir Matriz (series)
    void sButton40Click(); // Gerar (series)
    // Filters.
    // Where the filter list comes from (the filter editor; tests supply items directly).
    void defineFonteFiltros(std::function<std::vector<ItemFiltro>()> fonte) { fonteFiltros_ = std::move(fonte); }
    // The conference list read by the filter kinds 14 and 20.
    void defineConferencia(std::vector<std::string> linhas) { conferencia_ = std::move(linhas); }
    bool atualizafiltro();
    void sBitBtn4Click();  // Aplicar filtro
    void sSlider5Click();  // Ativar filtro
    void mostraEditorFiltros(); // Editor de Filtros
    TfrmReducao& frmReducao() { return *frmReducao_; }

    // What the filter editor reaches through.
    std::atomic<bool>& paradoCompartilhado() override { return parado; }
    int quantidadeMaximaBilhetes() const override;
    int numerosPorBilhete() const override;
    int totalDeNumeros() const override { return seletor_.universo(); }
    std::vector<std::string> linhasConferencia() const override { return conferencia_; }
    std::vector<std::pair<QString, QString>> padroes() const override { return {}; }
    void aplicaFiltroPrincipal() override { sBitBtn4Click(); }
    void iniciaIncremental() override;
    void recebeIncremental(const std::vector<std::string>& bilhetes, std::size_t total) override;
    void terminaIncremental(std::size_t total) override;
    // Closure files and the list tools.
    void sButton13Click(); // Salvar fechamento
    void sButton14Click(); // Abrir fechamento
    void sBitBtn40Click(int tag); // Selecionar arquivo 1 / 2
    void sBitBtn43Click(); // Combinar
    void sBitBtn44Click(); // Transferir para Fechamento (combine)
    void sBitBtn42Click(); // Limitar
    void sBitBtn45Click(); // Transferir para Fechamento (limit)
    void sCheckBox16Click();
    void sSpinEdit16Exit();
    void sTabSheet18Show();
    // After the window is shown: the terms of use. False when they were not accepted (the program ends).
    bool FormShow();
    Configuracoes& configuracoes() { return *cfg_; }

Q_SIGNALS:
    // Emitted when a long operation has ended and the window is unlocked again.
    void operacaoConcluida();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    enum class Operacao { Nenhuma, Busca, Completa, Correcao, Verificacao, Matriz, Serie, Filtro, Abertura, Incremental };

    void montaJanela();
    QWidget* montaPainelCriterio();
    QWidget* montaAbaSeletor();
    QWidget* montaAbaFechamento();
    QWidget* montaAbaConfiguracoes();
    QWidget* montaRodape();

    void defineStatus(const QString& texto);
    void defineRotulo2(const QString& texto);
    void naoVerificado();
    void travaJanela(bool travar);
    void travaCorrecao(bool travar);
    void atualizaSeletor();
    void atualizaBotao(int numero);
    void atualizaAlgarismos();
    void vinculaBotoes(int colunas);
    void aplicaApostar(int valor);
    bool selecaoConfere() const;
    void tique();
    void atualizaProgresso();
    void drenaNovos();
    void fimGerar(std::exception_ptr falha);
    void fimComum();
    void fimVerificacao(std::exception_ptr falha, const ResultadoVerificacao& r);
    void Gerafechamento();
    void geracompleto();
    QWidget* montaEscolhaJogos();
    QWidget* montaRadiosJogos();
    QWidget* montaPainelTrevos();
    QWidget* montaAbaConcursos();
    QWidget* montaAbaConferencia();
    QWidget* montaAbaImpressao();
    QWidget* montaPrecos();
    QWidget* montaConfiguracoesShell();
    QWidget* montaAbaMatrizes();
    void carregaMatrizGerar(); // path A of Gerar
    void conectaMatrizes();
    void salvaMenorMatriz(bool interrompido);
    void gravaMatrizDoFechamento();
    QString FileNameMatriz() const;
    void aplicaTamanhoDaFonte();
    void aplicaProxy(bool ligado);
    void atualizaLinkDoSite();
    void leConfiguracoes();
    void gravaConfiguracoesAoFechar();
    void terminaVerificacaoDeVersao(const QString& erro);
    void conectaCampoCriterio(QSpinBox* campo, CampoCriterio qual);
    EntradaValidacao entradaValidacao() const;
    void aplicaValidacao(const ResultadoValidacao& r);
    void aplicaLimites(const LimitesCriterio& l);
    void defineCriterio(const TCriterio& c);
    void vinculaGrade();
    QWidget* montaAbaDescartes();
    QWidget* montaAbaMaisOpcoes();
    CabecalhoFechamento cabecalhoFechamento() const;
    void transfereParaFechamento(const QStringList& linhas);
    bool filtroOuRecusado();
    TesteFiltro* preparaFiltro(std::vector<std::string> fechamentoInicial);
    void concluiFiltro();

    std::unique_ptr<Configuracoes> cfg_;
    QString pastamatrizes;
    Seletor seletor_;
    std::unique_ptr<Aleatorio> rng_;
    Operacao operacao_ = Operacao::Nenhuma;
    std::unique_ptr<ProgressoGeracao> progresso_;
    std::unique_ptr<ProgressoVerificacao> progressoVerificacao_;
    bool garantido = false;
    std::size_t descartesfiltro_ = 0;
    bool filtroAtivo_ = false;
    std::vector<std::string> tabelavariaveis_;
    const TModalidade* modalidade_ = nullptr;
    bool inicioConcluido_ = false;
    bool aplicandoValidacao_ = false;
    bool destruindo_ = false;
    QString valoranterior;

    QTimer* Timer4 = nullptr;
    QTimer* Timer2 = nullptr;
    QSpinBox* Edit1 = nullptr;
    QSpinBox* Edit2 = nullptr;
    QSpinBox* Edit5 = nullptr;
    QSpinBox* Edit6 = nullptr;
    QSpinBox* Edit10 = nullptr;
    QSpinBox* sEdit40 = nullptr;
    QTabWidget* sPageControl1 = nullptr;
    QWidget* abaSeletor_ = nullptr;
    QWidget* abaFechamento_ = nullptr;
    QWidget* sPanel3 = nullptr; // number grid
    std::array<QToolButton*, 101> botoes_{};       // by number
    std::array<QToolButton*, 101> grade_{};        // by grid position 1..100
    std::array<QToolButton*, 10> esquerda_{};
    std::array<QToolButton*, 10> direita_{};
    QLineEdit* edit9 = nullptr;
    QLineEdit* edit11 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label23 = nullptr;
    QPushButton* sButton7 = nullptr;
    QPushButton* sButton8 = nullptr;
    QPushButton* sButton41 = nullptr;
    QPushButton* sBitBtn20 = nullptr;
    QPushButton* sBitBtn21 = nullptr;
    QPushButton* sBitBtn22 = nullptr;
    TSynEdit* memo1 = nullptr;
    TSynEdit* Memo4 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* sButton15 = nullptr;
    QPushButton* sButton34 = nullptr;
    QCheckBox* sCheckBox28 = nullptr;
    QLabel* Image15 = nullptr;
    QLabel* Image19 = nullptr;
    QLineEdit* sEdit37 = nullptr;
    QPushButton* sBitBtn11 = nullptr;
    QCheckBox* sCheckBox15 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* sLabel1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton* sButton2 = nullptr;
    QPushButton* sButton3 = nullptr;
    QPushButton* sButton1 = nullptr;
    QGroupBox* painelMaximo_ = nullptr;
    QCheckBox* sCheckBox48 = nullptr;
    QCheckBox* sSlider6 = nullptr; // "Completar"
    QSpinBox* sSpinEdit1 = nullptr;

    // Game chooser and the panels the game selection sets.
    QTabWidget* sPageControl2 = nullptr;
    std::array<QWidget*, 3> abasEscolha_{};
    QLabel* Image8 = nullptr;
    std::vector<QToolButton*> figuras_;      // by catalogue order
    std::vector<QRadioButton*> radios_;      // by catalogue order
    QButtonGroup* grupoJogos_ = nullptr;
    QSpinBox* Edit8 = nullptr;
    QWidget* painelEdit8_ = nullptr;
    QWidget* sPanel15 = nullptr;
    QWidget* sPanel30 = nullptr;
    QLabel* legendaTrevos_ = nullptr;
    QSpinBox* Edit90 = nullptr;
    TSynEdit* Memo7 = nullptr;
    QLabel* sLabel78 = nullptr;
    QLabel* sLabel61 = nullptr;
    QLabel* sLabel80 = nullptr;
    QLabel* sLabel43 = nullptr;
    QLabel* sLabel54 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* sButton14 = nullptr;
    QPushButton* sBitBtn13 = nullptr;
    QCheckBox* sSlider4 = nullptr;
    QWidget* sTabSheet21 = nullptr;
    QWidget* sPanel8 = nullptr;
    QLabel* sLabel11 = nullptr;
    QWidget* painelSorteio_ = nullptr;
    std::array<QLabel*, 7> rotulosRateio_{};
    std::array<QSpinBox*, 7> ganhadores_{};
    std::array<QDoubleSpinBox*, 7> valoresRateio_{};
    QWidget* sTabSheet4 = nullptr;
    std::array<QRadioButton*, 3> modelos_{};
    QCheckBox* sCheckBox21 = nullptr;
    QCheckBox* sCheckBox14 = nullptr;
    QCheckBox* sCheckBox39 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit45 = nullptr; // top print margin (mm)
    QLineEdit* Edit46 = nullptr; // left print margin (mm)
    QPushButton* sButton16 = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QSpinBox* sEdit41 = nullptr;
    QSpinBox* Edit13 = nullptr;
    QSpinBox* Edit89 = nullptr;
    std::vector<std::pair<const TModalidade*, QDoubleSpinBox*>> precos_;

    // "Configurações" tab of the shell.
    QComboBox* sComboBox1 = nullptr;
    QCheckBox* sCheckBox34 = nullptr;
    QCheckBox* sCheckBoxTemas = nullptr;
    QCheckBox* sCheckBox17 = nullptr;
    QCheckBox* sCheckBox18 = nullptr;
    QCheckBox* sCheckBox19 = nullptr;
    QCheckBox* sCheckBox20 = nullptr;
    QLineEdit* Edit81 = nullptr;
    QLineEdit* Edit82 = nullptr;
    QLineEdit* Edit44 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* sButton17 = nullptr;
    QPushButton* sButton9 = nullptr;
    QPushButton* sBitBtn12 = nullptr;
    QPushButton* sBitBtn2 = nullptr;
    QLabel* sWebLabel1 = nullptr;

    // Matrix library and series closure.
    QComboBox* sComboBox3 = nullptr;
    QLabel* sLabel46 = nullptr;
    QLabel* sLabel51 = nullptr;
    QPushButton* sButton38 = nullptr;
    QPushButton* sBitBtn5 = nullptr;
    QPushButton* sButton27 = nullptr;
    QPushButton* sBitBtn7 = nullptr;
    QCheckBox* sSlider3 = nullptr;
    QWidget* sTabSheet19 = nullptr;
    TSynEdit* sMemo1 = nullptr;
    QLabel* sLabel48 = nullptr;
    QPushButton* sButton39 = nullptr;
    QPushButton* sButton40 = nullptr;
    QPushButton* sBitBtn6 = nullptr; // "Criar Matriz"
    QLineEdit* Edit7 = nullptr;
    class TBaixaMatriz* baixaMatriz_ = nullptr;

    // Filters: the snapshot of the checked entries, compiled, and the evaluator of the running operation.
    std::function<std::vector<ItemFiltro>()> fonteFiltros_;
    std::vector<TFiltro> filtrosativos_;
    std::vector<EntradaFiltro> filtrosCompilados_;
    std::unique_ptr<AvaliadorFiltro> avaliador_;
    std::vector<std::string> conferencia_;
    std::unique_ptr<TfrmReducao> frmReducao_;
    QWidget* painelComandos_ = nullptr;
    QPushButton* sBitBtnEditorFiltros = nullptr;
    QCheckBox* sSlider5 = nullptr;  // "Ativar filtro"
    QPushButton* sBitBtn4 = nullptr; // "Aplicar filtro"
    TSynEdit* sMemo3 = nullptr;
    QSpinBox* sSpinEdit12 = nullptr;
    QCheckBox* sCheckBox1 = nullptr;

    // "Mais opções": combine two files, limit and cut.
    QPushButton* sBitBtn40 = nullptr;
    QPushButton* sBitBtn41 = nullptr;
    QSpinBox* sSpinEdit14 = nullptr;
    QSpinBox* sSpinEdit15 = nullptr;
    TSynEdit* sMemo7 = nullptr;
    TSynEdit* sMemo8 = nullptr;
    TSynEdit* sMemo9 = nullptr;
    TSynEdit* sMemo6 = nullptr;
    QPushButton* sBitBtn43 = nullptr;
    QPushButton* sBitBtn44 = nullptr;
    QLabel* sLabel30 = nullptr;
    QWidget* sTabSheet18 = nullptr;
    QSpinBox* sSpinEdit13 = nullptr;
    std::array<QRadioButton*, 3> ordensLimite_{};
    QCheckBox* sCheckBox16 = nullptr;
    QSpinBox* sSpinEdit16 = nullptr;
    QPushButton* sBitBtn42 = nullptr;
    QPushButton* sBitBtn45 = nullptr;
    QPushButton* sButton13 = nullptr;
};


} // namespace kembra
