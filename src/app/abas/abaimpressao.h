// "Impressão": slip model of the game, print mode and margins, identification, Teimosinha, mirror bet and
// economy, the pool ("bolão") check against the operator's limits, the month or team list with the online
// bet list, and "Imprimir" with the closure's cost.
#pragma once

#include "app/abas/aba.h"
#include "app/abas/ligacaoimpressao.h"
#include "core/volante.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace kembra {

class Aleatorio;
class Configuracoes;
class JanelaOnline;

class AbaImpressaoVolantes : public Aba {
    Q_OBJECT

public:
    // The pool follows every change of the window's closure and trevo panes.
    explicit AbaImpressaoVolantes(LigacaoJanela& janela, QWidget* parent = nullptr);
    // What the page reads comes from `impressao` alone (tests).
    AbaImpressaoVolantes(LigacaoJanela& janela, LigacaoImpressao& impressao, QWidget* parent = nullptr);
    ~AbaImpressaoVolantes() override;

    // Every call below reads the game from the window, so the window selects it first.

    // Whether the game prints on slips at all (the tab is shown); `inicioConcluido`: once start-up is over.
    static bool visivelPara(const TModalidade& jogo, bool inicioConcluido);
    // A game was selected: model buttons, their captions and the preselected one, options, Teimosinha.
    void mostraModalidade(const TModalidade& jogo, bool inicioConcluido);
    // The tab was shown.
    void mostrada() override;
    // The closure changed (generation, verification, opening, filtering, correction): pool figures and the
    // print button follow it.
    void atualizaBolao();
    // Print mode and margins for the side-game windows, which print through the same engine.
    OpcoesImpressao opcoes() const;
    bool espelho() const;
    // "2 por bilhete" is the model chosen.
    bool doisPorBilhete() const;

    void leConfiguracoes(const Configuracoes& c) override;
    void salvaOpcoes(Configuracoes& c) const override;

    // "Aleatório" draws from here; a clock-seeded generator while null.
    void defineAleatorio(Aleatorio* a) { aleatorio_ = a; }

Q_SIGNALS:
    void salvarPedido();    // "Salvar Configurações"
    void espelhoAlterado(); // the mirror bet changes the cost

private:
    void monta();
    void escolhePrimeiroModelo();
    void escolheSegundoModelo();
    void escolheTerceiroModelo();
    void alternaModoA6();
    void atualizaDicaA6();
    void alternaBolao();
    void alternaVolanteOficial();
    void imprime();
    void marcaItens();
    void desmarcaItens();
    void geraListaOnline();
    void margemSaiu(QLineEdit* campo);
    void atualizaLegendaImprimir();
    void defineLegendaImprimir(double custo);
    void mostraGrupoModelos();
    void defineTeimosinha(const std::vector<std::string_view>& itens);
    void preencheItens();
    std::vector<int> itensMarcados() const;
    int botaoMarcado() const;
    std::string codigo() const;

    std::unique_ptr<LigacaoImpressao> propria_;
    LigacaoImpressao& impressao_;
    Aleatorio* aleatorio_ = nullptr;
    QTimer* recalculo_ = nullptr;

    QGroupBox* grupoModelos_ = nullptr;
    std::array<QRadioButton*, 3> modelos_{}; // the game's slip models, in its table's order
    QCheckBox* volanteOficial_ = nullptr;
    QLineEdit* margemTopo_ = nullptr;     // top margin (mm)
    QLineEdit* margemEsquerda_ = nullptr; // left margin (mm)
    QLabel* dicaMargens_ = nullptr;
    QPushButton* salvar_ = nullptr;
    QLineEdit* identificacao_ = nullptr;
    QComboBox* teimosinha_ = nullptr;
    QCheckBox* espelho_ = nullptr;
    QCheckBox* economica_ = nullptr;
    QCheckBox* bolao_ = nullptr;
    QCheckBox* modoA6_ = nullptr;
    QPushButton* imprimir_ = nullptr;

    QGroupBox* painelBolao_ = nullptr;
    QSpinBox* cotas_ = nullptr;
    QLineEdit* valorCota_ = nullptr;
    QLineEdit* valorBolao_ = nullptr;
    QLineEdit* quantidadeJogos_ = nullptr;
    QLineEdit* maximoBolao_ = nullptr;
    QLineEdit* maximoCotas_ = nullptr;
    QLabel* vereditoBolao_ = nullptr;
    QPushButton* calcular_ = nullptr;

    QGroupBox* painelItens_ = nullptr;
    QLabel* tituloItens_ = nullptr;
    QListWidget* itens_ = nullptr;
    QRadioButton* atribuicaoSequencial_ = nullptr;
    QRadioButton* atribuicaoAleatoria_ = nullptr;
    QPushButton* marcar_ = nullptr;
    QPushButton* desmarcar_ = nullptr;
    QPushButton* gerarOnline_ = nullptr;
    JanelaOnline* online_ = nullptr;
};

} // namespace kembra
