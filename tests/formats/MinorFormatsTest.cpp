// The formats with one documented reader each (PHB, PHC, CSD, INB, EMD, MAX, NEW, SPX, STC,
// BRO) read from small files built here after their documented layouts: every command each
// reader knows, what it tolerates, and the bad inputs it refuses. CSD files are scrambled with
// the cipher the reader undoes, which is itself checked against values worked out by hand.
#include "formats/DesignLoad.h"
#include "formats/StitchFormat.h"
#include "formats/readers/CsdCipher.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hoop {
namespace {

using Bytes = std::vector<std::uint8_t>;
using K = StitchKind;

void put16(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
Bytes set16(Bytes b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    return b;
}
Bytes set32(Bytes b, std::size_t at, std::uint32_t v)
{
    return set16(set16(std::move(b), at, v & 0xFFFF), at + 2, v >> 16);
}
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Bytes zeros(std::size_t n)
{
    return Bytes(n, 0);
}

// A PEC stitch list: a jump (12-bit steps flagged 0x10), a 7-bit stitch, a trim (a 12-bit step
// flagged 0x20 and a 7-bit one), a colour change, a stitch, the end.
const Bytes kPecList = {
    0x9F, 0xFD, 0x9F, 0xF2, 0x05, 0x7E, 0xA1, 0x2C, 0x00, 0xFE, 0xB0, 0x02, 0x40, 0x01, 0xFF, 0x00};
const std::vector<StitchRecord> kPecRecords = {{-3, -14, K::Jump}, {2, -16, K::Stitch},
    {302, -16, K::Trim}, {302, -16, K::Color}, {238, -15, K::Stitch}, {238, -15, K::End}};

// The records most built files below encode, each in its format's way: a stitch, a stitch with
// both steps negative (the file's y pointing up), a jump, a colour change, a stitch, the end.
const std::vector<StitchRecord> kRecords = {{10, -20, K::Stitch}, {7, -15, K::Stitch},
    {57, -115, K::Jump}, {57, -115, K::Color}, {58, -116, K::Stitch}, {58, -116, K::End}};

// PHB: the colour list at 0x71, then a chain of three sections; the last holds the PEC list.
struct PhbOffsets
{
    std::size_t firstSection;
    std::size_t lastSection;
};
Bytes phbFile(const Bytes& colors, const Bytes& list, PhbOffsets* offsets = nullptr)
{
    Bytes b = {'#', 'P', 'H', 'B', '0', '0', '0', '3'};
    b.resize(0x71, 0);
    put16(b, static_cast<std::uint32_t>(colors.size()));
    b = b + colors;
    const std::size_t first = b.size();
    b = set32(b, 0x54, static_cast<std::uint32_t>(first - 0x52));
    put32(b, 10); // the next section starts 10 + 2 bytes on
    b = b + zeros(8);
    put32(b, 8);
    b = b + zeros(4);
    const std::size_t last = b.size();
    b = b + zeros(14);
    b.push_back(static_cast<std::uint8_t>(colors.size()));
    b = b + colors + zeros(21) + list;
    if (offsets != nullptr) {
        *offsets = {first, last};
    }
    return b;
}

// PHC: the colour list at 0x4D and thumbnails, then the stitch data the header points to.
Bytes phcFile(const Bytes& colors, const Bytes& list)
{
    Bytes b(0x4D, 0);
    put16(b, static_cast<std::uint32_t>(colors.size()));
    b = b + colors + zeros(12);
    b[0x2B] = 0x10;
    b = set16(b, 0x30, static_cast<std::uint32_t>(b.size() - 0x10));
    put16(b, 4);
    b = b + zeros(4);
    put32(b, 6);
    b = b + zeros(6) + zeros(10);
    b.push_back(static_cast<std::uint8_t>(colors.size()));
    return b + colors + zeros(0x1D) + list;
}

// CSD: the identifier, 16 colours (RGB i*16, 255-i, i), 2 bytes, a colour order, the records;
// everything after the identifier scrambled as the cipher of the identifier does it.
constexpr std::array<std::uint8_t, 8> kFixedKey = {0x7C, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
constexpr std::array<std::uint8_t, 8> kScrambledKey = {0x21, 0x35, 0x00, 0, 0, 0, 0, 0};

Bytes csdFile(const std::array<std::uint8_t, 8>& key, const Bytes& records)
{
    Bytes b(key.begin(), key.end());
    for (int i = 0; i < 16; ++i) {
        b = b
            + Bytes{static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i),
                static_cast<std::uint8_t>(i)};
    }
    b = b + zeros(2) + Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14} + records;
    const CsdCipher cipher{std::span<const std::uint8_t, 8>(key)};
    for (std::size_t at = key.size(); at < b.size(); ++at) {
        b[at] = cipher.encode(at, b[at]);
    }
    return b;
}
// Control, |dy|, |dx|: the records of kRecords, then bytes past the end command.
const Bytes kCsdRecords
    = {0x00, 20, 10, 0x60, 5, 3, 0x01, 100, 50, 0x0C, 0, 0, 0x00, 1, 1, 0xF8, 0, 0, 0x00, 9, 9};
const std::vector<StitchRecord> kCsdRecordsRead = {{10, -20, K::Stitch}, {7, -15, K::Stitch},
    {57, -115, K::Trim}, {57, -115, K::Color}, {58, -116, K::Stitch}, {58, -116, K::End}};

// |dx|, |dy|, control (INB and NEW, their y pointing up; 0x40 and 0x20 make the steps negative).
Bytes inbFile(const Bytes& records)
{
    return zeros(0x2000) + records;
}
const Bytes kInbRecords
    = {10, 20, 0x00, 3, 5, 0x60, 50, 100, 0x02, 0, 0, 0x01, 1, 1, 0x00, 0, 0, 0x04};

Bytes newFile(const Bytes& records)
{
    return Bytes{5, 0} + records;
}
// The NEW records, a skipped control (04) before the last stitch.
const Bytes kNewRecords
    = {10, 20, 0x00, 3, 5, 0x60, 50, 100, 0x01, 0, 0, 0x02, 9, 9, 0x04, 1, 1, 0x00, 0, 0, 0x11};

// Signed dx, signed dy (pointing up), control.
Bytes stcFile(const Bytes& records)
{
    Bytes b = {'D', 'E', 'S', 'I', 'G', 'N', ':', ' ', 'T', 'E', 'S', 'T'};
    b.resize(0x28, ' ');
    return b + records;
}
const Bytes kStcRecords
    = {10, 20, 0x01, 0xFD, 0xFB, 0x01, 50, 100, 0x00, 0, 0, 0x05, 1, 1, 0x01, 0, 0, 0x19};

// Signed bytes (y pointing up) and 80-escaped commands.
Bytes emdFile(const Bytes& records)
{
    return zeros(0x30) + records;
}
const Bytes kEmdRecords
    = {10, 20, 0xFD, 0xFB, 0x80, 0x80, 50, 100, 0x80, 0x2A, 0x80, 0x7D, 1, 1, 0x80, 0xFD};

Bytes broFile(const Bytes& records)
{
    return zeros(0x100) + records;
}
const Bytes kBroRecords = {10, 20, 0xFD, 0xFB, 0x80, 0x00, 0x03, 50, 0, 100, 0, 0x80, 0x00, 0xE2, 0,
    0, 0, 0, 0x80, 0x00, 0x00, 1, 1, 0x80, 0x00, 0x02};

// 9-byte records: 2 bytes, dx and dy (i16, y pointing down), control, 2 bytes.
Bytes spxRecord(int dx, int dy, std::uint8_t control)
{
    Bytes b = {0xAA, 0xBB};
    put16(b, static_cast<std::uint32_t>(dx) & 0xFFFF);
    put16(b, static_cast<std::uint32_t>(dy) & 0xFFFF);
    return b + Bytes{control, 0xCC, 0xDD};
}
Bytes spxFile(const Bytes& records)
{
    return zeros(0x11E) + records;
}

// Absolute 24-bit positions (y pointing down), 8 bytes a stitch after a u32 count at 0xD5.
Bytes maxFile(const std::vector<std::pair<std::int32_t, std::int32_t>>& points)
{
    Bytes b(0xD5, 0);
    put32(b, static_cast<std::uint32_t>(points.size()));
    for (const auto& [x, y] : points) {
        for (const std::int32_t v : {x, y}) {
            const auto u = static_cast<std::uint32_t>(v);
            b = b
                + Bytes{static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                    static_cast<std::uint8_t>(u >> 16), 0x00};
        }
    }
    return b;
}

PatternThread thread(std::uint32_t rgb, std::string name = "", std::string brand = "")
{
    return {((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16), std::move(name), "",
        std::move(brand)};
}
const PatternThread kUltramarine = thread(0x0B3D91, "Ultramarine", "Brother");
const PatternThread kPecRed = thread(0xED171F, "Red", "Brother");

std::vector<PatternThread> csdThreads()
{
    std::vector<PatternThread> out;
    for (std::uint32_t i = 0; i < 16; ++i) {
        out.push_back(thread((i * 16) << 16 | (255 - i) << 8 | i));
    }
    return out;
}

struct BuiltCase
{
    const char* name;
    const char* fileName;
    Bytes bytes;
    std::vector<StitchRecord> records;
    std::vector<PatternThread> threads = {};
    double unitMm = 0.1;
};

std::vector<BuiltCase> builtCases()
{
    return {
        {"phb_section_chain_to_the_pec_list", "a.phb", phbFile({21, 5}, kPecList), kPecRecords,
            {kUltramarine, kPecRed}},
        {"phc_stitch_data_to_the_pec_list", "a.phc", phcFile({5, 21}, kPecList), kPecRecords,
            {kPecRed, kUltramarine}},
        {"csd_fixed_key", "a.csd", csdFile(kFixedKey, kCsdRecords), kCsdRecordsRead, csdThreads()},
        {"csd_scrambled_key", "a.csd", csdFile(kScrambledKey, kCsdRecords), kCsdRecordsRead,
            csdThreads()},
        {"inb_stitch_jump_colour_end", "a.inb", inbFile(kInbRecords), kRecords},
        // A control INB does not know ends the reading; the records before it stay.
        {"inb_unknown_control", "a.inb", inbFile({10, 20, 0x00, 1, 1, 0x08, 1, 1, 0x00}),
            {{10, -20, K::Stitch}}},
        {"new_stitch_jump_colour_end", "a.new", newFile(kNewRecords), kRecords},
        {"stc_stitch_jump_needle_end", "a.stc", stcFile(kStcRecords), kRecords},
        {"emd_escaped_commands", "a.emd", emdFile(kEmdRecords), kRecords},
        {"emd_trims_and_a_cut_jump", "a.emd",
            emdFile({1, 1, 0x80, 0xAD, 0x80, 0x90, 0x80, 0x80, 5}),
            {{1, -1, K::Stitch}, {1, -1, K::Trim}, {1, -1, K::Trim}}},
        {"bro_escaped_commands", "a.bro", broFile(kBroRecords), kRecords},
        {"bro_unknown_command", "a.bro", broFile({1, 1, 0x80, 0x00, 0x55, 1, 1}),
            {{1, -1, K::Stitch}}},
        {"spx_stitch_jumps_and_a_skipped_record", "a.spx",
            spxFile(spxRecord(10, -20, 0x00) + spxRecord(-3, 5, 0x00) + spxRecord(50, -100, 0xA0)
                + spxRecord(100, 100, 0x55) + spxRecord(1, -1, 0xF6) + Bytes{0xAA, 0xBB, 1}),
            {{10, -20, K::Stitch}, {7, -15, K::Stitch}, {57, -115, K::Jump}, {58, -116, K::Jump}}},
        {"max_absolute_24_bit_positions", "a.max",
            maxFile({{100, -200}, {-5, 7}, {8388607, -8388608}}),
            {{100, -200, K::Stitch}, {-5, 7, K::Stitch}, {8388607, -8388608, K::Stitch}}, {},
            0.1235},
    };
}

class MinorFormatTest : public ::testing::TestWithParam<BuiltCase>
{
};

TEST_P(MinorFormatTest, ReadsRecordsThreadsAndUnit)
{
    const BuiltCase& c = GetParam();
    StitchPattern pattern;
    const Status status = readPattern(c.bytes, c.fileName, pattern);
    ASSERT_TRUE(status) << status.message;
    EXPECT_EQ(pattern.records, c.records);
    EXPECT_DOUBLE_EQ(pattern.unitMm, c.unitMm);
    ASSERT_EQ(pattern.threads.size(), c.threads.size());
    for (std::size_t i = 0; i < c.threads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pattern.threads[i].color, c.threads[i].color);
        EXPECT_EQ(pattern.threads[i].name, c.threads[i].name);
        EXPECT_EQ(pattern.threads[i].brand, c.threads[i].brand);
    }
}

INSTANTIATE_TEST_SUITE_P(Built, MinorFormatTest, ::testing::ValuesIn(builtCases()),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase
{
    const char* name;
    const char* fileName;
    Bytes bytes;
    Status::Code code;
};

std::vector<BadCase> badCases()
{
    PhbOffsets phb{};
    const Bytes phbBytes = phbFile({21}, kPecList, &phb);
    const Bytes phcBytes = phcFile({21}, kPecList);
    const std::size_t phcData = 0x10 + phcBytes[0x30] + (std::size_t{phcBytes[0x31]} << 8);
    return {
        {"phb_shorter_than_its_colour_count", "a.phb", zeros(0x72), Status::Code::TooShort},
        {"phb_colour_count_past_the_end", "a.phb", set16(phbBytes, 0x71, 0xFFFF),
            Status::Code::Truncated},
        {"phb_first_section_past_the_end", "a.phb", set32(phbBytes, 0x54, 0xFFFFFFF0),
            Status::Code::BadData},
        {"phb_section_length_past_the_end", "a.phb", set32(phbBytes, phb.firstSection, 0xFFFFFFFF),
            Status::Code::BadData},
        {"phb_list_colours_past_the_end", "a.phb",
            Bytes(phbBytes.begin(),
                phbBytes.begin() + static_cast<std::ptrdiff_t>(phb.lastSection + 16)),
            Status::Code::BadData},
        {"phc_shorter_than_its_colour_count", "a.phc", zeros(0x4E), Status::Code::TooShort},
        {"phc_colour_count_past_the_end", "a.phc", set16(phcBytes, 0x4D, 0x8000),
            Status::Code::Truncated},
        {"phc_stitch_data_past_the_end", "a.phc", set16(phcBytes, 0x30, 0xFFFF),
            Status::Code::BadData},
        {"phc_part_extents_past_the_end", "a.phc", set32(phcBytes, phcData + 6, 0xFFFFFFFF),
            Status::Code::BadData},
        {"csd_shorter_than_its_colours", "a.csd", zeros(60), Status::Code::TooShort},
        {"inb_shorter_than_its_header", "a.inb", zeros(0x1FFF), Status::Code::TooShort},
        {"emd_shorter_than_its_header", "a.emd", zeros(0x2F), Status::Code::TooShort},
        {"bro_shorter_than_its_header", "a.bro", zeros(0xFF), Status::Code::TooShort},
        {"stc_shorter_than_its_header", "a.stc", zeros(0x27), Status::Code::TooShort},
        {"spx_shorter_than_its_header", "a.spx", zeros(0x11D), Status::Code::TooShort},
        {"spx_speex_audio", "a.spx", Bytes{'O', 'g', 'g', 'S'} + zeros(0x200),
            Status::Code::BadData},
        {"new_of_one_byte", "a.new", zeros(1), Status::Code::TooShort},
        {"max_shorter_than_its_count", "a.max", zeros(0xD8), Status::Code::TooShort},
        {"max_count_past_the_end", "a.max", set32(maxFile({{1, 2}}), 0xD5, 0x40000000),
            Status::Code::Truncated},
    };
}

class MinorFormatBadInputTest : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(MinorFormatBadInputTest, IsRefusedWithItsReason)
{
    const BadCase& c = GetParam();
    StitchPattern pattern;
    const Status status = readPattern(c.bytes, c.fileName, pattern);
    EXPECT_EQ(status.code, c.code) << status.message;
    EXPECT_FALSE(status.message.empty());
    EXPECT_TRUE(pattern.records.empty());
}

INSTANTIATE_TEST_SUITE_P(Bad, MinorFormatBadInputTest, ::testing::ValuesIn(badCases()),
    [](const auto& info) { return std::string(info.param.name); });

// The cipher against values worked out by hand from its description, for both kinds of key
// and offsets on each kind of page boundary.
TEST(CsdCipherTest, DecodesAsDescribed)
{
    struct Known
    {
        std::array<std::uint8_t, 8> key;
        std::size_t offset;
        std::uint8_t byte;
        std::uint8_t plain;
    };
    constexpr std::array<std::uint8_t, 8> fixed = {0x7C, 0, 0xC3, 0, 0, 0, 0, 0};
    constexpr std::array<std::uint8_t, 8> scrambled = {0x21, 0, 0, 0, 0, 0, 0, 0};
    const Known known[] = {
        {fixed, 0x8, 0x00, 0x57},
        {fixed, 0x9, 0xFF, 0x3A},
        {fixed, 0x48, 0x5A, 0xFC},
        {fixed, 0x100, 0x12, 0xCB},
        {fixed, 0x405, 0x9A, 0x5E},
        {scrambled, 0x8, 0x00, 0x10},
        {scrambled, 0x9, 0xFF, 0x55},
        {scrambled, 0x48, 0x5A, 0xAB},
        {scrambled, 0x100, 0x12, 0xD4},
        {scrambled, 0x101, 0x34, 0xB9},
        {scrambled, 0x200, 0x56, 0x71},
        {scrambled, 0x2FF, 0x78, 0xF3},
        {scrambled, 0x405, 0x9A, 0xAB},
    };
    for (const Known& k : known) {
        SCOPED_TRACE(k.offset);
        const CsdCipher cipher{std::span<const std::uint8_t, 8>(k.key)};
        EXPECT_EQ(cipher.decode(k.offset, k.byte), k.plain);
        EXPECT_EQ(cipher.encode(k.offset, k.plain), k.byte);
    }
}

} // namespace
} // namespace hoop
