// "Transformar": reduces the filtered game of the closure to tickets that pairwise share fewer numbers
// than the guarantee, and hands the result back to the closure.
#pragma once

#include "app/abas/aba.h"

#include <atomic>
#include <cstddef>

class QLabel;
class QPushButton;

namespace kembra {

class EditorTexto;

class AbaTransformar : public Aba {
    Q_OBJECT

public:
    explicit AbaTransformar(LigacaoJanela& janela, QWidget* parent = nullptr);

    void transformaJogo(); // "Transformar"
    void transfere();      // "Transferir"

private:
    void mostraTotal(std::size_t n);

    QPushButton* transformar_ = nullptr;
    QPushButton* transferir_ = nullptr;
    EditorTexto* transformado_ = nullptr;
    QLabel* total_ = nullptr;
    std::atomic<std::size_t> lidas_{0};
    std::atomic<std::size_t> mantidas_{0};
};

} // namespace kembra
