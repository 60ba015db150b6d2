// "Equalizador de números": distinct tickets in which every chosen number appears the same number of times,
// or a count set per number, transferred to the closure.
#pragma once

#include "app/comum/executor.h"
#include "core/aleatorio.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace kembra {

// What the equalizer needs from the main window; the main window implements it, tests fake it.
class LigacaoEqualizador {
public:
    virtual ~LigacaoEqualizador() = default;
    // The field of numbers to cover, ascending: position i becomes the i-th of them.
    virtual std::vector<int> numerosACercar() const = 0;
    // Empties the closure editor, appends the tickets, shows their count on the count label and brings the
    // closure tab to front.
    virtual void transfereParaFechamento(const std::vector<std::string>& bilhetes) = 0;
};

class JanelaEqualizador : public QDialog {
    Q_OBJECT

public:
    static constexpr int maximoNumeros = 80;

    explicit JanelaEqualizador(LigacaoEqualizador& principal, QWidget* parent = nullptr);
    ~JanelaEqualizador() override;

    // Set by the main window before opening: "Quantidade de números" and "Números por bilhete".
    void preparaAbertura(int apostar, int marcado);
    // The main window's "Equalizador": its refusals as messages, then the window opened modal with the
    // criterion's counts while no operation of the main window runs (`principalLivre`). `selecionados` is the
    // selector's count of numbers to cover.
    bool abre(int apostar, int marcado, int fixo, int selecionados, bool principalLivre);
    void defineAleatorio(std::unique_ptr<Aleatorio> rng);
    bool procurando() const { return executor_.ocupado(); }

    void gerar();
    void parar();
    void transferir();

Q_SIGNALS:
    void procuraConcluida();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ajustaK();
    void igualaAlvos();
    void atualizaPainel();
    std::vector<int> alvos() const;

    LigacaoEqualizador& principal_;
    QSpinBox* numerosPorBilhete_ = nullptr; // k
    QSpinBox* repeticoes_ = nullptr;        // r
    QSpinBox* quantidadeNumeros_ = nullptr; // n
    QCheckBox* individuaisLigadas_ = nullptr;
    QGroupBox* grupoIndividuais_ = nullptr;
    QScrollArea* rolagem_ = nullptr;
    std::array<QLabel*, maximoNumeros> rotulos_{};
    std::array<QSpinBox*, maximoNumeros> individuais_{};
    QPlainTextEdit* bilhetes_ = nullptr;
    QLabel* total_ = nullptr;  // ticket count, "Procurando..." or the failure
    QLabel* motivo_ = nullptr; // why no set can exist
    QPushButton* botaoGerar_ = nullptr;
    QPushButton* botaoParar_ = nullptr;
    QPushButton* botaoTransferir_ = nullptr;

    std::shared_ptr<Aleatorio> rng_;
    std::vector<std::vector<int>> resultado_;
    Executor executor_; // last: a search still running at the end is waited for while the rest stands
};

} // namespace kembra
