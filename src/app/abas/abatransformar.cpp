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
    sBitBtn29 =
        botao("sBitBtn29", QStringLiteral("Transformar"),
              QStringLiteral("Transforma o jogo desta tela em outra garantia. Experimente reduzir o valor "
                             "do campo \"Garantia pretendida\" e execute este botão. Só use para jogos "
                             "completos e filtrados, não use em fechamentos."));
    sBitBtn30 = botao("sBitBtn30", QStringLiteral("Transferir"),
                      QStringLiteral("Transfere todo o conteúdo do campo abaixo para a guia Fechamento."));
    sLabel16 = rotulo("sLabel16", QString());
    h->addWidget(sBitBtn29);
    h->addWidget(sBitBtn30);
    h->addWidget(sLabel16);
    h->addStretch(1);
    v->addLayout(h);
    sMemo2 = new EditorTexto;
    sMemo2->setObjectName(QStringLiteral("sMemo2"));
    v->addWidget(sMemo2, 1);
    mostraTotal(0);
    connect(sBitBtn29, &QPushButton::clicked, this, &AbaTransformar::sBitBtn29Click);
    connect(sBitBtn30, &QPushButton::clicked, this, &AbaTransformar::sBitBtn30Click);
}

void AbaTransformar::mostraTotal(std::size_t n) {
    sLabel16->setText(QStringLiteral("Total: ") +
                      QLocale(QLocale::Portuguese, QLocale::Brazil).toString(static_cast<qulonglong>(n)));
}

void AbaTransformar::sBitBtn29Click() {
    Executor& ex = janela_.executor();
    if (ex.ocupado()) return;
    sMemo2->defineLinhas({});
    lidas_ = 0;
    mantidas_ = 0;
    auto resultado = std::make_shared<std::vector<std::string>>();
    const double total = janela_.fechamento().contaLinhas();
    Executor::Operacao op;
    std::vector<QWidget*> travar = janela_.controlesDeOperacao();
    travar.push_back(sBitBtn29);
    travar.push_back(sBitBtn30);
    op.travar = std::move(travar);
    op.ocultar = {sMemo2};
    op.tarefa = [this, linhas = deLista(janela_.fechamento().linhas()), g = janela_.criterio().garantia,
                 resultado, &parado = ex.parado()] {
        *resultado = transforma(linhas, g, parado, [this](std::size_t lidas, std::size_t mantidas) {
            lidas_ = lidas;
            mantidas_ = mantidas;
        });
    };
    op.tique = [this, total] {
        mostraTotal(mantidas_);
        return Avanco{static_cast<double>(lidas_.load()), total};
    };
    op.fim = [this, resultado](std::exception_ptr) {
        sMemo2->defineLinhas(paraLista(*resultado));
        mostraTotal(resultado->size());
    };
    ex.inicia(std::move(op));
}

void AbaTransformar::sBitBtn30Click() {
    if (janela_.executor().ocupado()) return;
    janela_.fechamento().defineLinhas(sMemo2->linhas());
    janela_.naoVerificado();
    janela_.calculavalor();
    janela_.mostraFechamento();
    janela_.defineRotulo2(QString::number(janela_.fechamento().contaLinhas()) +
                          QStringLiteral(" bilhete(s) na tela de fechamento"));
}

} // namespace kembra
