// Print preview of a closure on the slips of a model, for the print tab and the side-game windows.
#pragma once

#include "core/volante.h"
#include "render/desenhovolante.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace kembra {

// The slips are computed once from a copy of the closure, so the preview, its regenerations and what is
// printed from it are the same pages; the closure itself is never touched.
class PreviaVolantes : public QObject {
    Q_OBJECT
public:
    PreviaVolantes(const TVolante& modelo, std::vector<std::string> fechamento, const OpcoesImpressao& opcoes,
                   QWidget* pai = nullptr);
    ~PreviaVolantes() override;

    QPrintPreviewDialog& dialogo() { return *dialogo_; }
    QPrinter& impressora() { return *impressora_; }
    const render::ImpressaoVolantes& impressao() const { return impressao_; }
    // Shows the preview until the user closes it.
    int exec();

private:
    std::vector<std::string> fechamento_;
    render::ImpressaoVolantes impressao_;
    std::unique_ptr<QPrinter> impressora_;
    std::unique_ptr<QPrintPreviewDialog> dialogo_;
};

// "Imprimir Fechamento": the print checks with their messages, then the preview. A Dia de Sorte run
// without months takes them all in sequence, as the print tab does. False when printing was refused.
bool imprimeFechamento(QWidget* pai, const TVolante& modelo, const std::vector<std::string>& fechamento,
                       OpcoesImpressao opcoes);
// The same for the model the print tab's game and checked model button (0..2) select; a game without
// slips gets the print tab's message.
bool imprimeFechamento(QWidget* pai, std::string_view jogo, int botao,
                       const std::vector<std::string>& fechamento, OpcoesImpressao opcoes);

// Test hook: while set, each preview of `imprimeFechamento` is handed to it instead of being shown.
void observaPrevias(std::function<void(const PreviaVolantes&)> observador);

} // namespace kembra
