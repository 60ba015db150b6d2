/*
 * The "Apostas" tab registers bets, from the on-screen closure and trevos or from a closure file,
 * into the LivroApostas ledger. It lists those bets with their check status and summarises
 * spending and winnings per game and month, with a chart of the cumulative balance. Each action
 * opens the ledger only for itself through abreLivro, then atualiza rereads every bet into
 * apostas_. The list, the summary, the year choices and both CSV exports are built from apostas_.
 * No read happens while the ledger file is missing, because opening the ledger creates the file.
 * When the start setting is on, AtualizacaoInicial downloads the contests pending bets wait for in
 * the background, and the ledger is checked once the download ends.
 */
#include "app/abas/abaapostas.h"

#include "app/abas/atualizacaoinicial.h"
#include "app/comum/dialogos.h"
#include "app/comum/editortexto.h"
#include "core/conferencia.h"
#include "core/custo.h"
#include "platform/configuracoes.h"
#include "platform/gravacao.h"
#include "platform/livroapostas.h"
#include "platform/resultados.h"
#include "platform/texto.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <QTimer>

#include <map>
#include <set>

namespace kembra {

namespace {

// Local shorthand from std::string to QString.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Money text as textoReais formats it, for table cells and status lines.
QString reais(double v) {
    return QString::fromStdString(textoReais(v));
}

// Creates a push button with its text and an object name, in that argument order.
QPushButton* botao(const QString& texto, const char* nome) {
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Every list here is read-only, with one whole row selectable at a time, no row header, and the
// last column stretched to fill the width.
QTableWidget* tabela(const QStringList& colunas, const char* nome) {
    auto* t = new QTableWidget(0, static_cast<int>(colunas.size()));
    t->setObjectName(QLatin1String(nome));
    t->setHorizontalHeaderLabels(colunas);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Numeric cells are right-aligned. The table takes ownership of the item it is given.
void celula(QTableWidget* t, int linha, int coluna, const QString& texto, bool numero = false) {
    auto* item = new QTableWidgetItem(texto);
    if (numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(linha, coluna, item);
}

// A bet that runs over more than one contest (teimosinha) shows "first a last", with last taken
// from ultimoConcurso; otherwise only the first contest is shown.
QString faixaConcursos(const Aposta& a) {
    return a.concursos > 1 ? QStringLiteral("%1 a %2").arg(a.primeiroConcurso).arg(a.ultimoConcurso())
                           : QString::number(a.primeiroConcurso);
}

} // namespace

AbaApostas::AbaApostas(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("abaApostas"));
    montaTela();
}

void AbaApostas::montaTela() {
    auto* principal = new QHBoxLayout(this);

    auto* esquerda = new QVBoxLayout;
    auto* registro = new QGroupBox(QStringLiteral("Registrar aposta"));
    auto* g = new QGridLayout(registro);
    jogo_ = new QComboBox;
    jogo_->setObjectName(QStringLiteral("apostaJogo"));
    // Only games that accept bets are offered. Each item carries the game code as its data, which
    // jogoEscolhido and modalidadeSelecionada look up.
    for (const TModalidade& m : modalidades())
        if (aceitaApostas(m)) jogo_->addItem(qs(std::string(m.nome)), qs(std::string(m.codigomodalidade)));
    concurso_ = new QSpinBox;
    concurso_->setObjectName(QStringLiteral("apostaConcurso"));
    concurso_->setRange(1, 999999);
    // The teimosinha range is set per game from teimosinhaMaxima, both when the game changes and
    // once after the connections are made.
    teimosinha_ = new QSpinBox;
    teimosinha_->setObjectName(QStringLiteral("apostaTeimosinha"));
    teimosinha_->setSuffix(QStringLiteral(" concurso(s)"));
    cotasMinhas_ = new QSpinBox;
    cotasMinhas_->setObjectName(QStringLiteral("apostaCotasMinhas"));
    // Both share counts span 1 to 999, and the handlers below keep the user's shares no greater
    // than the total.
    cotasMinhas_->setRange(1, 999);
    cotasTotal_ = new QSpinBox;
    cotasTotal_->setObjectName(QStringLiteral("apostaCotasTotal"));
    cotasTotal_->setRange(1, 999);
    // Filled by recalculaCusto until the user types in it; from then on the typed value is what
    // registra uses.
    custo_ = new QLineEdit;
    custo_->setObjectName(QStringLiteral("apostaCusto"));
    custo_->setToolTip(
        QStringLiteral("Custo do jogo inteiro, pelos preços das Configurações; pode ser alterado."));
    nota_ = new QLineEdit;
    nota_->setObjectName(QStringLiteral("apostaNota"));
    registrarTela_ = botao(QStringLiteral("Registrar o fechamento da tela"), "registrarTela");
    registrarArquivo_ = botao(QStringLiteral("Registrar de um arquivo..."), "registrarArquivo");

    g->addWidget(new QLabel(QStringLiteral("Jogo:")), 0, 0);
    g->addWidget(jogo_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Primeiro concurso:")), 0, 2);
    g->addWidget(concurso_, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Teimosinha:")), 0, 4);
    g->addWidget(teimosinha_, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Minhas cotas:")), 1, 0);
    auto* cotas = new QHBoxLayout;
    cotas->addWidget(cotasMinhas_);
    cotas->addWidget(new QLabel(QStringLiteral("de")));
    cotas->addWidget(cotasTotal_);
    g->addLayout(cotas, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Custo (R$):")), 1, 2);
    g->addWidget(custo_, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Nota:")), 1, 4);
    g->addWidget(nota_, 1, 5);
    auto* botoesRegistro = new QHBoxLayout;
    botoesRegistro->addWidget(registrarTela_);
    botoesRegistro->addWidget(registrarArquivo_);
    botoesRegistro->addStretch();
    g->addLayout(botoesRegistro, 2, 0, 1, 6);
    esquerda->addWidget(registro);

    auto* acoes = new QHBoxLayout;
    somentePendentes_ = new QCheckBox(QStringLiteral("Somente pendentes"));
    somentePendentes_->setObjectName(QStringLiteral("somentePendentes"));
    conferir_ = botao(QStringLiteral("Conferir agora"), "conferirApostas");
    remover_ = botao(QStringLiteral("Remover"), "removerAposta");
    exportarApostas_ = botao(QStringLiteral("Exportar CSV"), "exportarApostas");
    acoes->addWidget(somentePendentes_);
    atualizarAoIniciar_ = new QCheckBox(QStringLiteral("Atualizar resultados ao iniciar"));
    atualizarAoIniciar_->setObjectName(QStringLiteral("atualizarAoIniciar"));
    atualizarAoIniciar_->setToolTip(
        QStringLiteral("Ao abrir o programa, baixa em segundo plano os concursos que as "
                       "apostas pendentes esperam e confere as apostas."));
    acoes->addWidget(atualizarAoIniciar_);
    acoes->addStretch();
    acoes->addWidget(conferir_);
    acoes->addWidget(remover_);
    acoes->addWidget(exportarApostas_);
    esquerda->addLayout(acoes);
    lista_ = tabela({QStringLiteral("Nº"), QStringLiteral("Jogo"), QStringLiteral("Concursos"),
                     QStringLiteral("Cotas"), QStringLiteral("Bilhetes"), QStringLiteral("Custo"),
                     QStringLiteral("Situação"), QStringLiteral("Prêmio"), QStringLiteral("Acertos"),
                     QStringLiteral("Nota")},
                    "listaApostas");
    esquerda->addWidget(lista_, 1);
    principal->addLayout(esquerda, 3);

    auto* direita = new QVBoxLayout;
    auto* topoResumo = new QHBoxLayout;
    topoResumo->addWidget(new QLabel(QStringLiteral("Resumo por mês:")));
    ano_ = new QComboBox;
    ano_->setObjectName(QStringLiteral("anoResumo"));
    ano_->addItem(QStringLiteral("Todos os anos"), 0);
    exportarResumo_ = botao(QStringLiteral("Exportar CSV"), "exportarResumo");
    topoResumo->addWidget(ano_);
    topoResumo->addStretch();
    topoResumo->addWidget(exportarResumo_);
    direita->addLayout(topoResumo);
    resumo_ = tabela({QStringLiteral("Jogo"), QStringLiteral("Mês"), QStringLiteral("Apostas"),
                      QStringLiteral("Gasto"), QStringLiteral("Ganho"), QStringLiteral("Saldo")},
                     "resumoApostas");
    direita->addWidget(resumo_, 1);
    totais_ = new QLabel;
    totais_->setObjectName(QStringLiteral("totaisApostas"));
    direita->addWidget(totais_);
    grafico_ = new QChartView;
    grafico_->setObjectName(QStringLiteral("graficoSaldo"));
    grafico_->setRenderHint(QPainter::Antialiasing);
    grafico_->setMinimumHeight(160);
    direita->addWidget(grafico_, 1);
    principal->addLayout(direita, 2);

    // Changing the game resets the teimosinha range and recomputes the cost, unless the user has
    // edited the cost.
    connect(jogo_, &QComboBox::currentIndexChanged, this, [this] {
        if (const TModalidade* j = jogoEscolhido()) teimosinha_->setRange(1, teimosinhaMaxima(*j));
        recalculaCusto();
    });
    connect(teimosinha_, &QSpinBox::valueChanged, this, [this] { recalculaCusto(); });
    // Only real typing sets the flag, since textEdited is not emitted by setText. The flag stays
    // set until a registration is attempted.
    connect(custo_, &QLineEdit::textEdited, this, [this] { custoEditado_ = true; });
    // Raising the user's shares above the total raises the total, and lowering the total below the
    // user's shares lowers them. With 3 own shares and a total of 2, for example, the total
    // becomes 3.
    connect(cotasMinhas_, &QSpinBox::valueChanged, this, [this](int v) {
        if (cotasTotal_->value() < v) cotasTotal_->setValue(v);
    });
    connect(cotasTotal_, &QSpinBox::valueChanged, this, [this](int v) {
        if (cotasMinhas_->value() > v) cotasMinhas_->setValue(v);
    });
    connect(registrarTela_, &QPushButton::clicked, this, &AbaApostas::registraDaTela);
    connect(registrarArquivo_, &QPushButton::clicked, this, &AbaApostas::registraDeArquivo);
    connect(conferir_, &QPushButton::clicked, this, &AbaApostas::confereComResultados);
    connect(remover_, &QPushButton::clicked, this, &AbaApostas::removeSelecionada);
    connect(exportarApostas_, &QPushButton::clicked, this, &AbaApostas::exportaApostas);
    connect(exportarResumo_, &QPushButton::clicked, this, &AbaApostas::exportaResumo);
    // The pending filter and the year only redraw from apostas_, without rereading the ledger.
    connect(somentePendentes_, &QCheckBox::toggled, this, [this] { mostraApostas(apostas_); });
    connect(ano_, &QComboBox::currentIndexChanged, this, [this] { mostraResumo(apostas_); });
    // The items were added before the connection above, so the range for the first game is set
    // here by hand.
    if (const TModalidade* j = jogoEscolhido()) teimosinha_->setRange(1, teimosinhaMaxima(*j));
}

// Null when the combo is empty or the stored code is not a known game.
const TModalidade* AbaApostas::jogoEscolhido() const {
    return porCodigo(jogo_->currentData().toString().toStdString());
}

// Follows the game chosen in the window. A game missing from the combo, because it takes no bets,
// leaves the current choice as it was.
void AbaApostas::modalidadeSelecionada(const TModalidade& jogo) {
    const int i = jogo_->findData(qs(std::string(jogo.codigomodalidade)));
    if (i >= 0) jogo_->setCurrentIndex(i);
}

// Each time the tab comes to front, the cost is recomputed and the ledger reread.
void AbaApostas::mostrada() {
    recalculaCusto();
    atualiza();
}

// Reads the window's closure lines as tickets of the chosen game, then prices them with the trevo
// line count, the configured price and the teimosinha span. The result is written with two
// decimals. Nothing changes once the user has edited the cost.
void AbaApostas::recalculaCusto() {
    if (custoEditado_) return;
    const TModalidade* j = jogoEscolhido();
    if (!j) return;
    std::vector<std::string> linhas;
    for (const QString& t : janela_.fechamento().linhas())
        linhas.push_back(t.toStdString());
    const LeituraAposta l = leBilhetesAposta(*j, linhas);
    const double custo = custoAposta(*j, l.bilhetes, janela_.trevos().linhas().size(),
                                     janela_.configuracoes().preco(*j), teimosinha_->value());
    custo_->setText(QString::fromStdString(formataDecimal(custo, 2)));
}

// Opening failures never leave the tab. With avisar set, the user sees an error dialog; otherwise
// the message goes to the status line. Either way the result is null.
std::unique_ptr<LivroApostas> AbaApostas::abreLivro(bool avisar) {
    try {
        return std::make_unique<LivroApostas>();
    } catch (const ErroLivro& e) {
        if (avisar)
            dialogos::erro(this, e.mensagem());
        else
            janela_.defineStatus(e.mensagem());
        return nullptr;
    }
}

// The closure lines come first, followed by each trimmed trevo line with an "MM " prefix, so one
// list carries both to registra.
void AbaApostas::registraDaTela() {
    std::vector<std::string> linhas;
    for (const QString& l : janela_.fechamento().linhas())
        linhas.push_back(l.toStdString());
    for (const QString& l : janela_.trevos().linhas())
        linhas.push_back("MM " + l.trimmed().toStdString());
    registra(linhas, QStringLiteral("o fechamento da tela"));
}

void AbaApostas::registraDeArquivo() {
    const QString arquivo =
        dialogos::abreArquivo(this, QStringLiteral("Registrar aposta de um fechamento"),
                              QStringLiteral("Fechamentos (*.txt);;Todos os arquivos (*)"));
    // An empty name means the dialog was cancelled.
    if (arquivo.isEmpty()) return;
    QStringList texto;
    QString erro;
    if (!leArquivoTexto(arquivo, texto, &erro)) {
        dialogos::erro(this, QStringLiteral("Não foi possível ler o arquivo %1: %2.")
                                 .arg(QDir::toNativeSeparators(arquivo), erro));
        return;
    }
    std::vector<std::string> linhas;
    for (const QString& l : texto)
        linhas.push_back(l.toStdString());
    registra(linhas, QFileInfo(arquivo).fileName());
}

// Refuses the bet when any line is invalid for the chosen game or when no ticket was read. Only
// then is the Aposta filled from the form.
void AbaApostas::registra(const std::vector<std::string>& linhas, const QString& origem) {
    const TModalidade* jogo = jogoEscolhido();
    if (!jogo) return;
    const LeituraAposta lidas = leBilhetesAposta(*jogo, linhas);
    if (lidas.invalidas > 0) {
        dialogos::aviso(
            this, QStringLiteral("%1 tem %2 linha(s) inválida(s) para a %3; a aposta não foi registrada.")
                      .arg(origem.left(1).toUpper() + origem.mid(1))
                      .arg(lidas.invalidas)
                      .arg(qs(std::string(jogo->nome))));
        return;
    }
    if (lidas.bilhetes.empty()) {
        dialogos::aviso(this, QStringLiteral("Gere ou abra algum fechamento antes de registrar a aposta."));
        return;
    }
    Aposta a;
    a.jogo = std::string(jogo->codigomodalidade);
    a.primeiroConcurso = concurso_->value();
    a.concursos = teimosinha_->value();
    a.cotasMinhas = cotasMinhas_->value();
    a.cotasTotal = cotasTotal_->value();
    a.nota = nota_->text().trimmed().toStdString();
    a.bilhetes = lidas.bilhetes;
    a.registrada = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // A typed cost must parse and be zero or more. Otherwise the cost is computed from the tickets
    // read, their trevos and the teimosinha span, at the configured price.
    if (custoEditado_) {
        const auto v = lePreco(custo_->text());
        if (!v || *v < 0) {
            dialogos::aviso(this, QStringLiteral("Custo inválido: \"%1\".").arg(custo_->text()));
            return;
        }
        a.custo = *v;
    } else {
        a.custo = custoAposta(*jogo, a.bilhetes, lidas.trevos.size(), janela_.configuracoes().preco(*jogo),
                              a.concursos);
    }
    // validaAposta reports a problem as a non-empty message, and the bet is then not registered.
    if (const std::string erro = validaAposta(a); !erro.empty()) {
        dialogos::aviso(this, qs(erro));
        return;
    }
    auto livro = abreLivro(true);
    if (!livro) return;
    try {
        // After registering, only this bet's game is checked against the stored contests, and the
        // new id, ticket count and cost go to the status line.
        const auto id = livro->registra(a);
        livro->confere(ArmazemConcursos(janela_.configuracoes().pastaTrabalho()), a.jogo);
        janela_.defineStatus(QStringLiteral("Aposta %1 registrada: %2 bilhete(s), %3.")
                                 .arg(id)
                                 .arg(a.bilhetes.size())
                                 .arg(reais(a.custo)));
    } catch (const ErroLivro& e) {
        dialogos::erro(this, e.mensagem());
    }
    // Reached whether or not the ledger accepted the bet: the cost goes back to automatic, the
    // note is cleared and the list is reread.
    custoEditado_ = false;
    nota_->clear();
    // The ledger is released before atualiza opens it again.
    livro.reset();
    atualiza();
}

void AbaApostas::removeSelecionada() {
    const int linha = lista_->currentRow();
    if (linha < 0 || !lista_->item(linha, 0)) {
        dialogos::mensagem(this, QStringLiteral("Escolha na lista a aposta a remover."));
        return;
    }
    // The bet id comes from the data stored on the row's first cell in mostraApostas, not from the
    // cell text.
    const qlonglong id = lista_->item(linha, 0)->data(Qt::UserRole).toLongLong();
    if (!dialogos::confirma(this, QStringLiteral("Remover a aposta %1 e suas conferências?").arg(id))) return;
    auto livro = abreLivro(true);
    if (!livro) return;
    try {
        livro->remove(id);
        janela_.defineStatus(QStringLiteral("Aposta %1 removida.").arg(id));
    } catch (const ErroLivro& e) {
        dialogos::erro(this, e.mensagem());
    }
    livro.reset();
    atualiza();
}

void AbaApostas::confereComResultados() {
    // An empty text means nothing was checked, so the status line keeps its current text.
    if (const QString t = confereLivro(); !t.isEmpty()) janela_.defineStatus(t);
}

QString AbaApostas::confereLivro() {
    // No ledger yet, no bet to check: the file is not created for that.
    if (!QFileInfo::exists(LivroApostas::caminhoPadrao())) return {};
    QString t;
    {
        // The block scope closes the ledger before atualiza opens its own.
        auto livro = abreLivro(false);
        if (!livro) return {};
        try {
            // Checks every game of the ledger against the contests stored in the working folder
            // and turns the outcome into text. An ErroLivro message takes its place.
            t = textoConferencia(livro->confere(ArmazemConcursos(janela_.configuracoes().pastaTrabalho())));
        } catch (const ErroLivro& e) {
            t = e.mensagem();
        }
    }
    atualiza();
    return t;
}

void AbaApostas::leConfiguracoes(const Configuracoes& c) {
    // Only "s" (after trimming) checks the box; any other stored text leaves it unchecked.
    atualizarAoIniciar_->setChecked(c.texto(Chave::Atualizar_Resultados).trimmed() == QLatin1String("s"));
    // After the window is up: the update never holds the start.
    if (atualizarAoIniciar_->isChecked())
        QTimer::singleShot(0, this, &AbaApostas::atualizaResultadosPendentes);
}

void AbaApostas::gravaAoFechar(Configuracoes& c) const {
    // The box is stored as "s" or "n", which is what leConfiguracoes reads back.
    c.defineTexto(Chave::Atualizar_Resultados,
                  atualizarAoIniciar_->isChecked() ? QStringLiteral("s") : QStringLiteral("n"));
}

void AbaApostas::atualizaResultadosPendentes() {
    // Does nothing when there is no ledger or when an update is already under way.
    if (!QFileInfo::exists(LivroApostas::caminhoPadrao())) return;
    if (atualizacao_ && atualizacao_->emAndamento()) return;
    std::vector<EsperaDoJogo> jogos;
    {
        auto livro = abreLivro(false);
        if (!livro) return;
        std::map<std::string, std::set<int>> espera;
        try {
            for (const auto& a : livro->apostas({{}, true})) {
                // A contest waits while a draw of it is missing or its prize is still to confirm.
                const TModalidade* jogo = porCodigo(a.aposta.jogo);
                // A game code that is not known counts as a single draw.
                const std::size_t sorteios = jogo ? codigosSorteios(*jogo).size() : 1;
                // Counts the confirmed checks of each contest. A contest keeps waiting while that
                // count is below the number of draws: with two draws and one confirmed check, the
                // contest is still requested.
                std::map<int, std::size_t> prontos;
                for (const auto& k : a.conferencias)
                    if (!k.aConfirmar) ++prontos[k.concurso];
                // Every contest in the bet's span is tested, from the first to ultimoConcurso.
                for (int n = a.aposta.primeiroConcurso; n <= a.aposta.ultimoConcurso(); ++n)
                    if (prontos[n] < sorteios) espera[a.aposta.jogo].insert(n);
            }
        } catch (const ErroLivro& e) {
            janela_.defineStatus(e.mensagem());
            return;
        }
        // Contests are grouped per game code, and codes with no known game are dropped.
        for (auto& [codigo, concursos] : espera)
            if (const TModalidade* j = porCodigo(codigo)) jogos.push_back({j, std::move(concursos)});
    }
    // With nothing waiting, no download starts.
    if (jogos.empty()) return;
    // The updater is created once, parented to the tab, and reused on later calls.
    if (!atualizacao_)
        atualizacao_ =
            new AtualizacaoInicial(janela_.configuracoes().pastaTrabalho(),
                                   janela_.configuracoes().enderecoBase(Origem::ApiOperador), this);
    janela_.defineStatus(QStringLiteral("Atualizando os resultados das apostas pendentes."));
    // When the download ends, the ledger is checked and a single status line joins the download
    // count, or the error, with the check text.
    atualizacao_->inicia(std::move(jogos), [this](int novos, const QString& erro) {
        const QString conferencia = confereLivro();
        QString t =
            erro.isEmpty()
                ? QStringLiteral("Resultados atualizados ao iniciar: %1 concurso(s) baixado(s).").arg(novos)
                : QStringLiteral("Não foi possível atualizar os resultados ao iniciar: %1")
                      .arg(erro.simplified());
        if (!conferencia.isEmpty()) t += QLatin1Char(' ') + conferencia;
        janela_.defineStatus(t);
    });
}

void AbaApostas::atualiza() {
    // Only a ledger that exists is read here: opening creates the file, which waits for the first bet.
    if (!QFileInfo::exists(LivroApostas::caminhoPadrao())) {
        // Without a ledger file there are no bets, and the views are emptied rather than left
        // stale.
        apostas_.clear();
    } else {
        auto livro = abreLivro(false);
        // On an open or read failure the views keep what they last showed.
        if (!livro) return;
        try {
            apostas_ = livro->apostas();
        } catch (const ErroLivro& e) {
            janela_.defineStatus(e.mensagem());
            return;
        }
    }
    mostraApostas(apostas_);
    mostraResumo(apostas_);
}

void AbaApostas::mostraApostas(const std::vector<ApostaConferida>& apostas) {
    // The list is rebuilt from scratch each time, and non-pending bets are skipped while the
    // filter is on.
    lista_->setRowCount(0);
    for (const auto& c : apostas) {
        if (somentePendentes_->isChecked() && !pendente(c)) continue;
        const Aposta& a = c.aposta;
        const SituacaoAposta s = situacaoDe(a, c.conferencias);
        const int l = lista_->rowCount();
        lista_->insertRow(l);
        celula(lista_, l, 0, QString::number(a.id), true);
        // The id is kept as row data so removeSelecionada does not depend on the cell text.
        lista_->item(l, 0)->setData(Qt::UserRole, static_cast<qlonglong>(a.id));
        const TModalidade* jogo = porCodigo(a.jogo);
        celula(lista_, l, 1, jogo ? qs(std::string(jogo->nome)) : qs(a.jogo));
        celula(lista_, l, 2, faixaConcursos(a));
        celula(lista_, l, 3, QStringLiteral("%1/%2").arg(a.cotasMinhas).arg(a.cotasTotal));
        celula(lista_, l, 4, QString::number(a.bilhetes.size()), true);
        celula(lista_, l, 5, reais(a.custo), true);
        QString status = qs(s.status);
        // Bets over several contests add how many have been checked, e.g. " (2 de 3)".
        if (a.concursos > 1) status += QStringLiteral(" (%1 de %2)").arg(s.conferidos).arg(a.concursos);
        celula(lista_, l, 6, status);
        // A bet with no prize text shows "-".
        celula(lista_, l, 7, s.textoPremio.empty() ? QStringLiteral("-") : qs(s.textoPremio), true);
        celula(lista_, l, 8, qs(s.acertos));
        // The hits text is repeated as a tooltip, since the column may be too narrow for it.
        lista_->item(l, 8)->setToolTip(qs(s.acertos));
        celula(lista_, l, 9, qs(a.nota));
    }
    lista_->resizeColumnsToContents();
}

void AbaApostas::mostraResumo(const std::vector<ApostaConferida>& apostas) {
    // The years offered follow the ledger; the choice is kept when still there.
    std::set<int> anos;
    // The years offered come from the summary of all years.
    for (const auto& l : resumoApostas(apostas))
        anos.insert(l.ano);
    const int escolhido = ano_->currentData().toInt();
    {
        // Signals are blocked while the combo is refilled, so the connection to
        // currentIndexChanged does not call mostraResumo again from inside itself.
        const QSignalBlocker bloqueio(ano_);
        ano_->clear();
        ano_->addItem(QStringLiteral("Todos os anos"), 0);
        for (int a : anos)
            ano_->addItem(QString::number(a), a);
        ano_->setCurrentIndex(std::max(0, ano_->findData(escolhido)));
    }
    const int ano = ano_->currentData().toInt();
    const auto linhas = resumoApostas(apostas, ano);
    resumo_->setRowCount(0);
    double gasto = 0;
    double ganho = 0;
    bool aConfirmar = false;
    for (const auto& r : linhas) {
        const int l = resumo_->rowCount();
        resumo_->insertRow(l);
        const TModalidade* jogo = porCodigo(r.jogo);
        celula(resumo_, l, 0, jogo ? qs(std::string(jogo->nome)) : qs(r.jogo));
        // The month is padded to two digits: 3 becomes "03".
        celula(resumo_, l, 1, QStringLiteral("%1/%2").arg(r.mes, 2, 10, QLatin1Char('0')).arg(r.ano));
        celula(resumo_, l, 2, QString::number(r.apostas), true);
        celula(resumo_, l, 3, reais(r.gasto), true);
        celula(resumo_, l, 4, reais(r.ganho) + (r.aConfirmar ? QStringLiteral(" + a confirmar") : QString()),
               true);
        celula(resumo_, l, 5, reais(r.saldo()), true);
        gasto += r.gasto;
        ganho += r.ganho;
        // The totals add up every row shown. If any row has a prize still to confirm, the total
        // winnings are followed by kPremioAConfirmar.
        aConfirmar = aConfirmar || r.aConfirmar;
    }
    resumo_->resizeColumnsToContents();
    totais_->setText(
        QStringLiteral("Gasto: %1   Ganho: %2%3   Saldo: %4")
            .arg(reais(gasto), reais(ganho),
                 aConfirmar ? QStringLiteral(" + %1").arg(qs(std::string(kPremioAConfirmar))) : QString(),
                 reais(ganho - gasto)));

    // The chart is rebuilt on each call. Each point is placed at noon of its day.
    auto* serie = new QLineSeries;
    serie->setName(QStringLiteral("Saldo acumulado"));
    serie->setPointsVisible(true);
    const auto pontos = saldoAcumulado(apostas, ano);
    // Minimum and maximum start at 0, so the value axis always includes zero, with a margin of 1
    // on each side.
    double minimo = 0;
    double maximo = 0;
    for (const auto& p : pontos) {
        const QDateTime dia(QDate::fromString(qs(p.dia), Qt::ISODate), QTime(12, 0));
        serie->append(static_cast<qreal>(dia.toMSecsSinceEpoch()), p.saldo);
        minimo = std::min(minimo, p.saldo);
        maximo = std::max(maximo, p.saldo);
    }
    auto* grafico = new QChart;
    grafico->addSeries(serie);
    grafico->legend()->hide();
    grafico->setTitle(QStringLiteral("Saldo acumulado (R$)"));
    auto* eixoX = new QDateTimeAxis;
    eixoX->setFormat(QStringLiteral("dd/MM/yy"));
    // Between 2 and 6 ticks, following the number of points.
    eixoX->setTickCount(std::clamp(static_cast<int>(pontos.size()), 2, 6));
    // A single point gets one day on each side, so the date axis does not collapse to one instant.
    if (pontos.size() == 1) {
        const QDate d = QDate::fromString(qs(pontos[0].dia), Qt::ISODate);
        eixoX->setRange(QDateTime(d.addDays(-1), QTime(0, 0)), QDateTime(d.addDays(1), QTime(0, 0)));
    }
    auto* eixoY = new QValueAxis;
    eixoY->setLabelFormat(QStringLiteral("%.0f"));
    eixoY->setRange(minimo - 1, maximo + 1);
    grafico->addAxis(eixoX, Qt::AlignBottom);
    grafico->addAxis(eixoY, Qt::AlignLeft);
    serie->attachAxis(eixoX);
    serie->attachAxis(eixoY);
    // setChart releases the previous chart without deleting it, so it is deleted here after the
    // new one is in place.
    QChart* antigo = grafico_->chart();
    grafico_->setChart(grafico);
    delete antigo;
}

void AbaApostas::exporta(const std::string& csv, const QString& sugestao) {
    const QString arquivo = dialogos::salvaArquivo(this, QStringLiteral("Exportar CSV"), sugestao,
                                                   QStringLiteral("Planilhas CSV (*.csv)"));
    // An empty name means the save dialog was cancelled.
    if (arquivo.isEmpty()) return;
    QString erro;
    if (!gravaArquivo(arquivo, QByteArray::fromStdString(csv), &erro)) {
        dialogos::erro(this, QStringLiteral("Erro ao tentar gravar o arquivo %1: %2")
                                 .arg(QDir::toNativeSeparators(arquivo), erro));
        return;
    }
    janela_.defineStatus(QStringLiteral("Exportado para %1.").arg(QDir::toNativeSeparators(arquivo)));
}

void AbaApostas::exportaApostas() {
    // Exports the same bets the list shows under the pending filter; the year choice does not
    // apply to this export.
    std::vector<ApostaConferida> mostradas;
    for (const auto& a : apostas_)
        if (!somentePendentes_->isChecked() || pendente(a)) mostradas.push_back(a);
    exporta(csvApostas(mostradas), QStringLiteral("minhas-apostas.csv"));
}

void AbaApostas::exportaResumo() {
    // The summary export follows the year chosen in the combo, with 0 meaning all years.
    exporta(csvResumo(resumoApostas(apostas_, ano_->currentData().toInt())),
            QStringLiteral("resumo-apostas.csv"));
}

} // namespace kembra
