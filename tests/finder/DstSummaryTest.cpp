#include "finder/readers/DstSummary.h"

#include "support/DstBuilder.h"

#include <gtest/gtest.h>

namespace hoop {
namespace {

using test::DstBuilder;

std::vector<std::uint8_t> colorChanges(int records, int trailingBytes)
{
    DstBuilder b;
    for (int i = 0; i < records; ++i) {
        b.colorChange();
    }
    b.raw(std::vector<std::uint8_t>(static_cast<std::size_t>(trailingBytes), 0));
    return b.bytes();
}

struct SizeCase
{
    const char* name;
    std::vector<std::uint8_t> bytes;
    int stitches;
    int colors; // every record is a colour change, so colours = decoded records + 1
};

class DstSummarySize : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(DstSummarySize, CountsFromTheFileSize)
{
    const SizeCase& c = GetParam();
    TDstSummary s;
    const Status status = readDstSummary(c.bytes, s);
    EXPECT_EQ(status.isOk(), c.stitches != 0) << status.message;
    EXPECT_EQ(s.stitches, c.stitches);
    EXPECT_EQ(s.colors, c.colors);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DstSummarySize,
    ::testing::Values(
        // 522 bytes: nothing decoded, all zero.
        SizeCase{"bytes522", std::vector<std::uint8_t>(522, 0xC3), 0, 0},
        // 523 bytes: one record decoded, two stitches reported.
        SizeCase{"bytes523", colorChanges(3, 2), 2, 2},
        // 512 + 3 x 10 bytes decode 7 records; one more byte decodes 8.
        SizeCase{"records10", colorChanges(10, 0), 8, 8},
        SizeCase{"records10plusOne", colorChanges(10, 1), 9, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DstSummary, ColoursSequinsAndSize)
{
    struct Case
    {
        const char* name;
        DstBuilder design;
        TDstSummary expected;
    };
    // k records before tail() are decoded; the finder reports k + 1 stitches.
    const Case cases[] = {
        {"noColourChange", DstBuilder().stitch(10, 0).stitch(0, 10).tail(), {3, 1, 1.0, 1.0, 0}},
        {"threeColourChanges",
            DstBuilder().stitch(1, 0).colorChange().colorChange().colorChange().tail(),
            {5, 4, 0.1, 0.0, 0}},
        {"sequinMode",
            DstBuilder().sequinSwitch().jump(0, 0).jump(0, 0).jump(0, 0).stitch(0, 0).tail(),
            {6, 1, 0.0, 0.0, 3}},
        {"noSequinMode", DstBuilder().jump(0, 0).jump(0, 0).jump(0, 0).stitch(0, 0).tail(),
            {5, 1, 0.0, 0.0, 0}},
        // Right of and below the start: the extent still reaches back to (0, 0).
        {"offToOneSide", DstBuilder().jump(100, -50).stitch(21, -20).tail(), {3, 1, 12.1, 7.0, 0}},
    };
    for (const Case& c : cases) {
        TDstSummary s;
        ASSERT_TRUE(readDstSummary(c.design.bytes(), s)) << c.name;
        EXPECT_EQ(s.stitches, c.expected.stitches) << c.name;
        EXPECT_EQ(s.colors, c.expected.colors) << c.name;
        EXPECT_DOUBLE_EQ(s.width, c.expected.width) << c.name;
        EXPECT_DOUBLE_EQ(s.height, c.expected.height) << c.name;
        EXPECT_EQ(s.sequins, c.expected.sequins) << c.name;
    }
}

// Values read once with an independent decoder (a short Python script over the same bytes).
TEST(DstSummary, RealFile)
{
    TDstSummary s;
    ASSERT_TRUE(ReadDstSummary(HOOP_TEST_DATA "/Star.DST", s));
    EXPECT_EQ(s.stitches, 2565);
    EXPECT_EQ(s.colors, 2);
    EXPECT_DOUBLE_EQ(s.width, 59.1);
    EXPECT_DOUBLE_EQ(s.height, 62.3);
    EXPECT_EQ(s.sequins, 0);
}

TEST(DstSummary, UnreadableFilesGiveZero)
{
    TDstSummary s;
    s.stitches = 7;
    EXPECT_EQ(ReadDstSummary("/nonexistent/a.dst", s).code, Status::Code::NotFound);
    EXPECT_EQ(s.stitches, 0);
    EXPECT_EQ(ReadDstSummary("/", s).code, Status::Code::Unreadable);
}

} // namespace
} // namespace hoop
