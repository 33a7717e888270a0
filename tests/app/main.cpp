// Widget tests need one QApplication for the whole run; they run under Xvfb. Without a
// session bus the desktop calls fall back to QDesktopServices, which the tests intercept.
#include <gtest/gtest.h>

#include <QApplication>

#if defined(__SANITIZE_ADDRESS__)
// Added to ASAN_OPTIONS of the test environment (which names no suppressions of its own).
extern "C" const char* __asan_default_options()
{
    return "suppressions=" HOOP_TEST_DATA "/../app/asan-xcb.supp";
}
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
