// The filter editor window: builds, orders, activates, saves and opens the filter list, analyses
// one entry against the loaded results and generates tickets from the list's "Manter" entries.
#pragma once

#include "app/janelas/ligacaofiltros.h"
#include "core/aleatorio.h"
#include "core/editorfiltros.h"
#include "core/filtros.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QTimer;
class QToolButton;

namespace kembra {

class JanelaFiltros : public QWidget {
    Q_OBJECT

public:
    explicit JanelaFiltros(LigacaoFiltros& principal, QWidget* parent = nullptr);
    ~JanelaFiltros() override;

    // The list with its check marks, in order (what atualizafiltro and verificaou read).
    std::vector<ItemFiltro> itens() const;
    // Replaces the list (entries as given, with their marks); the changed marker is left as it is.
    void defineItens(const std::vector<ItemFiltro>& itens);
    // Appends one entry, unchecked (generation and the contest-derived filters use it).
    void acrescentaFiltro(const TFiltro& f);
    // The changed marker ("*") is visible.
    bool alterado() const;
    // Status line with its hint; a timer brings it back to "." after 5 s when `temporario`.
    void defineStatus(const QString& texto, bool temporario = false);
    // The random source of the incremental generator; tests may give a seeded one.
    void defineAleatorio(std::unique_ptr<Aleatorio> rng) { rng_ = std::move(rng); }
    // Whether the incremental generator is running.
    bool gerando() const { return gerando_; }

    // Buttons.
    void cadastraFiltro();   // Cadastrar Filtro
    void alteraFiltro();     // Alterar filtro selecionado
    void apagaFiltro();      // Apagar filtro selecionado
    void moveParaCima();     // Mover para Cima
    void moveParaBaixo();    // Mover para Baixo
    void marcaTodos();       // Marcar Todos
    void desmarcaTodos();    // Desmarcar Todos
    void novoFiltro();       // Novo Filtro
    void salvaFiltro();      // Salvar Filtro (dialog)
    void abreFiltro();       // Abrir Filtro (dialog)
    void limpaSeletor();     // Limpar seletor
    void cadastraCondicao(); // Cadastra / Altera (X/Y panel)
    void atualizaPadroes();  // Atualizar lista (pattern box)
    void aplicaFiltro();     // Aplicar filtro
    void analisaFiltro();    // Análise do filtro selecionado
    void geraIncremental();  // Gerar combinações incrementais pelo MANTER
    void paraIncremental();  // Parar processamento

    // Files by name, without dialogs (the dialogs' handlers end here). False after the failure message.
    bool salvaArquivo(const QString& caminho);
    bool abreArquivo(const QString& caminho);
    QString nomeArquivo() const { return nomeArquivo_; }

    // Events of the controls, public so the main window and tests can drive them.
    void selecionaTipo(TipoFiltro codigo); // a kind's radio button
    int tipoSelecionado() const { return codigoDe(tipo_); }
    void clicaCasa(int numero); // a grid cell, 1..100
    bool casaSelecionada(int numero) const { return selecao_.tem(numero); }
    int contaCasas() const { return selecao_.conta(); }
    void defineLimites(int minimo, int maximo);
    void saiDosNumeros();             // the numbers field was left
    void saiDoNome();                 // the name field was left
    void selecionaEntrada(int linha); // selecting an entry of the visible list
    void selecionaCondicao(int qual); // X/Y panel radio: 0 = X, 1 = Y
    void selecionaPadrao(int indice); // pattern box choice
    void condicionalOu();             // "Condicional (OU)"
    void condicionalE();              // "Condicional (E)"

Q_SIGNALS:
    // The incremental generator ended and the window is unlocked again.
    void incrementalConcluido();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montaJanela();
    QWidget* montaLista();
    QWidget* montaTipos();
    QWidget* montaLimites();
    QWidget* montaSeletor();
    QWidget* montaAnalise();
    QWidget* montaBotoes();

    void mostraAlterado(bool visivel);
    void atualizaSeletor(); // grid colours, field text and count label from selecao_
    void pintaCasa(int numero);
    void limpaGrade();
    void aplicaLimiteMinimo(int v);
    void aplicaLimiteMaximo(int v);
    void copiaMarcas();
    EntradaEditor entradaAtual() const;
    bool validaEntrada(bool exigeXY);
    void carregaCondicao(int qual);
    void defineCondicao(int qual, const QString& dica);
    int linhaSelecionada() const;
    void trocaEntradas(int a, int b);
    void desenhaAnalise(const AnaliseFiltro& a);
    void drenaIncremental();
    void fimIncremental();

    LigacaoFiltros& principal_;
    std::unique_ptr<Aleatorio> rng_;
    TipoFiltro tipo_ = TipoFiltro::Manter;
    Mascara selecao_;
    bool gerando_ = false;
    bool carregando_ = false;
    QString nomeArquivo_;
    std::shared_ptr<SaidaIncremental> saida_;
    std::size_t entregues_ = 0; // tickets handed to the main window

    QListWidget* listaNomes_ = nullptr;
    QListWidget* listaCodigos_ = nullptr;
    std::array<QRadioButton*, 34> radios_{}; // by code 1..33
    QScrollBar* barraMinimo_ = nullptr;
    QScrollBar* barraMaximo_ = nullptr;
    QScrollBar* barraAcertos_ = nullptr;
    QLabel* valorMinimo_ = nullptr;
    QLabel* valorMaximo_ = nullptr;
    QLabel* valorAcertos_ = nullptr;   // "Qtd de acertos" value
    QWidget* painelAcertos_ = nullptr; // "Qtd de acertos" bar and labels
    QSpinBox* campoMinimo_ = nullptr;
    QSpinBox* campoMaximo_ = nullptr;
    QWidget* gradeNumeros_ = nullptr;
    std::array<QToolButton*, 101> casas_{}; // by number 1..100
    QLineEdit* campoNumeros_ = nullptr;
    QLabel* selecionados_ = nullptr;
    QLabel* tituloSeletor_ = nullptr;
    QWidget* painelCondicao_ = nullptr;
    QRadioButton* opcaoX_ = nullptr;
    QRadioButton* opcaoY_ = nullptr;
    QLabel* condicaoX_ = nullptr;
    QLabel* condicaoY_ = nullptr;
    QWidget* painelOu_ = nullptr;
    QRadioButton* opcaoOu_ = nullptr;
    QRadioButton* opcaoE_ = nullptr;
    QLineEdit* campoNome_ = nullptr;
    QCheckBox* naoLimpar_ = nullptr;
    QLabel* marcaAlterado_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* painelAnalise_ = nullptr;
    QChartView* grafico_ = nullptr;
    QPlainTextEdit* textoAnalise_ = nullptr;
    QLabel* cobertura_ = nullptr;
    QComboBox* caixaPadroes_ = nullptr;
    QTimer* relogioStatus_ = nullptr;
    QPushButton* botaoAplicar_ = nullptr;
    QPushButton* botaoGerarIncremental_ = nullptr;
    QPushButton* botaoPararProcessamento_ = nullptr;
    QWidget* grupoIncremental_ = nullptr;
};

} // namespace kembra
