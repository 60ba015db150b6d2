// The panel "Resultados Oficiais" of the "Conferência e Resultados" tab with the list "Combinações para
// Conferência": results histories fetched, counted, and a range of contests loaded into the list.
#pragma once

#include "app/abas/aba.h"
#include "app/abas/ligacaoresultados.h"
#include "core/catalogo.h"
#include "core/resultados.h"
#include "platform/resultados.h"
#include "platform/resultadosdownload.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kembra {

class EditorTexto;

// What the panel needs from the main window; the main window implements it, tests fake it.
class LigacaoResultados : public virtual LigacaoBaixaResultados {
public:
    // Dupla Sena's "Segundo sorteio" (the draw choice of the "Concursos" tab).
    virtual bool segundoSorteio() const = 0;
    virtual QString baseSite() const = 0;
    // Before a load: the statistics count "0", the frequency chart and number list cleared.
    virtual void limpaEstatisticas() = 0;
    // After a load into the list: the "Conferência" tab shown, "Usar resultados carregados" selected and
    // analisanumeros run.
    virtual void resultadosCarregados() = 0;
    // The count of simulated draws follows the range.
    virtual void defineSimulacoes(int quantidade) = 0;
};

class AbaResultados : public Pagina {
    Q_OBJECT

public:
    explicit AbaResultados(LigacaoResultados& ligacao, QWidget* parent = nullptr);

    // The list's lines, oldest first, as the conference, the statistics and the filters read them.
    std::vector<std::string> linhasConferencia() const;
    EditorTexto* conferencia() const { return conferencia_; }
    bool baixarTodas() const;

    // The count and the list follow the game shown.
    void modalidadeSelecionada(const TModalidade&) override { contaresultados(); }
    // Handlers, public for the main window and the tests.
    void contaresultados();
    void baixa();               // "Baixar"
    void carregaSelecionados(); // "Carregar selecionados"
    void carregaTodos();        // "Carregar todos"
    void saiDoInicio();
    void saiDoFim();
    void atualizaHistorico(); // "Atualizar histórico pela Caixa"
    void importaPlanilha();   // "Importar planilha (CSV)"
    void importaJson();       // "Importar histórico (JSON)"
    void importa(const QString& titulo, const QString& tipos,
                 std::function<ResultadoImportacao(const QString& pasta, const TModalidade& jogo,
                                                   const QString& arquivo)>
                     importacao);
    void para();              // "Parar" of the history update
    bool trabalhando() const;

Q_SIGNALS:
    // The history update or the import saved contests.
    void resultadosGravados();

private:
    void montaTela();
    std::string codigo() const;
    void baixaPacoteProximo();
    void terminaPacotes();
    void terminaHistorico(const ResultadoHistorico& r);
    void mostraFaixa();
    void saiFaixa(QLineEdit* campo, FaixaResultados (*regra)(FaixaResultados, int));

    LigacaoResultados& ligacao_;
    BaixaPacotes pacotes_;
    AtualizacaoHistorico historico_;
    FaixaResultados faixa_;
    QString valorAnterior_;
    std::vector<std::string_view> fila_;
    QString erros_;

    QPushButton* baixar_ = nullptr;
    QPushButton* carregarSelecionados_ = nullptr;
    QPushButton* carregarTodos_ = nullptr;
    QCheckBox* baixarTodas_ = nullptr;
    QLineEdit* inicio_ = nullptr;
    QLineEdit* fim_ = nullptr;
    QLabel* baixados_ = nullptr;
    QPushButton* botaoHistorico_ = nullptr;
    QPushButton* botaoImportar_ = nullptr;
    QPushButton* botaoImportarJson_ = nullptr;
    QPushButton* botaoParar_ = nullptr;
    QProgressBar* progresso_ = nullptr;
    EditorTexto* conferencia_ = nullptr;
};

} // namespace kembra
