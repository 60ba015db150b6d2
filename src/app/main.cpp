/*
 * Starts the program: it reads the command-line options, answers --help and --version before any
 * window exists, settles and creates the working folder, and shows a splash while the main window
 * is built. Then it either runs the event loop or, with --captura, saves a picture of the main
 * window or of a page or window named by --aba and quits. Exit codes: 0 on normal end, 1 when the
 * folder cannot be created, 2 for an unknown caption or a bad size.
 */
#include "app/janelas/janelasobre.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/traducoes.h"
#include "core/versao.h"
#include "platform/configuracoes.h"
#include "platform/pastas.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("KEMBRA"));
    QApplication::setApplicationVersion(QString::fromUtf8(kembra::kVersaoCompleta));
    QApplication::setDesktopFileName(QStringLiteral("br.com.kembra.Kembra"));
    QCommandLineParser opcoes;
    opcoes.addHelpOption();
    opcoes.addVersionOption();
    const QCommandLineOption pastaTrabalho(
        QStringLiteral("pasta-trabalho"),
        QStringLiteral("Pasta dos concursos, resultados e matrizes (padrão: a pasta atual quando já tem essas "
                       "pastas, senão Documentos/KEMBRA)."),
        QStringLiteral("pasta"));
    opcoes.addOption(pastaTrabalho);
    // Saves a picture of the window and ends: lets a headless machine see what users see.
    const QCommandLineOption captura(QStringLiteral("captura"),
                                     QStringLiteral("Salva a imagem da janela e sai."),
                                     QStringLiteral("arquivo.png"));
    // Settings from an INI file of its own instead of the user's store.
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Arquivo de configurações."),
                                    QStringLiteral("arquivo.ini"));
    // With --captura: the page, sub-page or separate window shown, by its caption.
    const QCommandLineOption aba(QStringLiteral("aba"), QStringLiteral("Aba ou janela mostrada na captura."),
                                 QStringLiteral("nome"));
    // With --captura: the size of the window in the picture.
    const QCommandLineOption tamanho(QStringLiteral("tamanho"),
                                     QStringLiteral("Tamanho da janela na captura."), QStringLiteral("LxA"));
    opcoes.addOption(captura);
    opcoes.addOption(aba);
    opcoes.addOption(tamanho);
    opcoes.addOption(config);
    // --help and --version answer before the window system is needed (a terminal without a display).
    QStringList argumentos;
    // The argument list is built by hand because process() needs the application object; if
    // parse() fails on a bad option, nothing is reported here and process() below reports it.
    for (int i = 0; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    if (opcoes.parse(argumentos)) {
        // showVersion() prints the version and ends the process, so nothing after it runs.
        if (opcoes.isSet(QStringLiteral("version"))) opcoes.showVersion();
        if (opcoes.isSet(QStringLiteral("help"))) {
            // Without the application object Qt cannot name the program.
            QTextStream(stdout) << opcoes.helpText().replace(QStringLiteral("<executable_name>"),
                                                             QStringLiteral("kembra"));
            return 0;
        }
    }
    QApplication app(argc, argv);
    kembra::carregaTraducoes(app);
    // Parses again with the application in place: a bad option is reported here and the process
    // ends.
    opcoes.process(app);

    // The folder named on the command line, else the one chosen on "Configurações", else the default.
    QString escolhida = opcoes.value(pastaTrabalho);
    if (escolhida.isEmpty()) {
        // The settings are opened only to learn the chosen folder and are closed again at the end
        // of this block; --config points them at that INI file.
        const auto cfg = opcoes.isSet(config) ? std::make_unique<kembra::Configuracoes>(opcoes.value(config))
                                              : std::make_unique<kembra::Configuracoes>();
        escolhida = cfg->pastaTrabalhoEscolhida();
    }
    const QString pasta = kembra::pastaTrabalho(escolhida);
    // mkpath also succeeds when the folder already exists, so only a real failure stops the
    // program.
    if (!QDir().mkpath(pasta)) {
        QMessageBox::critical(nullptr, QStringLiteral("KEMBRA"),
                              QStringLiteral("Erro ao criar a pasta de trabalho %1. Escolha outra com "
                                             "--pasta-trabalho.")
                                  .arg(QDir::toNativeSeparators(pasta)));
        return 1;
    }

    auto splash = std::make_unique<kembra::JanelaAbertura>();
    // No splash in capture mode. processEvents lets the splash paint before the slow construction
    // of the main window blocks the loop.
    if (!opcoes.isSet(captura)) {
        splash->show();
        QApplication::processEvents();
    }
    // An empty --config value makes the window use the user's usual settings store.
    kembra::JanelaPrincipal janela(opcoes.value(config), pasta);
    janela.semeiaHistoricoInstalado();
    splash.reset();
    janela.show();
    if (opcoes.isSet(captura)) {
        QWidget* alvo = &janela;
        if (opcoes.isSet(aba)) {
            alvo = janela.mostraPorLegenda(opcoes.value(aba));
            // An unknown caption gets a null result; the known captions are listed so the caller
            // can retry.
            if (!alvo) {
                QTextStream(stderr) << "Aba ou janela desconhecida: " << opcoes.value(aba)
                                    << "\nConhecidas: " << janela.legendas().join(QStringLiteral(", "))
                                    << '\n';
                return 2;
            }
        }
        if (opcoes.isSet(tamanho)) {
            // Width and height joined by x or X, for example "1366x728" gives 1366 and 728; "1366
            // x 728" with spaces is refused.
            static const QRegularExpression formato(QStringLiteral("^(\\d+)[xX](\\d+)$"));
            const auto m = formato.match(opcoes.value(tamanho));
            if (!m.hasMatch()) {
                QTextStream(stderr) << "Tamanho inválido (use LxA, por exemplo 1366x728): "
                                    << opcoes.value(tamanho) << '\n';
                return 2;
            }
            alvo->resize(m.captured(1).toInt(), m.captured(2).toInt());
        }
        // The 800 ms wait lets the window lay out and paint before the grab. The lambda holds
        // references to alvo and opcoes, which live until exec() returns.
        QTimer::singleShot(800, &janela, [&] {
            alvo->grab().save(opcoes.value(captura));
            QApplication::exit(0);
        });
        return QApplication::exec();
    }
    // A false answer means the terms of use were not accepted: the program ends without an event
    // loop.
    if (!janela.iniciaAoMostrar()) return 0;
    return QApplication::exec();
}
