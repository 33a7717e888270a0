// The sheet drawn onto images at two device factors, as the preview (f = 1) and paper draw it.
#include "PrintTestSupport.h"

#include "model/Tembs.h"
#include "print/Lightness.h"
#include "print/PrintPage.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace hoop {
namespace {

using test::anyPixel;
using test::boundsOf;
using test::near;
using test::qcolor;

// Red sits in the lowest byte, the reverse of Qt's QRgb, so the tests turn these values into a
// QColor with qcolor. For example rgb(200, 60, 40) is 0x283CC8. Each channel must lie in 0 to 255,
// or it spills into the next.
constexpr std::uint32_t rgb(int r, int g, int b)
{
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

// Takes the design by non-const reference because drawing leaves its mark on it: the scale that
// the sizing mode chose stays set afterwards, and FitToPaperKeepsALargeDesignInTheDesignArea reads
// it there.
QImage drawAt(Tembs& design, const PageContent& content, double f)
{
    // Rounded up so that a page ending inside a pixel still gets that pixel: 595 units at f = 2.5
    // make 1487.5, so 1488 pixels.
    QImage image(static_cast<int>(std::ceil(page::kWidth * f)),
        static_cast<int>(std::ceil(page::kHeight * f)), QImage::Format_RGB32);
    const int dpm = static_cast<int>(3780 * f); // 96 dpi times f: text grows with the page
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::black); // the page must paint every pixel
    QPainter painter(&image);
    drawPage(painter, design, content, PageDevice{f, page::kPreviewFontSize});
    return image;
}

// A page with nothing on it but what a test switches on.
PageContent bare()
{
    // Shading, the begin and end marks and the sizing mode keep their defaults. The tests count on
    // those being off, off and RealSize, since several compute positions for RealSize without
    // setting it.
    PageContent content;
    content.options.companyInfo = false;
    content.options.designInfo = false;
    content.options.colours = false;
    content.options.border = false;
    content.designName = QStringLiteral("Sheet");
    return content;
}

// The page rectangle's right and bottom edges lie outside it, while a QRect built from two points
// includes both, hence the 1 taken off after scaling. At f = 1 the first swatch, 54 to 65, covers
// pixels 54 to 64. Rectangles that share an edge neither overlap nor leave a gap.
QRect deviceRect(const PageRect& r, double f)
{
    return QRect(QPoint(devicePos(r.left, f), devicePos(r.top, f)),
        QPoint(devicePos(r.right, f) - 1, devicePos(r.bottom, f) - 1));
}

// An exact comparison, so even the palest smoothed edge of a letter counts as drawn.
bool notWhite(QColor c)
{
    return c != QColor(Qt::white);
}

// The parameter is the device factor f, in pixels per page unit. Positions are written in page
// units and scaled in each test, so the same checks hold at every factor.
class PrintPageAt : public ::testing::TestWithParam<double>
{
};

TEST_P(PrintPageAt, SwatchesFillRowsOfThirtyFiveInGroupsOfFive)
{
    const double f = GetParam();
    const auto design = test::designOf(test::spanning(50, 50, 36));
    ASSERT_TRUE(design);
    // One colour more than a row of 35 holds, so the last swatch has to start the second row.
    ASSERT_EQ(design->colorcount(), 36);
    PageContent content = bare();
    content.options.colours = true;
    for (int k = 0; k < 36; ++k) {
        // Red and green change with every k and stay in range: k = 0 gives (40, 220, 20) and k =
        // 35 gives (215, 80, 115). A swatch filled with its neighbour's colour therefore fails.
        content.colors.push_back(rgb(40 + 5 * k, 220 - 4 * k, (k * 37) % 200 + 20));
    }
    const QImage image = drawAt(*design, content, f);

    // The places where the spacing can go wrong: the start, both sides of the first group gap, the
    // end of the row and the start of the next.
    for (int k : {0, 4, 5, 34, 35}) {
        const QRect r = deviceRect(swatchRect(k), f);
        EXPECT_EQ(image.pixelColor(r.center()), qcolor(content.colors[std::size_t(k)]))
            << "swatch " << k;
        EXPECT_EQ(image.pixelColor(r.left(), r.center().y()), QColor(Qt::black))
            << "outline of " << k;
    }
    // The gap after the fifth swatch, and no 37th swatch.
    EXPECT_EQ(image.pixelColor(devicePos(125, f), devicePos(735, f)), QColor(Qt::white));
    // Index 36 is one past the last colour, and its place is in the second row, right after the
    // only swatch there.
    EXPECT_FALSE(anyPixel(image, deviceRect(swatchRect(36), f), notWhite));
    // The caption "颜色：" before the first row.
    EXPECT_TRUE(anyPixel(image, deviceRect({18, 728, 52, 745}, f), notWhite));
    // Without "显示颜色" the rows stay white.
    content.options.colours = false;
    EXPECT_FALSE(
        anyPixel(drawAt(*design, content, f), deviceRect({18, 725, 580, 840}, f), notWhite));
}

TEST_P(PrintPageAt, FitToPaperKeepsALargeDesignInTheDesignArea)
{
    const double f = GetParam();
    // About 640 x 240 page units at true size, wider than the design area.
    const auto design = test::designOf(test::spanning(2150, 740));
    ASSERT_TRUE(design);
    PageContent content = bare();
    content.options.sizing = PageSizing::FitPaper;
    QImage image = drawAt(*design, content, f);
    // Read after drawing, since drawPage is what applies the sizing.
    EXPECT_LT(design->scale(), 0.9f);
    const QRect area = deviceRect(page::kDesignArea, f);
    QRect drawn = boundsOf(image, image.rect(), notWhite);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_TRUE(area.contains(drawn))
        << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
    // Centred: as much room on the left as on the right.
    EXPECT_NEAR(drawn.left() - area.left(), area.right() - drawn.right(), 2 * f + 2);

    // The same design is drawn again while it still carries the reduced scale, so RealSize has to
    // set 1.0 itself. At that size the design runs out of the area on both sides.
    content.options.sizing = PageSizing::RealSize;
    image = drawAt(*design, content, f);
    EXPECT_FLOAT_EQ(design->scale(), 1.0f);
    drawn = boundsOf(image, image.rect(), notWhite);
    EXPECT_LT(drawn.left(), area.left());
    EXPECT_GT(drawn.right(), area.right());
}

TEST_P(PrintPageAt, BeginAndEndMarksCrossAtTheFirstAndLastPoint)
{
    const double f = GetParam();
    const auto design = test::designOf(test::spanning(300, 200));
    ASSERT_TRUE(design);
    PageContent content = bare();
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // Green thread, so that red or blue pixels can come from the marks alone. The first drawing,
    // with the marks off, confirms this.
    content.colors = {rgb(0, 160, 0)};
    EXPECT_FALSE(anyPixel(drawAt(*design, content, f), QRect(0, 0, 9999, 9999),
        [&](QColor c) { return c == red || c == blue; }));

    content.options.beginEnd = true;
    const QImage image = drawAt(*design, content, f);
    const QPoint origin = designOrigin(PageSizing::RealSize, page::kDesignArea, f);
    const double k = f * actualSizeFactor(page::kA4UnitMm);
    // The origin is added before the cast, so the sum is cut once. With an origin of 297 and a
    // product of -10.6 that gives 286; cutting the product first would give 287, a pixel beside
    // the line.
    const int x1 = static_cast<int>(k * design->firstpoint().X + origin.x());
    const int y1 = static_cast<int>(k * design->firstpoint().Y + origin.y());
    const int x2 = static_cast<int>(k * design->lastpoint().X + origin.x());
    const int y2 = static_cast<int>(k * design->lastpoint().Y + origin.y());
    // If the two points shared a row or a column, one mark would cover part of the other and the
    // colours below could not tell them apart.
    ASSERT_NE(x1, x2);
    ASSERT_NE(y1, y2);
    // The lines run over the whole design area, far from the design.
    EXPECT_EQ(image.pixelColor(x1, devicePos(100, f)), red);
    EXPECT_EQ(image.pixelColor(x1, devicePos(710, f)), red);
    EXPECT_EQ(image.pixelColor(devicePos(30, f), y1), red);
    EXPECT_EQ(image.pixelColor(x2, devicePos(100, f)), blue);
    EXPECT_EQ(image.pixelColor(devicePos(560, f), y2), blue);
    // The line still showed at 710, so it must end between there and 725, short of the swatch
    // rows.
    EXPECT_EQ(image.pixelColor(x1, devicePos(725, f)), QColor(Qt::white));
    // The labels "1" beside the left edge and the top of the first point's lines.
    EXPECT_TRUE(anyPixel(image,
        QRect(devicePos(24, f), y1 - devicePos(15, f), devicePos(8, f), devicePos(12, f)),
        [](QColor c) { return c.lightness() < 100; }));
}

TEST_P(PrintPageAt, TextLinesStayFifteenUnitsApartBelowTheRule)
{
    const double f = GetParam();
    const auto design = test::designOf(test::spanning(30, 30));
    ASSERT_TRUE(design);
    PageContent content = bare();
    content.options.border = true;
    // The same letter twice: both lines then have their topmost dark row at the same height within
    // the line, and the difference between those rows is the line spacing itself.
    content.text = {QStringLiteral("X"), QStringLiteral("X")};
    const QImage image = drawAt(*design, content, f);
    // The rule along the top of the design area.
    EXPECT_EQ(image.pixelColor(devicePos(300, f), devicePos(80, f)), QColor(Qt::black));
    // Gives the first row in from up to, but not including, to with a dark pixel between x = 30
    // and 50, or -1 when there is none. The limit of 128 passes over faint smoothed edges.
    auto firstDarkRow = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            if (anyPixel(image, QRect(devicePos(30, f), y, devicePos(20, f), 1),
                    [](QColor c) { return c.lightness() < 128; })) {
                return y;
            }
        }
        return -1;
    };
    // The search starts at 81 to miss the black rule at 80. The split at 105 falls between the two
    // lines, so each search can find only its own.
    const int first = firstDarkRow(devicePos(81, f), devicePos(105, f));
    const int second = firstDarkRow(devicePos(105, f), devicePos(120, f));
    // Also catches the -1 of a search that found nothing.
    ASSERT_GE(first, devicePos(90, f));
    ASSERT_GT(second, 0);
    // At f = 2.5 the distance is 37.5 pixels, so one pixel of tolerance accepts both 37 and 38.
    EXPECT_NEAR(second - first, 15 * f, 1.0);
}

TEST_P(PrintPageAt, HeaderShowsTheLogosTopLeftCornerAndTheCompany)
{
    const double f = GetParam();
    const auto design = test::designOf(test::spanning(30, 30));
    ASSERT_TRUE(design);
    PageContent content = bare();
    content.options.companyInfo = true;
    QImage logo(80, 80, QImage::Format_RGB32);
    logo.fill(QColor(10, 200, 30));
    // The painter is a temporary that ends with this statement, so nothing is painting on the logo
    // when it goes into the content.
    QPainter(&logo).fillRect(50, 0, 30, 80, QColor(0, 0, 250)); // past the 50 x 50 corner
    content.company = {QStringLiteral("绣花厂"), QStringLiteral("www.example.com"),
        QStringLiteral("a@example.com"), QStringLiteral("123"), logo};
    const QImage image = drawAt(*design, content, f);
    EXPECT_EQ(image.pixelColor(devicePos(45, f), devicePos(45, f)), QColor(10, 200, 30));
    // At f = 2.5 this point is about 60 pixels from the one before, more than the 50 the corner
    // has, so the corner must be enlarged with the page to be green at both.
    EXPECT_EQ(image.pixelColor(devicePos(69, f), devicePos(69, f)), QColor(10, 200, 30));
    EXPECT_FALSE(anyPixel(image, QRect(0, 0, devicePos(80, f), devicePos(80, f)),
        [](QColor c) { return c == QColor(0, 0, 250); }));
    EXPECT_TRUE(anyPixel(image, deviceRect({75, 20, 300, 70}, f), notWhite));

    content.options.companyInfo = false;
    EXPECT_FALSE(anyPixel(drawAt(*design, content, f), deviceRect({0, 0, 340, 75}, f), notWhite));
}

TEST_P(PrintPageAt, LongTextsStayInTheirColumns)
{
    const double f = GetParam();
    const auto design = test::designOf(test::spanning(30, 30));
    ASSERT_TRUE(design);
    PageContent content = bare();
    // Neither this name nor the web address below has a space to break at, so they have to be cut
    // or wrapped to stay in the column.
    const QString longName
        = QStringLiteral("苏州市吴中区锦绣华章刺绣工艺品有限责任公司第二分厂营销中心");
    content.company = {longName, QStringLiteral("https://www.") + QString(60, QLatin1Char('w')),
        QString(), QString(), QImage()};
    content.designName = QStringLiteral("Spring-collection-left-chest-logo-final-version-7");
    content.stitches = 1234567;

    // The company header ends before the design information's column (x = 350).
    content.options.companyInfo = true;
    QImage image = drawAt(*design, content, f);
    // Each limit is checked from both sides. Text has to reach this strip near the column's end,
    // otherwise a header that was missing or cut far too early would pass the check for blank
    // paper after it.
    EXPECT_TRUE(anyPixel(image, deviceRect({300, 20, 346, 45}, f), notWhite));
    EXPECT_FALSE(anyPixel(image, deviceRect({347, 0, page::kWidth, 79}, f), notWhite));

    // The design's name runs to the right margin and no further; the values of the first
    // column stop before the second.
    content.options.companyInfo = false;
    content.options.designInfo = true;
    image = drawAt(*design, content, f);
    EXPECT_TRUE(anyPixel(image, deviceRect({540, 20, 575, 32}, f), notWhite));
    EXPECT_FALSE(anyPixel(image, deviceRect({576, 0, page::kWidth, 79}, f), notWhite));
    EXPECT_FALSE(anyPixel(image, deviceRect({0, 0, 349, 79}, f), notWhite));
    EXPECT_FALSE(anyPixel(image, deviceRect({447, 33, 449, 72}, f), notWhite));
}

// At 2.5 odd page units fall on half pixels, so rounding that goes unseen at 1.0 shows up.
INSTANTIATE_TEST_SUITE_P(Factors, PrintPageAt, ::testing::Values(1.0, 2.5));

TEST(PrintPage, StitchesTakeTheShownColoursAndWhiteShowsAsLightGrey)
{
    // Two colour sections side by side: the first in the colour the view shows (not the
    // file's palette colour), the second white.
    test::DstBuilder dst;
    dst.stitch(0, 0).stitch(100, 0).stitch(100, 0).stitch(0, -100).stitch(0, 0);
    dst.colorChange().jump(50, 0).stitch(0, 0).stitch(100, 0).stitch(0, 100).stitch(0, 0);
    const auto design = test::designOf(dst);
    ASSERT_TRUE(design);
    PageContent content = bare();
    // One entry for each colour section, in sewing order.
    content.colors = {rgb(200, 30, 160), rgb(255, 255, 255)};
    const QImage image = drawAt(*design, content, 1);
    const QRect area = deviceRect(page::kDesignArea, 1);
    EXPECT_TRUE(anyPixel(image, area, [](QColor c) { return c == QColor(200, 30, 160); }));
    // White thread could not be seen on white paper, so it is expected as the grey 0xEEEEEE.
    EXPECT_TRUE(anyPixel(image, area, [](QColor c) { return c == QColor(0xEE, 0xEE, 0xEE); }));
    // Pure green is neither of the two colours given, so finding it would mean that a section took
    // its colour from elsewhere.
    EXPECT_FALSE(anyPixel(image, area, [](QColor c) { return c == QColor(0, 255, 0); }));
}

TEST(PrintPage, ShadedStitchesAreLightInTheMiddleAndDarkAtTheEnds)
{
    test::DstBuilder dst;
    dst.stitch(0, 0).stitch(100, 0).stitch(0, 0);
    const auto design = test::designOf(dst);
    ASSERT_TRUE(design);
    PageContent content = bare();
    const std::uint32_t thread = rgb(200, 60, 40);
    content.colors = {thread};
    // Large enough to look inside a thread: 1.8 units are 7.2 pixels, about 3.6 on each side of
    // the middle. Rows y + 2 and y + 3 are then off the one-pixel line but within the shaded
    // thread.
    const double f = 4;

    const QImage lines = drawAt(*design, content, f);
    content.options.shading = true;
    const QImage shaded = drawAt(*design, content, f);

    const QPoint origin = designOrigin(PageSizing::RealSize, page::kDesignArea, f);
    // The first two points of the first section are the ends of one level stitch, so a single y
    // serves for both.
    const TPoint3F a = design->Graphlist().First()->PointList()[0];
    const TPoint3F b = design->Graphlist().First()->PointList()[1];
    const double k = f * actualSizeFactor(page::kA4UnitMm);
    const int y = static_cast<int>(k * a.Y + origin.y());
    const int xa = static_cast<int>(k * a.X + origin.x());
    const int xb = static_cast<int>(k * b.X + origin.x());
    // The stitch is 100 DST units or 10 mm, about 28.3 page units and 113 pixels at f = 4. That
    // keeps the middle well away from the dark ends.
    ASSERT_GT(xb - xa, 100);
    const ThreadShades shades = threadShades(thread);
    // Lines: one pixel high in the thread colour. Shading: 1.8 units wide, light in the middle.
    EXPECT_EQ(lines.pixelColor((xa + xb) / 2, y), qcolor(thread));
    EXPECT_EQ(lines.pixelColor((xa + xb) / 2, y + 3), QColor(Qt::white));
    EXPECT_TRUE(near(shaded.pixelColor((xa + xb) / 2, y + 2), qcolor(shades.light), 3));
    // One pixel inside the start. The sum of the channels only has to be below the thread's own
    // 200 + 60 + 40 = 300, as the exact shade there is not fixed.
    const QColor end = shaded.pixelColor(xa + 1, y + 2);
    EXPECT_LT(end.red() + end.green() + end.blue(),
        qcolor(thread).red() + qcolor(thread).green() + qcolor(thread).blue());
}

TEST(PrintPage, DesignInformationShowsTheCountsGiven)
{
    const auto design = test::designOf(test::spanning(300, 200));
    ASSERT_TRUE(design);
    PageContent content = bare();
    content.options.designInfo = true;
    content.stitches = 12;
    const QImage a = drawAt(*design, content, 1);
    // Drawn at f = 1, so page units serve directly as pixels. The blue looked for here is the
    // colour of the values.
    const QRect values(395, 20, 150, 55);
    EXPECT_TRUE(anyPixel(a, values, [](QColor c) { return c.blue() > 200 && c.red() < 60; }));
    content.stitches = 98765;
    const QImage b = drawAt(*design, content, 1);
    // Only the stitch count changed between the two drawings, so a difference in this strip has to
    // come from it.
    EXPECT_NE(a.copy(395, 46, 100, 12), b.copy(395, 46, 100, 12));
}

} // namespace
} // namespace hoop
