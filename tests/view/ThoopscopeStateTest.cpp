// The view's picture of a design does not depend on what the view showed before: the stitch
// drawing shares its OpenGL context with Qt's text drawing, and anything it left changed (the
// pixel store above all) garbles the glyphs Qt uploads next.
#include "ViewFixture.h"

namespace hoop {
namespace {

using test::DstBuilder;
using test::ViewFixture;

// Two designs of different counts and sizes, so their overlay texts hold different glyphs.
DstBuilder designA()
{
    DstBuilder dst;
    dst.stitch(0, 0).stitch(80, 10).stitch(-80, 10).jump(0, 0);
    return dst;
}

DstBuilder designB()
{
    DstBuilder dst;
    dst.stitch(0, 0);
    for (int i = 0; i < 37; ++i) {
        dst.stitch(i % 2 ? 90 : -90, 7);
    }
    dst.jump(0, 0).colorChange().jump(-40, 20);
    for (int i = 0; i < 9; ++i) {
        dst.stitch(i % 2 ? 60 : -60, -11);
    }
    dst.jump(0, 0);
    return dst;
}

class ThoopscopeState : public ViewFixture
{
protected:
    // Opens a design in `view` as a user does, the simulation shown, and grabs the picture.
    QImage open(Thoopscope& view, const QString& path)
    {
        const Status s = view.loaddstfile(path.toStdString(), true);
        EXPECT_TRUE(s.isOk()) << s.message;
        return view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }

    static int differingPixels(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) {
            return a.width() * a.height();
        }
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(ThoopscopeState, ADesignLooksTheSameWhateverWasShownBefore)
{
    const QString a = write(QStringLiteral("Kiwi.dst"), designA());
    const QString b = write(QStringLiteral("QUBJZXW_Bravo.dst"), designB());

    // B opened first: its texts are drawn in line mode, then the simulation is switched on.
    view_->loaddstfile(b.toStdString(), true);
    grab();
    view_->setdstshowtype(Thoopscope::dsturetype);
    const QImage alone = grab();

    // A second view (its own context): A in the simulation, then B, A and B again.
    Thoopscope other;
    other.resize(kWidth, kHeight);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.setdstshowtype(Thoopscope::dsturetype);
    const QImage firstA = open(other, a);
    EXPECT_EQ(differingPixels(open(other, b), alone), 0) << "B after A";
    EXPECT_EQ(differingPixels(open(other, a), firstA), 0) << "A after A, B";
    EXPECT_EQ(differingPixels(open(other, b), alone), 0) << "B after A, B, A";
}

} // namespace
} // namespace hoop
