#include "model/Tembs.h"
#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using hoop::Tembs;
using hoop::test::DstBuilder;

namespace {

// A design twice as wide as high once the 20-unit margins are added: 280 x 140 model units.
void loadWide(Tembs& m)
{
    const double unit = 2.83465;
    const int w = static_cast<int>(std::lround(240 * unit));
    const int h = static_cast<int>(std::lround(100 * unit));
    DstBuilder d;
    int x = 0;
    while (x < w) {
        const int step = std::min(120, w - x);
        d.stitch(step, 0);
        x += step;
    }
    int y = 0;
    while (y < h) {
        const int step = std::min(120, h - y);
        d.stitch(0, -step);
        y += step;
    }
    d.end().tail();
    ASSERT_TRUE(m.loadfromdata(d.bytes(), "wide"));
}

} // namespace

TEST(Tembs, ScaleStepsStopPastTheLimitsAndAlwaysComeBack)
{
    Tembs m;
    loadWide(m);
    m.Setscale(9);
    m.Setscale(1.2f);
    EXPECT_NEAR(m.scale(), 10.8, 1e-5);
    for (int i = 0; i < 4; ++i) {
        m.Setscale(1.2f);
    }
    EXPECT_NEAR(m.scale(), 10.8, 1e-5);
    m.Setscale(0.8f);
    EXPECT_NEAR(m.scale(), 8.64, 1e-5);

    m.yibiyi();
    for (int i = 0; i < 20; ++i) {
        m.Setscale(0.8f);
    }
    EXPECT_LT(m.scale(), 0.1);
    EXPECT_GT(m.scale(), 0.08 - 1e-6);
    const float low = m.scale();
    m.Setscale(0.8f);
    EXPECT_EQ(m.scale(), low);

    // Nonsense factors are refused rather than collapsing the design.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity(),
             std::numeric_limits<float>::quiet_NaN()}) {
        m.Setscale(bad);
        EXPECT_EQ(m.scale(), low);
    }
}

TEST(Tembs, ActualSizeRestoresScaleOnePositions)
{
    Tembs m;
    loadWide(m);
    std::vector<hoop::TPoint3F> original(
        m.Graphlist()[0]->PointList().begin(), m.Graphlist()[0]->PointList().end());
    const hoop::TRectF rect = m.dstrect();
    for (float f : {1.2f, 1.2f, 0.8f, 1.2f, 0.8f, 0.8f, 0.8f}) {
        m.Setscale(f);
    }
    EXPECT_NE(m.scale(), 1.0f);
    m.yibiyi();
    EXPECT_NEAR(m.scale(), 1.0, 1e-6);
    const hoop::TPointList& now = m.Graphlist()[0]->PointList();
    for (std::size_t i = 0; i < original.size(); ++i) {
        EXPECT_NEAR(now[i].X, original[i].X, 1e-3);
        EXPECT_NEAR(now[i].Y, original[i].Y, 1e-3);
        EXPECT_EQ(now[i].Z, original[i].Z);
    }
    EXPECT_NEAR(m.dstrect().Left, rect.Left, 1e-3);
}

TEST(Tembs, FitToWindowTouchesTheLimitingSide)
{
    Tembs m;
    loadWide(m);
    EXPECT_NEAR(m.dstrect().width(), 280, 0.5);
    EXPECT_NEAR(m.dstrect().height(), 140, 0.5);
    m.chuangkou(100, 100);
    EXPECT_NEAR(m.dstrect().width(), 100, 1e-3);
    EXPECT_NEAR(m.dstrect().height(), 50, 0.2);

    // A window of no size is ignored instead of scaling the design to nothing.
    const float before = m.scale();
    m.chuangkou(0, 100);
    m.chuangkou(100, -5);
    EXPECT_EQ(m.scale(), before);
}

TEST(Tembs, ScaledPointsRectAndEndsShareOneScale)
{
    Tembs m;
    loadWide(m);
    const hoop::TPoint3F p0 = m.Graphlist()[0]->PointList()[1];
    const hoop::TPointF last = m.lastpoint();
    const double width = m.width();
    m.Setscale(1.2f);
    m.Setscale(1.2f);
    const float s = m.scale();
    EXPECT_NEAR(m.Graphlist()[0]->PointList()[1].X, p0.X * s, 1e-3);
    EXPECT_NEAR(m.lastpoint().X, last.X * s, 1e-3);
    EXPECT_NEAR(m.lastpoint().Y, last.Y * s, 1e-3);
    EXPECT_EQ(m.width(), width); // millimetres do not scale
}

TEST(Tembs, ColourSteppingStaysInRange)
{
    Tembs m;
    DstBuilder d;
    d.stitch(1, 0)
        .stitch(1, 0)
        .colorChange()
        .stitch(1, 0)
        .stitch(1, 0)
        .colorChange()
        .stitch(1, 0)
        .stitch(1, 0)
        .end()
        .tail();
    ASSERT_TRUE(m.loadfromdata(d.bytes(), "three"));
    EXPECT_EQ(m.colorcount(), 3);
    EXPECT_EQ(m.Colorindex(), 3);
    m.nextcolor();
    EXPECT_EQ(m.Colorindex(), 3);
    m.firstcolor();
    m.priorcolor();
    EXPECT_EQ(m.Colorindex(), 0);
    m.nextcolor();
    EXPECT_EQ(m.Colorindex(), 1);
    m.setColorindex(99);
    EXPECT_EQ(m.Colorindex(), 3);
    m.setColorindex(-4);
    EXPECT_EQ(m.Colorindex(), 0);
}

TEST(Tembs, ColourListHoldsThePaletteAndTakesCopiesUpToTheColourCount)
{
    Tembs m;
    ASSERT_EQ(m.colorlist().size(), 156u);
    EXPECT_EQ(m.colorlist()[0], "65280");
    EXPECT_EQ(m.colorlist()[2], "255");
    DstBuilder d;
    d.stitch(1, 0).stitch(1, 0).colorChange().stitch(1, 0).stitch(1, 0).end().tail();
    ASSERT_TRUE(m.loadfromdata(d.bytes(), "two"));
    m.setcolorlist({"1", "2", "3"});
    EXPECT_EQ(m.colorlist()[0], "1");
    EXPECT_EQ(m.colorlist()[1], "2");
    EXPECT_EQ(m.colorlist()[2], "255"); // beyond the colour count: unchanged
    m.setcolorlist({"9"}); // shorter than the colour count: copies what there is
    EXPECT_EQ(m.colorlist()[0], "9");
    EXPECT_EQ(m.colorlist()[1], "2");
}

TEST(Tembs, ManyColourChangesGetPaletteColoursPastTheTable)
{
    DstBuilder d;
    for (int i = 0; i < 200; ++i) {
        d.stitch(1, 0).stitch(1, 0).colorChange();
    }
    d.stitch(1, 0).stitch(1, 0).end().tail();
    Tembs m;
    ASSERT_TRUE(m.loadfromdata(d.bytes(), "many"));
    EXPECT_EQ(m.colorcount(), 201);
    ASSERT_EQ(m.Graphlist().Count(), 201);
    EXPECT_EQ(m.Graphlist()[170]->Colorindex(), 170);
    EXPECT_EQ(m.Graphlist()[170]->Color(), m.Graphlist()[170 - 52 * 3]->Color());
}
