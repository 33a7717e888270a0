// Reading thread charts: fields, quotes, colours, encodings, and a bad line that keeps the
// chart loaded before.
#include "app/colour/ThreadChart.h"
#include "model/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hoop::ThreadEntry;

std::vector<std::uint8_t> bytesOf(const std::string& s)
{
    return {s.begin(), s.end()};
}

std::string utf16le(const std::u16string& s)
{
    std::string out = "\xFF\xFE";
    for (char16_t c : s) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out;
}

std::string utf16be(const std::u16string& s)
{
    std::string out = "\xFE\xFF";
    for (char16_t c : s) {
        out += static_cast<char>(c >> 8);
        out += static_cast<char>(c & 0xFF);
    }
    return out;
}

constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return r | g << 8 | b << 16;
}

} // namespace

TEST(ThreadChart, ReadsCodesAndColours)
{
    const struct
    {
        const char* name;
        std::string file;
        std::vector<ThreadEntry> expected;
    } cases[] = {
        {"plain line", "1801,Red,,,255,0,0\n", {{rgb(255, 0, 0), "1801", "Red"}}},
        {"spaces belong to the code, not the colour", " 1801 ,x,,, 12 ,\t34, 56\n",
            {{rgb(12, 34, 56), " 1801 ", "x"}}},
        {"quoted field with a doubled quote and a comma", "\"A,\"\"B\"\"\",\"n\",,,1,2,3",
            {{rgb(1, 2, 3), "A,\"B\"", "n"}}},
        {"only the low 8 bits count", "c,,,,256,511,-1\n", {{rgb(0, 255, 255), "c", ""}}},
        {"six fields are black", "c,n,1,2,3,4\n", {{0, "c", "n"}}},
        {"one field is black", "S1802\n", {{0, "S1802", ""}}},
        {"further fields are ignored", "c,,,,1,2,3,x,y\n", {{rgb(1, 2, 3), "c", ""}}},
        {"blank lines are skipped; CR LF, LF and CR end lines",
            "a,,,,1,1,1\r\n\r\n  \nb,,,,2,2,2\rc,,,,3,3,3",
            {{rgb(1, 1, 1), "a", ""}, {rgb(2, 2, 2), "b", ""}, {rgb(3, 3, 3), "c", ""}}},
        {"UTF-8 after a byte-order mark",
            "\xEF\xBB\xBF"
            "金色,,,,1,2,3\n",
            {{rgb(1, 2, 3), "金色", ""}}},
        {"UTF-16 LE", utf16le(u"金色,,,,1,2,3\r\n"), {{rgb(1, 2, 3), "金色", ""}}},
        {"UTF-16 BE", utf16be(u"金色,,,,1,2,3\r\n"), {{rgb(1, 2, 3), "金色", ""}}},
        {"code page without a mark", hoop::CodePage("GBK").fromUtf8("金色,线,,,1,2,3\n"),
            {{rgb(1, 2, 3), "金色", "线"}}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        std::vector<ThreadEntry> chart;
        const hoop::Status s = hoop::parseThreadChart(bytesOf(c.file), "GBK", chart);
        EXPECT_TRUE(s) << c.name << ": " << s.message;
        EXPECT_EQ(chart, c.expected) << c.name;
    }
}

TEST(ThreadChart, ABadColourNamesTheLineAndKeepsTheChartBefore)
{
    const std::vector<ThreadEntry> before = {{7, "kept", ""}};
    const struct
    {
        const char* file;
        const char* says;
    } cases[] = {
        {"a,,,,1,2,3\nb,,,,x,0,0\n", "line 2: the red value \"x\""},
        {"a,,,,1,2,3\n\nb,,,,1,,0\n", "line 3: the green value \"\""},
        {"b,,,,1,2,99999999999\n", "line 1: the blue value"},
        {"b,,,,1,2,3 4\n", "line 1: the blue value"},
        {"b,,,,0x10,2,3\n", "line 1: the red value"},
    };
    for (const auto& c : cases) {
        std::vector<ThreadEntry> chart = before;
        const hoop::Status s = hoop::parseThreadChart(bytesOf(c.file), "GBK", chart);
        EXPECT_EQ(s.code, hoop::Status::Code::BadData) << c.file;
        EXPECT_NE(s.message.find(c.says), std::string::npos) << s.message;
        EXPECT_EQ(chart, before) << c.file;
    }
}

// Binary data and giant fields are refused at the first line at fault, before a window would
// have to show them.
TEST(ThreadChart, BinaryDataAndGiantFieldsAreRefusedByLine)
{
    using namespace std::string_literals;
    const std::vector<ThreadEntry> before = {{7, "kept", ""}};
    const std::string longCode(hoop::kMaxChartField + 1, '7');
    const std::string fine = "a,,,,1,2,3\n";
    const struct
    {
        const char* name;
        std::string file;
        const char* says;
    } cases[] = {
        {"a NUL byte", fine + "b\0c,,,,1,2,3\n"s, "line 2: a NUL byte"},
        {"a NUL in UTF-16", utf16le(u"a,,,,1,2,3\r\nb\0"s), "line 2: a NUL byte"},
        {"not GBK", fine + fine + "\xFF\xFF,,,,1,2,3\n", "line 3: bytes that are not GBK text"},
        {"not UTF-8 after its mark", "\xEF\xBB\xBF" + fine + "\xC3(,,,,1,2,3\n",
            "line 2: bytes that are not UTF-8 text"},
        {"a lone UTF-16 surrogate",
            utf16le(u"a\r\n")
                + "\x00\xD8"
                  "b\0"s,
            "line 2: bytes that are not UTF-16LE text"},
        {"a code field too long", fine + longCode + ",,,,1,2,3\n", "line 2: field 1 is longer"},
        {"a name field too long", "c,\"" + longCode + "\",,,1,2,3\n", "line 1: field 2 is longer"},
        {"a line too long", std::string(hoop::kMaxChartLine + 1, ','),
            "line 1: the line is longer"},
    };
    for (const auto& c : cases) {
        std::vector<ThreadEntry> chart = before;
        const hoop::Status s = hoop::parseThreadChart(bytesOf(c.file), "GBK", chart);
        EXPECT_EQ(s.code, hoop::Status::Code::BadData) << c.name;
        EXPECT_NE(s.message.find(c.says), std::string::npos) << c.name << ": " << s.message;
        EXPECT_EQ(chart, before) << c.name;
    }
    // The longest field allowed still reads.
    std::vector<ThreadEntry> chart;
    const std::string longest(hoop::kMaxChartField, '7');
    ASSERT_TRUE(hoop::parseThreadChart(bytesOf(longest + ",,,,1,2,3\n"), "GBK", chart));
    EXPECT_EQ(chart.front().code, longest);
}

TEST(ThreadChart, ShippedChartsAllRead)
{
    int charts = 0;
    for (const char* name :
        {"Brother PEC", "Husqvarna HUS", "Husqvarna SHV", "Janome JEF", "Janome SEW"}) {
        std::vector<ThreadEntry> chart;
        const std::string path = std::string(HOOP_DATA_DIR) + "/threadcharts/" + name + ".tch";
        ASSERT_TRUE(hoop::loadThreadChart(path, "GBK", chart)) << path;
        EXPECT_GT(chart.size(), 20u) << name;
        for (const ThreadEntry& e : chart) {
            EXPECT_FALSE(e.code.empty()) << name;
            EXPECT_FALSE(e.name.empty()) << name << " " << e.code;
        }
        ++charts;
    }
    EXPECT_EQ(charts, 5);
    // Brother's first thread, as the source table gives it.
    std::vector<ThreadEntry> pec;
    ASSERT_TRUE(hoop::loadThreadChart(
        std::string(HOOP_DATA_DIR) + "/threadcharts/Brother PEC.tch", "GBK", pec));
    EXPECT_EQ(pec.front(), (ThreadEntry{rgb(14, 31, 124), "1", "Prussian Blue"}));
}
