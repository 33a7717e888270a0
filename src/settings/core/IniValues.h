// Text forms of the values config.ini holds: colours as upper-case hexadecimal of at least six
// digits (red in the low byte, so pure red is 0000FF) and flags as "-1" / "0".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hoop {

// "0000FF" for pure red; never fewer than six digits.
std::string formatIniColor(std::uint32_t color);

// Hexadecimal digits (either case, one to eight of them) as a colour; nullopt when the text
// is anything else. Blanks around the text are ignored.
std::optional<std::uint32_t> parseIniColor(std::string_view text);

// "-1" for true, "0" for false.
std::string formatIniFlag(bool flag);

// "0" is false and any other number true; "true" and "false" in any case are accepted too;
// nullopt for any other text.
std::optional<bool> parseIniFlag(std::string_view text);

} // namespace hoop
