// The home-machine formats (PES, PEC, JEF, SEW, XXX, EXP) read from small files built after
// their documented layouts (HomeFiles.h): the variants the generated fixtures do not show (PES
// versions 1, 5 and 6 with their thread tables, PEC's 12-bit moves and flags, JEF and SEW colour
// changes, Melco's jump codes) and the bad inputs each reader refuses or tolerates.
#include "formats/DesignLoad.h"
#include "formats/HomeFiles.h"
#include "formats/StitchFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hoop {
namespace {

using namespace test;
using K = StitchKind;

// A PEC stitch list showing every kind of record: the opening jump, 7-bit and 12-bit steps
// (mixed in one record), the trim and jump flags, a colour change, the end.
Bytes pecStitches()
{
    return longStep(-3, 0x10) + longStep(-14, 0x10) + shortStep(5) + shortStep(-2) + longStep(300)
        + longStep(-300) + longStep(-2048, 0x20) + shortStep(63) + shortStep(0)
        + longStep(2047, 0x10) + kPecColorChange + shortStep(-64) + shortStep(1) + kPecEnd;
}
const std::vector<StitchRecord> kPecRecords = {{-3, -14, K::Jump}, {2, -16, K::Stitch},
    {302, -316, K::Stitch}, {-1746, -253, K::Trim}, {-1746, 1794, K::Jump}, {-1746, 1794, K::Color},
    {-1810, 1795, K::Stitch}, {-1810, 1795, K::End}};

struct BuiltCase
{
    const char* name;
    const char* fileName;
    Bytes bytes;
    std::vector<StitchRecord> records;
    std::vector<PatternThread> threads; // compared by colour, name, code and brand
};

PatternThread thread(std::uint32_t rgb, std::string name, std::string code, std::string brand)
{
    return {((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16), std::move(name),
        std::move(code), std::move(brand)};
}

const PatternThread kUltramarine = thread(0x0B3D91, "Ultramarine", "", "Brother");
const PatternThread kPecRed = thread(0xED171F, "Red", "", "Brother");
const PatternThread kMadeira = thread(0x12AB34, "Light Blue", "1132", "Madeira Rayon");
const PatternThread kRose = thread(0xF0A0B0, "Ros\xC3\xA9", "1117", "Isacord 40");

// Escaped steps showing Janome's commands: a trim (a jump of no length), a jump, a colour
// change and the two-byte end, followed by bytes that are not read (JEF+ keeps details there).
Bytes janomeSteps()
{
    return step(10, 20) + command(0x02) + command(0x02, 100, -50) + step(-1, -2) + command(0x01)
        + step(3, 4) + Bytes{0x80, 0x10} + Bytes{'J', 'A', 'N', 'O', 'M', 'E'};
}
const std::vector<StitchRecord> kJanomeRecords
    = {{10, 20, K::Stitch}, {10, 20, K::Trim}, {110, -30, K::Jump}, {109, -32, K::Stitch},
        {109, -32, K::Color}, {112, -28, K::Stitch}, {112, -28, K::End}};

std::vector<BuiltCase> builtCases()
{
    const std::vector<PesThread> table = {{"1132", 0x12AB34, "Light Blue", "Madeira Rayon"},
        {"1117", 0xF0A0B0, "Ros\xE9", "Isacord 40"}};
    const Bytes xxxRecords = step(10, 20) + Bytes{0x7D, 0xE8, 0x03, 0x0C, 0xFE}
        + Bytes{0x7F, 0x03, 0, 0} + Bytes{0x7F, 0x08, 0, 0} + step(-5, 5)
        + Bytes{0x7F, 0x7F, 0x02, 0x14};
    return {
        {"pec_long_moves_flags_and_colour_change", "a.pec", pecFile({21, 5}, pecStitches()),
            kPecRecords, {kUltramarine, kPecRed}},
        // Only the thumbnails are found through the stitch block's length: a length that lies
        // changes nothing.
        {"pec_stitch_block_length_past_the_end", "a.pec", pecFile({21}, pecStitches(), 0xFFFFFF),
            kPecRecords, {kUltramarine}},
        {"pec_stitch_block_length_zero", "a.pec", pecFile({21}, pecStitches(), 0), kPecRecords,
            {kUltramarine}},
        {"pec_list_cut_inside_a_record", "a.pec",
            pecFile({21}, longStep(-3, 0x10) + longStep(-14, 0x10) + shortStep(5)),
            {{-3, -14, K::Jump}}, {kUltramarine}},
        {"pes_version1_palette_colours", "a.pes",
            pesFile("0001", {}, pecSection({21, 5}, pecStitches())), kPecRecords,
            {kUltramarine, kPecRed}},
        {"pes_version6_thread_table", "a.pes",
            pesFile("0060", table, pecSection({21, 5}, pecStitches())), kPecRecords,
            {kMadeira, kRose}},
        {"pes_version9_thread_table_after_the_hoop_name", "a.pes",
            pesFile("0090", table, pecSection({21, 5}, pecStitches())), kPecRecords,
            {kMadeira, kRose}},
        // Brother lists each thread once, in the order the palette indices first appear.
        {"pes_version5_thread_table_of_distinct_threads", "a.pes",
            pesFile("0050", table, pecSection({21, 5, 21}, pecStitches())), kPecRecords,
            {kMadeira, kRose, kMadeira}},
        {"pes_version5_table_shorter_than_its_indices", "a.pes",
            pesFile("0050", {table[0]}, pecSection({21, 5, 21}, pecStitches())), kPecRecords,
            {kMadeira, kPecRed, kMadeira}},
        // Fill patterns of unknown size come before the table: the PEC palette names the colours.
        {"pes_version6_table_behind_fill_patterns", "a.pes",
            pesFile("0060", table, pecSection({21, 5}, pecStitches()), 1), kPecRecords,
            {kUltramarine, kPecRed}},
        {"jef_colour_change_trim_and_end", "a.jef", jefFile({29, 30}, janomeSteps()),
            kJanomeRecords,
            {thread(0x386A91, "Slate Blue", "231", "Janome"),
                thread(0x071650, "Navy Blue", "232", "Janome")}},
        {"sew_colour_change_trim_and_end", "a.sew", sewFile({1, 2}, janomeSteps()), kJanomeRecords,
            {thread(0x000000, "Black", "002", "Janome"),
                thread(0xFFFFFF, "White", "001", "Janome")}},
        // Janome's older extension for JEF files.
        {"sow_is_jef", "A.SOW", jefFile({29}, janomeSteps()), kJanomeRecords,
            {thread(0x386A91, "Slate Blue", "231", "Janome")}},
        {"jpx_picture_then_stitches", "a.jpx", jpxFile(janomeSteps()), kJanomeRecords, {}},
        {"xxx_long_jump_trim_colour_and_rgb_table", "a.xxx",
            xxxFile(xxxRecords, {0x112233, 0x445566}),
            {{10, 20, K::Stitch}, {1010, 520, K::Jump}, {1010, 520, K::Trim}, {1010, 520, K::Color},
                {1005, 525, K::Stitch}, {1005, 525, K::End}},
            {thread(0x112233, "", "", ""), thread(0x445566, "", "", "")}},
        // Melco: 80 02 and 80 04 jump, 80 80 trims without moving, odd codes change colour
        // (with their step).
        {"exp_jump_trim_and_colour_codes", "a.exp",
            step(10, 20) + command(0x02, 5, 5) + command(0x04, -5, 0) + command(0x80, 7, 0)
                + command(0x01, 0, 10) + step(1, 1) + command(0x03) + step(-1, -1),
            {{10, 20, K::Stitch}, {15, 25, K::Jump}, {10, 25, K::Jump}, {10, 25, K::Trim},
                {10, 35, K::Color}, {11, 36, K::Stitch}, {11, 36, K::Color}, {10, 35, K::Stitch}},
            {}},
    };
}

class HomeFormatTest : public ::testing::TestWithParam<BuiltCase>
{
};

TEST_P(HomeFormatTest, ReadsRecordsAndThreads)
{
    const BuiltCase& c = GetParam();
    StitchPattern pattern;
    const Status status = readPattern(c.bytes, c.fileName, pattern);
    ASSERT_TRUE(status) << status.message;
    EXPECT_EQ(pattern.records, c.records);
    EXPECT_DOUBLE_EQ(pattern.unitMm, 0.1);
    ASSERT_EQ(pattern.threads.size(), c.threads.size());
    for (std::size_t i = 0; i < c.threads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pattern.threads[i].color, c.threads[i].color);
        EXPECT_EQ(pattern.threads[i].name, c.threads[i].name);
        EXPECT_EQ(pattern.threads[i].code, c.threads[i].code);
        EXPECT_EQ(pattern.threads[i].brand, c.threads[i].brand);
    }
}

INSTANTIATE_TEST_SUITE_P(Built, HomeFormatTest, ::testing::ValuesIn(builtCases()),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase
{
    const char* name;
    const char* fileName;
    Bytes bytes;
    Status::Code code;
};

Bytes patched32(Bytes b, std::size_t at, std::uint32_t v)
{
    home::set32(b, at, v);
    return b;
}

std::vector<BadCase> badCases()
{
    const Bytes pes1 = pesFile("0001", {}, pecSection({21}, pecStitches()));
    const Bytes pes6 = pesFile("0060", {}, pecSection({21}, pecStitches()));
    const std::uint32_t pes6PecAt
        = static_cast<std::uint32_t>(pes6.size() - 528 - pecStitches().size());
    Bytes pes6Count = pes6;
    pes6Count[pes6PecAt - 6] = 0x60; // thread count 60000: far more than the header holds
    pes6Count[pes6PecAt - 5] = 0xEA;
    Bytes pes6String = pes6;
    pes6String[16] = 0xFF; // the design name's length: 0xFF, then a u16 length of 0xFFFF
    pes6String[17] = 0xFF;
    pes6String[18] = 0xFF;
    const Bytes pec = pecFile({21}, pecStitches());
    const Bytes jef = jefFile({29}, janomeSteps());
    Bytes sewCount = sewFile({1}, janomeSteps());
    sewCount[0] = sewCount[1] = 0xFF;
    Bytes xxxCount = xxxFile(step(1, 1) + Bytes{0x7F, 0x7F, 0x02, 0x14}, {0x112233});
    xxxCount[0x27] = 200;
    return {
        {"pes_shorter_than_its_header", "a.pes", Bytes{'#', 'P', 'E', 'S', '0', '0'},
            Status::Code::TooShort},
        {"pes_pec_offset_past_the_end", "a.pes", patched32(pes1, 8, 1000000),
            Status::Code::BadData},
        {"pes_pec_offset_inside_the_header", "a.pes", patched32(pes1, 8, 4), Status::Code::BadData},
        {"pes_pec_section_cut", "a.pes", Bytes(pes1.begin(), pes1.end() - 200),
            Status::Code::Truncated},
        {"pes_thread_count_beyond_the_bytes", "a.pes", pes6Count, Status::Code::BadData},
        {"pes_string_running_into_the_pec_section", "a.pes", pes6String, Status::Code::BadData},
        {"pec_header_cut", "a.pec", Bytes(pec.begin(), pec.begin() + 300), Status::Code::Truncated},
        {"jef_shorter_than_its_header", "a.jef", Bytes(100, 0), Status::Code::TooShort},
        {"jef_stitch_offset_past_the_end", "a.jef", patched32(jef, 0, 100000),
            Status::Code::BadData},
        {"jef_colour_count_beyond_its_list", "a.jef", patched32(jef, 24, 0x40000000),
            Status::Code::BadData},
        {"sew_shorter_than_its_colour_list", "a.sew", Bytes(100, 0), Status::Code::TooShort},
        {"sew_colour_count_beyond_its_list", "a.sew", sewCount, Status::Code::BadData},
        {"jpx_stitch_offset_past_the_end", "a.jpx", patched32(jpxFile(janomeSteps()), 0, 5000),
            Status::Code::BadData},
        {"exp_of_less_than_a_record", "a.exp", Bytes{0x05}, Status::Code::TooShort},
        {"xxx_shorter_than_its_header", "a.xxx", Bytes(100, 0), Status::Code::TooShort},
        {"xxx_colour_count_beyond_the_bytes", "a.xxx", xxxCount, Status::Code::Truncated},
    };
}

class HomeFormatBadInputTest : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(HomeFormatBadInputTest, IsRefusedWithItsReason)
{
    const BadCase& c = GetParam();
    StitchPattern pattern;
    const Status status = readPattern(c.bytes, c.fileName, pattern);
    EXPECT_EQ(status.code, c.code) << status.message;
    EXPECT_FALSE(status.message.empty());
    EXPECT_TRUE(pattern.records.empty());
}

INSTANTIATE_TEST_SUITE_P(Bad, HomeFormatBadInputTest, ::testing::ValuesIn(badCases()),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hoop
