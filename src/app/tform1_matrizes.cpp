// Main window: the matrix library panel and the series closure.
#include "app/controles.h"
#include "app/conversoes.h"
#include "app/dialogos.h"
#include "app/trabalho.h"
#include "app/tform1.h"
#include "app/tsynedit.h"
#include "core/cobertura.h"
#include "core/enderecos.h"
#include "core/matriz.h"
#include "platform/baixamatriz.h"
#include "platform/configuracoes.h"
#include "platform/texto.h"

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QSpinBox>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kembra {

// Builds the matrix tab: the library group on top and the series group under it, which takes the
// spare height; "Parar download" starts disabled and only sButton27Click turns it on.
QWidget* TForm1::montaAbaMatrizes() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("sTabSheet18"));
    auto* v = new QVBoxLayout(aba);

    auto* biblioteca = new QGroupBox(QStringLiteral("Matrizes armazenadas"));
    auto* f = new QFormLayout(biblioteca);
    sComboBox3 = new QComboBox;
    sComboBox3->setObjectName(QStringLiteral("sComboBox3"));
    f->addRow(QStringLiteral("Selecione a matriz:"), sComboBox3);
    sLabel46 = new QLabel(QStringLiteral("0"));
    sLabel46->setObjectName(QStringLiteral("sLabel46"));
    f->addRow(QStringLiteral("Total de matrizes:"), sLabel46);
    sLabel51 = new QLabel;
    sLabel51->setObjectName(QStringLiteral("sLabel51"));
    f->addRow(QStringLiteral("Pasta atual:"), sLabel51);
    auto* botoes = new QHBoxLayout;
    sButton38 = new QPushButton(QStringLiteral("Atualiza"));
    sButton38->setObjectName(QStringLiteral("sButton38"));
    sBitBtn5 = new QPushButton(QStringLiteral("Alterar pasta"));
    sBitBtn5->setObjectName(QStringLiteral("sBitBtn5"));
    sBitBtn5->setToolTip(QStringLiteral("Altera a pasta onde se localiza as matrizes que serão utilizadas pelo sistema"));
    sButton27 = new QPushButton(QStringLiteral("Baixar Matriz"));
    sButton27->setObjectName(QStringLiteral("sButton27"));
    sBitBtn7 = new QPushButton(QStringLiteral("Parar download"));
    sBitBtn7->setObjectName(QStringLiteral("sBitBtn7"));
    sBitBtn7->setEnabled(false);
    for (QPushButton* b : {sButton38, sBitBtn5, sButton27, sBitBtn7}) botoes->addWidget(b);
    botoes->addStretch(1);
    f->addRow(botoes);
    sSlider3 = new QCheckBox(QStringLiteral("Salvar matriz"));
    sSlider3->setObjectName(QStringLiteral("sSlider3"));
    f->addRow(sSlider3);
    v->addWidget(biblioteca);

    sTabSheet19 = new QGroupBox(QStringLiteral("Fechamento em série"));
    sTabSheet19->setObjectName(QStringLiteral("sTabSheet19"));
    auto* s = new QVBoxLayout(sTabSheet19);
    sMemo1 = new TSynEdit;
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    s->addWidget(sMemo1, 1);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Quantidade de números:")));
    sLabel48 = new QLabel(QStringLiteral("0"));
    sLabel48->setObjectName(QStringLiteral("sLabel48"));
    linha->addWidget(sLabel48);
    linha->addStretch(1);
    sButton39 = new QPushButton(QStringLiteral("Abrir Matriz"));
    sButton39->setObjectName(QStringLiteral("sButton39"));
    sButton40 = new QPushButton(QStringLiteral("Gerar"));
    sButton40->setObjectName(QStringLiteral("sButton40"));
    linha->addWidget(sButton39);
    linha->addWidget(sButton40);
    s->addLayout(linha);
    v->addWidget(sTabSheet19, 1);
    return aba;
}

} // namespace kembra

namespace kembra {

// The file name depends only on the current criterion, so saving, loading and the series all use
// the same file for the same criterion.
QString TForm1::FileNameMatriz() const {
    return pastamatrizes + QLatin1Char('/') + qs(nomeMatriz(criterio()));
}

void TForm1::conectaMatrizes() {
    // The downloader is parented to the window, which deletes it.
    baixaMatriz_ = new TBaixaMatriz(this);
    sCheckBox17->setToolTip(
        QStringLiteral("As matrizes são salvas no diretorio Kembra_Matrizes, servem para evitar o reprocessamento."));
    // The two checkboxes mirror each other; setChecked with the state already set emits no
    // toggled, so the pair does not loop.
    connect(sCheckBox17, &QCheckBox::toggled, sSlider3, &QCheckBox::setChecked);
    connect(sSlider3, &QCheckBox::toggled, sCheckBox17, &QCheckBox::setChecked);
    connect(sComboBox3, &QComboBox::activated, this, &TForm1::sComboBox3Click);
    connect(sButton38, &QPushButton::clicked, this, &TForm1::sButton38Click);
    connect(sBitBtn5, &QPushButton::clicked, this, &TForm1::sBitBtn5Click);
    connect(sBitBtn6, &QPushButton::clicked, this, &TForm1::sBitBtn6Click);
    connect(sButton27, &QPushButton::clicked, this, &TForm1::sButton27Click);
    // Only asks the downloader to cancel; the finish callback given in sButton27Click restores the
    // buttons.
    connect(sBitBtn7, &QPushButton::clicked, this, [this] { baixaMatriz_->cancela(); });
    connect(sButton39, &QPushButton::clicked, this, &TForm1::sButton39Click);
    connect(sButton40, &QPushButton::clicked, this, &TForm1::sButton40Click);
    connect(Edit7, &QLineEdit::textChanged, this,
            [this](const QString& t) { sBitBtn6->setVisible(criarMatrizVisivel(t.toStdString())); });
}

void TForm1::cargamatrizes() {
    // Does nothing without a chosen game or a folder.
    if (!modalidade_ || pastamatrizes.isEmpty()) return;
    sLabel51->setText(QDir(pastamatrizes).dirName());
    sLabel51->setToolTip(QDir::toNativeSeparators(pastamatrizes));
    std::vector<std::string> arquivos;
    // Only files of the folder itself whose names match Matriz_*.txt, sorted by name;
    // kembra::cargamatrizes then picks the entries for the game, universe and fixed count.
    for (const QString& n : QDir(pastamatrizes).entryList({QStringLiteral("Matriz_*.txt")}, QDir::Files, QDir::Name))
        arquivos.push_back(n.toStdString());
    const ListaMatrizes l =
        kembra::cargamatrizes(arquivos, *modalidade_, seletor_.universo(), Edit10->value());
    sComboBox3->clear();
    for (const auto& e : l.entradas) sComboBox3->addItem(qs(e));
    sLabel46->setText(qs(l.sLabel46));
    // An error text from the scan is shown after the combo box is filled.
    if (!l.erro.empty()) dialogos::mensagem(this, qs(l.erro));
}

void TForm1::sComboBox3Click() {
    if (ocupado() || sComboBox3->currentIndex() < 0) return;
    // The entry text is parsed with the current criterion as base; an entry that yields no
    // criterion changes nothing.
    const auto c = criterioDaEntrada(sComboBox3->currentText().toStdString(), criterio());
    if (!c) return;
    // The flag marks the writes as made by code, so handlers that test it, such as those of
    // conectaCampoCriterio, ignore them.
    aplicandoValidacao_ = true;
    defineCriterio(*c);
    aplicandoValidacao_ = false;
    testecampos();
    if (sCheckBox18->isEnabled()) sCheckBox18->setChecked(true);
    // The simulation fields are adjusted to the new Edit1 value after validation has run.
    const Simulacao s = ajustaSimulacao(Edit1->value(), {sEdit41->value(), Edit13->value(), Edit89->value()});
    Edit13->setValue(s.Edit13);
    Edit89->setValue(s.Edit89);
}

void TForm1::sButton38Click() {
    if (!ocupado()) cargamatrizes();
}

void TForm1::sBitBtn5Click() {
    const QString pasta = dialogos::escolhePasta(this, QStringLiteral("Pasta das matrizes"), pastamatrizes);
    // A cancelled chooser returns an empty path and keeps the old folder.
    if (pasta.isEmpty()) return;
    pastamatrizes = pasta;
    cargamatrizes();
    testecampos();
}

void TForm1::sBitBtn6Click() {
    if (!ocupado()) gravaMatrizDoFechamento();
}

void TForm1::gravaMatrizDoFechamento() {
    // Variables are loaded first so that tabelavariaveis_ matches the fields when checked and
    // saved.
    carregavariaveis();
    defineStatus(QString::fromUtf8(kMensagemAnalisandoMatriz));
    const QString arquivo = FileNameMatriz();
    // A closure that misses a draw of its criterion is never stored as a matrix.
    if (const auto recusa = recusaFechamentoComoMatriz(deLista(memo1->linhas()), criterio(), tabelavariaveis_)) {
        defineStatus(qs(*recusa));
        return;
    }
    // The callback writes the produced lines to the same file named by FileNameMatriz.
    const ResultadoGravacao r = gravamatriz(
        deLista(memo1->linhas()), criterio(), tabelavariaveis_, QDir::toNativeSeparators(arquivo).toStdString(),
        [&arquivo](const std::vector<std::string>& linhas) { return gravaArquivoTexto(arquivo, paraLista(linhas)); });
    defineStatus(qs(r.sLabel1));
    // Only the "not saved" outcome gets a dialog; other outcomes go to the status line alone.
    if (r.sLabel1 == kMensagemMatrizNaoSalva) dialogos::mensagem(this, qs(r.sLabel1));
    if (r.salva) {
        // After a save the list is reloaded, so the new matrix appears, and the fields are
        // validated again.
        cargamatrizes();
        testecampos();
    }
}

void TForm1::salvaMenorMatriz(bool interrompido) {
    // salvaMatrizVerificada decides from the run state, the two switches, the closure size and the
    // sLabel43 text; only a true answer saves.
    if (salvaMatrizVerificada(interrompido, garantido, filtroAtivo_, sCheckBox17->isChecked(), sSlider6->isChecked(),
                              static_cast<std::size_t>(memo1->contaLinhas()), sLabel43->text().toStdString()))
        gravaMatrizDoFechamento();
}

void TForm1::sButton27Click() {
    // Refused while any operation or another download is running.
    if (ocupado() || baixaMatriz_->emAndamento()) {
        dialogos::mensagem(this, QStringLiteral("Aperte PARAR antes."));
        return;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    sBitBtn7->setEnabled(true);
    sButton27->setEnabled(false);
    baixaMatriz_->inicia(cfg_->enderecoBase(Origem::Site), qs(nomeMatriz(criterio())), pastamatrizes,
                         [this](const ResultadoBaixaMatriz& r) {
                             dialogos::mensagem(this, r.mensagem);
                             if (r.sucesso) testecampos();
                             sBitBtn7->setEnabled(false);
                             sButton27->setEnabled(true);
                             QApplication::restoreOverrideCursor();
                             cargamatrizes();
                             Q_EMIT operacaoConcluida();
                         });
}

void TForm1::carregaMatrizGerar() {
    // With sCheckBox15 unchecked the closure starts empty; checked, its lines stay and also seed
    // the filter below.
    if (!sCheckBox15->isChecked()) memo1->defineLinhas({});
    memo1->setVisible(false);
    defineStatus(QString::fromUtf8(kMensagemCarregandoMatriz));
    const QString arquivo = FileNameMatriz();
    const std::string nome = QDir::toNativeSeparators(arquivo).toStdString();
    QStringList texto;
    // A file that cannot be read ends the run here, leaving an empty visible closure.
    if (!leArquivoTexto(arquivo, texto)) {
        defineStatus(qs(mensagemErroLeitura(nome)));
        memo1->defineLinhas({});
        memo1->setVisible(true);
        fimComum();
        return;
    }
    EntradaGeracao e;
    e.criterio = criterio();
    e.tabelavariaveis = tabelavariaveis_;
    e.fixos = seletor_.textoFixos();
    // The filter is seeded with what is in the closure at this point.
    if (filtroAtivo_) e.filtro = preparaFiltro(deLista(memo1->linhas()));
    progresso_ = std::make_unique<ProgressoGeracao>();
    progresso_->linhas = static_cast<std::size_t>(memo1->contaLinhas());
    // toInt gives 0 for a label that is not a number, which makes the bar's range empty.
    sGauge1->setRange(0, sLabel43->text().toInt());
    sGauge1->setValue(0);
    operacao_ = Operacao::Matriz;
    auto resultado = std::make_shared<ResultadoCargaMatriz>();
    executaEmSegundoPlano(
        this,
        [this, e = std::move(e), linhas = deLista(texto), nome, resultado] {
            *resultado = carregaMatriz(linhas, e, nome, parado, *progresso_);
        },
        [this, resultado](std::exception_ptr) {
            drenaNovos();
            // The result decides whether the closure is emptied; the summary is built from the
            // closure size after drenaNovos.
            if (resultado->limpaFechamento) memo1->defineLinhas({});
            if (!resultado->mensagem.empty()) dialogos::mensagem(this, qs(resultado->mensagem));
            defineStatus(qs(resultado->sLabel1));
            defineRotulo2(qs(textoEnumeracaoFinal(static_cast<std::size_t>(memo1->contaLinhas()), filtroAtivo_,
                                                  progresso_->descartes)));
            memo1->setVisible(true);
            fimComum();
        });
}

void TForm1::sButton39Click() {
    if (ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder abrir um fechamento."));
        return;
    }
    const QStringList arquivos = dialogos::abreArquivos(this, QStringLiteral("Abrir Matriz"),
                                                        QStringLiteral("Arquivos de texto (*.txt);;Todos (*)"));
    if (arquivos.isEmpty()) return;
    sMemo1->defineLinhas({});
    // Records the Edit1 value the sets were read with; sButton40Click refuses to run once Edit1
    // differs.
    sLabel48->setText(QString::number(Edit1->value()));
    defineStatus(QStringLiteral("Abrindo arquivo. Aguarde!"));
    QStringList conjuntos;
    for (const QString& a : arquivos) {
        QStringList linhas;
        if (!leArquivoTexto(a, linhas)) continue;
        conjuntos << paraLista(leConjuntosSerie(deLista(linhas), Edit1->value()));
        // The count shown is the running total over all files read so far.
        defineStatus(QStringLiteral("Arquivo aberto com %1 registros").arg(conjuntos.size()));
    }
    sMemo1->defineLinhas(conjuntos);
    testecampos();
}

void TForm1::sButton40Click() {
    // Does nothing while busy, with no sets, with sets read for another Edit1 value, or when
    // sLabel43 reads "0".
    if (ocupado() || sMemo1->contaLinhas() == 0 || sLabel48->text() != Edit1->text() ||
        sLabel43->text() == QStringLiteral("0"))
        return;
    QStringList matriz;
    // The matrix is read before anything on screen changes, so a failed read leaves the window as
    // it was.
    if (!leArquivoTexto(FileNameMatriz(), matriz)) {
        defineStatus(QString::fromUtf8(kMensagemErroSerie));
        return;
    }
    if (!sCheckBox15->isChecked()) memo1->defineLinhas({});
    memo1->setVisible(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    travaJanela(true);
    Edit7->setReadOnly(true);
    sGauge1->setRange(0, sMemo1->contaLinhas());
    sGauge1->setValue(0);
    if (sCheckBox18->isEnabled()) sCheckBox18->setChecked(true);
    defineStatus(QString::fromUtf8(kMensagemGerandoSerie));
    progresso_ = std::make_unique<ProgressoGeracao>();
    progresso_->linhas = static_cast<std::size_t>(memo1->contaLinhas());
    // The series filters with the snapshot taken by the last operation.
    filtroAtivo_ = sSlider5->isChecked();
    // Without the switch the worker gets no filter at all.
    TesteFiltro* filtro = filtroAtivo_ ? preparaFiltro(deLista(memo1->linhas())) : nullptr;
    parado = false;
    operacao_ = Operacao::Serie;
    auto resultado = std::make_shared<ResultadoSerie>();
    executaEmSegundoPlano(
        this,
        [this, conjuntos = deLista(sMemo1->linhas()), linhas = deLista(matriz), marcado = Edit2->value(), filtro,
         resultado] { *resultado = fechamentoSerie(conjuntos, linhas, marcado, filtro, parado, *progresso_); },
        [this, resultado](std::exception_ptr falha) {
            drenaNovos();
            // An exception from the worker shows the series error instead of the result label.
            defineStatus(falha ? QString::fromUtf8(kMensagemErroSerie) : qs(resultado->sLabel1));
            defineRotulo2(qs(textoEnumeracaoFinal(static_cast<std::size_t>(memo1->contaLinhas()), filtroAtivo_,
                                                  progresso_->descartes)));
            // Edit7 is released here, having been made read-only when the series started.
            Edit7->setReadOnly(false);
            memo1->setVisible(true);
            fimComum();
        });
}

} // namespace kembra
