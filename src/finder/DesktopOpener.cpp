/*
 * Passes a file to the desktop and falls back one step at a time when nothing takes it. A refusal
 * in open leads to sayNoProgram, which offers the containing folder, and showFolder in turn ends
 * with a box holding the folder's path as text.
 */
#include "finder/DesktopOpener.h"

#include "model/PathText.h"
#include "system/DefaultApplication.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

#include <filesystem>

namespace hoop {

namespace {

QUrl fileUrl(const std::string& path)
{
    // The URI goes in as encoded bytes, so the path is not turned into a QString on the way.
    return QUrl::fromEncoded(QByteArray::fromStdString(fileUri(path)));
}

// Whether the desktop will take `url` of GIO type `type`: not when GIO knows of no program for
// it (when GIO cannot tell, the desktop's opener is tried and its own answer counts).
bool hasProgram(const std::string& type)
{
    return type.empty()
        || DefaultApplication::forType(type).found() != DefaultApplication::Found::No;
}

} // namespace

DesktopOpener::DesktopOpener(QString title, QWidget* parent)
    : QObject(parent)
    , title_(std::move(title))
    , parent_(parent)
{ }

void DesktopOpener::open(const std::string& path, const QString& shown, const std::string& codepage)
{
    // The order matters: the opener is not started once GIO has answered No, since its success
    // would hide the missing program.
    if (!hasProgram(DefaultApplication::typeOfFile(path))
        || !QDesktopServices::openUrl(fileUrl(path))) {
        sayNoProgram(path, shown, codepage);
    }
}

void DesktopOpener::sayNoProgram(
    const std::string& path, const QString& shown, const std::string& codepage)
{
    QMessageBox box(QMessageBox::Warning, title_, tr("系统中没有可以打开 %1 的程序。").arg(shown),
        QMessageBox::Close, parent_);
    box.setObjectName(QStringLiteral("noProgram"));
    QPushButton* folder = box.addButton(tr("在文件夹中显示"), QMessageBox::ActionRole);
    box.setDefaultButton(folder);
    box.exec();
    // Closing the box in another way ends here without a further message.
    if (box.clickedButton() == folder) {
        // For "/a/b.dst" this is "/a".
        showFolder(std::filesystem::path(path).parent_path().native(), codepage);
    }
}

void DesktopOpener::showFolder(const std::string& folder, const std::string& codepage)
{
    // The type of a folder is known beforehand, so it is not looked up from the path.
    if (hasProgram("inode/directory") && QDesktopServices::openUrl(fileUrl(folder))) {
        return;
    }
    QMessageBox box(QMessageBox::Information, title_,
        tr("没有可以显示文件夹的文件管理器。文件在：\n%1")
            .arg(QString::fromStdString(pathText(folder, codepage))),
        QMessageBox::Close, parent_);
    box.setObjectName(QStringLiteral("folderPath"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

} // namespace hoop
