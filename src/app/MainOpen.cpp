// Opening designs in the main window: from outside the folder list (argument, second start,
// drop, open dialog), from the design list, and stepping through the folder; and what the
// window shows when a design cannot be read.
#include "app/ColourPanel.h"
#include "app/CommandBar.h"
#include "app/DesignBrowser.h"
#include "app/DesignListing.h"
#include "app/DesignSteps.h"
#include "app/MainWindow.h"
#include "view/Thoopscope.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

namespace hoop {

void MainWindow::openArgument(const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    const QFileInfo file(path);
    if (!file.isFile()) {
        tell(tr("%1 could not be opened: %2")
                 .arg(path, file.exists() ? tr("it is not a file") : tr("it does not exist")));
        return;
    }
    openDesign(path);
}

HandOffReply MainWindow::handOff(const QString& path)
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (path.isEmpty()) {
        return HandOffReply::Raised;
    }
    // "Already shown" means the design in the view, as its caption names it.
    const QFileInfo wanted(path);
    const QString shown = view_->filename();
    if (!shown.isEmpty() && QFileInfo(shown).canonicalFilePath() == wanted.canonicalFilePath()) {
        return HandOffReply::Raised;
    }
    if (!wanted.isFile()) {
        tell(tr("%1 could not be opened: %2").arg(path, tr("it does not exist")));
        return HandOffReply::Ignored;
    }
    return openDesign(path) ? HandOffReply::Opened : HandOffReply::Failed;
}

bool MainWindow::openDesign(const QString& path)
{
    const QFileInfo file(path);
    current_ = CurrentDesign::of(path);
    browser_->setFolderLabel(current_.dstpath);
    loadfolder(current_.dstpath, browserShown());
    return opendst(file.absoluteFilePath(), true);
}

DesignFile MainWindow::readDesign(const QString& path) const
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DesignFile file = readDesignFile(QFile::encodeName(path).toStdString(), settings_.codePage);
    QApplication::restoreOverrideCursor();
    return file;
}

bool MainWindow::opendst(const QString& path, bool fit)
{
    DesignFile file = readDesign(path);
    if (!file.status) {
        showFailure(path, file.status);
        return false;
    }
    showDesign(std::move(file), path, fit);
    return true;
}

void MainWindow::showDesign(DesignFile file, const QString& path, bool fit, const QString& note)
{
    QStringList messages;
    if (!note.isEmpty()) {
        messages << note;
    }
    if (file.colorFileDamaged()) {
        messages << tr("%1: %2; the design is shown in the default colours")
                        .arg(QFile::decodeName(
                                 QByteArray::fromStdString(file.colorFile.filename().string())),
                            QString::fromStdString(file.colorStatus.message));
    }
    view_->setdesign(std::move(file), path, fit);
    problem_->hide();
    // What was said about the design shown before no longer holds.
    statusBar()->clearMessage();
    if (!messages.isEmpty()) {
        statusBar()->showMessage(messages.join(QStringLiteral("; ")));
    }
    setWindowTitle(kViewerTitle + QStringLiteral(" - ") + path);
    gunrect_ = designRect();
    commands_->setEnabled(Command::SavePicture, true);
    commands_->setEnabled(Command::Print, true);
    showSummary();
    colourPanel_->designChanged();
}

void MainWindow::showFailure(const QString& path, const Status& status)
{
    view_->cleardesign();
    setWindowTitle(kViewerTitle);
    gunrect_ = QRectF();
    commands_->setEnabled(Command::SavePicture, false);
    commands_->setEnabled(Command::Print, false);
    browser_->setSummary({current_.dstname});
    colourPanel_->designChanged();
    tell(tr("%1 could not be opened: %2")
             .arg(QFileInfo(path).fileName(), QString::fromStdString(status.message)));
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
    current_.dstname = folder.names().at(row);
    opendst(folder.filePath(row), true);
}

void MainWindow::stepDesign(bool forward)
{
    // A design that does not open is passed over, so one broken file never stops the stepping.
    const DesignFolder& folder = listing_->folder();
    const QStringList& names = folder.names();
    QString from = current_.dstname;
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
        DesignFile file = readDesign(folder.filePath(*i));
        if (file.status) {
            current_.dstname = names.at(*i);
            showDesign(std::move(file), folder.filePath(*i), true, passedOver());
            return;
        }
        skipped << names.at(*i);
        from = names.at(*i);
    }
    if (!skipped.isEmpty()) {
        statusBar()->showMessage(passedOver());
    }
}

} // namespace hoop
