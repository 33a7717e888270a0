// What the view draws, read back from its framebuffer: line colours and colour stepping, the
// shading of a simulated stitch, sequins, fabric, and the overlay text.
#include "ViewFixture.h"

#include "view/OverlayFonts.h"
#include <ostream>

#include <QFontMetrics>

namespace hoop {
namespace {

using test::DstBuilder;
using test::ViewFixture;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;

bool isRed(QRgb p)
{
    return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
}

bool isBlue(QRgb p)
{
    return qBlue(p) > 180 && qRed(p) < 80 && qGreen(p) < 80;
}

bool isBlack(QRgb p)
{
    return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
}

// Two horizontal rows of stitches, one per colour section.
DstBuilder twoColourRows()
{
    DstBuilder dst;
    dst.stitch(0, 0).stitch(100, 0).stitch(100, 0).jump(0, 0);
    dst.colorChange().jump(-100, -30).jump(-100, -30);
    dst.stitch(0, 0).stitch(100, 0).stitch(100, 0).jump(0, 0);
    return dst;
}

class ThoopscopeDraw : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        grab(); // the context exists from here on
    }
};

TEST_F(ThoopscopeDraw, LinesTakeTheirColoursAndColoursNotReachedAreBlack)
{
    load(twoColourRows());
    view_->setshowfont(false);
    view_->setAntialiasing(false); // whole pixels in exact colours
    view_->setcolorlist(0, kRed);
    view_->setcolorlist(1, kBlue);
    const QRect all(0, 0, kWidth, kHeight);

    QImage image = grab();
    EXPECT_GT(count(image, all, isRed), 50);
    EXPECT_GT(count(image, all, isBlue), 50);

    view_->firstcolor();
    image = grab();
    EXPECT_EQ(count(image, all, isRed), 0);
    EXPECT_EQ(count(image, all, isBlue), 0);
    EXPECT_GT(count(image, all, isBlack), 100);

    view_->nextcolor(); // the first colour section is sewn
    image = grab();
    EXPECT_GT(count(image, all, isRed), 50);
    EXPECT_EQ(count(image, all, isBlue), 0);

    view_->endcolor();
    view_->setcolorlist(1, 0x00FF00); // a new colour reaches the picture
    image = grab();
    EXPECT_EQ(count(image, all, isBlue), 0);
    EXPECT_GT(count(image, all, [](QRgb p) { return qGreen(p) > 180 && qRed(p) < 80; }), 50);
}

TEST_F(ThoopscopeDraw, StitchesAloneBetweenJumpsShowOnlyAsJumps)
{
    // random1-ew.dst: each needle point stands alone between jumps, so every colour block is
    // a stitch and the jump that closes it. The thread between two needle points crosses a jump
    // and is no stitch of a block: neither mode draws it as thread, and the machine codes show
    // the way the needle goes as dashed jumps (with each block's start circle).
    const Status s = view_->loaddstfile(HOOP_TEST_DATA "/random1-ew.dst", true);
    ASSERT_TRUE(s.isOk()) << s.message;
    const TGraphlist& blocks = view_->dstfile().Graphlist();
    ASSERT_GT(blocks.Count(), 20);
    for (const TGraphObject* block : blocks) {
        ASSERT_EQ(block->PointList().size(), 2u);
    }
    view_->setshowfont(false);
    const QRect all(0, 0, kWidth, kHeight);
    const auto drawn
        = [&] { return count(grab(), all, [](QRgb p) { return !near(p, 0xEEEEEE, 8); }); };
    EXPECT_EQ(drawn(), 0); // lines
    view_->setdstshowtype(Thoopscope::dsturetype);
    EXPECT_EQ(drawn(), 0); // thread
    view_->setdstshowtype(Thoopscope::dsline);
    view_->setshowjiqima(true);
    EXPECT_GT(drawn(), 2000); // dashed jumps across the design
}

TEST_F(ThoopscopeDraw, SimulationShowsNotYetSewnThreadsDarkGrey)
{
    load(twoColourRows());
    view_->setshowfont(false);
    view_->setdstshowtype(Thoopscope::dsturetype);
    view_->setcolorlist(0, 0xFFFFFF);
    view_->setcolorlist(1, 0xFFFFFF);
    const QPointF a = (screenPoint(0, 0) + screenPoint(0, 1)) / 2; // the middle of a stitch
    const QRect patch(static_cast<int>(a.x()) - 2, static_cast<int>(a.y()) - 1, 5, 3);
    const double white = luminance(grab(), patch);
    view_->firstcolor();
    const double grey = luminance(grab(), patch);
    EXPECT_GT(white, 150);
    EXPECT_LT(grey, 70); // a black thread: texels of at most 65
    EXPECT_GT(grey, 10);
}

struct ShadingCase
{
    const char* name;
    bool sewnLeftToRight;
};

void PrintTo(const ShadingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ThoopscopeShading : public ThoopscopeDraw, public ::testing::WithParamInterface<ShadingCase>
{
};

TEST_P(ThoopscopeShading, TheLeftEndOfAStitchIsTheDarkerWhicheverWayItWasSewn)
{
    DstBuilder dst;
    if (GetParam().sewnLeftToRight) {
        dst.stitch(0, 0).stitch(121, 0).jump(0, 0);
    } else {
        dst.jump(121, 0).stitch(0, 0).stitch(-121, 0).jump(0, 0);
    }
    load(dst);
    view_->setshowfont(false);
    view_->setdstshowtype(Thoopscope::dsturetype);
    view_->setcolorlist(0, 0xFFFFFF);
    const QImage image = grab();
    QPointF left = screenPoint(0, 0);
    QPointF right = screenPoint(0, 1);
    if (left.x() > right.x()) {
        std::swap(left, right);
    }
    ASSERT_GT(right.x() - left.x(), 150); // fitted: a long, thick thread
    const int y = static_cast<int>(left.y());
    const double e1 = luminance(image, QRect(static_cast<int>(left.x()) + 2, y - 2, 3, 5));
    const double e2 = luminance(image, QRect(static_cast<int>(right.x()) - 5, y - 2, 3, 5));
    const double middle
        = luminance(image, QRect(static_cast<int>((left.x() + right.x()) / 2), y - 2, 3, 5));
    EXPECT_LT(e1, e2 * 0.9) << "E1 (grey 100) is darker than E2 (grey 150)";
    EXPECT_LT(e2, middle) << "both ends are darker than the middle";
}

INSTANTIATE_TEST_SUITE_P(Directions, ThoopscopeShading,
    ::testing::Values(ShadingCase{"LeftToRight", true}, ShadingCase{"RightToLeft", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThoopscopeDraw, SequinRingsLieOnlyAtDropsInSequinBlocks)
{
    DstBuilder dst;
    dst.stitch(0, 0).stitch(60, 0).sequinSwitch(); // points 0-2
    dst.jump(60, 0); // point 3: a sequin dropped (0x83 in sequin mode)
    dst.stitch(60, 0); // point 4: a stitch inside the sequin block
    dst.sequinSwitch().stitch(60, 0).jump(0, 60); // points 5-7, the jump closes the block
    dst.stitch(0, 0).stitch(-60, 0).stitch(-60, 0).jump(0, 0); // a plain block
    load(dst);
    ASSERT_TRUE(view_->dstfile().Graphlist()[0]->issequin());
    view_->setshowfont(false);
    view_->setdstshowtype(Thoopscope::dsturetype);
    view_->setAntialiasing(false); // crisp outlines
    view_->setsequincolor(0xFF00FF); // magenta rings on green threads
    view_->setcolorlist(0, 0x00FF00);
    const auto magenta = [](QRgb p) { return qRed(p) > 150 && qBlue(p) > 150 && qGreen(p) < 100; };
    const QImage image = grab();
    const auto ringPixels = [&](int block, std::size_t k) {
        const QPointF c = screenPoint(block, k);
        return count(image,
            QRect(static_cast<int>(c.x()) - 20, static_cast<int>(c.y()) - 20, 41, 41), magenta);
    };
    EXPECT_GT(ringPixels(0, 3), 40);
    EXPECT_EQ(ringPixels(0, 1), 0);
    EXPECT_EQ(ringPixels(0, 4), 0);
    EXPECT_EQ(ringPixels(0, 6), 0);
    EXPECT_EQ(ringPixels(1, 1), 0);
    EXPECT_EQ(ringPixels(1, 3), 0); // the plain block's closing jump
    // The ring has black outlines.
    const QPointF c = screenPoint(0, 3);
    EXPECT_GT(
        count(image, QRect(static_cast<int>(c.x()) - 20, static_cast<int>(c.y()) - 20, 41, 41),
            isBlack),
        10);

    // In line mode there is no filled ring.
    view_->setdstshowtype(Thoopscope::dsline);
    EXPECT_EQ(count(grab(), QRect(0, 0, kWidth, kHeight), magenta), 0);
}

TEST_F(ThoopscopeDraw, FabricShowsOnlyInSimulationMode)
{
    load(twoColourRows());
    view_->setshowfont(false);
    QImage grey(128, 128, QImage::Format_RGB888);
    grey.fill(QColor(128, 128, 128));
    view_->setbackground(true, 0x3080C0, grey); // mid-grey tinted: the tint plus one
    const std::uint32_t fabric = 0x3181C1;
    const QPoint corner(kWidth - 3, kHeight - 3);

    view_->setdstshowtype(Thoopscope::dsturetype);
    EXPECT_TRUE(near(grab().pixel(corner), fabric, 1));
    view_->setdstshowtype(Thoopscope::dsline);
    EXPECT_TRUE(near(grab().pixel(corner), 0xEEEEEE, 1));
    view_->setdstshowtype(Thoopscope::dsturetype);
    EXPECT_TRUE(near(grab().pixel(corner), fabric, 1));
    view_->setbackground(false, 0, QImage());
    EXPECT_TRUE(near(grab().pixel(corner), 0xEEEEEE, 1));
}

struct TextCase
{
    const char* name;
    std::uint32_t backcolor;
    bool fabric; // white-tinted fabric
    std::uint32_t text;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class ThoopscopeOverlay : public ThoopscopeDraw, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(ThoopscopeOverlay, TextTakesTheComplementOfTheBackground)
{
    const TextCase& c = GetParam();
    load(twoColourRows());
    view_->setbackcolor(c.backcolor);
    if (c.fabric) {
        QImage grey(128, 128, QImage::Format_RGB888);
        grey.fill(QColor(128, 128, 128));
        view_->setbackground(true, 0xFFFFFF, grey);
        view_->setdstshowtype(Thoopscope::dsturetype);
    }
    EXPECT_EQ(view_->textcolor(), c.text);
    const QImage image = grab();
    // The label "Stitches:" sits at x = 10 on the baseline y = 40.
    const QRect label(10, 26, 60, 18);
    // Antialiased glyphs: the strokes' cores take the text colour, their edges shade off.
    EXPECT_GE(count(image, label, [&c](QRgb p) { return near(p, c.text, 12); }), 3);
    EXPECT_GT(count(image, label, [&c](QRgb p) { return near(p, c.text, 60); }), 30);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, ThoopscopeOverlay,
    ::testing::Values(TextCase{"LightGrey", 0xEEEEEE, false, 0x111111},
        TextCase{"Black", 0x000000, false, 0xFFFFFF}, TextCase{"Navy", 0x400000, false, 0xBFFFFF},
        TextCase{"WhiteFabric", 0xEEEEEE, true, 0x000000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThoopscopeDraw, ChineseDesignNamesDraw)
{
    ASSERT_TRUE(QFontMetrics(nameFont()).inFontUcs4(0x661F)) << "no face with Chinese glyphs";
    load(twoColourRows(), true, QStringLiteral("星星.dst"));
    EXPECT_EQ(view_->dstfile().dstfilename(), "星星");
    // The name is drawn from x = 80 on the baseline y = 20.
    const QImage image = grab();
    EXPECT_GT(count(image, QRect(80, 4, 40, 20), [](QRgb p) { return near(p, 0x111111, 60); }), 30);
}

} // namespace
} // namespace hoop
