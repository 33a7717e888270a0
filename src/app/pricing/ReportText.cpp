#include "app/pricing/ReportText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace hoop {

namespace {

bool isUtf8Name(const std::string& name)
{
    std::string plain;
    for (const char c : name) {
        if (c != '-' && c != '_') {
            plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return plain == "utf8";
}

// Length of the UTF-8 sequence at the start of `s` and its code point; a byte that starts no
// valid sequence is one character of its own (U+FFFD).
std::size_t nextChar(std::string_view s, char32_t& code)
{
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t len = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        code = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        c = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        c = b0 & 0x07;
    } else {
        code = 0xFFFD;
        return 1;
    }
    if (s.size() < len) {
        code = 0xFFFD;
        return 1;
    }
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) {
            code = 0xFFFD;
            return 1;
        }
        c = (c << 6) | (b & 0x3F);
    }
    const bool overlong = (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        code = 0xFFFD;
        return 1;
    }
    code = c;
    return len;
}

bool validUtf8(std::string_view s)
{
    while (!s.empty()) {
        char32_t code = 0;
        const std::size_t len = nextChar(s, code);
        if (code == 0xFFFD && len == 1 && static_cast<unsigned char>(s[0]) >= 0x80) {
            return false;
        }
        s.remove_prefix(len);
    }
    return true;
}

std::string withDecimalPoint(std::string text, std::string_view decimalPoint)
{
    if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, decimalPoint);
    }
    return text;
}

std::string formatted(
    double value, std::chars_format format, int precision, std::string_view decimalPoint)
{
    if (value == 0) {
        value = 0; // no "-0"
    }
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    if (result.ec != std::errc()) {
        return "0";
    }
    return withDecimalPoint(std::string(buffer, result.ptr), decimalPoint);
}

} // namespace

ReportEncoder::ReportEncoder(const CodePage& codePage, const CodePage& names)
    : codePage_(codePage)
    , names_(names)
    , utf8_(isUtf8Name(codePage.name()))
{ }

ReportCell ReportEncoder::encode(std::string_view utf8, std::size_t maxColumns) const
{
    ReportCell cell;
    while (!utf8.empty()) {
        char32_t code = 0;
        const std::size_t len = nextChar(utf8, code);
        std::string bytes;
        std::size_t columns = 1;
        if (code < 0x80) {
            bytes.assign(1, static_cast<char>(code));
        } else if (utf8_) {
            bytes.assign(utf8.substr(0, len));
            columns = code < 0x100 ? 1 : 2;
        } else {
            bytes = codePage_.fromUtf8(code == 0xFFFD ? "\xEF\xBF\xBD" : utf8.substr(0, len));
            if (bytes.empty()) {
                bytes = "?";
            }
            // A double-byte code page shows a character as wide as its bytes; one of more
            // bytes (GB18030's four-byte characters, UTF-8 under another name) as Unicode does.
            columns = bytes.size() <= 2 ? bytes.size() : (code < 0x100 ? 1 : 2);
        }
        if (maxColumns != std::string_view::npos && cell.columns + columns > maxColumns) {
            break;
        }
        cell.bytes += bytes;
        cell.chars += 1;
        cell.columns += columns;
        utf8.remove_prefix(len);
    }
    return cell;
}

std::string ReportEncoder::textOf(std::string_view bytes) const
{
    if (validUtf8(bytes)) {
        return std::string(bytes);
    }
    return names_.toUtf8(bytes);
}

std::string ReportEncoder::printableTextOf(std::string_view bytes) const
{
    std::string text = textOf(bytes);
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return text;
}

ReportCell padChars(ReportCell cell, std::size_t chars)
{
    const std::size_t pad = cell.chars < chars ? chars - cell.chars : 1;
    cell.bytes.append(pad, ' ');
    cell.chars += pad;
    cell.columns += pad;
    return cell;
}

ReportCell padtext(ReportCell cell, int w)
{
    const std::size_t wanted = 2 * static_cast<std::size_t>(std::abs(w));
    if (cell.columns < wanted) {
        const std::size_t pad = wanted - cell.columns;
        if (w <= 0) {
            cell.bytes.append(pad, ' ');
        } else {
            cell.bytes.insert(0, pad, ' ');
        }
        cell.chars += pad;
        cell.columns += pad;
    }
    return cell;
}

std::string formatGeneral(double value, std::string_view decimalPoint)
{
    return formatted(value, std::chars_format::general, 15, decimalPoint);
}

std::string formatFixed2(double value, std::string_view decimalPoint)
{
    return formatted(value, std::chars_format::fixed, 2, decimalPoint);
}

} // namespace hoop
