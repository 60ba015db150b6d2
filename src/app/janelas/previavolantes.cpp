#include "previavolantes.h"

#include "app/dialogos.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kembra {

namespace {
std::function<void(const PreviaVolantes&)>& observador() {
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
    dialogo_->setWindowTitle(QStringLiteral("Visualizar impressão - %1").arg(impressora_->docName()));
    connect(dialogo_.get(), &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { render::imprime(impressao_, *p); });
}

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
    if (!c.aviso.empty()) dialogos::mensagem(pai, QString::fromStdString(c.aviso));
    if (const std::string aviso = completaMeses(modelo, opcoes); !aviso.empty())
        dialogos::mensagem(pai, QString::fromStdString(aviso));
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
        dialogos::mensagem(pai, QStringLiteral("Impressão não disponível para essta modalidade."));
        return false;
    }
    return imprimeFechamento(pai, *modelo, fechamento, std::move(opcoes));
}

} // namespace kembra
