// hoop find FOLDER [criteria]: the finder's search from the command line, through the same
// search the finder window runs (finder/search).
#include "cli/Args.h"
#include "cli/Commands.h"
#include "cli/SummaryRecord.h"
#include "finder/search/FinderSearch.h"
#include "formats/StitchFormat.h"
#include "text/Messages.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <optional>
#include <ostream>
#include <sys/stat.h>

namespace hoop::cli {

namespace {

const char* kFindHelp = HOOP_MSG_NOOP(R"(usage: hoop find FOLDER [OPTIONS]

Searches FOLDER and its sub-folders for designs (EMB and every format `hoop --help` lists)
that meet every criterion given, as the finder window does, and prints the path of each
(FOLDER, as given, followed by the file's path below it) on a line of its own, in the order the
folders list them.

options:
  --dst, --emb          only these file types (the extension in any case)
  --type LIST           only these formats, by their short names separated by commas
                        (`--type pes,jef,dst`; emb is one); with --dst or --emb, those too.
                        No type option: every format read
  --name TEXT           the file name without extension contains TEXT (any case)
  --stitches MIN:MAX    stitch count between MIN and MAX, both included
  --colors MIN:MAX      colour count between MIN and MAX
  --width MIN:MAX       width in millimetres between MIN and MAX ('.' as decimal point)
  --height MIN:MAX      height in millimetres between MIN and MAX
  --sequins             designs with at least one sequin (EMB designs never have any)
  --keyword TEXT        the EMB keywords contain TEXT (any case; other files never match)
  --comment TEXT        the EMB comments contain TEXT (any case; other files never match)
  --created FROM:TO     created between the days FROM and TO (YYYY-MM-DD, UTC, both included)
  --modified FROM:TO    last changed between the days FROM and TO
  --codepage NAME       code page of EMB keywords and comments (default GBK)
  --json                print each result as `hoop summary` does: one JSON object per line
                        (the safe form for programs: names are quoted, line breaks included)
  -0, --null            end each path with a NUL byte instead of a line break, as
                        `find -print0` does, for names that hold line breaks

Files are opened only when a criterion needs what is inside them. A file that cannot be read
when one does, and a folder that cannot be read, are skipped and named on stderr.

exit status: 0 when the search ran (also when nothing matched), 1 when files or folders had
to be skipped, 2 on wrong usage or a missing folder.
)");

// A value on the command line that is not what its option takes.
struct UsageError
{
    std::string message;
};

// "MIN:MAX" split at its one ':'.
std::pair<std::string_view, std::string_view> splitPair(
    const std::string& option, std::string_view text, const char* form)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
        throw UsageError{msg("%1 takes %2, not '%3'", {option, msg(form), text})};
    }
    return {text.substr(0, colon), text.substr(colon + 1)};
}

std::int64_t parseCount(const std::string& option, std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text[0] == '-' || text[0] == '+' || ec != std::errc()
        || end != text.data() + text.size()) {
        throw UsageError{msg("%1: '%2' is not a whole number", {option, text})};
    }
    return value;
}

float parseMillimetres(const std::string& option, std::string_view text)
{
    double value = 0;
    // from_chars takes "nan" and "inf" too; a length is written in digits and '.' only.
    const bool plain = std::all_of(
        text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    const auto [end, ec]
        = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || !plain || ec != std::errc() || end != text.data() + text.size()) {
        throw UsageError{
            msg("%1: '%2' is not a number of millimetres (digits and '.')", {option, text})};
    }
    return value > FLT_MAX ? FLT_MAX : static_cast<float>(value);
}

// A calendar day written YYYY-MM-DD.
UtcDay parseDay(const std::string& option, std::string_view text)
{
    const auto field = [&](std::size_t at, std::size_t length) {
        int value = 0;
        const char* first = text.data() + at;
        const auto [end, ec] = std::from_chars(first, first + length, value);
        return ec == std::errc() && end == first + length && *first != '-' ? value : -1;
    };
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
    const int year = shaped ? field(0, 4) : -1;
    const int month = shaped ? field(5, 2) : -1;
    const int day = shaped ? field(8, 2) : -1;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const int daysInMonth
        = month >= 1 && month <= 12 ? kDays[month - 1] + (month == 2 && leap ? 1 : 0) : 0;
    if (year < 1 || day < 1 || day > daysInMonth) {
        throw UsageError{msg("%1: '%2' is not a date (YYYY-MM-DD)", {option, text})};
    }
    return utcDayOf(year, month, day);
}

void checkOrder(const std::string& option, const std::string& text, bool reversed)
{
    if (reversed) {
        throw UsageError{msg("%1: the first bound of '%2' is above the second", {option, text})};
    }
}

IntBounds countBounds(const std::string& option, const std::string& text)
{
    const auto [min, max] = splitPair(option, text, HOOP_MSG_NOOP("MIN:MAX"));
    IntBounds b{true, parseCount(option, min), parseCount(option, max)};
    checkOrder(option, text, b.min > b.max);
    return b;
}

FloatBounds millimetreBounds(const std::string& option, const std::string& text)
{
    const auto [min, max] = splitPair(option, text, HOOP_MSG_NOOP("MIN:MAX"));
    FloatBounds b{true, parseMillimetres(option, min), parseMillimetres(option, max)};
    checkOrder(option, text, b.min > b.max);
    return b;
}

DayRange dayRange(const std::string& option, const std::string& text)
{
    const auto [from, to]
        = splitPair(option, text, HOOP_MSG_NOOP("FROM:TO (YYYY-MM-DD:YYYY-MM-DD)"));
    DayRange r{true, parseDay(option, from), parseDay(option, to)};
    checkOrder(option, text, r.first > r.last);
    return r;
}

// The file types of --dst, --emb and --type; none of them given: every type.
void chooseTypes(const ParsedArgs& args, FinderCriteria& c)
{
    const std::optional<std::string> types = args.get("--type");
    if (!args.has("--dst") && !args.has("--emb") && !types) {
        return;
    }
    c.dst = args.has("--dst");
    c.emb = args.has("--emb");
    c.others = false;
    if (!types) {
        return;
    }
    std::string_view list = *types;
    if (list.empty()) {
        throw UsageError{msg("--type takes format names such as pes,jef")};
    }
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string name = upperAscii(std::string(list.substr(0, comma)));
        if (name == "DST") {
            c.dst = true;
        } else if (name == "EMB") {
            c.emb = true;
        } else if (const StitchFormat* format = formatByName(name)) {
            c.others = true;
            c.otherFormats.emplace_back(format->name);
        } else {
            throw UsageError{msg("--type: no format is called '%1' (see hoop --help)",
                {std::string(list.substr(0, comma))})};
        }
        if (comma == std::string_view::npos) {
            break;
        }
        list = list.substr(comma + 1);
    }
}

FinderCriteria criteriaFrom(const ParsedArgs& args)
{
    FinderCriteria c;
    chooseTypes(args, c);
    c.sequins = args.has("--sequins");
    const auto text = [&](const char* option, TextKey& key) {
        if (const auto v = args.get(option)) {
            key = {true, upperAscii(*v)};
        }
    };
    text("--name", c.filename);
    text("--keyword", c.keyword);
    text("--comment", c.comment);
    if (const auto v = args.get("--stitches")) {
        c.stitches = countBounds("--stitches", *v);
    }
    if (const auto v = args.get("--colors")) {
        c.colors = countBounds("--colors", *v);
    }
    if (const auto v = args.get("--width")) {
        c.width = millimetreBounds("--width", *v);
    }
    if (const auto v = args.get("--height")) {
        c.height = millimetreBounds("--height", *v);
    }
    if (const auto v = args.get("--created")) {
        c.created = dayRange("--created", *v);
    }
    if (const auto v = args.get("--modified")) {
        c.modified = dayRange("--modified", *v);
    }
    return c;
}

} // namespace

int runFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedArgs parsed = parseArgs(args,
        {{"--dst"}, {"--emb"}, {"--type", true}, {"--name", true}, {"--stitches", true},
            {"--colors", true}, {"--width", true}, {"--height", true}, {"--sequins"},
            {"--keyword", true}, {"--comment", true}, {"--created", true}, {"--modified", true},
            {"--json"}, {"--codepage", true}, {"--null", false, "-0"}});
    if (parsed.help) {
        out << msg(kFindHelp);
        return kExitOk;
    }
    const auto usage = [&](const std::string& message) {
        err << "hoop find: " << message << "\n"
            << msg("Try 'hoop find --help' for more information.") << "\n";
        return kExitUsage;
    };
    if (!parsed.error.empty()) {
        return usage(parsed.error);
    }
    if (parsed.operands.size() != 1) {
        return usage(
            parsed.operands.empty() ? msg("no folder given") : msg("give exactly one folder"));
    }
    FinderCriteria criteria;
    try {
        criteria = criteriaFrom(parsed);
    } catch (const UsageError& e) {
        return usage(e.message);
    }
    if (parsed.has("--json") && parsed.has("--null")) {
        return usage(msg("--json and --null cannot be used together"));
    }
    const std::string codepageName = parsed.get("--codepage").value_or(kDefaultCodePage);
    const CodePage codepage(codepageName);
    if (parsed.has("--codepage") && !codepage.valid()) {
        return usage(msg("unknown code page '%1'", {codepageName}));
    }
    const std::string& folder = parsed.operands.front();
    if (!folderExists(folder)) {
        struct stat st = {};
        const bool exists = !folder.empty() && ::stat(folder.c_str(), &st) == 0;
        err << "hoop find: " << folder << ": "
            << (exists ? msg("not a folder") : msg("no such folder")) << "\n";
        return kExitUsage;
    }

    int status = kExitOk;
    SearchHooks hooks;
    hooks.problem = [&](const std::string& path, const std::string& message) {
        err << "hoop find: " << msg("%1: %2 (skipped)", {path, message}) << "\n";
        status = kExitFailed;
    };
    const SearchOutcome outcome = runSearch(folder, criteria, codepage, hooks);
    const char end = parsed.has("--null") ? '\0' : '\n';
    for (const std::string& path : outcome.results) {
        if (!parsed.has("--json")) {
            out << path << end;
            continue;
        }
        const SummaryRecord record = describeDesignFile(path, "", codepage);
        out << record.json << '\n';
        for (const std::string& problem : record.problems) {
            err << "hoop find: " << path << ": " << problem << "\n";
            status = kExitFailed;
        }
    }
    out.flush();
    if (!out) {
        err << "hoop find: " << msg("cannot write the output") << "\n";
        return kExitFailed;
    }
    return status;
}

} // namespace hoop::cli
