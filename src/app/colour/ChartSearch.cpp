#include "app/colour/ChartSearch.h"

namespace hoop {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string searchKey(std::string_view typed)
{
    while (!typed.empty() && typed.front() == ' ') {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && typed.back() == ' ') {
        typed.remove_suffix(1);
    }
    std::string key(typed);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return key;
}

bool codeMatches(std::string_view code, std::string_view key)
{
    if (key.empty()) {
        return true;
    }
    if (isDigit(key.front())) {
        std::size_t first = 0;
        while (first < code.size() && !isDigit(code[first])) {
            ++first;
        }
        if (first == code.size()) {
            return false;
        }
        code.remove_prefix(first);
    }
    return code.substr(0, key.size()) == key;
}

std::vector<std::size_t> searchChart(std::span<const ThreadEntry> chart, std::string_view typed)
{
    const std::string key = searchKey(typed);
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < chart.size(); ++i) {
        if (codeMatches(chart[i].code, key)) {
            shown.push_back(i);
        }
    }
    return shown;
}

} // namespace hoop
