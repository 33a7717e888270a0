#include "app/colour/ColourMatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace hoop {

namespace {

int channel(std::uint32_t color, int k)
{
    return static_cast<int>((color >> (8 * k)) & 0xFF);
}

int spreadBonus(int spread)
{
    int bonus = 4;
    switch (spread / 5) {
    case 2:
        bonus = 1;
        break;
    case 3:
        bonus = 2;
        break;
    case 4:
        bonus = 3;
        break;
    default:
        break;
    }
    return spread > 10 ? bonus + 1 : bonus;
}

char foldAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

int matchScore(std::uint32_t target, std::uint32_t color)
{
    int d[3];
    for (int k = 0; k < 3; ++k) {
        d[k] = std::abs(channel(color, k) - channel(target, k));
    }
    const int spread = std::max({d[0], d[1], d[2]}) - std::min({d[0], d[1], d[2]});
    return (d[0] + d[1] + d[2]) / 3 + spreadBonus(spread);
}

std::string matchKey(int score, const ThreadEntry& entry)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.3d", score);
    return std::string(digits) + ',' + entry.code + ',' + std::to_string(entry.color);
}

int compareIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(foldAscii(a[i]));
        const auto y = static_cast<unsigned char>(foldAscii(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<std::size_t> matchChart(
    std::span<const ThreadEntry> chart, std::uint32_t target, const TextCompare& compare)
{
    std::vector<std::string> keys;
    keys.reserve(chart.size());
    for (const ThreadEntry& entry : chart) {
        keys.push_back(matchKey(matchScore(target, entry.color), entry));
    }
    std::vector<std::size_t> order(chart.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return compare(keys[a], keys[b]) < 0; });
    return order;
}

} // namespace hoop
