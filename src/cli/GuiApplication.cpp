#include "cli/GuiApplication.h"

#include "i18n/Translations.h"
#include "text/Messages.h"

#include <QGuiApplication>

#include <cstdio>

namespace hoop::cli {

namespace {

QtMessageHandler previousMessageHandler = nullptr;

// Qt's notes about the session (no runtime folder on a server) are not the user's business.
void quietSessionNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths:"))) {
        return;
    }
    if (previousMessageHandler != nullptr) {
        previousMessageHandler(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

} // namespace

std::unique_ptr<QGuiApplication> ensureGuiApplication()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        return nullptr;
    }
    previousMessageHandler = qInstallMessageHandler(quietSessionNotes);
    static int argc = 3;
    static char arg0[] = "hoop";
    static char arg1[] = "-platform";
    static char arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // The picture's and the sheet's words in the language of hoop's messages.
    if (const std::optional<Language> language = messageLanguage()) {
        installTranslations(*language);
    }
    return app;
}

} // namespace hoop::cli
