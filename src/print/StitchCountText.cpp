/*
 * Sorts typed text into empty, invalid, too large or a usable count.
 */
#include "print/StitchCountText.h"

#include <limits>

namespace hoop {

StitchCountInput parseStitchCount(const QString& text)
{
    if (text.isEmpty()) {
        return {};
    }
    // Checked in full before any arithmetic, so 99999999999x is Invalid, not TooLarge.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return {StitchCountInput::Kind::Invalid, 0};
        }
    }
    long long value = 0;
    for (const QChar c : text) {
        value = value * 10 + (c.unicode() - '0');
        // Stopping here bounds the next step to 21474836479, which long long holds.
        if (value > std::numeric_limits<int>::max()) {
            return {StitchCountInput::Kind::TooLarge, 0};
        }
    }
    return {StitchCountInput::Kind::Number, static_cast<int>(value)};
}

} // namespace hoop
