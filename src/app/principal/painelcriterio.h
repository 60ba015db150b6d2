// The criterion panel at the top of the main window: the game chooser with its picture tiles, the six
// criterion fields and what the criterion means (minimum, regular or not, smallest stored matrix).
#pragma once

#include "app/principal/jogolateral.h"

#include "core/catalogo.h"
#include "core/validacao.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kembra {

class PainelCriterio : public QWidget {
    Q_OBJECT

public:
    explicit PainelCriterio(QWidget* parent = nullptr);

    TCriterio criterio() const;
    void defineCriterio(const TCriterio& c);
    void aplicaLimites(const LimitesCriterio& l);
    void habilitaMarcado(bool habilitado);
    // The chosen game's tile is highlighted; every tile keeps its place.
    void mostraModalidade(const TModalidade& jogo);
    void aplicaValidacao(const ResultadoValidacao& r);
    // "Menor matriz:" as a count, 0 when none is stored.
    int menorMatriz() const;
    void defineMenorMatriz(int bilhetes);
    void mostraCriarMatriz(bool visivel);
    // The six fields, for locking.
    std::vector<QWidget*> campos() const;
    // Tool buttons sit beside the game tabs, where the row has room to spare.
    void poeNoCanto(QWidget* ferramentas);

Q_SIGNALS:
    // A criterion field was left; `anterior` is its text when it was entered.
    void campoSaiu(CampoCriterio qual, const QString& texto, const QString& anterior);
    void figuraClicada(const TModalidade& jogo);
    void ladoClicado(JogoLateral jogo); // Loteca, Lotogol or Super Sete tile
    void criarMatrizPedido(); // "Criar Matriz"

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* montaEscolhaJogos();
    void conectaCampo(QSpinBox* campo, CampoCriterio qual);

    QSpinBox* apostar_ = nullptr;
    QSpinBox* marcado_ = nullptr;
    QSpinBox* garantia_ = nullptr;
    QSpinBox* condicao_ = nullptr;
    QSpinBox* fixo_ = nullptr;
    QSpinBox* premios_ = nullptr;
    QLabel* figuraAtual_ = nullptr;
    QTabWidget* escolhaJogos_ = nullptr;
    std::vector<QToolButton*> figuras_; // by catalogue order
    QLabel* minimoTeorico_ = nullptr;
    QLabel* regularidade_ = nullptr;
    QLabel* menorMatriz_ = nullptr;
    QLabel* responsavelMatriz_ = nullptr;
    QLabel* descricao_ = nullptr;
    QPushButton* criarMatriz_ = nullptr; // "Criar Matriz"
    QString valorAnterior_;
};

// A coloured tile with the game's name, the name shrunk until it fits.
QPixmap figuraJogo(const TModalidade& jogo, QSize tamanho);

} // namespace kembra
