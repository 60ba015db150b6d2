// The trevo panel of the selector page: trevos of +Milionária (1..6) and Lucky Stars of Euromillions (1..9),
// their criterion, the stored trevo matrix count and the trevo list built next to the closure.
#pragma once

#include "core/trevos.h"

#include <QGroupBox>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kembra {

class LigacaoJanela;
class EditorTexto;
struct TModalidade;

class PainelTrevos : public QGroupBox {
    Q_OBJECT

public:
    explicit PainelTrevos(LigacaoJanela& janela, QWidget* parent = nullptr);

    // +Milionária and Euromillions carry a trevo list next to the closure.
    static bool usadoPor(const TModalidade& jogo);

    void modalidadeSelecionada(const TModalidade& jogo);

    // Total (totalTrevos_), per ticket (porBilhete_), guarantee (garantia_) and condition (condicao_).
    CriterioTrevos criterio() const;
    SelecaoTrevos selecao() const { return selecao_; }
    int totalTrevos() const;
    // Writes the total and applies its field rules.
    void defineTotalTrevos(int total);
    EditorTexto& lista() { return *lista_; }

    void StaticText101Click(int trevo); // every trevo button
    void limpa();               // Limpar
    void sorteia();              // Sortear
    void compacta();              // Compactar
    void saiDoTotal();
    void saiDoPorBilhete();
    void saiDaGarantiaOuCondicao(); // also the condition
    // bilhetesMatriz_: the ticket count of the stored trevo matrix.
    void testacampos2();
    bool semMatriz() const;

    // Gerar and Verificar: when the selected trevos do not number the total, lista_ is cleared and the
    // trevos drawn anew; returns tabelatrevos.
    std::vector<std::string> completaSelecao();
    // Full path of the trevo matrix of the criterion.
    QString arquivoMatriz() const;

Q_SIGNALS:
    // lista_ was left (the correction of a hand edit).
    void trevosEditados();

private:
    int maior() const;
    void aplicaCriterio(const CriterioTrevos& c);
    void mostraSelecao();

    LigacaoJanela& janela_;
    SelecaoTrevos selecao_{};
    QLabel* legenda_ = nullptr;
    std::array<QToolButton*, 10> botoes_{}; // StaticText101..109 by trevo 1..9
    QSpinBox* totalTrevos_ = nullptr;
    QSpinBox* porBilhete_ = nullptr;
    QSpinBox* garantia_ = nullptr;
    QSpinBox* condicao_ = nullptr;
    QLabel* bilhetesMatriz_ = nullptr;
    QPushButton* limpar_ = nullptr;
    QPushButton* sortear_ = nullptr;
    QPushButton* compactar_ = nullptr;
    EditorTexto* lista_ = nullptr;
};

} // namespace kembra
