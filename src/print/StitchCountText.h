// The stitch count a user types for the sheet ("改针数"): digits only, and a number that fits
// a 32-bit signed integer.
#pragma once

#include <QString>

namespace hoop {

struct StitchCountInput
{
    enum class Kind { Empty, Invalid, TooLarge, Number };
    Kind kind = Kind::Empty;
    int value = 0; // for Number
};

// Empty text changes nothing; any character other than 0-9 is Invalid; digits of a number
// above 2147483647 are TooLarge.
StitchCountInput parseStitchCount(const QString& text);

} // namespace hoop
