// Main window: the "Configurações" tab, the terms of use, the about window and the version check.
#include "app/controles.h"
#include "app/dialogos.h"
#include "app/fsobre.h"
#include "app/tform1.h"
#include "app/tftermo.h"
#include "app/tsynedit.h"

#include "core/enderecos.h"
#include "core/versao.h"
#include "platform/configuracoes.h"
#include "platform/downloader.h"
#include "platform/texto.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace kembra {

// Builds the settings tab as a 2x2 grid: appearance and matrices on top, internet and program
// below. It creates and wires the widgets it stores in members, so those members are null until it
// has run. sSlider4 must already exist, because it is linked here.
QWidget* TForm1::montaConfiguracoesShell() {
    auto* caixaGeral = new QWidget;
    auto* g = new QGridLayout(caixaGeral);

    auto* aparencia = new QGroupBox(QStringLiteral("Aparência"));
    auto* fa = new QFormLayout(aparencia);
    sComboBox1 = new QComboBox;
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->setEditable(true);
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24}) sComboBox1->addItem(QString::number(t));
    sComboBox1->setCurrentText(QStringLiteral("12"));
    // Both typing a size and picking one from the list apply it, so a typed value takes effect
    // without opening the list.
    connect(sComboBox1->lineEdit(), &QLineEdit::editingFinished, this, &TForm1::aplicaTamanhoDaFonte);
    connect(sComboBox1, &QComboBox::activated, this, &TForm1::aplicaTamanhoDaFonte);
    fa->addRow(QStringLiteral("Tamanho da Fonte"), sComboBox1);
    sCheckBox34 = caixa("sCheckBox34", QStringLiteral("Sempre Visível"));
    // Changing a window flag hides a top-level widget in Qt, so show() is needed to bring the
    // window back after the toggle.
    connect(sCheckBox34, &QCheckBox::toggled, this, [this](bool ligado) {
        setWindowFlag(Qt::WindowStaysOnTopHint, ligado);
        show();
    });
    sCheckBoxTemas = caixa("sCheckBoxTemas", QStringLiteral("Usar borda estendida nos temas"));
    fa->addRow(sCheckBox34);
    fa->addRow(sCheckBoxTemas);
    g->addWidget(aparencia, 0, 0);

    auto* matrizes = new QGroupBox(QStringLiteral("Matrizes"));
    auto* vm = new QVBoxLayout(matrizes);
    sCheckBox17 = caixa("sCheckBox17", QStringLiteral("Salvar a menor matriz encontrada"));
    sCheckBox18 = caixa("sCheckBox18", QStringLiteral("Usar a menor matriz encontrada para gerar fechamentos"));
    // "Usar matriz" and this option are one setting shown in two places.
    connect(sCheckBox18, &QCheckBox::toggled, sSlider4, &QCheckBox::setChecked);
    connect(sSlider4, &QCheckBox::toggled, sCheckBox18, &QCheckBox::setChecked);
    vm->addWidget(sCheckBox17);
    vm->addWidget(sCheckBox18);
    g->addWidget(matrizes, 0, 1);

    auto* rede = new QGroupBox(QStringLiteral("Internet"));
    auto* fr = new QFormLayout(rede);
    sCheckBox20 = caixa("sCheckBox20", QStringLiteral("Usar Proxy para acessar internet"));
    sCheckBox19 = caixa("sCheckBox19", QStringLiteral("Usar CHAVE e SENHA para acessar a internet"));
    Edit81 = campoTexto("Edit81");
    Edit82 = campoTexto("Edit82");
    Edit44 = campoTexto("Edit44");
    // The proxy address and port stay disabled until the proxy box is checked (see aplicaProxy).
    Edit81->setEnabled(false);
    Edit82->setEnabled(false);
    connect(sCheckBox20, &QCheckBox::toggled, this, &TForm1::aplicaProxy);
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
    fp->addRow(QStringLiteral("Pasta de trabalho:"), Edit4);
    sButton17 = botao("sButton17", QStringLiteral("Salvar Configurações"));
    sButton9 = botao("sButton9", QStringLiteral("Termo de uso"));
    sBitBtn12 = botao("sBitBtn12", QStringLiteral("Atualizar versão"));
    sBitBtn2 = botao("sBitBtn2", QStringLiteral("Sobre o KEMBRA"));
    connect(sButton17, &QPushButton::clicked, this, &TForm1::sButton16Click);
    connect(sButton9, &QPushButton::clicked, this, &TForm1::sButton9Click);
    connect(sBitBtn12, &QPushButton::clicked, this, &TForm1::sBitBtn12Click);
    connect(sBitBtn2, &QPushButton::clicked, this, &TForm1::sBitBtn2Click);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {sButton17, sButton9, sBitBtn12, sBitBtn2}) botoes->addWidget(b);
    fp->addRow(botoes);
    sWebLabel1 = new QLabel;
    sWebLabel1->setObjectName(QStringLiteral("sWebLabel1"));
    // Links are opened by the slot below through the desktop's default handler, not by the label
    // itself.
    sWebLabel1->setOpenExternalLinks(false);
    connect(sWebLabel1, &QLabel::linkActivated, this, [](const QString& link) {
        QDesktopServices::openUrl(QUrl(link));
    });
    fp->addRow(sWebLabel1);
    g->addWidget(programa, 1, 1);
    return caixaGeral;
}

void TForm1::aplicaTamanhoDaFonte() {
    // The clamped size is written back so the box shows the size actually applied to both editors.
    const int t = limitaTamanhoFonte(sComboBox1->currentText());
    sComboBox1->setCurrentText(QString::number(t));
    for (TSynEdit* e : {memo1, Memo4}) {
        QFont f = e->font();
        f.setPointSize(t);
        e->setFont(f);
    }
}

void TForm1::aplicaProxy(bool ligado) {
    Edit81->setEnabled(ligado);
    Edit82->setEnabled(ligado);
    // Qualified with the namespace so it calls the free function that applies the proxy, not this
    // member again. It passes the fields' current text.
    kembra::aplicaProxy(ligado, Edit81->text(), Edit82->text());
}

void TForm1::sButton9Click() {
    // Runs modally on the stack with the accept buttons hidden, because here the terms are only
    // shown for reading.
    Tftermo termo(this);
    termo.mostraBotoesDeAceite(false);
    termo.exec();
}

void TForm1::sBitBtn2Click() {
    // Owned by the main window as its parent. show() returns at once, while the modal flag still
    // blocks input to the other windows.
    auto* sobre = new TfSobre(this);
    sobre->setModal(true);
    sobre->show();
}

void TForm1::atualizaLinkDoSite() {
    const QString site = Edit44->text().trimmed();
    // The address is HTML-escaped so that quotes or angle brackets in it cannot break the markup.
    // Both %1 take the same text, so the link target and the visible text match.
    sWebLabel1->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(site.toHtmlEscaped()));
}

} // namespace kembra

namespace kembra {

void TForm1::leConfiguracoes() {
    Configuracoes& c = *cfg_;
    Edit4->setText(QDir::toNativeSeparators(c.pastaTrabalho()));
    // Creates the matrices folder inside the working folder if it is missing.
    QDir(c.pastaTrabalho()).mkpath(nomePasta(PastaDados::Matrizes));
    pastamatrizes = c.pastaMatrizes();
    // Second group: print margins, matrix options, proxy, site; the proxy always starts off.
    Edit45->setText(c.margemTopo());
    Edit46->setText(c.margemEsquerda());
    sCheckBox17->setChecked(c.salvarMenorMatriz());
    sCheckBox18->setChecked(c.usarMenorMatriz());
    Edit81->setText(c.proxyServidor());
    Edit82->setText(c.proxyPorta());
    Edit44->setText(c.site());
    // Setting an unchecked box to false emits nothing, so aplicaProxy(false) is called explicitly
    // to disable the fields and turn the proxy off.
    sCheckBox20->setChecked(false);
    sCheckBox19->setChecked(false);
    aplicaProxy(false);
    atualizaLinkDoSite();
    // First group: prices, game, font, criterion, pool, borders.
    for (const auto& [jogo, campoPreco] : precos_) campoPreco->setValue(c.preco(*jogo));
    Edit8->setValue(c.outros());
    selecionaModalidade(c.modalidade());
    sComboBox1->setCurrentText(c.tamanhoFonte());
    // setCurrentText triggers neither editingFinished nor activated, so the font is applied here
    // by hand.
    aplicaTamanhoDaFonte();
    const TCriterio criterioGuardado = c.criterio();
    // The flag is raised only while defineCriterio runs and is lowered right after it.
    aplicandoValidacao_ = true;
    defineCriterio(criterioGuardado);
    aplicandoValidacao_ = false;
    sCheckBoxTemas->setChecked(c.bordasEstendidas());
    // Start with a random selection that fits the criterion.
    testecampos();
    sButton7Click();
    sButton8Click();
    testecampos();
    cargamatrizes();
    Edit89->setValue(Edit10->value());
    // This keeps Edit89 + Edit13 from exceeding Edit1. For example, with Edit1=15, Edit89=10 and
    // Edit13=8, 15 < 18, so Edit13 becomes 5.
    if (Edit1->value() < Edit89->value() + Edit13->value()) Edit13->setValue(Edit1->value() - Edit89->value());
}

// Stores the state saved at close: skin, game type, font, criterion, others, window position,
// matrices folder, borders and always-on-top. Margins, matrix options, proxy, site and prices are
// written only by sButton16Click.
void TForm1::gravaConfiguracoesAoFechar() {
    Configuracoes& c = *cfg_;
    c.definePele(QStringLiteral("Zest"));
    c.defineModalidade(*modalidade_);
    c.defineTamanhoFonte(sComboBox1->currentText());
    c.defineCriterio(criterio());
    c.defineOutros(Edit8->value());
    c.definePosicao(x(), y());
    c.definePastaMatrizes(pastamatrizes);
    c.defineBordasEstendidas(sCheckBoxTemas->isChecked());
    c.defineSempreVisivel(sCheckBox34->isChecked());
    c.salva(); // failures at close are not reported
}

// Saves the settings that are kept only on request, plus the prices, and tells the user whether
// writing succeeded.
void TForm1::sButton16Click() {
    Configuracoes& c = *cfg_;
    c.defineOpcoesMatriz(sCheckBox17->isChecked(), sCheckBox18->isChecked());
    c.defineMargens(Edit45->text(), Edit46->text());
    c.defineUsoProxy(sCheckBox20->isChecked(), sCheckBox19->isChecked());
    c.defineProxy(Edit81->text(), Edit82->text());
    c.defineSite(Edit44->text());
    for (const auto& [jogo, campoPreco] : precos_) c.definePreco(*jogo, campoPreco->value());
    atualizaLinkDoSite();
    if (c.salva()) dialogos::mensagem(this, QStringLiteral("Configurações salvas com sucesso."));
    else dialogos::mensagem(this, QStringLiteral("Não foi possível salvar as configurações."));
}

// Returns whether the program may go on. It returns true at once if the terms were already
// accepted; otherwise it returns the answer given in the terms dialog.
bool TForm1::FormShow() {
    if (QGuiApplication::primaryScreen()) {
        const QSize tela = QGuiApplication::primaryScreen()->size();
        // Either side below the minimum triggers the warning. A 1280x1024 screen does, because of
        // its width.
        if (tela.width() < 1360 || tela.height() < 768) {
            const QString aviso = QStringLiteral("Melhor visualizado em resolução 1360x768 ou maior.");
            sLabel1->setText(aviso);
            sLabel1->setToolTip(aviso + QStringLiteral("\rAltere a resolução do seu monitor conforme indicado e tenha "
                                                       "uma melhor visualização deste aplicativo."));
        }
    }
    Edit4->setText(QDir::toNativeSeparators(cfg_->pastaTrabalho()));
    testecampos();
    move(0, 0);
    if (cfg_->termoAceito()) return true;
    Tftermo termo(this);
    termo.mostraBotoesDeAceite(true);
    // Acceptance is saved as soon as it is signalled. A failed save is reported, but the return
    // value still follows the dialog's answer.
    connect(&termo, &Tftermo::aceito, this, [this] {
        cfg_->defineTermoAceito();
        if (!cfg_->salva()) dialogos::mensagem(this, QStringLiteral("Não foi possível salvar o aceite do TERMO DE USO."));
    });
    termo.exec();
    return termo.resposta() == Tftermo::Resposta::Aceite;
}

} // namespace kembra

namespace kembra {

namespace {
// Starts one transfer from the product's web site into Kembra_Results; `fim` gets the local file on success
// or an empty name on failure. The gauge follows the transfer.
void baixaDoSite(QObject* dono, QProgressBar* barra, const Configuracoes& cfg, const std::string& caminho,
                 const QString& arquivo, std::function<void(QString)> fim) {
    // Parented to dono and freed with deleteLater once the transfer ends, whether it succeeded or
    // failed.
    auto* d = new TgfglLiteWeightDownLoader(dono);
    d->setUrl(QString::fromStdString(juntaUrl(cfg.enderecoBase(Origem::Site).toStdString(), caminho)));
    d->setDestinationFolder(cfg.pasta(PastaDados::Resultados));
    d->setFilePath(cfg.pasta(PastaDados::Resultados) + QLatin1Char('/') + arquivo);
    d->OnProgress = [barra](qint64 posicao, qint64 maximo, TDownloadStatus, const QString&, const QString&, bool&) {
        // Progress is shown only when the total size is known, scaled to 0..1000 in 64-bit
        // arithmetic. For example, 512 of 2048 bytes gives 250.
        if (maximo > 0) {
            barra->setRange(0, 1000);
            barra->setValue(static_cast<int>(posicao * 1000 / maximo));
        }
    };
    d->baixa([d, fim = std::move(fim)](bool sucesso, std::exception_ptr) {
        // The path is read before deleteLater. The object is still valid here because deletion is
        // deferred to the event loop.
        const QString arquivoLocal = sucesso ? d->FilePath() : QString();
        d->deleteLater();
        fim(arquivoLocal);
    });
}
} // namespace

// The button stays disabled until terminaVerificacaoDeVersao, which each path of both callbacks
// reaches, including errors and a declined update.
void TForm1::sBitBtn12Click() {
    if (ocupado()) return;
    sBitBtn12->setEnabled(false);
    QDir(cfg_->pastaTrabalho()).mkpath(nomePasta(PastaDados::Resultados));
    baixaDoSite(this, sGauge1, *cfg_, caminhoVersao(), QStringLiteral("versao.txt"), [this](const QString& arquivo) {
        // The gauge is reset first, because the progress callback left it on the 0..1000 range.
        sGauge1->setRange(0, 100);
        sGauge1->setValue(0);
        QStringList linhas;
        if (arquivo.isEmpty() || !leArquivoTexto(arquivo, linhas)) {
            terminaVerificacaoDeVersao(QStringLiteral("erro"));
            return;
        }
        // The version file is removed only after a successful read. On a failed read it is left in
        // the results folder.
        QFile::remove(arquivo);
        std::vector<std::string> texto;
        for (const QString& l : linhas) texto.push_back(l.toStdString());
        const auto versao = leVersao(texto);
        if (!versao) {
            terminaVerificacaoDeVersao(QStringLiteral("erro"));
            return;
        }
        // When no newer version exists, the current version text is shown and the check ends
        // without error.
        if (!versao->maisNova) {
            dialogos::mensagem(this, QString::fromUtf8(kVersaoAtual));
            terminaVerificacaoDeVersao({});
            return;
        }
        if (!dialogos::confirma(this, QString::fromStdString(versao->pergunta))) {
            terminaVerificacaoDeVersao({});
            return;
        }
        // The installer is only downloaded: the user opens it from its folder, the program never runs it.
        baixaDoSite(this, sGauge1, *cfg_, caminhoInstalador(), QStringLiteral("Kit_Instalador_KEMBRA.exe"),
                    [this](const QString& instalador) {
                        if (instalador.isEmpty()) {
                            terminaVerificacaoDeVersao(QStringLiteral("erro"));
                            return;
                        }
                        dialogos::mensagem(this, QStringLiteral("O instalador da nova versão foi baixado em %1. Feche o "
                                                                "KEMBRA e execute-o para atualizar.")
                                                     .arg(QDir::toNativeSeparators(instalador)));
                        // Opens the folder that holds the downloaded installer so the user can
                        // find it.
                        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(instalador).absolutePath()));
                        terminaVerificacaoDeVersao({});
                    });
    });
}

// Only whether erro is empty matters. Any non-empty value shows the same message, built from the
// host of the site address. The gauge and button are then reset, and operacaoConcluida is emitted.
void TForm1::terminaVerificacaoDeVersao(const QString& erro) {
    if (!erro.isEmpty())
        dialogos::mensagem(this, QString::fromStdString(mensagemErroVersao(
                                     hostDe(cfg_->enderecoBase(Origem::Site).toStdString()))));
    sGauge1->setRange(0, 100);
    sGauge1->setValue(0);
    sBitBtn12->setEnabled(true);
    Q_EMIT operacaoConcluida();
}

} // namespace kembra
