/*
 * Converts between values in memory and their text in the settings file. Each format function
 * writes one fixed form, while its parse partner also accepts looser ones and gives nullopt for
 * text it cannot read in full, leaving the default to the caller. Paths are stored plain where
 * possible and as "file:" text otherwise; the two path functions must change together to stay
 * inverse.
 */
#include "settings/core/IniValues.h"

#include "settings/core/AsciiText.h"

#include "model/PathText.h"
#include "model/Utf8.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace hoop {

using ascii::equalsNoCase;
using ascii::isBlank;
using ascii::trim;

std::string quoteIniValue(std::string_view text)
{
    std::string out = "\"";
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < text.size() && characters < kQuotedValueLength) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A whole UTF-8 sequence at a time, so the cut never splits a character.
        std::size_t len = 1;
        if (c >= 0xC0) {
            // The lead byte gives the sequence length, cut down when the text ends early: a final
            // 0xE4 asks for 3 bytes and gets 1, so i never passes the end.
            len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            while (len > 1 && (i + len > text.size())) {
                --len;
            }
        }
        if (c < 0x20 || c == 0x7F) {
            out += '?';
        } else {
            out.append(text.substr(i, len));
        }
        i += len;
        ++characters;
    }
    if (i < text.size()) {
        out += "...";
    }
    out += '"';
    return out;
}

std::string oneLineIniValue(std::string_view value)
{
    std::string line(value);
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return line;
}

std::string formatIniColor(std::uint32_t color)
{
    char buffer[16];
    // Zeros pad to six digits, so 0xFF becomes "0000FF"; a value above 0xFFFFFF takes up to eight,
    // which parseIniColor still accepts.
    std::snprintf(buffer, sizeof buffer, "%06X", color);
    return buffer;
}

std::optional<std::uint32_t> parseIniColor(std::string_view text)
{
    text = trim(text);
    if (text.empty() || text.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must be used up, so "12G" is refused and not read as 0x12.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string formatIniFlag(bool flag)
{
    return flag ? "-1" : "0";
}

std::optional<bool> parseIniFlag(std::string_view text)
{
    text = trim(text);
    if (equalsNoCase(text, "true")) {
        return true;
    }
    if (equalsNoCase(text, "false")) {
        return false;
    }
    // from_chars takes no leading plus, and the sign does not matter when only zero is false: "-1"
    // is read as 1 and gives true.
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    double number = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number != 0;
}

namespace {

bool startsWithFileScheme(std::string_view text)
{
    return text.size() >= 5 && equalsNoCase(text.substr(0, 5), "file:");
}

} // namespace

std::string iniPathValue(std::string_view path)
{
    // A plain path that itself begins with "file:" is encoded too, or reading it back would decode
    // it as a URI.
    if (isValidUtf8(path) && !startsWithFileScheme(path)) {
        return std::string(path);
    }
    if (!path.empty() && path.front() == '/') {
        return fileUri(path);
    }
    // A relative path has no URI of its own; "file:" and the percent-encoded bytes still
    // read back the same.
    return "file:" + percentEncodePath(path);
}

std::string pathFromIniValue(std::string_view value)
{
    if (!startsWithFileScheme(value)) {
        return std::string(value);
    }
    if (const auto path = pathFromFileUri(value)) {
        return *path;
    }
    // Reached when the value is no file URI that can be read; "file:a%20b" gives the relative path
    // "a b". Text that fails here too is returned unchanged.
    if (value.size() > 5 && value[5] != '/') {
        if (const auto relative = percentDecode(value.substr(5))) {
            return *relative;
        }
    }
    return std::string(value);
}

} // namespace hoop
