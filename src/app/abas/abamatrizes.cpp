#include "app/abas/abamatrizes.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/principal/filtrojanela.h"
#include "app/comum/numeros.h"
#include "app/principal/painelcomandos.h"
#include "app/comum/editortexto.h"
#include "core/cobertura.h"
#include "core/enderecos.h"
#include "core/geracao.h"
#include "core/matriz.h"
#include "core/validacao.h"
#include "platform/baixamatriz.h"
#include "platform/bibliotecamatrizes.h"
#include "platform/configuracoes.h"
#include "platform/texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include <memory>
#include <optional>

namespace kembra {

AbaMatrizes::AbaMatrizes(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheetMatrizes"));
    auto* v = new QVBoxLayout(this);

    auto* biblioteca = new QGroupBox(QStringLiteral("Matrizes armazenadas"));
    auto* f = new QFormLayout(biblioteca);
    sComboBox3 = new QComboBox;
    sComboBox3->setObjectName(QStringLiteral("sComboBox3"));
    sComboBox3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sComboBox3->setMinimumContentsLength(24);
    f->addRow(QStringLiteral("Selecione a matriz:"), sComboBox3);
    sLabel46 = rotulo("sLabel46", QStringLiteral("0"));
    f->addRow(QStringLiteral("Total de matrizes:"), sLabel46);
    sLabel51 = rotulo("sLabel51", {});
    f->addRow(QStringLiteral("Pasta atual:"), sLabel51);
    auto* botoes = new QHBoxLayout;
    sButton38 = botao("sButton38", QStringLiteral("Atualiza"));
    sBitBtn5 = botao(
        "sBitBtn5", QStringLiteral("Alterar pasta"),
        QStringLiteral("Altera a pasta onde se localizam as matrizes que serão utilizadas pelo sistema"));
    sButton27 = botao("sButton27", QStringLiteral("Baixar Matriz"));
    sBitBtn7 = botao("sBitBtn7", QStringLiteral("Parar download"));
    sBitBtn7->setEnabled(false);
    for (QPushButton* b : {sButton38, sBitBtn5, sButton27, sBitBtn7})
        botoes->addWidget(b);
    botoes->addStretch(1);
    f->addRow(botoes);
    sSlider3 = caixa("sSlider3", QStringLiteral("Salvar matriz"));
    f->addRow(sSlider3);
    v->addWidget(biblioteca);

    sTabSheet19 = new QGroupBox(QStringLiteral("Fechamento em série"));
    sTabSheet19->setObjectName(QStringLiteral("sTabSheet19"));
    auto* s = new QVBoxLayout(sTabSheet19);
    sMemo1 = new EditorTexto;
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    sMemo1->setMinimumHeight(80);
    s->addWidget(sMemo1, 1);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Quantidade de números:")));
    sLabel48 = rotulo("sLabel48", QStringLiteral("0"));
    linha->addWidget(sLabel48);
    linha->addStretch(1);
    sButton39 = botao("sButton39", QStringLiteral("Abrir Matriz"));
    sButton40 = botao("sButton40", QStringLiteral("Gerar"));
    linha->addWidget(sButton39);
    linha->addWidget(sButton40);
    s->addLayout(linha);
    v->addWidget(sTabSheet19, 1);

    baixaMatriz_ = new TBaixaMatriz(this);
    connect(sComboBox3, &QComboBox::activated, this, &AbaMatrizes::sComboBox3Click);
    connect(sButton38, &QPushButton::clicked, this, &AbaMatrizes::sButton38Click);
    connect(sBitBtn5, &QPushButton::clicked, this, &AbaMatrizes::sBitBtn5Click);
    connect(sButton27, &QPushButton::clicked, this, &AbaMatrizes::sButton27Click);
    connect(sBitBtn7, &QPushButton::clicked, this, [this] { baixaMatriz_->cancela(); });
    connect(sButton39, &QPushButton::clicked, this, &AbaMatrizes::sButton39Click);
    connect(sButton40, &QPushButton::clicked, this, &AbaMatrizes::sButton40Click);
}

QString AbaMatrizes::FileNameMatriz() const {
    return janela_.pastaMatrizes() + QLatin1Char('/') + qs(nomeMatriz(janela_.criterio()));
}

void AbaMatrizes::cargamatrizes() {
    const QString pasta = janela_.pastaMatrizes();
    if (pasta.isEmpty()) return;
    sLabel51->setText(QDir(pasta).dirName());
    sLabel51->setToolTip(QDir::toNativeSeparators(pasta));
    // The player's folder together with the installed library.
    const ListaMatrizes l = kembra::cargamatrizes(nomesMatrizes(pasta, pastaBibliotecaMatrizes()), janela_.modalidade(),
                                                  janela_.seletor().universo(), janela_.criterio().fixo);
    sComboBox3->clear();
    for (const auto& e : l.entradas)
        sComboBox3->addItem(qs(e));
    sLabel46->setText(comMilhares(qs(l.total)));
    if (!l.erro.empty()) dialogos::mensagem(this, qs(l.erro));
}

void AbaMatrizes::sComboBox3Click() {
    if (janela_.executor().ocupado() || sComboBox3->currentIndex() < 0) return;
    const auto c = criterioDaEntrada(sComboBox3->currentText().toStdString(), janela_.criterio());
    if (!c) return;
    janela_.defineCriterio(*c);
    janela_.testecampos();
    janela_.ligaUsarMenor();
    janela_.defineSimulacao(ajustaSimulacao(janela_.criterio().apostar, janela_.simulacao()));
}

void AbaMatrizes::sButton38Click() {
    if (!janela_.executor().ocupado()) cargamatrizes();
}

void AbaMatrizes::sBitBtn5Click() {
    const QString pasta =
        dialogos::escolhePasta(this, QStringLiteral("Pasta das matrizes"), janela_.pastaMatrizes());
    if (pasta.isEmpty()) return;
    janela_.definePastaMatrizes(pasta);
    cargamatrizes();
    janela_.testecampos();
}

void AbaMatrizes::gravaMatrizDoFechamento() {
    Executor& executor = janela_.executor();
    const QString arquivo = FileNameMatriz();
    struct GravacaoDoFechamento {
        std::vector<std::string> fechamento;
        TCriterio criterio;
        std::vector<std::string> tabelavariaveis;
        std::optional<std::string> recusa;
        ResultadoGravacao r;
    };
    auto g = std::make_shared<GravacaoDoFechamento>();
    g->fechamento = deLista(janela_.fechamento().linhas());
    g->criterio = janela_.criterio();
    g->tabelavariaveis = janela_.seletor().tabelavariaveis();
    Executor::Operacao op;
    op.travar = {sComboBox3, sButton38, sBitBtn5, sButton39, sButton40};
    // Checking every m-set can take seconds: on the worker, and Parar refuses the save.
    op.tarefa = [g, arquivo, &parado = executor.parado()] {
        // A closure that misses a draw of its criterion is never stored as a matrix.
        g->recusa = recusaFechamentoComoMatriz(g->fechamento, g->criterio, g->tabelavariaveis, &parado);
        if (g->recusa) return;
        g->r = gravamatriz(g->fechamento, g->criterio, g->tabelavariaveis,
                           QDir::toNativeSeparators(arquivo).toStdString(),
                           [&arquivo](const std::vector<std::string>& linhas) {
                               return gravaArquivoTexto(arquivo, paraLista(linhas));
                           });
    };
    op.fim = [this, g](std::exception_ptr falha) {
        if (falha) {
            janela_.defineStatus(QStringLiteral("Matriz não gravada: ocorreu um erro ao conferir a garantia."));
            return;
        }
        if (g->recusa) {
            janela_.defineStatus(qs(*g->recusa));
            return;
        }
        janela_.defineStatus(qs(g->r.status));
        if (g->r.status == kMensagemMatrizNaoSalva) dialogos::mensagem(this, qs(g->r.status));
        if (g->r.salva) {
            cargamatrizes();
            janela_.testecampos();
        }
    };
    if (executor.inicia(std::move(op))) janela_.defineStatus(QString::fromUtf8(kMensagemAnalisandoMatriz));
}

void AbaMatrizes::sButton27Click() {
    if (janela_.executor().ocupado() || baixaMatriz_->emAndamento()) {
        dialogos::mensagem(this, QStringLiteral("Aperte PARAR antes."));
        return;
    }
    sBitBtn7->setEnabled(true);
    sButton27->setEnabled(false);
    baixaMatriz_->inicia(janela_.configuracoes().enderecoBase(Origem::Site),
                         qs(nomeMatriz(janela_.criterio())), janela_.pastaMatrizes(),
                         [this](const ResultadoBaixaMatriz& r) {
                             dialogos::mensagem(this, r.mensagem);
                             if (r.sucesso) janela_.testecampos();
                             sBitBtn7->setEnabled(false);
                             sButton27->setEnabled(true);
                             cargamatrizes();
                             Q_EMIT downloadConcluido();
                         });
}

void AbaMatrizes::sButton39Click() {
    if (janela_.executor().ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder abrir um fechamento."));
        return;
    }
    const QStringList arquivos = dialogos::abreArquivos(
        this, QStringLiteral("Abrir Matriz"), QStringLiteral("Arquivos de texto (*.txt);;Todos (*)"));
    if (arquivos.isEmpty()) return;
    const int apostar = janela_.criterio().apostar;
    sMemo1->defineLinhas({});
    sLabel48->setText(QString::number(apostar));
    janela_.defineStatus(QStringLiteral("Abrindo arquivo. Aguarde!"));
    QStringList conjuntos;
    for (const QString& a : arquivos) {
        QStringList linhas;
        if (!leArquivoTexto(a, linhas)) continue;
        conjuntos << paraLista(leConjuntosSerie(deLista(linhas), apostar));
        janela_.defineStatus(
            QStringLiteral("Arquivo aberto com %1 registros").arg(contagem(conjuntos.size())));
    }
    sMemo1->defineLinhas(conjuntos);
    janela_.testecampos();
}

void AbaMatrizes::sButton40Click() {
    Executor& executor = janela_.executor();
    if (executor.ocupado()) return;
    // Each refusal says why: the button is no silent no-op.
    if (sMemo1->contaLinhas() == 0) {
        janela_.defineStatus(
            QStringLiteral("Abra antes uma matriz com \"Abrir Matriz\" para gerar em série."));
        return;
    }
    if (sLabel48->text().toInt() != janela_.criterio().apostar) {
        janela_.defineStatus(
            QStringLiteral("A matriz aberta é de %1 números; o total de números a cercar é %2.")
                .arg(sLabel48->text())
                .arg(janela_.criterio().apostar));
        return;
    }
    if (janela_.menorMatriz() == 0) {
        janela_.defineStatus(QStringLiteral("Nenhuma matriz menor registrada para gerar em série."));
        return;
    }
    QStringList matriz;
    if (!leArquivoTexto(FileNameMatriz(), matriz)) {
        janela_.defineStatus(QString::fromUtf8(kMensagemErroSerie));
        return;
    }
    EditorTexto& memo1 = janela_.fechamento();
    if (!janela_.opcoes().naoLimpar) memo1.defineLinhas({});
    janela_.ligaUsarMenor();
    janela_.defineStatus(QString::fromUtf8(kMensagemGerandoSerie));
    auto progresso = std::make_shared<ProgressoGeracao>();
    progresso->linhas = static_cast<std::size_t>(memo1.contaLinhas());
    // The series filters with the snapshot taken by the last operation.
    const bool filtroAtivo = janela_.comandos().sSlider5->isChecked();
    TesteFiltro* filtro =
        filtroAtivo ? janela_.filtro().prepara(janela_.seletor().universo(), janela_.criterio().marcado,
                                               executor.parado(), deLista(memo1.linhas()))
                    : nullptr;
    auto resultado = std::make_shared<ResultadoSerie>();
    const auto drena = [this, progresso] { janela_.fechamento().acrescenta(paraLista(progresso->retira())); };
    Executor::Operacao op;
    op.travar = janela_.controlesDeOperacao();
    op.ocultar = {&memo1};
    op.tarefa = [conjuntos = deLista(sMemo1->linhas()), linhas = deLista(matriz),
                 marcado = janela_.criterio().marcado, filtro, resultado, progresso,
                 &parado = executor.parado()] {
        *resultado = fechamentoSerie(conjuntos, linhas, marcado, filtro, parado, *progresso);
    };
    op.tique = [this, drena, progresso, total = static_cast<double>(sMemo1->contaLinhas())] {
        drena();
        janela_.defineRotulo2(QString::number(janela_.fechamento().contaLinhas()));
        return Avanco{static_cast<double>(progresso->progresso.load()), total};
    };
    op.fim = [this, drena, resultado, progresso, filtroAtivo](std::exception_ptr falha) {
        drena();
        janela_.defineStatus(falha ? QString::fromUtf8(kMensagemErroSerie) : qs(resultado->status));
        janela_.defineRotulo2(
            qs(textoEnumeracaoFinal(static_cast<std::size_t>(janela_.fechamento().contaLinhas()), filtroAtivo,
                                    progresso->descartes)));
    };
    executor.inicia(std::move(op));
}

} // namespace kembra
