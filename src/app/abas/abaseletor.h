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

    void sSpeedButton1Click(int numero);
    void edit9Exit();
    void sButton7Click();  // Limpar Bilhete
    void sButton8Click();  // Sortear Bilhete
    void sButton41Click(); // Marcar Espelho
    void sSpeedButton103Click(int algarismo, bool esquerda);
    void MarcaAlgNoSeletor();
    void sBitBtn20Click(); // Limpar algarismos
    void sBitBtn21Click(); // Ver algarismos
    void sBitBtn22Click(); // Expandir algarismos
    void Edit8Exit();

    // Grid, counters and both fields from the selector; binds the grid anew with `vincula`.
    void atualizaSeletor(bool vincula = false);
    // Pool of "Outros" (Edit8) and the total of trevos (Edit90).
    int universoOutros() const;
    void defineUniversoOutros(int universo);
    int totalTrevos() const;
    void defineTotalTrevos(int total);
    // Writes the field of numbers to cover, as if typed; leaving the field marks them.
    void defineNumerosACercar(const QString& numeros);
    EditorTexto& trevos();
    PainelTrevos& painelTrevos() { return *sPanel30; }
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

    QWidget* sPanel3 = nullptr;              // number grid
    std::array<QToolButton*, 101> botoes_{}; // by number
    std::array<QToolButton*, 101> grade_{};  // by grid position 1..100
    std::array<QToolButton*, 10> esquerda_{};
    std::array<QToolButton*, 10> direita_{};
    QLineEdit* edit9 = nullptr;
    QLineEdit* edit11 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label23 = nullptr;
    QPushButton* sButton7 = nullptr;
    QPushButton* sButton8 = nullptr;
    QPushButton* sButton41 = nullptr;
    QPushButton* sBitBtn20 = nullptr;
    QPushButton* sBitBtn21 = nullptr;
    QPushButton* sBitBtn22 = nullptr;
    std::vector<QRadioButton*> radios_; // by catalogue order
    QButtonGroup* grupoJogos_ = nullptr;
    QSpinBox* Edit8 = nullptr;
    QWidget* painelEdit8_ = nullptr;
    PainelTrevos* sPanel30 = nullptr;
};

} // namespace kembra
