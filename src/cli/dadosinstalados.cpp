/*
 * Gives the installed-data folder to commands, making a temporary QCoreApplication when none
 * exists.
 */
#include "dadosinstalados.h"

#include "platform/pastas.h"

#include <QCoreApplication>

namespace kembra::cli {

QString pastaDadosCli() {
    if (QCoreApplication::instance()) return pastaDadosInstalados();
    // The static runs once: the temporary application is destroyed after the first look-up, and
    // later calls reuse the cached path.
    static const QString pasta = [] {
        int argc = 1;
        char nome[] = "kembra-cli";
        char* argv[] = {nome, nullptr};
        const QCoreApplication app(argc, argv);
        return pastaDadosInstalados();
    }();
    return pasta;
}

} // namespace kembra::cli
