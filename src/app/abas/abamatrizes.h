// "Matrizes": the stored matrices of the criterion, their folder and download, and the series closure.
#pragma once

#include "app/abas/aba.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kembra {

class BaixaMatriz;
class EditorTexto;

class AbaMatrizes : public Aba {
    Q_OBJECT

public:
    explicit AbaMatrizes(LigacaoJanela& janela, QWidget* parent = nullptr);

    QCheckBox& salvarMatriz() { return *salvarMatriz_; }

    void cargamatrizes();
    void escolheMatriz();   // an entry of "Selecione a matriz:" chosen
    void atualiza();        // Atualiza
    void alteraPasta();     // Alterar pasta
    void baixaMatriz();     // Baixar Matriz
    void abreMatrizSerie(); // Abrir Matriz (series)
    void geraSerie();       // Gerar (series)
    // "Criar Matriz", and the smallest matrix after a verification.
    // "Criar Matriz" replaces the stored matrix; after a verification (`soMenor`) only a larger one is replaced.
    void gravaMatrizDoFechamento(bool soMenor);

Q_SIGNALS:
    // The download of a matrix ended.
    void downloadConcluido();

private:
    QString FileNameMatriz() const;

    QComboBox* matrizes_ = nullptr;
    QLabel* totalMatrizes_ = nullptr;
    QLabel* pastaAtual_ = nullptr;
    QPushButton* atualizar_ = nullptr;
    QPushButton* alterarPasta_ = nullptr;
    QPushButton* baixarMatriz_ = nullptr;
    QPushButton* pararDownload_ = nullptr;
    QCheckBox* salvarMatriz_ = nullptr;
    QWidget* painelSerie_ = nullptr;
    EditorTexto* conjuntosSerie_ = nullptr;
    QLabel* numerosSerie_ = nullptr;
    QPushButton* abrirMatriz_ = nullptr;
    QPushButton* gerarSerie_ = nullptr;
    BaixaMatriz* baixaMatriz_ = nullptr;
};

} // namespace kembra
