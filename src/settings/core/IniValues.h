// Text forms of the values config.ini holds: colours as upper-case hexadecimal of at least six
// digits (red in the low byte, so pure red is 0000FF) and flags as "-1" / "0".
#pragma once

#include <cstddef>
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

// A value as a message quotes it: in double quotes, cut after kQuotedValueLength characters
// with "..." (a damaged file may hold megabytes on one line), control characters as "?".
inline constexpr std::size_t kQuotedValueLength = 40;
std::string quoteIniValue(std::string_view text);

// `value` as one line of the file: a line break would start a new key or section, so each
// carriage return and line feed becomes a space.
std::string oneLineIniValue(std::string_view value);

// A path as config.ini holds it. The file is UTF-8 text, while a path is bytes: a path that
// is valid UTF-8 is written as it is; any other (a folder named in GBK) is written as its
// file URI ("file:///..." with the bytes percent-encoded), which keeps the file UTF-8 and
// reads back to the same bytes. A UTF-8 path that itself starts with "file:" is written as a
// URI too, so no path is mistaken for one.
std::string iniPathValue(std::string_view path);
// The path bytes of a value written by iniPathValue (or typed by hand as a plain path); a
// value that starts with "file:" but is no local file URI is taken as it is.
std::string pathFromIniValue(std::string_view value);

// "-1" for true, "0" for false.
std::string formatIniFlag(bool flag);

// "0" is false and any other number true; "true" and "false" in any case are accepted too;
// nullopt for any other text.
std::optional<bool> parseIniFlag(std::string_view text);

} // namespace hoop
