// The frame the Loteca, Lotogol and Super Sete windows share: the closure pane, generation on a worker
// thread with "Parar" and progress, closure files, the pattern filter list with its file, and downloads.
// Each game supplies its selector, its ticket text and its rules.
#pragma once

#include "app/comum/executor.h"
#include "core/aleatorio.h"
#include "core/enderecos.h"
#include "core/jogoslaterais.h"
#include "core/volante.h"

#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kembra {

class Download;

// What the side windows need from the main window; the main window implements it, tests fake it.
class LigacaoLateral {
public:
    virtual ~LigacaoLateral() = default;
    // The work folder (data folders such as "Loteca" and "Escudos" live under it).
    virtual QString pastaTrabalho() const = 0;
    // Base address of a remote place, as the settings give it.
    virtual QString enderecoBase(Origem origem) const = 0;
    // Print mode and margins of the print tab; each window adds its own slip options.
    virtual OpcoesImpressao opcoesImpressao() const { return {}; }
};

class JanelaLateral : public QWidget {
    Q_OBJECT

public:
    ~JanelaLateral() override;

    bool gerando() const { return executor_.ocupado(); }
    // The random source of generation and simulated results; tests may give a seeded one.
    void defineAleatorio(std::unique_ptr<Aleatorio> rng) { rng_ = std::move(rng); }
    // Tickets of the closure pane that read as tickets of the game; the user is told how many other lines
    // were left out.
    std::vector<Mascara> bilhetes();
    // The filter list in order with its check marks.
    const std::vector<ItemLateral>& itensFiltro() const { return itens_; }

    // Buttons shared by the three windows.
    void parar();
    void abreFechamento();
    void salvaFechamento();
    void cadastraFiltro();
    void alteraFiltro();
    void apagaFiltro();
    void salvaFiltro();
    void abreFiltro();
    void marcaFiltros(bool marcar);
    void filtra();
    void moveFiltro(int passo);
    // "Imprimir Fechamento": the closure on the game's slip, through the print preview.
    void imprime();

Q_SIGNALS:
    // A generation or a filtering ended (after the pane was filled and the controls restored).
    void geracaoTerminada();
    // A chain of downloads ended.
    void downloadsTerminados();

protected:
    struct Config {
        QString titulo;
        int largura = 0;               // characters of a trimmed ticket line
        std::string_view extensao;     // ".loteca"
        QString filtroArquivos;        // "Filtro Loteca (*.loteca)"
        int maximoFiltro = 0;          // scroll bars 0 … maximoFiltro
        const char* rotuloMinimo = ""; // label names of the limits and the filter counts
        const char* rotuloMaximo = "";
        const char* rotuloAntes = "";
        const char* rotuloEliminados = "";
        bool agrupamento = false;   // the "Agrupamento" mode
        bool mover = false;         // "Move para cima" / "Move para baixo"
        bool nomeMaiusculo = false; // the filter name turns to capitals on leaving
        bool placar = false; // the first counter shows outcomes, a second one tickets; "Detalhar acertos"
    };
    JanelaLateral(LigacaoLateral& principal, Config config, QWidget* parent);
    // Builds the shared controls; called by the game's constructor before it lays them out.
    void criaComuns();

    // The game's rules.
    virtual std::optional<Mascara> leBilhete(std::string_view linha) const = 0;
    virtual std::string textoBilhete(const Mascara& m) const = 0;
    virtual std::optional<Mascara> lePadrao(std::string_view texto) const = 0;
    virtual std::string mensagemFormato() const = 0;
    virtual QString nomePadraoFechamento() const = 0;
    // The pattern the editor shows, and loading one into it.
    virtual std::string padraoDoEditor() const = 0;
    virtual void mostraPadrao(const std::string& padrao) = 0;
    // The selector: cleared, and marked with what an opened ticket holds.
    virtual void limpaSeletor() = 0;
    virtual void marcaSeletorCom(const Mascara& bilhete) = 0;
    // Controls greyed out while generating, and panes hidden meanwhile.
    virtual std::vector<QWidget*> travadosNaGeracao() const = 0;
    virtual std::vector<QWidget*> ocultosNaGeracao() const { return {}; }
    // The game's slip model, and what its window adds to the print options; false stops printing.
    virtual std::string_view modeloImpressao() const = 0;
    virtual bool preparaImpressao(OpcoesImpressao&) { return true; }
    // The closure changed (counts shown beside it).
    virtual void fechamentoMudou() {}
    // Counters while generating and at the end: by default the tickets in the counter.
    virtual void mostraProgresso(std::uint64_t resultados, std::size_t bilhetes);
    // A report into the report pane.
    void mostraRelatorio(const std::vector<std::string>& linhas);
    // The conference report of the closure against a result (with "Detalhar acertos"); a message when the
    // typed result is unreadable.
    void confereCom(const std::string& resultado, const std::optional<Mascara>& mascara, bool simulado,
                    int maximo, const QString& mensagemInvalido);

    // Generation on the worker thread: `gerador` adds tickets to the list it gets (the kept tickets first),
    // with the checked filters when `filtrar` (nothing starts when one of them is unreadable).
    using Gerador = std::function<void(const FiltroLateral*, Aleatorio&, std::vector<Mascara>&,
                                       const std::atomic<bool>&, ProgressoLateral&)>;
    void iniciaGeracao(Gerador gerador, std::uint64_t resultados, bool filtrar, bool manterFechamento);

    // Selectors made of check buttons: button i is bit i + 1 of the marks.
    Mascara marcasDosBotoes() const;
    void defineMarcasDosBotoes(const Mascara& m);
    // A selector button changed or the marks were replaced.
    virtual void seletorMudou() {}
    std::vector<QAbstractButton*> marcadores_;
    // The compiled filter of the checked entries; shows a message and returns nullopt when one is unreadable.
    std::optional<FiltroLateral> filtroAtivo();

    // Downloads one after the other; `fim` gets whether each file exists afterwards.
    struct Download {
        QString url;
        QString arquivo;
    };
    void baixaEmSequencia(std::vector<Download> lista, std::function<void(std::vector<bool>)> fim);
    QString url(Origem origem, const std::string& caminho) const;

    // A number field that keeps its last good value: on leaving, text that is not an integer returns to it,
    // then `ajusta` applies the field's limits and `depois` what depends on it.
    QLineEdit* campoInteiro(const char* nome, int valor, std::function<int(int)> ajusta,
                            std::function<void()> depois = {});
    static int valorDe(const QLineEdit* campo);
    static void defineValor(QLineEdit* campo, int valor);

    void defineBilhetes(const std::vector<Mascara>& b);
    void defineLinhas(const QStringList& linhas);
    void closeEvent(QCloseEvent* e) override;

    LigacaoLateral& principal_;
    Config config_;
    std::unique_ptr<Aleatorio> rng_; // window thread only

    // Shared controls (laid out by the game).
    QPlainTextEdit* bilhetes_ = nullptr;
    QPlainTextEdit* relatorio_ = nullptr;
    QPushButton* botaoParar_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QLabel* contador_ = nullptr;
    QLabel* contadorBilhetes_ = nullptr; // with `placar`
    QCheckBox* detalhar_ = nullptr;      // with `placar`
    QListWidget* nomes_ = nullptr;
    QListWidget* entradas_ = nullptr; // hidden
    QLineEdit* nomeFiltro_ = nullptr;
    QLineEdit* identificacao_ = nullptr; // printed on every slip
    QRadioButton* manter_ = nullptr;
    QRadioButton* eliminar_ = nullptr;
    QRadioButton* agrupar_ = nullptr;
    QScrollBar* minimo_ = nullptr;
    QScrollBar* maximo_ = nullptr;
    QLabel* rotuloMinimo_ = nullptr;
    QLabel* rotuloMaximo_ = nullptr;
    QLabel* rotuloAntes_ = nullptr;
    QLabel* rotuloEliminados_ = nullptr;
    QWidget* painelFiltro_ = nullptr; // the filter editor with its buttons
    kembra::Download* baixador_ = nullptr;

private:
    struct Estado;
    // Runs `tarefa` through the window's runner over `inicial`, the controls locked and "Parar" on; the pane
    // gets the list it leaves, then `depois` runs.
    using Tarefa = std::function<void(std::vector<Mascara>&, const std::atomic<bool>&, ProgressoLateral&)>;
    void executa(std::vector<Mascara> inicial, std::uint64_t total, Tarefa tarefa,
                 std::function<void()> depois);
    void termina(const std::function<void()>& depois);
    // The chosen file's lines; nullopt when none was chosen or it could not be read (the user was told).
    std::optional<std::vector<std::string>> escolheELe(const QString& titulo, const QString& filtro);
    void atualizaListas();
    void selecionaFiltro();
    std::optional<std::string> entradaDoEditor();
    void proximoDownload(std::shared_ptr<std::vector<Download>> lista, std::size_t i,
                         std::shared_ptr<std::vector<bool>> ok, std::function<void(std::vector<bool>)> fim);

    std::shared_ptr<Estado> estado_;
    std::vector<ItemLateral> itens_;
    Executor executor_;
    std::exception_ptr falha_; // of the run that just ended
    bool destruindo_ = false;  // the game's part is gone: a run ending now shows nothing
};

// The frame of the Super Sete and Lotogol windows: a selector of check boxes on the left with the guarantee,
// the closure buttons, "Parar" and the totals; the closure pane with the conference on the right, beside the
// filter editor tab.
class JanelaPlacar : public JanelaLateral {
    Q_OBJECT

public:
    virtual void gera() = 0;            // "Gerar"
    virtual void sorteiaCompleta() = 0; // "Sortear/Completar"
    virtual void confere() = 0;         // "Simular / Conferir"
    void limpa();                       // "Limpar"

protected:
    struct Textos {
        QString usarResultado;
        QString conferir;
        QString imprimir;
        int garantiaPadrao;
        int garantiaMaxima;
    };
    JanelaPlacar(LigacaoLateral& principal, Config config, const Textos& textos, QWidget* parent);
    // Lays the window out: `seletor` and `parametros` go to the left column (the shared fields are added to
    // `parametros` at row 0 and 1), `conferencia` beside "Simular / Conferir", `resultado` after the result
    // field.
    void monta(QWidget* seletor, QGridLayout* parametros, QWidget* impressao,
               const QList<QWidget*>& resultado, const QList<QWidget*>& conferencia, QWidget* abaFiltro);
    // Besides the shared controls, what generation disables.
    std::vector<QWidget*> travadosNaGeracao() const override;
    std::vector<QWidget*> ocultosNaGeracao() const override;
    virtual QList<QWidget*> camposDeGeracao() const { return {}; }

    QLineEdit* garantia_ = nullptr;
    QCheckBox* naoLimpar_ = nullptr;
    QCheckBox* ativarFiltro_ = nullptr;
    QCheckBox* usarResultado_ = nullptr;
    QLineEdit* resultado_ = nullptr;

private:
    QWidget* seletor_ = nullptr;
    QWidget* botoesEdicao_ = nullptr;
    QPushButton* conferir_ = nullptr;
};

} // namespace kembra
