#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

namespace {

    // Installs the first catalog of name that loads, for the locale or else in fallback; kept for
    // the life of the application, which holds it.
    void installFirst(const QString& name, const QString& folder, const QString& fallback)
    {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder)
            || (!fallback.isEmpty() && translator->load(fallback, folder))) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }

} // namespace

void install()
{
    installFirst(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath), {});
    // The English texts are the source texts, but for their plural forms: where no language of
    // the program's matches, the English catalog gives those.
    installFirst(QStringLiteral("ean13"), QStringLiteral(":/i18n"), QStringLiteral("ean13_en"));
}

} // namespace translations
