// The choices of the playback window's panel that the viewer keeps from one playback to the
// next while it runs (the speed starts at 1 each time).
#pragma once

namespace hoop {

struct PlaybackOptions
{
    bool points = false; // "针迹点": needle points shown
    bool thinLines = false; // "细线" (1 pixel), else "粗线" (3 pixels)
};

} // namespace hoop
