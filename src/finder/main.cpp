// Hoopfind: finds EMB and DST designs in a folder tree. The viewer starts it with the launch
// token as its only argument; started any other way it ends at once, silently.
#include "finder/FinderSettings.h"
#include "finder/FinderWindow.h"
#include "i18n/Translations.h"
#include "settings/core/AppPaths.h"
#include "settings/core/IniFile.h"
#include "text/Messages.h"

#include <QApplication>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoopfind"));

    // Messages said before config.ini is read are in the locale's language.
    hoop::setMessageLanguage(hoop::localeLanguage());
    const hoop::AppPaths paths = hoop::AppPaths::fromEnvironment();
    if (!paths.problem().empty()) {
        std::fprintf(stderr, "hoopfind: %s\n",
            hoop::msg("%1 Settings are neither read nor saved.", {paths.problem()}).c_str());
    }
    hoop::IniFile config;
    hoop::IniFile::load(paths.configFile(), config);
    const hoop::FinderSettings settings = hoop::readFinderSettings(config);

    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.at(1).toStdString() != settings.launchToken) {
        return 0;
    }
    hoop::installTranslations(hoop::programLanguage(paths.configFile()));
    // Preview pictures come from the files searched: keep any picture Qt decodes small.
    QImageReader::setAllocationLimit(64);

    hoop::FinderWindow window(settings, paths.configFile());
    window.setViewerProgram(paths.program("hoopscope"));
    window.show();
    return QApplication::exec();
}
