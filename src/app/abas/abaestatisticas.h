// The "Estatísticas" tab: frequency, delay, sums and CSN charts, the frequency of sets of numbers and the
// contest cycles over the results list "Combinações para Conferência".
#pragma once

#include "app/abas/aba.h"
#include "core/estatisticas.h"
#include "render/graficoestatistica.h"

#include <QChartView>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace kembra {

class Executor;
class EditorTexto;

// What the tab needs from the main window; the main window implements it, tests fake it.
class LigacaoEstatisticas {
public:
    virtual ~LigacaoEstatisticas() = default;

    // The lines of "Combinações para Conferência", oldest first (AbaResultados::linhasConferencia).
    virtual std::vector<std::string> linhasResultados() const = 0;
    virtual int universo() const = 0; // how many numbers the game has
    // Numbers drawn per contest of the game; what follows them on a result line (trevos) is no
    // number of the draw.
    virtual int sorteados() const = 0;
    virtual int apostar() const = 0;
    // The main window's runner ("&Parar" stops it) and the controls every closure operation locks.
    virtual Executor& executor() = 0;
    virtual std::vector<QWidget*> controlesDeOperacao() = 0;
    virtual void status(const QString& texto) = 0; // the status line
    // Marks the numbers as chosen variable numbers ("&Limpar Bilhete" first when `limpar`), rewrites the
    // selector's fields and counter, shows "Seletor de números e Modalidades" and runs analisanumeros.
    virtual void marcaNoSeletor(const std::vector<int>& numeros, bool limpar) = 0;
    // Refreshes the active filter snapshot (atualizafiltro) and gives its test; an empty function keeps all.
    virtual std::function<bool(std::string_view)> filtroAtivo() = 0;
    // The numbers of the pattern selected on the "Padrões" tab; nothing when none is selected.
    virtual std::optional<QString> padraoSelecionado() const = 0;
};

// A chart with tooltips, wheel and rubber-band zoom, panning with the right button and a reset on double
// click.
class GraficoEstatistica : public QChartView {
    Q_OBJECT

public:
    GraficoEstatistica(const char* nome, TipoGrafico tipo, QWidget* parent = nullptr);

    void mostra(std::vector<PontoGrafico> pontos);
    void limpa();
    const std::vector<PontoGrafico>& pontos() const { return pontos_; }
    bool salva(const QString& arquivo, QString* erro = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    TipoGrafico tipo_;
    std::vector<PontoGrafico> pontos_;
    bool arrastando_ = false;
    QPointF ultimo_;
};

class AbaEstatisticas : public Pagina {
    Q_OBJECT

public:
    explicit AbaEstatisticas(LigacaoEstatisticas& ligacao, QWidget* parent = nullptr);

    // The conference and the downloads clear the frequency chart, its list and its ticked count.
    void limpaFrequencia();
    bool trabalhando() const { return trabalhando_; }

    // Handlers, public for the main window and the tests.
    void geraFrequencia();  // frequency chart
    void geraAtraso();      // delay chart
    void geraSomas();       // sums chart
    void geraCsn();         // CSN chart
    void geraConjuntos();   // set frequency
    void classifica();      // "Classificar"
    void geraCiclo();       // cycles
    void marcaFrequencia(); // mark the ticked frequency numbers
    void marcaAtraso();     // mark the ticked delay numbers

private:
    void montaTela();
    ResultadosLidos leResultados();
    void preencheLista(QListWidget* lista, QLabel* contador, const std::vector<std::string>& itens);
    void marcaTodos(QListWidget* lista, bool marcado);
    void marca(QListWidget* lista, QCheckBox* limpa, bool atraso);
    QWidget* comSalvar(GraficoEstatistica* grafico, const char* nomeBotao, const QString& sugestao);

    LigacaoEstatisticas& ligacao_;
    QTabWidget* abas_ = nullptr;
    GraficoEstatistica* graficoFrequencia_ = nullptr;
    GraficoEstatistica* graficoAtraso_ = nullptr;
    GraficoEstatistica* graficoSomas_ = nullptr;
    GraficoEstatistica* graficoCsn_ = nullptr;
    QListWidget* listaFrequencia_ = nullptr;
    QListWidget* listaAtraso_ = nullptr;
    QLabel* marcadosFrequencia_ = nullptr;
    QLabel* marcadosAtraso_ = nullptr;
    QCheckBox* limpaSeletorFrequencia_ = nullptr;
    QCheckBox* limpaSeletorAtraso_ = nullptr;
    QLineEdit* quantidadeConjunto_ = nullptr;
    QLineEdit* minimoConjunto_ = nullptr;
    QCheckBox* soMaximos_ = nullptr;
    QPushButton* gerarConjuntos_ = nullptr;
    EditorTexto* conjuntos_ = nullptr;
    QCheckBox* detalhar_ = nullptr;
    QCheckBox* considerarFiltros_ = nullptr;
    QCheckBox* cicloDoPadrao_ = nullptr;
    EditorTexto* ciclo_ = nullptr;
    QPushButton* classificar_ = nullptr;
    QPushButton* gerarCiclo_ = nullptr;

    std::atomic<long long> processados_ = 0;
    bool trabalhando_ = false;
};

} // namespace kembra
