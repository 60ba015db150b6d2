/*
 * Builds the settings page of the main window: a grid of ticket-price fields, plus groups for
 * appearance, matrices, internet and the program folder and commands, and a read-only probability
 * field. leConfiguracoes copies a Configuracoes into the widgets and then reapplies the proxy, the
 * site link and the font size. salvaOpcoes writes the options saved on request back into a
 * Configuracoes, and gravaAoFechar writes the appearance options kept at closing. Other pages read
 * the current values through accessors, and signals report button presses and changes. The version
 * check chains two downloads through baixaDoSite, and each outcome of its callbacks ends in
 * terminaVerificacaoDeVersao.
 */
#include "app/abas/abaconfiguracoes.h"

#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/janelas/janelasobre.h"
#include "app/comum/numeros.h"
#include "app/janelas/janelatermo.h"
#include "app/comum/editortexto.h"
#include "core/enderecos.h"
#include "core/validacao.h"
#include "core/versao.h"
#include "platform/configuracoes.h"
#include "platform/download.h"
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
    // Parented to `dono`, and scheduled for deletion only inside its own completion callback, so
    // it stays alive for the whole transfer.
    auto* d = new Download(dono);
    d->defineUrl(QString::fromStdString(juntaUrl(cfg.enderecoBase(Origem::Site).toStdString(), caminho)));
    // The target lives in the results folder, which the caller must have created beforehand
    // (verificaVersao does so).
    d->defineArquivo(cfg.pasta(PastaDados::Resultados) + QLatin1Char('/') + arquivo);
    QObject::connect(d, &Download::avancou, barra, [barra](qint64 recebidos, qint64 total) {
        // An unknown size (total 0 or less) leaves the gauge untouched, which also avoids dividing
        // by zero.
        if (total > 0) {
            // The range is per mille, so a 3 000 000 of 12 000 000 byte transfer sets the value to
            // 250.
            barra->setRange(0, 1000);
            barra->setValue(static_cast<int>(recebidos * 1000 / total));
        }
    });
    d->baixa([d, fim = std::move(fim)](bool sucesso) {
        // The name is read before deleteLater; deletion is deferred to the event loop, so `d` is
        // still valid here and `fim` may run without it.
        const QString arquivoLocal = sucesso ? d->arquivo() : QString();
        d->deleteLater();
        fim(arquivoLocal);
    });
}

} // namespace

// Everything sits in a scrolled widget so the groups stay reachable on small windows.
AbaConfiguracoes::AbaConfiguracoes(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheet3"));
    auto* conteudo = rolagem(this, new QWidget);
    auto* v = new QVBoxLayout(conteudo);
    naoLimpar_ = caixa("sCheckBox15", QStringLiteral("Não limpar fechamento ao gerar ou abrir"));
    limpar_ = botao("Button2", QStringLiteral("Limpar"));
    connect(limpar_, &QPushButton::clicked, this, &AbaConfiguracoes::limparPedido);
    auto* h = new QHBoxLayout;
    h->addWidget(naoLimpar_);
    h->addWidget(limpar_);
    h->addStretch(1);
    v->addLayout(h);
    v->addWidget(montaPrecos());
    v->addWidget(montaGeral());
    // Filled only by aplicaValidacao; the user never edits it.
    probabilidade_ = campoTexto("Edit3");
    probabilidade_->setReadOnly(true);
    probabilidade_->setToolTip(
        QStringLiteral("Resultado do cálculo da probabilidade do critério selecionado para este "
                       "fechamento. Não representa o total de bilhetes que o fechamento vai gerar."));
    auto* prob = new QFormLayout;
    prob->addRow(QStringLiteral("Probabilidade 1 em:"), probabilidade_);
    v->addLayout(prob);
    // Hidden and read-only; aplicaTamanhoDaFonte changes its font together with the size emitted
    // to the window.
    rascunho_ = new EditorTexto;
    rascunho_->setObjectName(QStringLiteral("Memo4"));
    rascunho_->setReadOnly(true);
    rascunho_->setVisible(false);
    v->addWidget(rascunho_);
    v->addStretch(1);
}

// Games whose price field name is empty get no field. `i` counts only the games that were placed,
// so the grid has four columns; the sixth placed game (i = 5) lands at row 1, column 1.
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
        // Every change, including those made by leConfiguracoes, emits precoAlterado.
        connect(campoPreco, &QDoubleSpinBox::valueChanged, this, &AbaConfiguracoes::precoAlterado);
        linha->addWidget(campoPreco);
        auto* minimo = new QLabel(qs(jogo.preco.minimo));
        minimo->setWordWrap(true);
        linha->addWidget(minimo, 1);
        g->addWidget(grupo, i / 4, i % 4);
        // The game is kept by address, and preco() later matches by that address.
        precos_.emplace_back(&jogo, campoPreco);
        ++i;
    }
    return caixaPrecos;
}

// Four groups on a 2×2 grid: appearance (0,0), matrices (0,1), internet (1,0), program (1,1).
QWidget* AbaConfiguracoes::montaGeral() {
    auto* caixaGeral = new QWidget;
    auto* g = new QGridLayout(caixaGeral);
    g->setContentsMargins(0, 0, 0, 0);

    auto* aparencia = new QGroupBox(QStringLiteral("Aparência"));
    auto* fa = new QFormLayout(aparencia);
    tamanhoFonte_ = new QComboBox;
    tamanhoFonte_->setObjectName(QStringLiteral("sComboBox1"));
    // Editable so any size can be typed. Both a finished edit and a picked item go to
    // aplicaTamanhoDaFonte, which clamps the value and writes it back.
    tamanhoFonte_->setEditable(true);
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24})
        tamanhoFonte_->addItem(QString::number(t));
    tamanhoFonte_->setCurrentText(QStringLiteral("12"));
    connect(tamanhoFonte_->lineEdit(), &QLineEdit::editingFinished, this,
            &AbaConfiguracoes::aplicaTamanhoDaFonte);
    connect(tamanhoFonte_, &QComboBox::activated, this, &AbaConfiguracoes::aplicaTamanhoDaFonte);
    fa->addRow(QStringLiteral("Tamanho da Fonte"), tamanhoFonte_);
    sempreVisivel_ = caixa("sCheckBox34", QStringLiteral("Sempre Visível"));
    connect(sempreVisivel_, &QCheckBox::toggled, this, &AbaConfiguracoes::sempreVisivelAlterado);
    bordasEstendidas_ = caixa("sCheckBoxTemas", QStringLiteral("Usar borda estendida nos temas"));
    fa->addRow(sempreVisivel_);
    fa->addRow(bordasEstendidas_);
    g->addWidget(aparencia, 0, 0);

    auto* matrizes = new QGroupBox(QStringLiteral("Matrizes"));
    auto* vm = new QVBoxLayout(matrizes);
    salvarMenor_ = caixa("sCheckBox17", QStringLiteral("Salvar a menor matriz encontrada"));
    salvarMenor_->setToolTip(QStringLiteral(
        "As matrizes são salvas no diretório Kembra_Matrizes, servem para evitar o reprocessamento."));
    usarMenor_ =
        caixa("sCheckBox18", QStringLiteral("Usar a menor matriz encontrada para gerar fechamentos"));
    vm->addWidget(salvarMenor_);
    vm->addWidget(usarMenor_);
    // Above it a verification estimates by sampling, when the player agrees.
    tempoVerificacao_ = new QSpinBox;
    tempoVerificacao_->setObjectName(QStringLiteral("tempoVerificacao"));
    // From 1 second to 7 days (604 800 s), starting at 60.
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
    usarProxy_ = caixa("sCheckBox20", QStringLiteral("Usar Proxy para acessar internet"));
    proxyComSenha_ = caixa("sCheckBox19", QStringLiteral("Usar CHAVE e SENHA para acessar a internet"));
    servidorProxy_ = campoTexto("Edit81");
    portaProxy_ = campoTexto("Edit82");
    site_ = campoTexto("Edit44");
    // Disabled until the proxy box is checked; aplicaProxy switches them together with the box.
    servidorProxy_->setEnabled(false);
    portaProxy_->setEnabled(false);
    connect(usarProxy_, &QCheckBox::toggled, this, &AbaConfiguracoes::aplicaProxy);
    fr->addRow(usarProxy_);
    fr->addRow(QStringLiteral("Endereço do servidor Proxy:"), servidorProxy_);
    fr->addRow(QStringLiteral("Porta do Proxy:"), portaProxy_);
    fr->addRow(proxyComSenha_);
    fr->addRow(QStringLiteral("Endereço do Site:"), site_);
    g->addWidget(rede, 1, 0);

    auto* programa = new QGroupBox(QStringLiteral("Programa"));
    auto* fp = new QFormLayout(programa);
    pastaTrabalho_ = campoTexto("Edit4");
    pastaTrabalho_->setReadOnly(true);
    alterarPastaTrabalho_ = botao("alterarPastaTrabalho", QStringLiteral("Alterar..."));
    connect(alterarPastaTrabalho_, &QPushButton::clicked, this, &AbaConfiguracoes::alteraPastaTrabalho);
    auto* linhaPasta = new QHBoxLayout;
    linhaPasta->addWidget(pastaTrabalho_, 1);
    linhaPasta->addWidget(alterarPastaTrabalho_);
    fp->addRow(QStringLiteral("Pasta de trabalho:"), linhaPasta);
    salvar_ = botao("sButton17", QStringLiteral("Salvar Configurações"));
    termoDeUso_ = botao("sButton9", QStringLiteral("Termo de uso"));
    atualizarVersao_ = botao("sBitBtn12", QStringLiteral("Atualizar versão"));
    sobre_ = botao("sBitBtn2", QStringLiteral("Sobre o KEMBRA"));
    connect(salvar_, &QPushButton::clicked, this, &AbaConfiguracoes::salvarPedido);
    connect(termoDeUso_, &QPushButton::clicked, this, &AbaConfiguracoes::mostraTermo);
    connect(atualizarVersao_, &QPushButton::clicked, this, &AbaConfiguracoes::verificaVersao);
    connect(sobre_, &QPushButton::clicked, this, &AbaConfiguracoes::mostraSobre);
    auto* botoes = new QGridLayout;
    botoes->addWidget(salvar_, 0, 0);
    botoes->addWidget(termoDeUso_, 0, 1);
    botoes->addWidget(atualizarVersao_, 1, 0);
    botoes->addWidget(sobre_, 1, 1);
    fp->addRow(botoes);
    linkSite_ = new QLabel;
    linkSite_->setObjectName(QStringLiteral("sWebLabel1"));
    // Clicks are handled by the lambda below, which opens the link with the desktop's default
    // handler.
    linkSite_->setOpenExternalLinks(false);
    connect(linkSite_, &QLabel::linkActivated, this,
            [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    fp->addRow(linkSite_);
    g->addWidget(programa, 1, 1);
    return caixaGeral;
}

// The number is grouped into thousands, and the cursor goes to 0 so a long value shows from its
// first digit.
void AbaConfiguracoes::aplicaValidacao(const ResultadoValidacao& r) {
    probabilidade_->setText(comMilhares(qs(r.probabilidade)));
    probabilidade_->setCursorPosition(0);
}

// Linear search by object identity: a copy of a TModalidade does not match, and a game without a
// price field yields 0.
double AbaConfiguracoes::preco(const TModalidade& jogo) const {
    for (const auto& [j, campoPreco] : precos_)
        if (j == &jogo) return campoPreco->value();
    return 0;
}

bool AbaConfiguracoes::naoLimpar() const {
    return naoLimpar_->isChecked();
}
void AbaConfiguracoes::desligaNaoLimpar() {
    naoLimpar_->setChecked(false);
}
bool AbaConfiguracoes::salvarMenor() const {
    return salvarMenor_->isChecked();
}
int AbaConfiguracoes::tempoMaximoVerificacao() const {
    return tempoVerificacao_->value();
}
bool AbaConfiguracoes::usarMenor() const {
    return usarMenor_->isChecked();
}
bool AbaConfiguracoes::sempreVisivel() const {
    return sempreVisivel_->isChecked();
}
// Reads the text as it stands; toInt gives 0 for non-numeric text, which aplicaTamanhoDaFonte
// replaces with a clamped value once editing ends.
int AbaConfiguracoes::tamanhoFonte() const {
    return tamanhoFonte_->currentText().toInt();
}

void AbaConfiguracoes::aplicaTamanhoDaFonte() {
    // The clamped value is written back so the combo shows the size actually applied, then the
    // editor font and listeners follow.
    const int t = limitaTamanhoFonte(tamanhoFonte_->currentText());
    tamanhoFonte_->setCurrentText(QString::number(t));
    QFont f = rascunho_->font();
    f.setPointSize(t);
    rascunho_->setFont(f);
    Q_EMIT tamanhoFonteAlterado(t);
}

// The namespace qualifier is needed: the unqualified name would find this member and call it
// again.
void AbaConfiguracoes::aplicaProxy(bool ligado) {
    servidorProxy_->setEnabled(ligado);
    portaProxy_->setEnabled(ligado);
    kembra::aplicaProxy(ligado, servidorProxy_->text(), portaProxy_->text());
}

void AbaConfiguracoes::atualizaLinkDoSite() {
    const QString site = site_->text().trimmed();
    // The trimmed address is HTML-escaped for both the href and the visible text, so characters
    // such as `<` or `"` cannot break the markup.
    linkSite_->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(site.toHtmlEscaped()));
}

// Order matters: the server, port and site texts are set before aplicaProxy and atualizaLinkDoSite
// read them, and the font text is set before aplicaTamanhoDaFonte clamps it.
void AbaConfiguracoes::leConfiguracoes(const Configuracoes& c) {
    pastaTrabalho_->setText(QDir::toNativeSeparators(c.pastaTrabalho()));
    salvarMenor_->setChecked(c.salvarMenorMatriz());
    usarMenor_->setChecked(c.usarMenorMatriz());
    tempoVerificacao_->setValue(c.tempoMaximoVerificacao());
    servidorProxy_->setText(c.proxyServidor());
    portaProxy_->setText(c.proxyPorta());
    site_->setText(c.site());
    // A user behind a proxy keeps it between runs.
    const bool proxy = c.texto(Chave::Proxy) == QStringLiteral("s");
    // This fires toggled only when the state changes; the explicit aplicaProxy call below covers a
    // loaded state equal to the current one.
    usarProxy_->setChecked(proxy);
    proxyComSenha_->setChecked(c.texto(Chave::Proxy_usu) == QStringLiteral("s"));
    aplicaProxy(proxy);
    atualizaLinkDoSite();
    // Each value that changes emits precoAlterado through the connection made in montaPrecos.
    for (const auto& [jogo, campoPreco] : precos_)
        campoPreco->setValue(c.preco(*jogo));
    tamanhoFonte_->setCurrentText(c.tamanhoFonte());
    aplicaTamanhoDaFonte();
    bordasEstendidas_->setChecked(c.bordasEstendidas());
}

// Only updates `c` in memory; font, borders and "Sempre Visível" are left to gravaAoFechar.
void AbaConfiguracoes::salvaOpcoes(Configuracoes& c) const {
    c.defineOpcoesMatriz(salvarMenor_->isChecked(), usarMenor_->isChecked());
    c.defineTempoMaximoVerificacao(tempoVerificacao_->value());
    c.defineUsoProxy(usarProxy_->isChecked(), proxyComSenha_->isChecked());
    c.defineProxy(servidorProxy_->text(), portaProxy_->text());
    c.defineSite(site_->text());
    for (const auto& [jogo, campoPreco] : precos_)
        c.definePreco(*jogo, campoPreco->value());
    // The method is const, so the cast is needed to refresh the link label after the site is
    // stored.
    const_cast<AbaConfiguracoes*>(this)->atualizaLinkDoSite();
}

// The font size is stored as the combo's text, as leConfiguracoes reads it back.
void AbaConfiguracoes::gravaAoFechar(Configuracoes& c) const {
    c.defineTamanhoFonte(tamanhoFonte_->currentText());
    c.defineBordasEstendidas(bordasEstendidas_->isChecked());
    c.defineSempreVisivel(sempreVisivel_->isChecked());
}

void AbaConfiguracoes::mostraTermo() {
    JanelaTermo termo(this);
    // Opened only for reading, so the accept buttons are hidden; exec blocks until it closes.
    termo.mostraBotoesDeAceite(false);
    termo.exec();
}

void AbaConfiguracoes::mostraSobre() {
    // Created on the heap with this page as parent, because show() returns at once and a local
    // would be destroyed immediately.
    auto* sobre = new JanelaSobre(janela_.configuracoes().pastaTrabalho(), this);
    sobre->setModal(true);
    sobre->show();
}

// The new folder is used from the next start: the pages already read their files from the current one.
void AbaConfiguracoes::alteraPastaTrabalho() {
    Configuracoes& cfg = janela_.configuracoes();
    const QString pasta =
        dialogos::escolhePasta(this, QStringLiteral("Pasta de trabalho"), cfg.pastaTrabalho());
    // An empty name means the user cancelled the dialog.
    if (pasta.isEmpty()) return;
    // mkpath creates any missing levels; the writability check rejects a folder that exists but
    // cannot be written.
    if (!QDir().mkpath(pasta) || !QFileInfo(pasta).isWritable()) {
        dialogos::erro(this, QStringLiteral("Não é possível gravar na pasta %1.").arg(QDir::toNativeSeparators(pasta)));
        return;
    }
    cfg.escolhePastaTrabalho(QDir::cleanPath(pasta));
    // Unlike the other options, this one is saved at once, not through "Salvar Configurações".
    if (!cfg.salva()) {
        dialogos::erro(this, QStringLiteral("Não foi possível salvar as configurações em %1.").arg(cfg.local()));
        return;
    }
    dialogos::informacao(this, QStringLiteral("A pasta de trabalho passa a ser %1 a partir da próxima vez que o "
                                              "KEMBRA for aberto.")
                                   .arg(QDir::toNativeSeparators(pasta)));
}

void AbaConfiguracoes::verificaVersao() {
    // Returns while the executor is busy, before the button is disabled, so nothing needs
    // restoring.
    if (janela_.executor().ocupado()) return;
    atualizarVersao_->setEnabled(false);
    Configuracoes& cfg = janela_.configuracoes();
    QProgressBar* barra = janela_.executor().barra();
    // Created relative to the working folder so the download into the results folder has somewhere
    // to write.
    QDir(cfg.pastaTrabalho()).mkpath(nomePasta(PastaDados::Resultados));
    baixaDoSite(this, barra, cfg, caminhoVersao(), QStringLiteral("versao.txt"),
                [this, barra](const QString& arquivo) {
                    // Resets the gauge after the first transfer; the installer transfer moves it
                    // again.
                    janela_.executor().repousaBarra();
                    QStringList linhas;
                    // An empty name means the transfer failed, and the name is also rejected when
                    // the file cannot be read.
                    if (arquivo.isEmpty() || !leArquivoTexto(arquivo, linhas)) {
                        terminaVerificacaoDeVersao(QStringLiteral("erro"));
                        return;
                    }
                    // The version file is deleted once its lines are in memory.
                    QFile::remove(arquivo);
                    std::vector<std::string> texto;
                    for (const QString& l : linhas)
                        texto.push_back(l.toStdString());
                    const auto versao = leVersao(texto);
                    if (!versao) {
                        terminaVerificacaoDeVersao(QStringLiteral("erro"));
                        return;
                    }
                    // Nothing newer: the current version text is shown and the check ends without
                    // an error.
                    if (!versao->maisNova) {
                        dialogos::mensagem(this, QString::fromUtf8(kVersaoAtual));
                        terminaVerificacaoDeVersao({});
                        return;
                    }
                    // The question comes from the downloaded file; refusing ends the check
                    // quietly.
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
                            // Opens the folder holding the installer in the desktop's file
                            // manager.
                            QDesktopServices::openUrl(
                                QUrl::fromLocalFile(QFileInfo(instalador).absolutePath()));
                            terminaVerificacaoDeVersao({});
                        });
                });
}

// Any non-empty `erro` shows the same message built from the site's host; the text of `erro` is
// never shown. Every path resets the gauge, enables the button again and emits
// verificacaoDeVersaoConcluida.
void AbaConfiguracoes::terminaVerificacaoDeVersao(const QString& erro) {
    if (!erro.isEmpty())
        dialogos::mensagem(this, QString::fromStdString(mensagemErroVersao(hostDe(
                                     janela_.configuracoes().enderecoBase(Origem::Site).toStdString()))));
    janela_.executor().repousaBarra();
    atualizarVersao_->setEnabled(true);
    Q_EMIT verificacaoDeVersaoConcluida();
}

} // namespace kembra
