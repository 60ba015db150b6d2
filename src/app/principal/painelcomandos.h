// The command footer of the main window: status line and gauge, the maximum of tickets, the filter switch
// with its editor, "Completar", and the three long commands with Parar.
#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace kembra {

class PainelComandos : public QWidget {
    Q_OBJECT

public:
    explicit PainelComandos(QWidget* parent = nullptr);

    // Status line: wraps, and its hint always repeats the whole text.
    void defineStatus(const QString& texto);
    QString status() const;

    // What the closure commands read and switch off, so pages need not reach the controls.
    bool filtroLigado() const; // "Ativar filtro"
    void desligaFiltro();
    bool completar() const;    // "Completar"
    bool limiteLigado() const; // "Ativar" of "Quantidade máxima de bilhetes:"
    int limiteBilhetes() const;
    void desligaLimite();
    // Controls only some operations lock besides the usual ones.
    QWidget* travaCompletar() const;
    QWidget* travaAplicarFiltro() const;

    QLabel* linhaStatus = nullptr;
    QProgressBar* barraProgresso = nullptr;
    QGroupBox* grupoMaximoBilhetes = nullptr; // "Quantidade máxima de bilhetes:"
    QCheckBox* limitarBilhetes = nullptr;     // "Ativar"
    QSpinBox* maximoBilhetes = nullptr;
    QCheckBox* ativarFiltro = nullptr;    // "Ativar filtro"
    QPushButton* aplicarFiltro = nullptr; // "Aplicar filtro"
    QPushButton* abrirEditorFiltros = nullptr;
    QCheckBox* completarFechamento = nullptr; // "Completar"
    QPushButton* verificarGarantia = nullptr; // "&Verificar garantia"
    QPushButton* gerar = nullptr;             // "&Gerar"
    QPushButton* parar = nullptr;             // "&Parar"
};

} // namespace kembra
