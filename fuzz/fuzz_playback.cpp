// Playback on arbitrary bytes: the records read, fitted into a drawing area, and sewn out to
// the end with every step's positions placed.
#include "playback/PlaybackFit.h"
#include "playback/PlaybackSteps.h"
#include "playback/PlaybackTrack.h"

#include <cstddef>
#include <cstdint>

namespace {

class Placer : public hoop::PlaybackSink
{
public:
    explicit Placer(const hoop::PlaybackFit& fit)
        : fit_(fit)
    { }

    void stitch(hoop::PlaybackPoint a, hoop::PlaybackPoint b, std::uint32_t) override
    {
        place(a);
        place(b);
    }
    void jump(hoop::PlaybackPoint a, hoop::PlaybackPoint b, std::uint32_t) override
    {
        place(a);
        place(b);
    }
    void sequin(hoop::PlaybackPoint a, std::uint32_t) override { place(a); }
    void point(hoop::PlaybackPoint a) override { place(a); }

private:
    // Every position lies in the box (10 units inside its edges), so it is placed inside the
    // area.
    void place(hoop::PlaybackPoint p)
    {
        const hoop::PlaybackXY xy = fit_.place(p);
        if (!(xy.x >= 0 && xy.x <= 800 && xy.y >= 0 && xy.y <= 600)) {
            __builtin_trap();
        }
    }

    hoop::PlaybackFit fit_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const hoop::PlaybackTrack track({data, size});
    const hoop::PlaybackFit fit = hoop::fitPlayback(track.box(), 800, 600);
    hoop::PlaybackSteps steps(track, {0xFF, 0xFF00});
    Placer placer(fit);
    std::size_t taken = 0;
    while (steps.step(taken % 3 == 0, placer)) {
        ++taken;
    }
    // One step per record but the last.
    if (taken != (track.playable() ? track.size() - 1 : 0)) {
        __builtin_trap();
    }
    return 0;
}
