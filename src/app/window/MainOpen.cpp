// Opening designs in the main window: from outside the folder list (argument, second start,
// drop, open dialog), from the design list, and stepping through the folder; and what the
// window shows when a design cannot be read. Paths are bytes here (model/PathText.h) and
// become text only where the window shows them (shownPath).
#include "app/browser/DesignBrowser.h"
#include "app/colourpanel/ColourPanel.h"
#include "app/commands/CommandBar.h"
#include "app/listing/DesignListing.h"
#include "app/listing/DesignSteps.h"
#include "app/window/MainWindow.h"
#include "model/PathText.h"
#include "view/Thoopscope.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

#include <filesystem>

namespace hoop {

namespace fs = std::filesystem;

QString MainWindow::shownPath(const std::string& path) const
{
    return QString::fromStdString(pathText(path, settings_.codePage));
}

void MainWindow::openArgument(const std::string& path)
{
    if (path.empty()) {
        // Started without a design: the empty window says how to get one.
        statusBar()->showMessage(tr("Open a design with Ctrl+O, or drop a design file here."));
        return;
    }
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        tell(tr("%1 could not be opened: %2")
                 .arg(shownPath(path),
                     fs::exists(path, ec) ? tr("it is not a file") : tr("it does not exist")));
        return;
    }
    openDesign(path);
}

HandOffReply MainWindow::handOff(const std::string& path)
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (path.empty()) {
        return HandOffReply::Raised;
    }
    // "Already shown" means the design in the view, as its caption names it.
    std::error_code ec;
    const fs::path& shown = view_->filename();
    if (!shown.empty() && fs::equivalent(shown, path, ec)) {
        return HandOffReply::Raised;
    }
    if (!fs::is_regular_file(path, ec)) {
        tell(tr("%1 could not be opened: %2").arg(shownPath(path), tr("it does not exist")));
        return HandOffReply::Ignored;
    }
    return openDesign(path) ? HandOffReply::Opened : HandOffReply::Failed;
}

bool MainWindow::openDesign(const std::string& path)
{
    current_ = CurrentDesign::of(path);
    browser_->setFolderLabel(shownPath(current_.dstpath));
    loadfolder(current_.dstpath, browserShown());
    return opendst(current_.dstpath + fs::path(path).filename().native(), true);
}

DesignFile MainWindow::readDesign(const std::string& path) const
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DesignFile file = readDesignFile(path, settings_.codePage);
    QApplication::restoreOverrideCursor();
    return file;
}

bool MainWindow::opendst(const std::string& path, bool fit)
{
    DesignFile file = readDesign(path);
    if (!file.status) {
        showFailure(path, file.status);
        return false;
    }
    showDesign(std::move(file), path, fit);
    return true;
}

void MainWindow::showDesign(DesignFile file, const std::string& path, bool fit, const QString& note)
{
    QStringList messages;
    if (!note.isEmpty()) {
        messages << note;
    }
    if (file.colorFileDamaged()) {
        messages << tr("%1: %2; the design is shown in the default colours")
                        .arg(shownPath(file.colorFile.filename().native()),
                            QString::fromStdString(file.colorStatus.message));
    }
    view_->setdesign(std::move(file), path, fit);
    problem_->hide();
    // What was said about the design shown before no longer holds.
    statusBar()->clearMessage();
    if (!messages.isEmpty()) {
        statusBar()->showMessage(messages.join(QStringLiteral("; ")));
    }
    setWindowTitle(kViewerTitle + QStringLiteral(" - ") + shownPath(path));
    gunrect_ = designRect();
    commands_->setEnabled(Command::SavePicture, true);
    commands_->setEnabled(Command::Print, true);
    commands_->setEnabled(Command::SlowDisplay, true);
    showSummary();
    colourPanel_->designChanged();
}

void MainWindow::showFailure(const std::string& path, const Status& status)
{
    view_->cleardesign();
    setWindowTitle(kViewerTitle);
    gunrect_ = QRectF();
    commands_->setEnabled(Command::SavePicture, false);
    commands_->setEnabled(Command::Print, false);
    commands_->setEnabled(Command::SlowDisplay, false);
    browser_->setSummary({shownPath(current_.dstname)});
    colourPanel_->designChanged();
    tell(tr("%1 could not be opened: %2")
             .arg(shownPath(fs::path(path).filename().native()),
                 QString::fromStdString(status.message)));
}

void MainWindow::tell(const QString& text)
{
    statusBar()->showMessage(text);
    if (!view_->isloaded()) {
        problem_->setText(text);
        problem_->show();
    }
}

QString MainWindow::problemText() const
{
    return problem_->isVisibleTo(view_) ? problem_->text() : QString();
}

void MainWindow::selectDesign(int row)
{
    const DesignFolder& folder = listing_->folder();
    if (row < 0 || row >= folder.count()) {
        return;
    }
    current_.dstname = folder.names().at(static_cast<std::size_t>(row));
    current_.dstfile = folder.fileName(row);
    opendst(folder.filePath(row), true);
}

void MainWindow::stepDesign(bool forward)
{
    // A design that does not open is passed over, so one broken file never stops the stepping.
    const DesignFolder& folder = listing_->folder();
    const std::vector<std::string> names = folder.fileNames();
    std::string from = current_.dstfile;
    QStringList skipped;
    const auto passedOver = [&] {
        return skipped.isEmpty() ? QString()
                                 : tr("Passed over designs that could not be opened: %1")
                                       .arg(skipped.join(QStringLiteral(", ")));
    };
    for (;;) {
        const std::optional<int> i
            = forward ? nextDesign(names, from) : previousDesign(names, from);
        if (!i) {
            break;
        }
        const std::string& name = names.at(static_cast<std::size_t>(*i));
        DesignFile file = readDesign(folder.filePath(*i));
        if (file.status) {
            current_.dstname = folder.names().at(static_cast<std::size_t>(*i));
            current_.dstfile = name;
            showDesign(std::move(file), folder.filePath(*i), true, passedOver());
            return;
        }
        skipped << shownPath(name);
        from = name;
    }
    if (!skipped.isEmpty()) {
        statusBar()->showMessage(passedOver());
    }
}

} // namespace hoop
