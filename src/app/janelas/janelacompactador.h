// "Compactador de Matrizes": completes the stored matrix of a criterion and shrinks it until "Parar".
#pragma once

#include "core/bilhete.h"
#include "core/cobertura.h"
#include "core/compactador.h"
#include "app/janelas/janelaexecucao.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kembra {

// What the compactor needs from the main window; the main window implements it, tests fake it.
class LigacaoCompactador {
public:
    virtual ~LigacaoCompactador() = default;
    // The criterion fields (apostar, marcado, garantia, condicao, fixo, premios).
    virtual TCriterio criterio() const = 0;
    // The trevo fields: total, per ticket, guarantee and condition.
    virtual ParametrosMatriz trevo() const = 0;
    virtual QString pastaMatrizes() const = 0;
    // A long operation of the main window runs (its `parado` is false).
    virtual bool ocupado() const = 0;
    // Unchecks the ticket-limit option of the main window.
    virtual void desmarcaLimiteBilhetes() = 0;
    // Run after the window closes: testecampos from "&Compactar", testacampos2 from the trevo.
    virtual void testecampos() = 0;
    virtual void testacampos2() = 0;
    // "Tempo máximo para verificação completa", seconds.
    virtual double tempoVerificacao() const { return kOrcamentoVerificacao; }
};

class JanelaCompactador : public JanelaExecucao {
    Q_OBJECT

public:
    JanelaCompactador(QWidget* parent, LigacaoCompactador& ligacao);
    ~JanelaCompactador() override;

    // "&Compactar" of the main window and "Compactar" of the trevo section: refusals, then the modal window.
    void compactaPrincipal();
    void compactaTrevo();
    // The checks and parameters of each entry, without showing the window; false when refused.
    bool preparaPrincipal();
    bool preparaTrevo();

    const ParametrosMatriz& parametros() const { return p_; }
    // Fills the file fields from the folder: name, "Tamanho:" and "Responsável:".
    void Verificaarquivo();

protected:
    void showEvent(QShowEvent* e) override;
    void atualiza() override;
    void termina(std::exception_ptr falha, JanelaExecucao::Execucao& x) override;

private:
    struct Compactacao;
    void define(const ParametrosMatriz& p);
    void limpaResultados();
    void continuar();
    // Beyond the time budget the player decides whether the full check runs; a sample proves no matrix.
    bool aceitaConferencia(const EntradaCompactador& e);
    // abrearquivo: the stored lines that are tickets of k positions, shown in the memo.
    std::vector<std::string> abrearquivo();
    void mostraLinhas(const std::vector<std::string>& linhas);

    LigacaoCompactador& ligacao_;
    ParametrosMatriz p_;
    QString pasta_;

    QLabel* pastaMatrizes_ = nullptr;
    QLabel* nomeArquivo_ = nullptr;
    QLabel* tamanho_ = nullptr;
    QLabel* responsavel_ = nullptr;
    QLabel* totalLidos_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLabel* maximoTotal_ = nullptr;
    QLabel* maximoGerado_ = nullptr;
    QLabel* totalComprimido_ = nullptr;
    QLabel* fase_ = nullptr;
    QLabel* andamento_ = nullptr;
    QLabel* resultado_ = nullptr;
    QCheckBox* usarMatriz_ = nullptr;
    QCheckBox* seMenor_ = nullptr;
    QCheckBox* intensiva_ = nullptr;
    QPushButton* continuar_ = nullptr;
    QPushButton* parar_ = nullptr;
};

} // namespace kembra
