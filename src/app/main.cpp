// hoopscope: the embroidery design viewer. One viewer runs per user; a second start hands its
// design file to that viewer and ends (see SecondStart.h).
#include "app/InstanceChannel.h"
#include "app/InstanceLock.h"
#include "app/InstanceServer.h"
#include "app/MainWindow.h"
#include "app/SecondStart.h"
#include "settings/ProgramSettings.h"
#include "settings/core/AppPaths.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace {

// The first argument as an absolute path, so the running viewer (whose working folder may be
// another) finds the same file; "" for none.
QString absoluteArgument(const QString& argument)
{
    return argument.isEmpty() ? argument : QFileInfo(argument).absoluteFilePath();
}

} // namespace

int main(int argc, char* argv[])
{
    const hoop::AppPaths paths = hoop::AppPaths::fromEnvironment(HOOP_DATA_DIR);
    const hoop::ProgramSettings settings = hoop::readProgramSettings(paths.configFile());
    const hoop::InstanceEndpoint endpoint = hoop::instanceEndpoint(settings.instanceName());

    hoop::InstanceLock lock(endpoint.lockPath);
    const hoop::InstanceLock::Result owner = lock.tryLock();
    if (owner == hoop::InstanceLock::Result::HeldElsewhere) {
        const QString argument
            = argc > 1 ? absoluteArgument(QFile::decodeName(argv[1])) : QString();
        if (const std::optional<int> status
            = hoop::runSecondStart(lock, endpoint.socketPath, argument)) {
            return *status;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoopscope"));
    QApplication::setOrganizationName(QStringLiteral("hoopscope"));

    hoop::MainWindow window(paths, settings);
    hoop::InstanceServer server(
        endpoint.socketPath, [&window](const QString& path) { return window.handOff(path); });
    QString error;
    if (!lock.isLocked()) {
        std::fprintf(stderr,
            "hoopscope: cannot take the single-instance lock %s; running on its own\n",
            qPrintable(endpoint.lockPath));
    } else if (!server.listen(&error)) {
        std::fprintf(stderr, "hoopscope: cannot listen on %s: %s\n",
            qPrintable(endpoint.socketPath), qPrintable(error));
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
    window.openArgument(absoluteArgument(QApplication::arguments().value(1)));
    return QApplication::exec();
}
