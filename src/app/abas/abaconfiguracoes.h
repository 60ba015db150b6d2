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
    QCheckBox& usarMenorMatriz() { return *usarMenor_; }
    QCheckBox& salvarMenorMatriz() { return *salvarMenor_; }
    bool sempreVisivel() const;
    int tamanhoFonte() const;

    void mostraTermo(); // "Termo de uso"
    void mostraSobre(); // "Sobre o KEMBRA"
    void alteraPastaTrabalho();
    void verificaVersao(); // "Atualizar versão"

Q_SIGNALS:
    void limparPedido(); // "Limpar"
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

    QCheckBox* naoLimpar_ = nullptr;
    QPushButton* limpar_ = nullptr;
    std::vector<std::pair<const TModalidade*, QDoubleSpinBox*>> precos_;
    QComboBox* tamanhoFonte_ = nullptr;
    QCheckBox* sempreVisivel_ = nullptr;
    QCheckBox* bordasEstendidas_ = nullptr;
    QCheckBox* salvarMenor_ = nullptr;
    QCheckBox* usarMenor_ = nullptr;
    QSpinBox* tempoVerificacao_ = nullptr;
    QCheckBox* proxyComSenha_ = nullptr;
    QCheckBox* usarProxy_ = nullptr;
    QLineEdit* servidorProxy_ = nullptr;
    QLineEdit* portaProxy_ = nullptr;
    QLineEdit* site_ = nullptr;
    QLineEdit* pastaTrabalho_ = nullptr;
    QPushButton* alterarPastaTrabalho_ = nullptr;
    QPushButton* salvar_ = nullptr;
    QPushButton* termoDeUso_ = nullptr;
    QPushButton* atualizarVersao_ = nullptr;
    QPushButton* sobre_ = nullptr;
    QLabel* linkSite_ = nullptr;
    QLineEdit* probabilidade_ = nullptr;
    EditorTexto* rascunho_ = nullptr;
};

} // namespace kembra
