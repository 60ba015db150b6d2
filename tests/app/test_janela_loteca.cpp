// The Loteca window driven through its controls' names, with a fake main window.
#include "app/janelas/lotecajanela.h"
#include "lateral_teste.h"
#include "platform/texto.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

using namespace kembra;
using namespace kembra::teste;

namespace {

// Twelve matches with one mark each, written as three-column groups where X marks a column. Four
// copies of "X00 0X0 00X " make 48 characters with a trailing space, so appending two more groups
// such as "X00 00X" gives 14 matches in 55 characters.
const QString kDoze = QStringLiteral("X00 0X0 00X X00 0X0 00X X00 0X0 00X X00 0X0 00X ");

} // namespace

// Each test opens a fresh LotecaJanela in init and closes it in cleanup. j, pasta, p, memo, digita
// and the dialog capture come from BaseLateral and the teste helpers.
class TesteLoteca : public BaseLateral<LotecaJanela> {
    Q_OBJECT

private:
    QString rotulo(const char* nome) { return c<QLabel>(nome)->text(); }
    // Marks the selector as a ticket text reads.
    void marca(const QString& selecao) {
        // Parses the text as a Loteca ticket and fails the test if it does not read. The 42
        // buttons are 14 matches × 3 columns, numbered 3 × (match − 1) + column. Only buttons
        // whose state differs are clicked, so consecutive calls move from one selection to the
        // next without clearing.
        const auto m = leBilheteLoteca(selecao.toStdString());
        QVERIFY(m.has_value());
        for (int n = 1; n <= 42; ++n) {
            auto* b = c<QToolButton>(qPrintable(QStringLiteral("sSpeedButton%1").arg(n)));
            if (b->isChecked() != m->tem(n)) QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    bool geraEEspera() { return teste::geraEEspera(*j, "sButton2"); }
    // Every match triple, six triples, guarantee 14: a search that runs until stopped.
    void iniciaGeracaoLonga() {
        marca(QStringLiteral("XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX"));
        digita(*j, "Edit2", QStringLiteral("6"));
        digita(*j, "Edit11", QStringLiteral("14"));
        QTest::mouseClick(c<QPushButton>("sButton2"), Qt::LeftButton);
    }
    void grava(const QString& nome, const QStringList& linhas) {
        // Writes into the test's own folder, failing the test if the file cannot be written.
        QVERIFY(gravaArquivoTexto(pasta.filePath(nome), linhas));
    }

private Q_SLOTS:
    void init() { abre(3); }
    void cleanup() { fecha(); }

    void seletorConta() {
        QCOMPARE(rotulo("Label45"), QStringLiteral("Marque 14 jogos."));
        QVERIFY(!c<QPushButton>("sButton2")->isEnabled());
        // All single marks: 1 combination, 14 matches covered, and generation allowed.
        marca(kDoze + QStringLiteral("X00 00X"));
        QCOMPARE(rotulo("Label16"), QStringLiteral("1"));
        QCOMPARE(rotulo("Label10"), QStringLiteral("14"));
        QCOMPARE(rotulo("Label45"), QStringLiteral("Ok."));
        QVERIFY(c<QPushButton>("sButton2")->isEnabled());
        // One double and one triple multiply to 1^12 × 2 × 3 = 6 combinations. Label11 and Label12
        // count the doubles and the triples.
        marca(kDoze + QStringLiteral("XX0 XXX"));
        QCOMPARE(rotulo("Label16"), QStringLiteral("6"));
        QCOMPARE(rotulo("Label11"), QStringLiteral("1"));
        QCOMPARE(rotulo("Label12"), QStringLiteral("1"));
        QTest::mouseClick(c<QPushButton>("sButton3"), Qt::LeftButton); // one random column per match
        // Back to one column per match: 1 combination and 14 marks in Label48. sButton4 then
        // clears them all.
        QCOMPARE(rotulo("Label16"), QStringLiteral("1"));
        QCOMPARE(rotulo("Label48"), QStringLiteral("14"));
        QTest::mouseClick(c<QPushButton>("sButton4"), Qt::LeftButton);
        QCOMPARE(rotulo("Label48"), QStringLiteral("0"));
    }

    void limitesDosCampos() {
        // Edit2, the triples, and Edit1 cap each other: 4 triples bring Edit1 down to 1, then 6 in
        // Edit1 brings Edit2 down to 2.
        digita(*j, "Edit2", QStringLiteral("4"));
        QCOMPARE(c<QLineEdit>("Edit1")->text(), QStringLiteral("1"));
        digita(*j, "Edit1", QStringLiteral("6"));
        QCOMPARE(c<QLineEdit>("Edit2")->text(), QStringLiteral("2"));
        digita(*j, "Edit1", QStringLiteral("abc")); // not a number: back to what it was
        QCOMPARE(c<QLineEdit>("Edit1")->text(), QStringLiteral("6"));
        // Edit11 is kept within 1..14: 30 becomes 14 and 0 becomes 1.
        digita(*j, "Edit11", QStringLiteral("30"));
        QCOMPARE(c<QLineEdit>("Edit11")->text(), QStringLiteral("14"));
        digita(*j, "Edit11", QStringLiteral("0"));
        QCOMPARE(c<QLineEdit>("Edit11")->text(), QStringLiteral("1"));
    }

    void duploImpossivelRecusadoNaHora() {
        marca(kDoze + QStringLiteral("X00 00X"));
        // The request is checked before any search starts: nothing is generating, the message
        // names the doubles count and Memo1 stays empty.
        QTest::mouseClick(c<QPushButton>("sButton2"), Qt::LeftButton);
        QVERIFY(!j->gerando());
        QVERIFY(algumaMensagemCom(QStringLiteral("1 duplo(s)")));
        QVERIFY(memo("Memo1").isEmpty());
    }

    void doisTriplosUmBilhete() {
        // Two triples in the selector, two triples asked, no doubles and guarantee 14 leave
        // exactly one ticket, equal to the selector.
        marca(kDoze + QStringLiteral("XXX XXX"));
        digita(*j, "Edit2", QStringLiteral("2"));
        digita(*j, "Edit1", QStringLiteral("0"));
        digita(*j, "Edit11", QStringLiteral("14"));
        QCOMPARE(c<QLineEdit>("Edit2")->text(), QStringLiteral("2"));
        QVERIFY(geraEEspera());
        QCOMPARE(memo("Memo1"), QStringList{kDoze + QStringLiteral("XXX XXX")});
        QCOMPARE(rotulo("Label1"), QStringLiteral("1"));
        // Once finished, Gerar is enabled again and Parar (sButton1) disabled.
        QVERIFY(c<QPushButton>("sButton2")->isEnabled());
        QVERIFY(!c<QPushButton>("sButton1")->isEnabled());
    }

    void pararEFecharDuranteAGeracao() {
        QSignalSpy fim(j.data(), &JanelaLateral::geracaoTerminada);
        iniciaGeracaoLonga();
        QVERIFY(j->gerando());
        QVERIFY(!c<QToolButton>("sSpeedButton1")->isEnabled());
        // Closing is refused while generating, and printing is refused before any preview opens.
        QVERIFY(!j->close());
        QVERIFY(algumaMensagemCom(QStringLiteral("Aplicativo processando, aperte Parar antes de fechar.")));
        CapturaPrevia previa;
        QCOMPARE(imprimeEMensagens(*j), QStringList{QStringLiteral("Aperte PARAR para poder imprimir.")});
        QCOMPARE(previa.previas, 0);
        // Waits until at least one ticket has been found, so stopping leaves Memo1 with content.
        QTRY_VERIFY_WITH_TIMEOUT(c<QLabel>("Label1")->text() != QStringLiteral("0"), 20000);
        QTest::mouseClick(c<QPushButton>("sButton1"), Qt::LeftButton);
        QVERIFY(fim.wait(20000));
        QVERIFY(!memo("Memo1").isEmpty());
        QVERIFY(c<QToolButton>("sSpeedButton1")->isEnabled());
    }

    // Destroyed with the main window while generating: the search is stopped and waited for, and its end
    // reaches neither the half-destroyed window nor the player.
    void destruidaDuranteAGeracao() {
        QSignalSpy fim(j.data(), &JanelaLateral::geracaoTerminada);
        iniciaGeracaoLonga();
        QVERIFY(j->gerando());
        QTRY_VERIFY_WITH_TIMEOUT(c<QLabel>("Label1")->text() != QStringLiteral("0"), 20000);
        dialogos::limpaMostradas();
        delete j.data();
        // isNull right after the delete shows j is a guarded pointer, cleared when the window went
        // away.
        QVERIFY(j.isNull());
        QVERIFY(fim.isEmpty());
        QVERIFY(dialogos::mostradas().isEmpty());
    }

    void arquivoDeFechamento() {
        const QString a = QStringLiteral("0X0 00X 00X 0X0 X00 0X0 00X 00X 00X X0X X00 X00 X00 00X");
        const QString b = QStringLiteral("XXX 00X 00X 0X0 X00 XX0 00X 00X 00X XXX X00 X00 X00 00X");
        grava(QStringLiteral("bom.txt"), {a, b});
        // The third line is cut to 54 characters, one short of the 55 a line needs. The whole file
        // is then refused: Memo1 stays empty and the selector unmarked.
        grava(QStringLiteral("ruim.txt"), {a, b, b.left(54)});
        dialogos::proximoArquivo(pasta.filePath(QStringLiteral("ruim.txt")));
        QTest::mouseClick(c<QPushButton>("sButton6"), Qt::LeftButton);
        QVERIFY(memo("Memo1").isEmpty());
        QVERIFY(algumaMensagemCom(QStringLiteral("tem que ter 55 colunas em cada linha")));
        QCOMPARE(rotulo("Label48"), QStringLiteral("0"));

        dialogos::proximoArquivo(pasta.filePath(QStringLiteral("bom.txt")));
        QTest::mouseClick(c<QPushButton>("sButton6"), Qt::LeftButton);
        QCOMPARE(memo("Memo1"), (QStringList{a, b}));
        QCOMPARE(rotulo("Label1"), QStringLiteral("2"));
        // The selector is the union of the tickets' marks.
        QCOMPARE(rotulo("Label12"), QStringLiteral("2"));
        QCOMPARE(rotulo("Label11"), QStringLiteral("1"));

        const QString salvo = pasta.filePath(QStringLiteral("salvo.txt"));
        dialogos::proximoArquivo(salvo);
        // sButton7 saves Memo1 to the chosen file, which reads back line for line.
        QTest::mouseClick(c<QPushButton>("sButton7"), Qt::LeftButton);
        QStringList lidas;
        QVERIFY(leArquivoTexto(salvo, lidas));
        QCOMPARE(lidas, (QStringList{a, b}));
        QVERIFY(algumaMensagemCom(QStringLiteral("Arquivo %1 gerado com sucesso.").arg(salvo)));
    }

    void salvarSemFechamento() {
        QTest::mouseClick(c<QPushButton>("sButton7"), Qt::LeftButton);
        QVERIFY(algumaMensagemCom(
            QStringLiteral("Fechamento não gerado para poder ser exportado para arquivo.")));
    }

    void editorDeFiltros() {
        const QString a = QStringLiteral("XX0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00");
        const QString b = QStringLiteral("0X0 0X0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00");
        c<QPlainTextEdit>("Memo1")->setPlainText(a + QLatin1Char('\n') + b);
        // Pattern: column 1 of matches 1 and 2; keep 2..2.
        QTest::mouseClick(c<QToolButton>("Grade1"), Qt::LeftButton);
        QTest::mouseClick(c<QToolButton>("Grade4"), Qt::LeftButton);
        // sScrollBar2 sets the maximum and sScrollBar1 the minimum shown in sLabel5. Lowering the
        // maximum below the minimum drags the minimum down with it.
        c<QScrollBar>("sScrollBar2")->setValue(2);
        c<QScrollBar>("sScrollBar1")->setValue(2);
        QCOMPARE(rotulo("sLabel5"), QStringLiteral("2"));
        c<QScrollBar>("sScrollBar2")->setValue(1); // pushes the minimum down
        QCOMPARE(rotulo("sLabel5"), QStringLiteral("1"));
        c<QScrollBar>("sScrollBar2")->setValue(2);
        c<QScrollBar>("sScrollBar1")->setValue(2);
        // Registering without a name only warns and adds nothing. Once named, the entry appears in
        // sCheckListBox1 as the pattern followed by its fields.
        QTest::mouseClick(c<QPushButton>("sBitBtn1"), Qt::LeftButton);
        QVERIFY(algumaMensagemCom(QStringLiteral("Atribua um nome para o filtro")));
        QCOMPARE(c<QListWidget>("sCheckListBox2")->count(), 0);
        c<QLineEdit>("sEdit1")->setText(QStringLiteral("dois primeiros"));
        QTest::mouseClick(c<QPushButton>("sBitBtn1"), Qt::LeftButton);
        QCOMPARE(c<QListWidget>("sCheckListBox1")->item(0)->text(),
                 QStringLiteral("X00 X00 000 000 000 000 000 000 000 000 000 000 000 000  | 01 | 2 | 2 | "));
        // Unchecked entries filter nothing.
        QVERIFY(teste::geraEEspera(*j, "sBitBtn2"));
        QCOMPARE(memo("Memo1").size(), 2);
        QTest::mouseClick(c<QPushButton>("sBitBtn7"), Qt::LeftButton);
        QCOMPARE(c<QListWidget>("sCheckListBox1")->item(0)->checkState(), Qt::Checked);
        QVERIFY(teste::geraEEspera(*j, "sBitBtn2"));
        // Keeping 2..2 hits on the pattern: a has X in column 1 of matches 1 and 2 (2 hits) and
        // stays, b has neither (0) and goes. That is 2 tickets before and 1 after.
        QCOMPARE(memo("Memo1"), QStringList{a});
        QCOMPARE(rotulo("sLabel9"), QStringLiteral("2"));
        QCOMPARE(rotulo("sLabel10"), QStringLiteral("1"));
        QCOMPARE(rotulo("Label1"), QStringLiteral("1"));

        // Saved in small letters with the extension, and read back.
        dialogos::proximoArquivo(pasta.filePath(QStringLiteral("Meus")));
        QTest::mouseClick(c<QPushButton>("sBitBtn5"), Qt::LeftButton);
        const QString salvo = pasta.filePath(QStringLiteral("meus.loteca"));
        QVERIFY(QFileInfo::exists(salvo));
        // sButton9 clears the pattern and sBitBtn4 empties the saved list, so what follows can
        // only come from the file.
        QTest::mouseClick(c<QPushButton>("sButton9"), Qt::LeftButton);
        QVERIFY(!c<QToolButton>("Grade1")->isChecked());
        QTest::mouseClick(c<QPushButton>("sBitBtn4"), Qt::LeftButton);
        QCOMPARE(c<QListWidget>("sCheckListBox2")->count(), 0);
        dialogos::proximoArquivo(salvo);
        QTest::mouseClick(c<QPushButton>("sBitBtn6"), Qt::LeftButton);
        QCOMPARE(c<QListWidget>("sCheckListBox2")->count(), 1);
        QCOMPARE(c<QListWidget>("sCheckListBox2")->item(0)->text(), QStringLiteral("dois primeiros"));
        // Selecting the loaded entry puts its pattern back on the grid.
        c<QListWidget>("sCheckListBox2")->setCurrentRow(0);
        QVERIFY(c<QToolButton>("Grade1")->isChecked());
        QVERIFY(c<QToolButton>("Grade4")->isChecked());
        QVERIFY(!c<QToolButton>("Grade2")->isChecked());
        QCOMPARE(rotulo("sLabel7"), QStringLiteral("2"));
    }

    void conferencia() {
        c<QPlainTextEdit>("Memo1")->setPlainText(
            QStringLiteral("XX0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00"));
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        // With no result marked the check is refused.
        QVERIFY(algumaMensagemCom(QStringLiteral("Falta marcar os 14 jogos.")));
        marca(QStringLiteral("X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 0X0"));
        // MaskEdit1 is disabled, so the selector's marks serve as the result, hence the Resultado
        // Simulado heading.
        QVERIFY(!c<QLineEdit>("MaskEdit1")->isEnabled());
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        QStringList m = memo("Memo2");
        QCOMPARE(m.value(0), QStringLiteral("Resultado Simulado:"));
        QCOMPARE(m.value(1), QStringLiteral("X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 0X0"));
        // Memo2 has a line for each hit count 0..14 from index 3, with k hits at 3 + k, so 18
        // lines. The ticket misses only match 14 (X00 against 0X0), giving 13.
        QCOMPARE(m.value(3 + 13), QStringLiteral("13 acertos: 1 bilhete(s)"));
        QCOMPARE(m.size(), 18);

        marca(QStringLiteral("XX0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 0X0"));
        // sBitBtn12 copies the selector into MaskEdit1 with a trailing space and switches to a
        // typed result. A double in match 1 is then refused, since a result holds one X per match.
        QTest::mouseClick(c<QPushButton>("sBitBtn12"), Qt::LeftButton);
        QVERIFY(c<QCheckBox>("sCheckBox44")->isChecked());
        QVERIFY(c<QLineEdit>("MaskEdit1")->isEnabled());
        QCOMPARE(c<QLineEdit>("MaskEdit1")->text(),
                 QStringLiteral("XX0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 0X0 "));
        dialogos::limpaMostradas();
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        QVERIFY(algumaMensagemCom(QStringLiteral("mais de um \"X\" no jogo 1")));
        c<QLineEdit>("MaskEdit1")
            ->setText(QStringLiteral("0X0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00"));
        // Typed result: match 1 is 0X0, covered by the ticket's XX0, and the other 13 are X00, so
        // 14 hits.
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        m = memo("Memo2");
        QCOMPARE(m.value(0), QStringLiteral("Conferência:"));
        QCOMPARE(m.value(3 + 14), QStringLiteral("14 acertos: 1 bilhete(s)")); // the double holds the result

        // Lines that are no ticket are left out, and said so.
        c<QPlainTextEdit>("Memo1")->setPlainText(
            QStringLiteral("XX0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 0X0\nlixo\n\nX00 X00"));
        dialogos::limpaMostradas();
        QTest::mouseClick(c<QPushButton>("sButton5"), Qt::LeftButton);
        QVERIFY(algumaMensagemCom(
            QStringLiteral("2 linha(s) do fechamento ignorada(s): não são bilhetes deste jogo.")));
        QVERIFY(memo("Memo2").join(QLatin1Char('\n')).contains(QStringLiteral("acertos: 1 bilhete(s)")));
    }

    void resultadoComTimes() {
        QDir(pasta.path()).mkpath(QStringLiteral("Loteca"));
        QDir(pasta.path()).mkpath(QStringLiteral("Escudos"));
        // Layout read by the window: contest number, date, a third header line, then one line per
        // match as result|home|away|. Index 3 is match 1.
        QStringList linhas{QStringLiteral("1210"), QStringLiteral("08/09/2025"), QStringLiteral("400000")};
        for (int i = 0; i < 14; ++i)
            linhas << QStringLiteral("0X0|GRÊMIO %1|SÃO PAULO|").arg(i + 1);
        linhas[3] = QStringLiteral("00X|TURQUIA|ESPANHA|");
        grava(QStringLiteral("Loteca/Resultado_1210.txt"), linhas);
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(pasta.filePath(QStringLiteral("Escudos/SAO_PAULO.png"))));
        c<QSpinBox>("sSpinEdit1")->setValue(1210);
        // Names come without accents (GRÊMIO → GREMIO), with home teams in odd EditTime fields and
        // away teams in even ones. EditTime3 is match 2's home and EditTime4 its away.
        QCOMPARE(c<QLineEdit>("EditTime1")->text(), QStringLiteral("TURQUIA"));
        QCOMPARE(c<QLineEdit>("EditTime3")->text(), QStringLiteral("GREMIO 2"));
        QCOMPARE(c<QLineEdit>("EditTime4")->toolTip(), QStringLiteral("SAO PAULO"));
        QCOMPARE(c<QLineEdit>("sMaskEdit1")->text(), QStringLiteral("08/09/2025"));
        // Results mark the selector: match 1's 00X is button 3, and match 2's 0X0 is button 3 + 2
        // = 5.
        QVERIFY(c<QToolButton>("sSpeedButton3")->isChecked());
        QVERIFY(c<QToolButton>("sSpeedButton5")->isChecked());
        QCOMPARE(rotulo("Label48"), QStringLiteral("14"));
        // With the file present, deleting is allowed and Baixar is not.
        QVERIFY(c<QPushButton>("sBitBtn13")->isEnabled());
        QVERIFY(!c<QPushButton>("Baixar")->isEnabled());
        // SAO PAULO's shield is found as SAO_PAULO.png, with spaces as underscores. TURQUIA has no
        // file, so Escudo1 does not show red.
        QVERIFY(c<QLabel>("Escudo4")->pixmap().toImage().pixelColor(10, 10) == QColor(Qt::red));
        QVERIFY(c<QLabel>("Escudo1")->pixmap().toImage().pixelColor(18, 18) != QColor(Qt::red));

        // Salvar writes the selector and the names; replacing asks first.
        marca(QStringLiteral("XX0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 0X0"));
        dialogos::proximaResposta(true);
        QTest::mouseClick(c<QPushButton>("sBitBtn11"), Qt::LeftButton);
        QVERIFY(algumaMensagemCom(QStringLiteral("Arquivo já existe. Deseja substituir?")));
        QStringList lidas;
        QVERIFY(leArquivoTexto(pasta.filePath(QStringLiteral("Loteca/Resultado_1210.txt")), lidas));
        QCOMPARE(lidas.value(3), QStringLiteral("XX0|TURQUIA|ESPANHA|"));

        // sBitBtn13 deletes the result file and clears the names, which enables Baixar again.
        QTest::mouseClick(c<QPushButton>("sBitBtn13"), Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(pasta.filePath(QStringLiteral("Loteca/Resultado_1210.txt"))));
        QCOMPARE(c<QLineEdit>("EditTime1")->text(), QString());
        QVERIFY(c<QPushButton>("Baixar")->isEnabled());
    }

    // The product's site has no file: the operator's API answer becomes Resultado_1210.txt; shields are
    // fetched by names kept inside the shields folder.
    void baixarPelaApi() {
        // Local server that answers the given paths and records each request; p.base sends the
        // window's downloads to it.
        ServidorLateral s;
        s.respostas["/portaldeloterias/api/loteca/1210"] = dadosTeste("caixa-api/loteca_1210.json");
        s.respostas["/Escudos/TURQUIA.png"] = "png";
        p.base = s.base();
        c<QSpinBox>("sSpinEdit1")->setValue(1210);
        QSignalSpy fim(j.data(), &JanelaLateral::downloadsTerminados);
        QTest::mouseClick(c<QPushButton>("Baixar"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pasta.filePath(QStringLiteral("Escudos/TURQUIA.png"))),
                                 20000);
        // FINLANDIA.png has no answer yet is still requested, and IRLANDA DO NORTE is asked for
        // with underscores.
        QTRY_VERIFY_WITH_TIMEOUT(s.pedidos.contains("/Escudos/FINLANDIA.png"), 20000);
        // The text file is requested on its own path too, though the server has no answer for it.
        QVERIFY(s.pedidos.contains("/Loteca/Resultado_1210.txt"));
        QVERIFY(s.pedidos.contains("/Escudos/IRLANDA_DO_NORTE.png"));
        QStringList lidas;
        QVERIFY(leArquivoTexto(pasta.filePath(QStringLiteral("Loteca/Resultado_1210.txt")), lidas));
        QCOMPARE(lidas.value(3), QStringLiteral("00X|TURQUIA|ESPANHA|"));
        QCOMPARE(lidas.value(10), QStringLiteral("0X0|AMERICA|OPERARIO|"));
        QCOMPARE(c<QLineEdit>("EditTime28")->text(), QStringLiteral("FINLANDIA"));
        QVERIFY(c<QToolButton>("sSpeedButton3")->isChecked());
        // Only the converted text is kept, with no .json left beside it.
        QVERIFY(!QFileInfo::exists(pasta.filePath(QStringLiteral("Loteca/Resultado_1210.txt.json"))));
    }

    void nomesBaixadosNaoSaemDaPastaDeEscudos() {
        ServidorLateral s;
        QStringList linhas{QStringLiteral("7"), QString(), QString()};
        for (int i = 0; i < 14; ++i)
            linhas << QStringLiteral("X00|../../fora|..\\..\\x|");
        QByteArray corpo;
        for (const auto& l : linhas)
            corpo += l.toUtf8() + "\r\n";
        s.respostas["/Loteca/Resultado_7.txt"] = corpo;
        s.respostas["/Escudos/fora.png"] = "png";
        p.base = s.base();
        c<QSpinBox>("sSpinEdit1")->setValue(7);
        QTest::mouseClick(c<QPushButton>("Baixar"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(s.pedidos.contains("/Escudos/x.png"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pasta.filePath(QStringLiteral("Escudos/fora.png"))),
                                 20000);
        // Nothing lands above the folder or at its root: the only PNG goes into Escudos.
        QVERIFY(!QFileInfo::exists(pasta.filePath(QStringLiteral("../fora.png"))));
        QCOMPARE(QDir(pasta.path()).entryList({QStringLiteral("*.png")}, QDir::Files), QStringList{});
    }

    void baixarAtualPelaApi() {
        ServidorLateral s;
        // The path without a contest number answers with the current contest, whose number and
        // names fill the window.
        s.respostas["/portaldeloterias/api/loteca/"] = dadosTeste("caixa-api/loteca_1210.json");
        p.base = s.base();
        QTest::mouseClick(c<QPushButton>("sBitBtn10"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(c<QSpinBox>("sSpinEdit1")->value(), 1210, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(c<QLineEdit>("EditTime1")->text(), QStringLiteral("TURQUIA"), 20000);
    }

    void programacaoSoComCodigo() {
        QVERIFY(c<QPushButton>("sBitBtn9")->isHidden());
        ServidorLateral s;
        // A page with contest 1211 in txt_nr_concurso and 28 times_coluna cells, each holding
        // TIME/n.
        QByteArray pagina = "<span id=\"txt_nr_concurso\">1211</span>\r\n";
        for (int i = 1; i <= 28; ++i)
            pagina += "<td class=\"times_coluna\">\r\nTIME/" + QByteArray::number(i) + "\r\n";
        s.respostas["/loterias/loterias/loteca/loteca_programacao_new.asp"] = pagina;
        p.base = s.base();
        // Typing this code into Edit1 reveals sBitBtn9, and the field ends up showing 9.
        digita(*j, "Edit1", QStringLiteral("60427"));
        QVERIFY(!c<QPushButton>("sBitBtn9")->isHidden());
        QCOMPARE(c<QLineEdit>("Edit1")->text(), QStringLiteral("9"));
        QSignalSpy fim(j.data(), &JanelaLateral::downloadsTerminados);
        QTest::mouseClick(c<QPushButton>("sBitBtn9"), Qt::LeftButton);
        QVERIFY(fim.wait(20000));
        QCOMPARE(c<QSpinBox>("sSpinEdit1")->value(), 1211);
        // The slash in each name becomes a hyphen.
        QCOMPARE(c<QLineEdit>("EditTime1")->text(), QStringLiteral("TIME-1"));
        QCOMPARE(c<QLineEdit>("EditTime28")->text(), QStringLiteral("TIME-28"));
    }

    void imprimeNoVolante() {
        CapturaPrevia previa;
        // With Memo1 empty, printing gives a message and no preview.
        QCOMPARE(imprimeEMensagens(*j),
                 QStringList{QStringLiteral("Não há combinações disponíveis para a impressão.")});
        QCOMPARE(previa.previas, 0);

        c<QPlainTextEdit>("Memo1")->setPlainText(
            QStringLiteral("0X0 00X 00X 0X0 X00 0X0 00X 00X 00X X0X X00 X00 X00 00X\n"
                           "XXX 00X 00X 0X0 X00 XX0 00X 00X 00X XXX X00 X00 X00 0XX"));
        c<QLineEdit>("Edit12")->setText(QStringLiteral("Bolão da Firma"));
        QVERIFY(imprimeEMensagens(*j).isEmpty());
        QCOMPARE(previa.previas, 1);
        QCOMPARE(previa.modelo, std::string("RelLoteca"));
        QCOMPARE(previa.folhas.size(), std::size_t(2));
        // Cells per ticket and match list the X positions as column numbers, with duplo or triplo
        // added. For example, ticket 1's match 1 XXX gives "1 2 3 triplo".
        const struct {
            std::size_t volante;
            const char* jogo;
            const char* celulas;
        } casos[] = {
            {0, "jogo-01", "2"},         {0, "jogo-02", "3"},
            {0, "jogo-10", "1 3 duplo"}, {1, "jogo-01", "1 2 3 triplo"},
            {1, "jogo-06", "1 2 duplo"}, {1, "jogo-14", "2 3 duplo"},
        };
        for (const auto& k : casos)
            QCOMPARE(previa.valores(k.volante, k.jogo), QString::fromUtf8(k.celulas));
        // The Edit12 text appears as identificacao on the second sheet.
        QCOMPARE(previa.texto(1, "identificacao"), QStringLiteral("Bolão da Firma"));
        QCOMPARE(memo("Memo1").size(), 2); // the closure stays as it was
    }
};

QTEST_MAIN(TesteLoteca)
#include "test_janela_loteca.moc"
