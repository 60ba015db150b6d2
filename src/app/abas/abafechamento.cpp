/*
 * The closure ("fechamento") tab: a read-only editor holds the closure tickets, with a total
 * label, a guarantee indicator and a cost row below it. Most commands first ask the window's
 * executor whether it is busy and do nothing, or show a message, if it is. Opening hands the file
 * reading to the executor as a task that fills a shared LeituraFechamento, and its fim callback
 * then drops tickets outside the game's pool, appends tickets and trevos, marks the closure's
 * numbers in the selector and writes the total label. Saving builds a header from the current
 * criterion and selector and writes it with the editor's lines, adding the trevos only for the
 * "MM" code.
 */
#include "app/abas/abafechamento.h"

#include "app/comum/controles.h"
#include "app/comum/conversoes.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/comum/filtrojanela.h"
#include "app/comum/numeros.h"
#include "app/comum/editortexto.h"
#include "core/arquivos.h"
#include "core/geracao.h"
#include "core/validacao.h"
#include "core/verificacao.h"
#include "platform/texto.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kembra {

namespace {

// Guarantee indicators: a green check for a guaranteed closure, a grey question mark otherwise.
QPixmap indicador(bool garantido) {
    // A 28 by 28 transparent pixmap; the 26 pixel circle drawn at (1,1) leaves a one pixel margin
    // on each side.
    QPixmap p(28, 28);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(garantido ? QColor(0x2e, 0x9d, 0x4a) : QColor(0xb0, 0xb0, 0xb0));
    g.setPen(Qt::NoPen);
    g.drawEllipse(1, 1, 26, 26);
    g.setPen(QPen(Qt::white, 3));
    // The check mark is two white strokes, (8,14) to (12,19) and then up to (20,9).
    if (garantido) {
        g.drawLine(8, 14, 12, 19);
        g.drawLine(12, 19, 20, 9);
    } else {
        QFont f = g.font();
        f.setBold(true);
        f.setPixelSize(18);
        g.setFont(f);
        g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("?"));
    }
    return p;
}

} // namespace

// The layout runs from top to bottom: the editor, which takes all spare height (stretch 1), then
// the total and indicator row, the command row and the cost row.
AbaFechamento::AbaFechamento(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheet2"));
    auto* v = new QVBoxLayout(this);
    fechamento_ = new EditorTexto;
    fechamento_->setObjectName(QStringLiteral("memo1"));
    fechamento_->setReadOnly(true);
    fechamento_->setMinimumHeight(120);
    connect(fechamento_, &EditorTexto::saiuDoEditor, this, &AbaFechamento::corrigeEdicao);
    v->addWidget(fechamento_, 1);

    auto* h = new QHBoxLayout;
    auto* total = new QVBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total de combinações geradas")));
    total_ = rotuloLongo("Label2", QStringLiteral("0"));
    total_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    total->addWidget(total_);
    h->addLayout(total, 1);
    marcaGarantido_ = rotulo("Image15", {});
    marcaGarantido_->setPixmap(indicador(true));
    marcaGarantido_->setToolTip(QStringLiteral("Fechamento garantido"));
    marcaNaoVerificado_ = rotulo("Image19", {});
    marcaNaoVerificado_->setPixmap(indicador(false));
    marcaNaoVerificado_->setToolTip(QStringLiteral("Fechamento não verificado"));
    h->addWidget(marcaGarantido_);
    h->addWidget(marcaNaoVerificado_);
    v->addLayout(h);

    classificar_ = botao("sButton15", QStringLiteral("Classificar fechamento"));
    limpar_ = botao("sButton34", QStringLiteral("Limpar fechamento"));
    ativarEdicao_ = caixa("sCheckBox28", QStringLiteral("Ativar edição"));
    connect(classificar_, &QPushButton::clicked, this, &AbaFechamento::classifica);
    connect(limpar_, &QPushButton::clicked, this, &AbaFechamento::limpa);
    // Enabling edits makes the editor writable and marks the closure as not verified; disabling
    // them only makes it read-only again and does not restore the mark.
    connect(ativarEdicao_, &QCheckBox::toggled, this, [this](bool ligado) {
        fechamento_->setReadOnly(!ligado);
        if (ligado) janela_.naoVerificado();
    });
    abrir_ = botao("sButton14", QStringLiteral("Abrir fechamento"));
    connect(abrir_, &QPushButton::clicked, this, &AbaFechamento::abre);
    salvar_ = botao("sButton13", QStringLiteral("Salvar fechamento"));
    connect(salvar_, &QPushButton::clicked, this, &AbaFechamento::salva);
    compactar_ = botao("sBitBtn13", QStringLiteral("&Compactar"));
    // Hidden from the start; only aplicaValidacao shows it, when the validation result asks for
    // it.
    compactar_->setVisible(false);
    connect(compactar_, &QPushButton::clicked, this, &AbaFechamento::compactarPedido);
    cobertura_ = botao("sBitBtn48", QStringLiteral("Matriz sendo Condição > Bilhete"),
                       QStringLiteral("Gera matrizes em que a condição de acerto é maior que os números por "
                                      "bilhete."));
    connect(cobertura_, &QPushButton::clicked, this, &AbaFechamento::coberturaPedida);
    usarMatriz_ = caixa("sSlider4", QStringLiteral("Usar matriz"));
    auto* comandos = new QHBoxLayout;
    comandos->addWidget(usarMatriz_);
    comandos->addWidget(compactar_);
    comandos->addWidget(cobertura_);
    comandos->addWidget(abrir_);
    comandos->addWidget(salvar_);
    comandos->addWidget(ativarEdicao_);
    comandos->addWidget(classificar_);
    comandos->addWidget(limpar_);
    transferir_ = botao("sButton36", QStringLiteral("Transferir"));
    transferir_->setToolTip(QStringLiteral("Transfere o fechamento para a lista de conferência."));
    comandos->addWidget(transferir_);
    comandos->addStretch(1);
    v->addLayout(comandos);

    auto* custo = new QHBoxLayout;
    valor_ = campoTexto("sEdit37");
    valor_->setReadOnly(true);
    valor_->setToolTip(
        QStringLiteral("= (Total de bilhetes) * (Valor da aposta com o total de números por bilhete)"));
    calcular_ = botao("sBitBtn11", QStringLiteral("Calcular"));
    connect(calcular_, &QPushButton::clicked, this, [this] { janela_.calculavalor(); });
    custo->addWidget(new QLabel(QStringLiteral("Valor do fechamento (R$):")));
    custo->addWidget(valor_);
    custo->addWidget(calcular_);
    auto* aviso =
        rotuloLongo("sLabel71", QStringLiteral("O valor descrito neste campo é simulado, talvez NÃO "
                                               "represente o valor real da aposta."));
    custo->addWidget(aviso, 1);
    v->addLayout(custo);
    // One line each (the whole text in the tooltip): wrapped labels ask the page for height at every
    // width and left blank rows; the editor takes the free height.
    for (QLabel* l : {total_, aviso})
        l->setWordWrap(false);
    // Starts as not verified, so only the grey question mark shows.
    mostraGarantido(false);
}

AbaFechamento::~AbaFechamento() = default;

void AbaFechamento::aplicaValidacao(const ResultadoValidacao& r) {
    // This can tick "Usar matriz" but never clears it.
    if (r.ligaUsarMatriz) usarMatriz_->setChecked(true);
    abrir_->setText(qs(r.abrirFechamento));
    compactar_->setVisible(r.compactarVisivel);
}

void AbaFechamento::mostraGarantido(bool garantido) {
    // Exactly one of the two indicator labels is visible at any time.
    garantido_ = garantido;
    marcaGarantido_->setVisible(garantido);
    marcaNaoVerificado_->setVisible(!garantido);
}

void AbaFechamento::defineRotulo2(const QString& texto) {
    total_->setText(texto);
    // The tooltip repeats the text because the label does not wrap and a long text may be cut off.
    total_->setToolTip(texto);
}

void AbaFechamento::defineValor(const QString& texto) {
    valor_->setText(texto);
}

// ---------------------------------------------------------------- closure commands

// The numbers of the closure become variable, except those already fixed; the count of numbers follows.
void AbaFechamento::marcaNumerosDoFechamento(const Mascara& numeros) {
    Seletor& s = janela_.seletor();
    // Numbers that are not in the mask keep their state. Fixed numbers stay fixed even when they
    // are in the mask.
    for (int n = 1; n <= s.universo(); ++n)
        if (numeros.tem(n) && s.estado(n) != Estado::Fixo) s.defineEstado(n, Estado::Variavel);
    janela_.selecaoAlterada();
    TCriterio c = janela_.criterio();
    // The bet size becomes fixed plus variable, e.g. 3 fixed and 12 variable numbers give apostar
    // 15.
    c.apostar = s.contaVariaveis() + s.contaFixos();
    janela_.defineCriterio(c);
}

// Tickets with a number outside the game's pool are left out, and the player is told how many; numbers
// seen only in them are not marked.
void AbaFechamento::recusaForaDoUniverso(std::vector<std::string>& bilhetes, Mascara& numeros) {
    const int universo = janela_.seletor().universo();
    Mascara alem, fora, dentro;
    // With a universe of 60, alem holds 61 to 100, so any ticket that shares a number with it is
    // refused.
    for (int n = universo + 1; n <= 100; ++n)
        alem.marca(n);
    std::vector<std::string> mantidos;
    for (auto& b : bilhetes) {
        const Mascara m = mascaraDe(b);
        const bool recusado = acertos(m, alem) > 0;
        (recusado ? fora : dentro) |= m;
        if (!recusado) mantidos.push_back(std::move(b));
    }
    // Counted before bilhetes is replaced, since after the move its size is that of the kept list.
    const auto ignorados = bilhetes.size() - mantidos.size();
    bilhetes = std::move(mantidos);
    if (ignorados == 0) return;
    // Clears the numbers seen only in refused tickets. E.g. a refused {5,70}, where no kept ticket
    // holds 5, clears both 5 and 70, while a 5 in a kept ticket would stay marked.
    numeros.lo &= ~(fora.lo & ~dentro.lo);
    numeros.hi &= ~(fora.hi & ~dentro.hi);
    dialogos::aviso(this, QStringLiteral("%1 bilhete(s) com números fora do universo de 1 a %2 ignorado(s).")
                              .arg(contagem(ignorados))
                              .arg(universo));
}

void AbaFechamento::classifica() {
    if (janela_.executor().ocupado()) return;
    // The editor stays hidden while its lines are read, sorted and written back.
    fechamento_->setVisible(false);
    std::vector<std::string> linhas = deLista(fechamento_->linhas());
    const std::size_t antes = linhas.size();
    // A single line or an empty editor is left as it is, but the label is still updated.
    if (antes >= 2) {
        classificafechamento(linhas);
        fechamento_->defineLinhas(paraLista(linhas));
    }
    // The label is given both the count after classifying and the count before it, which may
    // differ.
    janela_.defineRotulo2(qs(textoClassificacao(linhas.size(), antes)));
    fechamento_->setVisible(true);
}

void AbaFechamento::limpa() {
    if (janela_.executor().ocupado()) return;
    janela_.naoVerificado();
    fechamento_->defineLinhas({});
    // The trevo list is cleared together with the tickets.
    janela_.trevos().defineLinhas({});
    janela_.calculavalor();
    janela_.defineRotulo2(QStringLiteral("."));
}

void AbaFechamento::limpaAntesDeGerar() {
    // With the "naoLimpar" option the old lines stay and new ones are added after them.
    if (!janela_.opcoes().naoLimpar) fechamento_->defineLinhas({});
    janela_.defineRotulo2(QStringLiteral("0"));
}

CabecalhoFechamento AbaFechamento::cabecalhoFechamento() const {
    const TCriterio c = janela_.criterio();
    CabecalhoFechamento h;
    h.codigo = codigoArquivo(janela_.modalidade());
    h.apostar = std::to_string(c.apostar);
    h.marcado = std::to_string(c.marcado);
    h.fixo = std::to_string(c.fixo);
    h.garantia = std::to_string(c.garantia);
    h.condicao = std::to_string(c.condicao);
    h.variaveis = janela_.seletor().campoVariaveis();
    h.fixos = janela_.seletor().campoFixos();
    return h;
}

void AbaFechamento::salva() {
    if (janela_.executor().ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder salvar um fechamento."));
        return;
    }
    // The header is built before the empty check, but it is used only once a file has been chosen.
    const CabecalhoFechamento cabecalho = cabecalhoFechamento();
    if (fechamento_->contaLinhas() == 0) {
        dialogos::mensagem(
            this, QStringLiteral("Fechamento não gerado para poder ser exportado para arquivo. Tente "
                                 "gerar o fechamento antes."));
        return;
    }
    QString arquivo =
        dialogos::salvaArquivo(this, QStringLiteral("Salvar fechamento"), qs(nomeSugerido(cabecalho)),
                               QStringLiteral("Arquivos de texto (*.txt);;Todos (*)"));
    if (arquivo.isEmpty()) return;
    // ".txt" is added only when the chosen name has no extension at all.
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".txt");
    const std::vector<std::string> trevos =
        cabecalho.codigo == "MM" ? deLista(janela_.trevos().linhas()) : std::vector<std::string>{};
    const auto linhas = linhasFechamento(cabecalho, trevos, deLista(fechamento_->linhas()));
    const QString nome = QFileInfo(arquivo).fileName();
    if (gravaArquivoTexto(arquivo, paraLista(linhas)))
        dialogos::informacao(this, QStringLiteral("Arquivo %1 gerado com sucesso.").arg(nome));
    else
        dialogos::erro(this, QStringLiteral("Erro ao gerar o arquivo %1.").arg(nome));
}

void AbaFechamento::abre() {
    Executor& executor = janela_.executor();
    if (executor.ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder abrir um fechamento."));
        return;
    }
    // Every early return re-runs the field checks and the value calculation.
    const auto revalida = [this] {
        janela_.testecampos();
        janela_.calculavalor();
    };
    if (filtroOuRecusado()) {
        revalida();
        return;
    }
    // The discard count and the window's limit are reset before the file dialog, so they are reset
    // even if the dialog is cancelled.
    descartesfiltro_ = 0;
    janela_.comandos().desligaLimite();
    const QStringList arquivos = dialogos::abreArquivos(
        this, QStringLiteral("Abrir fechamento"), QStringLiteral("Arquivos de texto (*.txt);;Todos (*)"));
    if (arquivos.isEmpty()) {
        revalida();
        return;
    }
    valor_->clear();
    if (!janela_.opcoes().naoLimpar) {
        fechamento_->defineLinhas({});
        janela_.trevos().defineLinhas({});
    }
    janela_.limpaSelecao();
    janela_.naoVerificado();
    janela_.defineStatus(QStringLiteral("Abrindo arquivo. Aguarde!"));
    // Opening filters with the snapshot taken by the last operation.
    filtroAtivo_ = janela_.comandos().filtroLigado();
    // The filter is prepared from the editor's current lines, which are already empty unless
    // "naoLimpar" kept them; with the filter off the task gets a null filter.
    TesteFiltro* filtro = filtroAtivo_ ? preparaFiltro(deLista(fechamento_->linhas())) : nullptr;
    const int marcado = janela_.criterio().marcado;
    // These shared pointers let the task and fim share their results, since each closure keeps its
    // own copy of the pointers.
    auto leitura = std::make_shared<LeituraFechamento>();
    auto falhas = std::make_shared<int>(0);
    auto arquivoDoTrevoRecusado = std::make_shared<QString>();
    operacao_ = Operacao::Abertura;
    Executor::Operacao op;
    op.travar = travaGerar();
    op.ocultar = {fechamento_};
    // parado refers to the executor's stop flag. It is checked before each file and also passed
    // into leLinhasFechamento, so "Parar" can stop the reading partway through a file.
    op.tarefa = [&parado = executor.parado(), arquivos, marcado, filtro, leitura, falhas, arquivoDoTrevoRecusado] {
        for (const QString& a : arquivos) {
            if (parado.load(std::memory_order_relaxed)) break;
            QStringList linhas;
            // A file that cannot be read is counted and skipped, and the other files are still
            // read.
            if (!leArquivoTexto(a, linhas)) {
                ++*falhas;
                continue;
            }
            leLinhasFechamento(deLista(linhas), marcado, filtro, parado, *leitura);
            // trevoRecusado builds up across files, so the name kept is that of the first file
            // after which a refused trevo was recorded.
            if (!leitura->trevoRecusado.empty() && arquivoDoTrevoRecusado->isEmpty())
                *arquivoDoTrevoRecusado = QFileInfo(a).fileName();
        }
    };
    // The exception pointer is ignored; fim always processes what was read.
    op.fim = [this, leitura, falhas, marcado, arquivoDoTrevoRecusado](std::exception_ptr) {
        operacao_ = Operacao::Nenhuma;
        // Refused tickets are removed before anything is appended or marked.
        recusaForaDoUniverso(leitura->bilhetes, leitura->numeros);
        fechamento_->acrescenta(paraLista(leitura->bilhetes));
        janela_.trevos().acrescenta(paraLista(leitura->trevos));
        descartesfiltro_ = leitura->descartes;
        // If any file failed, the tickets read from the other files are still appended, but the
        // selection is cleared and no numbers are marked.
        if (*falhas > 0) {
            janela_.limpaSelecao();
            dialogos::erro(this, QString::fromUtf8(kErroAbertura));
        } else {
            marcaNumerosDoFechamento(leitura->numeros);
            janela_.defineStatus(QStringLiteral("Arquivo aberto."));
        }
        if (!leitura->trevoRecusado.empty())
            dialogos::mensagem(this, QStringLiteral("Trevos não abertos do arquivo %1, linha %2.")
                                         .arg(*arquivoDoTrevoRecusado, qs(leitura->trevoRecusado)));
        // The count comes from the editor, so lines kept by "naoLimpar" are included in it.
        janela_.defineRotulo2(qs(textoLeitura(static_cast<std::size_t>(fechamento_->contaLinhas()), marcado,
                                              filtroAtivo_, descartesfiltro_)));
    };
    executor.inicia(std::move(op));
}

} // namespace kembra
