// Keeps the X server of the widget tests from resetting while a test program connects.
//
// Xvfb, as xvfb-run starts it, resets when its last client leaves, and a client that connects
// while the reset is under way is dropped: Qt then reports "could not connect to display" and
// aborts. With tests running in parallel, one test program's exit can leave the server without
// clients just as the next one starts. A DisplayHold connects first, trying again while the
// server resets, and stays connected until release(): the server cannot reset while a client
// is connected, so the QApplication made in the meantime always gets its connection.
#pragma once

struct xcb_connection_t;

namespace hooptest {

class DisplayHold
{
public:
    // Connects to the display named by DISPLAY, trying again for up to a minute; does nothing
    // when DISPLAY is unset. A display that never answers is left to the QApplication to report.
    DisplayHold();
    ~DisplayHold();
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

    // Disconnects (once a QApplication holds its own connection).
    void release();

private:
    xcb_connection_t* connection_ = nullptr;
};

} // namespace hooptest
