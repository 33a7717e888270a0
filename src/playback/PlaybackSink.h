// What one playback step draws, handed to whoever draws it (the window's kept image, or a
// test that records it). Positions are needle positions (PlaybackTrack.h); colours are
// 0x00BBGGRR with red in the low byte.
#pragma once

#include "playback/PlaybackTrack.h"

#include <cstdint>

namespace hoop {

class PlaybackSink
{
public:
    virtual ~PlaybackSink() = default;

    // A stitch from `from` to `to`: its first and last sixth in `colour` darkened by 50 per
    // channel (darkenedColour), the middle in `colour`.
    virtual void stitch(PlaybackPoint from, PlaybackPoint to, std::uint32_t colour) = 0;
    // A needle-up move: a dashed line, 8 pixels on and 8 off.
    virtual void jump(PlaybackPoint from, PlaybackPoint to, std::uint32_t colour) = 0;
    // A sequin at `at`: two circle outlines, the hole and the outer edge.
    virtual void sequin(PlaybackPoint at, std::uint32_t colour) = 0;
    // A white needle point of 2 pixels.
    virtual void point(PlaybackPoint at) = 0;
};

// Each channel of a colour less 50, at least 0: the ends of a stitch.
constexpr std::uint32_t darkenedColour(std::uint32_t colour)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t channel = (colour >> shift) & 0xFF;
        out |= (channel > 50 ? channel - 50 : 0) << shift;
    }
    return out;
}

} // namespace hoop
