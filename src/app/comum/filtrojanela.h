// The main window's filter: where the list comes from, the snapshot compiled when an operation starts,
// the evaluator the operation's worker reads, and the discards list it feeds at the end.
#pragma once

#include "core/filtros.h"

#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QSpinBox;
class QWidget;

namespace kembra {

class EditorTexto;

class FiltroJanela {
public:
    // `pai` owns the messages; the three controls are the discards page's ("Ativar", "Exibir quantos?",
    // list).
    FiltroJanela(QWidget* pai, QCheckBox* descartesAtivos, QSpinBox* quantosDescartes, EditorTexto* descartes);

    // Where the filter list comes from (the filter editor; tests supply items directly).
    void defineFonte(std::function<std::vector<ItemFiltro>()> fonte) { fonte_ = std::move(fonte); }
    // The conference list read by the filter kinds 14 and 20.
    void defineConferencia(std::function<std::vector<std::string>()> fonte) {
        conferencia_ = std::move(fonte);
    }

    // A list ending with an OU entry blocks the operation: warns and returns true.
    bool recusaOu();
    // Takes and compiles the snapshot of the checked entries; false after the error message.
    bool atualiza();
    // The evaluator of the operation about to start, with the tickets it compares with (kind 13).
    TesteFiltro* prepara(int universo, int marcado, std::atomic<bool>& parado,
                         std::vector<std::string> inicial);
    // After the operation: discards into their list, rule errors shown.
    void conclui();

private:
    QWidget* pai_;
    QPointer<QCheckBox> descartesAtivos_;
    QPointer<QSpinBox> quantosDescartes_;
    QPointer<EditorTexto> descartes_;
    std::function<std::vector<ItemFiltro>()> fonte_;
    std::function<std::vector<std::string>()> conferencia_;
    std::vector<TFiltro> filtrosativos_;
    std::vector<EntradaFiltro> compilados_;
    std::unique_ptr<AvaliadorFiltro> avaliador_;
};

} // namespace kembra
