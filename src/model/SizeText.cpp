/*
 * Each number becomes text in decimalText, with sizeText joining two of them; inchSizeText rounds
 * first, because a raw quotient by 25.4 would print with a long tail of digits.
 */
#include "model/SizeText.h"

#include <cfenv>
#include <charconv>
#include <cmath>

namespace hoop {

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return value;
    }
    const double factor = std::pow(10.0, decimals);
    const double scaled = value * factor;
    // From 2^52 up a double has no fraction bits left to round, and an overflowed product would
    // turn a finite value into infinity.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 0x1p52) {
        return value; // already whole at this many decimals
    }
    // nearbyint obeys the current rounding mode, so the mode is set here and the caller's restored
    // afterwards: 0.1875 at 3 decimals scales to 187.5, goes to 188 and returns 0.188.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled) / factor;
    std::fesetround(previous);
    return rounded;
}

std::string decimalText(double value, std::string_view decimalPoint)
{
    if (value == 0) {
        return "0"; // -0 too
    }
    // Fixed notation at the shortest precision that reads back: a double has at most 309
    // digits before the point and 1074 after it.
    char buffer[1100];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
        std::isfinite(value) ? std::chars_format::fixed : std::chars_format::general);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (decimalPoint != ".") {
        // Whole numbers, inf and nan contain no point and pass unchanged.
        if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
            text.replace(dot, 1, decimalPoint);
        }
    }
    return text;
}

std::string sizeText(double width, double height, std::string_view decimalPoint)
{
    return decimalText(width, decimalPoint) + " * " + decimalText(height, decimalPoint);
}

std::string inchSizeText(double widthMm, double heightMm, std::string_view decimalPoint)
{
    return sizeText(roundHalfEven(widthMm / kMillimetresPerInch, 3),
        roundHalfEven(heightMm / kMillimetresPerInch, 3), decimalPoint);
}

} // namespace hoop
