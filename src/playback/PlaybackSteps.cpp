/*
 * Walks the track with two positions in hand, the current record's and the next one's, and turns
 * control bytes into calls on the sink. Each step draws the segment between the two and then moves
 * both on by one record, so the last record's own control byte is not acted on. Needle, colour and
 * sequin mode carry over from step to step, so going back means restart() and stepping again.
 */
#include "playback/PlaybackSteps.h"

#include "model/DstRecord.h"

#include <utility>

namespace hoop {

namespace {

constexpr std::uint8_t kNeedleDownAtStart = 0x03;

PlaybackPoint operator+(PlaybackPoint a, PlaybackPoint b)
{
    return {a.x + b.x, a.y + b.y};
}

} // namespace

PlaybackSteps::PlaybackSteps(const PlaybackTrack& track, std::vector<std::uint32_t> colours)
    : track_(track)
    , colours_(std::move(colours))
{
    restart();
}

void PlaybackSteps::restart()
{
    ln_ = 0;
    lc_ = 1;
    steps_ = 0;
    sequinMode_ = false;
    threadColour_ = colourOf(0);
    drawColour_ = threadColour_;
    finished_ = !track_.playable();
    if (finished_) {
        at_ = track_.size() == 1 ? track_.move(0) : PlaybackPoint{};
        next_ = at_;
        needleDown_ = false;
        return;
    }
    needleDown_ = track_.control(0) == kNeedleDownAtStart;
    at_ = track_.move(0);
    next_ = at_ + track_.move(1);
}

bool PlaybackSteps::step(bool showPoints, PlaybackSink& sink)
{
    if (finished_) {
        return false;
    }
    const std::uint8_t z = track_.control(ln_);
    if (z == kDstColorChange) {
        threadColour_ = colourOf(lc_);
        ++lc_;
    }
    // A control byte between the two bounds leaves the needle as it was.
    if (z <= kDstLastBlockStarter) {
        needleDown_ = true;
    } else if (z >= kDstBlockEnd) {
        needleDown_ = false;
    }
    if (needleDown_) {
        sink.stitch(at_, next_, threadColour_);
        drawColour_ = threadColour_;
    } else {
        sink.jump(at_, next_, drawColour_);
    }
    if (z == kDstSequinSwitch) {
        sequinMode_ = !sequinMode_;
    }
    if (sequinMode_ && z >= kDstBlockEnd) {
        sink.sequin(at_, drawColour_);
    }
    if (showPoints) {
        sink.point(at_);
        drawColour_ = kWhite;
    }
    ++steps_;
    // next_ needs record ln_ + 1, so with 5 records ln_ stops at 3, after the fourth step.
    if (ln_ + 2 < track_.size()) {
        ++ln_;
        at_ = next_;
        next_ = next_ + track_.move(ln_ + 1);
    } else {
        finished_ = true;
    }
    return true;
}

std::size_t PlaybackSteps::stitchNumber() const
{
    return track_.size() == 0 ? 0 : ln_ + 1;
}

std::uint32_t PlaybackSteps::colourOf(std::size_t index) const
{
    return index < colours_.size() ? colours_[index] : kWhite;
}

std::size_t stepsToColour(const PlaybackTrack& track, std::size_t colour)
{
    const std::size_t end = track.playable() ? track.size() - 1 : 0;
    std::size_t changes = 1;
    // With colour changes at records 4 and 9, colour 3 gives 10: the step that handles record 9
    // must have been taken too.
    for (std::size_t i = 0; i < end && changes < colour; ++i) {
        if (track.control(i) == kDstColorChange && ++changes == colour) {
            return i + 1;
        }
    }
    return colour <= 1 ? 0 : end;
}

} // namespace hoop
