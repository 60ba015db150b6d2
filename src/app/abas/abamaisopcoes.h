// "Mais opções": combining two ticket files, and limiting or cutting the closure.
#pragma once

#include "app/abas/aba.h"

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QLabel;

namespace kembra {

class EditorTexto;

class AbaMaisOpcoes : public Aba {
    Q_OBJECT

public:
    explicit AbaMaisOpcoes(LigacaoJanela& janela, QWidget* parent = nullptr);

    void mostrada() override;

    void selecionaArquivo(int tag); // Selecionar arquivo 1 / 2
    void combinaArquivos();         // Combinar
    void transfereCombinacao();     // Transferir para Fechamento (combine)
    void limitaJogos();             // Limitar
    void transfereLimite();         // Transferir para Fechamento (limit)
    void mostraNumerosPorBilhete(); // "Definir a quantidade de números por bilhete"
    void saiDosNumerosPorBilhete(); // the numbers per ticket were left
    void mostraLimite();            // "Limitar e cortar jogos" shown

private:
    void transfereParaFechamento(const QStringList& linhas);

    QTabWidget* abas_ = nullptr;
    QPushButton* selecionarArquivo1_ = nullptr;
    QPushButton* selecionarArquivo2_ = nullptr;
    QSpinBox* numerosArquivo1_ = nullptr;
    QSpinBox* numerosArquivo2_ = nullptr;
    EditorTexto* arquivo1_ = nullptr;
    EditorTexto* arquivo2_ = nullptr;
    EditorTexto* combinacao_ = nullptr;
    EditorTexto* limitados_ = nullptr;
    QPushButton* combinar_ = nullptr;
    QPushButton* transferirCombinacao_ = nullptr;
    QLabel* totalCombinacao_ = nullptr;
    QWidget* paginaLimite_ = nullptr;
    QSpinBox* quantidadeJogos_ = nullptr;
    std::array<QRadioButton*, 3> ordensLimite_{};
    QCheckBox* definirNumeros_ = nullptr;
    QSpinBox* numerosPorBilhete_ = nullptr;
    QPushButton* limitar_ = nullptr;
    QPushButton* transferirLimite_ = nullptr;
};

} // namespace kembra
