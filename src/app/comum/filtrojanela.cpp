/*
 * Wraps the main window's filter around one operation. recusaOu and atualiza run before the
 * operation starts. prepara then hands the worker an evaluator built from the compiled snapshot,
 * and conclui, run after the operation ends, takes that evaluator back to append its discards and
 * show its messages. prepara builds from whatever atualiza last compiled, which is empty after a
 * failed one.
 */
#include "app/comum/filtrojanela.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/editortexto.h"

#include <QCheckBox>
#include <QSpinBox>

#include <algorithm>

namespace kembra {

FiltroJanela::FiltroJanela(QWidget* pai, QCheckBox* descartesAtivos, QSpinBox* quantosDescartes,
                           EditorTexto* descartes)
    : pai_(pai), descartesAtivos_(descartesAtivos), quantosDescartes_(quantosDescartes),
      descartes_(descartes) {}

bool FiltroJanela::recusaOu() {
    // With no source set, or with a list that passes verificaou, the operation may go ahead, so
    // this returns false.
    if (!fonte_ || verificaou(fonte_())) return false;
    dialogos::aviso(pai_, QString::fromUtf8(avisoFiltroOu));
    return true;
}

bool FiltroJanela::atualiza() {
    // Without a source the snapshot is an empty list.
    filtrosativos_ = fonte_ ? kembra::atualizafiltro(fonte_()) : std::vector<TFiltro>{};
    try {
        compilados_ = compilafiltros(filtrosativos_);
    } catch (const ErroFiltro& e) {
        // An entry that cannot be read keeps nothing from running with half a filter.
        compilados_.clear();
        // Both lists are cleared together so the snapshot and its compiled form stay in step.
        filtrosativos_.clear();
        dialogos::erro(pai_, qs(e.what()));
        return false;
    }
    return true;
}

TesteFiltro* FiltroJanela::prepara(int universo, int marcado, std::atomic<bool>& parado,
                                   std::vector<std::string> inicial) {
    ContextoFiltro contexto;
    // The worker reads its own copy: the window's lists may change while it runs.
    contexto.conferencia = [lista = conferencia_ ? conferencia_() : std::vector<std::string>{}]()
        -> const std::vector<std::string>& { return lista; };
    contexto.universo = universo;
    contexto.marcado = marcado;
    avaliador_ = std::make_unique<AvaliadorFiltro>(compilados_, std::move(contexto));
    avaliador_->acumulaFechamento(std::move(inicial));
    // The evaluator keeps the flag's address, so `parado` must outlive it; the evaluator lives
    // until conclui.
    avaliador_->ligaParada(&parado);
    if (descartesAtivos_ && descartesAtivos_->isChecked())
        avaliador_->ativaDescartes(std::max(0, quantosDescartes_->value() - descartes_->contaLinhas()));
    // The pointer stays valid until conclui moves the evaluator out.
    return avaliador_.get();
}

void FiltroJanela::conclui() {
    if (!avaliador_) return;
    // Moving out empties avaliador_, so a second conclui returns at once; the evaluator is freed
    // when this call ends.
    const auto avaliador = std::move(avaliador_);
    if (descartesAtivos_ && descartesAtivos_->isChecked()) {
        descartes_->acrescenta(paraLista(avaliador->linhasDescartes()));
        // Once the evaluator stops collecting discards, "Ativar" is unchecked, so the next
        // operation asks for none.
        if (!avaliador->coletandoDescartes()) descartesAtivos_->setChecked(false);
    }
    for (const auto& m : avaliador->mensagens())
        dialogos::erro(pai_, qs(m));
}

} // namespace kembra
