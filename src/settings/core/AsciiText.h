// Small text helpers for the ASCII structure of config.ini (names and value forms); the texts
// themselves may be any UTF-8.
#pragma once

#include "model/AsciiCase.h"

#include <string_view>

namespace hoop::ascii {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Without leading and trailing blanks.
inline std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace hoop::ascii
