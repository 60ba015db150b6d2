// The compactor and the generator windows as a user drives them, against a fake main window.
#include "app/comum/dialogos.h"
#include "app/janelas/janelacobertura.h"
#include "app/janelas/janelacompactador.h"
#include "platform/texto.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace kembra;

namespace {

// The expected messages contain accented letters, so they are decoded from UTF-8 before being
// compared with what the windows showed.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// Stands in for the main window behind both window links: each query override returns the public
// field of the same purpose, so a test sets state by assigning fields, and each callback only
// bumps a counter the test can check afterwards.
class PrincipalFalsa : public LigacaoCompactador, public LigacaoCobertura {
public:
    TCriterio c;
    // Parameters handed to the trevo entry; preparaTrevo is expected to name the file
    // Matriz_6_2_2_2.txt from these five values.
    ParametrosMatriz trevos{6, 2, 2, 2, 1};
    QString pasta;
    // Returned by ocupado(); when true, both compactor entries refuse with the "neste momento"
    // message.
    bool emOperacao = false;
    // Call counts of desmarcaLimiteBilhetes, testecampos and testacampos2, starting at zero for
    // each test because init builds a new fake.
    int desmarcou = 0, testes = 0, testes2 = 0;
    TCriterio criterio() const override { return c; }
    ParametrosMatriz trevo() const override { return trevos; }
    QString pastaMatrizes() const override { return pasta; }
    bool ocupado() const override { return emOperacao; }
    void desmarcaLimiteBilhetes() override { ++desmarcou; }
    void testecampos() override { ++testes; }
    void testacampos2() override { ++testes2; }
};

// The prize count defaults to 1, and at 1 prize the expected file names carry no prize suffix:
// criterio(10, 5, 3, 5) maps to Matriz_10_5_3_5.txt, while 3 prizes add _3.
TCriterio criterio(int apostar, int marcado, int garantia, int condicao, int fixo = 0, int premios = 1) {
    TCriterio c;
    c.apostar = apostar;
    c.marcado = marcado;
    c.garantia = garantia;
    c.condicao = condicao;
    c.fixo = fixo;
    c.premios = premios;
    return c;
}

// An unreadable or missing file yields an empty vector, so callers cannot tell it apart from an
// empty file; coberta relies on this to report a missing matrix as not covered.
std::vector<std::string> linhas(const QString& arquivo) {
    QStringList l;
    if (!leArquivoTexto(arquivo, l)) return {};
    std::vector<std::string> r;
    for (const auto& x : l)
        r.push_back(x.toStdString());
    return r;
}

// True only when the file had lines, leLinhasMatriz rejected none of them, and the tickets read
// give complete coverage for p.
bool coberta(const QString& arquivo, const ParametrosMatriz& p) {
    const auto l = linhas(arquivo);
    const auto lidos = leLinhasMatriz(l, p.v, p.k);
    return !l.empty() && lidos.ignoradas == 0 && confereCobertura(lidos.bilhetes, p).completa;
}

} // namespace

class TesteJanelasMatriz : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    // Held by pointer so init can replace it before every test, resetting the fields and counters.
    std::unique_ptr<PrincipalFalsa> p;

    // Looks a control up by object name; a missing one aborts the whole run through qFatal instead
    // of failing later on a null pointer, so renaming a control in a window shows up here.
    template <class T> T* c(QWidget* j, const char* nome) {
        auto* w = j->findChild<T*>(QLatin1StringView(nome));
        if (!w) qFatal("controle %s ausente", nome);
        return w;
    }
    QString texto(QWidget* j, const char* nome) { return c<QLabel>(j, nome)->text(); }

private Q_SLOTS:
    void initTestCase() {
        // Puts the dialogs into test mode; from then on the messages the windows show are read
        // back through dialogos::mostradas().
        dialogos::modoTeste(true);
        QVERIFY(pasta.isValid());
    }
    void init() {
        // Clears the messages left by the previous test, gives the test a fresh fake, and empties
        // the matrix folder inside the temporary directory so no file written by an earlier test
        // is found.
        dialogos::limpaMostradas();
        p = std::make_unique<PrincipalFalsa>();
        p->pasta = pasta.filePath(QStringLiteral("Kembra_Matrizes"));
        QDir(p->pasta).removeRecursively();
    }

    void compactadorRecusaEntradas() {
        JanelaCompactador j(nullptr, *p);
        struct Caso {
            TCriterio c;
            bool ocupado;
            const char* mensagem;
        };
        // One case per refusal: a 10/5/3/6 criterion is a closure type the compactor does not
        // take, and 10/5/3/5 is refused only because the main window is busy.
        const std::vector<Caso> casos = {
            {criterio(10, 5, 3, 6), false, "Compactador não disponível para este tipo de fechamento."},
            {criterio(10, 5, 3, 5), true, "Não pode entrar no compactador neste momento."},
        };
        for (const auto& k : casos) {
            // Cleared per case so the comparison sees exactly one message, the one for this case.
            dialogos::limpaMostradas();
            p->c = k.c;
            p->emOperacao = k.ocupado;
            j.compactaPrincipal();
            QCOMPARE(dialogos::mostradas(), QStringList{u8(k.mensagem)});
        }
        // Both refusals happen before the window calls back into the main window.
        QCOMPARE(p->testes, 0);
        QCOMPARE(p->desmarcou, 0);
        dialogos::limpaMostradas();
        // emOperacao is still true from the last case, so the trevo entry is refused as busy as
        // well.
        j.compactaTrevo();
        QCOMPARE(dialogos::mostradas(), QStringList{u8("Não pode entrar no compactador neste momento.")});
    }

    void compactadorMostraArquivoDoCriterio() {
        // Two fixed numbers reduce the criterion: 12/7/5/7 with fixo 2, 3 prizes is Matriz_10_5_3_5_3.txt.
        QDir().mkpath(p->pasta);
        // The first line of a stored matrix holds its size followed by the responsible's name; the
        // labels below show both parts separately.
        QVERIFY(gravaArquivoTexto(QDir(p->pasta).filePath(QStringLiteral("Matriz_10_5_3_5_3.txt")),
                                  {QStringLiteral("3 Fulano de Tal"), QStringLiteral("01 02 03 04 05")}));
        p->c = criterio(12, 7, 5, 7, 2, 3);
        JanelaCompactador j(nullptr, *p);
        QVERIFY(j.preparaPrincipal());
        // Preparing the main entry calls desmarcaLimiteBilhetes exactly once.
        QCOMPARE(p->desmarcou, 1);
        QCOMPARE(j.parametros(), (ParametrosMatriz{10, 5, 3, 5, 3}));
        QCOMPARE(texto(&j, "sLabelArquivo"), QStringLiteral("Matriz_10_5_3_5_3.txt"));
        QCOMPARE(texto(&j, "sLabelTamanho"), QStringLiteral("3"));
        QCOMPARE(texto(&j, "sLabelResponsavel"), QStringLiteral("Fulano de Tal"));
        // The trevo entry: one prize, its own fields.
        QVERIFY(j.preparaTrevo());
        QCOMPARE(texto(&j, "sLabelArquivo"), QStringLiteral("Matriz_6_2_2_2.txt"));
        // No Matriz_6_2_2_2.txt exists in the folder, so size and responsible show ".".
        QCOMPARE(texto(&j, "sLabelTamanho"), QStringLiteral("."));
        QCOMPARE(texto(&j, "sLabelResponsavel"), QStringLiteral("."));
    }

    void compactadorCompletaCompactaEGrava() {
        // A stored matrix with a broken line and without the guarantee: completed, then written though
        // larger.
        QDir().mkpath(p->pasta);
        const QString arquivo = QDir(p->pasta).filePath(QStringLiteral("Matriz_10_5_3_5.txt"));
        // The header "1" has no name after the size, which the window shows as "Matriz sem
        // autoria"; "01 02 03" has too few numbers for a 5-number ticket.
        QVERIFY(gravaArquivoTexto(
            arquivo, {QStringLiteral("1"), QStringLiteral("01 02 03 04 05"), QStringLiteral("01 02 03")}));
        p->c = criterio(10, 5, 3, 5);
        JanelaCompactador j(nullptr, *p);
        QVERIFY(j.preparaPrincipal());
        j.show();
        QCOMPARE(texto(&j, "sLabelResponsavel"), QStringLiteral("Matriz sem autoria"));
        // The spy is attached before the click so an end signal emitted quickly is not lost.
        QSignalSpy fim(&j, &JanelaCompactador::execucaoTerminada);
        c<QPushButton>(&j, "sBitBtn1")->click();
        // While the job runs, the start button is off and Parar is on.
        QVERIFY(!c<QPushButton>(&j, "sBitBtn1")->isEnabled());
        QVERIFY(c<QPushButton>(&j, "sButton2")->isEnabled());
        // Only the one well-formed ticket is counted as read; the three-number line is left out.
        QCOMPARE(texto(&j, "sLabelLidos"), QStringLiteral("1"));
        // The wait lets the completion phase finish and the compression phase begin, so Parar now
        // stops compression and the completed matrix is still written.
        QTest::qWait(700);
        QCOMPARE(texto(&j, "sLabelFase"), u8("Tentando comprimir, aperte PARAR quando quiser."));
        c<QPushButton>(&j, "sButton2")->click();
        QVERIFY(fim.wait(5000));
        QCOMPARE(texto(&j, "sLabelResultado"), u8("Arquivo gravado com sucesso!"));
        QCOMPARE(texto(&j, "sLabelFase"), u8("Processamento concluído."));
        // The stored matrix did not give the guarantee; the file now on disk does.
        QVERIFY(coberta(arquivo, {10, 5, 3, 5, 1}));
        const QString tamanho = texto(&j, "sLabelTamanho");
        // After the job, the size shown, the compressed count, the read count and the number of
        // lines in the list all agree.
        QCOMPARE(tamanho, texto(&j, "sLabelComprimido"));
        QCOMPARE(tamanho, texto(&j, "sLabelLidos"));
        QCOMPARE(c<QPlainTextEdit>(&j, "sMemo1")->blockCount(), tamanho.toInt());
        QVERIFY(c<QPushButton>(&j, "sBitBtn1")->isEnabled());
        QVERIFY(!c<QPushButton>(&j, "sButton2")->isEnabled());
    }

    void compactadorPararNaCompletacaoNaoGrava() {
        // C(40, 6) sets: the completion is still running when Parar is pressed.
        p->c = criterio(40, 6, 5, 6);
        JanelaCompactador j(nullptr, *p);
        QVERIFY(j.preparaPrincipal());
        j.show();
        QSignalSpy fim(&j, &JanelaCompactador::execucaoTerminada);
        c<QPushButton>(&j, "sBitBtn1")->click();
        QTest::qWait(100);
        c<QPushButton>(&j, "sButton2")->click();
        QVERIFY(fim.wait(5000));
        QCOMPARE(texto(&j, "sLabelResultado"), u8("Arquivo NÃO foi gravado!"));
        // No matrix was stored before the run and none is written when stopping during completion.
        QVERIFY(!QFile::exists(QDir(p->pasta).filePath(QStringLiteral("Matriz_40_6_5_6.txt"))));
    }

    // Closed with the program while a job runs: the job is stopped and waited for, and its end reaches
    // neither the window going away nor the player.
    void destruidaDuranteAExecucao_data() {
        QTest::addColumn<bool>("compactador");
        QTest::newRow("compactador") << true;
        QTest::newRow("gerador de matriz") << false;
    }
    void destruidaDuranteAExecucao() {
        QFETCH(bool, compactador);
        std::unique_ptr<JanelaExecucao> j;
        if (compactador) {
            // A criterion large enough that the job is still running after the 200 ms wait.
            p->c = criterio(40, 6, 5, 6);
            auto* w = new JanelaCompactador(nullptr, *p);
            j.reset(w);
            QVERIFY(w->preparaPrincipal());
            w->show();
        } else {
            j = std::make_unique<JanelaCobertura>(nullptr, *p);
            j->show();
            // Large generator parameters, again so the run is still going when the window is
            // destroyed.
            for (auto [nome, valor] : {std::pair{"sSpinEdit1", 31}, {"sSpinEdit2", 10}, {"sSpinEdit4", 15}})
                c<QSpinBox>(j.get(), nome)->setValue(valor);
            // setValue does not emit editingFinished, so the signal is emitted by hand to make the
            // window take the new values.
            Q_EMIT c<QSpinBox>(j.get(), "sSpinEdit4")->editingFinished();
        }
        // The signal is declared in JanelaExecucao, so one spy works for both kinds of window.
        QSignalSpy fim(j.get(), &JanelaExecucao::execucaoTerminada);
        c<QPushButton>(j.get(), "sBitBtn1")->click();
        QVERIFY(j->executando());
        QTest::qWait(200);
        // Destroys the window mid-run; the checks below require that neither the end signal nor
        // any message comes out of it.
        j.reset();
        QVERIFY(fim.isEmpty());
        QVERIFY(dialogos::mostradas().isEmpty());
    }

    // While the generator runs its parameters are greyed out and the list is hidden; Parar gives them back.
    void coberturaTravaEnquantoGera() {
        JanelaCobertura j(nullptr, *p);
        j.show();
        for (auto [nome, valor] : {std::pair{"sSpinEdit1", 31}, {"sSpinEdit2", 10}, {"sSpinEdit4", 15}})
            c<QSpinBox>(&j, nome)->setValue(valor);
        Q_EMIT c<QSpinBox>(&j, "sSpinEdit4")->editingFinished();
        // The four generator spin boxes, which must all be disabled during the run and enabled
        // again after it.
        const char* const parametros[] = {"sSpinEdit1", "sSpinEdit2", "sSpinEdit3", "sSpinEdit4"};
        QSignalSpy fim(&j, &JanelaCobertura::execucaoTerminada);
        c<QPushButton>(&j, "sBitBtn1")->click();
        for (const char* nome : parametros)
            QVERIFY2(!c<QSpinBox>(&j, nome)->isEnabled(), nome);
        // The list is hidden while generating and shown again once the run ends.
        QVERIFY(!c<QPlainTextEdit>(&j, "sMemo1")->isVisible());
        QVERIFY(!c<QPushButton>(&j, "sBitBtn1")->isEnabled());
        QVERIFY(c<QPushButton>(&j, "sBitBtn2")->isEnabled());
        c<QPushButton>(&j, "sBitBtn2")->click();
        QVERIFY(fim.wait(10000));
        for (const char* nome : parametros)
            QVERIFY2(c<QSpinBox>(&j, nome)->isEnabled(), nome);
        QVERIFY(c<QPlainTextEdit>(&j, "sMemo1")->isVisible());
        QVERIFY(c<QPushButton>(&j, "sBitBtn1")->isEnabled());
        QVERIFY(!c<QPushButton>(&j, "sBitBtn2")->isEnabled());
    }

    void coberturaNormalizaEGera() {
        JanelaCobertura j(nullptr, *p);
        j.show();
        // The defaults on opening; no matrix has been made yet, so the smallest size shown is 0.
        QCOMPARE(j.parametros(), (ParametrosMatriz{15, 6, 4, 7, 1}));
        QCOMPARE(texto(&j, "sLabelMenorMatriz"), QStringLiteral("0"));
        c<QSpinBox>(&j, "sSpinEdit2")->setValue(15);
        Q_EMIT c<QSpinBox>(&j, "sSpinEdit2")->editingFinished();
        // With 15 as the first value, a second value of 15 comes back as 14 and the fourth value
        // is raised to 15.
        QCOMPARE(j.parametros(), (ParametrosMatriz{15, 14, 4, 15, 1}));
        c<QSpinBox>(&j, "sSpinEdit1")->setValue(12);
        c<QSpinBox>(&j, "sSpinEdit2")->setValue(4);
        c<QSpinBox>(&j, "sSpinEdit3")->setValue(3);
        c<QSpinBox>(&j, "sSpinEdit4")->setValue(6);
        Q_EMIT c<QSpinBox>(&j, "sSpinEdit4")->editingFinished();
        QCOMPARE(j.parametros(), (ParametrosMatriz{12, 4, 3, 6, 1}));

        QSignalSpy fim(&j, &JanelaCobertura::execucaoTerminada);
        c<QPushButton>(&j, "sBitBtn1")->click();
        QVERIFY(fim.wait(5000));
        // 924 is C(12, 6), the number of 6-number sets drawn from 12.
        QCOMPARE(texto(&j, "sLabelTamanhoMaximo"), QStringLiteral("924"));
        const QString arquivo = QDir(p->pasta).filePath(QStringLiteral("Matriz_12_4_3_6.txt"));
        QVERIFY(coberta(arquivo, {12, 4, 3, 6, 1}));
        const QString n = texto(&j, "sLabelCombinacoes");
        // The smallest matrix shown is the one just generated, and the list holds one line per
        // ticket.
        QCOMPARE(texto(&j, "sLabelMenorMatriz"), n);
        QCOMPARE(c<QPlainTextEdit>(&j, "sMemo1")->blockCount(), n.toInt());
        QVERIFY(dialogos::mostradas().isEmpty());

        // A stored matrix no larger is kept as it is.
        QVERIFY(gravaArquivoTexto(arquivo, {QStringLiteral("1 Outro"), QStringLiteral("01 02 03 04")}));
        j.normaliza();
        c<QPushButton>(&j, "sBitBtn1")->click();
        QVERIFY(fim.wait(5000));
        // The stored one-ticket matrix is no larger than the new one, so the run leaves the file
        // untouched.
        QCOMPARE(linhas(arquivo).front(), std::string("1 Outro"));
        // sBitBtn3 empties the ticket list.
        c<QPushButton>(&j, "sBitBtn3")->click();
        QVERIFY(c<QPlainTextEdit>(&j, "sMemo1")->toPlainText().isEmpty());
    }

    void coberturaErroDeGravacao() {
        // A folder that cannot be created under /proc, so writing the matrix fails.
        p->pasta = QStringLiteral("/proc/kembra/nao/pode");
        JanelaCobertura j(nullptr, *p);
        j.show();
        QSignalSpy fim(&j, &JanelaCobertura::execucaoTerminada);
        // A first value of 10 keeps the run short; the write error must be the only message shown.
        c<QSpinBox>(&j, "sSpinEdit1")->setValue(10);
        Q_EMIT c<QSpinBox>(&j, "sSpinEdit1")->editingFinished();
        c<QPushButton>(&j, "sBitBtn1")->click();
        QVERIFY(fim.wait(5000));
        QCOMPARE(dialogos::mostradas(), QStringList{u8("Erro ao gravar a matriz. Verifique")});
    }
};

QTEST_MAIN(TesteJanelasMatriz)
#include "test_janelas_matriz.moc"
