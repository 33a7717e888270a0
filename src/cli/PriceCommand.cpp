// hoop price FOLDER: the statistics report of a folder of designs, as the viewer's "保存统计结果"
// writes it, for scripts: the same options, the same bytes.
#include "app/pricing/FolderDesigns.h"
#include "app/pricing/TotalReport.h"
#include "cli/Args.h"
#include "cli/Commands.h"
#include "model/SaveFile.h"
#include "settings/core/AppPaths.h"
#include "settings/core/ConfigKeys.h"
#include "settings/core/IniFile.h"
#include "text/Messages.h"

#include <charconv>
#include <clocale>
#include <filesystem>
#include <langinfo.h>
#include <locale.h>
#include <ostream>
#include <string>

namespace hoop::cli {

namespace {

const char* kPriceHelp
    = HOOP_MSG_NOOP(R"(usage: hoop price [--start N:AMOUNT] [--up-to H:PRICE]... [-o FILE] FOLDER

Prices the designs of FOLDER (every format `hoop --help` lists, as the viewer's browser lists
them) by their stitch counts and writes the statistics report the viewer saves as total.txt:
one row per design in directory order (size, stitches, unit price, amount), the number of
designs, the total stitches and the total amount, in fixed-width columns (a Chinese character
takes two) with CRLF line ends, in the character set of the locale (LC_ALL, LC_CTYPE, LANG;
UTF-8 for the C locale) or the code page config.ini names ([general] reportcodepage). File names
that are not UTF-8 are read in [general] codepage (GBK).

options:
  --start N:AMOUNT   a design of at most N stitches costs AMOUNT yuan (default 0:0)
  --up-to H:PRICE    the next stitch range, from where the one before ended (the first from N)
                     up to H stitches (H itself not included), at PRICE li (thousandths of a
                     yuan) a stitch; up to three, in increasing order of H, each H above
                     where its range starts. A count in no range costs 0.
  -o, --output FILE  write the report to FILE (replaced in one piece) instead of standard output
  --codepage NAME    the report's code page (GBK for older Windows machines), instead of the
                     locale's or config.ini's

Stitch counts are whole numbers; amounts and prices take '.' or the locale's decimal separator,
and the report writes decimals with the locale's separator (LC_ALL, LC_NUMERIC, LANG), as the
viewer does. A design that cannot be read has its row say so ("无法读取") and adds nothing.

exit status: 0 when the report was written and every design read; 1 when the folder could not
be listed, a design could not be read (the report is still written) or the output could not be
written; 2 on wrong usage.
)");

constexpr std::size_t kMaxRanges = 3;

// The decimal separator of the user's numeric locale, "." when it cannot be had.
std::string localeDecimalPoint()
{
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) {
        return ".";
    }
    std::string point = nl_langinfo_l(RADIXCHAR, user);
    freelocale(user);
    return point.empty() ? "." : point;
}

// Digits only, as the viewer's stitch boxes take them.
std::optional<std::int64_t> parseCount(std::string_view text)
{
    if (text.empty() || text.size() > 12
        || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Digits with at most one decimal separator ('.' or the locale's), as the price boxes take them.
std::optional<double> parseDecimal(std::string text, const std::string& point)
{
    if (point != ".") {
        if (const std::size_t at = text.find(point); at != std::string::npos) {
            text.replace(at, point.size(), ".");
        }
    }
    const std::size_t dot = text.find('.');
    if (text.empty() || text == "." || text.find_first_not_of("0123456789.") != std::string::npos
        || (dot != std::string::npos && text.find('.', dot + 1) != std::string::npos)) {
        return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "N:VALUE" split at its colon; false when there is none.
bool splitPair(const std::string& text, std::string& count, std::string& value)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    count = text.substr(0, colon);
    value = text.substr(colon + 1);
    return true;
}

// The options as the viewer's boxes would hold them after typing them in this order; "" when
// they are fine, otherwise what is wrong.
std::string readOptions(const ParsedArgs& parsed, const std::string& point, PricingOptions& o)
{
    std::string count;
    std::string value;
    if (const auto start = parsed.get("--start")) {
        const bool paired = splitPair(*start, count, value);
        const auto n = parseCount(count);
        const auto amount = parseDecimal(value, point);
        if (!paired || !n || !amount) {
            return msg("--start wants N:AMOUNT (whole stitches, then yuan), not '%1'", {*start});
        }
        o.start = *n;
        o.startAmount = *amount;
    }
    leaveStart(o);
    const std::vector<std::string> ranges = parsed.all("--up-to");
    if (ranges.size() > kMaxRanges) {
        return msg("at most three --up-to ranges");
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const bool paired = splitPair(ranges[i], count, value);
        const auto high = parseCount(count);
        const auto price = parseDecimal(value, point);
        if (!paired || !high || !price) {
            return msg(
                "--up-to wants H:PRICE (whole stitches, then li a stitch), not '%1'", {ranges[i]});
        }
        // The viewer's boxes raise a high end below the low one to it, which leaves a range that
        // prices nothing; on the command line that is a mistake to say.
        if (*high <= o.ranges[i].low) {
            return msg("--up-to %1: the range would end at or below where it starts (%2 "
                       "stitches); give the ranges in increasing order",
                {ranges[i], std::to_string(o.ranges[i].low)});
        }
        o.ranges[i].high = *high;
        o.ranges[i].price = *price;
        leaveHigh(o, static_cast<int>(i));
    }
    return {};
}

// A [general] key of config.ini; its fallback when absent, empty or without a config.ini.
std::string configText(const config::Key& key)
{
    const std::string config = AppPaths::fromEnvironment().configFile();
    const std::string value
        = config.empty() ? std::string() : IniFile::readValue(config, key.section, key.name);
    return value.empty() ? std::string(key.fallback) : value;
}

// The folder as the viewer names it in the title: absolute, ending with one '/'.
std::string folderName(const std::string& folder)
{
    std::error_code ec;
    std::string path = std::filesystem::absolute(folder, ec).lexically_normal().string();
    if (ec) {
        path = folder;
    }
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path == "/" ? path : path + "/";
}

} // namespace

int runPrice(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedArgs parsed = parseArgs(args,
        {{"--start", true}, {"--up-to", true}, {"--output", true, "-o"}, {"--codepage", true}});
    if (parsed.help) {
        out << msg(kPriceHelp);
        return kExitOk;
    }
    if (parsed.error.empty() && parsed.operands.size() != 1) {
        err << "hoop price: " << msg("give one folder") << "\n" << msg(kPriceHelp);
        return kExitUsage;
    }
    if (!parsed.error.empty()) {
        err << "hoop price: " << parsed.error << "\n" << msg(kPriceHelp);
        return kExitUsage;
    }
    ReportRequest request;
    request.decimalPoint = localeDecimalPoint();
    if (const std::string wrong = readOptions(parsed, request.decimalPoint, request.options);
        !wrong.empty()) {
        err << "hoop price: " << wrong << "\n";
        return kExitUsage;
    }
    const std::string codePage
        = parsed.get("--codepage").value_or(reportCodePageOf(configText(config::kReportCodePage)));
    const CodePage cp(codePage);
    const CodePage names(configText(config::kCodePage));
    if (!cp.valid()) {
        err << "hoop price: " << msg("unknown code page '%1'", {codePage}) << "\n";
        return kExitUsage;
    }

    request.folder = folderName(parsed.operands.front());
    int status = kExitOk;
    const Status listed = readFolderDesigns(
        request.folder, request.designs, [&](const std::string& path, const Status& why) {
            err << "hoop price: " << msg("%1: %2", {path, why.message}) << "\n";
            status = kExitFailed;
        });
    if (!listed) {
        err << "hoop price: " << listed.message << "\n";
        return kExitFailed;
    }
    const TotalReport report = makeTotalReport(request, cp, names);

    if (const auto file = parsed.get("--output")) {
        if (const Status saved = saveFile(*file, report.bytes); !saved) {
            err << "hoop price: " << saved.message << "\n";
            return kExitFailed;
        }
    } else {
        out.write(report.bytes.data(), static_cast<std::streamsize>(report.bytes.size()));
        out.flush();
        if (!out) {
            err << "hoop price: " << msg("cannot write the output") << "\n";
            return kExitFailed;
        }
    }
    return status;
}

} // namespace hoop::cli
