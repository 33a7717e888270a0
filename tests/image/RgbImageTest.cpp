// One-pixel lines as a pen moving from point to point draws them: the last pixel left out,
// pixels outside the picture skipped.
#include "image/RgbImage.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace hoop {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// A pixel counts as drawn when it differs from 0, so this works only for a picture filled with 0
// and a pen colour other than 0. The result is a set, so the direction of drawing does not affect
// the comparison.
Pixels inked(const RgbImage& image)
{
    Pixels out;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y) != 0) {
                out.insert({x, y});
            }
        }
    }
    return out;
}

// The shallow line shows rounding to the nearest row: y rises by 1 over three columns, so at x = 1
// it is 1/3 and stays in row 0, and at x = 2 it is 2/3 and lands in row 1.
TEST(RgbImage, LinesLeaveOutTheirLastPixel)
{
    const struct
    {
        const char* name;
        int x0, y0, x1, y1;
        Pixels expected;
    } cases[] = {
        {"right", 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},
        {"left", 4, 1, 1, 1, {{4, 1}, {3, 1}, {2, 1}}},
        {"down", 2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}}},
        {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {"shallow", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}}},
        {"zero length", 2, 2, 2, 2, {}},
        {"from outside", -2, 1, 2, 1, {{0, 1}, {1, 1}}},
        {"off the far edge", 4, 4, 8, 4, {{4, 4}}},
        {"wholly outside", -9, -9, -1, 30, {}},
        {"far away", 1000000000, 2, 1000000001, 2, {}},
    };
    for (const auto& c : cases) {
        RgbImage image(5, 5, 0);
        image.drawLine(c.x0, c.y0, c.x1, c.y1, 0xFF0000FF);
        EXPECT_EQ(inked(image), c.expected) << c.name;
    }
}

TEST(RgbImage, ColourrefBecomesOpaqueArgb)
{
    EXPECT_EQ(argbFromColorref(0x0000FF), 0xFFFF0000u); // red in the low byte
    // The low byte 0x56 moves up to red, 0x34 stays as green and 0x12 moves down to blue, under an
    // alpha of 0xFF.
    EXPECT_EQ(argbFromColorref(0x123456), 0xFF563412u);
    EXPECT_TRUE(RgbImage(0, 5, 0).isNull());
    EXPECT_TRUE(RgbImage(5, -1, 0).pixels.empty());
}

} // namespace
} // namespace hoop
