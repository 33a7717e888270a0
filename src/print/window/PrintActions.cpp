// The print window's buttons: print, save as bitmap, save the options, change the stitch
// count, the company dialog.
#include "print/PageFiles.h"
#include "print/PageSettings.h"
#include "print/StitchCountText.h"
#include "print/window/CompanyDialog.h"
#include "print/window/PrintSheet.h"
#include "print/window/PrintWindow.h"
#include "settings/ConfigWriter.h"
#include "text/Messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <limits>

namespace hoop {

// Modal: the call returns once the user has closed the box, so the handlers below can simply
// return after it.
void PrintWindow::error(const QString& text)
{
    QMessageBox::critical(this, windowTitle(), text);
}

// Hands failures back as a Status and opens no message box, so a caller with a ready printer can
// use it without the print dialog.
Status PrintWindow::printTo(QPrinter& printer)
{
    if (!design_) {
        return Status::error(Status::Code::NotFound, msg("there is no design to print"));
    }
    // A document name the caller has set is kept. Otherwise it is the file name up to its last
    // dot: "rose.v2.dst" gives "rose.v2".
    if (printer.docName().isEmpty()) {
        printer.setDocName(QFileInfo(designFile_).completeBaseName());
    }
    // Override cursors stack, so each set needs its restore; nothing between the two may return
    // early.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Status status = printSheet(printer, *design_, content());
    QApplication::restoreOverrideCursor();
    // Printing rescaled nothing the preview does not show, but the preview is drawn again so
    // it stays the page as printed.
    redraw();
    return status;
}

void PrintWindow::askAndPrint()
{
    if (!design_) {
        return;
    }
    // The dialog keeps a pointer to this printer and writes the user's choices into it, so the
    // printer is declared first and outlives the dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QFileInfo(designFile_).completeBaseName());
    QPrintDialog dialog(&printer, this);
    // The sheet is a single page, so a page range or a selection has nothing to choose from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (const Status s = printTo(printer); !s) {
        error(tr("Could not print: %1").arg(QString::fromStdString(s.message)));
    }
}

Status PrintWindow::saveBitmap(const QString& file)
{
    // The image is null until a design has been loaded and again after the window is hidden.
    if (pageImage().isNull()) {
        return Status::error(Status::Code::NotFound, msg("there is no page to save"));
    }
    return savePageBitmap(pageImage(), withBmpSuffix(file));
}

void PrintWindow::askAndSave()
{
    if (pageImage().isNull()) {
        return;
    }
    const QFileInfo design(designFile_);
    // Suggests the design's own folder and name: /work/rose.dst offers /work/rose, and the default
    // suffix completes it.
    QFileDialog dialog(this, tr("保存"), design.absoluteDir().filePath(design.completeBaseName()),
        tr("Bitmap (*.bmp)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // The suffix is added before saving so that the error message below names the file with it.
    const QString file = withBmpSuffix(dialog.selectedFiles().constFirst());
    if (const Status s = saveBitmap(file); !s) {
        error(tr("Could not save %1: %2").arg(file, QString::fromStdString(s.message)));
        return;
    }
    QMessageBox::information(this, windowTitle(), tr("保存成功"));
}

Status PrintWindow::saveSettings()
{
    // The folder comes first: when it cannot be made, nothing is written, and the reason held by
    // paths_ is preferred to the general text.
    if (!paths_.ensureUserDir()) {
        return Status::error(Status::Code::WriteFailed,
            paths_.problem().empty() ? msg("the settings folder cannot be made")
                                     : paths_.problem());
    }
    ConfigWriter writer(paths_.configFile());
    // Only the options part of the content is stored; the typed text, its position and the changed
    // stitch count are not passed on.
    writePageOptions(writer, content().options);
    return writer.save();
}

void PrintWindow::saveSettingsAndSay()
{
    if (const Status s = saveSettings(); !s) {
        error(tr("The options could not be saved: %1").arg(QString::fromStdString(s.message)));
        return;
    }
    QMessageBox::information(this, windowTitle(), tr("保存完毕"));
}

// Changes only the number printed on the sheet: stitches_ is set, the design keeps its own count,
// and the next load() starts from the design again.
bool PrintWindow::changeStitchCount(const QString& text)
{
    const StitchCountInput input = parseStitchCount(text);
    switch (input.kind) {
    case StitchCountInput::Kind::Empty:
        return true;
    case StitchCountInput::Kind::Invalid:
        QMessageBox::warning(this, windowTitle(), tr("数字中包含非法字符，请重新输入"));
        return false;
    case StitchCountInput::Kind::TooLarge:
        QMessageBox::warning(this, windowTitle(),
            tr("针数太大：最多为 %1，请重新输入").arg(std::numeric_limits<int>::max()));
        return false;
    case StitchCountInput::Kind::Number:
        stitches_ = input.value;
        redraw();
        return true;
    }
    return false;
}

void PrintWindow::askStitchCount()
{
    if (!design_) {
        return;
    }
    bool ok = false;
    // The prompt shows the design's own count, so after a change from 5000 to 6000 it still says
    // 5000. `ok` tells Cancel from an accepted empty text.
    const QString text = QInputDialog::getText(this, tr("修改针数"),
        tr("原针数为：%1 请输入新的针数：").arg(design_->stitchs()), QLineEdit::Normal, QString(),
        &ok);
    if (ok) {
        changeStitchCount(text);
    }
}

CompanyDialog* PrintWindow::companyDialog()
{
    if (company_ == nullptr) {
        // Made at the first request and then reused; as a child of this window it is deleted with
        // it.
        company_ = new CompanyDialog(paths_, this);
    }
    return company_;
}

void PrintWindow::showCompanyDialog()
{
    companyDialog()->exec();
    redraw(); // the header shows what the dialog stored
}

} // namespace hoop
