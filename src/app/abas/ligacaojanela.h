// What a page of the main window reaches through: the shared state the window holds (game, criterion,
// selection, closure, status, the long-operation runner, settings) and the requests it routes to other
// pages. The main window implements it; page tests may fake it.
#pragma once

#include "app/abas/comandosjanela.h"
#include "core/catalogo.h"
#include "core/seletor.h"

#include <QString>

#include <vector>

class QWidget;

namespace kembra {

class Aleatorio;
class Configuracoes;
class Executor;
class FiltroJanela;
class PainelTrevos;
class EditorTexto;

// The options of the "Configurações" and "Matrizes" pages that the closure commands read.
struct OpcoesJanela {
    bool naoLimpar = false;   // "Não limpar fechamento ao gerar ou abrir"
    bool salvarMenor = false; // "Salvar a menor matriz encontrada"
    bool usarMenor = false;   // "Usar a menor matriz encontrada para gerar fechamentos"
    double tempoVerificacao = 60; // "Tempo máximo para verificação completa", seconds
};

class LigacaoJanela {
public:
    virtual ~LigacaoJanela() = default;

    // Game and criterion.
    virtual const TModalidade& modalidade() const = 0;
    virtual void selecionaModalidade(const TModalidade& jogo) = 0;
    virtual TCriterio criterio() const = 0;
    // Writes the criterion fields as given; `testecampos` validates them and refreshes every page.
    virtual void defineCriterio(const TCriterio& c) = 0;
    virtual void testecampos() = 0;
    // Ticket count of the smallest stored matrix of the criterion ("Menor matriz:"), 0 when none.
    // The simulated-draw figures of the conference, corrected with the criterion.
    virtual Simulacao simulacao() const = 0;
    virtual void defineSimulacao(const Simulacao& s) = 0;
    virtual int menorMatriz() const = 0;
    virtual void defineMenorMatriz(int bilhetes) = 0;

    // Number selector.
    virtual Seletor& seletor() = 0;
    // The selection changed outside the selector page: repaint it; a verified closure is no longer shown so.
    virtual void selecaoAlterada() = 0;
    virtual void sorteiaSelecao() = 0; // "&Sortear Bilhete"
    virtual void limpaSelecao() = 0;   // "&Limpar Bilhete"

    // The closure and its trevo lines.
    virtual EditorTexto& fechamento() = 0;
    virtual EditorTexto& trevos() = 0;
    virtual void naoVerificado() = 0;
    // A verification found the closure guaranteed for the criterion and selection as they are now.
    virtual void registraVerificado() = 0;
    virtual void mostraFechamento() = 0;
    virtual double calculavalor() = 0;

    // Status line and the counter under the closure.
    virtual void defineStatus(const QString& texto) = 0;
    virtual void defineRotulo2(const QString& texto) = 0;

    // Long operations: the runner, and the controls every closure operation locks.
    virtual Executor& executor() = 0;
    virtual std::vector<QWidget*> controlesDeOperacao() = 0;
    virtual Aleatorio& aleatorio() = 0;
    virtual FiltroJanela& filtro() = 0;
    // The command footer: Gerar, Verificar, Parar, "Completar", the maximum of tickets and the filter switch.
    virtual ComandosJanela& comandos() = 0;

    // Settings, options and the matrix library.
    virtual Configuracoes& configuracoes() = 0;
    virtual OpcoesJanela opcoes() const = 0;
    virtual void desligaNaoLimpar() = 0;
    virtual void ligaUsarMenor() = 0;
    virtual QString pastaMatrizes() const = 0;
    virtual void definePastaMatrizes(const QString& pasta) = 0;
    virtual void listaMatrizes() = 0;           // cargamatrizes
    virtual void gravaMatrizDoFechamento(bool soMenor) = 0; // "Criar Matriz"; the smallest after a verification

    // The trevo panel of the selector (+Milionária and Euromillions), which Gerar and Verificar fill the
    // trevo lines through, and its "Compactar": the compactor window with the trevo criterion.
    virtual PainelTrevos& painelTrevos() = 0;
    virtual void compactaTrevos() = 0;
};

} // namespace kembra
