/*
 * Provides a chart view that keeps its points so it can redraw itself, with wheel zoom,
 * right-button panning, point tooltips and PNG export, and a tabbed statistics page built from
 * those views. Each page's button reads the results through LigacaoEstatisticas, computes with
 * core functions and shows a chart, a checkable list or lines of text. Checked frequency or delay
 * items can be marked in the number selector. The frequency of sets of numbers runs as an Executor
 * operation, with an atomic counter feeding the progress; the other computations run directly on
 * the calling thread.
 */
#include "app/abas/abaestatisticas.h"

#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "app/comum/editortexto.h"

#include <QChart>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QXYSeries>

#include <memory>

namespace kembra {

// Starts with an empty chart through limpa, and a left-button drag zooms into the dragged
// rectangle.
GraficoEstatistica::GraficoEstatistica(const char* nome, TipoGrafico tipo, QWidget* parent)
    : QChartView(parent), tipo_(tipo) {
    setObjectName(QLatin1StringView(nome));
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setMinimumHeight(220);
    limpa();
}

// The points are kept for tooltip labels and for the double-click reset.
void GraficoEstatistica::mostra(std::vector<PontoGrafico> pontos) {
    pontos_ = std::move(pontos);
    QChart* antigo = chart();
    // setChart releases the old chart without deleting it, so it is deleted here after the swap.
    setChart(montaGrafico(tipo_, pontos_));
    ajustaTitulos(chart(), size());
    delete antigo;
    // A chart without a series gets no tooltip. The shown value is rounded, so 12.6 appears as 13.
    if (QXYSeries* serie = serieDoGrafico(chart()))
        connect(serie, &QXYSeries::hovered, this, [this](const QPointF& p, bool dentro) {
            if (!dentro) {
                QToolTip::hideText();
                return;
            }
            QToolTip::showText(QCursor::pos(),
                               rotuloDoPonto(pontos_, p.x()) + QStringLiteral(": ") +
                                   QString::number(static_cast<long long>(std::llround(p.y()))));
        });
}

void GraficoEstatistica::limpa() {
    mostra({});
}

bool GraficoEstatistica::salva(const QString& arquivo, QString* erro) {
    // grab() renders the view as shown, so the image keeps the current zoom and scroll.
    return gravaImagemPng(grab().toImage(), arquivo, erro);
}

void GraficoEstatistica::resizeEvent(QResizeEvent* e) {
    QChartView::resizeEvent(e);
    // Titles are re-fitted to the new size after the base class lays out the view.
    ajustaTitulos(chart(), size());
}

void GraficoEstatistica::wheelEvent(QWheelEvent* e) {
    // The factors are reciprocal (1.25 × 0.8 = 1), so one notch in and one notch out restore the
    // scale.
    chart()->zoom(e->angleDelta().y() > 0 ? 1.25 : 0.8);
    e->accept();
}

void GraficoEstatistica::mousePressEvent(QMouseEvent* e) {
    // The right button drags the chart instead of zooming out.
    if (e->button() == Qt::RightButton) {
        // While this flag is set, mouse moves pan instead of reaching the base class; `ultimo_`
        // holds the previous pointer position.
        arrastando_ = true;
        ultimo_ = e->position();
        e->accept();
        return;
    }
    QChartView::mousePressEvent(e);
}

void GraficoEstatistica::mouseMoveEvent(QMouseEvent* e) {
    if (arrastando_) {
        const QPointF d = e->position() - ultimo_;
        ultimo_ = e->position();
        // The x step is negated so the plot follows the pointer; y is not, because screen y grows
        // downward while the chart scrolls upward.
        chart()->scroll(-d.x(), d.y());
        e->accept();
        return;
    }
    QChartView::mouseMoveEvent(e);
}

void GraficoEstatistica::mouseReleaseEvent(QMouseEvent* e) {
    // Only the right button's release ends a drag; any other release goes to the base class.
    if (e->button() == Qt::RightButton && arrastando_) {
        arrastando_ = false;
        e->accept();
        return;
    }
    QChartView::mouseReleaseEvent(e);
}

void GraficoEstatistica::mouseDoubleClickEvent(QMouseEvent* e) {
    // Back to the chart as drawn, the CSN on its last page.
    mostra(pontos_);
    e->accept();
}

AbaEstatisticas::AbaEstatisticas(LigacaoEstatisticas& ligacao, QWidget* parent)
    : Pagina(parent), ligacao_(ligacao) {
    setObjectName(QStringLiteral("abaEstatisticas"));
    montaTela();
}

// Puts the chart above a button that saves it as PNG, with `sugestao` as the suggested name.
QWidget* AbaEstatisticas::comSalvar(GraficoEstatistica* grafico, const char* nomeBotao,
                                    const QString& sugestao) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(grafico, 1);
    auto* salvar = botao(nomeBotao, QStringLiteral("Salvar imagem"),
                         QStringLiteral("Grava o gráfico como imagem PNG para compartilhar."));
    v->addWidget(salvar, 0, Qt::AlignRight);
    connect(salvar, &QPushButton::clicked, this, [this, grafico, sugestao] {
        QString arquivo = dialogos::salvaArquivo(this, QStringLiteral("Salvar imagem"), sugestao,
                                                 QStringLiteral("Imagem PNG (*.png)"));
        if (arquivo.isEmpty()) return;
        // The extension is added when missing, so "grafico" becomes "grafico.png", while
        // "grafico.PNG" stays as it is.
        if (!arquivo.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) arquivo += QStringLiteral(".png");
        QString motivo;
        if (!grafico->salva(arquivo, &motivo))
            dialogos::mensagem(this, QStringLiteral("Não foi possível salvar a imagem: %1.").arg(motivo));
    });
    return w;
}

void AbaEstatisticas::montaTela() {
    auto* raiz = new QVBoxLayout(this);
    abas_ = new QTabWidget;
    abas_->setObjectName(QStringLiteral("abasEstatisticas"));
    raiz->addWidget(abas_);

    // Frequency and delay: chart, checkable list and the marking controls.
    const auto paginaNumeros =
        [this](const char* gerar, const QString& textoGerar, GraficoEstatistica* grafico, const char* salvar,
               const QString& sugestao, QListWidget*& lista, const char* nomeLista, const QString& cabecalho,
               QLabel*& contador, const char* nomeContador, const char* marcar, const QString& textoMarcar,
               QCheckBox*& limpa, const char* nomeLimpa, const char* todos, const char* nenhum) {
            // Returns the page and its generate and mark buttons for the caller to connect; the
            // list, counter and "Limpa seletor" box are handed back through the reference
            // parameters, which fill the members.
            auto* p = new QWidget;
            auto* g = new QGridLayout(p);
            auto* b = botao(gerar, textoGerar);
            g->addWidget(b, 0, 0);
            g->addWidget(comSalvar(grafico, salvar, sugestao), 1, 0, 6, 1);
            g->addWidget(new QLabel(cabecalho), 0, 1, 1, 2);
            lista = new QListWidget;
            lista->setObjectName(QLatin1StringView(nomeLista));
            lista->setMaximumWidth(200);
            g->addWidget(lista, 1, 1, 1, 2);
            g->addWidget(new QLabel(QStringLiteral("Itens:")), 2, 1);
            contador = rotulo(nomeContador, QStringLiteral("0"));
            g->addWidget(contador, 2, 2);
            auto* bm = botao(marcar, textoMarcar);
            g->addWidget(bm, 3, 1, 1, 2);
            limpa = caixa(nomeLimpa, QStringLiteral("Limpa seletor"));
            g->addWidget(limpa, 4, 1, 1, 2);
            auto* bt = botao(todos, QStringLiteral("Marcar todos"));
            auto* bn = botao(nenhum, QStringLiteral("Desmarcar todos"));
            g->addWidget(bt, 5, 1);
            g->addWidget(bn, 5, 2);
            g->setColumnStretch(0, 1);
            QListWidget* l = lista;
            QLabel* c = contador;
            // Recounts the checked items on every item change, so marcaTodos and single clicks
            // both keep the counter right.
            connect(l, &QListWidget::itemChanged, this, [l, c] {
                int n = 0;
                for (int i = 0; i < l->count(); ++i)
                    n += l->item(i)->checkState() == Qt::Checked;
                c->setText(QString::number(n));
            });
            connect(bt, &QPushButton::clicked, this, [this, l] { marcaTodos(l, true); });
            connect(bn, &QPushButton::clicked, this, [this, l] { marcaTodos(l, false); });
            return std::tuple{p, b, bm};
        };

    graficoFrequencia_ = new GraficoEstatistica("Chart1", TipoGrafico::Frequencia);
    auto [pf, gerarFrequencia, marcarFrequencia] =
        paginaNumeros("sButton19", QStringLiteral("Gerar gráfico de frequência dos números"),
                      graficoFrequencia_, "salvarChart1", QStringLiteral("frequencia.png"), listaFrequencia_,
                      "CheckListBox1", QStringLiteral("Número / Freq."), marcadosFrequencia_, "Label116",
                      "sButton20", QStringLiteral("Marcar números selecionados no Seletor de números"),
                      limpaSeletorFrequencia_, "sCheckBox35", "sBitBtn14", "sBitBtn15");
    connect(gerarFrequencia, &QPushButton::clicked, this, &AbaEstatisticas::geraFrequencia);
    connect(marcarFrequencia, &QPushButton::clicked, this, &AbaEstatisticas::marcaFrequencia);
    abas_->addTab(pf, QStringLiteral("Frequência dos Números"));

    graficoAtraso_ = new GraficoEstatistica("Chart3", TipoGrafico::Atraso);
    auto [pa, gerarAtraso, marcarAtraso] =
        paginaNumeros("sButton10", QStringLiteral("Gerar gráfico do atraso dos números"), graficoAtraso_,
                      "salvarChart3", QStringLiteral("atraso.png"), listaAtraso_, "CheckListBox2",
                      QStringLiteral("Atraso / Números"), marcadosAtraso_, "Label144", "sButton11",
                      QStringLiteral("Marcar números selecionados no Seletor de números"),
                      limpaSeletorAtraso_, "sCheckBox36", "sBitBtn16", "sBitBtn17");
    // Delay texts are aligned with blanks.
    QFont fixa(QStringLiteral("Monospace"));
    // The hint makes Qt pick a fixed-pitch font when none is called "Monospace".
    fixa.setStyleHint(QFont::Monospace);
    listaAtraso_->setFont(fixa);
    connect(gerarAtraso, &QPushButton::clicked, this, &AbaEstatisticas::geraAtraso);
    connect(marcarAtraso, &QPushButton::clicked, this, &AbaEstatisticas::marcaAtraso);
    abas_->addTab(pa, QStringLiteral("Atraso dos Números"));

    // `extra` is an optional widget beside the button; only the CSN page passes one.
    const auto paginaGrafico = [this](const char* gerar, const QString& texto, GraficoEstatistica* grafico,
                                      const char* salvar, const QString& sugestao, QWidget* extra) {
        auto* p = new QWidget;
        auto* v = new QVBoxLayout(p);
        auto* b = botao(gerar, texto);
        auto* h = new QHBoxLayout;
        h->addWidget(b);
        if (extra) h->addWidget(extra);
        h->addStretch();
        v->addLayout(h);
        v->addWidget(comSalvar(grafico, salvar, sugestao), 1);
        return std::pair{p, b};
    };
    graficoSomas_ = new GraficoEstatistica("Chart2", TipoGrafico::Somas);
    auto [ps, gerarSomas] =
        paginaGrafico("sBitBtn3", QStringLiteral("Gerar gráfico da soma dos números"), graficoSomas_,
                      "salvarChart2", QStringLiteral("somas.png"), nullptr);
    connect(gerarSomas, &QPushButton::clicked, this, &AbaEstatisticas::geraSomas);
    abas_->addTab(ps, QStringLiteral("Soma dos Números"));

    graficoCsn_ = new GraficoEstatistica("Chart5", TipoGrafico::Csn);
    auto [pc, gerarCsn] = paginaGrafico(
        "sButton12", QStringLiteral("Gerar gráfico do CSN"), graficoCsn_, "salvarChart5",
        QStringLiteral("csn.png"),
        rotulo("dicaCsn",
               QStringLiteral("Dica: Segure o botão direito do mouse dentro do gráfico para movê-lo.")));
    connect(gerarCsn, &QPushButton::clicked, this, &AbaEstatisticas::geraCsn);
    abas_->addTab(pc, QStringLiteral("CSN"));

    {
        auto* p = new QWidget;
        auto* g = new QGridLayout(p);
        g->addWidget(new QLabel(QStringLiteral("Quantidade de números:")), 0, 0);
        quantidadeConjunto_ = campoTexto("Edit87");
        quantidadeConjunto_->setText(QStringLiteral("2"));
        g->addWidget(quantidadeConjunto_, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Exibir a quantidade mínima de:")), 1, 0);
        minimoConjunto_ = campoTexto("Edit86");
        minimoConjunto_->setText(QStringLiteral("1"));
        g->addWidget(minimoConjunto_, 1, 1);
        soMaximos_ = caixa("sCheckBox33", QStringLiteral("Exibir só os máximos encontrados"));
        g->addWidget(soMaximos_, 2, 0, 1, 2);
        gerarConjuntos_ = botao("sButton29", QStringLiteral("Gerar"));
        classificar_ = botao("sButton35", QStringLiteral("Classificar"));
        g->addWidget(gerarConjuntos_, 3, 0);
        g->addWidget(classificar_, 3, 1);
        conjuntos_ = new EditorTexto;
        conjuntos_->setObjectName(QStringLiteral("Memo6"));
        g->addWidget(conjuntos_, 0, 2, 5, 1);
        g->setRowStretch(4, 1);
        g->setColumnStretch(2, 1);
        // The typed values are normalised as soon as editing ends, so the fields show the values
        // used.
        connect(quantidadeConjunto_, &QLineEdit::editingFinished, this, [this] {
            quantidadeConjunto_->setText(
                QString::number(limitaQuantidadeConjunto(quantidadeConjunto_->text().toStdString())));
        });
        connect(minimoConjunto_, &QLineEdit::editingFinished, this, [this] {
            minimoConjunto_->setText(
                QString::number(leMinimoConjunto(minimoConjunto_->text().toStdString())));
        });
        connect(gerarConjuntos_, &QPushButton::clicked, this, &AbaEstatisticas::geraConjuntos);
        connect(classificar_, &QPushButton::clicked, this, &AbaEstatisticas::classifica);
        abas_->addTab(p, QStringLiteral("Frequência do Conjunto de Números"));
    }
    {
        auto* p = new QWidget;
        auto* g = new QGridLayout(p);
        gerarCiclo_ = botao("sBitBtn32", QStringLiteral("Gerar o ciclo"));
        g->addWidget(gerarCiclo_, 0, 0);
        detalhar_ = caixa("sSlider7", QStringLiteral("Detalhar"));
        considerarFiltros_ =
            caixa("sSlider8", QStringLiteral("Considerar filtros ativados no Editor de Filtros"));
        cicloDoPadrao_ = caixa("sSlider9", QStringLiteral("Ciclo do padrão selecionado"));
        g->addWidget(detalhar_, 1, 0);
        g->addWidget(considerarFiltros_, 2, 0);
        g->addWidget(cicloDoPadrao_, 3, 0);
        ciclo_ = new EditorTexto;
        ciclo_->setObjectName(QStringLiteral("sMemo5"));
        g->addWidget(ciclo_, 0, 1, 5, 1);
        g->setRowStretch(4, 1);
        g->setColumnStretch(1, 1);
        connect(gerarCiclo_, &QPushButton::clicked, this, &AbaEstatisticas::geraCiclo);
        abas_->addTab(p, QStringLiteral("Ciclo dos concursos"));
    }
}

// Reports in the status line how many result lines were skipped, when any were.
ResultadosLidos AbaEstatisticas::leResultados() {
    ResultadosLidos r = leResultadosEstatistica(ligacao_.linhasResultados());
    if (r.ignoradas > 0) ligacao_.status(qs(textoIgnoradas(r.ignoradas)));
    return r;
}

void AbaEstatisticas::preencheLista(QListWidget* lista, QLabel* contador,
                                    const std::vector<std::string>& itens) {
    // Blocks itemChanged while the list is rebuilt, so the counter is reset once at the end
    // instead of being recounted per item.
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (const auto& t : itens) {
        auto* item = new QListWidgetItem(qs(t), lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    contador->setText(QStringLiteral("0"));
}

void AbaEstatisticas::marcaTodos(QListWidget* lista, bool marcado) {
    // Each setCheckState emits itemChanged, so the counter follows without an explicit update.
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// clear() emits no itemChanged, so the counter is reset explicitly.
void AbaEstatisticas::limpaFrequencia() {
    marcadosFrequencia_->setText(QStringLiteral("0"));
    graficoFrequencia_->limpa();
    listaFrequencia_->clear();
}

void AbaEstatisticas::geraFrequencia() {
    marcadosFrequencia_->setText(QStringLiteral("0"));
    const EstatisticaNumeros e = frequencia(leResultados());
    graficoFrequencia_->mostra(e.pontos);
    preencheLista(listaFrequencia_, marcadosFrequencia_, e.itens);
}

void AbaEstatisticas::geraAtraso() {
    marcadosAtraso_->setText(QStringLiteral("0"));
    const EstatisticaNumeros e = atraso(leResultados(), ligacao_.universo());
    graficoAtraso_->mostra(e.pontos);
    preencheLista(listaAtraso_, marcadosAtraso_, e.itens);
}

void AbaEstatisticas::geraSomas() {
    graficoSomas_->mostra(somas(leResultados()));
}

void AbaEstatisticas::geraCsn() {
    const auto p = serieCsn(leResultados(), ligacao_.universo(), ligacao_.sorteados());
    if (!p) {
        dialogos::mensagem(this, QString::fromUtf8(avisoCsnPoucos));
        return;
    }
    graficoCsn_->mostra(*p);
}

// Collects the numbers of the checked items, parsed according to the list type. A non-empty
// refusal, from the count and ligacao_.apostar(), is shown instead of marking.
void AbaEstatisticas::marca(QListWidget* lista, QCheckBox* limpa, bool atraso) {
    std::vector<int> numeros;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked) {
            const std::string t = lista->item(i)->text().toStdString();
            numeros.push_back(atraso ? numeroDoItemAtraso(t) : numeroDoItemFrequencia(t));
        }
    if (const std::string recusa =
            recusaMarcacao(static_cast<int>(numeros.size()), ligacao_.apostar(), atraso);
        !recusa.empty()) {
        dialogos::mensagem(this, qs(recusa));
        return;
    }
    // An empty list sends nothing to the selector, even when the count was accepted.
    if (lista->count() > 0) ligacao_.marcaNoSeletor(numeros, limpa->isChecked());
}

void AbaEstatisticas::marcaFrequencia() {
    marca(listaFrequencia_, limpaSeletorFrequencia_, false);
}

void AbaEstatisticas::marcaAtraso() {
    marca(listaAtraso_, limpaSeletorAtraso_, true);
}

void AbaEstatisticas::geraConjuntos() {
    Executor& executor = ligacao_.executor();
    if (executor.ocupado()) return;
    // Shared so the background task can keep the results alive until it ends.
    auto r = std::make_shared<ResultadosLidos>(leResultados());
    if (r->linhas.empty()) {
        dialogos::mensagem(this, QString::fromUtf8(avisoSemResultados));
        return;
    }
    conjuntos_->defineLinhas({});
    OpcoesConjuntos op;
    op.universo = ligacao_.universo();
    // The field is normalised first so `k` is read from the value shown.
    quantidadeConjunto_->setText(
        QString::number(limitaQuantidadeConjunto(quantidadeConjunto_->text().toStdString())));
    op.k = quantidadeConjunto_->text().toInt();
    op.minimo = leMinimoConjunto(minimoConjunto_->text().toStdString());
    op.soMaximos = soMaximos_->isChecked();
    const int ignoradas = r->ignoradas;
    // Denominator for the progress reported by the tick.
    const double total = combinacao(op.universo, op.k);
    // Atomic counter written by the task and read by the tick on the other side.
    processados_ = 0;
    auto resultado = std::make_shared<ResultadoConjuntos>();
    Executor::Operacao operacao;
    // Runs in the executor; parado() is the stop flag, and the callback only stores the count of
    // combinations processed.
    operacao.tarefa = [this, r, op, resultado, &executor] {
        *resultado =
            frequenciaConjuntos(*r, op, &executor.parado(), [this](long long n) { processados_ = n; });
    };
    operacao.tique = [this, total] {
        const long long n = processados_.load();
        // Nothing is written to the status before the first count arrives.
        if (n > 0) ligacao_.status(QString::number(n));
        return Avanco{static_cast<double>(n), total};
    };
    // Shows whatever lines the result holds even when the task failed, then replaces the status
    // with the error or the result's status, plus the skipped-line count.
    operacao.fim = [this, resultado, ignoradas](std::exception_ptr falha) {
        QStringList linhas;
        linhas.reserve(static_cast<qsizetype>(resultado->linhas.size()));
        for (const auto& l : resultado->linhas)
            linhas << qs(l);
        conjuntos_->defineLinhas(linhas);
        QString texto = falha ? QStringLiteral("Erro ao processar as combinações.") : qs(resultado->status);
        if (ignoradas > 0) texto += QStringLiteral(". ") + qs(textoIgnoradas(ignoradas));
        trabalhando_ = false;
        ligacao_.status(texto);
    };
    // Widgets to lock while the operation runs: the window's own controls plus this page's inputs
    // and the cycle button.
    operacao.travar = ligacao_.controlesDeOperacao();
    for (QWidget* w : std::initializer_list<QWidget*>{gerarConjuntos_, classificar_, gerarCiclo_,
                                                      quantidadeConjunto_, minimoConjunto_, soMaximos_})
        operacao.travar.push_back(w);
    trabalhando_ = true;
    // When the executor refuses to start, the flag is cleared and the operation is dropped.
    if (!executor.inicia(std::move(operacao))) trabalhando_ = false;
}

void AbaEstatisticas::classifica() {
    // Returns while the executor is busy, so a running set computation is not reordered under it.
    if (ligacao_.executor().ocupado()) return;
    std::vector<std::string> linhas;
    for (const QString& l : conjuntos_->linhas())
        linhas.push_back(l.toStdString());
    // Reorders the lines in place before they are put back in the editor.
    classificaConjuntos(linhas);
    QStringList saida;
    for (const auto& l : linhas)
        saida << qs(l);
    conjuntos_->defineLinhas(saida);
}

void AbaEstatisticas::geraCiclo() {
    if (ligacao_.executor().ocupado()) return;
    OpcoesCiclo op;
    auto filtro = ligacao_.filtroAtivo();
    // Hidden and emptied while the cycle is computed, and shown again once filled.
    ciclo_->hide();
    ciclo_->defineLinhas({});
    const std::optional<QString> padrao = ligacao_.padraoSelecionado();
    // Unchecking here when no pattern is selected keeps the dereference of `padrao` below from
    // running on an empty optional.
    if (!padrao) cicloDoPadrao_->setChecked(false);
    op.universo = ligacao_.universo();
    op.detalhar = detalhar_->isChecked();
    // The active filter is always read, but only used when the box is checked.
    if (considerarFiltros_->isChecked()) op.filtro = std::move(filtro);
    if (cicloDoPadrao_->isChecked()) op.padrao = padrao->toStdString();
    QStringList saida;
    for (const auto& l : ciclos(leResultados(), op))
        saida << qs(l);
    ciclo_->defineLinhas(saida);
    ciclo_->show();
}

} // namespace kembra
