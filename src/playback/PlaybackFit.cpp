/*
 * Works out how a design's box is scaled and centred in a window for playback. withSequinRoom
 * widens a box so that sequins at its edge stay inside, and fitPlayback turns a box into one
 * factor, the offsets, the centre and the sequin sizes.
 */
#include "playback/PlaybackFit.h"

#include <cmath>
#include <cstdint>

namespace hoop {

namespace {

constexpr double kDstUnitsPerModelUnit = 2.83465;
constexpr double kSequinOuter = 8.7; // model units
constexpr double kSequinHole = 2.61;

// The box already leaves this much room around the needle positions (PlaybackTrack).
constexpr std::int64_t kBoxMargin = 10;

} // namespace

PlaybackBox withSequinRoom(const PlaybackBox& box)
{
    // 8.7 x 2.83465 is about 24.66, rounded up to 25; plus 1 and less the 10 already there, each
    // side grows by 16.
    const auto grow = static_cast<std::int64_t>(std::ceil(kSequinOuter * kDstUnitsPerModelUnit)) + 1
        - kBoxMargin;
    return {box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
}

PlaybackFit fitPlayback(const PlaybackBox& box, int width, int height)
{
    // Width and height must be positive, and the box must have some extent, because both are used
    // as divisors.
    PlaybackFit fit;
    const double bw = static_cast<double>(box.right - box.left);
    const double bh = static_cast<double>(box.bottom - box.top);
    const double w = width;
    const double h = height;
    // std::nearbyint rounds halves to even in the default rounding mode.
    if (bw / w >= bh / h) {
        fit.q = w / bw;
        // A 400 x 100 box in a 200 x 200 window gives q = 0.5, a drawn height of 50 and an offset
        // of 75.
        fit.yoff = std::nearbyint((h - bh * fit.q) / 2);
    } else {
        fit.q = h / bh;
        fit.xoff = std::nearbyint((w - bw * fit.q) / 2);
    }
    // The centre stays in box coordinates, not multiplied by q.
    fit.cx = static_cast<double>(box.left) + bw / 2;
    fit.cy = static_cast<double>(box.top) + bh / 2;
    fit.width = bw * fit.q;
    fit.height = bh * fit.q;
    fit.sequinOuter = fit.q * kSequinOuter * kDstUnitsPerModelUnit;
    fit.sequinHole = fit.q * kSequinHole * kDstUnitsPerModelUnit;
    return fit;
}

} // namespace hoop
