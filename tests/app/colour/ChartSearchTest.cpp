// Searching a chart by code and matching a colour against it, with the worked examples of how
// the panel is meant to behave, odd cases included.
#include "app/colour/ChartSearch.h"
#include "app/colour/ColourMatch.h"

#include <gtest/gtest.h>

namespace {

using hoop::ThreadEntry;

constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return r | g << 8 | b << 16;
}

std::vector<std::string> codesAt(
    const std::vector<ThreadEntry>& chart, const std::vector<std::size_t>& at)
{
    std::vector<std::string> out;
    for (std::size_t i : at) {
        out.push_back(chart[i].code);
    }
    return out;
}

} // namespace

TEST(ChartSearch, DigitsFromTheFirstDigitLettersFromTheStart)
{
    std::vector<ThreadEntry> chart;
    for (const char* code :
        {"1801", "S1802", "2180", "s1803", "S1", "Gold", "Madeira", "18", "180a"}) {
        chart.push_back({0, code, ""});
    }
    const struct
    {
        const char* typed;
        std::vector<std::string> shown;
    } cases[] = {
        {"18", {"1801", "S1802", "s1803", "18", "180a"}},
        {"  18 ", {"1801", "S1802", "s1803", "18", "180a"}},
        {"1801", {"1801"}},
        {"180a", {}}, // upper-cased key, codes as they are
        {"s1", {"S1802", "S1"}},
        {"S18", {"S1802"}},
        {"go", {}}, // "GO" does not begin "Gold"
        {"G", {"Gold"}},
        {"", {"1801", "S1802", "2180", "s1803", "S1", "Gold", "Madeira", "18", "180a"}},
        {"   ", {"1801", "S1802", "2180", "s1803", "S1", "Gold", "Madeira", "18", "180a"}},
        {"9", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codesAt(chart, hoop::searchChart(chart, c.typed)), c.shown)
            << '"' << c.typed << '"';
    }
    // Codes without a digit never match digits.
    EXPECT_FALSE(hoop::codeMatches("Gold", "1"));
}

TEST(ColourMatch, ScoresByMeanDistanceAndSpread)
{
    const std::uint32_t grey = rgb(100, 100, 100);
    const struct
    {
        std::uint32_t color;
        int score;
    } cases[] = {
        {rgb(100, 100, 100), 4}, // exact: 0 + 4
        {rgb(110, 100, 100), 4}, // 3 + 1 (spread 10): ties with the exact colour
        {rgb(112, 100, 100), 6}, // 4 + 2 (spread 12)
        {rgb(105, 100, 100), 5}, // 1 + 4 (spread 5): worse than 10 away
        {rgb(109, 100, 100), 7}, // 3 + 4 (spread 9)
        {rgb(115, 100, 100), 8}, // 5 + 3
        {rgb(120, 100, 100), 10}, // 6 + 4
        {rgb(125, 100, 100), 13}, // 8 + 5
        {rgb(110, 110, 110), 14}, // 10 + 4 (spread 0)
        {rgb(90, 110, 100), 7}, // 6 + 1 (spread 10)
        {rgb(0, 0, 0), 104}, // 100 + 4
        {rgb(255, 255, 255), 159}, // 155 + 4
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hoop::matchScore(grey, c.color), c.score) << std::hex << c.color;
    }
    EXPECT_EQ(hoop::matchScore(rgb(0, 0, 0), rgb(255, 255, 255)), 259);
    EXPECT_EQ(hoop::matchScore(rgb(0, 0, 0), rgb(255, 0, 0)), 90); // 85 + 5
}

TEST(ColourMatch, OrdersByScoreThenCodeThenColourText)
{
    const std::vector<ThreadEntry> chart = {
        {rgb(0, 0, 0), "black", ""}, {rgb(110, 100, 100), "b2", ""}, // 004
        {rgb(100, 100, 100), "B1", ""}, // 004
        {rgb(112, 100, 100), "a", ""}, // 006
        {rgb(100, 100, 100), "b1", ""}, // 004, same code text as "B1" but for case
    };
    const std::vector<std::size_t> order = hoop::matchChart(chart, rgb(100, 100, 100));
    EXPECT_EQ(codesAt(chart, order), (std::vector<std::string>{"B1", "b1", "b2", "a", "black"}));
    EXPECT_EQ(hoop::matchKey(4, chart[2]), "004,B1,6579300");
    EXPECT_TRUE(hoop::matchChart({}, 0).empty());

    // A comparison given by the caller decides the order of equal scores.
    const auto reversed = [](const std::string& a, const std::string& b) {
        return hoop::compareIgnoringAsciiCase(b.substr(0, 3), a.substr(0, 3)) != 0
            ? hoop::compareIgnoringAsciiCase(a, b)
            : -hoop::compareIgnoringAsciiCase(a, b);
    };
    EXPECT_EQ(codesAt(chart, hoop::matchChart(chart, rgb(100, 100, 100), reversed)),
        (std::vector<std::string>{"b2", "B1", "b1", "a", "black"}));
}
