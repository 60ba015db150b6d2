/*
 * Builds the print preview of a closure. The slips are laid out once in the constructor, a
 * high-resolution printer takes its page layout from them, and the preview dialog repaints from
 * that same layout on each request. imprimeFechamento runs the print checks first, stops on a
 * refusal and shows any warnings. It then either opens the preview modally or hands it to the hook
 * set by observaPrevias.
 */
#include "app/janelas/previavolantes.h"

#include "app/comum/dialogos.h"
#include "core/catalogo.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace kembra {

namespace {
// "Visualizar impressão - Mega-Sena, Modelo 2018": the game and the model as the print tab names them.
QString tituloDaPrevia(const TVolante& modelo) {
    QString jogo;
    // A game code the catalog knows uses its name; the three side-game codes get fixed names, and
    // any other code is shown as is.
    if (const TModalidade* m = porCodigo(modelo.jogo))
        jogo = QString::fromUtf8(m->nome.data(), static_cast<qsizetype>(m->nome.size()));
    else if (modelo.jogo == "SS")
        jogo = QStringLiteral("Super Sete");
    else if (modelo.jogo == "LG")
        jogo = QStringLiteral("Lotogol");
    else if (modelo.jogo == "LT")
        jogo = QStringLiteral("Loteca");
    else
        jogo = QString::fromStdString(modelo.jogo);
    if (!modelo.botao.empty()) jogo += QStringLiteral(", ") + QString::fromStdString(modelo.botao);
    return QStringLiteral("Visualizar impressão - %1").arg(jogo);
}

std::function<void(const PreviaVolantes&)>& observador() {
    // One hook for the whole program; assigning an empty function brings back the modal preview.
    static std::function<void(const PreviaVolantes&)> f;
    return f;
}
} // namespace

void observaPrevias(std::function<void(const PreviaVolantes&)> f) {
    observador() = std::move(f);
}

PreviaVolantes::PreviaVolantes(const TVolante& modelo, std::vector<std::string> fechamento,
                               const OpcoesImpressao& opcoes, QWidget* pai)
    : fechamento_(std::move(fechamento)), impressao_(render::preparaImpressao(modelo, fechamento_, opcoes)),
      impressora_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    impressora_->setDocName(QString::fromStdString(modelo.tituloTrabalho));
    impressora_->setFullPage(true);
    impressora_->setPageLayout(render::layoutDaPagina(impressao_));
    dialogo_ = std::make_unique<QPrintPreviewDialog>(impressora_.get(), pai);
    dialogo_->setWindowTitle(tituloDaPrevia(modelo));
    // The whole page in sight from the start, in a window that fits a 1366 x 728 screen.
    dialogo_->resize(1000, 680);
    if (auto* previa = dialogo_->findChild<QPrintPreviewWidget*>())
        previa->setZoomMode(QPrintPreviewWidget::FitInView);
    connect(dialogo_.get(), &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { render::imprime(impressao_, *p); });
}

// Defined here, where QPrinter and QPrintPreviewDialog are complete types, as unique_ptr needs in
// order to delete them.
PreviaVolantes::~PreviaVolantes() = default;

int PreviaVolantes::exec() {
    return dialogo_->exec();
}

bool imprimeFechamento(QWidget* pai, const TVolante& modelo, const std::vector<std::string>& fechamento,
                       OpcoesImpressao opcoes) {
    const ConferenciaImpressao c = confereImpressao(modelo, fechamento, opcoes);
    if (!c.recusa.empty()) {
        dialogos::mensagem(pai, QString::fromStdString(c.recusa));
        return false;
    }
    // Warnings, unlike refusals, let printing go on.
    if (!c.aviso.empty()) dialogos::mensagem(pai, QString::fromStdString(c.aviso));
    if (const std::string aviso = completaMeses(modelo, opcoes); !aviso.empty())
        dialogos::mensagem(pai, QString::fromStdString(aviso));
    // The preview lives on the stack only until the hook returns or the dialog is closed.
    PreviaVolantes previa(modelo, fechamento, opcoes, pai);
    if (observador())
        observador()(previa);
    else
        previa.exec();
    return true;
}

bool imprimeFechamento(QWidget* pai, std::string_view jogo, int botao,
                       const std::vector<std::string>& fechamento, OpcoesImpressao opcoes) {
    const TVolante* modelo = volanteDoJogo(jogo, botao);
    if (!modelo) {
        dialogos::mensagem(pai, QStringLiteral("Impressão não disponível para esta modalidade."));
        return false;
    }
    return imprimeFechamento(pai, *modelo, fechamento, std::move(opcoes));
}

} // namespace kembra
