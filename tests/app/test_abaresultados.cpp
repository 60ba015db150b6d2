// The panel "Resultados Oficiais" on a fake main window: bundles fetched from a local site, the range rules,
// the loads into "Combinações para Conferência" and the history update from a local API.
#include "app/abas/abaresultados.h"
#include "app/comum/dialogos.h"
#include "app/comum/editortexto.h"

#include "../support/montazip.h"
#include "paginas_teste.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kembra;
using namespace kembra::teste;

namespace {

// Fake main window: the game comes from porCodigo, and status and progress calls are recorded for
// the tests.
class JanelaFalsa : public OperacoesFalsas<LigacaoResultados> {
public:
    const TModalidade* jogo = porCodigo("MS");
    bool segundo = false;
    QStringList estados;
    // Each progress call is stored as (done, total) in a QPoint's x and y.
    QList<QPoint> avancos;
    QString pasta;
    QString base;
    int carregados = 0;
    int simulacoes = 0;

    const TModalidade& modalidadeAtual() const override { return *jogo; }
    void status(const QString& t) override { estados << t; }
    void avanco(int feitos, int total) override { avancos << QPoint(feitos, total); }
    QString pastaTrabalho() const override { return pasta; }
    QString baseApi() const override { return base; }
    // API and site share the local server's base, so every download in these tests is served
    // locally.
    QString baseSite() const override { return base; }
    void selecionaModalidade(std::string_view c) override { jogo = porCodigo(c); }
    bool segundoSorteio() const override { return segundo; }
    void limpaEstatisticas() override {}
    void resultadosCarregados() override { ++carregados; }
    void defineSimulacoes(int n) override { simulacoes = n; }
};

// setText alone does not finish editing. Invoking editingFinished runs the same range correction
// as leaving the field.
void sai(QLineEdit* campo, const QString& texto) {
    campo->setText(texto);
    QMetaObject::invokeMethod(campo, "editingFinished");
}

} // namespace

class TesteAbaResultados : public QObject {
    Q_OBJECT

    AmbientePagina ambiente_;
    QTemporaryDir& raiz_ = ambiente_.raiz;
    ServidorRespostas& servidor_ = ambiente_.servidor;
    JanelaFalsa janela_;

private Q_SLOTS:
    void init() {
        // The fake is replaced on each test, so counters and statuses start empty and the working
        // folder points at the prepared root.
        ambiente_.prepara();
        janela_ = JanelaFalsa{};
        janela_.pasta = raiz_.path();
        janela_.base = servidor_.base();
    }

    // Without a results file: 0 and both range fields 1; nothing loads.
    void semArquivo() {
        AbaResultados aba(janela_);
        QCOMPARE(controle<QLabel>(aba, "Label121")->text(), QStringLiteral("0"));
        QCOMPARE(controle<QLineEdit>(aba, "Edit83")->text(), QStringLiteral("1"));
        QCOMPARE(controle<QLineEdit>(aba, "Edit84")->text(), QStringLiteral("1"));
        controle<QPushButton>(aba, "sButton6")->click();
        QVERIFY(aba.linhasConferencia().empty());
    }

    // "Baixar" then "Carregar selecionados" loads exactly the newest contest; the range is clamped; "Carregar
    // todos" loads from 1; Dupla Sena follows the draw choice.
    void baixaECarrega() {
        // The first line is unsorted and the second repeats 11. When loaded they become " 01 02 03
        // 04 05 06" and " 07 08 09 10 11".
        servidor_.respostas.insert("/ds1.zip", teste::montaZip({{QStringLiteral("ds1.txt"),
                                                                 "06 05 04 03 02 01\r\n07 08 09 10 11 11\r\n"
                                                                 "12 13 14 15 16 17\r\n",
                                                                 {}}}));
        servidor_.respostas.insert(
            "/ds2.zip", teste::montaZip({{QStringLiteral("ds2.txt"), "40 41 42 43 44 45\r\n", {}}}));
        janela_.jogo = porCodigo("DS");
        AbaResultados aba(janela_);
        controle<QPushButton>(aba, "sButton26")->click();
        QTRY_VERIFY(!aba.trabalhando());
        QVERIFY(!janela_.ocupadoAgora);
        QCOMPARE(controle<QLabel>(aba, "Label121")->text(), QStringLiteral("3"));
        controle<QPushButton>(aba, "sButton6")->click();
        // The default range is the newest contest only, so just the last line is loaded, prefixed
        // with a space.
        QCOMPARE(aba.linhasConferencia(), std::vector<std::string>{" 12 13 14 15 16 17"});
        QCOMPARE(janela_.carregados, 1);

        sai(controle<QLineEdit>(aba, "Edit83"), QStringLiteral("0"));
        sai(controle<QLineEdit>(aba, "Edit84"), QStringLiteral("99"));
        QCOMPARE(controle<QLineEdit>(aba, "Edit83")->text(), QStringLiteral("1"));
        QCOMPARE(controle<QLineEdit>(aba, "Edit84")->text(), QStringLiteral("3"));
        // 0 is raised to 1 and 99 is cut to the count of 3. The window's simulation count follows
        // the upper bound.
        QCOMPARE(janela_.simulacoes, 3);
        sai(controle<QLineEdit>(aba, "Edit84"), QStringLiteral("dois"));
        // Text that is not a number leaves the field at its previous value, 3.
        QCOMPARE(controle<QLineEdit>(aba, "Edit84")->text(), QStringLiteral("3"));
        controle<QPushButton>(aba, "sButton6")->click();
        QCOMPARE(aba.linhasConferencia(),
                 (std::vector<std::string>{" 01 02 03 04 05 06", " 07 08 09 10 11", " 12 13 14 15 16 17"}));

        // "a" below "de" typed without leaving the field.
        controle<QLineEdit>(aba, "Edit83")->setText(QStringLiteral("3"));
        controle<QLineEdit>(aba, "Edit84")->setText(QStringLiteral("2"));
        controle<QPushButton>(aba, "sButton6")->click();
        QCOMPARE(dialogos::mostradas().last(),
                 QStringLiteral("O DE tem que ser menor ou igual a A para poder baixar os resultados."));

        janela_.segundo = true;
        // After the draw choice changes, the count is redone before loading. The second draw's
        // file has a single line.
        aba.contaresultados();
        controle<QPushButton>(aba, "sBitBtn33")->click();
        QCOMPARE(aba.linhasConferencia(), std::vector<std::string>{" 40 41 42 43 44 45"});

        // A game without a results file loads no list, not the former one.
        janela_.jogo = porCodigo("MS");
        aba.contaresultados();
        controle<QPushButton>(aba, "sButton6")->click();
        QVERIFY(aba.linhasConferencia().empty());
    }

    // A bundle with a "../" member writes nothing and says why.
    void pacotePerigoso() {
        servidor_.respostas.insert("/ms.zip",
                                   teste::montaZip({{QStringLiteral("ms.txt"), "01 02 03 04 05 06\r\n", {}},
                                                    {QStringLiteral("../../fora.txt"), "x", {}}}));
        AbaResultados aba(janela_);
        controle<QPushButton>(aba, "sButton26")->click();
        QTRY_VERIFY(!aba.trabalhando());
        QCOMPARE(janela_.estados.last(), QStringLiteral("Erro!"));
        QVERIFY(dialogos::mostradas().last().startsWith(QStringLiteral("Erro ao descompactar ms.zip")));
        QCOMPARE(controle<QLabel>(aba, "Label121")->text(), QStringLiteral("0"));
        // A member's "../" must not put a file outside the extraction folder, and nothing is
        // counted.
        QVERIFY(!QFile::exists(raiz_.filePath(QStringLiteral("fora.txt"))));
    }

    // "Atualizar histórico pela Caixa" fills the store and the results file from the API.
    void atualizaHistorico() {
        // The API answers contests 1 to 3 with the same template, numbered by comNumero. The bare
        // path answers as the latest, contest 3.
        const QByteArray modelo = respostaApi("megasena_2914");
        for (int n = 1; n <= 3; ++n)
            servidor_.respostas.insert("/portaldeloterias/api/megasena/" + QByteArray::number(n),
                                       comNumero(modelo, n));
        servidor_.respostas.insert("/portaldeloterias/api/megasena/", comNumero(modelo, 3));
        AbaResultados aba(janela_);
        controle<QPushButton>(aba, "sButtonAtualizaHistorico")->click();
        // The window is marked busy as soon as the click returns, before the event loop runs.
        QVERIFY(janela_.ocupadoAgora);
        QTRY_VERIFY_WITH_TIMEOUT(!aba.trabalhando(), 15000);
        QVERIFY2(janela_.estados.last().startsWith(QStringLiteral("Histórico atualizado")),
                 qPrintable(janela_.estados.last()));
        QCOMPARE(controle<QLabel>(aba, "Label121")->text(), QStringLiteral("3"));
        // The window's bar follows the count of contests.
        QVERIFY(!janela_.avancos.isEmpty());
        const int total = janela_.avancos.first().y();
        QVERIFY(total > 0);
        // Reports go 0, 1, … total−1 against the same total. With a total of 3 they would be
        // (0,3), (1,3) and (2,3).
        for (int i = 0; i < janela_.avancos.size(); ++i)
            QCOMPARE(janela_.avancos[i], QPoint(i, total));
        QCOMPARE(janela_.avancos.size(), total);
    }

    // "Importar histórico (JSON)", beside the CSV import: the contests and the results file, counted at once.
    void importaJson() {
        const QString arquivo = raiz_.filePath(QStringLiteral("mega-sena.json"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"([{"concurso": 1, "data": "11/03/1996", "resultado": ["04","05","30","33","41","52"]},
                    {"concurso": 2, "data": "18/03/1996", "resultado": ["09","37","39","41","43","49"]}])");
        f.close();
        AbaResultados aba(janela_);
        dialogos::proximoArquivo(arquivo);
        controle<QPushButton>(aba, "sButtonImportaJson")->click();
        // Busy and with the import button disabled from the click until the import ends.
        QVERIFY(janela_.ocupado());
        QVERIFY(!controle<QPushButton>(aba, "sButtonImportaJson")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!janela_.ocupado(), 15000);
        // Both contests are new, and ms.txt gets one line per contest.
        QCOMPARE(janela_.estados.last(), QStringLiteral("2 concursos lidos, 2 novos; 2 linhas em ms.txt."));
        QCOMPARE(controle<QLabel>(aba, "Label121")->text(), QStringLiteral("2"));
        QVERIFY(controle<QPushButton>(aba, "sButtonImportaJson")->isEnabled());
    }
};

QTEST_MAIN(TesteAbaResultados)
#include "test_abaresultados.moc"
