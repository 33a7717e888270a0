// GoogleTest main for the finder's widget tests: one QApplication for all of them, and a
// settings folder of their own so nothing touches the user's config.ini. The test display is
// held while the QApplication connects (DisplayHold.h).
#include "DisplayHold.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    std::string home = (std::filesystem::temp_directory_path() / "hoopfind-home-XXXXXX").string();
    ::setenv("HOOPSCOPE_HOME", ::mkdtemp(home.data()), 1);
    hooptest::DisplayHold display;
    QApplication app(argc, argv);
    display.release();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::filesystem::remove_all(home);
    return status;
}
