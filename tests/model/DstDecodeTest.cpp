/*
 * Checks the pure functions below the DST reader: decoding the three bytes of a record into a
 * step, working out how many records a file of a given size yields, and choosing the default
 * colour for a colour index. The decoder is tested bit by bit from a table and then against the
 * builder that encodes steps for the other tests.
 */
#include "model/DstRecord.h"
#include "model/ThreadPalette.h"
#include "support/DstBuilder.h"

#include <gtest/gtest.h>

using hoop::decodeDstStep;

TEST(DstDecode, EveryMovementBit)
{
    struct Case
    {
        std::uint8_t b0, b1, b2;
        int dx, dy;
    };
    // Each step is the sum of its bits. For 0xA5, 0xA5, 0xA7 the x bits give 1 + 9 + 3 + 27 + 81 =
    // 121, and the y bits give the same.
    const Case cases[] = {
        {0x01, 0, 0x03, +1, 0},
        {0x02, 0, 0, -1, 0},
        {0x04, 0, 0, +9, 0},
        {0x08, 0, 0, -9, 0},
        {0x10, 0, 0, 0, -9},
        {0x20, 0, 0, 0, +9},
        {0x40, 0, 0, 0, -1},
        {0x80, 0, 0, 0, +1},
        {0, 0x01, 0, +3, 0},
        {0, 0x02, 0, -3, 0},
        {0, 0x04, 0, +27, 0},
        {0, 0x08, 0, -27, 0},
        {0, 0x10, 0, 0, -27},
        {0, 0x20, 0, 0, +27},
        {0, 0x40, 0, 0, -3},
        {0, 0x80, 0, 0, +3},
        {0, 0, 0x04, +81, 0},
        {0, 0, 0x08, -81, 0},
        {0, 0, 0x10, 0, -81},
        {0, 0, 0x20, 0, +81},
        // Control bits carry no movement; a zero move and the end record.
        {0, 0, 0xC3, 0, 0},
        {0, 0, 0x03, 0, 0},
        {0, 0, 0xF3, 0, 0},
        // The largest steps.
        {0xA5, 0xA5, 0xA7, 121, 121},
        {0x5A, 0x5A, 0x5B, -121, -121},
    };
    for (const Case& c : cases) {
        const auto s = decodeDstStep(c.b0, c.b1, c.b2);
        EXPECT_EQ(s.dx, c.dx) << int(c.b0) << " " << int(c.b1) << " " << int(c.b2);
        EXPECT_EQ(s.dy, c.dy) << int(c.b0) << " " << int(c.b1) << " " << int(c.b2);
    }
}

TEST(DstDecode, BuilderRoundTripsEveryStep)
{
    // Opposite signs for x and y would reveal swapped axes. The first record starts at byte 512,
    // right after the header.
    for (int v = -121; v <= 121; ++v) {
        hoop::test::DstBuilder b;
        b.record(v, -v, 0x03);
        const auto& bytes = b.bytes();
        const auto s = decodeDstStep(bytes[512], bytes[513], bytes[514]);
        ASSERT_EQ(s.dx, v);
        ASSERT_EQ(s.dy, -v);
    }
}

TEST(DstDecode, RecordCountLeavesOutTheLastThree)
{
    EXPECT_EQ(hoop::dstRecordCount(0), 0u);
    EXPECT_EQ(hoop::dstRecordCount(522), 0u);
    EXPECT_EQ(hoop::dstRecordCount(523), 1u);
    // The 3000 bytes after the header are 1000 records, less three. One more byte begins another
    // record, which counts, hence 998 below.
    EXPECT_EQ(hoop::dstRecordCount(512 + 3 * 1000), 997u);
    EXPECT_EQ(hoop::dstRecordCount(512 + 3 * 1000 + 1), 998u);
}

TEST(ThreadPalette, FiftyTwoEntryPatternRepeats)
{
    EXPECT_EQ(hoop::defaultThreadColor(0), 0x0000FF00u); // green
    EXPECT_EQ(hoop::defaultThreadColor(1), 0x00FF0000u); // blue
    EXPECT_EQ(hoop::defaultThreadColor(2), 0x000000FFu); // red
    EXPECT_EQ(hoop::defaultThreadColor(19), 0x00CCFF66u);
    for (int i = 0; i < 400; ++i) {
        const int inPattern = i % 52;
        // The pattern is 20 colours, the same 20 again, then the first 12. Index 51 therefore
        // gives entry 11, and index 52 starts over at entry 0 instead of going on to 12.
        EXPECT_EQ(hoop::defaultThreadColor(i), hoop::defaultThreadColor(inPattern % 20)) << i;
    }
    EXPECT_EQ(hoop::defaultThreadColor(40), hoop::defaultThreadColor(0));
    EXPECT_EQ(hoop::defaultThreadColor(51), hoop::defaultThreadColor(11));
    EXPECT_EQ(hoop::defaultThreadColor(52), hoop::defaultThreadColor(0));
    EXPECT_EQ(hoop::defaultThreadColor(-3), hoop::defaultThreadColor(0));
}
