#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

void install()
{
    const QLocale locale;
    // Kept for the life of the application, which holds them.
    for (const auto& [name, folder] :
        { std::pair { "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath) },
            std::pair { "ean13", QStringLiteral(":/i18n") } }) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(locale, QLatin1String(name), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
}

} // namespace translations
