/*
 * Makes Brazilian Portuguese the default locale and installs Qt's own qtbase translation for it.
 * If that catalog cannot be loaded, it frees the translator and returns false.
 */
#include "traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kembra {

bool carregaTraducoes(QCoreApplication& app) {
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(br);
    auto* qt = new QTranslator(&app);
    if (!qt->load(br, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    return true;
}

} // namespace kembra
