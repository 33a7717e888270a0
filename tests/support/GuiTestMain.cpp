// main() of the widget tests: a QApplication (on Xvfb), then GoogleTest.
//
// The test display is held while the QApplication connects (DisplayHold.h).
//
// Before the QApplication goes, the Mesa drivers it loaded are pinned in memory. Qt closes its
// X display on exit and Mesa unloads its driver with it; what the driver still held is then
// reported by LeakSanitizer from code that is no longer mapped, with no library name for
// tests/sanitizers/lsan.supp to match. Kept loaded, the driver's memory stays reachable.
#include "DisplayHold.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

void pinLoadedGlDrivers()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            const char* name = info->dlpi_name;
            if (name && std::strstr(name, "/dri/") && std::strstr(name, "_dri.so")) {
                static_cast<std::vector<std::string>*>(out)->push_back(name);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

int main(int argc, char** argv)
{
    hooptest::DisplayHold display;
    QApplication app(argc, argv);
    display.release();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    pinLoadedGlDrivers();
    return result;
}
