#include "finder/search/FinderCriteria.h"

namespace hoop {

std::string upperAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

bool containsKey(const std::string& text, const std::string& key)
{
    return !key.empty() && upperAscii(text).find(upperAscii(key)) != std::string::npos;
}

} // namespace hoop
