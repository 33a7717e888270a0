// Where OpenGL cannot be had, the view's place shows why and the view goes on holding designs;
// where it can, the host shows the view and draws.
#include "ViewFixture.h"

#include "view/ViewHost.h"

#include <QLabel>

namespace hoop {
namespace {

using test::DstBuilder;

DstBuilder smallDesign()
{
    DstBuilder dst;
    dst.stitch(0, 0).stitch(60, 20).stitch(-60, 20).jump(0, 0);
    return dst;
}

TEST(ViewHost, WithoutOpenGlShowsWhyAndKeepsLoadingDesigns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.dst"));
    smallDesign().save(QFile::encodeName(path).toStdString());

    ViewHost host(new Thoopscope, QStringLiteral("this display offers no OpenGL"));
    host.resize(400, 300);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_FALSE(host.showsView());
    EXPECT_FALSE(host.view()->isVisible());
    const QLabel* label = host.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(label->text().contains(QStringLiteral("this display offers no OpenGL")))
        << label->text().toStdString();
    EXPECT_EQ(host.message(), label->text());

    // What the window asks of the view still works; nothing is drawn.
    const Status s = host.view()->loaddstfile(path.toStdString(), true);
    EXPECT_TRUE(s.isOk()) << s.message;
    EXPECT_EQ(host.view()->designsummary().stitches, host.view()->dstfile().stitchs());
    host.view()->setdstshowtype(Thoopscope::dsturetype);
    host.view()->Setscale(1.2f);
    QTest::qWait(50); // the updates asked for are delivered
    EXPECT_FALSE(host.grab().isNull());
}

TEST(ViewHost, WithOpenGlShowsTheDrawingView)
{
    ASSERT_TRUE(ViewHost::openGlProblem().isEmpty()) << ViewHost::openGlProblem().toStdString();
    ViewHost host(new Thoopscope);
    host.resize(400, 300);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QTest::qWait(50); // a failed context would be reported after the first paint
    EXPECT_TRUE(host.showsView());
    EXPECT_TRUE(host.view()->isVisible());
    EXPECT_TRUE(host.message().isEmpty());
}

} // namespace
} // namespace hoop
