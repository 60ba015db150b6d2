// Values stored by an earlier session, read when the main window starts.
#include "app/principal/janelaprincipal.h"
#include "janela_teste.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

using namespace kembra;

class TesteJanelaConfiguracoes : public QObject, private teste::BaseJanela {
    Q_OBJECT

    // A fresh window reading the given stored values.
    void reabreCom(const QList<std::pair<QString, QString>>& valores) {
        j.reset();
        QFile::remove(caminho("kembra.ini"));
        {
            QSettings s(caminho("kembra.ini"), QSettings::IniFormat);
            for (const auto& [chave, valor] : valores)
                s.setValue(chave, valor);
        }
        j = std::make_unique<JanelaPrincipal>(caminho("kembra.ini"));
        j->show();
    }

private Q_SLOTS:
    void initTestCase() { entraNaPasta(); }
    void cleanupTestCase() { saiDaPasta(); }
    void init() { abreJanela(); }
    void cleanup() { j.reset(); }

    // Items that appear only after start-up show for the game read at start.
    void itensAposInicioDoJogoGuardado() {
        reabreCom({{QStringLiteral("modalidade"), QStringLiteral("TM")}});
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("TM"));
        auto* abas = c<QTabWidget>("sPageControl1");
        QVERIFY(abas->isTabVisible(abas->indexOf(c<QWidget>("sTabSheet4"))));
    }

    void proxyGuardadoContinuaLigado() {
        reabreCom({{QStringLiteral("Proxy"), QStringLiteral("s")}});
        QVERIFY(c<QCheckBox>("sCheckBox20")->isChecked());
        QVERIFY(c<QLineEdit>("Edit81")->isEnabled());
    }
};

QTEST_MAIN(TesteJanelaConfiguracoes)
#include "test_janela_configuracoes.moc"
