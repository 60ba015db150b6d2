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

constexpr const char* kRotulos[kFaixasConcurso] = {"sLabel91", "sLabel92", "sLabel93", "sLabel94",
                                                   "sLabel95", "sLabel96", "sLabel13"};
constexpr const char* kGanhadores[kFaixasConcurso] = {"sSpinEdit5", "sSpinEdit6",  "sSpinEdit7", "sSpinEdit8",
                                                      "sSpinEdit9", "sSpinEdit10", "sSpinEdit11"};
constexpr const char* kValores[kFaixasConcurso] = {"sCurrencyEdit15", "sCurrencyEdit16", "sCurrencyEdit17",
                                                   "sCurrencyEdit18", "sCurrencyEdit19", "sCurrencyEdit20",
                                                   "sCurrencyEdit8"};

const QString kEstiloBola = QStringLiteral("QLabel{border-radius:14px;min-width:28px;min-height:28px;"
                                           "max-width:28px;max-height:28px;font-weight:bold;%1}");
const QString kBolaSimples = kEstiloBola.arg(QStringLiteral("background:#e8e8e8;color:#202020;"));
const QString kBolaDestaque = kEstiloBola.arg(QStringLiteral("background:#1b7f3a;color:white;"));

QString textoDe(std::string_view s) {
    return qs(s);
}

} // namespace

AbaConcursos::AbaConcursos(LigacaoConcursos& ligacao, QWidget* parent)
    : QWidget(parent), ligacao_(ligacao), baixador_(ligacao.pastaTrabalho(), ligacao.baseApi()) {
    setObjectName(QStringLiteral("sTabSheet21"));
    montaTela();
    baixador_.downloader().OnProgress = [this](qint64 posicao, qint64 maximo, TDownloadStatus, const QString&,
                                               const QString&, bool&) {
        sGauge2->setRange(0, static_cast<int>(std::max<qint64>(maximo, 1)));
        sGauge2->setValue(static_cast<int>(std::min(posicao, std::max<qint64>(maximo, 1))));
    };
    modalidadeMudou();
}

void AbaConcursos::montaTela() {
    auto* v = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    sSpinEdit4 = campo("sSpinEdit4", 1, 999999, 1);
    sDateEdit1 = campoTexto("sDateEdit1");
    sDateEdit1->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    sDateEdit1->setMaximumWidth(110);
    sLabel2 = rotulo("sLabel2", QStringLiteral("."));
    topo->addWidget(new QLabel(QStringLiteral("Concurso")));
    topo->addWidget(sSpinEdit4);
    topo->addWidget(new QLabel(QStringLiteral("Data")));
    topo->addWidget(sDateEdit1);
    topo->addWidget(sLabel2);
    topo->addStretch(1);
    v->addLayout(topo);

    painelSorteio_ = new QWidget;
    auto* ps = new QHBoxLayout(painelSorteio_);
    ps->setContentsMargins(0, 0, 0, 0);
    sRadioButton1 = new QRadioButton(QStringLiteral("Primeiro sorteio"));
    sRadioButton1->setObjectName(QStringLiteral("sRadioButton1"));
    sRadioButton1->setChecked(true);
    sRadioButton2 = new QRadioButton(QStringLiteral("Segundo sorteio"));
    sRadioButton2->setObjectName(QStringLiteral("sRadioButton2"));
    ps->addWidget(sRadioButton1);
    ps->addWidget(sRadioButton2);
    ps->addStretch(1);
    v->addWidget(painelSorteio_);
    connect(sRadioButton2, &QRadioButton::toggled, this, [this](bool segundo) {
        sSpinEdit4Change();
        Q_EMIT sorteioMudou(segundo);
    });

    auto* numeros = new QHBoxLayout;
    sMaskEdit1 = campoTexto("sMaskEdit1");
    numeros->addWidget(new QLabel(QStringLiteral("Números sorteados")));
    numeros->addWidget(sMaskEdit1, 1);
    v->addLayout(numeros);

    auto* bolas = new QGridLayout;
    for (std::size_t i = 0; i < bolas_.size(); ++i) {
        bolas_[i] = rotulo(qPrintable(QStringLiteral("sSpeedButton%1").arg(123 + i)), {});
        bolas_[i]->setAlignment(Qt::AlignCenter);
        bolas_[i]->setStyleSheet(kBolaSimples);
        bolas->addWidget(bolas_[i], static_cast<int>(i / 10), static_cast<int>(i % 10));
    }
    v->addLayout(bolas);

    sPanel8 = new QGroupBox;
    sPanel8->setObjectName(QStringLiteral("sPanel8"));
    auto* p8 = new QHBoxLayout(sPanel8);
    sLabel11 = rotulo("sLabel11", {});
    FotoEscudo = campoTexto("FotoEscudo");
    Image20 = rotulo("Image20", {});
    Image20->setFixedSize(48, 48);
    Image20->setScaledContents(true);
    p8->addWidget(sLabel11);
    p8->addWidget(FotoEscudo, 1);
    p8->addWidget(Image20);
    v->addWidget(sPanel8);

    auto* g = new QGridLayout;
    tituloGanhadores_ = new QLabel(QStringLiteral("Ganhadores"));
    tituloValores_ = new QLabel(QStringLiteral("Valor do prêmio (R$)"));
    g->addWidget(tituloGanhadores_, 0, 1);
    g->addWidget(tituloValores_, 0, 2);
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
    sLabel25 = rotulo("sLabel25", QStringLiteral("N/A"));
    sSlider1 = caixa("sSlider1", QStringLiteral("Algarismos?"));
    csn->addWidget(new QLabel(QStringLiteral("CSN:")));
    csn->addWidget(sLabel25);
    csn->addStretch(1);
    csn->addWidget(sSlider1);
    v->addLayout(csn);

    sGauge2 = new QProgressBar;
    sGauge2->setObjectName(QStringLiteral("sGauge2"));
    sGauge2->setValue(0);
    v->addWidget(sGauge2);

    auto* b1 = new QHBoxLayout;
    sBitBtn23 = botao("sBitBtn23", QStringLiteral("Salvar"));
    sBitBtn24 = botao("sBitBtn24", QStringLiteral("Ver a&lgarismos"));
    sBitBtn25 = botao("sBitBtn25", QStringLiteral("Conferir resultado"));
    sBitBtn26 = botao("sBitBtn26", QStringLiteral("Apagar"));
    sBitBtn8 = botao("sBitBtn8", QStringLiteral("Ir para o último"));
    for (QPushButton* b : {sBitBtn23, sBitBtn24, sBitBtn25, sBitBtn26, sBitBtn8})
        b1->addWidget(b);
    b1->addStretch(1);
    v->addLayout(b1);
    auto* b2 = new QHBoxLayout;
    sBitBtn27 = botao("sBitBtn27", QStringLiteral("Baixar o último"));
    sBitBtn28 = botao("sBitBtn28", QStringLiteral("Baixar o selecionado"));
    sBitBtn7 = botao("sBitBtn7", QStringLiteral("Parar download"));
    sBitBtn7->setEnabled(false);
    for (QPushButton* b : {sBitBtn27, sBitBtn28, sBitBtn7})
        b2->addWidget(b);
    b2->addStretch(1);
    v->addLayout(b2);
    v->addStretch(1);

    sBitBtn25->setVisible(ligacao_.conferenciaDisponivel());

    connect(sSpinEdit4, &QSpinBox::valueChanged, this, [this] { sSpinEdit4Change(); });
    connect(sDateEdit1, &QLineEdit::textChanged, this, [this] { mostraSemana(); });
    connect(sMaskEdit1, &QLineEdit::editingFinished, this, [this] { aoSairDezenas(); });
    connect(FotoEscudo, &QLineEdit::textChanged, this, [this] { aoMudarExtra(); });
    connect(FotoEscudo, &QLineEdit::editingFinished, this, [this] { aoSairExtra(); });
    connect(sSlider1, &QCheckBox::toggled, this, [this](bool ligado) {
        if (ligado) atualizaSorteio();
    });
    connect(sBitBtn23, &QPushButton::clicked, this, [this] { sBitBtn23Click(); });
    connect(sBitBtn24, &QPushButton::clicked, this, [this] { sBitBtn24Click(); });
    connect(sBitBtn25, &QPushButton::clicked, this, [this] { sBitBtn25Click(); });
    connect(sBitBtn26, &QPushButton::clicked, this, [this] { sBitBtn26Click(); });
    connect(sBitBtn8, &QPushButton::clicked, this, [this] { sBitBtn8Click(); });
    connect(sBitBtn27, &QPushButton::clicked, this, [this] { sBitBtn27Click(false); });
    connect(sBitBtn28, &QPushButton::clicked, this, [this] { sBitBtn27Click(true); });
    connect(sBitBtn7, &QPushButton::clicked, this, [this] { sBitBtn7Click(); });
    // Enter in any field of the tab saves, the fields first put in the form leaving them gives: Enter comes
    // before the field's own end of editing.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::returnPressed, this, [this] {
            aoSairDezenas();
            aoSairExtra();
            sBitBtn23Click();
        });
}

TConcurso AbaConcursos::concursoMostrado() const {
    const std::string cod = codigo();
    if (cod.empty()) return {};
    return ArmazemConcursos(ligacao_.pastaTrabalho())
        .le(cod, QString::number(sSpinEdit4->value()))
        .value_or(TConcurso{});
}

bool AbaConcursos::segundoSorteio() const {
    return sRadioButton2->isChecked();
}

std::string AbaConcursos::codigo() const {
    return std::string(
        codigoconcurso(ligacao_.modalidadeAtual(), segundoSorteio(), ligacao_.doisPorBilhete()));
}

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
    sPanel8->setVisible(!jogo.especial.painelExtra.empty());
    sLabel11->setText(textoDe(jogo.especial.painelExtra));
    painelSorteio_->setVisible(jogo.especial.escolhaSorteio);
    sSpinEdit4Change();
}

void AbaConcursos::limpaCampos() {
    sDateEdit1->clear();
    sMaskEdit1->clear();
    FotoEscudo->clear();
    for (std::size_t i = 0; i < kFaixasConcurso; ++i) {
        ganhadores_[i]->setValue(0);
        valores_[i]->clear();
    }
}

void AbaConcursos::sSpinEdit4Change() {
    const TModalidade& jogo = ligacao_.modalidadeAtual();
    const std::string cod = codigo();
    const int n = sorteadosDe(jogo);
    carregando_ = true;
    if (!cod.empty()) {
        for (std::size_t i = 0; i < bolas_.size(); ++i)
            bolas_[i]->setVisible(static_cast<int>(i) < n);
        const ArmazemConcursos armazem(ligacao_.pastaTrabalho());
        if (const auto c = armazem.le(cod, QString::number(sSpinEdit4->value()))) {
            const ExibicaoConcurso e = exibeConcurso(jogo, cod, *c);
            sDateEdit1->setText(e.data ? textoDe(textoData(*e.data)) : QString());
            if (!jogo.especial.painelExtra.empty()) FotoEscudo->setText(textoDe(e.extra));
            sMaskEdit1->setText(textoDe(e.dezenas));
            for (std::size_t i = 0; i < kFaixasConcurso; ++i) {
                ganhadores_[i]->setValue(QString::fromStdString(e.faixas[i].ganhadores).toInt());
                // Money as players read it ("62.315,01"); saving reads it back the same.
                const auto valor = leValor(e.faixas[i].valor);
                valores_[i]->setText(textoDe(valor ? textoMoeda(*valor) : e.faixas[i].valor));
            }
        } else {
            limpaCampos();
        }
        atualizaSorteio();
    }
    sLabel25->setText(
        textoDe(textoCsn(csnDoSorteio(jogo, normalizaDezenas(sMaskEdit1->text().toStdString())))));
    mostraSemana();
    carregando_ = false;
}

void AbaConcursos::mostraSemana() {
    sLabel2->setText(textoDe(diaDaSemana(sDateEdit1->text().toStdString())));
}

void AbaConcursos::aoSairDezenas() {
    sMaskEdit1->setText(textoDe(normalizaDezenas(sMaskEdit1->text().toStdString())));
    atualizaSorteio();
    sLabel25->setText(textoDe(textoCsn(
        csnDoSorteio(ligacao_.modalidadeAtual(), normalizaDezenas(sMaskEdit1->text().toStdString())))));
}

void AbaConcursos::aoSairExtra() {
    // Names become file names: "/" would split them, accents differ between systems.
    QString t = FotoEscudo->text().replace(QLatin1Char('/'), QLatin1Char('-'));
    t = textoDe(removeacentos(t.toStdString()));
    FotoEscudo->setText(t);
    FotoEscudo->setToolTip(t);
}

void AbaConcursos::aoMudarExtra() {
    const QString nome = FotoEscudo->text().trimmed().replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString arquivo =
        QDir(ligacao_.pastaTrabalho()).filePath(QStringLiteral("Escudos/") + nome + QStringLiteral(".png"));
    // Only a plain name may pick a file in Escudos.
    const bool simples = !nome.isEmpty() && !nome.contains(QLatin1Char('/')) &&
                         !nome.contains(QLatin1Char('\\')) && !nome.contains(QStringLiteral(".."));
    QPixmap figura;
    if (simples && QFileInfo(arquivo).isFile()) figura.load(arquivo);
    Image20->setPixmap(figura);
}

void AbaConcursos::atualizaSorteio() {
    const std::string dezenas = std::string(apara(sMaskEdit1->text().toStdString()));
    const QString escolhidos = ligacao_.numerosEscolhidos();
    const int n = sorteadosDe(ligacao_.modalidadeAtual());
    for (int i = 0; i < n && i < static_cast<int>(bolas_.size()); ++i) {
        QLabel* bola = bolas_[static_cast<std::size_t>(i)];
        const std::string grupo =
            (" " + dezenas).substr(std::min<std::size_t>(3 * i + 1, dezenas.size() + 1), 2);
        const auto valor = leInteiro(grupo);
        const bool numero = grupo.size() == 2 && valor && *valor >= 0 && *valor <= 99;
        bola->setText(numero ? textoDe(grupo) : QString());
        const bool destaque = numero && escolhidos.contains(QLatin1Char(' ') + textoDe(grupo));
        bola->setStyleSheet(destaque ? kBolaDestaque : kBolaSimples);
    }
    if (sSlider1->isChecked()) sBitBtn24Click();
}

void AbaConcursos::sBitBtn24Click() {
    if (ligacao_.ocupado()) return;
    std::vector<std::string> dezenas;
    // The views of divide point into this text: it must outlive the loop.
    const std::string normalizadas = normalizaDezenas(sMaskEdit1->text().toStdString());
    for (const std::string_view d : divide(normalizadas, " "))
        if (d.size() == 2) dezenas.emplace_back(d);
    ligacao_.mostraAlgarismos(dezenas);
}

void AbaConcursos::sBitBtn25Click() {
    ligacao_.confereResultado(sMaskEdit1->text(), FotoEscudo->text().trimmed());
}

void AbaConcursos::sBitBtn23Click() {
    const std::string cod = codigo();
    CamposConcurso campos;
    campos.numero = std::to_string(sSpinEdit4->value());
    campos.data = sDateEdit1->text().toStdString();
    campos.extra = FotoEscudo->text().toStdString();
    campos.dezenas = sMaskEdit1->text().toStdString();
    for (std::size_t i = 0; i < kFaixasConcurso; ++i)
        campos.faixas[i] = {std::to_string(ganhadores_[i]->value()), valores_[i]->text().toStdString()};
    const auto c = concursoDosCampos(cod, campos);
    if (!c) {
        ligacao_.status(textoDe(kDataInvalida));
        return;
    }
    const ArmazemConcursos armazem(ligacao_.pastaTrabalho());
    armazem.criaPasta();
    const QString caminho = armazem.caminho(cod, QString::number(sSpinEdit4->value()));
    if (QFileInfo::exists(caminho) && !dialogos::confirma(this, textoDe(kPerguntaSubstituir))) return;
    if (!armazem.grava(cod, *c)) {
        dialogos::erro(this, textoDe(mensagemErroGravar(QDir::toNativeSeparators(caminho).toStdString())));
        return;
    }
    ligacao_.concursoGravado();
    Q_EMIT resultadosGravados();
}

void AbaConcursos::sBitBtn26Click() {
    if (ligacao_.ocupado()) return;
    const std::string cod = codigo();
    const ArmazemConcursos armazem(ligacao_.pastaTrabalho());
    const QString numero = QString::number(sSpinEdit4->value());
    const QString nome = QFileInfo(armazem.caminho(cod, numero)).fileName();
    if (armazem.apaga(cod, numero)) {
        sSpinEdit4Change();
        ligacao_.status(textoDe(mensagemExcluido(nome.toStdString())));
    } else {
        ligacao_.status(textoDe(mensagemErroApagar(nome.toStdString())));
    }
}

void AbaConcursos::CarregaUltimoResultado() {
    if (const auto u = ArmazemConcursos(ligacao_.pastaTrabalho()).ultimo(codigo())) ultimoconcurso_ = *u;
}

void AbaConcursos::sBitBtn8Click() {
    CarregaUltimoResultado();
    if (ultimoconcurso_ > 0) {
        const QSignalBlocker b(sSpinEdit4);
        sSpinEdit4->setValue(ultimoconcurso_);
    }
    sSpinEdit4Change();
}

void AbaConcursos::sBitBtn27Click(bool selecionado) {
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
    ligacao_.defineOcupado(true);
    setCursor(Qt::WaitCursor);
    sBitBtn27->setEnabled(false);
    sBitBtn28->setEnabled(false);
    sBitBtn7->setEnabled(true);
    baixaProximo();
}

void AbaConcursos::baixaProximo() {
    if (fila_.empty() || pararDownload_ || !erros_.isEmpty()) {
        terminaDownload();
        return;
    }
    const std::string_view proximo = fila_.front();
    fila_.erase(fila_.begin());
    if (!proximo.empty()) ligacao_.selecionaModalidade(proximo);
    const TModalidade& jogo = ligacao_.modalidadeAtual();
    if (!jogoApi(jogo)) {
        ligacao_.status(textoDe(kSemResultadosModalidade));
        baixaProximo();
        return;
    }
    ligacao_.status(QStringLiteral("Baixando resultados."));
    std::optional<int> concurso;
    if (selecionado_) concurso = sSpinEdit4->value();
    baixador_.inicia(jogo, concurso, [this](const ResultadoBaixaConcurso& r) {
        if (!r.sucesso) erros_ = r.mensagem;
        baixaProximo();
    });
}

void AbaConcursos::terminaDownload() {
    fila_.clear();
    if (!erros_.isEmpty()) {
        ligacao_.status(QStringLiteral("Erro!"));
        dialogos::mensagem(this, textoErroDownload(erros_));
        erros_.clear();
    } else {
        ligacao_.status(QStringLiteral("Tarefa Concluída."));
    }
    sBitBtn27->setEnabled(true);
    sBitBtn28->setEnabled(true);
    sBitBtn7->setEnabled(false);
    sGauge2->setValue(0);
    ligacao_.defineOcupado(false);
    unsetCursor();
    ligacao_.concursosBaixados();
    if (!selecionado_)
        sBitBtn8Click();
    else
        sSpinEdit4Change();
    Q_EMIT resultadosGravados();
}

void AbaConcursos::sBitBtn7Click() {
    // Takes effect between games: a fetch once begun runs to its end.
    pararDownload_ = true;
}

} // namespace kembra
