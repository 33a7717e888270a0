#include "render/SaveSize.h"

#include "DstBuilder.h"
#include "model/Tembs.h"

#include <gtest/gtest.h>

namespace hoop {
namespace {

TEST(RenderImageSide, NextMultipleOfFourStrictlyAbove)
{
    const struct
    {
        int requested;
        int side;
    } cases[] = {{3000, 3004}, {3001, 3004}, {3003, 3004}, {1, 4}, {0, 4}, {4, 8}, {-5, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(renderImageSide(c.requested), c.side) << c.requested;
    }
}

void loadBuilt(Tembs& model, const test::DstBuilder& dst)
{
    const std::vector<std::uint8_t> bytes = dst.file();
    const Status s = model.loadfromdata(bytes, "built");
    ASSERT_TRUE(s.isOk()) << s.message;
}

// A horizontal (or vertical) run of stitches `units` long (DST units), one unit high.
test::DstBuilder wideDesign(int units, bool tall = false)
{
    test::DstBuilder dst;
    dst.stitch(0, 0);
    tall ? dst.stitch(1, 0) : dst.stitch(0, 1);
    for (int p = 100; p <= units; p += 100) {
        tall ? dst.stitch(0, 100) : dst.stitch(100, 0);
    }
    return dst;
}

TEST(SaveSize, SmallDesignAtEightTimes)
{
    Tembs design;
    loadBuilt(design, test::DstBuilder().stitch(0, 0).stitch(100, 50).stitch(100, -50));
    const SaveSize size = saveSizeFor(design.dstrect());
    EXPECT_FLOAT_EQ(size.scale, 8.0f);
    design.Setscale(8);
    const TRectF& r = design.dstrect();
    EXPECT_EQ(size.width, static_cast<int>(r.Right) - static_cast<int>(r.Left));
    EXPECT_EQ(size.height, static_cast<int>(r.Bottom) - static_cast<int>(r.Top));
    EXPECT_FLOAT_EQ(size.sequinOuter, 8 * 8.7f);
    EXPECT_FLOAT_EQ(size.sequinHole, 8 * 2.61f);
}

TEST(SaveSize, LargerSideBeyondTheCapIsFittedFirst)
{
    for (const bool tall : {false, true}) {
        Tembs design;
        loadBuilt(design, wideDesign(2000, tall)); // 200 mm: about 5600 pixels at 8x
        const SaveSize size = saveSizeFor(design.dstrect());
        // The same steps on the model itself.
        design.Setscale(8);
        design.chuangkou(3000, 3000);
        EXPECT_FLOAT_EQ(size.scale, design.scale()) << tall;
        EXPECT_LT(size.scale, 8.0f);
        const int longSide = tall ? size.height : size.width;
        const int shortSide = tall ? size.width : size.height;
        EXPECT_GE(longSide, 2998) << tall;
        EXPECT_LE(longSide, 3000) << tall;
        EXPECT_LT(shortSide, 400) << tall;
        EXPECT_FLOAT_EQ(size.sequinOuter, size.scale * 8.7f);
        EXPECT_FLOAT_EQ(size.sequinHole, size.scale * 2.61f);
    }
}

TEST(SaveSize, CapReplacedByTheCaller)
{
    Tembs design;
    loadBuilt(design, wideDesign(1000));
    const SaveSize size = saveSizeFor(design.dstrect(), 500);
    EXPECT_LE(size.width, 500);
    EXPECT_GE(size.width, 498);
    EXPECT_NEAR(size.scale, 500.0f / design.dstrect().width(), 1e-3);
}

} // namespace
} // namespace hoop
