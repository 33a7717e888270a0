// Saving the statistics report of the listed folder: the rows of the design list priced and
// laid out by makeTotalReport (app/pricing/TotalReport.h), then written in one piece into the
// user's data folder (SaveFile: a failed write leaves the report before it as it was).
#pragma once

#include "app/pricing/TotalReport.h"
#include "settings/core/AppPaths.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

namespace hoop {

class DesignFolder;
class DesignListModel;

// The report of `folder` for the rows of `rows` (its designs, in the same order), which must all
// have their thumbnails (a row still loading would count as unreadable). Names stay bytes.
ReportRequest reportRequestOf(const DesignFolder& folder, const DesignListModel& rows,
    const PricingOptions& options, const QLocale& locale);

struct SavedReport
{
    QString file; // the report written; "" when nothing was
    QString error; // why nothing was written
    std::optional<PriceBox> missing; // a box a design needs holds no number: nothing written
    int designs = 0;
    int unreadable = 0;
    double amount = 0;
};

// Prices and writes the report as total.txt in the user folder, texts in `codePage`; names
// that are not UTF-8 are read in `nameCodePage`.
SavedReport saveStatisticsReport(const ReportRequest& request, const std::string& codePage,
    const std::string& nameCodePage, const AppPaths& paths);

} // namespace hoop
