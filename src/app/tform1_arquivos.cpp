// Main window: saving and opening closure files, and the list tools of "Mais opções".
#include "app/controles.h"
#include "app/conversoes.h"
#include "app/dialogos.h"
#include "app/tform1.h"
#include "app/trabalho.h"
#include "app/tsynedit.h"
#include "core/arquivos.h"
#include "platform/texto.h"

#include <QApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kembra {

namespace {

// Shown after a failed read: once at the end of sButton14Click when any file failed, and once per
// failing file in sBitBtn40Click.
const char* const kErroAbertura = "Erro na abertura do arquivo. Verifique as permissões do arquivo ou se ele esta "
                                  "aberto por outro aplicativo.";
const char* const kAbrindo = "Abrindo arquivo. Aguarde!";

// Creates an empty, named list editor; each caller sets read-only itself.
TSynEdit* lista(const char* nome) {
    auto* m = new TSynEdit;
    m->setObjectName(QLatin1StringView(nome));
    return m;
}

} // namespace

// Builds the "Mais opções" tab as two sub-tabs: combining two files into one list, and limiting or
// cutting the current closure into sMemo6.
QWidget* TForm1::montaAbaMaisOpcoes() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("sTabSheetMaisOpcoes"));
    auto* v = new QVBoxLayout(aba);
    auto* abas = new QTabWidget;
    abas->setObjectName(QStringLiteral("sPageControlMaisOpcoes"));
    v->addWidget(abas);

    // "Combinar 2 arquivos"
    auto* combinar = new QWidget;
    combinar->setObjectName(QStringLiteral("sTabSheet17"));
    auto* c = new QVBoxLayout(combinar);
    auto* listas = new QHBoxLayout;
    // Builds one side of the combine page; the reference parameters store the new button, spin box
    // and list in the member pointers the handlers use later. The tag (1 or 2) is stored on the
    // button and passed to sBitBtn40Click, which uses it to pick sMemo7/sSpinEdit14 or
    // sMemo8/sSpinEdit15.
    const auto lado = [&](int tag, const char* nomeBotao, const char* nomeSpin, const char* nomeMemo, QPushButton*& b,
                          QSpinBox*& s, TSynEdit*& m) {
        auto* caixaLado = new QVBoxLayout;
        b = botao(nomeBotao, QStringLiteral("Selecionar arquivo %1").arg(tag));
        b->setProperty("tag", tag);
        connect(b, &QPushButton::clicked, this, [this, tag] { sBitBtn40Click(tag); });
        s = campo(nomeSpin, 1, 100, 6);
        m = lista(nomeMemo);
        m->setReadOnly(true);
        auto* f = new QFormLayout;
        f->addRow(QStringLiteral("Números por linha"), s);
        caixaLado->addWidget(b);
        caixaLado->addLayout(f);
        caixaLado->addWidget(m, 1);
        listas->addLayout(caixaLado, 1);
    };
    lado(1, "sBitBtn40", "sSpinEdit14", "sMemo7", sBitBtn40, sSpinEdit14, sMemo7);
    lado(2, "sBitBtn41", "sSpinEdit15", "sMemo8", sBitBtn41, sSpinEdit15, sMemo8);
    auto* resultado = new QVBoxLayout;
    sBitBtn43 = botao("sBitBtn43", QStringLiteral("Combinar"));
    connect(sBitBtn43, &QPushButton::clicked, this, &TForm1::sBitBtn43Click);
    sMemo9 = lista("sMemo9");
    sMemo9->setReadOnly(true);
    sLabel30 = rotulo("sLabel30", QStringLiteral("0"));
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total resultante:")));
    total->addWidget(sLabel30, 1);
    sBitBtn44 = botao("sBitBtn44", QStringLiteral("Transferir para Fechamento"));
    connect(sBitBtn44, &QPushButton::clicked, this, &TForm1::sBitBtn44Click);
    resultado->addWidget(sBitBtn43);
    resultado->addLayout(total);
    resultado->addWidget(sMemo9, 1);
    resultado->addWidget(sBitBtn44);
    listas->addLayout(resultado, 1);
    c->addLayout(listas, 1);
    abas->addTab(combinar, QStringLiteral("Combinar 2 arquivos"));

    // "Limitar e cortar jogos"
    sTabSheet18 = new QWidget;
    sTabSheet18->setObjectName(QStringLiteral("sTabSheet18"));
    auto* l = new QHBoxLayout(sTabSheet18);
    auto* opcoes = new QVBoxLayout;
    auto* f = new QFormLayout;
    // Its maximum is later set from the closure size by sTabSheet18Show and sBitBtn42Click.
    sSpinEdit13 = campo("sSpinEdit13", 1, 10, 10);
    f->addRow(QStringLiteral("Quantidade de jogos"), sSpinEdit13);
    opcoes->addLayout(f);
    auto* ordem = new QGroupBox(QStringLiteral("Ordem"));
    auto* o = new QVBoxLayout(ordem);
    const char* const nomesOrdem[] = {"sRadioButton1", "sRadioButton2", "sRadioButton3"};
    const QString textosOrdem[] = {QStringLiteral("Aleatório"), QStringLiteral("Do fim para o início"),
                                   QStringLiteral("Do início para o fim")};
    for (std::size_t i = 0; i < ordensLimite_.size(); ++i) {
        ordensLimite_[i] = new QRadioButton(textosOrdem[i]);
        ordensLimite_[i]->setObjectName(QLatin1StringView(nomesOrdem[i]));
        o->addWidget(ordensLimite_[i]);
    }
    // Checking "Aleatório" first makes it the default; sBitBtn42Click also falls back to
    // OrdemLimite::Aleatorio when neither of the other two buttons is checked.
    ordensLimite_[0]->setChecked(true);
    opcoes->addWidget(ordem);
    sCheckBox16 = caixa("sCheckBox16", QStringLiteral("Definir a quantidade de números por bilhete"));
    sSpinEdit16 = campo("sSpinEdit16", 1, 100, 6);
    // Stays hidden until sCheckBox16 is checked (see sCheckBox16Click); sBitBtn42Click reads it
    // only while the box is checked.
    sSpinEdit16->setVisible(false);
    connect(sCheckBox16, &QCheckBox::toggled, this, [this](bool) { sCheckBox16Click(); });
    connect(sSpinEdit16, &QSpinBox::editingFinished, this, &TForm1::sSpinEdit16Exit);
    opcoes->addWidget(sCheckBox16);
    opcoes->addWidget(sSpinEdit16);
    sBitBtn42 = botao("sBitBtn42", QStringLiteral("Limitar"));
    connect(sBitBtn42, &QPushButton::clicked, this, &TForm1::sBitBtn42Click);
    sBitBtn45 = botao("sBitBtn45", QStringLiteral("Transferir para Fechamento"));
    connect(sBitBtn45, &QPushButton::clicked, this, &TForm1::sBitBtn45Click);
    opcoes->addWidget(sBitBtn42);
    opcoes->addWidget(sBitBtn45);
    opcoes->addStretch(1);
    sMemo6 = lista("sMemo6");
    sMemo6->setReadOnly(true);
    l->addLayout(opcoes);
    l->addWidget(sMemo6, 1);
    abas->addTab(sTabSheet18, QStringLiteral("Limitar e cortar jogos"));
    // The maximum quantity is refreshed only when the limit page becomes current, so it follows
    // the closure as it was at that moment.
    connect(abas, &QTabWidget::currentChanged, this, [this, abas](int) {
        if (abas->currentWidget() == sTabSheet18) sTabSheet18Show();
    });
    return aba;
}

// Copies the criterion fields as their displayed text; the game code comes from modalidade_, so a
// game must already be selected.
CabecalhoFechamento TForm1::cabecalhoFechamento() const {
    CabecalhoFechamento c;
    c.codigo = codigoArquivo(*modalidade_);
    c.apostar = Edit1->text().toStdString();
    c.marcado = Edit2->text().toStdString();
    c.fixo = Edit10->text().toStdString();
    c.garantia = Edit5->text().toStdString();
    c.condicao = Edit6->text().toStdString();
    c.variaveis = edit9->text().toStdString();
    c.fixos = edit11->text().toStdString();
    return c;
}

// Saving is refused while a long operation runs and when the closure is empty; both checks happen
// before any dialog opens.
void TForm1::sButton13Click() {
    if (ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder salvar um fechamento."));
        return;
    }
    const CabecalhoFechamento cabecalho = cabecalhoFechamento();
    if (memo1->contaLinhas() == 0) {
        dialogos::mensagem(this, QStringLiteral("Fechamento não gerado para poder ser exportado para arquivo. Tente "
                                                "gerar o fechamento antes."));
        return;
    }
    QString arquivo = dialogos::salvaArquivo(this, QStringLiteral("Salvar fechamento"), qs(nomeSugerido(cabecalho)),
                                             QStringLiteral("Arquivos de texto (*.txt);;Todos (*)"));
    if (arquivo.isEmpty()) return;
    // A name without an extension gets ".txt", e.g. "jogo" becomes "jogo.txt", while "jogo.dat" is
    // kept as is.
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".txt");
    // The Memo7 lines are written only for the game code "MM"; for every other game an empty list
    // is passed.
    const std::vector<std::string> trevos = cabecalho.codigo == "MM" ? deLista(Memo7->linhas())
                                                                     : std::vector<std::string>{};
    const auto linhas = linhasFechamento(cabecalho, trevos, deLista(memo1->linhas()));
    const QString nome = QFileInfo(arquivo).fileName();
    if (gravaArquivoTexto(arquivo, paraLista(linhas)))
        dialogos::informacao(this, QStringLiteral("Arquivo %1 gerado com sucesso.").arg(nome));
    else
        dialogos::erro(this, QStringLiteral("Erro ao gerar o arquivo %1.").arg(nome));
}

// Opens one or more closure files in the background, then appends their tickets to memo1 and Memo7
// and marks the numbers read in the selector.
void TForm1::sButton14Click() {
    if (ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder abrir um fechamento."));
        return;
    }
    // Used on the paths that return without opening anything, so the fields and the value are
    // checked again.
    const auto revalida = [this] {
        testecampos();
        calculavalor();
    };
    if (filtroOuRecusado()) {
        revalida();
        return;
    }
    // Cleared before the dialog, so even a cancelled dialog leaves the discard count at zero and
    // sCheckBox48 unchecked.
    descartesfiltro_ = 0;
    sCheckBox48->setChecked(false);
    const QStringList arquivos = dialogos::abreArquivos(this, QStringLiteral("Abrir fechamento"),
                                                        QStringLiteral("Arquivos de texto (*.txt);;Todos (*)"));
    if (arquivos.isEmpty()) {
        revalida();
        return;
    }
    sEdit37->clear();
    // With sCheckBox15 checked the files are appended to the current closure instead of replacing
    // it.
    if (!sCheckBox15->isChecked()) {
        memo1->defineLinhas({});
        Memo7->defineLinhas({});
    }
    sButton7Click();
    naoVerificado();
    defineStatus(QString::fromUtf8(kAbrindo));
    memo1->setVisible(false);
    travaJanela(true);
    // Opening filters with the snapshot taken by the last operation.
    filtroAtivo_ = sSlider5->isChecked();
    // The filter is prepared from memo1 as it is now, so when appending, the lines already present
    // form its initial closure; without an active filter a null pointer is passed to the reader.
    TesteFiltro* filtro = filtroAtivo_ ? preparaFiltro(deLista(memo1->linhas())) : nullptr;
    const int marcado = Edit2->value();
    // parado must be false before the work starts; setting it (Parar) stops the loop between files
    // and is also passed into leLinhasFechamento.
    parado = false;
    operacao_ = Operacao::Abertura;
    // Shared pointers keep the results and the failure count alive for both the background work
    // and the completion handler after this method returns.
    auto leitura = std::make_shared<LeituraFechamento>();
    auto falhas = std::make_shared<int>(0);
    executaEmSegundoPlano(
        this,
        [this, arquivos, marcado, filtro, leitura, falhas] {
            for (const QString& a : arquivos) {
                if (parado.load(std::memory_order_relaxed)) break;
                QStringList linhas;
                // A file that cannot be read is counted and skipped; the remaining files are still
                // read.
                if (!leArquivoTexto(a, linhas)) {
                    ++*falhas;
                    continue;
                }
                leLinhasFechamento(deLista(linhas), marcado, filtro, parado, *leitura);
            }
        },
        [this, leitura, falhas, marcado](std::exception_ptr) {
            // The tickets read are appended even when a file failed; on failure the ticket is
            // cleared again and the numbers read are not marked.
            memo1->acrescenta(paraLista(leitura->bilhetes));
            Memo7->acrescenta(paraLista(leitura->trevos));
            descartesfiltro_ = leitura->descartes;
            if (*falhas > 0) {
                sButton7Click();
                dialogos::erro(this, QString::fromUtf8(kErroAbertura));
            } else {
                // The numbers found in the files become the variables of the selector, and Edit1
                // takes their count.
                seletor_.marcaVariaveis(textoDe(leitura->numeros), false);
                atualizaSeletor();
                Edit1->setValue(seletor_.contaVariaveis());
                defineStatus(QStringLiteral("Arquivo aberto."));
            }
            // The count is of all lines now in memo1, so when appending it includes the lines that
            // were already there.
            defineRotulo2(qs(textoLeitura(static_cast<std::size_t>(memo1->contaLinhas()), marcado, filtroAtivo_,
                                          descartesfiltro_)));
            fimComum();
        });
}

// Reads the selected files into one side of the combine page on the calling thread, with no stop
// check; each unreadable file shows an error and is skipped, and the others are still added.
void TForm1::sBitBtn40Click(int tag) {
    if (ocupado()) {
        dialogos::mensagem(this, QStringLiteral("Aperte em PARAR para poder abrir a combinaço."));
        return;
    }
    const QStringList arquivos = dialogos::abreArquivos(this, QStringLiteral("Selecionar arquivo %1").arg(tag),
                                                        QStringLiteral("Arquivos de texto (*.txt);;Todos (*)"));
    if (arquivos.isEmpty()) return;
    TSynEdit* alvo = tag == 1 ? sMemo7 : sMemo8;
    const int n = (tag == 1 ? sSpinEdit14 : sSpinEdit15)->value();
    alvo->defineLinhas({});
    alvo->setVisible(false);
    defineStatus(QString::fromUtf8(kAbrindo));
    QStringList lidas;
    for (const QString& a : arquivos) {
        QStringList linhas;
        if (!leArquivoTexto(a, linhas)) {
            dialogos::erro(this, QString::fromUtf8(kErroAbertura));
            continue;
        }
        // n is that side's "Números por linha" value.
        lidas << paraLista(leListaCombinar(deLista(linhas), n));
    }
    alvo->defineLinhas(lidas);
    defineStatus(QStringLiteral("0"));
    alvo->setVisible(true);
}

// Combines the two lists using each side's numbers per line and shows the result count, e.g. 12
// resulting lines set sLabel30 to "12".
void TForm1::sBitBtn43Click() {
    sMemo9->setVisible(false);
    const auto r = combina(deLista(sMemo7->linhas()), deLista(sMemo8->linhas()), sSpinEdit14->value(),
                           sSpinEdit15->value());
    sMemo9->defineLinhas(paraLista(r));
    sMemo9->setVisible(true);
    sLabel30->setText(QString::number(r.size()));
}

// Replaces the whole closure, so any earlier verification no longer applies; the closure tab is
// shown and the value is recalculated.
void TForm1::transfereParaFechamento(const QStringList& linhas) {
    memo1->defineLinhas(linhas);
    naoVerificado();
    sPageControl1->setCurrentWidget(abaFechamento_);
    defineRotulo2(qs(textoTransferencia(static_cast<std::size_t>(linhas.size()))));
    calculavalor();
}

void TForm1::sBitBtn44Click() {
    if (ocupado()) return;
    transfereParaFechamento(sMemo9->linhas());
}

void TForm1::sCheckBox16Click() { sSpinEdit16->setVisible(sCheckBox16->isChecked()); }

// Caps the numbers per ticket at Edit2, e.g. Edit2 at 15 and 18 typed gives 15.
void TForm1::sSpinEdit16Exit() {
    if (sSpinEdit16->value() > Edit2->value()) sSpinEdit16->setValue(Edit2->value());
}

// The spin box minimum is 1, so an empty closure still gets a maximum of 1.
void TForm1::sTabSheet18Show() { sSpinEdit13->setMaximum(std::max(1, memo1->contaLinhas())); }

// Cuts the closure into sMemo6: a number of tickets in the chosen order, and optionally a number
// of numbers per ticket (0 when the box is unchecked).
void TForm1::sBitBtn42Click() {
    if (ocupado()) return;
    int numeros = 0;
    if (sCheckBox16->isChecked()) {
        // The cap against Edit2 is applied before the value is read.
        sSpinEdit16Exit();
        numeros = sSpinEdit16->value();
    }
    OrdemLimite ordem = OrdemLimite::Aleatorio;
    if (ordensLimite_[1]->isChecked()) ordem = OrdemLimite::FimParaInicio;
    if (ordensLimite_[2]->isChecked()) ordem = OrdemLimite::InicioParaFim;
    sMemo6->defineLinhas({});
    const std::vector<std::string> fechamento = deLista(memo1->linhas());
    const int t = static_cast<int>(fechamento.size());
    // A quantity above the closure size is lowered to it, e.g. 100 requested from 40 lines gives
    // 40. With an empty closure the spin box cannot go below 1, so 0 is passed explicitly to
    // limita and textoLimite.
    if (sSpinEdit13->value() > t) {
        sSpinEdit13->setMaximum(std::max(1, t));
        sSpinEdit13->setValue(t);
    }
    const auto r = limita(fechamento, t == 0 ? 0 : sSpinEdit13->value(), numeros, ordem, *rng_);
    sMemo6->defineLinhas(paraLista(r));
    defineStatus(qs(textoLimite(r.size(), t == 0 ? 0 : sSpinEdit13->value())));
}

// Nothing is transferred while busy or when the limit result is empty, so the closure is never
// cleared by an empty transfer.
void TForm1::sBitBtn45Click() {
    if (ocupado() || sMemo6->contaLinhas() == 0) return;
    transfereParaFechamento(sMemo6->linhas());
}

} // namespace kembra
