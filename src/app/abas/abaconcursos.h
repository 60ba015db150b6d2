// The "Concursos" tab: one contest of the store at a time, typed, corrected, saved, deleted, or fetched from
// the operator's results API.
#pragma once

#include "app/abas/aba.h"
#include "app/abas/ligacaoresultados.h"
#include "core/catalogo.h"
#include "core/concursos.h"
#include "platform/resultadosdownload.h"

#include <QString>
#include <QWidget>

#include <array>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kembra {

// What the tab needs from the main window; the main window implements it, tests fake it.
class LigacaoConcursos : public virtual LigacaoBaixaResultados {
public:
    // The print tab's Lotomania model "2 por bilhete" is selected (contest code "AON").
    virtual bool doisPorBilhete() const = 0;
    // "Baixar Todas Modalidades" on the results panel.
    virtual bool baixarTodas() const = 0;
    // Blank, the chosen numbers, blank, the fixed numbers: the balls found there are highlighted.
    virtual QString numerosEscolhidos() const = 0;
    // "Ver a&lgarismos": the digit toggles of the selector switched for these numbers ("07", "00").
    virtual void mostraAlgarismos(const std::vector<std::string>& dezenas) = 0;
    // "Conferir resultado": false hides the button until the conference exists.
    virtual bool conferenciaDisponivel() const = 0;
    virtual void confereResultado(const QString& dezenas, const QString& trevos) = 0;
    // After a save: the print tab's pool figures.
    virtual void concursoGravado() = 0;
    // After a download: statistics of the former results cleared, the results range counted anew.
    virtual void concursosBaixados() = 0;
};

class AbaConcursos : public Pagina {
    Q_OBJECT

public:
    explicit AbaConcursos(LigacaoConcursos& ligacao, QWidget* parent = nullptr);

    // After a game switch: tiers, extra panel, draw choice, balls and the contest shown again.
    void modalidadeSelecionada(const TModalidade&) override { modalidadeMudou(); }
    void modalidadeMudou();
    bool segundoSorteio() const;
    // The contest code of the game selected ("MS", "DS2", "AON"; empty when none).
    std::string codigo() const;
    int ultimoconcurso() const { return ultimoconcurso_; }
    // The stored contest under the number shown; empty when none is stored.
    TConcurso concursoMostrado() const;
    // The drawn numbers field as typed (trimmed) and the contest number shown.
    QString dezenasMostradas() const;
    int numeroMostrado() const;

    // Handlers, public for the main window and the tests.
    void carregaConcurso();       // load the contest shown
    void salva();                 // "Salvar"
    void apaga();                 // "Apagar"
    void vaiParaUltimo();         // "Ir para o último"
    void mostraAlgarismos();      // "Ver a&lgarismos"
    void confereResultado();      // "Conferir resultado"
    void baixa(bool selecionado); // "Baixar o último" / "Baixar o selecionado"
    void paraDownload();          // "Parar download"
    void atualizaSorteio();
    void CarregaUltimoResultado();
    bool baixando() const { return baixador_.emAndamento() || !fila_.empty(); }

Q_SIGNALS:
    // Contests were saved or downloaded.
    void resultadosGravados();
    // "Primeiro sorteio" / "Segundo sorteio" changed: the results panel counts the other draw's file.
    void sorteioMudou(bool segundo);

private:
    void montaTela();
    void limpaCampos();
    void mostraSemana();
    void aoSairDezenas();
    void aoMudarExtra();
    void aoSairExtra();
    void baixaProximo();
    void terminaDownload();

    LigacaoConcursos& ligacao_;
    BaixaResultados baixador_;
    int ultimoconcurso_ = 0;
    bool carregando_ = false;

    // Download in progress: the games still to fetch, the command, the error text.
    std::vector<std::string_view> fila_;
    bool selecionado_ = false;
    bool pararDownload_ = false;
    QString erros_;

    QSpinBox* concurso_ = nullptr;
    QLineEdit* data_ = nullptr;
    QLabel* diaSemana_ = nullptr;
    QLineEdit* dezenas_ = nullptr;
    QWidget* painelSorteio_ = nullptr;
    QRadioButton* primeiroSorteio_ = nullptr;
    QRadioButton* segundoSorteio_ = nullptr;
    QGroupBox* painelExtra_ = nullptr;
    QLabel* legendaExtra_ = nullptr;
    QLineEdit* extra_ = nullptr;
    QLabel* escudo_ = nullptr;
    std::array<QLabel*, kFaixasConcurso> rotulos_{};
    std::array<QSpinBox*, kFaixasConcurso> ganhadores_{};
    std::array<QLineEdit*, kFaixasConcurso> valores_{};
    QLabel* tituloGanhadores_ = nullptr;
    QLabel* tituloValores_ = nullptr;
    std::array<QLabel*, 20> bolas_{};
    QLabel* csn_ = nullptr;
    QCheckBox* algarismos_ = nullptr;
    QProgressBar* progresso_ = nullptr;
    QPushButton* salvar_ = nullptr;
    QPushButton* verAlgarismos_ = nullptr;
    QPushButton* conferir_ = nullptr;
    QPushButton* apagar_ = nullptr;
    QPushButton* baixarUltimo_ = nullptr;
    QPushButton* baixarSelecionado_ = nullptr;
    QPushButton* parar_ = nullptr;
    QPushButton* irParaUltimo_ = nullptr;
};

} // namespace kembra
