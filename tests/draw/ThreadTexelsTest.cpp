// The thread profile, the texel rule of the thread texture, colour vectors and fabric tint.
#include "draw/thread/ThreadTexels.h"
#include "draw/thread/ColorVector.h"
#include "draw/thread/FabricTexels.h"
#include "draw/thread/ThreadProfile.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <vector>

namespace hoop {
namespace {

TEST(ThreadProfile, KeepsTheTellingRowsAndTheShapeAroundThem)
{
    // Telling rows, spot-checked at both ends and in the middle of each.
    EXPECT_EQ(kThreadAlpha[2][8], 110);
    EXPECT_EQ(kThreadAlpha[2][23], 112);
    EXPECT_EQ(kThreadAlpha[3][3], 255);
    EXPECT_EQ(kThreadAlpha[3][31], 5);
    EXPECT_EQ(kThreadIntensity[4][0], 154);
    EXPECT_EQ(kThreadIntensity[4][16], 152);
    EXPECT_EQ(kThreadIntensity[8][3], 176);
    EXPECT_EQ(kThreadIntensity[8][25], 144);
    EXPECT_EQ(kThreadAlpha[12][7], 255);
    EXPECT_EQ(kThreadAlpha[12][31], 7);
    EXPECT_EQ(kThreadAlpha[13][23], 159);

    int lowest = 255;
    int highest = 0;
    for (int row = 0; row < kThreadProfileHeight; ++row) {
        SCOPED_TRACE(row);
        for (int col = 0; col < kThreadProfileWidth; ++col) {
            const int a = kThreadAlpha[row][col];
            const int i = kThreadIntensity[row][col];
            if (row <= 1 || row >= 14) {
                EXPECT_EQ(a, 0);
            }
            if (row >= 4 && row <= 11) {
                EXPECT_EQ(a, 255);
                EXPECT_GE(i, 107);
                EXPECT_LE(i, 176);
                lowest = std::min(lowest, i);
                highest = std::max(highest, i);
            }
            if (row <= 2) {
                EXPECT_EQ(i, 140);
            }
            if (row >= 13) {
                EXPECT_EQ(i, 100);
            }
        }
    }
    EXPECT_EQ(lowest, 107);
    EXPECT_EQ(highest, 176);
}

TEST(ThreadProfile, BodyRowsShowTwoTwistBandsPerRepeat)
{
    // Each body row dips twice per 32 columns (where the bands meet), once in each half.
    for (int row = 4; row <= 11; ++row) {
        SCOPED_TRACE(row);
        const auto& r = kThreadIntensity[row];
        const auto firstHalf = std::min_element(r.begin(), r.begin() + 16);
        const auto secondHalf = std::min_element(r.begin() + 16, r.end());
        const int bright = *std::max_element(r.begin(), r.end());
        EXPECT_LE(*firstHalf, bright - 10);
        EXPECT_LE(*secondHalf, bright - 10);
        // The two halves are nearly the same: the dips lie about 16 columns apart.
        const auto apart = (secondHalf - firstHalf + 32) % 32;
        EXPECT_GE(apart, 13);
        EXPECT_LE(apart, 19);
    }
}

struct TexelCase
{
    std::uint32_t color;
    int maxRed, maxGreen, maxBlue;
};

void PrintTo(const TexelCase& c, std::ostream* os)
{
    *os << std::hex << "colour 0x" << c.color;
}

class ThreadTexelsTest : public ::testing::TestWithParam<TexelCase>
{
};

TEST_P(ThreadTexelsTest, TintsTheProfileAndKeepsItsAlpha)
{
    const TexelCase& c = GetParam();
    const ThreadTexels t = makethreadtexels(c.color);
    int maxima[3] = {0, 0, 0};
    for (std::size_t i = 0; i < t.size(); i += 4) {
        const std::size_t texel = i / 4;
        EXPECT_EQ(t[i + 3], kThreadAlpha[texel / 32][texel % 32]);
        for (int ch = 0; ch < 3; ++ch) {
            maxima[ch]
                = std::max(maxima[ch], static_cast<int>(t[i + static_cast<std::size_t>(ch)]));
        }
    }
    EXPECT_EQ(maxima[0], c.maxRed);
    EXPECT_EQ(maxima[1], c.maxGreen);
    EXPECT_EQ(maxima[2], c.maxBlue);
}

INSTANTIATE_TEST_SUITE_P(Colors, ThreadTexelsTest,
    ::testing::Values(
        // White: base 255, brightest texel clamp(trunc(175 * 1.6)) = 255.
        TexelCase{0xFFFFFF, 255, 255, 255},
        // Black: base 61, brightest trunc(((61 * 176) >> 8) * 1.6) = trunc(41 * 1.6) = 65.
        TexelCase{0x000000, 65, 65, 65},
        // Pure red (red in the low byte): red saturates, green and blue as black.
        TexelCase{0x0000FF, 255, 65, 65},
        // 0x808080: base trunc(128 * 0.76 + 61.2) = 158; trunc(((158 * 176) >> 8) * 1.6) = 172.
        TexelCase{0x808080, 172, 172, 172}));

TEST(ThreadTexels, ExactTexelOfAKnownIntensity)
{
    // Row 4, column 1 has intensity 151; a base of 158 gives trunc(((158 * 151) >> 8) * 1.6)
    // = trunc(93 * 1.6) = 148.
    const ThreadTexels t = makethreadtexels(0x808080);
    const std::size_t i = (4 * 32 + 1) * 4;
    EXPECT_EQ(t[i], 148);
    EXPECT_EQ(t[i + 3], 255);
}

TEST(ColorVector, RedIsTheLowByte)
{
    const ColorVector v = colortovector(0x336699, 51);
    EXPECT_FLOAT_EQ(v.R, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(v.G, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(v.B, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(v.A, 0.2f);
}

TEST(FabricTexels, TintsEachChannelAroundMidGrey)
{
    // 128 x 128 source pixels of (0, 128, 255) with a row stride wider than the tile.
    const std::size_t stride = 130 * 3;
    std::vector<std::uint8_t> image(stride * 130);
    for (std::size_t i = 0; i < image.size(); i += 3) {
        image[i] = 0;
        image[i + 1] = 128;
        image[i + 2] = 255;
    }
    // Tint red 0x40, green 0x00, blue 0xFF: clamp(2p + c - 255).
    const FabricTexels t = tintfabric(image.data(), stride, 0xFF0040);
    for (std::size_t i = 0; i < t.size(); i += 3) {
        ASSERT_EQ(t[i], 0); // 0 + 64 - 255 < 0
        ASSERT_EQ(t[i + 1], 1); // 256 + 0 - 255
        ASSERT_EQ(t[i + 2], 255); // 510 + 255 - 255 > 255
    }
}

} // namespace
} // namespace hoop
