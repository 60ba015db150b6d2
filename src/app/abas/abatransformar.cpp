/*
 * Builds the "Transformar" page: an explanation, the Transformar and Transferir buttons with a
 * total label, and an editor for the result. Transformar hands the closure's lines and the
 * criterion's guarantee to a task run by the window's Executor. The task calls transforma, whose
 * progress callback stores the read and kept counts in atomics that the GUI-side tick reads. The
 * end callback fills the editor from a shared result vector, and Transferir writes that editor
 * back into the closure.
 */
#include "app/abas/abatransformar.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/executor.h"
#include "app/comum/editortexto.h"
#include "core/transforma.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <memory>

namespace kembra {

AbaTransformar::AbaTransformar(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheetTransformar"));
    auto* v = new QVBoxLayout(this);
    auto* explica =
        rotulo("sLabel15", QStringLiteral("A transformação aqui ocorre para quem tem o jogo filtrado e quer "
                                          "cercar determinada garantia nele. "
                                          "Não use isso para fechamentos, use apenas em jogos filtrados. "
                                          "OBS.: Veja algum vídeo sobre este tema "
                                          "no canal do Autor no YouTube para entender isso melhor."));
    explica->setWordWrap(true);
    v->addWidget(explica);
    auto* h = new QHBoxLayout;
    transformar_ =
        botao("sBitBtn29", QStringLiteral("Transformar"),
              QStringLiteral("Transforma o jogo desta tela em outra garantia. Experimente reduzir o valor "
                             "do campo \"Garantia pretendida\" e execute este botão. Só use para jogos "
                             "completos e filtrados, não use em fechamentos."));
    transferir_ = botao("sBitBtn30", QStringLiteral("Transferir"),
                        QStringLiteral("Transfere todo o conteúdo do campo abaixo para a guia Fechamento."));
    total_ = rotulo("sLabel16", QString());
    h->addWidget(transformar_);
    h->addWidget(transferir_);
    h->addWidget(total_);
    h->addStretch(1);
    v->addLayout(h);
    transformado_ = new EditorTexto;
    transformado_->setObjectName(QStringLiteral("sMemo2"));
    v->addWidget(transformado_, 1);
    // Starts the label at "Total: 0" so it is not blank before the first run.
    mostraTotal(0);
    connect(transformar_, &QPushButton::clicked, this, &AbaTransformar::transformaJogo);
    connect(transferir_, &QPushButton::clicked, this, &AbaTransformar::transfere);
}

// Uses the Brazilian Portuguese locale for digit grouping, so 12345 shows as "Total: 12.345".
void AbaTransformar::mostraTotal(std::size_t n) {
    total_->setText(QStringLiteral("Total: ") +
                    QLocale(QLocale::Portuguese, QLocale::Brazil).toString(static_cast<qulonglong>(n)));
}

void AbaTransformar::transformaJogo() {
    Executor& ex = janela_.executor();
    // A click while another operation holds the runner is ignored, not queued.
    if (ex.ocupado()) return;
    // Clears the old result and counters first, so the tick never shows figures from an earlier
    // run.
    transformado_->defineLinhas({});
    lidas_ = 0;
    mantidas_ = 0;
    // Shared so the worker task and the end callback reach the same vector after this method has
    // returned.
    auto resultado = std::make_shared<std::vector<std::string>>();
    // The closure's line count is the progress total that the tick sets against the lines read.
    const double total = janela_.fechamento().contaLinhas();
    Executor::Operacao op;
    std::vector<QWidget*> travar = janela_.controlesDeOperacao();
    travar.push_back(transformar_);
    travar.push_back(transferir_);
    op.travar = std::move(travar);
    op.ocultar = {transformado_};
    // The lines and guarantee are captured as values when the run starts, so edits to the closure
    // during the run do not reach the task; parado is held by reference so Parar can stop
    // transforma.
    op.tarefa = [this, linhas = deLista(janela_.fechamento().linhas()), g = janela_.criterio().garantia,
                 resultado, &parado = ex.parado()] {
        *resultado = transforma(linhas, g, parado, [this](std::size_t lidas, std::size_t mantidas) {
            lidas_ = lidas;
            mantidas_ = mantidas;
        });
    };
    // On each tick, shows the count kept so far and reports the lines read against the total.
    op.tique = [this, total] {
        mostraTotal(mantidas_);
        return Avanco{static_cast<double>(lidas_.load()), total};
    };
    // The exception pointer is ignored; the editor is filled from whatever the result vector
    // holds.
    op.fim = [this, resultado](std::exception_ptr) {
        transformado_->defineLinhas(paraLista(*resultado));
        mostraTotal(resultado->size());
    };
    ex.inicia(std::move(op));
}

void AbaTransformar::transfere() {
    // Refused while an operation runs, so the closure is not replaced under it.
    if (janela_.executor().ocupado()) return;
    janela_.fechamento().defineLinhas(transformado_->linhas());
    // The replaced closure is marked unverified and its cost recomputed before it is shown with
    // its ticket count.
    janela_.naoVerificado();
    janela_.calculavalor();
    janela_.mostraFechamento();
    janela_.defineRotulo2(QString::number(janela_.fechamento().contaLinhas()) +
                          QStringLiteral(" bilhete(s) na tela de fechamento"));
}

} // namespace kembra
