// Tests of saving from inside a window program: a QApplication on the display (Xvfb in the
// test run), whose OpenGL windows use GLX beside the renderer's EGL context.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
