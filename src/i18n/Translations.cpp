#include "i18n/Translations.h"

#include "text/Messages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace hoop {

QLocale localeFor(Language language, const QLocale& system)
{
    const QLocale::Language wanted
        = language == Language::Chinese ? QLocale::Chinese : QLocale::English;
    if (system.language() == wanted) {
        return system;
    }
    return QLocale(wanted, system.territory());
}

bool installTranslations(Language language)
{
    setMessageLanguage(language);
    const QLocale locale = localeFor(language);
    QLocale::setDefault(locale);

    auto* own = new QTranslator(QCoreApplication::instance());
    const bool loaded = own->load(
        QStringLiteral(":/i18n/hoopscope_%1.qm").arg(QString::fromLatin1(languageCode(language))));
    if (loaded) {
        QCoreApplication::installTranslator(own);
    } else {
        delete own;
    }
    // Qt's catalogue for the dialogs it draws (file, colour and print dialogs, the buttons of
    // message boxes), looked up by the locale's languages ("zh_TW" before "zh").
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return loaded;
}

} // namespace hoop
