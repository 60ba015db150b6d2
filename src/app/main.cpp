#include "app/fsobre.h"
#include "app/tform1.h"
#include "app/tfrmreducao.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KEMBRA"));
    QCommandLineParser opcoes;
    opcoes.addHelpOption();
    // Saves a picture of the window and ends: lets a headless machine see what users see.
    const QCommandLineOption captura(QStringLiteral("captura"), QStringLiteral("Salva a imagem da janela e sai."),
                                     QStringLiteral("arquivo.png"));
    // Settings from an INI file of its own instead of the user's store.
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Arquivo de configurações."),
                                    QStringLiteral("arquivo.ini"));
    // With --captura: the tab of the main window to show first, or "Editor de Filtros" for that window.
    const QCommandLineOption aba(QStringLiteral("aba"), QStringLiteral("Aba mostrada na captura."), QStringLiteral("nome"));
    opcoes.addOption(captura);
    opcoes.addOption(aba);
    opcoes.addOption(config);
    opcoes.process(app);

    auto splash = std::make_unique<kembra::TsplashForm>();
    if (!opcoes.isSet(captura)) {
        splash->show();
        QApplication::processEvents();
    }
    kembra::TForm1 janela(opcoes.value(config));
    splash.reset();
    janela.show();
    if (opcoes.isSet(captura)) {
        if (auto* abas = janela.findChild<QTabWidget*>(QStringLiteral("sPageControl1")))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->tabText(i) == opcoes.value(aba)) abas->setCurrentIndex(i);
        QWidget* alvo = &janela;
        if (opcoes.value(aba) == QStringLiteral("Editor de Filtros")) {
            janela.mostraEditorFiltros();
            alvo = &janela.frmReducao();
        }
        QTimer::singleShot(800, &janela, [&] {
            alvo->grab().save(opcoes.value(captura));
            QApplication::exit(0);
        });
        return QApplication::exec();
    }
    if (!janela.FormShow()) return 0;
    return QApplication::exec();
}
