// hoopscope: the embroidery design viewer. One viewer runs per user, display and settings
// folder (InstanceScope); a second start hands its design file to that viewer and ends (see
// SecondStart.h).
#include "app/instance/InstanceChannel.h"
#include "app/instance/InstanceLock.h"
#include "app/instance/InstanceServer.h"
#include "app/instance/SecondStart.h"
#include "app/window/MainWindow.h"
#include "i18n/Translations.h"
#include "settings/ProgramSettings.h"
#include "settings/core/AppPaths.h"
#include "text/Messages.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// The first argument as an absolute path, so the running viewer (whose working folder may be
// another) finds the same file; "" for none. It is taken as bytes, as the file system names
// the file, so a name in GBK arrives as it is.
std::string absoluteArgument(int argc, char* argv[])
{
    if (argc < 2 || argv[1][0] == '\0') {
        return {};
    }
    const std::string path = argv[1];
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().native();
}

} // namespace

int main(int argc, char* argv[])
{
    // Messages said before config.ini is read are in the locale's language.
    hoop::setMessageLanguage(hoop::localeLanguage());
    const hoop::AppPaths paths = hoop::AppPaths::fromEnvironment(HOOP_DATA_DIR);
    const hoop::Language language = hoop::programLanguage(paths.configFile());
    hoop::setMessageLanguage(language);
    const hoop::ProgramSettings settings = hoop::readProgramSettings(paths.configFile());
    const hoop::InstanceEndpoint endpoint = hoop::instanceEndpoint(
        settings.instanceName(), hoop::currentInstanceScope(paths.userDir()));

    hoop::InstanceLock lock(endpoint.lockPath);
    const hoop::InstanceLock::Result owner = lock.tryLock();
    if (owner == hoop::InstanceLock::Result::HeldElsewhere) {
        if (const std::optional<int> status
            = hoop::runSecondStart(lock, endpoint.socketPath, absoluteArgument(argc, argv))) {
            return *status;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoopscope"));
    QApplication::setOrganizationName(QStringLiteral("hoopscope"));
    hoop::installTranslations(language);

    hoop::MainWindow window(paths, settings);
    hoop::InstanceServer server(
        endpoint.socketPath, [&window](const std::string& path) { return window.handOff(path); });
    QString error;
    if (!lock.isLocked()) {
        std::fprintf(stderr, "hoopscope: %s\n",
            hoop::msg("cannot take the single-instance lock %1; running on its own",
                {endpoint.lockPath.toLocal8Bit().toStdString()})
                .c_str());
    } else if (!server.listen(&error)) {
        std::fprintf(stderr, "hoopscope: %s\n",
            hoop::msg("cannot listen on %1: %2",
                {endpoint.socketPath.toLocal8Bit().toStdString(),
                    error.toLocal8Bit().toStdString()})
                .c_str());
    }
    // Shown first, so a design given on the command line is fitted to the window's real size.
    window.show();
    if (!paths.problem().empty()) {
        std::fprintf(stderr, "hoopscope: %s\n", paths.problem().c_str());
        auto* box = new QMessageBox(QMessageBox::Warning, window.windowTitle(),
            QCoreApplication::translate("hoopscope", "Settings are neither read nor saved: %1")
                .arg(QString::fromStdString(paths.problem())),
            QMessageBox::Ok, &window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    window.openArgument(absoluteArgument(argc, argv));
    return QApplication::exec();
}
