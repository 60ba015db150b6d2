// The "Análise de Números" tab: how the chosen numbers behaved in the loaded results, and the table
// window of analyses of the selection or of every closure ticket.
#pragma once

#include "app/abas/aba.h"
#include "app/janelas/janelaanalise.h"
#include "core/analise.h"
#include "core/bilhete.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace kembra {

// What the tab needs from the main window beyond LigacaoJanela (criterion, selector, closure, runner); the
// main window implements it, tests fake it.
class LigacaoAnalise {
public:
    virtual ~LigacaoAnalise() = default;
    // The conference mode "Usar resultados carregados" is selected.
    virtual bool usaResultadosCarregados() const = 0;
    virtual std::vector<std::string> linhasConferencia() const = 0; // "Combinações para Conferência"
};

class AbaAnalise : public Aba, private LigacaoJanelaAnalise {
    Q_OBJECT

public:
    AbaAnalise(LigacaoJanela& janela, LigacaoAnalise& ligacao, QWidget* parent = nullptr);
    ~AbaAnalise() override;

    JanelaAnalise& janela() { return *formAnalise_; }
    // The nine field texts in table order.
    std::array<std::string, 9> campos() const;
    bool rodando() const { return static_cast<bool>(execucao_); }

    // analisanumeros for the selection: run by the main window when the game, the selection, garantia or
    // condicao change, after loading results and after marking numbers from the statistics.
    void analisaSelecao();

    void insere();                     // "&Insere análise"
    void limpa();                      // "Limpa análise"
    void visualiza();                  // "Visuali&za análise"
    void analisaNumerosDoFechamento(); // "Analisar números do fechamento"
    void para();           // "&Parar" of the runner

private:
    void montaTela();
    void mostraCampos(const std::array<std::string, 9>& c);
    std::string selecao() const;
    int apostar() const override;
    void marcaConjunto(const std::vector<std::string>& dezenas) override;

    struct Execucao;
    LigacaoAnalise& ligacao_;
    std::unique_ptr<JanelaAnalise> formAnalise_;
    std::shared_ptr<Execucao> execucao_;
    std::array<QLineEdit*, 9> campos_{};
    QPushButton* inserir_ = nullptr;
    QPushButton* limpar_ = nullptr;
    QPushButton* visualizar_ = nullptr;
    QPushButton* analisarFechamento_ = nullptr;
    QCheckBox* somenteCondicao_ = nullptr;
    QLabel* situacao_ = nullptr;
};

} // namespace kembra
