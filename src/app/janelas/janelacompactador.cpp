/*
 * Builds the compactor dialog and runs one compaction at a time. preparaPrincipal or preparaTrevo
 * checks the entry and stores the parameters. Verificaarquivo fills the file labels from the
 * player's folder and the installed library. continuar gathers the options, reads the stored
 * matrix, asks the player when the full check exceeds the time budget, and hands a Compactacao to
 * executa. The task fills that Compactacao; atualiza polls its atomic progress, and termina reads
 * its result when the run ends. The "Tamanho:" label also holds state: "." there means no readable
 * stored file, and continuar reads that text back.
 */
#include "app/janelas/janelacompactador.h"

#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "app/comum/numeros.h"
#include "core/aleatorio.h"
#include "platform/bibliotecamatrizes.h"
#include "platform/gravacaomatriz.h"
#include "platform/matrizes.h"
#include "platform/texto.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kembra {

namespace {

// Figures the player may copy.
QLabel* valor(const char* nome) {
    QLabel* l = rotulo(nome, {});
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Same selectable label, added as a row of f beside its caption legenda.
QLabel* valor(QFormLayout* f, const QString& legenda, const char* nome) {
    QLabel* l = valor(nome);
    f->addRow(legenda, l);
    return l;
}

} // namespace

// State of one run, shared by the task given to executa and the window. continuar fills e before
// the run starts. progresso is written during the run and polled by atualiza. The task sets r and
// fim, and termina reads them.
struct JanelaCompactador::Compactacao : JanelaExecucao::Execucao {
    EntradaCompactador e;
    ProgressoCompactador progresso;
    ResultadoCompactador r;
    FimCompactador fim;
    AleatorioPadrao rng;
    std::string avisoCabecalho; // the stored header miscounts its tickets
};

JanelaCompactador::JanelaCompactador(QWidget* parent, LigacaoCompactador& ligacao)
    : JanelaExecucao(parent), ligacao_(ligacao) {
    setObjectName(QStringLiteral("TFCompactador"));
    setWindowTitle(QStringLiteral("Compactador de Matrizes"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    pastaMatrizes_ = valor(f, QStringLiteral("Pasta das matrizes:"), "sLabelPasta");
    nomeArquivo_ = valor(f, QStringLiteral("Nome do arquivo:"), "sLabelArquivo");
    tamanho_ = valor(f, QStringLiteral("Tamanho:"), "sLabelTamanho");
    responsavel_ = valor(f, QStringLiteral("Responsável:"), "sLabelResponsavel");
    v->addLayout(f);

    auto* opcoes = new QHBoxLayout;
    usarMatriz_ = caixa("sCheckBox1", QStringLiteral("Usar matriz"));
    // Both options start checked; abrearquivo and termina check usarMatriz again whenever they
    // show a stored or newly written matrix.
    usarMatriz_->setChecked(true);
    seMenor_ = caixa("sCheckBox2", QStringLiteral("Se menor, grava matriz"));
    seMenor_->setChecked(true);
    intensiva_ = caixa("sCheckBox3", QStringLiteral("Busca intensiva"));
    intensiva_->setToolTip(QStringLiteral(
        "Monta matrizes simétricas e troca bilhetes em busca de matrizes bem menores; pode levar "
        "minutos."));
    opcoes->addWidget(usarMatriz_);
    opcoes->addWidget(seMenor_);
    opcoes->addWidget(intensiva_);
    opcoes->addStretch(1);
    v->addLayout(opcoes);

    auto* lidos = new QHBoxLayout;
    lidos->addWidget(new QLabel(QStringLiteral("Total de bilhetes lidos:")));
    totalLidos_ = valor("sLabelLidos");
    lidos->addWidget(totalLidos_, 1);
    v->addLayout(lidos);
    memo_ = memoBilhetes();
    v->addWidget(memo_, 1);

    auto* g = new QFormLayout;
    maximoTotal_ = valor(g, QStringLiteral("Máximo total:"), "sLabelMaximoTotal");
    maximoGerado_ = valor(g, QStringLiteral("Máximo gerado:"), "sLabelMaximoGerado");
    totalComprimido_ = valor(g, QStringLiteral("Total comprimido:"), "sLabelComprimido");
    fase_ = valor(g, QStringLiteral("Fase:"), "sLabelFase");
    andamento_ = valor(g, QStringLiteral("Andamento:"), "sLabelAndamento");
    v->addLayout(g);
    resultado_ = valor("sLabelResultado");
    resultado_->setWordWrap(true);
    v->addWidget(resultado_);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    continuar_ = botao("sBitBtn1", QStringLiteral("Continuar"));
    parar_ = botao("sButton2", QStringLiteral("Parar"));
    botoes->addWidget(continuar_);
    botoes->addWidget(parar_);
    v->addLayout(botoes);

    defineBotoes(continuar_, parar_);
    connect(continuar_, &QPushButton::clicked, this, &JanelaCompactador::continuar);
    resize(560, 620);
}

JanelaCompactador::~JanelaCompactador() = default;

// Refuses, in this order, criteria the compactor cannot handle and a busy main window. Only when
// both checks pass does it touch the main window, by unchecking its ticket limit, so a refusal
// leaves that window as it was.
bool JanelaCompactador::preparaPrincipal() {
    const TCriterio c = ligacao_.criterio();
    const ParametrosMatriz p = parametrosDoCriterio(c);
    // Masks hold 64 positions; the main button is shown only up to 60 numbers.
    if (c.condicao > c.marcado || p.v > 64 || p.t < 1) {
        dialogos::mensagem(this, QStringLiteral("Compactador não disponível para este tipo de fechamento."));
        return false;
    }
    if (ligacao_.ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Não pode entrar no compactador neste momento."));
        return false;
    }
    ligacao_.desmarcaLimiteBilhetes();
    define(p);
    return true;
}

// The trevo entry skips the criterion checks. lambda is forced to 1 whatever the trevo fields
// gave, so nomeArquivoMatriz and the run always see lambda 1.
bool JanelaCompactador::preparaTrevo() {
    if (ligacao_.ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Não pode entrar no compactador neste momento."));
        return false;
    }
    ParametrosMatriz p = ligacao_.trevo();
    p.lambda = 1;
    define(p);
    return true;
}

// exec blocks until the dialog closes, so testecampos runs only after the player leaves the
// compactor; after a refusal nothing runs.
void JanelaCompactador::compactaPrincipal() {
    if (!preparaPrincipal()) return;
    exec();
    ligacao_.testecampos();
}

void JanelaCompactador::compactaTrevo() {
    if (!preparaTrevo()) return;
    exec();
    ligacao_.testacampos2();
}

// pasta_ is refreshed from the main window only here, so a folder change there takes effect at the
// next entry.
void JanelaCompactador::define(const ParametrosMatriz& p) {
    p_ = p;
    pasta_ = ligacao_.pastaMatrizes();
    Verificaarquivo();
}

void JanelaCompactador::Verificaarquivo() {
    const std::string nome = nomeArquivoMatriz(p_);
    pastaMatrizes_->setText(QDir::toNativeSeparators(pasta_));
    nomeArquivo_->setText(qs(nome));
    // The installed library's matrix when the player's folder has none or a larger one.
    const InfoMatriz info = leInfoMatrizBiblioteca(pasta_, pastaBibliotecaMatrizes(), nome);
    const RotulosMatriz r = rotulosMatriz(info, nome);
    // Without a read file both labels show "."; continuar treats exactly that text in "Tamanho:"
    // as "no stored file".
    const bool lida = info.estado == InfoMatriz::Estado::Lida;
    tamanho_->setText(lida ? qs(r.bilhetes) : QStringLiteral("."));
    responsavel_->setText(lida ? qs(r.autor) : QStringLiteral("."));
    // A warning only overwrites resultado_; an empty warning leaves whatever it already showed.
    if (!r.aviso.empty()) resultado_->setText(qs(r.aviso));
}

void JanelaCompactador::limpaResultados() {
    for (QLabel* l :
         {totalLidos_, maximoTotal_, maximoGerado_, totalComprimido_, fase_, andamento_, resultado_})
        l->clear();
    memo_->clear();
}

void JanelaCompactador::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // While a run is going the labels keep its progress; otherwise a reopened window starts blank,
    // with fresh file labels.
    if (!executando()) {
        limpaResultados();
        Verificaarquivo();
    }
}

void JanelaCompactador::mostraLinhas(const std::vector<std::string>& linhas) {
    QStringList l;
    for (const auto& x : linhas)
        l << qs(x);
    memo_->setPlainText(l.join(QLatin1Char('\n')));
    totalLidos_->setText(contagem(linhas.size()));
}

// The returned vector starts with one empty string before the tickets. A read failure returns an
// empty vector, which continuar takes as "file absent". A readable file with no ticket lines still
// returns that one empty entry.
std::vector<std::string> JanelaCompactador::abrearquivo() {
    std::vector<std::string> arquivo{std::string{}};
    QStringList linhas;
    const InfoMatriz info = leInfoMatrizBiblioteca(pasta_, pastaBibliotecaMatrizes(), nomeArquivoMatriz(p_));
    if (!leArquivoTexto(qs(info.arquivo), linhas)) return {};
    usarMatriz_->setChecked(true);
    std::vector<std::string> bilhetes;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QString l = linhas[i].trimmed();
        if (l.size() + 1 == 3 * p_.k) bilhetes.push_back(l.toStdString());
    }
    mostraLinhas(bilhetes);
    arquivo.insert(arquivo.end(), bilhetes.begin(), bilhetes.end());
    return arquivo;
}

void JanelaCompactador::continuar() {
    if (executando()) return;
    limpaResultados();
    // Runs before "Tamanho:" is read below, so that text reflects the folder now, not when the
    // window opened.
    Verificaarquivo();
    auto x = std::make_shared<Compactacao>();
    x->e.p = p_;
    x->e.usarMatriz = usarMatriz_->isChecked();
    x->e.gravarSeMenor = seMenor_->isChecked();
    x->e.intensiva = intensiva_->isChecked();
    x->e.arquivoExiste = tamanho_->text() != QStringLiteral(".");
    // The stored matrix is read on its own for its ticket count and header warning, even when
    // usarMatriz is off.
    const LeituraMatriz guardada = leMatrizGuardada(
        leInfoMatrizBiblioteca(pasta_, pastaBibliotecaMatrizes(), nomeArquivoMatriz(p_)), p_);
    x->e.tamanhoArquivo = guardada.bilhetes.size();
    x->avisoCabecalho = avisoCabecalho(guardada);
    fase_->setText(QString::fromUtf8(textoFase(FaseCompactador::Calculando)));
    if (x->e.usarMatriz && x->e.arquivoExiste) {
        fase_->setText(QString::fromUtf8(textoFase(FaseCompactador::AbrindoArquivo)));
        x->e.linhasArquivo = abrearquivo();
        // A file that vanished or cannot be read is treated as absent.
        if (x->e.linhasArquivo.empty()) x->e.arquivoExiste = false;
    }
    if (!aceitaConferencia(x->e)) {
        fase_->clear();
        resultado_->setText(QStringLiteral("Compactação não realizada."));
        return;
    }
    // The task captures copies of the folder and file name and a reference to the stop flag, so it
    // reads no window member while running. After compacta it sets the Gravando phase only when a
    // write is due. It then calls gravaCompactacao in every case, with the same stop flag.
    executa(x, [x, &parado = parado(), pasta = pasta_, nome = nomeArquivoMatriz(p_)] {
        x->r = compacta(x->e, x->rng, parado, x->progresso);
        if (x->r.gravar) x->progresso.fase = static_cast<int>(FaseCompactador::Gravando);
        x->fim = gravaCompactacao(x->r, x->e.p, gravadorDeMatriz(pasta, nome, !x->r.incompletaGravar), &parado);
    });
}

// Plans the check with a stop flag that is never set, so planning cannot be interrupted. The wait
// cursor is restored after the try block, so an exception cannot leave it on. When the plan fits
// the budget no question is asked; otherwise the player's answer decides.
bool JanelaCompactador::aceitaConferencia(const EntradaCompactador& e) {
    PlanoVerificacao plano;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const std::atomic<bool> nunca{false};
        plano = planejaCompactacao(e, ligacao_.tempoVerificacao(), nunca);
    } catch (...) {
        // Untimed, the run goes on as it always did.
    }
    QApplication::restoreOverrideCursor();
    return plano.cabe || dialogos::confirma(this, qs(textoVerificacaoLonga(plano) + " " + kAmostraNaoComprova +
                                                     " Verificar todos os sorteios mesmo assim?"));
}

void JanelaCompactador::atualiza() {
    // Reads the atomics in progresso; a zero maximoGerado shows as blank rather than 0.
    const ProgressoCompactador& p = execucao<Compactacao>()->progresso;
    maximoTotal_->setText(contagem(p.maximoTotal.load()));
    maximoGerado_->setText(p.maximoGerado ? contagem(p.maximoGerado.load()) : QString());
    totalComprimido_->setText(contagem(p.comprimido.load()));
    fase_->setText(QString::fromUtf8(textoFase(static_cast<FaseCompactador>(p.fase.load()))));
    andamento_->setText(QString::fromUtf8(textoPasso(static_cast<PassoCompactador>(p.passo.load()))));
    // Said while it runs, not only when the player stops it.
    if (p.semBuscaIntensiva) resultado_->setText(QString::fromUtf8(kMensagemSemBuscaIntensiva));
}

void JanelaCompactador::termina(std::exception_ptr falha, JanelaExecucao::Execucao& execucao) {
    // The cast holds because the only Execucao this window passes to executa is a Compactacao,
    // built in continuar.
    auto* x = static_cast<Compactacao*>(&execucao);
    if (falha) {
        for (QLabel* l : {maximoTotal_, maximoGerado_, totalComprimido_, fase_, andamento_})
            l->clear();
        resultado_->setText(QString::fromUtf8(kMensagemErroCompactador));
    } else {
        maximoTotal_->setText(contagem(x->progresso.maximoTotal.load()));
        maximoGerado_->setText(contagem(x->progresso.maximoGerado.load()));
        totalComprimido_->setText(contagem(x->r.lista.size()));
        if (x->r.intensivaIndisponivel)
            andamento_->setText(QString::fromUtf8(kMensagemSemBuscaIntensiva));
        if (x->fim.gravado) {
            std::vector<std::string> linhas = conteudoArquivoMatriz([&] {
                std::vector<Mascara> l;
                for (const Mascara64 b : x->r.lista)
                    l.push_back(mascara128(b));
                return l;
            }());
            linhas.erase(linhas.begin());
            mostraLinhas(linhas);
            usarMatriz_->setChecked(true);
        }
        resultado_->setText(qs(x->avisoCabecalho.empty() ? x->fim.resultado
                                                        : x->fim.resultado + " " + x->avisoCabecalho));
        // Read again after a possible write, so "Tamanho:" and "Responsável:" describe the file
        // now on disk.
        Verificaarquivo();
        fase_->setText(QString::fromUtf8(textoFase(FaseCompactador::Concluido)));
        // The unavailable-intensive message set above stays in "Andamento:"; only otherwise is it
        // reset to ".".
        if (!x->r.intensivaIndisponivel) andamento_->setText(QStringLiteral("."));
    }
}

} // namespace kembra
