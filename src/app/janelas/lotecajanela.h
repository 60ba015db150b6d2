// "KEMBRA - Fechamento para a LOTECA": the 14-match selector with team names and shields, closures with
// doubles and triples, pattern filters, conference and the contest results kept under "Loteca".
#pragma once

#include "app/janelas/janelalateral.h"
#include "core/loteca.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace kembra {

class LotecaJanela : public JanelaLateral {
    Q_OBJECT

public:
    explicit LotecaJanela(LigacaoLateral& principal, QWidget* parent = nullptr);

    Mascara marcas() const { return marcasDosBotoes(); }
    void defineMarcas(const Mascara& m) { defineMarcasDosBotoes(m); }

    void gera();              // "Gerar Fechamento"
    void sorteiaBilhete();    // "Sortear Bilhete"
    void limpaBilhete();      // "Limpar Bilhete"
    void confere();           // "Simular / Conferir"
    void transportaSeletor(); // "Transportar seletor para conferência"
    void carregaConcurso();   // "Concurso:" changed
    void salvaResultado();    // "Salvar"
    void apagaResultado();    // "Apagar"
    void baixaResultado();    // "Baixar"
    void baixaAtual();        // "Baixar Atual"
    void baixaProgramacao();  // "Baixar Programação"
    void atualizaEscudos();
    void recontaseletor();

protected:
    std::optional<Mascara> leBilhete(std::string_view linha) const override { return leBilheteLoteca(linha); }
    std::string textoBilhete(const Mascara& m) const override { return textoBilheteLoteca(m); }
    std::optional<Mascara> lePadrao(std::string_view t) const override { return padraoLoteca(t); }
    std::string mensagemFormato() const override { return mensagemFormatoLoteca(); }
    QString nomePadraoFechamento() const override;
    std::string padraoDoEditor() const override;
    std::string_view modeloImpressao() const override { return "RelLoteca"; }
    void mostraPadrao(const std::string& padrao) override;
    void limpaSeletor() override { defineMarcas({}); }
    void marcaSeletorCom(const Mascara& bilhete) override;
    std::vector<QWidget*> travadosNaGeracao() const override;
    void showEvent(QShowEvent* e) override;
    void seletorMudou() override { recontaseletor(); }

private:
    QString caminhoResultado(int concurso) const;
    QString pastaEscudos() const;
    void preencheComResultado(const ResultadoLoteca& r);
    void baixaEscudos();
    // Writes the result the operator's API gave for the contest (or the newest one); false when none came.
    bool gravaResultadoDaApi(const QString& json, std::optional<int> concurso);

    std::array<QToolButton*, 42> botoes_{};
    std::array<QLineEdit*, 28> times_{};
    std::array<QLabel*, 28> escudos_{};
    std::array<QToolButton*, 42> grade_{};
    QScrollArea* rolagem_ = nullptr;
    QLineEdit* duplos_ = nullptr;
    QLineEdit* triplos_ = nullptr;
    QLineEdit* garantia_ = nullptr;
    QLineEdit* condicao_ = nullptr;
    QCheckBox* naoLimpar_ = nullptr;
    QCheckBox* ativarFiltro_ = nullptr;
    QCheckBox* usarResultado_ = nullptr;
    QCheckBox* ocultarEscudos_ = nullptr;
    QLineEdit* resultado_ = nullptr;
    QLabel* simples_ = nullptr;
    QLabel* duplosContados_ = nullptr;
    QLabel* triplosContados_ = nullptr;
    QLabel* marcados_ = nullptr;
    QLabel* combinacoes_ = nullptr;
    QLabel* validacao_ = nullptr;
    QPushButton* gerar_ = nullptr;
    QPushButton* sortear_ = nullptr;
    QPushButton* limpar_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QSpinBox* concurso_ = nullptr;
    QLineEdit* data_ = nullptr;
    QLineEdit* estimativa_ = nullptr;
    QPushButton* baixar_ = nullptr;
    QPushButton* baixarAtual_ = nullptr;
    QPushButton* salvar_ = nullptr;
    QPushButton* apagar_ = nullptr;
    QPushButton* programacao_ = nullptr;
    QWidget* painelResultado_ = nullptr;
    bool mostrado_ = false;
};

} // namespace kembra
