// UTF-8 validity, the one rule for telling UTF-8 text from bytes in a legacy code page (file
// names, config.ini lines, texts written as JSON).
#pragma once

#include <cstddef>
#include <string_view>

namespace hoop {

// Length of the valid UTF-8 sequence that starts at text[i] (1 to 4), or 0 when the bytes
// there are not one: a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a code point above U+10FFFF.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i);

// Whether all of `text` is valid UTF-8.
bool isValidUtf8(std::string_view text);

} // namespace hoop
