// What the results pages reach in the main window: the game, the busy state, the status line, the working
// folder and the other pages they feed.
#pragma once

#include "app/abas/abaanalise.h"
#include "app/abas/abaconcursos.h"
#include "app/abas/abaconferencia.h"
#include "app/abas/abaestatisticas.h"
#include "app/abas/abapadroes.h"
#include "app/abas/abaresultados.h"
#include "app/janelas/janelacobertura.h"
#include "app/janelas/janelacompactador.h"
#include "app/janelas/janelaequalizador.h"

namespace kembra {

class JanelaPrincipal;

class LigacaoPaginasResultados : public LigacaoConcursos, public LigacaoResultados {
public:
    explicit LigacaoPaginasResultados(JanelaPrincipal& janela) : janela_(janela) {}

    // LigacaoBaixaResultados.
    const TModalidade& modalidadeAtual() const override;
    bool ocupado() const override;
    void iniciaDownload(std::function<void()> parar) override;
    void terminaDownload() override;
    bool executa(Executor::Operacao op) override;
    void status(const QString& texto) override;
    void avanco(int feitos, int total) override;
    QString pastaTrabalho() const override;
    QString baseApi() const override;
    void selecionaModalidade(std::string_view codigomodalidade) override;

    // LigacaoConcursos.
    bool doisPorBilhete() const override;
    bool baixarTodas() const override;
    QString numerosEscolhidos() const override;
    void mostraAlgarismos(const std::vector<std::string>& dezenas) override;
    bool conferenciaDisponivel() const override { return true; }
    void confereResultado(const QString& dezenas, const QString& trevos) override;
    void concursoGravado() override;
    void concursosBaixados() override;

    // LigacaoResultados.
    bool segundoSorteio() const override;
    QString baseSite() const override;
    void limpaEstatisticas() override;
    void resultadosCarregados() override;
    void defineSimulacoes(int quantidade) override;

private:
    JanelaPrincipal& janela_;
};

// What the "Padrões" page reaches: the selection, the contest shown and the filter editor.
class LigacaoPaginaPadroes : public LigacaoPadroes {
public:
    explicit LigacaoPaginaPadroes(JanelaPrincipal& janela) : janela_(janela) {}

    bool parado() const override;
    std::string codigoJogo() const override;
    QString pastaTrabalho() const override;
    QString numerosSelecionados() const override;
    void marcaNoSeletor(const QString& numeros) override;
    QString numerosDoConcurso() const override;
    QString numeroDoConcurso() const override;
    void mostraAbaConcursos() override;
    void defineStatus(const QString& texto) override;
    void padroesAlterados() override;
    void substituiFiltros(const std::vector<TFiltro>& filtros, const QString& status) override;

private:
    JanelaPrincipal& janela_;
};

// The equalizer's numbers come from the selector and its tickets go to the closure.
class LigacaoEqualizadorJanela : public LigacaoEqualizador {
public:
    explicit LigacaoEqualizadorJanela(JanelaPrincipal& janela) : janela_(janela) {}
    std::vector<int> numerosACercar() const override;
    void transfereParaFechamento(const std::vector<std::string>& bilhetes) override;

private:
    JanelaPrincipal& janela_;
};

// The statistics read the loaded results and send numbers to the selector.
class LigacaoPaginaEstatisticas : public LigacaoEstatisticas {
public:
    explicit LigacaoPaginaEstatisticas(JanelaPrincipal& janela) : janela_(janela) {}
    std::vector<std::string> linhasResultados() const override;
    int universo() const override;
    int sorteados() const override;
    int apostar() const override;
    Executor& executor() override;
    std::vector<QWidget*> controlesDeOperacao() override;
    void status(const QString& texto) override;
    void marcaNoSeletor(const std::vector<int>& numeros, bool limpar) override;
    std::function<bool(std::string_view)> filtroAtivo() override;
    std::optional<QString> padraoSelecionado() const override;

private:
    JanelaPrincipal& janela_;
};

// The conference reads and fills the conference list and the contest shown; the number analysis reads the
// same list.
class LigacaoPaginaConferencia : public LigacaoConferencia, public LigacaoAnalise {
public:
    explicit LigacaoPaginaConferencia(JanelaPrincipal& janela) : janela_(janela) {}

    // LigacaoConferencia and LigacaoAnalise.
    std::vector<std::string> linhasConferencia() const override;
    // LigacaoConferencia.
    void defineConferencia(const std::vector<std::string>& linhas) override;
    void acrescentaConferencia(const std::vector<std::string>& linhas) override;
    TConcurso concursoMostrado() const override;
    bool segundoSorteio() const override;
    void limpaEstatisticas() override;
    void mostraAbaConferencia() override;
    void modoMudou() override;
    // LigacaoAnalise.
    bool usaResultadosCarregados() const override;

private:
    JanelaPrincipal& janela_;
};

// The compactor and the generator of matrices read the criterion, the trevo fields and the matrix folder;
// once they close, the matrix list and the criterion's stored matrix are read again.
class LigacaoMatrizesJanela : public LigacaoCompactador, public LigacaoCobertura {
public:
    explicit LigacaoMatrizesJanela(JanelaPrincipal& janela) : janela_(janela) {}

    TCriterio criterio() const override;
    ParametrosMatriz trevo() const override;
    QString pastaMatrizes() const override;
    bool ocupado() const override;
    void desmarcaLimiteBilhetes() override;
    void testecampos() override;
    void testacampos2() override;
    double tempoVerificacao() const override;

private:
    JanelaPrincipal& janela_;
};

} // namespace kembra
