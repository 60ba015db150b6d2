// The trevo panel of the selector page: trevos of +Milionária (1..6) and Lucky Stars of Euromillions (1..9),
// their criterion, the stored trevo matrix count and the trevo list Memo7 built next to the closure.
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

    // Total (Edit90), per ticket (sSpinEdit17), guarantee (sSpinEdit18) and condition (sSpinEdit19).
    CriterioTrevos criterio() const;
    SelecaoTrevos selecao() const { return selecao_; }
    int totalTrevos() const;
    // Writes the total and applies its field rules.
    void defineTotalTrevos(int total);
    EditorTexto& memo7() { return *Memo7; }

    void StaticText101Click(int trevo); // every trevo button
    void sBitBtn9Click();               // Limpar
    void sBitBtn10Click();              // Sortear
    void sBitBtn49Click();              // Compactar
    void Edit90Exit();
    void sSpinEdit17Exit();
    void sSpinEdit18Exit(); // also sSpinEdit19
    // sLabel33: the ticket count of the stored trevo matrix.
    void testacampos2();
    bool semMatriz() const;

    // Gerar and Verificar: when the selected trevos do not number the total, Memo7 is cleared and the
    // trevos drawn anew; returns tabelatrevos.
    std::vector<std::string> completaSelecao();
    // Full path of the trevo matrix of the criterion.
    QString arquivoMatriz() const;

Q_SIGNALS:
    // Memo7 was left (the correction of a hand edit).
    void trevosEditados();

private:
    int maior() const;
    void aplicaCriterio(const CriterioTrevos& c);
    void mostraSelecao();

    LigacaoJanela& janela_;
    SelecaoTrevos selecao_{};
    QLabel* legenda_ = nullptr;
    std::array<QToolButton*, 10> botoes_{}; // StaticText101..109 by trevo 1..9
    QSpinBox* Edit90 = nullptr;
    QSpinBox* sSpinEdit17 = nullptr;
    QSpinBox* sSpinEdit18 = nullptr;
    QSpinBox* sSpinEdit19 = nullptr;
    QLabel* sLabel33 = nullptr;
    QPushButton* sBitBtn9 = nullptr;
    QPushButton* sBitBtn10 = nullptr;
    QPushButton* sBitBtn49 = nullptr;
    EditorTexto* Memo7 = nullptr;
};

} // namespace kembra
