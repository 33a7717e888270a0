// Widget tests need one QApplication for the whole run; they run under Xvfb. Without a
// session bus the desktop calls fall back to QDesktopServices, which the tests intercept.
#include <gtest/gtest.h>

#include <QApplication>

#if defined(__SANITIZE_ADDRESS__)
// Added to ASAN_OPTIONS of the test environment. X11's keyboard library copies key names with
// strndup from buffers that are not NUL-terminated, which strict_string_checks reports though
// nothing is read out of bounds; strndup is left unchecked.
extern "C" const char* __asan_default_options()
{
    return "intercept_strndup=0";
}
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
