#include "settings/core/IniValues.h"

#include "settings/core/AsciiText.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace hoop {

using ascii::equalsNoCase;
using ascii::isBlank;
using ascii::trim;

std::string formatIniColor(std::uint32_t color)
{
    char buffer[16];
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

} // namespace hoop
