/*
 * Decodes one sequence at a time to judge it; isValidUtf8 walks the text by the lengths returned
 * and stops at the first 0.
 */
#include "model/Utf8.h"

#include <cstdint>

namespace hoop {

std::size_t utf8SequenceLength(std::string_view s, std::size_t i)
{
    // Requires i < s.size(); only the bytes after the first are checked against the end.
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    // C0 and C1 could only begin overlong forms and F5 upwards would exceed U+10FFFF, so these
    // ranges leave them out.
    if (c < 0x80) {
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            return 0;
        }
        cp = cp << 6 | (cc & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused. Two-byte forms need no test, as C2
    // already starts at 0x80.
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF) {
        return 0;
    }
    return len;
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = utf8SequenceLength(text, i);
        if (len == 0) {
            return false;
        }
        i += len;
    }
    return true;
}

} // namespace hoop
