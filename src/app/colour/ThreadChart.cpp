#include "app/colour/ThreadChart.h"

#include "model/CodePage.h"
#include "model/FileBytes.h"
#include "text/Messages.h"

#include <limits>
#include <optional>
#include <utility>

namespace hoop {

namespace {

// The text of the file in UTF-8: a byte-order mark chooses UTF-8 or UTF-16, else the code page;
// `encoding` gets the one used. `firstInvalid` gets where the first byte sequence that is not
// text in it was replaced (npos when there was none).
std::string decodeChart(std::span<const std::uint8_t> bytes, const std::string& codepage,
    std::string& encoding, std::size_t& firstInvalid)
{
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    static constexpr std::pair<std::string_view, const char*> kMarks[]
        = {{"\xEF\xBB\xBF", "UTF-8"}, {"\xFF\xFE", "UTF-16LE"}, {"\xFE\xFF", "UTF-16BE"}};
    for (const auto& [mark, name] : kMarks) {
        if (raw.substr(0, mark.size()) == mark) {
            encoding = name;
            return CodePage(encoding).toUtf8(raw.substr(mark.size()), &firstInvalid);
        }
    }
    encoding = codepage;
    return CodePage(codepage).toUtf8(raw, &firstInvalid);
}

std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A decimal integer with an optional sign that fits 32 bits, reduced to its low 8 bits.
std::optional<std::uint32_t> lowByteOf(std::string_view field)
{
    std::string_view s = trimmed(field);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value) & 0xFF;
}

// Calls `line` for each line of `text` (CR LF, LF or CR ends one) with its 1-based number;
// stops at the first line for which it returns false.
template <class Fn> bool forEachLine(std::string_view text, Fn line)
{
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view body = text.substr(0, end);
        ++number;
        if (!line(body, number)) {
            return false;
        }
        if (end == std::string_view::npos) {
            break;
        }
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return true;
}

// At most `limit` bytes of `text`, not ending inside a UTF-8 character.
std::string shortened(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit) {
        return std::string(text);
    }
    while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) {
        --limit;
    }
    return std::string(text.substr(0, limit)) + "...";
}

} // namespace

std::vector<std::string> splitChartLine(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        std::string field;
        if (at < line.size() && line[at] == '"') {
            ++at;
            while (at < line.size()) {
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        field += '"';
                        at += 2;
                        continue;
                    }
                    ++at; // the closing quote
                    break;
                }
                field += line[at++];
            }
        }
        // Unquoted text, or what follows a closing quote, runs to the next comma.
        const std::size_t comma = line.find(',', at);
        field.append(
            line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        fields.push_back(std::move(field));
        if (comma == std::string_view::npos) {
            return fields;
        }
        at = comma + 1;
    }
}

Status parseThreadChart(
    std::span<const std::uint8_t> bytes, const std::string& codepage, std::vector<ThreadEntry>& out)
{
    std::string encoding;
    std::size_t firstInvalid = std::string::npos;
    const std::string text = decodeChart(bytes, codepage, encoding, firstInvalid);
    std::vector<ThreadEntry> entries;
    Status status;
    const auto refuse = [&](int number, const std::string& why) {
        status = Status::error(
            Status::Code::BadData, msg("line %1: %2", {std::to_string(number), why}));
        return false;
    };
    forEachLine(text, [&](std::string_view line, int number) {
        // Binary data is no chart: it would be taken for lines of junk without end.
        if (line.find('\0') != std::string_view::npos) {
            return refuse(number, msg("a NUL byte: this is not a text file"));
        }
        const auto start = static_cast<std::size_t>(line.data() - text.data());
        if (firstInvalid >= start && firstInvalid < start + line.size()) {
            return refuse(number, msg("bytes that are not %1 text", {encoding}));
        }
        if (line.size() > kMaxChartLine) {
            return refuse(
                number, msg("the line is longer than %1 bytes", {std::to_string(kMaxChartLine)}));
        }
        if (trimmed(line).empty()) {
            return true;
        }
        std::vector<std::string> fields = splitChartLine(line);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].size() > kMaxChartField) {
                return refuse(number,
                    msg("field %1 is longer than %2 bytes",
                        {std::to_string(f + 1), std::to_string(kMaxChartField)}));
            }
        }
        ThreadEntry entry;
        entry.code = std::move(fields[0]);
        if (fields.size() > 1) {
            entry.name = std::string(trimmed(fields[1]));
        }
        if (fields.size() >= 7) {
            for (int c = 0; c < 3; ++c) {
                const std::string& field = fields[4 + static_cast<std::size_t>(c)];
                const std::optional<std::uint32_t> v = lowByteOf(field);
                if (!v) {
                    const std::string channels[] = {msg("red"), msg("green"), msg("blue")};
                    status = Status::error(Status::Code::BadData,
                        msg("line %1: the %2 value \"%3\" is not a whole number",
                            {std::to_string(number), channels[c], shortened(field, 20)}));
                    return false;
                }
                entry.color |= *v << (8 * c);
            }
        }
        entries.push_back(std::move(entry));
        return true;
    });
    if (status) {
        out = std::move(entries);
    }
    return status;
}

Status loadThreadChart(
    const std::string& path, const std::string& codepage, std::vector<ThreadEntry>& out)
{
    FileBytes file;
    if (Status s = FileBytes::open(path, file, kMaxChartFileSize); !s) {
        return s;
    }
    return parseThreadChart(file.bytes(), codepage, out);
}

} // namespace hoop
