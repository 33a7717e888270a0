// The statistics report "total.txt": a title with the folder, one priced row per design of the
// folder in listing order and a summary, laid out in fixed-width display columns in the code
// page asked for (the character set of the user's locale unless the shop names another), with
// CRLF line ends (the last line too) and no byte-order mark. The browser and
// `hoop price` both write it from here, so a folder priced either way gives the same bytes.
#pragma once

#include "app/pricing/PriceRule.h"
#include "model/CodePage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hoop {

// The report's file name in the user's data folder.
inline constexpr const char* kReportFileName = "total.txt";

struct ReportDesign
{
    // The file name without its extension, as the file system gives it (UTF-8, or bytes in the
    // code page when it is not valid UTF-8).
    std::string name;
    // False for a design that could not be read: its row says so and it adds nothing.
    bool readable = false;
    std::int64_t stitches = 0;
    double width = 0; // mm
    double height = 0;
};

struct ReportRequest
{
    // The folder, ending with '/'; bytes as for ReportDesign::name.
    std::string folder;
    std::vector<ReportDesign> designs;
    PricingOptions options;
    // The user's decimal separator for the sizes, unit prices and amounts.
    std::string decimalPoint = ".";
};

struct TotalReport
{
    // The whole file; empty when `missing` is set.
    std::string bytes;
    // The report could not be priced: a design needs this box, which holds no number.
    std::optional<PriceBox> missing;
    std::size_t unreadable = 0;
    std::int64_t stitches = 0; // of the readable designs
    double amount = 0; // yuan
};

// The text a row shows in its size column for a design that could not be read.
inline constexpr const char* kUnreadableText = "无法读取";

// The report in `codePage`; names that are not UTF-8 are read in `nameCodePage` (the code page
// of legacy texts), or in `codePage` by the first form.
TotalReport makeTotalReport(const ReportRequest& request, const CodePage& codePage);
TotalReport makeTotalReport(
    const ReportRequest& request, const CodePage& codePage, const CodePage& nameCodePage);

// The code page of the report for the setting `[general] reportcodepage` (or `hoop price
// --codepage`): the setting when it names one, else the character set of the user's locale.
std::string reportCodePageOf(const std::string& setting);

} // namespace hoop
