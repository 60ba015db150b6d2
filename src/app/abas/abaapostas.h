// The page "Minhas apostas": the closure on screen (or a closure file) registered as a bet, the bets with
// their check against the results held, the spent/won summary with the cumulative balance chart, and the
// CSV export of both.
#pragma once

#include "app/abas/aba.h"
#include "core/apostas.h"

#include <QString>

#include <optional>
#include <vector>

class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kembra {

class AtualizacaoInicial;
class LivroApostas;

class AbaApostas : public Aba {
    Q_OBJECT

public:
    explicit AbaApostas(LigacaoJanela& janela, QWidget* parent = nullptr);

    void modalidadeSelecionada(const TModalidade& jogo) override;
    void mostrada() override;
    // "Atualizar resultados ao iniciar": read at start (and the update begun), written at close.
    void leConfiguracoes(const Configuracoes& c) override;
    void gravaAoFechar(Configuracoes& c) const override;

    // Handlers, public for the main window and the tests.
    void registraDaTela();
    void registraDeArquivo();
    void removeSelecionada();
    void exportaApostas();
    void exportaResumo();
    // Results were saved (download, history, import, typed): every pending bet is checked; the status line
    // says what changed, a failure is one status line.
    void confereComResultados();
    // What checking changed, for the status line; empty when nothing did.
    QString confereLivro();
    // The background update of the contests the pending bets wait for; the status line tells the end.
    void atualizaResultadosPendentes();
    // Reads the ledger again into the list, the summary and the chart.
    void atualiza();

private:
    void montaTela();
    const TModalidade* jogoEscolhido() const;
    void recalculaCusto();
    void registra(const std::vector<std::string>& linhas, const QString& origem);
    // The ledger, or nothing after the failure was shown (dialog when `avisar`, else the status line).
    std::unique_ptr<LivroApostas> abreLivro(bool avisar);
    void mostraApostas(const std::vector<ApostaConferida>& apostas);
    void mostraResumo(const std::vector<ApostaConferida>& apostas);
    void exporta(const std::string& csv, const QString& sugestao);

    QComboBox* jogo_ = nullptr;
    QSpinBox* concurso_ = nullptr;
    QSpinBox* teimosinha_ = nullptr;
    QSpinBox* cotasMinhas_ = nullptr;
    QSpinBox* cotasTotal_ = nullptr;
    QLineEdit* custo_ = nullptr;
    QLineEdit* nota_ = nullptr;
    QPushButton* registrarTela_ = nullptr;
    QPushButton* registrarArquivo_ = nullptr;
    QCheckBox* somentePendentes_ = nullptr;
    QPushButton* conferir_ = nullptr;
    QPushButton* remover_ = nullptr;
    QPushButton* exportarApostas_ = nullptr;
    QTableWidget* lista_ = nullptr;
    QComboBox* ano_ = nullptr;
    QPushButton* exportarResumo_ = nullptr;
    QTableWidget* resumo_ = nullptr;
    QChartView* grafico_ = nullptr;
    QLabel* totais_ = nullptr;
    QCheckBox* atualizarAoIniciar_ = nullptr;
    AtualizacaoInicial* atualizacao_ = nullptr;
    bool custoEditado_ = false;
    std::vector<ApostaConferida> apostas_; // as last read, for the exports
};

} // namespace kembra
