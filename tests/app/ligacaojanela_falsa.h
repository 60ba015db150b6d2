// The window's shared state for page tests: the game and the criterion; what a page under test does
// not reach throws.
#pragma once

#include "app/abas/ligacaojanela.h"
#include "app/comum/executor.h"
#include "app/comum/editortexto.h"
#include "core/seletor.h"

#include <QString>
#include <QStringList>

#include <atomic>

#include <stdexcept>
#include <vector>

namespace kembra::teste {

// Stands in for the window a page talks to: getters hand back the public fields below, setters
// overwrite them, and members a page test has no use for either do nothing, return an empty value,
// or throw std::logic_error carrying the member's name.
class JanelaBase : public LigacaoJanela {
public:
    // modalidade() dereferences this pointer with no check, so it must point at a game before any
    // page asks for it.
    const TModalidade* jogo = porCodigo("MS");
    // criterio() returns a copy of this value and defineCriterio replaces it whole, so a page
    // never edits the test's copy in place.
    TCriterio crit{10, 6, 4, 6, 0, 1};
    Executor exec;
    QStringList estados;
    Seletor sel{60};
    EditorTexto memo1;
    EditorTexto memo7;
    QString rotulo2;
    // Raised by mostraFechamento and testecampos, so a test can count how often the page asked for
    // each.
    int fechamentoMostrado = 0;
    int validacoes = 0;

    const TModalidade& modalidade() const override { return *jogo; }
    void selecionaModalidade(const TModalidade& j) override { jogo = &j; }
    TCriterio criterio() const override { return crit; }
    void defineCriterio(const TCriterio& c) override { crit = c; }
    void testecampos() override { ++validacoes; }
    Simulacao simulacao() const override { return {}; }
    void defineSimulacao(const Simulacao&) override {}
    int menorMatriz() const override { return 0; }
    void defineMenorMatriz(int) override {}
    Seletor& seletor() override { return sel; }
    void selecaoAlterada() override {}
    void sorteiaSelecao() override {}
    void limpaSelecao() override {}
    EditorTexto& fechamento() override { return memo1; }
    EditorTexto& trevos() override { return memo7; }
    void naoVerificado() override {}
    void registraVerificado() override {}
    void mostraFechamento() override { ++fechamentoMostrado; }
    double calculavalor() override { return 10.0; }
    // Each status text is appended in call order and none is dropped, so a test can check the
    // whole sequence.
    void defineStatus(const QString& t) override { estados << t; }
    void defineRotulo2(const QString& t) override { rotulo2 = t; }
    Executor& executor() override { return exec; }
    std::vector<QWidget*> controlesDeOperacao() override { return {}; }
    // Throwing here means a page that reaches one of these members surfaces an exception naming
    // the member, rather than getting a reference to an object that was never set up.
    Aleatorio& aleatorio() override { throw std::logic_error("aleatorio"); }
    FiltroJanela& filtro() override { throw std::logic_error("filtro"); }
    ComandosJanela& comandos() override { throw std::logic_error("comandos"); }
    Configuracoes& configuracoes() override { throw std::logic_error("configuracoes"); }
    OpcoesJanela opcoes() const override { return {}; }
    void desligaNaoLimpar() override {}
    void ligaUsarMenor() override {}
    QString pastaMatrizes() const override { return {}; }
    void definePastaMatrizes(const QString&) override {}
    void listaMatrizes() override {}
    void gravaMatrizDoFechamento(bool) override {}
    PainelTrevos& painelTrevos() override { throw std::logic_error("painelTrevos"); }
    void compactaTrevos() override {}
};

} // namespace kembra::teste
