/*
 * Installs the pt_BR locale and two translators: a fixed table for the file dialog's icon-provider
 * texts, and Qt's qtbase catalogue from Qt's translations folder. Qt asks the most recently
 * installed translator first, so the catalogue is consulted before the table.
 */
#include "app/comum/traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kembra {

namespace {

// Texts Qt's own pt_BR catalogue lacks (the file dialog's type column reads "Folder" otherwise).
class TraducoesQtFaltantes : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* fonte, const char* /*desambiguacao*/,
                      int /*n*/) const override {
        struct Texto {
            const char* contexto;
            const char* fonte;
            const char* traducao;
        };
        static constexpr Texto textos[] = {
            {"QAbstractFileIconProvider", "Folder", "Pasta"},
            {"QAbstractFileIconProvider", "File Folder", "Pasta de arquivos"},
            {"QAbstractFileIconProvider", "Drive", "Unidade"},
            {"QAbstractFileIconProvider", "Alias", "Atalho"},
            {"QAbstractFileIconProvider", "Shortcut", "Atalho"},
            {"QAbstractFileIconProvider", "Unknown", "Desconhecido"},
        };
        // An empty string means no translation, so Qt moves on to the next translator.
        if (!contexto || !fonte) return {};
        // This is a linear scan of six pairs, and both context and source must match exactly.
        for (const Texto& t : textos)
            if (qstrcmp(contexto, t.contexto) == 0 && qstrcmp(fonte, t.fonte) == 0)
                return QString::fromUtf8(t.traducao);
        return {};
    }
};

} // namespace

bool carregaTraducoes(QCoreApplication& app) {
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // The locale is set before any translator, so it is pt_BR even when the catalogue fails to
    // load.
    QLocale::setDefault(br);
    // Installed first, asked last: Qt's catalogue answers whatever it has.
    QCoreApplication::installTranslator(new TraducoesQtFaltantes(&app));
    // The translator is parented to app and freed with it, unless it is deleted here on failure.
    auto* qt = new QTranslator(&app);
    if (!qt->load(br, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The table translator stays installed, so its texts still appear in Portuguese when this
        // returns false.
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    return true;
}

} // namespace kembra
