// Opening a found file with the desktop's program for it, and saying so when there is none:
// the desktop's opener starts (and reports success) even when no program takes the file, so
// GIO is asked first (DefaultApplication). With no program the user is offered the file's
// folder, in the file manager or, when there is none either, as a path to copy.
#pragma once

#include <QObject>
#include <QString>

#include <string>

class QWidget;

namespace hoop {

class DesktopOpener : public QObject
{
    Q_OBJECT
public:
    // Message boxes go on `parent` with `title`.
    DesktopOpener(QString title, QWidget* parent);

    // Opens `path` (bytes, absolute) with the desktop's program for its type; `shown` is its
    // name as the user reads it, `codepage` that of path texts. A failure is said in a
    // message box on `parent` (modal: returns after the user closed it).
    void open(const std::string& path, const QString& shown, const std::string& codepage);

private:
    void sayNoProgram(const std::string& path, const QString& shown, const std::string& codepage);
    void showFolder(const std::string& folder, const std::string& codepage);

    QString title_;
    QWidget* parent_;
};

} // namespace hoop
