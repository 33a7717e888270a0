#include "DisplayHold.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace hooptest {

DisplayHold::DisplayHold()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + std::chrono::minutes(1);
    for (;;) {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(c)) {
            connection_ = c;
            return;
        }
        xcb_disconnect(c);
        if (Clock::now() >= giveUp) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

DisplayHold::~DisplayHold()
{
    release();
}

void DisplayHold::release()
{
    if (connection_) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
    }
}

} // namespace hooptest
