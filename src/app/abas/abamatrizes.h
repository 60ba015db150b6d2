// "Matrizes": the stored matrices of the criterion, their folder and download, and the series closure.
#pragma once

#include "app/abas/aba.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kembra {

class TBaixaMatriz;
class EditorTexto;

class AbaMatrizes : public Aba {
    Q_OBJECT

public:
    explicit AbaMatrizes(LigacaoJanela& janela, QWidget* parent = nullptr);

    QCheckBox& salvarMatriz() { return *sSlider3; }

    void cargamatrizes();
    void sComboBox3Click();
    void sButton38Click(); // Atualiza
    void sBitBtn5Click();  // Alterar pasta
    void sButton27Click(); // Baixar Matriz
    void sButton39Click(); // Abrir Matriz (series)
    void sButton40Click(); // Gerar (series)
    // "Criar Matriz", and the smallest matrix after a verification.
    // "Criar Matriz" replaces the stored matrix; after a verification (`soMenor`) only a larger one is replaced.
    void gravaMatrizDoFechamento(bool soMenor);

Q_SIGNALS:
    // The download of a matrix ended.
    void downloadConcluido();

private:
    QString FileNameMatriz() const;

    QComboBox* sComboBox3 = nullptr;
    QLabel* sLabel46 = nullptr;
    QLabel* sLabel51 = nullptr;
    QPushButton* sButton38 = nullptr;
    QPushButton* sBitBtn5 = nullptr;
    QPushButton* sButton27 = nullptr;
    QPushButton* sBitBtn7 = nullptr;
    QCheckBox* sSlider3 = nullptr;
    QWidget* sTabSheet19 = nullptr;
    EditorTexto* sMemo1 = nullptr;
    QLabel* sLabel48 = nullptr;
    QPushButton* sButton39 = nullptr;
    QPushButton* sButton40 = nullptr;
    TBaixaMatriz* baixaMatriz_ = nullptr;
};

} // namespace kembra
