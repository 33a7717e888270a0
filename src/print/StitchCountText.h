// The stitch count a user types for the sheet ("改针数"): digits only, and a number that fits
// a 32-bit signed integer.
#pragma once

#include <QString>

namespace hoop {

struct StitchCountInput
{
    enum class Kind { Empty, Invalid, Number };
    Kind kind = Kind::Empty;
    int value = 0; // for Number
};

// Empty text changes nothing; any character other than 0-9, or a number above 2147483647,
// is Invalid.
StitchCountInput parseStitchCount(const QString& text);

} // namespace hoop
