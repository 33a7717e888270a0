// Where the playback draws each needle position: the track's box fitted into the drawing area
// keeping its aspect ratio, centred. Get one with fitPlayback for the area's size in pixels.
#pragma once

#include "playback/PlaybackTrack.h"

namespace hoop {

struct PlaybackXY
{
    double x = 0;
    double y = 0;
};

struct PlaybackFit
{
    double q = 1; // pixels per DST unit
    double xoff = 0; // the margin on the side that does not fill the area, whole pixels
    double yoff = 0;
    double cx = 0; // centre of the box, DST units
    double cy = 0;
    double width = 0; // the box scaled by q, pixels
    double height = 0;
    // Outer and hole radius of a sequin in pixels: 8.7 and 2.61 model units at scale q.
    double sequinOuter = 0;
    double sequinHole = 0;

    // The drawing position of a needle position, pixels from the area's top left corner.
    PlaybackXY place(PlaybackPoint p) const
    {
        return {width / 2 + xoff + q * (static_cast<double>(p.x) - cx),
            height / 2 + yoff + q * (static_cast<double>(p.y) - cy)};
    }
};

// Fits `box` into an area of width x height pixels (both positive): the side that limits
// fills the area, the other is centred, its margin rounded to a whole pixel (halves to even).
PlaybackFit fitPlayback(const PlaybackBox& box, int width, int height);

// The box of a track with sequins, grown so that a ring around a needle position on its edge
// (outer radius 8.7 model units) stays inside it.
PlaybackBox withSequinRoom(const PlaybackBox& box);

} // namespace hoop
