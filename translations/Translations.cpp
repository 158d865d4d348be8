#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <functional>

namespace translations {

namespace {

    // Installs the translator that load fills; kept for the life of the application, which holds
    // it.
    bool installFrom(const std::function<bool(QTranslator&)>& load)
    {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!load(*translator)) {
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
        return true;
    }

} // namespace

void install()
{
    const QLocale locale;
    const auto forLocale = [&locale](const QString& name, const QString& folder) {
        return [&locale, name, folder](QTranslator& translator) {
            return translator.load(locale, name, QStringLiteral("_"), folder);
        };
    };
    installFrom(
        forLocale(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // The program's English holds only its plural forms ("1 label", "2 labels"): where no
    // language matches, the C locale too.
    if (!installFrom(forLocale(QStringLiteral("ean13"), QStringLiteral(":/i18n")))) {
        installFrom([](QTranslator& translator) {
            return translator.load(QStringLiteral(":/i18n/ean13_en.qm"));
        });
    }
}

} // namespace translations
