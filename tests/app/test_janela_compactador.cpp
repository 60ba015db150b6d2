// The matrix compactor and the generator of matrices reached from the main window, and the intensive search
// driven from the compactor window down to the file it writes.
#include "app/janelas/janelacompactador.h"
#include "core/cobertura.h"
#include "janela_teste.h"
#include "platform/texto.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>
#include <QTimer>

#include <functional>

using namespace kembra;

namespace {

// The compactor's view of the main window, over a folder of its own.
class PrincipalFalsa : public LigacaoCompactador {
public:
    TCriterio c;
    QString pasta;
    int testes = 0;
    double orcamento = kOrcamentoVerificacao;
    TCriterio criterio() const override { return c; }
    ParametrosMatriz trevo() const override { return {}; }
    QString pastaMatrizes() const override { return pasta; }
    bool ocupado() const override { return false; }
    void desmarcaLimiteBilhetes() override {}
    void testecampos() override { ++testes; }
    void testacampos2() override {}
    double tempoVerificacao() const override { return orcamento; }
};

// The stored matrix read back and checked on its own, apart from the code that wrote it.
bool matrizCoberta(const QString& arquivo, const ParametrosMatriz& p, int* bilhetes = nullptr) {
    QStringList l;
    if (!leArquivoTexto(arquivo, l) || l.isEmpty()) return false;
    std::vector<std::string> linhas;
    for (const QString& x : l)
        linhas.push_back(x.toStdString());
    const LeituraMatriz lidos = leLinhasMatriz(linhas, p.v, p.k);
    if (bilhetes) *bilhetes = static_cast<int>(lidos.bilhetes.size());
    return lidos.ignoradas == 0 &&
           l.front().split(QLatin1Char(' ')).front().toInt() == int(lidos.bilhetes.size()) &&
           confereCobertura(lidos.bilhetes, p).completa;
}

// Runs `noModal` on the modal window a click opens, then closes that window if it is still open.
void clicaComModal(QPushButton* botao, const std::function<void(QDialog&)>& noModal) {
    bool abriu = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        abriu = true;
        noModal(*d);
        if (d->isVisible()) d->reject();
    });
    QTest::mouseClick(botao, Qt::LeftButton);
    QVERIFY2(abriu, "nenhuma janela modal abriu");
}

} // namespace

class TesteJanelaCompactador : public QObject, private teste::BaseJanela {
    Q_OBJECT

    QString pastaMatrizes() { return j->pastaMatrizes(); }
    void gravaMatriz(const char* nome, const QStringList& linhas) {
        QDir().mkpath(pastaMatrizes());
        QVERIFY(gravaArquivoTexto(QDir(pastaMatrizes()).filePath(QLatin1StringView(nome)), linhas));
    }
    int naLista(const QString& entrada) { return c<QComboBox>("sComboBox3")->findText(entrada); }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    // "&Compactar" opens the compactor on the criterion; once it closes a new matrix is listed and read.
    void compactarAbreOCompactadorEReleMatrizes() {
        teste::defineCriterio(*j, 10, 5, 3, 5);
        j->testecampos();
        c<QCheckBox>("sCheckBox48")->setChecked(true);
        j->mostraFechamento();
        auto* compactar = c<QPushButton>("sBitBtn13");
        QVERIFY(compactar->isVisible());
        QVERIFY(j->minimumSizeHint().width() <= 1280); // the page's command row still fits
        const QString entrada = QString::fromUtf8("10 / 5 / 3 se 5 prêmios 1");
        QCOMPARE(naLista(entrada), -1);
        QString titulo, arquivo;
        clicaComModal(compactar, [&](QDialog& d) {
            titulo = d.windowTitle();
            arquivo = d.findChild<QLabel*>(QStringLiteral("sLabelArquivo"))->text();
            gravaMatriz("Matriz_10_5_3_5.txt",
                        {QStringLiteral("3 Fulano"), QStringLiteral("01 02 03 04 05")});
        });
        QCOMPARE(titulo, QStringLiteral("Compactador de Matrizes"));
        QCOMPARE(arquivo, QStringLiteral("Matriz_10_5_3_5.txt"));
        QVERIFY(!c<QCheckBox>("sCheckBox48")->isChecked());
        QVERIFY(naLista(entrada) >= 0);
        QCOMPARE(texto("sLabel43"), QStringLiteral("3"));
        QVERIFY(dialogos::mostradas().isEmpty());
    }

    // A condition above the ticket size is refused with its reason, and nothing opens.
    void compactarRecusaCondicaoMaior() {
        teste::defineCriterio(*j, 10, 5, 3, 6);
        j->testecampos();
        dialogos::limpaMostradas();
        j->compacta();
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QString::fromUtf8("Compactador não disponível para este tipo de fechamento.")});
    }

    // "Matriz sendo Condição > Bilhete" opens the generator; once it closes its matrix is listed.
    void coberturaAbreOGeradorEReleMatrizes() {
        teste::defineCriterio(*j, 12, 4, 3, 6);
        j->testecampos();
        j->mostraFechamento();
        const QString entrada = QString::fromUtf8("12 / 4 / 3 se 6 prêmios 1");
        QCOMPARE(naLista(entrada), -1);
        QString nome;
        clicaComModal(c<QPushButton>("sBitBtn48"), [&](QDialog& d) {
            nome = d.objectName();
            gravaMatriz("Matriz_12_4_3_6.txt", {QStringLiteral("2 Fulano"), QStringLiteral("01 02 03 04"),
                                                QStringLiteral("05 06 07 08")});
        });
        QCOMPARE(nome, QStringLiteral("TFCobertura"));
        QVERIFY(naLista(entrada) >= 0);
        QCOMPARE(texto("sLabel43"), QStringLiteral("2"));
    }

    // "Busca intensiva" from the window: closing it mid-run stops the search, the window waits for the
    // matrix to be saved, and the file holds a full covering no larger than the completion gave.
    void buscaIntensivaFechadaNoMeioGravaMatrizCoberta() {
        PrincipalFalsa p;
        p.c = {12, 6, 4, 6, 0, 1};
        p.pasta = pasta.filePath(QStringLiteral("intensiva"));
        JanelaCompactador w(nullptr, p);
        QVERIFY(w.preparaPrincipal());
        w.show();
        auto* intensiva = w.findChild<QCheckBox*>(QStringLiteral("sCheckBox3"));
        intensiva->setChecked(true);
        QSignalSpy fim(&w, &JanelaCompactador::execucaoTerminada);
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("sBitBtn1")), Qt::LeftButton);
        auto* andamento = w.findChild<QLabel*>(QStringLiteral("sLabelAndamento"));
        QTRY_COMPARE_WITH_TIMEOUT(andamento->text(), QStringLiteral("Busca intensiva!"), 10000);
        QTest::qWait(2000);
        w.close();
        QVERIFY(w.isVisible()); // still saving
        QVERIFY(fim.wait(10000));
        QVERIFY(!w.isVisible());
        auto valor = [&](const char* nome) { return w.findChild<QLabel*>(QLatin1StringView(nome))->text(); };
        QCOMPARE(valor("sLabelResultado"), QStringLiteral("Arquivo gravado com sucesso!"));
        int bilhetes = 0;
        QVERIFY(matrizCoberta(QDir(p.pasta).filePath(QStringLiteral("Matriz_12_6_4_6.txt")), {12, 6, 4, 6, 1},
                              &bilhetes));
        QCOMPARE(QString::number(bilhetes), valor("sLabelTamanho"));
        QVERIFY(bilhetes <= valor("sLabelMaximoGerado").toInt());
        QVERIFY(intensiva->isChecked());
    }

    // Beyond the time budget the compactor asks first, as the verification does: No runs nothing and
    // writes nothing, Yes compacts as before.
    void conferenciaDemoradaPerguntaAntes() {
        PrincipalFalsa p;
        p.c = {10, 5, 3, 4, 0, 1};
        p.orcamento = 0;
        p.pasta = pasta.filePath(QStringLiteral("demorada"));
        const QString arquivo = QDir(p.pasta).filePath(QStringLiteral("Matriz_10_5_3_4.txt"));
        JanelaCompactador w(nullptr, p);
        QVERIFY(w.preparaPrincipal());
        w.show();
        auto* continuar = w.findChild<QPushButton*>(QStringLiteral("sBitBtn1"));
        auto valor = [&](const char* nome) { return w.findChild<QLabel*>(QLatin1StringView(nome))->text(); };

        dialogos::limpaMostradas();
        dialogos::proximaResposta(false);
        QTest::mouseClick(continuar, Qt::LeftButton);
        const QStringList perguntas = dialogos::mostradas();
        QCOMPARE(perguntas.size(), 1);
        QVERIFY2(perguntas.front().startsWith(QString::fromUtf8("Verificação completa levaria cerca de ")) &&
                     perguntas.front().endsWith(QString::fromUtf8(
                         " (210 sorteios). Uma amostra não comprova a garantia. Verificar todos os sorteios "
                         "mesmo assim?")),
                 qPrintable(perguntas.front()));
        QVERIFY(!w.executando());
        QVERIFY(continuar->isEnabled());
        QCOMPARE(valor("sLabelResultado"), QString::fromUtf8("Compactação não realizada."));
        QVERIFY(!QFile::exists(arquivo));

        dialogos::limpaMostradas();
        dialogos::proximaResposta(true);
        QSignalSpy fim(&w, &JanelaCompactador::execucaoTerminada);
        QTest::mouseClick(continuar, Qt::LeftButton);
        QCOMPARE(dialogos::mostradas().size(), 1);
        QVERIFY(w.executando());
        QTest::qWait(300);
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("sButton2")), Qt::LeftButton);
        QVERIFY(fim.wait(10000));
        QCOMPARE(valor("sLabelResultado"), QStringLiteral("Arquivo gravado com sucesso!"));
        QVERIFY(matrizCoberta(arquivo, {10, 5, 3, 4, 1}));
    }
};

QTEST_MAIN(TesteJanelaCompactador)
#include "test_janela_compactador.moc"
