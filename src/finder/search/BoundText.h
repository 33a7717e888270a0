// The texts of the finder's bound boxes: which keys a box takes and what leaving a box of a
// minimum/maximum pair does. Integer boxes (stitches, colours) take digits; decimal boxes
// (width, height) take digits and '.'. Decimals are read with '.' whatever the user's locale,
// since '.' is the only separator the boxes accept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hoop {

// Whether a box of this kind accepts character c as typed.
bool boundAcceptsChar(char c, bool decimal);

// The number a box holds; nothing when it is empty or not a number of its kind.
std::optional<double> parseBound(std::string_view text, bool decimal);

// The maximum box's text after either box of a pair is left: the minimum's text when the
// maximum is smaller, else the maximum's own. Nothing when either box does not hold a number
// (the texts are then left as they are).
std::optional<std::string> maxTextAfterLeave(
    const std::string& minText, const std::string& maxText, bool decimal);

} // namespace hoop
