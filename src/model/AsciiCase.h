// Comparing names without regard to the case of ASCII letters, as the file names and keys that
// come from Windows programs are compared; other bytes compare as they are.
#pragma once

#include <string_view>

namespace hoop::ascii {

inline char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal when ASCII letters are compared without regard to case.
inline bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace hoop::ascii
