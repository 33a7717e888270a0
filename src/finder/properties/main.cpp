// hoopscope-properties FILE...: the "Design properties" window the file managers open for
// the selected designs of any format read (registered by the viewer's settings dialog or
// installed).
#include "finder/properties/PropertiesWindow.h"
#include "i18n/Translations.h"
#include "settings/core/AppPaths.h"
#include "text/Messages.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    // The paths as the file system names them (bytes), before Qt sees the arguments.
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        files.emplace_back(argv[i]);
    }
    // The window and the readers' messages in the language the viewer speaks.
    hoop::setMessageLanguage(hoop::localeLanguage());
    const hoop::Language language
        = hoop::programLanguage(hoop::AppPaths::fromEnvironment().configFile());
    hoop::setMessageLanguage(language);
    if (files.empty()) {
        std::fprintf(stderr, "%s\n", hoop::msg("usage: hoopscope-properties FILE...").c_str());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoopscope-properties"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("hoopscope")));
    hoop::installTranslations(language);
    // Preview pictures come from the files shown: keep any picture Qt decodes small.
    QImageReader::setAllocationLimit(64);
    hoop::PropertiesWindow window(files);
    window.show();
    return QApplication::exec();
}
