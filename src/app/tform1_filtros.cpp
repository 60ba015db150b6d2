// Main window: the filter switch, "Aplicar filtro" and the discards list.
#include "app/controles.h"
#include "app/conversoes.h"
#include "app/dialogos.h"
#include "app/tform1.h"
#include "app/tfrmreducao.h"
#include "app/trabalho.h"
#include "app/tsynedit.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kembra {

QWidget* TForm1::montaAbaDescartes() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("sTabSheetDescartes"));
    auto* v = new QVBoxLayout(aba);
    auto* h = new QHBoxLayout;
    sCheckBox1 = caixa("sCheckBox1", QStringLiteral("Ativar"));
    sSpinEdit12 = campo("sSpinEdit12", 1, 100000, 10);
    h->addWidget(sCheckBox1);
    h->addWidget(new QLabel(QStringLiteral("Exibir quantos?")));
    h->addWidget(sSpinEdit12);
    h->addStretch(1);
    v->addLayout(h);
    sMemo3 = new TSynEdit;
    sMemo3->setObjectName(QStringLiteral("sMemo3"));
    sMemo3->setReadOnly(true);
    v->addWidget(sMemo3, 1);
    // Turning the switch on empties the list, so each collection starts from nothing; turning it
    // off keeps what was already listed.
    connect(sCheckBox1, &QCheckBox::toggled, this, [this](bool ligado) {
        if (ligado) sMemo3->defineLinhas({});
    });
    return aba;
}

// Returns true only when the switch is on, a filter source exists and verificaou rejects its
// entries; in that case it warns and turns the switch off. With the switch off or no source it
// returns false, so callers go on.
bool TForm1::filtroOuRecusado() {
    if (!sSlider5->isChecked() || !fonteFiltros_ || verificaou(fonteFiltros_())) return false;
    dialogos::aviso(this, QString::fromUtf8(avisoFiltroOu));
    sSlider5->setChecked(false);
    return true;
}

void TForm1::sSlider5Click() { filtroOuRecusado(); }

// Rebuilds the active filters from the source, or uses an empty list when there is no source, then
// compiles them; the compiled and the active lists always change together.
bool TForm1::atualizafiltro() {
    filtrosativos_ = fonteFiltros_ ? kembra::atualizafiltro(fonteFiltros_()) : std::vector<TFiltro>{};
    try {
        filtrosCompilados_ = compilafiltros(filtrosativos_);
    } catch (const ErroFiltro& e) {
        // An entry that cannot be read keeps nothing from running with half a filter.
        filtrosCompilados_.clear();
        filtrosativos_.clear();
        dialogos::erro(this, qs(e.what()));
        return false;
    }
    return true;
}

// Each call replaces the window's evaluator, so the returned pointer stays valid only until the
// next preparaFiltro or until concluiFiltro takes the evaluator away.
TesteFiltro* TForm1::preparaFiltro(std::vector<std::string> fechamentoInicial) {
    ContextoFiltro contexto;
    // The worker reads its own copy: the window's lists may change while it runs.
    contexto.conferencia = [lista = conferencia_]() -> const std::vector<std::string>& { return lista; };
    contexto.universo = seletor_.universo();
    contexto.marcado = Edit2->value();
    avaliador_ = std::make_unique<AvaliadorFiltro>(filtrosCompilados_, std::move(contexto));
    // The initial closure is handed to the evaluator before any ticket is tested.
    avaliador_->acumulaFechamento(std::move(fechamentoInicial));
    // The evaluator watches the window's own stop flag, so setting parado stops it too.
    avaliador_->ligaParada(&parado);
    // The quota is what is left of the limit: a limit of 10 with 4 lines already listed asks for
    // 6; std::max turns a negative remainder into 0.
    if (sCheckBox1->isChecked()) avaliador_->ativaDescartes(std::max(0, sSpinEdit12->value() - sMemo3->contaLinhas()));
    return avaliador_.get();
}

void TForm1::concluiFiltro() {
    if (!avaliador_) return;
    // Moving the evaluator out makes a second call return at once; it is destroyed when this
    // method ends.
    const auto avaliador = std::move(avaliador_);
    if (sCheckBox1->isChecked()) {
        sMemo3->acrescenta(paraLista(avaliador->linhasDescartes()));
        // Once the evaluator reports it is no longer collecting, the switch is turned off.
        if (!avaliador->coletandoDescartes()) sCheckBox1->setChecked(false);
    }
    // Each message the evaluator gathered gets its own error dialog.
    for (const auto& m : avaliador->mensagens()) dialogos::erro(this, qs(m));
}

void TForm1::sBitBtn4Click() {
    // Guards in order: a rejected filter switch, a running operation (parado false), a filter that
    // failed to compile, an empty closure.
    if (filtroOuRecusado()) return;
    if (!parado) return;
    if (!atualizafiltro()) return;
    if (memo1->contaLinhas() == 0) {
        dialogos::mensagem(this, QStringLiteral("Gere ou abra algum fechamento antes."));
        return;
    }
    travaJanela(true);
    sBitBtn4->setEnabled(false);
    defineStatus(QStringLiteral("Aplicando filtro."));
    Memo4->defineLinhas({});
    const std::vector<std::string> linhas = deLista(memo1->linhas());
    sGauge1->setRange(0, static_cast<int>(linhas.size()));
    sGauge1->setValue(0);
    progresso_ = std::make_unique<ProgressoGeracao>();
    progresso_->maximo = static_cast<std::int64_t>(linhas.size());
    TesteFiltro* filtro = preparaFiltro({});
    // Cleared only after the evaluator is built; the worker checks it before each line and returns
    // as soon as it turns true.
    parado = false;
    operacao_ = Operacao::Filtro;
    // Shared so the list outlives the worker lambda and reaches the finish lambda.
    auto mantidos = std::make_shared<std::vector<std::string>>();
    executaEmSegundoPlano(
        this,
        [this, linhas, filtro, mantidos] {
            for (const auto& l : linhas) {
                if (parado.load(std::memory_order_relaxed)) return;
                if (filtro->mantem(l)) mantidos->push_back(l);
                ++progresso_->progresso;
            }
        },
        [this, mantidos, antes = linhas.size()](std::exception_ptr) {
            // The exception pointer is ignored: any early end leaves progress below the line count
            // and counts as cancelled, e.g. 500 of 1000 lines, and memo1 is then left as it was.
            const bool completo = static_cast<std::size_t>(progresso_->progresso.load()) == antes;
            sGauge1->setValue(static_cast<int>(progresso_->progresso.load()));
            if (!completo) {
                defineStatus(QStringLiteral("Filtro cancelado."));
            } else {
                // The kept lines replace the closure; with 1000 lines and 700 kept the label reads
                // "700. Sendo 300 eliminados pelo filtro.".
                Memo4->defineLinhas(paraLista(*mantidos));
                memo1->defineLinhas(Memo4->linhas());
                naoVerificado();
                defineRotulo2(QStringLiteral("%1. Sendo %2 eliminados pelo filtro.")
                                  .arg(mantidos->size())
                                  .arg(antes - mantidos->size()));
                defineStatus(QStringLiteral("Filtro aplicado."));
            }
            // Memo4 is emptied whether the run finished or not.
            Memo4->defineLinhas({});
            sBitBtn4->setEnabled(true);
            concluiFiltro();
            fimComum();
        });
}

void TForm1::mostraEditorFiltros() {
    frmReducao_->show();
    frmReducao_->raise();
    frmReducao_->activateWindow();
}

int TForm1::quantidadeMaximaBilhetes() const { return sSpinEdit1->value(); }

int TForm1::numerosPorBilhete() const { return Edit2->value(); }

// Starts an incremental run: recebeIncremental appends each batch to the hidden closure and
// terminaIncremental shows it again and gives back the commands.
void TForm1::iniciaIncremental() {
    sPageControl1->setCurrentWidget(abaFechamento_);
    memo1->defineLinhas({});
    memo1->setVisible(false);
    painelComandos_->setEnabled(false);
    operacao_ = Operacao::Incremental;
}

void TForm1::recebeIncremental(const std::vector<std::string>& bilhetes, std::size_t total) {
    memo1->acrescenta(paraLista(bilhetes));
    defineRotulo2(QString::number(total));
}

void TForm1::terminaIncremental(std::size_t total) {
    operacao_ = Operacao::Nenhuma;
    // Marks the window idle again, then shows the total and recomputes the value before signalling
    // the end.
    parado = true;
    defineRotulo2(QStringLiteral("%1. Aperte Classificar para remover possiveis duplicidades.").arg(total));
    memo1->setVisible(true);
    painelComandos_->setEnabled(true);
    calculavalor();
    Q_EMIT operacaoConcluida();
}

} // namespace kembra
