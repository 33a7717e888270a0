// The hoopscope window: says in the window why a design did not open, and its keys and mouse
// reach the view.
#include "app/ViewerWindow.h"
#include "DstBuilder.h"
#include "view/Thoopscope.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace hoop {
namespace {

class ViewerWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        window_.resize(500, 400);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        good_ = dir_.filePath("square.dst");
        test::DstBuilder()
            .stitch(0, 0)
            .stitch(100, 0)
            .stitch(0, 100)
            .stitch(-100, 0)
            .jump(0, 0)
            .save(good_.toStdString());
    }

    QTemporaryDir dir_;
    ViewerWindow window_;
    QString good_;
};

TEST_F(ViewerWindowTest, SaysInTheWindowWhyADesignDidNotOpen)
{
    const QString bad = dir_.filePath("broken.dst");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("too short");
    file.close();

    EXPECT_FALSE(window_.openDesign(bad));
    EXPECT_TRUE(window_.message().contains("broken.dst"));
    EXPECT_TRUE(window_.message().contains("too short")) << window_.message().toStdString();
    EXPECT_TRUE(window_.windowTitle().contains("broken.dst"));
    EXPECT_FALSE(window_.view()->isloaded());

    EXPECT_TRUE(window_.openDesign(good_));
    EXPECT_TRUE(window_.message().isEmpty());
    EXPECT_TRUE(window_.view()->isloaded());
}

TEST_F(ViewerWindowTest, KeysAndMouseDriveTheView)
{
    ASSERT_TRUE(window_.openDesign(good_));
    Thoopscope* view = window_.view();
    QTest::keyClick(&window_, Qt::Key_T);
    EXPECT_EQ(view->dstshowtype(), Thoopscope::dsturetype);
    QTest::keyClick(&window_, Qt::Key_Home);
    EXPECT_EQ(view->colorindex(), 0);
    QTest::keyClick(&window_, Qt::Key_End);
    EXPECT_EQ(view->colorindex(), 1);
    QTest::keyClick(&window_, Qt::Key_1);
    EXPECT_FLOAT_EQ(view->dstfile().scale(), 1);
    QTest::keyClick(&window_, Qt::Key_Plus);
    EXPECT_FLOAT_EQ(view->dstfile().scale(), 1.2f);
    QTest::keyClick(&window_, Qt::Key_2);
    EXPECT_TRUE(view->showbeginend());

    // Dragging inside the design pans it on release.
    const TRectF before = view->dstrect();
    const QPoint inside(static_cast<int>((before.Left + before.Right) / 2),
        static_cast<int>((before.Top + before.Bottom) / 2));
    QTest::mousePress(view, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(view, Qt::LeftButton, {}, inside + QPoint(25, 10));
    EXPECT_FLOAT_EQ(view->dstrect().Left, before.Left + 25);
    EXPECT_FLOAT_EQ(view->dstrect().Top, before.Top + 10);

    // M arms the measuring tool: the next drag measures and does not pan.
    QTest::keyClick(&window_, Qt::Key_M);
    QTest::mousePress(view, Qt::LeftButton, {}, inside);
    QTest::mouseMove(view, inside + QPoint(0, 30));
    EXPECT_FALSE(view->measureText().isEmpty());
    QTest::mouseRelease(view, Qt::LeftButton, {}, inside + QPoint(0, 30));
    EXPECT_FLOAT_EQ(view->dstrect().Top, before.Top + 10);
}

} // namespace
} // namespace hoop
