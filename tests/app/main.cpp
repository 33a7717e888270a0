// Widget tests need one QApplication for the whole run; they run under Xvfb. Without a
// session bus the desktop calls fall back to QDesktopServices, which the tests intercept.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
