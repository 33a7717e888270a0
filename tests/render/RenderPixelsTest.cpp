// What the renderer draws, read from the pixels of savetobmp (no text, no JPEG loss).
#include "render/Trendertobmp.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hoop {
namespace {

using test::DstBuilder;
using test::TempFolder;

// Where point k of block b lands in the picture.
QPointF imagePoint(const Trendertobmp& r, int b, int k)
{
    const TPoint3F& p = r.design().Graphlist()[b]->PointList()[static_cast<std::size_t>(k)];
    return {r.BM_SIZE_X() / 2 + p.X, r.BM_SIZE_Y() / 2 + p.Y};
}

QColor at(const QImage& image, QPointF p)
{
    return image.pixelColor(
        static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

// Mean grey of a small square around p.
double meanGrey(const QImage& image, QPointF p, int half)
{
    double sum = 0;
    int n = 0;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            const QColor c
                = image.pixelColor(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy);
            sum += (c.red() + c.green() + c.blue()) / 3.0;
            ++n;
        }
    }
    return sum / n;
}

bool isBackground(const QColor& c)
{
    return c.red() > 250 && c.green() > 250 && c.blue() > 250;
}

class RenderPixels : public ::testing::Test
{
protected:
    // Renders `dst` into a picture of about `side` pixels on a white background.
    QImage render(Trendertobmp& r, const DstBuilder& dst)
    {
        EXPECT_TRUE(r.contextStatus().isOk()) << r.contextStatus().message;
        EXPECT_TRUE(r.loadfromfile(folder_.write("Design.dst", dst)).isOk());
        r.setbackcolor(0xFFFFFF);
        QImage image;
        EXPECT_TRUE(r.savetobmp(1, image).isOk());
        return image;
    }

    TempFolder folder_;
};

TEST_F(RenderPixels, BlockOfThreePointsDrawsOneStitchAndOfTwoNone)
{
    DstBuilder dst;
    dst.stitch(0, 0).stitch(100, 0).jump(0, -60); // block 0: (0,0) (100,0) (100,-60)
    dst.stitch(-100, 0).jump(0, -60); // block 1: (0,-60) (0,-120)
    Trendertobmp r({}, 400, 400);
    const QImage image = render(r, dst);
    ASSERT_EQ(r.design().Graphlist().Count(), 2);
    r.setcolorlist(0, 0xFF0000); // blue
    QImage blue;
    ASSERT_TRUE(r.savetobmp(1, blue).isOk());

    const QPointF a0 = imagePoint(r, 0, 0);
    const QPointF a1 = imagePoint(r, 0, 1);
    const QPointF a2 = imagePoint(r, 0, 2);
    const QPointF b0 = imagePoint(r, 1, 0);
    const QPointF b1 = imagePoint(r, 1, 1);
    // The design stands upright: block 0 lies above block 1.
    EXPECT_LT(a0.y(), b0.y());
    for (const double t : {0.3, 0.5, 0.7}) {
        const QPointF m = a0 + t * (a1 - a0);
        const QColor green = at(image, m); // palette colour 0
        EXPECT_GT(green.green(), green.red() + 60) << t;
        EXPECT_GT(green.green(), green.blue() + 60) << t;
        const QColor given = at(blue, m);
        EXPECT_GT(given.blue(), given.red() + 60) << t;
        EXPECT_GT(given.blue(), given.green() + 60) << t;
        // Nothing to the block's last point, nothing in the block of two points.
        EXPECT_TRUE(isBackground(at(image, a1 + t * (a2 - a1)))) << t;
        EXPECT_TRUE(isBackground(at(image, b0 + t * (b1 - b0)))) << t;
    }
}

TEST_F(RenderPixels, HorizontalStitchIsDarkerAtItsLeftEndWhicheverWayItWasSewn)
{
    for (const int direction : {1, -1}) {
        DstBuilder dst;
        dst.stitch(0, 0).stitch(120 * direction, 0).jump(0, 30);
        Trendertobmp r({}, 300, 120);
        render(r, dst);
        r.setcolorlist(0, 0xFFFFFF); // a white thread shows the shading best
        QImage white;
        ASSERT_TRUE(r.savetobmp(1, white).isOk());
        QPointF left = imagePoint(r, 0, 0);
        QPointF right = imagePoint(r, 0, 1);
        if (left.x() > right.x()) {
            std::swap(left, right);
        }
        const double w = r.design().scale() * Trendertobmp::kHalfWidthFactor;
        const QPointF inward(2 * w, 0);
        const double leftEnd = meanGrey(white, left + inward, 1);
        const double rightEnd = meanGrey(white, right - inward, 1);
        const double middle = meanGrey(white, (left + right) / 2, 1);
        EXPECT_LT(leftEnd, rightEnd - 10) << direction;
        EXPECT_LT(rightEnd, middle) << direction;
    }
}

TEST_F(RenderPixels, SequinLiesUnderItsStitchInTheSequinColour)
{
    DstBuilder dst;
    dst.stitch(0, 0).sequinSwitch().stitch(60, 0).record(60, 0, DstBuilder::kJump);
    dst.stitch(60, 0).sequinSwitch().stitch(10, 0).jump(0, 40);
    Trendertobmp r({40, 12, 0}, 400, 200);
    r.Fsetzhucolor(0x0000FF); // red
    const QImage image = render(r, dst);
    ASSERT_GE(r.design().Graphlist().Count(), 1);
    ASSERT_TRUE(r.design().Graphlist()[0]->issequin());
    // The point whose control byte marks the dropped sequin.
    const TPointList& points = r.design().Graphlist()[0]->PointList();
    int k = -1;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (points[i].Z >= 0x83) {
            k = static_cast<int>(i);
        }
    }
    ASSERT_GT(k, 0);
    const QPointF centre = imagePoint(r, 0, k);
    // On the ring, clear of the thread: the sequin colour brightened.
    const QColor ring = at(image, centre + QPointF(0, 25));
    EXPECT_GT(ring.red(), 245);
    EXPECT_LT(ring.green(), 40);
    EXPECT_LT(ring.blue(), 40);
    // In the hole: the background.
    EXPECT_TRUE(isBackground(at(image, centre + QPointF(0, 8))));
    // At the centre the stitch ending there covers the ring: thread green, not sequin red.
    const QColor centreColour = at(image, centre - QPointF(4, 0));
    EXPECT_GT(centreColour.green(), centreColour.red());
}

TEST_F(RenderPixels, FabricTakesTheRendererTint)
{
    DstBuilder dst;
    dst.stitch(0, 0).stitch(40, 0).jump(0, 20);
    Trendertobmp r({}, 300, 300);
    r.loadfromfile(folder_.write("Small.dst", dst));
    EXPECT_FALSE(r.setbackTexture(0x402080, QImage()));
    QImage fabric(64, 64, QImage::Format_RGB888); // smaller than a tile: repeated
    fabric.fill(QColor(100, 100, 100));
    ASSERT_TRUE(r.setbackTexture(0x402080, fabric));
    r.isture(true);
    QImage image;
    ASSERT_TRUE(r.savetobmp(1, image).isOk());
    // Channel p = 100 tinted by (128, 32, 64): (min(2p, 255) x c) >> 8 = (100, 25, 50), + 20.
    EXPECT_EQ(image.pixelColor(3, 3), QColor(120, 45, 70));
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), QColor(120, 45, 70));
}

} // namespace
} // namespace hoop
