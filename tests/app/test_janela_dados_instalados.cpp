// The window with data installed beside the program: the shipped history fills the game's results at start,
// and a library matrix is listed and used by Gerar while the player's folder holds none.
#include "janela_teste.h"

#include <QCheckBox>
#include <QComboBox>

using namespace kembra;
using namespace kembra::teste;

class TesteJanelaDadosInstalados : public QObject, public BaseJanela {
    Q_OBJECT

    QTemporaryDir instalado_;

    // Writes a file under the temporary folder, creating its parent folders first; a failing
    // QVERIFY in this void helper returns from it and leaves the file unwritten.
    void grava(const QString& relativo, const QByteArray& dados) {
        const QString caminho = instalado_.filePath(relativo);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dados);
    }

private Q_SLOTS:
    void initTestCase() {
        // Three draws with CRLF line ends, which is why the seeded count checked below is 3.
        grava(QStringLiteral("resultados/ms.txt"), "04 05 30 33 41 52\r\n09 37 39 41 43 49\r\n10 11 29 30 36 47\r\n");
        // The file name carries the criterion 9, 6, 3, 6 that the list entry checked below shows.
        grava(QStringLiteral("matrizes/Matriz_9_6_3_6.txt"),
              "2 Gerado pelo KEMBRA\r\n01 02 03 04 05 06\r\n01 02 03 07 08 09\r\n");
        // Set before the window opens, and cleared only after the window is destroyed in
        // cleanupTestCase.
        qputenv("KEMBRA_DADOS", instalado_.path().toUtf8());
        entraNaPasta();
        abreJanela();
        c<QRadioButton>("sCheckBox9")->click(); // Megasena
    }
    void cleanupTestCase() {
        // The window is destroyed before leaving the folder and clearing the variable it was
        // opened with.
        j.reset();
        saiDaPasta();
        qunsetenv("KEMBRA_DADOS");
    }

    void historicoSemeadoNaPartida() {
        QCOMPARE(texto("Label121"), QStringLiteral("0"));
        j->semeiaHistoricoInstalado();
        QCOMPARE(texto("Label121"), QStringLiteral("3"));
        QVERIFY(QFile::exists(caminho("Kembra_Results/ms.txt")));
        // Started again: the player's file is as long as the shipped one, nothing changes.
        QFile f(caminho("Kembra_Results/ms.txt"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        const QByteArray antes = f.readAll();
        f.close();
        // Seeding again while the player's file already holds as many lines as the shipped one
        // must leave its bytes unchanged.
        j->semeiaHistoricoInstalado();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
    }

    void matrizDaBibliotecaListadaEUsada() {
        j->listaMatrizes();
        auto* lista = c<QComboBox>("sComboBox3");
        QVERIFY(lista->findText(QStringLiteral("9 / 6 / 3 se 6 prêmios 1")) >= 0);
        defineCriterio(*j, 9, 6, 3, 6);
        defineNumeros(*j, QStringLiteral("11 12 13 14 15 16 17 18 19"));
        j->testecampos();
        // sLabel43 shows the two tickets the matrix holds.
        QCOMPARE(texto("sLabel43"), QStringLiteral("2"));
        c<QCheckBox>("sCheckBox18")->setChecked(true);
        QVERIFY(clicaEEspera(*j, "sButton2"));
        QCOMPARE(fechamento()->linhas(),
                 (QStringList{QStringLiteral(" 11 12 13 14 15 16"), QStringLiteral(" 11 12 13 17 18 19")}));
        // The matrix is read from the installed folder and is not copied into the player's matrix
        // folder.
        QVERIFY(!QFile::exists(caminho("Kembra_Matrizes/Matriz_9_6_3_6.txt")));
    }
};

QTEST_MAIN(TesteJanelaDadosInstalados)
#include "test_janela_dados_instalados.moc"
