#include "app/window/ExternalPrograms.h"

#include "model/PathText.h"
#include "settings/core/WebAddress.h"
#include "system/DefaultApplication.h"
#include "system/DetachedProcess.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QUrl>

#include <filesystem>

namespace hoop {

bool startProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    return startDetached(program, arguments).isOk();
}

namespace {

// The file URI of a path's bytes: ASCII, so no name is changed on the way to another program.
QUrl fileUrl(const std::filesystem::path& path)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return QUrl::fromEncoded(QByteArray::fromStdString(fileUri(absolute.native())));
}

bool openFolderOf(const std::string& file)
{
    return QDesktopServices::openUrl(fileUrl(std::filesystem::path(file).parent_path()));
}

} // namespace

void showInFileManager(const std::string& file, QObject* context, std::function<void()> failed)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        if (!openFolderOf(file)) {
            failed();
        }
        return;
    }
    QDBusMessage call
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{fileUrl(file).toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
        [file, failed = std::move(failed)](QDBusPendingCallWatcher* w) {
            if (w->isError() && !openFolderOf(file)) {
                failed();
            }
            w->deleteLater();
        });
}

bool openWebPage(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(address.toStdString()) || !url.isValid()) {
        return false;
    }
    // The desktop's opener starts, and reports success, even when no browser will show the
    // page: ask GIO first (when it cannot tell, the opener's own answer counts).
    const std::string type = DefaultApplication::typeOfAddress(address.toStdString());
    if (DefaultApplication::forType(type).found() == DefaultApplication::Found::No) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace hoop
