// "KEMBRA - Análise das Dezenas Selecionadas": the table of analyses, sorted by any column, a row's
// numbers marked on the selector.
#pragma once

#include "core/analise.h"

#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kembra {

// What the window needs from outside; the analysis page implements it, tests fake it.
class LigacaoJanelaAnalise {
public:
    virtual ~LigacaoJanelaAnalise() = default;
    virtual int apostar() const = 0;
    // "&Limpar Bilhete", these numbers chosen as variable numbers, the fields and counter rewritten,
    // and the selection analysed again.
    virtual void marcaConjunto(const std::vector<std::string>& dezenas) = 0;
};

class JanelaAnalise : public QWidget {
    Q_OBJECT

public:
    explicit JanelaAnalise(LigacaoJanelaAnalise& ligacao, QWidget* parent = nullptr);

    const TabelaAnalise& tabela() const { return tabela_; }
    void defineTabela(TabelaAnalise t);
    // "&Insere análise"; false for an empty set.
    bool insere(const std::string& conjunto, const std::array<std::string, 9>& campos);
    void limpa();

    void ordena();         // "&Ordena"
    void marcaNoSeletor(); // "Marcar conjunto de dezenas no Seletor de Dezenas"

private:
    void mostra();

    LigacaoJanelaAnalise& ligacao_;
    TabelaAnalise tabela_;
    QTableWidget* tabelaAnalises_ = nullptr;
    QComboBox* ordem_ = nullptr;
    QPushButton* fechar_ = nullptr;
    QPushButton* ordenar_ = nullptr;
    QPushButton* marcarConjunto_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace kembra
