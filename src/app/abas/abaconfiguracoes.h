// "Configurações": prices, appearance, matrix options, internet, the program's folder and commands (terms,
// version check, about), the probability of the criterion, and "Não limpar fechamento ao gerar ou abrir".
#pragma once

#include "app/abas/aba.h"

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kembra {

class EditorTexto;

class AbaConfiguracoes : public Aba {
    Q_OBJECT

public:
    explicit AbaConfiguracoes(LigacaoJanela& janela, QWidget* parent = nullptr);

    void aplicaValidacao(const ResultadoValidacao& r) override;
    void leConfiguracoes(const Configuracoes& c) override;
    void salvaOpcoes(Configuracoes& c) const override;
    void gravaAoFechar(Configuracoes& c) const override;

    // Price of a game's ticket (0 for a game without a price field).
    double preco(const TModalidade& jogo) const;
    bool naoLimpar() const;
    void desligaNaoLimpar();
    bool salvarMenor() const;
    bool usarMenor() const;
    int tempoMaximoVerificacao() const; // seconds
    QCheckBox& usarMenorMatriz() { return *sCheckBox18; }
    QCheckBox& salvarMenorMatriz() { return *sCheckBox17; }
    bool sempreVisivel() const;
    int tamanhoFonte() const;

    void sButton9Click();  // Termo de uso
    void sBitBtn2Click();  // Sobre o KEMBRA
    void alteraPastaTrabalho();
    void sBitBtn12Click(); // Atualizar versão

Q_SIGNALS:
    void limparPedido(); // "Limpar" (Button2)
    void salvarPedido(); // "Salvar Configurações"
    void precoAlterado();
    void tamanhoFonteAlterado(int pontos);
    void sempreVisivelAlterado(bool ligado);
    void verificacaoDeVersaoConcluida();

private:
    QWidget* montaPrecos();
    QWidget* montaGeral();
    void aplicaTamanhoDaFonte();
    void aplicaProxy(bool ligado);
    void atualizaLinkDoSite();
    void terminaVerificacaoDeVersao(const QString& erro);

    QCheckBox* sCheckBox15 = nullptr;
    QPushButton* Button2 = nullptr;
    std::vector<std::pair<const TModalidade*, QDoubleSpinBox*>> precos_;
    QComboBox* sComboBox1 = nullptr;
    QCheckBox* sCheckBox34 = nullptr;
    QCheckBox* sCheckBoxTemas = nullptr;
    QCheckBox* sCheckBox17 = nullptr;
    QCheckBox* sCheckBox18 = nullptr;
    QSpinBox* tempoVerificacao_ = nullptr;
    QCheckBox* sCheckBox19 = nullptr;
    QCheckBox* sCheckBox20 = nullptr;
    QLineEdit* Edit81 = nullptr;
    QLineEdit* Edit82 = nullptr;
    QLineEdit* Edit44 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* alterarPastaTrabalho_ = nullptr;
    QPushButton* sButton17 = nullptr;
    QPushButton* sButton9 = nullptr;
    QPushButton* sBitBtn12 = nullptr;
    QPushButton* sBitBtn2 = nullptr;
    QLabel* sWebLabel1 = nullptr;
    QLineEdit* Edit3 = nullptr;
    EditorTexto* Memo4 = nullptr;
};

} // namespace kembra
