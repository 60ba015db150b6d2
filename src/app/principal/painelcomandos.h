// The command footer of the main window: status line and gauge, the maximum of tickets, the filter switch
// with its editor, "Completar", and the three long commands with Parar.
#pragma once

#include "app/abas/comandosjanela.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace kembra {

class PainelComandos : public QWidget, public ComandosJanela {
    Q_OBJECT

public:
    explicit PainelComandos(QWidget* parent = nullptr);

    // Status line: wraps; its hint repeats the whole text unless one is given.
    void defineStatus(const QString& texto);
    void defineStatus(const QString& texto, const QString& dica);
    QString status() const;

    bool filtroLigado() const override;
    void desligaFiltro() override;
    bool completar() const override;
    void desligaCompletar();
    bool limiteLigado() const override;
    int limiteBilhetes() const override;
    void desligaLimite() override;
    QWidget* travaCompletar() const override;
    QWidget* travaAplicarFiltro() const override;
    QWidget* travaPainel() override { return this; }

    // The runner's Parar and bar; what every operation locks.
    QPushButton* botaoParar() const { return parar_; }
    QProgressBar* barra() const { return barraProgresso_; }
    std::vector<QWidget*> controlesDeOperacao() const;

Q_SIGNALS:
    void geraPedido();
    void verificaPedido();
    void paraPedido();
    void aplicaFiltroPedido();
    void editorFiltrosPedido();
    void filtroAlternado(bool ligado);
    void limiteAlternado(bool ligado);
    void completarAlternado(bool ligado);

private:
    QLabel* linhaStatus_ = nullptr;
    QProgressBar* barraProgresso_ = nullptr;
    QGroupBox* grupoMaximoBilhetes_ = nullptr; // "Quantidade máxima de bilhetes:"
    QCheckBox* limitarBilhetes_ = nullptr;     // "Ativar"
    QSpinBox* maximoBilhetes_ = nullptr;
    QCheckBox* ativarFiltro_ = nullptr;    // "Ativar filtro"
    QPushButton* aplicarFiltro_ = nullptr; // "Aplicar filtro"
    QPushButton* abrirEditorFiltros_ = nullptr;
    QCheckBox* completarFechamento_ = nullptr; // "Completar"
    QPushButton* verificarGarantia_ = nullptr; // "&Verificar garantia"
    QPushButton* gerar_ = nullptr;             // "&Gerar"
    QPushButton* parar_ = nullptr;             // "&Parar"
};

} // namespace kembra
