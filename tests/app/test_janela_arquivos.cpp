// Saving and opening closure files and the list tools of "Mais opções", driven through the controls.
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/editortexto.h"
#include "janela_teste.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace kembra;

// Each slot drives the main window j through its own controls, looked up by object name with c<>,
// and queues with dialogos::proximoArquivo the path that the next file dialog returns. Files are
// read and written under the test folder that caminho resolves.
class TesteJanelaArquivos : public QObject, private teste::BaseJanela {
    Q_OBJECT

private:
    // Truncates and writes raw bytes, so a test controls line endings exactly (CRLF in one file,
    // LF in another). QFile closes on destruction, so the bytes are on disk before the window
    // opens the file.
    void escreve(const char* nome, const QByteArray& conteudo) {
        QFile f(caminho(nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // Queues every path in order before the click, because the open runs inside clicaEEspera and
    // asks for its files only then.
    void abre(const QStringList& arquivos) {
        for (const auto& a : arquivos) dialogos::proximoArquivo(a);
        QVERIFY(teste::clicaEEspera(*j, "sButton14"));
    }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    // init runs before every slot and cleanup after it, so each test starts on a new window and
    // nothing carries over between tests.
    void init() { abreJanela(7); }
    void cleanup() { j.reset(); }

    void salvarComCabecalhoEReabrir() {
        // Ten numbers taken six at a time gives C(10,6) = 210 tickets, the count checked just
        // below and again after reopening.
        teste::defineCriterio(*j, 10, 6, 6, 6);
        teste::defineNumeros(*j, QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
        QVERIFY(teste::clicaEEspera(*j, "sButton2"));
        QCOMPARE(fechamento()->contaLinhas(), 210);
        // The name is queued without an extension; the success message and the file read back show
        // that ".txt" is added.
        dialogos::proximoArquivo(caminho("meu"));
        QTest::mouseClick(c<QPushButton>("sButton13"), Qt::LeftButton);
        QCOMPARE(dialogos::mostradas(), QStringList{QStringLiteral("Arquivo meu.txt gerado com sucesso.")});
        QFile f(caminho("meu.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray conteudo = f.readAll();
        // Only a prefix of the header is compared, and its CRLF endings are part of what is
        // checked.
        QVERIFY(conteudo.startsWith("// Modalidade........: OU\r\n// N\xfameros...........: 10\r\n"));
        QVERIFY(conteudo.contains("\r\n01 02 03 04 05 06\r\n"));

        QTest::mouseClick(c<QPushButton>("sButton34"), Qt::LeftButton);
        QTest::mouseClick(c<QPushButton>("sButton7"), Qt::LeftButton);
        abre({caminho("meu.txt")});
        QCOMPARE(fechamento()->contaLinhas(), 210);
        // Tickets read back carry a leading space before each number, unlike the saved line
        // checked above.
        QCOMPARE(fechamento()->linhas().first(), QStringLiteral(" 01 02 03 04 05 06"));
        QCOMPARE(texto("Label2"), QStringLiteral("210 bilhete(s) lido(s) com 6 números marcados por bilhete."));
        QCOMPARE(texto("sLabel1"), QStringLiteral("Arquivo aberto."));
        // Reading the file also resets the number selector to the count of numbers found, here 10.
        QCOMPARE(c<QSpinBox>("Edit1")->value(), 10); // the selector follows the numbers read
        // After the open the worker is idle and "gerar" can be pressed again.
        QVERIFY(j->executor().parado().load());
        QVERIFY(c<QPushButton>("sButton2")->isEnabled());
    }

    // No closure has been generated in this fresh window, so the save only shows a message and
    // writes nothing.
    void salvarSemFechamento() {
        QTest::mouseClick(c<QPushButton>("sButton13"), Qt::LeftButton);
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QStringLiteral("Fechamento não gerado para poder ser exportado para arquivo. Tente gerar "
                                            "o fechamento antes.")});
    }

    void abrirComOutroTamanhoEAcrescentando() {
        // seis.txt mixes a comment line, a six-number line and a dash-separated line; sete.txt
        // uses bare LF endings.
        escreve("seis.txt", "// comentário\r\n01 02 03 04 05 06\r\n1-2-3-45-123-9\r\n");
        escreve("sete.txt", "07 08 09 10 11 12 13\n");
        teste::defineCriterio(*j, 20, 7, 6, 6);
        abre({caminho("seis.txt")});
        // With seven numbers per ticket, no line of seis.txt yields a ticket.
        QCOMPARE(fechamento()->contaLinhas(), 0);
        QCOMPARE(texto("Label2"), QStringLiteral("0 bilhete(s) lido(s) com 7 números marcados por bilhete."));

        // With "Não limpar fechamento ao gerar ou abrir" a second open appends.
        c<QCheckBox>("sCheckBox15")->setChecked(true);
        // At four numbers per ticket, the one expected ticket comes from the dash-separated line,
        // its values written with two digits.
        teste::defineCriterio(*j, 20, 4, 4, 4);
        abre({caminho("seis.txt")});
        QCOMPARE(fechamento()->linhas(), QStringList{QStringLiteral(" 01 02 03 45")});
        teste::defineCriterio(*j, 20, 7, 6, 6);
        // sete.txt is read despite its LF endings, and with the checkbox set its ticket is
        // appended after the earlier one.
        abre({caminho("sete.txt")});
        QCOMPARE(fechamento()->linhas(),
                 (QStringList{QStringLiteral(" 01 02 03 45"), QStringLiteral(" 07 08 09 10 11 12 13")}));
    }

    void arquivoIlegivel() {
        abre({caminho("nao-existe.txt")});
        QCOMPARE(dialogos::mostradas(),
                 QStringList{QStringLiteral("Erro na abertura do arquivo. Verifique as permissões do arquivo ou se ele "
                                            "está aberto por outro aplicativo.")});
        // A failed open must not leave the window busy.
        QVERIFY(!j->ocupado());
    }

    void combinarParesETransferir() {
        // The line holding a single number cannot form a pair, which is why sMemo7 ends with two
        // lines.
        escreve("pares.txt", "01 02\r\n03 04\r\n05\r\n");
        c<QSpinBox>("sSpinEdit14")->setValue(2);
        c<QSpinBox>("sSpinEdit15")->setValue(2);
        // The same file is loaded into both lists, one button each, with a path queued before
        // every click.
        for (const char* b : {"sBitBtn40", "sBitBtn41"}) {
            dialogos::proximoArquivo(caminho("pares.txt"));
            QTest::mouseClick(c<QPushButton>(b), Qt::LeftButton);
        }
        QCOMPARE(c<EditorTexto>("sMemo7")->contaLinhas(), 2); // the line of one number is left out
        QTest::mouseClick(c<QPushButton>("sBitBtn43"), Qt::LeftButton);
        // Disjoint pairs of pairs, each union once per ordered pair.
        QCOMPARE(c<EditorTexto>("sMemo9")->linhas(),
                 (QStringList{QStringLiteral(" 01 02 03 04"), QStringLiteral(" 01 02 03 04")}));
        QCOMPARE(texto("sLabel30"), QStringLiteral("2"));
        QTest::mouseClick(c<QPushButton>("sBitBtn44"), Qt::LeftButton);
        // The transfer keeps the duplicate; the status suggests Classificar to remove it.
        QCOMPARE(fechamento()->contaLinhas(), 2);
        QCOMPARE(texto("Label2"), QStringLiteral("2 bilhete(s) na tela de fechamento. Aperte Classificar para "
                                                 "remover as duplicidades."));
    }

    void limitarAcimaDoFechamento() {
        fechamento()->defineLinhas({QStringLiteral(" 01 02 03 04 05 06"), QStringLiteral(" 07 08 09 10 11 12"),
                               QStringLiteral(" 13 14 15 16 17 18")});
        c<QRadioButton>("sRadioButton3")->setChecked(true); // "Do início para o fim"
        // With no cut, sBitBtn42 sets the quantity to the three tickets in the closure and copies
        // them unchanged into sMemo6.
        QTest::mouseClick(c<QPushButton>("sBitBtn42"), Qt::LeftButton);
        QCOMPARE(c<QSpinBox>("sSpinEdit13")->value(), 3);
        QCOMPARE(c<EditorTexto>("sMemo6")->linhas(), fechamento()->linhas());
        // Cut to four numbers of each ticket.
        c<QCheckBox>("sCheckBox16")->setChecked(true);
        c<QSpinBox>("sSpinEdit16")->setValue(4);
        QTest::mouseClick(c<QPushButton>("sBitBtn42"), Qt::LeftButton);
        const QStringList cortadas = c<EditorTexto>("sMemo6")->linhas();
        QCOMPARE(cortadas.size(), 3);
        // Four numbers of three characters each (" NN") make 12 characters per line.
        for (const auto& l : cortadas) QCOMPARE(l.size(), 12);
        QTest::mouseClick(c<QPushButton>("sBitBtn45"), Qt::LeftButton);
        QCOMPARE(fechamento()->linhas(), cortadas);
    }

    // "Quantidade de jogos" follows the closure every time the page is shown.
    void limitarSegueOFechamento() {
        j->mostraPorLegenda(QStringLiteral("Limitar e cortar jogos"));
        // With an empty closure, the largest quantity allowed is 1.
        QCOMPARE(c<QSpinBox>("sSpinEdit13")->maximum(), 1);
        fechamentoDeDez();
        // Showing the page by another caption still refreshes the maximum, which now equals the
        // 210 tickets.
        j->mostraPorLegenda(QStringLiteral("Mais opções"));
        auto* quantidade = c<QSpinBox>("sSpinEdit13");
        QCOMPARE(quantidade->maximum(), 210);
        quantidade->setValue(50);
        QTest::mouseClick(c<QPushButton>("sBitBtn42"), Qt::LeftButton);
        QCOMPARE(c<EditorTexto>("sMemo6")->contaLinhas(), 50);
    }
};

// QTEST_MAIN creates the application and runs the private slots in order; the .moc include is
// needed because this Q_OBJECT class is declared in the .cpp.
QTEST_MAIN(TesteJanelaArquivos)
#include "test_janela_arquivos.moc"
