// Starting other programs from the viewer: the finder, the user's embroidery editor, the file
// manager and the web browser. Programs are started with an argument list (never through a
// shell, so no path or setting can change what runs) and are not waited for.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace hoop {

// Starts `program` with `arguments`, detached; false when it could not be started.
bool startProgram(const QString& program, const QStringList& arguments);

// Shows `file` selected in the desktop's file manager (the freedesktop FileManager1 D-Bus
// service); without that service, or when it fails, opens the file's folder instead. When that
// cannot be done either, `failed` runs on `context`'s thread (not at all once `context` is gone).
void showInFileManager(const QString& file, QObject* context, std::function<void()> failed);

// Opens a web address in the user's browser; false for anything but an http or https address
// (isWebAddress), and when the desktop has no program for it.
bool openWebPage(const QString& address);

} // namespace hoop
