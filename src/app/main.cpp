#include "app/tform1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KEMBRA"));
    QCommandLineParser opcoes;
    opcoes.addHelpOption();
    // Saves a picture of the window and ends: lets a headless machine see what users see.
    const QCommandLineOption captura(QStringLiteral("captura"), QStringLiteral("Salva a imagem da janela e sai."),
                                     QStringLiteral("arquivo.png"));
    opcoes.addOption(captura);
    opcoes.process(app);

    kembra::TForm1 janela;
    janela.show();
    if (opcoes.isSet(captura)) {
        QTimer::singleShot(800, &janela, [&] {
            janela.grab().save(opcoes.value(captura));
            QApplication::exit(0);
        });
    }
    return QApplication::exec();
}
