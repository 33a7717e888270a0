#include "app/ExternalPrograms.h"

#include "settings/core/WebAddress.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace hoop {

bool startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

namespace {

bool openFolderOf(const QString& file)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

} // namespace

void showInFileManager(const QString& file, QObject* context, std::function<void()> failed)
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
    call << QStringList{QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString()}
         << QString();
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
    return QDesktopServices::openUrl(url);
}

} // namespace hoop
