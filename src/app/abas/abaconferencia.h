// The "Conferência" tab: the closure checked against a typed result, the loaded results or simulated
// draws, counted on a worker thread; the report below them.
#pragma once

#include "app/abas/aba.h"
#include "app/comum/executor.h"
#include "core/bilhete.h"
#include "core/catalogo.h"
#include "core/concursos.h"
#include "core/conferencia.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTimer;

namespace kembra {

class EditorTexto;

// What the tab needs from the main window beyond LigacaoJanela (game, criterion, selector, closure, trevos,
// cost, runner); the main window implements it, tests fake it.
class LigacaoConferencia {
public:
    virtual ~LigacaoConferencia() = default;

    // The list "Combinações para Conferência".
    virtual std::vector<std::string> linhasConferencia() const = 0;
    virtual void defineConferencia(const std::vector<std::string>& linhas) = 0;
    // Lines added at the end of that list.
    virtual void acrescentaConferencia(const std::vector<std::string>& linhas) = 0;
    // The contest shown on "Concursos" and its draw choice (Dupla Sena).
    virtual TConcurso concursoMostrado() const = 0;
    virtual bool segundoSorteio() const = 0;
    // The statistics' count back to "0", its frequency chart and its number list.
    virtual void limpaEstatisticas() = 0;
    virtual void mostraAbaConferencia() = 0;
    // The conference mode changed: the number analysis runs only with the loaded results.
    virtual void modoMudou() {}
};

class AbaConferencia : public Aba {
    Q_OBJECT

public:
    explicit AbaConferencia(LigacaoJanela& janela, QWidget* parent = nullptr);
    ~AbaConferencia() override;

    // What the run needs beyond the window's shared state; until it is given, the run, transfer and
    // clear buttons stay hidden.
    void defineLigacao(LigacaoConferencia& ligacao);
    void aplicaValidacao(const ResultadoValidacao& r) override;
    void modalidadeSelecionada(const TModalidade& jogo) override;
    void habilitaSorteados(bool habilitado);
    // A panel beside the report (the results list), sharing its height.
    void acrescentaPainel(QWidget* painel);
    void limpaResultado();

    ModoConferencia modo() const;
    void defineModo(ModoConferencia m);
    // Drawn, random and fixed counts of the simulation, as the criterion keeps them in step.
    Simulacao simulacao() const;
    void defineSimulacao(const Simulacao& s);
    // "Quantidade de simulações", as a results page sets it.
    void defineSimulacoes(int quantidade);
    bool rodando() const { return rodando_; }
    QStringList relatorio() const;
    EditorTexto& relatorioPainel() { return *relatorio_; }

    // Handlers, public for the main window and the tests.
    void confere();                 // run in the chosen mode
    void transfereDoFechamento();   // "Transferir" of the closure tab: the closure into the list
    void transfereParaFechamento(); // "Transferir": the list into the closure
    void limpaConferencia();        // "Limpar conferência"
    // "Salvar relatório": the whole report, every detail line, in a file.
    void salvaRelatorio();
    // "Conferir resultado" of "Concursos": the typed mode with these numbers and trevos, then run.
    void confereResultado(const QString& dezenas, const QString& trevos);
    // "&Parar" of the runner.
    void para();
    void saiDosAleatorios();
    void saiDosFixosSorteados();
    void saiDaComparacao();

Q_SIGNALS:
    // The run ended and the report is shown.
    void terminou();
    // "Quantidade de simulações" changed (it also unlocks "Criar Matriz").
    void quantidadeAlterada(const QString& texto);

private:
    void montaTela();
    // The conference the fields ask for.
    PedidoConferencia pedido() const;
    void aoMudarModo();
    struct Execucao;
    Avanco avanco(const Execucao& ex);
    void termina(std::exception_ptr falha);
    void preencheConferencia(const std::shared_ptr<Execucao>& ex, std::size_t de);
    void conclui();

    LigacaoConferencia* ligacao_ = nullptr;
    bool rodando_ = false;

    // What the worker reads and writes, shared with it so a closed page leaves it nothing dangling.
    std::shared_ptr<Execucao> execucao_;
    // The last finished run, for "Salvar relatório".
    std::shared_ptr<Execucao> ultima_;

    QRadioButton* simularAcerto_ = nullptr;
    QRadioButton* simularTodos_ = nullptr;
    QRadioButton* digitarResultado_ = nullptr;
    QRadioButton* usarCarregados_ = nullptr;
    QSpinBox* sorteados_ = nullptr;
    QSpinBox* aleatorios_ = nullptr;
    QSpinBox* fixosSorteados_ = nullptr;
    QLabel* rotuloSimular_ = nullptr;
    QLineEdit* quantidadeSimulacoes_ = nullptr;
    QLineEdit* resultadoDigitado_ = nullptr;
    QLineEdit* trevosDigitados_ = nullptr;
    QLabel* rotuloTrevos_ = nullptr;
    QCheckBox* detalhar_ = nullptr;
    QLabel* rotuloExibir_ = nullptr;
    QSpinBox* limiarDetalhe_ = nullptr;
    QComboBox* comparacaoDetalhe_ = nullptr;
    QWidget* botoes_ = nullptr;
    QPushButton* conferir_ = nullptr;
    QPushButton* transferir_ = nullptr;
    QPushButton* limpar_ = nullptr;
    QPushButton* salvarRelatorio_ = nullptr;
    EditorTexto* relatorio_ = nullptr;
    QSplitter* divisor_ = nullptr;
};

// "N bilhete(s) na tela de fechamento".
QString textoBilhetesNaTela(int n);

} // namespace kembra
