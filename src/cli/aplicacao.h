// The application object the Qt services of the command line need (network, SQL, the data folders), named
// as the window names itself so that both reach the same per-user data; no proxy, as the window starts.
#pragma once

#include "platform/download.h"

#include <QCoreApplication>
#include <QString>

namespace kembra::cli {

struct Aplicacao {
    int argc = 1;
    char nome[11] = "kembra-cli";
    char* argv[2] = {nome, nullptr};
    QCoreApplication app{argc, argv};
    Aplicacao() {
        QCoreApplication::setApplicationName(QStringLiteral("KEMBRA"));
        aplicaProxy(false, {}, {});
    }
};

} // namespace kembra::cli
