#include "app/statistics/StatisticsReport.h"

#include "app/listing/DesignFolder.h"
#include "app/listing/DesignListModel.h"
#include "model/SaveFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace hoop {

ReportRequest reportRequestOf(const DesignFolder& folder, const DesignListModel& rows,
    const PricingOptions& options, const QLocale& locale)
{
    ReportRequest request;
    request.folder = folder.path();
    request.options = options;
    request.decimalPoint = locale.decimalPoint().toStdString();
    request.designs.reserve(static_cast<std::size_t>(rows.rowCount()));
    const int count = std::min(rows.rowCount(), folder.count());
    for (int row = 0; row < count; ++row) {
        ReportDesign design;
        design.name = folder.names().at(static_cast<std::size_t>(row));
        design.readable = rows.hasThumb(row) && rows.readable(row);
        if (design.readable) {
            const DesignSummary& s = rows.summary(row);
            design.stitches = s.stitches;
            design.width = s.width;
            design.height = s.height;
        }
        request.designs.push_back(std::move(design));
    }
    return request;
}

SavedReport saveStatisticsReport(const ReportRequest& request, const std::string& codePage,
    const std::string& nameCodePage, const AppPaths& paths)
{
    SavedReport saved;
    const CodePage cp(codePage);
    const CodePage names(nameCodePage);
    const TotalReport report = makeTotalReport(request, cp, names);
    if (report.missing) {
        saved.missing = report.missing;
        return saved;
    }
    saved.designs = static_cast<int>(request.designs.size());
    saved.unreadable = static_cast<int>(report.unreadable);
    saved.amount = report.amount;
    if (!paths.ensureUserDir()) {
        saved.error = paths.problem().empty()
            ? QCoreApplication::translate("StatisticsReport", "There is no folder for your files.")
            : QString::fromStdString(paths.problem());
        return saved;
    }
    const std::string file = paths.userFile(kReportFileName);
    if (const Status s = saveFile(file, report.bytes); !s) {
        saved.error = QString::fromStdString(s.message);
        return saved;
    }
    saved.file = QFile::decodeName(QByteArray::fromStdString(file));
    return saved;
}

} // namespace hoop
