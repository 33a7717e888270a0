// Saving the simulation picture from a program whose window draws with its own OpenGL
// context: the window releases its context, the renderer draws through EGL, and the window
// draws as before afterwards.
#include "render/SimulationSave.h"

#include "RenderTestSupport.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace hoop {
namespace {

// A window that clears to one colour and draws a triangle, with OpenGL 1.1 calls.
class TriangleWidget : public QOpenGLWidget
{
protected:
    void paintGL() override
    {
        QOpenGLFunctions* f = context()->functions();
        f->glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
        f->glClear(GL_COLOR_BUFFER_BIT);
        f->glEnable(GL_SCISSOR_TEST);
        f->glScissor(10, 10, 30, 20);
        f->glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
        f->glClear(GL_COLOR_BUFFER_BIT);
        f->glDisable(GL_SCISSOR_TEST);
    }
};

TEST(SaveInWindow, WindowDrawsTheSameAfterASave)
{
    TriangleWidget widget;
    widget.resize(120, 80);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QImage before = widget.grabFramebuffer();
    ASSERT_EQ(before.pixelColor(60, 5), QColor(51, 102, 153));

    testing::TempFolder folder;
    testing::DstBuilder dst;
    dst.stitch(0, 0).stitch(40, 20).stitch(40, -20).stitch(40, 20);
    SimulationSaveRequest request;
    request.designPath = folder.write("Window.dst", dst);
    request.outputPath = folder.path("Window.jpg");
    widget.makeCurrent(); // as after the window's last paint
    widget.doneCurrent();
    const SimulationSaveResult result = saveSimulationPicture(request);
    widget.makeCurrent();
    ASSERT_TRUE(result.status.isOk()) << result.status.message;
    EXPECT_FALSE(QImage(QString::fromStdString(request.outputPath)).isNull());

    widget.update();
    const QImage after = widget.grabFramebuffer();
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace hoop
