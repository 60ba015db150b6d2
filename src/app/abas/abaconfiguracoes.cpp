#include "app/abas/abaconfiguracoes.h"

#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/janelas/janelasobre.h"
#include "app/comum/numeros.h"
#include "app/principal/painelcomandos.h"
#include "app/janelas/janelatermo.h"
#include "app/comum/editortexto.h"
#include "core/enderecos.h"
#include "core/validacao.h"
#include "core/versao.h"
#include "platform/configuracoes.h"
#include "platform/downloader.h"
#include "platform/texto.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QUrl>

namespace kembra {

namespace {

// Starts one transfer from the product's web site into Kembra_Results; `fim` gets the local file on success
// or an empty name on failure. The gauge follows the transfer.
void baixaDoSite(QObject* dono, QProgressBar* barra, const Configuracoes& cfg, const std::string& caminho,
                 const QString& arquivo, std::function<void(QString)> fim) {
    auto* d = new TgfglLiteWeightDownLoader(dono);
    d->setUrl(QString::fromStdString(juntaUrl(cfg.enderecoBase(Origem::Site).toStdString(), caminho)));
    d->setDestinationFolder(cfg.pasta(PastaDados::Resultados));
    d->setFilePath(cfg.pasta(PastaDados::Resultados) + QLatin1Char('/') + arquivo);
    d->OnProgress = [barra](qint64 posicao, qint64 maximo, TDownloadStatus, const QString&, const QString&,
                            bool&) {
        if (maximo > 0) {
            barra->setRange(0, 1000);
            barra->setValue(static_cast<int>(posicao * 1000 / maximo));
        }
    };
    d->baixa([d, fim = std::move(fim)](bool sucesso, std::exception_ptr) {
        const QString arquivoLocal = sucesso ? d->FilePath() : QString();
        d->deleteLater();
        fim(arquivoLocal);
    });
}

} // namespace

AbaConfiguracoes::AbaConfiguracoes(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheet3"));
    auto* conteudo = rolagem(this, new QWidget);
    auto* v = new QVBoxLayout(conteudo);
    sCheckBox15 = caixa("sCheckBox15", QStringLiteral("Não limpar fechamento ao gerar ou abrir"));
    Button2 = botao("Button2", QStringLiteral("Limpar"));
    connect(Button2, &QPushButton::clicked, this, &AbaConfiguracoes::limparPedido);
    auto* h = new QHBoxLayout;
    h->addWidget(sCheckBox15);
    h->addWidget(Button2);
    h->addStretch(1);
    v->addLayout(h);
    v->addWidget(montaPrecos());
    v->addWidget(montaGeral());
    Edit3 = campoTexto("Edit3");
    Edit3->setReadOnly(true);
    Edit3->setToolTip(
        QStringLiteral("Resultado do cálculo da probabilidade do critério selecionado para este "
                       "fechamento. Não representa o total de bilhetes que o fechamento vai gerar."));
    auto* prob = new QFormLayout;
    prob->addRow(QStringLiteral("Probabilidade 1 em:"), Edit3);
    v->addLayout(prob);
    Memo4 = new EditorTexto;
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setReadOnly(true);
    Memo4->setVisible(false);
    v->addWidget(Memo4);
    v->addStretch(1);
}

QWidget* AbaConfiguracoes::montaPrecos() {
    auto* caixaPrecos = new QWidget;
    auto* g = new QGridLayout(caixaPrecos);
    g->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (const TModalidade& jogo : modalidades()) {
        if (jogo.preco.campo.empty()) continue;
        auto* grupo = new QGroupBox(qs(jogo.preco.grupo));
        auto* linha = new QHBoxLayout(grupo);
        auto* campoPreco = moeda(std::string(jogo.preco.campo).c_str());
        campoPreco->setValue(jogo.preco.padrao);
        connect(campoPreco, &QDoubleSpinBox::valueChanged, this, &AbaConfiguracoes::precoAlterado);
        linha->addWidget(campoPreco);
        auto* minimo = new QLabel(qs(jogo.preco.minimo));
        minimo->setWordWrap(true);
        linha->addWidget(minimo, 1);
        g->addWidget(grupo, i / 4, i % 4);
        precos_.emplace_back(&jogo, campoPreco);
        ++i;
    }
    return caixaPrecos;
}

QWidget* AbaConfiguracoes::montaGeral() {
    auto* caixaGeral = new QWidget;
    auto* g = new QGridLayout(caixaGeral);
    g->setContentsMargins(0, 0, 0, 0);

    auto* aparencia = new QGroupBox(QStringLiteral("Aparência"));
    auto* fa = new QFormLayout(aparencia);
    sComboBox1 = new QComboBox;
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->setEditable(true);
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24})
        sComboBox1->addItem(QString::number(t));
    sComboBox1->setCurrentText(QStringLiteral("12"));
    connect(sComboBox1->lineEdit(), &QLineEdit::editingFinished, this,
            &AbaConfiguracoes::aplicaTamanhoDaFonte);
    connect(sComboBox1, &QComboBox::activated, this, &AbaConfiguracoes::aplicaTamanhoDaFonte);
    fa->addRow(QStringLiteral("Tamanho da Fonte"), sComboBox1);
    sCheckBox34 = caixa("sCheckBox34", QStringLiteral("Sempre Visível"));
    connect(sCheckBox34, &QCheckBox::toggled, this, &AbaConfiguracoes::sempreVisivelAlterado);
    sCheckBoxTemas = caixa("sCheckBoxTemas", QStringLiteral("Usar borda estendida nos temas"));
    fa->addRow(sCheckBox34);
    fa->addRow(sCheckBoxTemas);
    g->addWidget(aparencia, 0, 0);

    auto* matrizes = new QGroupBox(QStringLiteral("Matrizes"));
    auto* vm = new QVBoxLayout(matrizes);
    sCheckBox17 = caixa("sCheckBox17", QStringLiteral("Salvar a menor matriz encontrada"));
    sCheckBox17->setToolTip(QStringLiteral(
        "As matrizes são salvas no diretório Kembra_Matrizes, servem para evitar o reprocessamento."));
    sCheckBox18 =
        caixa("sCheckBox18", QStringLiteral("Usar a menor matriz encontrada para gerar fechamentos"));
    vm->addWidget(sCheckBox17);
    vm->addWidget(sCheckBox18);
    // Above it a verification estimates by sampling, when the player agrees.
    tempoVerificacao_ = new QSpinBox;
    tempoVerificacao_->setObjectName(QStringLiteral("tempoVerificacao"));
    tempoVerificacao_->setRange(1, 7 * 86400);
    tempoVerificacao_->setSuffix(QStringLiteral(" s"));
    tempoVerificacao_->setValue(60);
    auto* tempo = new QHBoxLayout;
    tempo->addWidget(new QLabel(QStringLiteral("Tempo máximo para verificação completa")));
    tempo->addWidget(tempoVerificacao_);
    tempo->addStretch();
    vm->addLayout(tempo);
    g->addWidget(matrizes, 0, 1);

    auto* rede = new QGroupBox(QStringLiteral("Internet"));
    auto* fr = new QFormLayout(rede);
    sCheckBox20 = caixa("sCheckBox20", QStringLiteral("Usar Proxy para acessar internet"));
    sCheckBox19 = caixa("sCheckBox19", QStringLiteral("Usar CHAVE e SENHA para acessar a internet"));
    Edit81 = campoTexto("Edit81");
    Edit82 = campoTexto("Edit82");
    Edit44 = campoTexto("Edit44");
    Edit81->setEnabled(false);
    Edit82->setEnabled(false);
    connect(sCheckBox20, &QCheckBox::toggled, this, &AbaConfiguracoes::aplicaProxy);
    fr->addRow(sCheckBox20);
    fr->addRow(QStringLiteral("Endereço do servidor Proxy:"), Edit81);
    fr->addRow(QStringLiteral("Porta do Proxy:"), Edit82);
    fr->addRow(sCheckBox19);
    fr->addRow(QStringLiteral("Endereço do Site:"), Edit44);
    g->addWidget(rede, 1, 0);

    auto* programa = new QGroupBox(QStringLiteral("Programa"));
    auto* fp = new QFormLayout(programa);
    Edit4 = campoTexto("Edit4");
    Edit4->setReadOnly(true);
    alterarPastaTrabalho_ = botao("alterarPastaTrabalho", QStringLiteral("Alterar..."));
    connect(alterarPastaTrabalho_, &QPushButton::clicked, this, &AbaConfiguracoes::alteraPastaTrabalho);
    auto* linhaPasta = new QHBoxLayout;
    linhaPasta->addWidget(Edit4, 1);
    linhaPasta->addWidget(alterarPastaTrabalho_);
    fp->addRow(QStringLiteral("Pasta de trabalho:"), linhaPasta);
    sButton17 = botao("sButton17", QStringLiteral("Salvar Configurações"));
    sButton9 = botao("sButton9", QStringLiteral("Termo de uso"));
    sBitBtn12 = botao("sBitBtn12", QStringLiteral("Atualizar versão"));
    sBitBtn2 = botao("sBitBtn2", QStringLiteral("Sobre o KEMBRA"));
    connect(sButton17, &QPushButton::clicked, this, &AbaConfiguracoes::salvarPedido);
    connect(sButton9, &QPushButton::clicked, this, &AbaConfiguracoes::sButton9Click);
    connect(sBitBtn12, &QPushButton::clicked, this, &AbaConfiguracoes::sBitBtn12Click);
    connect(sBitBtn2, &QPushButton::clicked, this, &AbaConfiguracoes::sBitBtn2Click);
    auto* botoes = new QGridLayout;
    botoes->addWidget(sButton17, 0, 0);
    botoes->addWidget(sButton9, 0, 1);
    botoes->addWidget(sBitBtn12, 1, 0);
    botoes->addWidget(sBitBtn2, 1, 1);
    fp->addRow(botoes);
    sWebLabel1 = new QLabel;
    sWebLabel1->setObjectName(QStringLiteral("sWebLabel1"));
    sWebLabel1->setOpenExternalLinks(false);
    connect(sWebLabel1, &QLabel::linkActivated, this,
            [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    fp->addRow(sWebLabel1);
    g->addWidget(programa, 1, 1);
    return caixaGeral;
}

void AbaConfiguracoes::aplicaValidacao(const ResultadoValidacao& r) {
    Edit3->setText(comMilhares(qs(r.probabilidade)));
    Edit3->setCursorPosition(0);
}

double AbaConfiguracoes::preco(const TModalidade& jogo) const {
    for (const auto& [j, campoPreco] : precos_)
        if (j == &jogo) return campoPreco->value();
    return 0;
}

bool AbaConfiguracoes::naoLimpar() const {
    return sCheckBox15->isChecked();
}
void AbaConfiguracoes::desligaNaoLimpar() {
    sCheckBox15->setChecked(false);
}
bool AbaConfiguracoes::salvarMenor() const {
    return sCheckBox17->isChecked();
}
int AbaConfiguracoes::tempoMaximoVerificacao() const {
    return tempoVerificacao_->value();
}
bool AbaConfiguracoes::usarMenor() const {
    return sCheckBox18->isChecked();
}
bool AbaConfiguracoes::sempreVisivel() const {
    return sCheckBox34->isChecked();
}
int AbaConfiguracoes::tamanhoFonte() const {
    return sComboBox1->currentText().toInt();
}

void AbaConfiguracoes::aplicaTamanhoDaFonte() {
    const int t = limitaTamanhoFonte(sComboBox1->currentText());
    sComboBox1->setCurrentText(QString::number(t));
    QFont f = Memo4->font();
    f.setPointSize(t);
    Memo4->setFont(f);
    Q_EMIT tamanhoFonteAlterado(t);
}

void AbaConfiguracoes::aplicaProxy(bool ligado) {
    Edit81->setEnabled(ligado);
    Edit82->setEnabled(ligado);
    kembra::aplicaProxy(ligado, Edit81->text(), Edit82->text());
}

void AbaConfiguracoes::atualizaLinkDoSite() {
    const QString site = Edit44->text().trimmed();
    sWebLabel1->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(site.toHtmlEscaped()));
}

void AbaConfiguracoes::leConfiguracoes(const Configuracoes& c) {
    Edit4->setText(QDir::toNativeSeparators(c.pastaTrabalho()));
    sCheckBox17->setChecked(c.salvarMenorMatriz());
    sCheckBox18->setChecked(c.usarMenorMatriz());
    tempoVerificacao_->setValue(c.tempoMaximoVerificacao());
    Edit81->setText(c.proxyServidor());
    Edit82->setText(c.proxyPorta());
    Edit44->setText(c.site());
    // A user behind a proxy keeps it between runs.
    const bool proxy = c.texto(Chave::Proxy) == QStringLiteral("s");
    sCheckBox20->setChecked(proxy);
    sCheckBox19->setChecked(c.texto(Chave::Proxy_usu) == QStringLiteral("s"));
    aplicaProxy(proxy);
    atualizaLinkDoSite();
    for (const auto& [jogo, campoPreco] : precos_)
        campoPreco->setValue(c.preco(*jogo));
    sComboBox1->setCurrentText(c.tamanhoFonte());
    aplicaTamanhoDaFonte();
    sCheckBoxTemas->setChecked(c.bordasEstendidas());
}

void AbaConfiguracoes::salvaOpcoes(Configuracoes& c) const {
    c.defineOpcoesMatriz(sCheckBox17->isChecked(), sCheckBox18->isChecked());
    c.defineTempoMaximoVerificacao(tempoVerificacao_->value());
    c.defineUsoProxy(sCheckBox20->isChecked(), sCheckBox19->isChecked());
    c.defineProxy(Edit81->text(), Edit82->text());
    c.defineSite(Edit44->text());
    for (const auto& [jogo, campoPreco] : precos_)
        c.definePreco(*jogo, campoPreco->value());
    const_cast<AbaConfiguracoes*>(this)->atualizaLinkDoSite();
}

void AbaConfiguracoes::gravaAoFechar(Configuracoes& c) const {
    c.defineTamanhoFonte(sComboBox1->currentText());
    c.defineBordasEstendidas(sCheckBoxTemas->isChecked());
    c.defineSempreVisivel(sCheckBox34->isChecked());
}

void AbaConfiguracoes::sButton9Click() {
    JanelaTermo termo(this);
    termo.mostraBotoesDeAceite(false);
    termo.exec();
}

void AbaConfiguracoes::sBitBtn2Click() {
    auto* sobre = new JanelaSobre(janela_.configuracoes().pastaTrabalho(), this);
    sobre->setModal(true);
    sobre->show();
}

// The new folder is used from the next start: the pages already read their files from the current one.
void AbaConfiguracoes::alteraPastaTrabalho() {
    Configuracoes& cfg = janela_.configuracoes();
    const QString pasta =
        dialogos::escolhePasta(this, QStringLiteral("Pasta de trabalho"), cfg.pastaTrabalho());
    if (pasta.isEmpty()) return;
    if (!QDir().mkpath(pasta) || !QFileInfo(pasta).isWritable()) {
        dialogos::erro(this, QStringLiteral("Não é possível gravar na pasta %1.").arg(QDir::toNativeSeparators(pasta)));
        return;
    }
    cfg.escolhePastaTrabalho(QDir::cleanPath(pasta));
    if (!cfg.salva()) {
        dialogos::erro(this, QStringLiteral("Não foi possível salvar as configurações em %1.").arg(cfg.local()));
        return;
    }
    dialogos::informacao(this, QStringLiteral("A pasta de trabalho passa a ser %1 a partir da próxima vez que o "
                                              "KEMBRA for aberto.")
                                   .arg(QDir::toNativeSeparators(pasta)));
}

void AbaConfiguracoes::sBitBtn12Click() {
    if (janela_.executor().ocupado()) return;
    sBitBtn12->setEnabled(false);
    Configuracoes& cfg = janela_.configuracoes();
    QProgressBar* barra = janela_.comandos().sGauge1;
    QDir(cfg.pastaTrabalho()).mkpath(nomePasta(PastaDados::Resultados));
    baixaDoSite(this, barra, cfg, caminhoVersao(), QStringLiteral("versao.txt"),
                [this, barra](const QString& arquivo) {
                    janela_.executor().repousaBarra();
                    QStringList linhas;
                    if (arquivo.isEmpty() || !leArquivoTexto(arquivo, linhas)) {
                        terminaVerificacaoDeVersao(QStringLiteral("erro"));
                        return;
                    }
                    QFile::remove(arquivo);
                    std::vector<std::string> texto;
                    for (const QString& l : linhas)
                        texto.push_back(l.toStdString());
                    const auto versao = leVersao(texto);
                    if (!versao) {
                        terminaVerificacaoDeVersao(QStringLiteral("erro"));
                        return;
                    }
                    if (!versao->maisNova) {
                        dialogos::mensagem(this, QString::fromUtf8(kVersaoAtual));
                        terminaVerificacaoDeVersao({});
                        return;
                    }
                    if (!dialogos::confirma(this, QString::fromStdString(versao->pergunta))) {
                        terminaVerificacaoDeVersao({});
                        return;
                    }
                    // The installer is only downloaded: the user opens it from its folder, the program never
                    // runs it.
                    baixaDoSite(
                        this, barra, janela_.configuracoes(), caminhoInstalador(),
                        QStringLiteral("Kit_Instalador_KEMBRA.exe"), [this](const QString& instalador) {
                            if (instalador.isEmpty()) {
                                terminaVerificacaoDeVersao(QStringLiteral("erro"));
                                return;
                            }
                            dialogos::mensagem(
                                this, QStringLiteral("O instalador da nova versão foi baixado em %1. Feche o "
                                                     "KEMBRA e execute-o para atualizar.")
                                          .arg(QDir::toNativeSeparators(instalador)));
                            QDesktopServices::openUrl(
                                QUrl::fromLocalFile(QFileInfo(instalador).absolutePath()));
                            terminaVerificacaoDeVersao({});
                        });
                });
}

void AbaConfiguracoes::terminaVerificacaoDeVersao(const QString& erro) {
    if (!erro.isEmpty())
        dialogos::mensagem(this, QString::fromStdString(mensagemErroVersao(hostDe(
                                     janela_.configuracoes().enderecoBase(Origem::Site).toStdString()))));
    janela_.executor().repousaBarra();
    sBitBtn12->setEnabled(true);
    Q_EMIT verificacaoDeVersaoConcluida();
}

} // namespace kembra
