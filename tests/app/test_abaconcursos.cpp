// The "Concursos" tab on a fake main window: contest files shown, saved, deleted and fetched from a local
// server that answers with the operator's real answers.
#include "app/abas/abaconcursos.h"
#include "app/comum/dialogos.h"

#include "paginas_teste.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace kembra;
using namespace kembra::teste;

namespace {

// A LigacaoConcursos double: it records in public fields what the tab reports (status lines, games
// switched to, digits shown, finished downloads) and answers the tab's queries from fields that
// each test may set; ocupadoAgora comes from OperacoesFalsas.
class JanelaFalsa : public OperacoesFalsas<LigacaoConcursos> {
public:
    const TModalidade* jogo = porCodigo("MS");
    bool todas = false;
    QStringList estados;
    QString pasta;
    QString api;
    std::vector<std::string> algarismos;
    QStringList selecionados;

    const TModalidade& modalidadeAtual() const override { return *jogo; }
    bool doisPorBilhete() const override { return false; }
    // Every message is kept, so tests check the last one.
    void status(const QString& t) override { estados << t; }
    QString pastaTrabalho() const override { return pasta; }
    QString baseApi() const override { return api; }
    bool baixarTodas() const override { return todas; }
    // Switches the game the tab reads and logs its code, which lets baixaTodas check the order in
    // which the games are walked.
    void selecionaModalidade(std::string_view c) override {
        jogo = porCodigo(c);
        selecionados << QString::fromUtf8(c.data(), static_cast<qsizetype>(c.size()));
    }
    // The numbers the tab compares typed ones against when it highlights them.
    QString numerosEscolhidos() const override { return QStringLiteral(" 18 25 99"); }
    void mostraAlgarismos(const std::vector<std::string>& d) override { algarismos = d; }
    bool conferenciaDisponivel() const override { return false; }
    void confereResultado(const QString&, const QString&) override {}
    void concursoGravado() override {}
    // Counts finished downloads; the single-contest download in baixa raises it to 1.
    void concursosBaixados() override { ++baixados; }
    int baixados = 0;
};

} // namespace

// Each test gets an AmbientePagina with a temporary root and a local server answering with stored
// API responses; raiz_ and servidor_ are references into it.
class TesteAbaConcursos : public QObject {
    Q_OBJECT

    AmbientePagina ambiente_;
    QTemporaryDir& raiz_ = ambiente_.raiz;
    ServidorRespostas& servidor_ = ambiente_.servidor;
    JanelaFalsa janela_;

    QString arquivo(const QString& nome) const { return raiz_.filePath(QStringLiteral("Concursos/") + nome); }
    void grava(const QString& nome, const QByteArray& bytes) {
        QDir().mkpath(raiz_.filePath(QStringLiteral("Concursos")));
        QFile f(arquivo(nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The "<ausente>" marker tells a missing file apart from an empty one.
    QByteArray conteudo(const QString& nome) const {
        QFile f(arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

private Q_SLOTS:
    void init() {
        ambiente_.prepara();
        // A fresh double drops whatever the previous test recorded; its folder and API base are
        // then set from the environment prepared above.
        janela_ = JanelaFalsa{};
        janela_.pasta = raiz_.path();
        janela_.api = servidor_.base();
    }

    // A +Milionária file as downloaded: six numbers sorted, the trevos apart, no tiers shown.
    void mostraMaisMilionaria() {
        // The file holds the contest number, the date, the trevos and then eight values: the six
        // numbers come out sorted, and the trevos stay as written.
        grava(QStringLiteral("MM_285.txt"), "285\r\n13/09/2025\r\n04 03\r\n07 39 40 29 10 34 04 03\r\n");
        janela_.jogo = porCodigo("MM");
        AbaConcursos aba(janela_);
        // Setting the contest number loads that contest's file.
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(285);
        QCOMPARE(controle<QLineEdit>(aba, "sMaskEdit1")->text(), QStringLiteral("07 10 29 34 39 40"));
        QCOMPARE(controle<QLineEdit>(aba, "FotoEscudo")->text(), QStringLiteral("04 03"));
        QCOMPARE(controle<QLabel>(aba, "sLabel11")->text(), QStringLiteral("Trevos"));
        // 13/09/2025 fell on a Saturday, which is shown as the weekday.
        QCOMPARE(controle<QLabel>(aba, "sLabel2")->text(), QStringLiteral("Sábado"));
        QVERIFY(controle<QLabel>(aba, "sLabel91")->isHidden());
        QVERIFY(controle<QLabel>(aba, "sSpeedButton128")->text() == QStringLiteral("40"));
        QVERIFY(controle<QLabel>(aba, "sSpeedButton129")->isHidden());
        // No prize headings over an empty table.
        for (const QLabel* l : aba.findChildren<QLabel*>())
            QVERIFY2(l->isHidden() || (l->text() != QStringLiteral("Ganhadores") &&
                                       l->text() != QStringLiteral("Valor do prêmio (R$)")),
                     qPrintable(l->text()));
    }

    // Dia de Sorte: the month by number or name; a file of two lines leaves the rest empty.
    void mostraMesEArquivoCurto() {
        // The third line carries the month as a number, 3, which is shown as MARÇO.
        grava(QStringLiteral("DDS_1.txt"), "1\r\n01/02/2025\r\n3\r\n01 02 03 04 05 06 07\r\n");
        // This file has only the number and the date, so the numbers and prize fields stay empty
        // and sLabel25 shows N/A.
        grava(QStringLiteral("DDS_2.txt"), "2\r\n03/02/2025\r\n");
        janela_.jogo = porCodigo("DDS");
        AbaConcursos aba(janela_);
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(1);
        QCOMPARE(controle<QLineEdit>(aba, "FotoEscudo")->text(), QStringLiteral("MARÇO"));
        QCOMPARE(controle<QLabel>(aba, "sLabel25")->text(), QStringLiteral("1"));
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(2);
        QCOMPARE(controle<QLineEdit>(aba, "sDateEdit1")->text(), QStringLiteral("03/02/2025"));
        // 03/02/2025 was a Monday.
        QCOMPARE(controle<QLabel>(aba, "sLabel2")->text(), QStringLiteral("Segunda-Feira"));
        QCOMPARE(controle<QLineEdit>(aba, "sMaskEdit1")->text(), QString());
        QCOMPARE(controle<QLineEdit>(aba, "sCurrencyEdit15")->text(), QString());
        QCOMPARE(controle<QLabel>(aba, "sLabel25")->text(), QStringLiteral("N/A"));
    }

    // Dupla Sena's draw choice picks the DS1 or DS2 file and tells the results panel.
    void escolhaDoSorteio() {
        grava(QStringLiteral("DS1_5.txt"), "5\r\n01/02/2025\r\n\r\n01 02 03 04 05 06\r\n");
        grava(QStringLiteral("DS2_5.txt"), "5\r\n01/02/2025\r\n\r\n11 12 13 14 15 16\r\n");
        janela_.jogo = porCodigo("DS");
        AbaConcursos aba(janela_);
        // The spy starts before the contest is loaded, so a count of 1 shows that loading emits
        // nothing and only the draw change does.
        QSignalSpy mudou(&aba, &AbaConcursos::sorteioMudou);
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(5);
        QCOMPARE(controle<QLineEdit>(aba, "sMaskEdit1")->text(), QStringLiteral("01 02 03 04 05 06"));
        // Choosing the second draw switches the code to DS2 and reloads from DS2_5.txt.
        controle<QRadioButton>(aba, "sRadioButton2")->setChecked(true);
        QCOMPARE(aba.codigo(), std::string("DS2"));
        QCOMPARE(controle<QLineEdit>(aba, "sMaskEdit1")->text(), QStringLiteral("11 12 13 14 15 16"));
        QCOMPARE(mudou.size(), 1);
    }

    // Typed numbers are sorted on leaving, "00" last; chosen numbers are highlighted.
    void numerosDigitados() {
        janela_.jogo = porCodigo("LM");
        AbaConcursos aba(janela_);
        auto* numeros = controle<QLineEdit>(aba, "sMaskEdit1");
        // A Lotomania entry: 5 is padded to 05 and the order puts 00 after 99, which gives 03 05
        // 99 00.
        numeros->setText(QStringLiteral("00 99 5 03"));
        // Emits the line edit's signal by name, as leaving the field would.
        QMetaObject::invokeMethod(numeros, "editingFinished");
        QCOMPARE(numeros->text(), QStringLiteral("03 05 99 00"));
        QCOMPARE(controle<QLabel>(aba, "sSpeedButton126")->text(), QStringLiteral("00"));
        QVERIFY(controle<QLabel>(aba, "sSpeedButton125")->styleSheet().contains(QStringLiteral("#1b7f3a")));
        QVERIFY(!controle<QLabel>(aba, "sSpeedButton123")->styleSheet().contains(QStringLiteral("#1b7f3a")));
        // sBitBtn24 passes the shown numbers to mostraAlgarismos as two-digit strings in the order
        // shown.
        controle<QPushButton>(aba, "sBitBtn24")->click();
        QCOMPARE(janela_.algarismos, (std::vector<std::string>{"03", "05", "99", "00"}));
    }

    // Save: a bad date writes nothing; an existing file asks and No keeps it; Yes replaces it.
    void salva() {
        AbaConcursos aba(janela_);
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(2700);
        // 31/02/2024 is not a date, so saving stops with the status message and writes no file.
        controle<QLineEdit>(aba, "sDateEdit1")->setText(QStringLiteral("31/02/2024"));
        controle<QLineEdit>(aba, "sMaskEdit1")->setText(QStringLiteral("01 11 19 20 28 48"));
        controle<QPushButton>(aba, "sBitBtn23")->click();
        QCOMPARE(janela_.estados.last(), QStringLiteral("Data inválida!"));
        QCOMPARE(conteudo(QStringLiteral("MS_2700.txt")), QByteArray("<ausente>"));

        // The single-digit month is written back as 14/03/2024.
        controle<QLineEdit>(aba, "sDateEdit1")->setText(QStringLiteral("14/3/2024"));
        controle<QSpinBox>(aba, "sSpinEdit6")->setValue(22);
        // Typed with a decimal comma, the value is stored as 62315.01 in the file and shown again
        // as 62.315,01.
        controle<QLineEdit>(aba, "sCurrencyEdit16")->setText(QStringLiteral("62315,01"));
        controle<QPushButton>(aba, "sBitBtn23")->click();
        const QByteArray gravado = conteudo(QStringLiteral("MS_2700.txt"));
        QVERIFY(
            gravado.startsWith("2700\r\n14/03/2024\r\n\r\n01 11 19 20 28 48\r\n0\r\n\r\n22\r\n62315.01\r\n"));
        // The checked prefix ends in 8 line ends, so 10 more follow it in the file, 18 in all.
        QCOMPARE(gravado.count("\r\n"), 18);
        // Shown again with thousands dots.
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(2699);
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(2700);
        QCOMPARE(controle<QLineEdit>(aba, "sCurrencyEdit16")->text(), QStringLiteral("62.315,01"));

        controle<QLineEdit>(aba, "sMaskEdit1")->setText(QStringLiteral("02 11 19 20 28 48"));
        // proximaResposta sets the answer to the next yes/no question: No keeps the file byte for
        // byte, and Yes replaces it.
        dialogos::proximaResposta(false);
        controle<QPushButton>(aba, "sBitBtn23")->click();
        QVERIFY(
            dialogos::mostradas().last().contains(QStringLiteral("Arquivo já existe. Deseja substituir?")));
        QCOMPARE(conteudo(QStringLiteral("MS_2700.txt")), gravado);
        dialogos::proximaResposta(true);
        controle<QPushButton>(aba, "sBitBtn23")->click();
        QVERIFY(conteudo(QStringLiteral("MS_2700.txt")).contains("02 11 19 20 28 48"));
        // Saving a chosen contest did not write MS_Ultimo.txt.
        QCOMPARE(conteudo(QStringLiteral("MS_Ultimo.txt")), QByteArray("<ausente>"));
    }

    // Enter saves the numbers in the form leaving the field gives them.
    void enterSalvaNumerosNormalizados() {
        AbaConcursos aba(janela_);
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(2701);
        controle<QLineEdit>(aba, "sDateEdit1")->setText(QStringLiteral("14/3/2024"));
        auto* numeros = controle<QLineEdit>(aba, "sMaskEdit1");
        numeros->setFocus();
        // Commas and spaces both separate numbers; 1 is padded and the list sorted, so the saved
        // line is 01 11 19 20 28 48.
        numeros->setText(QStringLiteral("48 1 11,19 20 28"));
        QTest::keyClick(numeros, Qt::Key_Return);
        QVERIFY(conteudo(QStringLiteral("MS_2701.txt")).contains("\r\n01 11 19 20 28 48\r\n"));
    }

    void apaga() {
        // The file only needs to exist; its content is never read here.
        grava(QStringLiteral("MS_7.txt"), "7\r\n");
        AbaConcursos aba(janela_);
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(7);
        controle<QPushButton>(aba, "sBitBtn26")->click();
        QCOMPARE(janela_.estados.last(), QStringLiteral("Arquivo MS_7.txt foi excluído com sucesso!"));
        QVERIFY(!QFile::exists(arquivo(QStringLiteral("MS_7.txt"))));
        // A second delete finds no file and reports the error.
        controle<QPushButton>(aba, "sBitBtn26")->click();
        QCOMPARE(janela_.estados.last(), QStringLiteral("Erro ao apagar o arquivo MS_7.txt"));
    }

    // "Baixar o selecionado" never touches "_Ultimo.txt"; "Baixar o último" writes it and goes there.
    void baixa() {
        // The server answers 2913 by number and the bare path with 2914, which is taken as the
        // latest contest.
        servidor_.respostas.insert("/portaldeloterias/api/megasena/2913", respostaApi("megasena_2913"));
        servidor_.respostas.insert("/portaldeloterias/api/megasena/", respostaApi("megasena_2914"));
        AbaConcursos aba(janela_);
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(2913);
        controle<QPushButton>(aba, "sBitBtn28")->click();
        // The window is busy right after the click because the download runs asynchronously;
        // QTRY_VERIFY waits for it to finish.
        QVERIFY(janela_.ocupadoAgora);
        QTRY_VERIFY(!aba.baixando());
        QVERIFY(!janela_.ocupadoAgora);
        QCOMPARE(janela_.estados.last(), QStringLiteral("Tarefa Concluída."));
        QCOMPARE(janela_.baixados, 1); // the old statistics go, the results range is counted again
        QCOMPARE(controle<QLineEdit>(aba, "sMaskEdit1")->text(), QStringLiteral("17 21 34 52 55 60"));
        QCOMPARE(conteudo(QStringLiteral("MS_Ultimo.txt")), QByteArray("<ausente>"));

        // Downloading the latest contest writes 2914 into MS_Ultimo.txt and moves the spin box
        // there.
        controle<QPushButton>(aba, "sBitBtn27")->click();
        QTRY_VERIFY(!aba.baixando());
        QCOMPARE(conteudo(QStringLiteral("MS_Ultimo.txt")), QByteArray("2914"));
        QCOMPARE(controle<QSpinBox>(aba, "sSpinEdit4")->value(), 2914);
        QCOMPARE(controle<QLineEdit>(aba, "sMaskEdit1")->text(), QStringLiteral("18 25 35 40 46 47"));

        // A contest the API does not know: the message once, nothing written.
        controle<QSpinBox>(aba, "sSpinEdit4")->setValue(3000);
        // No route answers 3000, so the status ends in Erro!, one dialog is shown and no file is
        // written.
        controle<QPushButton>(aba, "sBitBtn28")->click();
        QTRY_VERIFY(!aba.baixando());
        QCOMPARE(janela_.estados.last(), QStringLiteral("Erro!"));
        QCOMPARE(dialogos::mostradas().size(), 1);
        QVERIFY(!QFile::exists(arquivo(QStringLiteral("MS_3000.txt"))));
    }

    // "Baixar Todas Modalidades" walks the games in order and stops at the first error.
    void baixaTodas() {
        // Only Lotomania and Lotofácil are answered, and no megasena answer is registered in this
        // test, so the walk reaches MS and stops there with Erro!.
        servidor_.respostas.insert("/portaldeloterias/api/lotomania/", respostaApi("lotomania_2822"));
        servidor_.respostas.insert("/portaldeloterias/api/lotofacil/", respostaApi("lotofacil_3486"));
        janela_.todas = true;
        AbaConcursos aba(janela_);
        controle<QPushButton>(aba, "sBitBtn27")->click();
        QTRY_VERIFY(!aba.baixando());
        QCOMPARE(janela_.selecionados,
                 (QStringList{QStringLiteral("LM"), QStringLiteral("LF"), QStringLiteral("MS")}));
        QVERIFY(QFile::exists(arquivo(QStringLiteral("LM_2822.txt"))));
        QVERIFY(QFile::exists(arquivo(QStringLiteral("LF_3486.txt"))));
        QCOMPARE(janela_.estados.last(), QStringLiteral("Erro!"));
    }
};

QTEST_MAIN(TesteAbaConcursos)
#include "test_abaconcursos.moc"
