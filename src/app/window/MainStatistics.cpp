// The statistics report of the main window: "保存统计结果" in the browser's pricing options.
#include "app/browser/DesignBrowser.h"
#include "app/listing/DesignFolder.h"
#include "app/listing/DesignListing.h"
#include "app/statistics/ReportNotice.h"
#include "app/statistics/StatisticsOptions.h"
#include "app/statistics/StatisticsReport.h"
#include "app/window/MainWindow.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QUrl>

namespace hoop {

void MainWindow::saveReport()
{
    if (listing_->busy()) {
        // Rows still loading have no stitch count yet: price the folder once it is all in.
        reportPending_ = true;
        statusBar()->showMessage(tr("The report follows when the folder is listed."));
        return;
    }
    writeReport();
}

void MainWindow::writeReport()
{
    reportPending_ = false;
    const ReportRequest request = reportRequestOf(
        listing_->folder(), *listing_->model(), browser_->statistics()->options(), QLocale());
    const std::string names = settings_.codePage.empty() ? kDefaultCodePage : settings_.codePage;
    const SavedReport saved
        = saveStatisticsReport(request, reportCodePageOf(settings_.reportCodePage), names, paths_);
    if (saved.missing) {
        QMessageBox::warning(this, windowTitle(),
            tr("\"%1\" holds no number.").arg(StatisticsOptions::boxName(*saved.missing)));
        return;
    }
    if (saved.file.isEmpty()) {
        QMessageBox::critical(
            this, windowTitle(), tr("The report could not be saved: %1").arg(saved.error));
        return;
    }
    QString text = tr("Report saved: %n design(s), %1 yuan", nullptr, saved.designs)
                       .arg(QLocale().toString(saved.amount, 'f', 2));
    if (saved.unreadable > 0) {
        text += tr("; %n design(s) could not be read", nullptr, saved.unreadable);
    }
    if (!reportNotice_) {
        reportNotice_ = new ReportNotice;
        statusBar()->addWidget(reportNotice_, 1);
    }
    statusBar()->clearMessage();
    reportNotice_->show(text, saved.file);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(saved.file))) {
        warn(tr("The report was saved as %1 but could not be opened.").arg(saved.file));
    }
}

} // namespace hoop
