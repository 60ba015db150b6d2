/*
 * The contests tab shows one stored result of the current game: date and weekday, the drawn
 * numbers as balls, the extra panel with its crest image, and the prize tiers. The user can edit
 * the result and save it to the contest store, delete it, jump to the latest one, or download
 * results. The constructor builds the form and wires it, then `modalidadeMudou` fits the tier rows
 * to the game and `carregaConcurso` fills every field from `ArmazemConcursos`. A download walks a
 * queue of games one fetch at a time: `baixa` fills the queue, `baixaProximo` takes one entry per
 * finished fetch, and `terminaDownload` restores the buttons and reloads. Saving and downloading
 * both end by emitting `resultadosGravados`.
 */
#include "app/abas/abaconcursos.h"

#include "app/comum/controles.h"
#include "app/comum/dialogos.h"
#include "app/comum/numeros.h"
#include "platform/resultados.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kembra {

namespace {

// Object names per prize tier; entry i of each of the three tables belongs to tier row i, so all
// three must keep `kFaixasConcurso` entries in the same order.
constexpr const char* kRotulos[kFaixasConcurso] = {"sLabel91", "sLabel92", "sLabel93", "sLabel94",
                                                   "sLabel95", "sLabel96", "sLabel13"};
constexpr const char* kGanhadores[kFaixasConcurso] = {"sSpinEdit5", "sSpinEdit6",  "sSpinEdit7", "sSpinEdit8",
                                                      "sSpinEdit9", "sSpinEdit10", "sSpinEdit11"};
constexpr const char* kValores[kFaixasConcurso] = {"sCurrencyEdit15", "sCurrencyEdit16", "sCurrencyEdit17",
                                                   "sCurrencyEdit18", "sCurrencyEdit19", "sCurrencyEdit20",
                                                   "sCurrencyEdit8"};

// A fixed 28px square with a 14px radius draws a round ball; `%1` takes the colours.
const QString kEstiloBola = QStringLiteral("QLabel{border-radius:14px;min-width:28px;min-height:28px;"
                                           "max-width:28px;max-height:28px;font-weight:bold;%1}");
// Plain ball for a drawn number; the highlighted one below marks a drawn number that is also among
// the numbers chosen elsewhere in the window.
const QString kBolaSimples = kEstiloBola.arg(QStringLiteral("background:#e8e8e8;color:#202020;"));
const QString kBolaDestaque = kEstiloBola.arg(QStringLiteral("background:#1b7f3a;color:white;"));

QString textoDe(std::string_view s) {
    return qs(s);
}

} // namespace

// The downloader starts with the working folder and API base of this moment; `baixa` sets the base
// again before each run, so a changed base still applies.
AbaConcursos::AbaConcursos(LigacaoConcursos& ligacao, QWidget* parent)
    : Pagina(parent), ligacao_(ligacao), baixador_(ligacao.pastaTrabalho(), ligacao.baseApi()) {
    setObjectName(QStringLiteral("sTabSheet21"));
    montaTela();
    // The total is clamped to at least 1, so an unknown size (the (0,0) sent on start) gives range
    // 0..1 at 0 rather than 0..0. The received count is capped at that total, so the bar never
    // overflows; for example (500, 0) shows 1 of 1.
    const auto mostraAvanco = [this](qint64 recebidos, qint64 total) {
        progresso_->setRange(0, static_cast<int>(std::max<qint64>(total, 1)));
        progresso_->setValue(static_cast<int>(std::min(recebidos, std::max<qint64>(total, 1))));
    };
    connect(&baixador_.downloader(), &Download::iniciou, this, [mostraAvanco] { mostraAvanco(0, 0); });
    connect(&baixador_.downloader(), &Download::avancou, this, mostraAvanco);
    // Runs last, once every widget exists, so the tier rows and the first contest match the game
    // selected at start.
    modalidadeMudou();
}

void AbaConcursos::montaTela() {
    auto* v = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    concurso_ = campo("sSpinEdit4", 1, 999999, 1);
    data_ = campoTexto("sDateEdit1");
    data_->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    data_->setMaximumWidth(110);
    diaSemana_ = rotulo("sLabel2", QStringLiteral("."));
    topo->addWidget(new QLabel(QStringLiteral("Concurso")));
    topo->addWidget(concurso_);
    topo->addWidget(new QLabel(QStringLiteral("Data")));
    topo->addWidget(data_);
    topo->addWidget(diaSemana_);
    topo->addStretch(1);
    v->addLayout(topo);

    painelSorteio_ = new QWidget;
    auto* ps = new QHBoxLayout(painelSorteio_);
    ps->setContentsMargins(0, 0, 0, 0);
    primeiroSorteio_ = new QRadioButton(QStringLiteral("Primeiro sorteio"));
    primeiroSorteio_->setObjectName(QStringLiteral("sRadioButton1"));
    primeiroSorteio_->setChecked(true);
    segundoSorteio_ = new QRadioButton(QStringLiteral("Segundo sorteio"));
    segundoSorteio_->setObjectName(QStringLiteral("sRadioButton2"));
    ps->addWidget(primeiroSorteio_);
    ps->addWidget(segundoSorteio_);
    ps->addStretch(1);
    v->addWidget(painelSorteio_);
    // The two radios are exclusive, so choosing either one toggles this one; the reload is needed
    // because `codigo()` depends on which draw is chosen.
    connect(segundoSorteio_, &QRadioButton::toggled, this, [this](bool segundo) {
        carregaConcurso();
        Q_EMIT sorteioMudou(segundo);
    });

    auto* numeros = new QHBoxLayout;
    dezenas_ = campoTexto("sMaskEdit1");
    numeros->addWidget(new QLabel(QStringLiteral("Números sorteados")));
    numeros->addWidget(dezenas_, 1);
    v->addLayout(numeros);

    auto* bolas = new QGridLayout;
    // Ten balls per row with names numbered from sSpeedButton123; ball 13, for example, sits at
    // row 1, column 3.
    for (std::size_t i = 0; i < bolas_.size(); ++i) {
        bolas_[i] = rotulo(qPrintable(QStringLiteral("sSpeedButton%1").arg(123 + i)), {});
        bolas_[i]->setAlignment(Qt::AlignCenter);
        bolas_[i]->setStyleSheet(kBolaSimples);
        bolas->addWidget(bolas_[i], static_cast<int>(i / 10), static_cast<int>(i % 10));
    }
    v->addLayout(bolas);

    painelExtra_ = new QGroupBox;
    painelExtra_->setObjectName(QStringLiteral("sPanel8"));
    auto* linhaExtra = new QHBoxLayout(painelExtra_);
    legendaExtra_ = rotulo("sLabel11", {});
    extra_ = campoTexto("FotoEscudo");
    escudo_ = rotulo("Image20", {});
    escudo_->setFixedSize(48, 48);
    escudo_->setScaledContents(true);
    linhaExtra->addWidget(legendaExtra_);
    linhaExtra->addWidget(extra_, 1);
    linhaExtra->addWidget(escudo_);
    v->addWidget(painelExtra_);

    auto* g = new QGridLayout;
    tituloGanhadores_ = new QLabel(QStringLiteral("Ganhadores"));
    tituloValores_ = new QLabel(QStringLiteral("Valor do prêmio (R$)"));
    g->addWidget(tituloGanhadores_, 0, 1);
    g->addWidget(tituloValores_, 0, 2);
    // Tier rows start at grid row 1 because row 0 holds the two headings.
    for (std::size_t i = 0; i < kFaixasConcurso; ++i) {
        rotulos_[i] = rotulo(kRotulos[i], {});
        ganhadores_[i] = campo(kGanhadores[i], 0, 999999999, 0);
        ganhadores_[i]->setLocale(localeBr());
        ganhadores_[i]->setGroupSeparatorShown(true);
        valores_[i] = campoTexto(kValores[i]);
        const int linha = static_cast<int>(i) + 1;
        g->addWidget(rotulos_[i], linha, 0);
        g->addWidget(ganhadores_[i], linha, 1);
        g->addWidget(valores_[i], linha, 2);
    }
    v->addLayout(g);

    auto* csn = new QHBoxLayout;
    csn_ = rotulo("sLabel25", QStringLiteral("N/A"));
    algarismos_ = caixa("sSlider1", QStringLiteral("Algarismos?"));
    csn->addWidget(new QLabel(QStringLiteral("CSN:")));
    csn->addWidget(csn_);
    csn->addStretch(1);
    csn->addWidget(algarismos_);
    v->addLayout(csn);

    progresso_ = new QProgressBar;
    progresso_->setObjectName(QStringLiteral("sGauge2"));
    progresso_->setValue(0);
    v->addWidget(progresso_);

    auto* b1 = new QHBoxLayout;
    salvar_ = botao("sBitBtn23", QStringLiteral("Salvar"));
    verAlgarismos_ = botao("sBitBtn24", QStringLiteral("Ver a&lgarismos"));
    conferir_ = botao("sBitBtn25", QStringLiteral("Conferir resultado"));
    apagar_ = botao("sBitBtn26", QStringLiteral("Apagar"));
    irParaUltimo_ = botao("sBitBtn8", QStringLiteral("Ir para o último"));
    for (QPushButton* b : {salvar_, verAlgarismos_, conferir_, apagar_, irParaUltimo_})
        b1->addWidget(b);
    b1->addStretch(1);
    v->addLayout(b1);
    auto* b2 = new QHBoxLayout;
    baixarUltimo_ = botao("sBitBtn27", QStringLiteral("Baixar o último"));
    baixarSelecionado_ = botao("sBitBtn28", QStringLiteral("Baixar o selecionado"));
    parar_ = botao("sBitBtn7", QStringLiteral("Parar download"));
    parar_->setEnabled(false);
    for (QPushButton* b : {baixarUltimo_, baixarSelecionado_, parar_})
        b2->addWidget(b);
    b2->addStretch(1);
    v->addLayout(b2);
    v->addStretch(1);

    // The check button appears only when the window offers checking.
    conferir_->setVisible(ligacao_.conferenciaDisponivel());

    // Every change of the contest number reloads the fields from the store.
    connect(concurso_, &QSpinBox::valueChanged, this, [this] { carregaConcurso(); });
    connect(data_, &QLineEdit::textChanged, this, [this] { mostraSemana(); });
    connect(dezenas_, &QLineEdit::editingFinished, this, [this] { aoSairDezenas(); });
    connect(extra_, &QLineEdit::textChanged, this, [this] { aoMudarExtra(); });
    connect(extra_, &QLineEdit::editingFinished, this, [this] { aoSairExtra(); });
    connect(algarismos_, &QCheckBox::toggled, this, [this](bool ligado) {
        if (ligado) atualizaSorteio();
    });
    connect(salvar_, &QPushButton::clicked, this, [this] { salva(); });
    connect(verAlgarismos_, &QPushButton::clicked, this, [this] { mostraAlgarismos(); });
    connect(conferir_, &QPushButton::clicked, this, [this] { confereResultado(); });
    connect(apagar_, &QPushButton::clicked, this, [this] { apaga(); });
    connect(irParaUltimo_, &QPushButton::clicked, this, [this] { vaiParaUltimo(); });
    connect(baixarUltimo_, &QPushButton::clicked, this, [this] { baixa(false); });
    connect(baixarSelecionado_, &QPushButton::clicked, this, [this] { baixa(true); });
    connect(parar_, &QPushButton::clicked, this, [this] { paraDownload(); });
    // Enter in any field of the tab saves, the fields first put in the form leaving them gives: Enter comes
    // before the field's own end of editing.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::returnPressed, this, [this] {
            // Normalises the numbers and cleans the extra name before saving, so the saved text is
            // the same as leaving the fields would have given.
            aoSairDezenas();
            aoSairExtra();
            salva();
        });
}

QString AbaConcursos::dezenasMostradas() const {
    return dezenas_->text().trimmed();
}

int AbaConcursos::numeroMostrado() const {
    return concurso_->value();
}

// Reads the contest again from the store, not from the form, so unsaved edits are not included;
// returns a default `TConcurso` when there is no code or nothing is stored under this number.
TConcurso AbaConcursos::concursoMostrado() const {
    const std::string cod = codigo();
    if (cod.empty()) return {};
    return ArmazemConcursos(ligacao_.pastaTrabalho())
        .le(cod, QString::number(concurso_->value()))
        .value_or(TConcurso{});
}

bool AbaConcursos::segundoSorteio() const {
    return segundoSorteio_->isChecked();
}

// The store code depends on the game, the chosen draw and the two-per-ticket option; an empty code
// means the game has no store, which `concursoMostrado` and `carregaConcurso` both test for.
std::string AbaConcursos::codigo() const {
    return std::string(
        codigoconcurso(ligacao_.modalidadeAtual(), segundoSorteio(), ligacao_.doisPorBilhete()));
}

// Rows with an index below the game's tier count are shown and titled; a game with 5 tiers shows
// rows 0 to 4 and hides rows 5 and 6.
void AbaConcursos::modalidadeMudou() {
    const TModalidade& jogo = ligacao_.modalidadeAtual();
    for (std::size_t i = 0; i < kFaixasConcurso; ++i) {
        const bool usado = i < jogo.rateios.size();
        rotulos_[i]->setText(usado ? textoDe(legendaRateio(jogo.rateios[i])) : QString());
        rotulos_[i]->setVisible(usado);
        ganhadores_[i]->setVisible(usado);
        valores_[i]->setVisible(usado);
    }
    // A game without prize tiers (+Milionária) shows no headings over nothing.
    tituloGanhadores_->setVisible(!jogo.rateios.empty());
    tituloValores_->setVisible(!jogo.rateios.empty());
    // The extra panel and the draw choice appear only when the game defines them.
    painelExtra_->setVisible(!jogo.especial.painelExtra.empty());
    legendaExtra_->setText(textoDe(jogo.especial.painelExtra));
    painelSorteio_->setVisible(jogo.especial.escolhaSorteio);
    carregaConcurso();
}

// Leaves the contest number and the balls alone; the caller redraws the balls afterwards.
void AbaConcursos::limpaCampos() {
    data_->clear();
    dezenas_->clear();
    extra_->clear();
    for (std::size_t i = 0; i < kFaixasConcurso; ++i) {
        ganhadores_[i]->setValue(0);
        valores_[i]->clear();
    }
}

// Loads the stored contest into the form, or clears the form when none is stored. `carregando_`
// stays raised for the whole load. With an empty code nothing is read and the fields keep their
// text; only the CSN and the weekday are recomputed.
void AbaConcursos::carregaConcurso() {
    const TModalidade& jogo = ligacao_.modalidadeAtual();
    const std::string cod = codigo();
    const int n = sorteadosDe(jogo);
    carregando_ = true;
    if (!cod.empty()) {
        for (std::size_t i = 0; i < bolas_.size(); ++i)
            bolas_[i]->setVisible(static_cast<int>(i) < n);
        const ArmazemConcursos armazem(ligacao_.pastaTrabalho());
        if (const auto c = armazem.le(cod, QString::number(concurso_->value()))) {
            const ExibicaoConcurso e = exibeConcurso(jogo, cod, *c);
            data_->setText(e.data ? textoDe(textoData(*e.data)) : QString());
            // Games without an extra panel never have `extra_` written here, so it keeps its
            // earlier text.
            if (!jogo.especial.painelExtra.empty()) extra_->setText(textoDe(e.extra));
            dezenas_->setText(textoDe(e.dezenas));
            for (std::size_t i = 0; i < kFaixasConcurso; ++i) {
                // Text that is not a number yields 0 winners.
                ganhadores_[i]->setValue(QString::fromStdString(e.faixas[i].ganhadores).toInt());
                // Money as players read it ("62.315,01"); saving reads it back the same.
                const auto valor = leValor(e.faixas[i].valor);
                // A value that `leValor` cannot read is shown as stored rather than being dropped.
                valores_[i]->setText(textoDe(valor ? textoMoeda(*valor) : e.faixas[i].valor));
            }
        } else {
            limpaCampos();
        }
        atualizaSorteio();
    }
    // The CSN is computed from the normalised numbers, so spacing typed in the field does not
    // change it.
    csn_->setText(textoDe(textoCsn(csnDoSorteio(jogo, normalizaDezenas(dezenas_->text().toStdString())))));
    mostraSemana();
    carregando_ = false;
}

void AbaConcursos::mostraSemana() {
    diaSemana_->setText(textoDe(diaDaSemana(data_->text().toStdString())));
}

// Leaving the numbers field rewrites them in normal form, then redraws the balls and the CSN from
// the result.
void AbaConcursos::aoSairDezenas() {
    dezenas_->setText(textoDe(normalizaDezenas(dezenas_->text().toStdString())));
    atualizaSorteio();
    csn_->setText(textoDe(textoCsn(
        csnDoSorteio(ligacao_.modalidadeAtual(), normalizaDezenas(dezenas_->text().toStdString())))));
}

void AbaConcursos::aoSairExtra() {
    // Names become file names: "/" would split them, accents differ between systems.
    QString t = extra_->text().replace(QLatin1Char('/'), QLatin1Char('-'));
    t = textoDe(removeacentos(t.toStdString()));
    extra_->setText(t);
    extra_->setToolTip(t);
}

// The crest file name is the trimmed text with spaces turned into underscores, so "Sao Paulo"
// picks Escudos/Sao_Paulo.png. An empty pixmap clears the crest when no such file exists.
void AbaConcursos::aoMudarExtra() {
    const QString nome = extra_->text().trimmed().replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString arquivo =
        QDir(ligacao_.pastaTrabalho()).filePath(QStringLiteral("Escudos/") + nome + QStringLiteral(".png"));
    // Only a plain name may pick a file in Escudos.
    const bool simples = !nome.isEmpty() && !nome.contains(QLatin1Char('/')) &&
                         !nome.contains(QLatin1Char('\\')) && !nome.contains(QStringLiteral(".."));
    QPixmap figura;
    if (simples && QFileInfo(arquivo).isFile()) figura.load(arquivo);
    escudo_->setPixmap(figura);
}

// Ball i takes the two characters at offset 3i of the trimmed numbers, so "05 12 33" gives "12" to
// ball 1. The leading space plus the clamp on the start keep `substr` inside the string, so balls
// past the end get an empty group and show blank.
void AbaConcursos::atualizaSorteio() {
    const std::string dezenas = std::string(apara(dezenas_->text().toStdString()));
    const QString escolhidos = ligacao_.numerosEscolhidos();
    const int n = sorteadosDe(ligacao_.modalidadeAtual());
    for (int i = 0; i < n && i < static_cast<int>(bolas_.size()); ++i) {
        QLabel* bola = bolas_[static_cast<std::size_t>(i)];
        const std::string grupo =
            (" " + dezenas).substr(std::min<std::size_t>(3 * i + 1, dezenas.size() + 1), 2);
        const auto valor = leInteiro(grupo);
        const bool numero = grupo.size() == 2 && valor && *valor >= 0 && *valor <= 99;
        bola->setText(numero ? textoDe(grupo) : QString());
        // A ball is highlighted when the chosen-numbers text holds the group with a space in front
        // of it.
        const bool destaque = numero && escolhidos.contains(QLatin1Char(' ') + textoDe(grupo));
        bola->setStyleSheet(destaque ? kBolaDestaque : kBolaSimples);
    }
    // Keeps the digit view in step with the new balls while its checkbox is on.
    if (algarismos_->isChecked()) mostraAlgarismos();
}

void AbaConcursos::mostraAlgarismos() {
    // Does nothing while the window reports it is busy.
    if (ligacao_.ocupado()) return;
    std::vector<std::string> dezenas;
    // The views of divide point into this text: it must outlive the loop.
    const std::string normalizadas = normalizaDezenas(dezenas_->text().toStdString());
    for (const std::string_view d : divide(normalizadas, " "))
        if (d.size() == 2) dezenas.emplace_back(d);
    ligacao_.mostraAlgarismos(dezenas);
}

void AbaConcursos::confereResultado() {
    ligacao_.confereResultado(dezenas_->text(), extra_->text().trimmed());
}

// Builds the record from the form's text; text that `concursoDosCampos` rejects only sets the
// status line. An existing file is replaced only after confirmation, and a write error opens a
// dialog. On success the window is told, then `resultadosGravados` is emitted.
void AbaConcursos::salva() {
    const std::string cod = codigo();
    CamposConcurso campos;
    campos.numero = std::to_string(concurso_->value());
    campos.data = data_->text().toStdString();
    campos.extra = extra_->text().toStdString();
    campos.dezenas = dezenas_->text().toStdString();
    for (std::size_t i = 0; i < kFaixasConcurso; ++i)
        campos.faixas[i] = {std::to_string(ganhadores_[i]->value()), valores_[i]->text().toStdString()};
    const auto c = concursoDosCampos(cod, campos);
    if (!c) {
        ligacao_.status(textoDe(kDataInvalida));
        return;
    }
    const ArmazemConcursos armazem(ligacao_.pastaTrabalho());
    armazem.criaPasta();
    const QString caminho = armazem.caminho(cod, QString::number(concurso_->value()));
    // Declining the replacement returns quietly and the file stays as it was.
    if (QFileInfo::exists(caminho) && !dialogos::confirma(this, textoDe(kPerguntaSubstituir))) return;
    if (!armazem.grava(cod, *c)) {
        dialogos::erro(this, textoDe(mensagemErroGravar(QDir::toNativeSeparators(caminho).toStdString())));
        return;
    }
    ligacao_.concursoGravado();
    Q_EMIT resultadosGravados();
}

void AbaConcursos::apaga() {
    if (ligacao_.ocupado()) return;
    const std::string cod = codigo();
    const ArmazemConcursos armazem(ligacao_.pastaTrabalho());
    const QString numero = QString::number(concurso_->value());
    // The file name is taken before deletion so the status line can name it in both outcomes.
    const QString nome = QFileInfo(armazem.caminho(cod, numero)).fileName();
    if (armazem.apaga(cod, numero)) {
        // Reloading after a deletion leaves the fields cleared, since the contest is no longer
        // stored.
        carregaConcurso();
        ligacao_.status(textoDe(mensagemExcluido(nome.toStdString())));
    } else {
        ligacao_.status(textoDe(mensagemErroApagar(nome.toStdString())));
    }
}

void AbaConcursos::CarregaUltimoResultado() {
    // `ultimoconcurso_` changes only when the store reports a latest contest; otherwise it keeps
    // its earlier value.
    if (const auto u = ArmazemConcursos(ligacao_.pastaTrabalho()).ultimo(codigo())) ultimoconcurso_ = *u;
}

void AbaConcursos::vaiParaUltimo() {
    CarregaUltimoResultado();
    if (ultimoconcurso_ > 0) {
        // Blocks `valueChanged` so the contest loads once, through the call below, instead of
        // twice.
        const QSignalBlocker b(concurso_);
        concurso_->setValue(ultimoconcurso_);
    }
    carregaConcurso();
}

// Refuses to start while the window is busy or a download runs. The queue holds every game in
// `ordemTodasModalidades` order when all games are wanted, or else one empty entry meaning the
// game on screen.
void AbaConcursos::baixa(bool selecionado) {
    if (ligacao_.ocupado() || baixando()) {
        dialogos::mensagem(this, textoDe(kAperteParar));
        return;
    }
    baixador_.defineBase(ligacao_.baseApi());
    selecionado_ = selecionado;
    pararDownload_ = false;
    erros_.clear();
    fila_.clear();
    if (ligacao_.baixarTodas())
        for (const std::string_view c : ordemTodasModalidades())
            fila_.push_back(c);
    else
        fila_.push_back({});
    // Hands the window a way to stop this download.
    ligacao_.iniciaDownload([this] { paraDownload(); });
    setCursor(Qt::WaitCursor);
    baixarUltimo_->setEnabled(false);
    baixarSelecionado_->setEnabled(false);
    parar_->setEnabled(true);
    baixaProximo();
}

// Runs one queue entry per call and is called again from the fetch callback, so only one fetch
// runs at a time. It ends on an empty queue, on a stop request, or at the first error.
void AbaConcursos::baixaProximo() {
    if (fila_.empty() || pararDownload_ || !erros_.isEmpty()) {
        terminaDownload();
        return;
    }
    const std::string_view proximo = fila_.front();
    fila_.erase(fila_.begin());
    // An empty entry keeps the current game without selecting it again.
    if (!proximo.empty()) ligacao_.selecionaModalidade(proximo);
    const TModalidade& jogo = ligacao_.modalidadeAtual();
    // A game without results on the API is skipped with a status line, and the next entry follows
    // at once.
    if (!jogoApi(jogo)) {
        ligacao_.status(textoDe(kSemResultadosModalidade));
        baixaProximo();
        return;
    }
    ligacao_.status(QStringLiteral("Baixando resultados."));
    std::optional<int> concurso;
    // "Download the selected" fetches the number in the spin box; otherwise no number is given and
    // the latest is fetched.
    if (selecionado_) concurso = concurso_->value();
    baixador_.inicia(jogo, concurso, [this](const ResultadoBaixaConcurso& r) {
        // Keeps the error message, so the next call ends the run and reports it.
        if (!r.sucesso) erros_ = r.mensagem;
        baixaProximo();
    });
}

// Clears the rest of the queue and reports either the error or success. It re-enables the buttons
// and resets the bar, then shows the latest contest, or the selected one when only that was
// fetched. `resultadosGravados` is emitted even after an error or a stop.
void AbaConcursos::terminaDownload() {
    fila_.clear();
    if (!erros_.isEmpty()) {
        ligacao_.status(QStringLiteral("Erro!"));
        dialogos::mensagem(this, textoErroDownload(erros_));
        erros_.clear();
    } else {
        ligacao_.status(QStringLiteral("Tarefa Concluída."));
    }
    baixarUltimo_->setEnabled(true);
    baixarSelecionado_->setEnabled(true);
    parar_->setEnabled(false);
    progresso_->setValue(0);
    ligacao_.terminaDownload();
    unsetCursor();
    ligacao_.concursosBaixados();
    if (!selecionado_)
        vaiParaUltimo();
    else
        carregaConcurso();
    Q_EMIT resultadosGravados();
}

void AbaConcursos::paraDownload() {
    // Takes effect between games: a fetch once begun runs to its end.
    pararDownload_ = true;
}

} // namespace kembra
