#include "finder/search/BoundText.h"

#include <charconv>
#include <cmath>

namespace hoop {

bool boundAcceptsChar(char c, bool decimal)
{
    return (c >= '0' && c <= '9') || (decimal && c == '.');
}

std::optional<double> parseBound(std::string_view text, bool decimal)
{
    if (text.empty()) {
        return std::nullopt;
    }
    for (char c : text) {
        if (!boundAcceptsChar(c, decimal)) {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> maxTextAfterLeave(
    const std::string& minText, const std::string& maxText, bool decimal)
{
    const auto min = parseBound(minText, decimal);
    const auto max = parseBound(maxText, decimal);
    if (!min || !max) {
        return std::nullopt;
    }
    // Decimal bounds are held in single precision, as the search holds them.
    const bool smaller
        = decimal ? static_cast<float>(*max) < static_cast<float>(*min) : *max < *min;
    return smaller ? minText : maxText;
}

} // namespace hoop
