// Start and end of the program as a user meets them: terms of use, settings kept between runs and the
// version check against a local web site.
#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "core/versao.h"
#include "platform/configuracoes.h"

#include "../support/servidor_http.h"
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kembra;

namespace {

// Answers every request with the same body (or 404 when it is null).
class SiteLocal : public teste::ServidorHttp {
public:
    // A null array answers 404; an empty but non-null array would still be served as 200 with no
    // body.
    QByteArray corpo;
    QString endereco() const { return base(); }

private:
    // The request itself is ignored; the reply depends only on corpo.
    void responde(QTcpSocket* s, const QByteArray&) override {
        envia(s, corpo.isNull() ? "404 Not Found" : "200 OK", corpo);
    }
};

// Clicks a button of the modal window as soon as it shows.
void clicaNoModal(const char* botao) {
    // Re-schedules itself every 50 ms until a modal window is active, then clicks the named button
    // once; if that button is missing, nothing is clicked and polling stops. The string behind
    // botao must stay valid until then, which termoDeUso ensures by keeping its QByteArray alive
    // across iniciaAoMostrar.
    QTimer::singleShot(50, [botao] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            clicaNoModal(botao);
            return;
        }
        if (auto* b = modal->findChild<QPushButton*>(QLatin1StringView(botao))) b->click();
    });
}

} // namespace

class TesteShell : public QObject {
    Q_OBJECT

private:
    QTemporaryDir pasta;
    // The settings file sits in the temporary directory, so no test touches the user's stored
    // settings.
    QString ini() const { return pasta.filePath(QStringLiteral("kembra.ini")); }

private Q_SLOTS:
    void init() {
        dialogos::modoTeste(true);
        dialogos::limpaMostradas();
        // Removing the file makes each test start with no stored settings, with the terms not yet
        // accepted.
        QFile::remove(ini());
        // Files the program writes relative to the current directory land in the temporary
        // directory, which is where verificacaoDeVersao looks for versao.txt.
        QDir::setCurrent(pasta.path());
    }

    // Only BitBtn1 accepts the terms; the other two buttons both stop the start.
    void termoDeUso_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("segue");
        QTest::newRow("aceite") << QStringLiteral("BitBtn1") << true;
        QTest::newRow("recusa") << QStringLiteral("BitBtn2") << false;
        QTest::newRow("ok") << QStringLiteral("BitBtn3") << false;
    }
    void termoDeUso() {
        QFETCH(QString, botao);
        QFETCH(bool, segue);
        {
            JanelaPrincipal j(ini());
            j.show();
            const QByteArray nome = botao.toUtf8();
            // Scheduled before iniciaAoMostrar, because that call blocks inside the modal terms
            // window until a button is pressed.
            clicaNoModal(nome.constData());
            QCOMPARE(j.iniciaAoMostrar(), segue);
        }
        // Read after the window is destroyed: Termo3 holds "s" only after the terms were accepted.
        QSettings guardado(ini(), QSettings::IniFormat);
        QCOMPARE(guardado.value(QStringLiteral("Termo3")).toString() == QStringLiteral("s"), segue);
        if (!segue) return;
        // Accepted once: the next start asks nothing.
        JanelaPrincipal outra(ini());
        outra.show();
        QVERIFY(outra.iniciaAoMostrar());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void configuracoesVoltamNaProximaExecucao() {
        {
            JanelaPrincipal j(ini());
            j.show();
            j.findChild<QRadioButton*>(QStringLiteral("sCheckBox9"))->click(); // Megasena
            j.findChild<QSpinBox*>(QStringLiteral("Edit1"))->setValue(15);
            // 150 is set here, but 100 is what comes back on the next start and what the panels
            // use as font size.
            j.findChild<QComboBox*>(QStringLiteral("sComboBox1"))->setCurrentText(QStringLiteral("150"));
            j.findChild<QLineEdit*>(QStringLiteral("Edit44"))
                ->setText(QStringLiteral("http://exemplo.invalid"));
            // Closing the window is what writes modalidade and apostar to the file.
            QVERIFY(j.close());
        }
        QSettings guardado(ini(), QSettings::IniFormat);
        QCOMPARE(guardado.value(QStringLiteral("modalidade")).toString(), QStringLiteral("MS"));
        QCOMPARE(guardado.value(QStringLiteral("apostar")).toString(), QStringLiteral("15"));
        // "Site" is written only by "Salvar Configurações".
        QVERIFY(!guardado.contains(QStringLiteral("Site")));

        JanelaPrincipal j(ini());
        QCOMPARE(QString::fromUtf8(j.codigomodalidade()), QStringLiteral("MS"));
        QCOMPARE(j.findChild<QSpinBox*>(QStringLiteral("Edit1"))->value(), 15);
        QCOMPARE(j.findChild<QComboBox*>(QStringLiteral("sComboBox1"))->currentText(), QStringLiteral("100"));
        // The closure, the conference list and the conference report take the size.
        for (const char* painel : {"memo1", "Memo2", "Memo3"})
            QCOMPARE(j.findChild<QWidget*>(QLatin1StringView(painel))->font().pointSize(), 100);
        // edit9 starts with 15 numbers, matching the stored apostar value of 15.
        QCOMPARE(j.findChild<QLineEdit*>(QStringLiteral("edit9"))
                     ->text()
                     .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                     .size(),
                 15);
        // A window built from these settings starts at the origin.
        QVERIFY(j.pos().isNull());
    }

    void salvarConfiguracoes() {
        JanelaPrincipal j(ini());
        j.findChild<QLineEdit*>(QStringLiteral("Edit44"))->setText(QStringLiteral("http://exemplo.invalid"));
        // Edit45 is the field that comes back on the next start from the value stored under
        // Margem_Esquerda.
        j.findChild<QLineEdit*>(QStringLiteral("Edit45"))->setText(QStringLiteral("60"));
        j.findChild<QPushButton*>(QStringLiteral("sButton17"))->click();
        QCOMPARE(dialogos::mostradas().last(), QStringLiteral("Configurações salvas com sucesso."));
        QSettings guardado(ini(), QSettings::IniFormat);
        QCOMPARE(guardado.value(QStringLiteral("Site")).toString(), QStringLiteral("http://exemplo.invalid"));
        // The price is written with a comma as decimal separator.
        QCOMPARE(guardado.value(QStringLiteral("vlrms")).toString(), QStringLiteral("6,00"));
        // The top margin lives under "Margem_Esquerda", as users' stores already have it.
        QCOMPARE(guardado.value(QStringLiteral("Margem_Esquerda")).toString(), QStringLiteral("60"));
        JanelaPrincipal outra(ini());
        QCOMPARE(outra.findChild<QLineEdit*>(QStringLiteral("Edit45"))->text(), QStringLiteral("60"));
    }

    // The folder in use is on the status line, in "Configurações" and in "Sobre"; "Alterar..." keeps the
    // chosen one for the next start.
    void pastaDeTrabalho() {
        const QString usada = pasta.filePath(QStringLiteral("trabalho"));
        QVERIFY(QDir().mkpath(usada));
        // The second argument is the folder in use; it is shown with native separators.
        JanelaPrincipal j(ini(), usada);
        const QString nativa = QDir::toNativeSeparators(usada);
        QCOMPARE(j.findChild<QLabel*>(QStringLiteral("sLabel1"))->text(), QStringLiteral("Pasta de trabalho: ") + nativa);
        QCOMPARE(j.findChild<QLineEdit*>(QStringLiteral("Edit4"))->text(), nativa);
        // Opens the window whose caption matches and returns it, or null if none does.
        QWidget* sobre = j.mostraPorLegenda(QStringLiteral("Sobre o KEMBRA"));
        QVERIFY(sobre);
        const QString texto = sobre->findChild<QLabel*>(QStringLiteral("textoSobre"))->text();
        QVERIFY2(texto.contains(nativa) && texto.contains(QStringLiteral("GPL-3.0-or-later")) &&
                     texto.contains(QString::fromUtf8(kVersaoCompleta)),
                 qPrintable(texto));
        sobre->close();

        const QString outra = pasta.filePath(QStringLiteral("outra"));
        // Pre-answers the next folder chooser, so "Alterar..." picks this folder without a user;
        // the folder does not exist yet and the click creates it.
        dialogos::proximoArquivo(outra);
        j.findChild<QPushButton*>(QStringLiteral("alterarPastaTrabalho"))->click();
        QVERIFY(QFileInfo(outra).isDir());
        QVERIFY2(dialogos::mostradas().last().contains(QDir::toNativeSeparators(outra)),
                 qPrintable(dialogos::mostradas().last()));
        // The choice is stored under the settings file, while the folder in use does not change.
        QCOMPARE(Configuracoes(ini()).pastaTrabalhoEscolhida(), outra);
        QCOMPARE(j.findChild<QLineEdit*>(QStringLiteral("Edit4"))->text(), nativa); // in use until the next start
    }

    void modalidadeDoRegistroJaponesa() {
        {
            QSettings s(ini(), QSettings::IniFormat);
            s.setValue(QStringLiteral("modalidade"), QStringLiteral("JL6"));
        }
        JanelaPrincipal j(ini());
        // A stored "JL6" is read as the code "L6J", and the matching radio button is selected.
        QCOMPARE(QString::fromUtf8(j.codigomodalidade()), QStringLiteral("L6J"));
        QVERIFY(j.findChild<QRadioButton*>(QStringLiteral("sCheckBox44"))->isChecked());
    }

    void verificacaoDeVersao_data() {
        // The version file has CRLF lines holding a number, a version and a date; the row with 442
        // is offered as newer and the one with 441 counts as current.
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("mais nova") << QByteArray("442\r\n6.1\r\n01/12/2026\r\n")
                                   << QStringLiteral(
                                          "Versão 6.1 feita em 01/12/2026 disponível para o download, "
                                          "quer baixar e instalar agora?");
        QTest::newRow("a mesma") << QByteArray("441\r\n6.0\r\n01/01/2026\r\n")
                                 << QStringLiteral("Sua versão é a mais atual!");
        // A body that cannot be read as a version file and a missing file (404) lead to the same
        // error.
        QTest::newRow("lixo") << QByteArray("<html>erro</html>\n")
                              << QStringLiteral("Erro ao verificar a versão!");
        QTest::newRow("sem arquivo") << QByteArray() << QStringLiteral("Erro ao verificar a versão!");
    }
    void verificacaoDeVersao() {
        QFETCH(QByteArray, arquivo);
        QFETCH(QString, mensagem);
        SiteLocal site;
        site.corpo = arquivo;
        // Points the version check at the local site; it is unset before any comparison so a
        // failing check cannot leave it set for other tests.
        qputenv("KEMBRA_SITE_URL", site.endereco().toUtf8());
        JanelaPrincipal j(ini());
        auto* botao = j.findChild<QPushButton*>(QStringLiteral("sBitBtn12"));
        QSignalSpy fim(&j, &JanelaPrincipal::operacaoConcluida);
        // Answers no to the download question, so a newer version never starts a download.
        dialogos::proximaResposta(false); // declines the download of a newer version
        botao->click();
        // The button stays disabled while the check runs and comes back when operacaoConcluida is
        // emitted.
        QVERIFY(!botao->isEnabled());
        QVERIFY(fim.wait(10000));
        qunsetenv("KEMBRA_SITE_URL");
        QVERIFY(botao->isEnabled());
        // Each row ends with exactly one message.
        QCOMPARE(dialogos::mostradas().size(), 1);
        QVERIFY2(dialogos::mostradas().first().startsWith(mensagem),
                 qPrintable(dialogos::mostradas().first()));
        // The check leaves no versao.txt in the results folder, found relative to the current
        // directory set in init.
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("Kembra_Results/versao.txt"))));
    }
};

QTEST_MAIN(TesteShell)
#include "test_shell.moc"
