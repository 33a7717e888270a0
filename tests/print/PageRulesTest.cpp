// The sheet's rules as plain functions: the shading colours, the swatch grid, the sizing
// modes, the region drag, the stitch count typed by the user and the size texts.
#include "PrintTestSupport.h"

#include "print/DesignInfoText.h"
#include "print/Lightness.h"
#include "print/PageFiles.h"
#include "print/PageLayout.h"
#include "print/StitchCountText.h"

#include <gtest/gtest.h>

namespace hoop {
namespace {

constexpr std::uint32_t rgb(int r, int g, int b)
{
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

struct LightnessCase
{
    std::uint32_t colour;
    double change;
    std::uint32_t expected;
};

TEST(Lightness, FollowsTheHslRuleAndRoundsHalvesToEven)
{
    const LightnessCase cases[] = {
        {rgb(255, 0, 0), -0.2, rgb(153, 0, 0)},
        {rgb(255, 0, 0), 0.1, rgb(255, 51, 51)},
        {rgb(0, 255, 0), 0.1, rgb(51, 255, 51)},
        {rgb(0, 0, 255), -0.2, rgb(0, 0, 153)},
        {rgb(180, 125, 51), -0.2, rgb(101, 70, 28)}, // 100.52, 69.81, 28.48
        {rgb(180, 125, 51), 0.1, rgb(205, 150, 77)}, // 204.66, 150.38, 77.34
        {rgb(51, 204, 102), -0.2, rgb(31, 122, 61)},
        {rgb(204, 51, 102), 0.1, rgb(214, 92, 133)}, // hue from the red channel, wrapped
        {rgb(10, 20, 30), 0.1, rgb(23, 45, 68)},
        // Halves go to the even neighbour: 152.5 -> 152, 153.5 -> 154, 25.5 -> 26.
        {rgb(127, 127, 127), 0.1, rgb(152, 152, 152)},
        {rgb(128, 128, 128), 0.1, rgb(154, 154, 154)},
        {rgb(0, 0, 0), 0.1, rgb(26, 26, 26)},
        // Lightness is held to 0 .. 1.
        {rgb(255, 255, 255), 0.1, rgb(255, 255, 255)},
        {rgb(0, 0, 0), -0.2, rgb(0, 0, 0)},
        {rgb(10, 20, 30), -0.2, rgb(0, 0, 0)},
        {rgb(255, 255, 255), -0.2, rgb(204, 204, 204)},
    };
    for (const LightnessCase& c : cases) {
        EXPECT_EQ(changeLightness(c.colour, c.change), c.expected)
            << std::hex << "colour " << c.colour << " change " << c.change;
    }
    const ThreadShades shades = threadShades(rgb(255, 0, 0));
    EXPECT_EQ(shades.dark, rgb(153, 0, 0));
    EXPECT_EQ(shades.base, rgb(255, 0, 0));
    EXPECT_EQ(shades.light, rgb(255, 51, 51));
}

TEST(PageLayout, SwatchesRunInGroupsOfFiveAndRowsOfThirtyFive)
{
    struct Case
    {
        int k;
        PageRect expected;
    };
    const Case cases[] = {
        {0, {54, 730, 65, 741}},
        {4, {110, 730, 121, 741}},
        {5, {130, 730, 141, 741}}, // 6 more after the fifth
        {34, {566, 730, 577, 741}}, // the 35th: 7 groups of 5
        {35, {54, 750, 65, 761}}, // the 36th starts a row 20 units lower
        {70, {54, 770, 65, 781}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swatchRect(c.k), c.expected) << "swatch " << c.k;
    }
}

TEST(PageLayout, RegionDragWorksEitherWayAndNeedsAnArea)
{
    struct Case
    {
        QPoint from;
        QPoint to;
        std::optional<PageRect> expected;
    };
    const Case cases[] = {
        {{100, 300}, {400, 600}, PageRect{100, 300, 400, 600}},
        {{400, 600}, {100, 300}, PageRect{100, 300, 400, 600}},
        {{400, 300}, {100, 600}, PageRect{100, 300, 400, 600}},
        {{200, 200}, {200, 400}, std::nullopt},
        {{200, 200}, {400, 200}, std::nullopt},
        {{200, 200}, {200, 200}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(regionFromDrag(c.from, c.to), c.expected)
            << c.from.x() << "," << c.from.y() << " -> " << c.to.x() << "," << c.to.y();
    }
}

// DST units for a bounding rectangle `pageUnits` wide at true size on A4 (margins of 20 model
// units on both sides included).
int dstUnitsFor(double pageUnits)
{
    const double modelUnits = pageUnits / actualSizeFactor(page::kA4UnitMm);
    return static_cast<int>((modelUnits - 40) * Tembs::kDstUnitsPerModelUnit);
}

TEST(PageLayout, LargeDesignsStartFittedAndOnlyLargeOnesShrink)
{
    const auto wide = test::designOf(test::spanning(dstUnitsFor(600), dstUnitsFor(300)));
    const auto small = test::designOf(test::spanning(dstUnitsFor(500), dstUnitsFor(600)));
    ASSERT_TRUE(wide && small);
    EXPECT_EQ(initialSizing(*wide), PageSizing::FitPaper);
    EXPECT_EQ(initialSizing(*small), PageSizing::RealSize);

    const double k = actualSizeFactor(page::kA4UnitMm); // page units per model unit
    applySizing(*wide, PageSizing::FitPaper, page::kDesignArea);
    EXPECT_NEAR(wide->dstrect().width() * k, page::kFitWidth, 0.5);
    // A small design keeps the scale it had, whatever that was.
    small->Setscale(0.5f);
    applySizing(*small, PageSizing::FitPaper, page::kDesignArea);
    EXPECT_FLOAT_EQ(small->scale(), 0.5f);
    applySizing(*small, PageSizing::RealSize, page::kDesignArea);
    EXPECT_FLOAT_EQ(small->scale(), 1.0f);
    // Region mode fits the design into the region, touching it in the limiting direction.
    applySizing(*small, PageSizing::Region, PageRect{100, 100, 300, 500});
    EXPECT_NEAR(small->dstrect().width() * k, 200, 0.5);
    EXPECT_LE(small->dstrect().height() * k, 400.5);

    EXPECT_EQ(designOrigin(PageSizing::RealSize, {}, 1), QPoint(297, 400));
    EXPECT_EQ(designOrigin(PageSizing::Region, PageRect{100, 100, 301, 500}, 2), QPoint(400, 600));
    // A4 at 600 dpi: the width limits.
    EXPECT_NEAR(printerFactor(QSizeF(4960, 7016)), 4960.0 / 595, 1e-9);
    // A page unit is 0.353 mm on A4 and 0.499 mm on A3; a model unit is 0.283465 mm on both.
    EXPECT_NEAR(pageUnitMm(QSizeF(210, 297)), 210.0 / 595, 1e-9);
    EXPECT_NEAR(pageUnitMm(QSizeF(297, 420)), 297.0 / 595, 1e-9);
    EXPECT_NEAR(actualSizeFactor(0.5), 0.283465 / 0.5, 1e-6);
}

TEST(StitchCountText, AcceptsDigitsThatFitOnly)
{
    using Kind = StitchCountInput::Kind;
    struct Case
    {
        const char* text;
        Kind kind;
        int value;
    };
    const Case cases[] = {
        {"", Kind::Empty, 0}, {"0", Kind::Number, 0}, {"12345", Kind::Number, 12345},
        {"2147483647", Kind::Number, 2147483647}, {"2147483648", Kind::TooLarge, 0},
        {"99999999999999999999999", Kind::TooLarge, 0}, {"99999999999a", Kind::Invalid, 0},
        {"12a", Kind::Invalid, 0}, {"-5", Kind::Invalid, 0}, {" 5", Kind::Invalid, 0},
        {"1.5", Kind::Invalid, 0}, {"１２", Kind::Invalid, 0}, // full-width digits
    };
    for (const Case& c : cases) {
        const StitchCountInput input = parseStitchCount(QString::fromUtf8(c.text));
        EXPECT_EQ(input.kind, c.kind) << c.text;
        EXPECT_EQ(input.value, c.value) << c.text;
    }
}

TEST(DesignInfoText, SizesInMillimetresAndRoundedInches)
{
    EXPECT_EQ(millimetreSizeText(59.1, 62.3), QStringLiteral("59.1 * 62.3"));
    EXPECT_EQ(millimetreSizeText(100, 0.5), QStringLiteral("100 * 0.5"));
    // 12.3 mm = 0.48425.. in, 45 mm = 1.77165.. in, 25.4 mm = 1 in.
    EXPECT_EQ(inchSizeText(12.3, 45), QStringLiteral("0.484 * 1.772"));
    EXPECT_EQ(inchSizeText(25.4, 0), QStringLiteral("1 * 0"));
    EXPECT_EQ(scaleText(0.5789), QStringLiteral("0.58"));
    EXPECT_EQ(scaleText(1), QStringLiteral("1.00"));
}

TEST(PageFiles, BmpIsAppendedOnlyWhenMissing)
{
    EXPECT_EQ(withBmpSuffix(QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x.bmp"));
    EXPECT_EQ(withBmpSuffix(QStringLiteral("/tmp/x.bmp")), QStringLiteral("/tmp/x.bmp"));
    EXPECT_EQ(withBmpSuffix(QStringLiteral("/tmp/x.BMP")), QStringLiteral("/tmp/x.BMP"));
    EXPECT_EQ(withBmpSuffix(QStringLiteral("/tmp/x.jpg")), QStringLiteral("/tmp/x.jpg.bmp"));
}

} // namespace
} // namespace hoop
