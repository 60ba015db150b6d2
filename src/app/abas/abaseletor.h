// "Seletor de números e Modalidades": the number grid, the two number fields and their counters, the digit
// selectors, the game list with the pool of "Outros", and the trevo panel.
#pragma once

#include "app/abas/aba.h"
#include "core/trevos.h"

#include <array>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace kembra {

class PainelTrevos;
class EditorTexto;

class AbaSeletor : public Aba {
    Q_OBJECT

public:
    explicit AbaSeletor(LigacaoJanela& janela, QWidget* parent = nullptr);

    void modalidadeSelecionada(const TModalidade& jogo) override;
    void aplicaValidacao(const ResultadoValidacao& r) override;

    void clicaNumero(int numero);                      // a number of the grid
    void saiDosNumeros();                              // the number fields were left
    void limpaBilhete();                               // Limpar Bilhete
    void sorteiaBilhete();                             // Sortear Bilhete
    void marcaEspelho();                               // Marcar Espelho
    void clicaAlgarismo(int algarismo, bool esquerda); // a digit toggle
    void MarcaAlgNoSeletor();
    void limpaAlgarismos();   // Limpar algarismos
    void mostraAlgarismos();  // Ver algarismos
    void expandeAlgarismos(); // Expandir algarismos
    void saiDoUniverso();     // "Universo:" was left

    // Grid, counters and both fields from the selector; binds the grid anew with `vincula`.
    void atualizaSeletor(bool vincula = false);
    // Pool of "Outros" ("Universo:") and the total of trevos.
    int universoOutros() const;
    void defineUniversoOutros(int universo);
    int totalTrevos() const;
    void defineTotalTrevos(int total);
    // Writes the field of numbers to cover, as if typed; leaving the field marks them.
    void defineNumerosACercar(const QString& numeros);
    EditorTexto& trevos();
    PainelTrevos& painelTrevos() { return *painelTrevos_; }
    // The trevo criterion of +Milionária and Euromillions: total, per ticket, guarantee, condition.
    CriterioTrevos criterioTrevos() const;
    // What a closure operation locks on this page.
    std::vector<QWidget*> controlesTravados() const;

Q_SIGNALS:
    // The selection or its counters changed.
    void selecaoMudou();
    // The trevo pane was left (the correction of a hand edit).
    void trevosEditados();

private:
    QWidget* montaRadiosJogos();
    QWidget* linhaAlgarismos(bool esquerda);
    void vinculaBotoes(int colunas);
    void atualizaBotao(int numero);
    void atualizaAlgarismos();
    bool ocupado() const;

    QWidget* painelGrade_ = nullptr;         // number grid
    std::array<QToolButton*, 101> botoes_{}; // by number
    std::array<QToolButton*, 101> grade_{};  // by grid position 1..100
    std::array<QToolButton*, 10> esquerda_{};
    std::array<QToolButton*, 10> direita_{};
    QLineEdit* variaveis_ = nullptr;
    QLineEdit* fixos_ = nullptr;
    QLabel* contaVariaveis_ = nullptr;
    QLabel* contaFixos_ = nullptr;
    QLabel* contaTotal_ = nullptr;
    QPushButton* limparBilhete_ = nullptr;
    QPushButton* sortearBilhete_ = nullptr;
    QPushButton* marcarEspelho_ = nullptr;
    QPushButton* limparAlgarismos_ = nullptr;
    QPushButton* verAlgarismos_ = nullptr;
    QPushButton* expandirAlgarismos_ = nullptr;
    std::vector<QRadioButton*> radios_; // by catalogue order
    QButtonGroup* grupoJogos_ = nullptr;
    QSpinBox* universo_ = nullptr;
    QWidget* painelUniverso_ = nullptr;
    PainelTrevos* painelTrevos_ = nullptr;
};

} // namespace kembra
