// The sewing-out sequence over a PlaybackTrack, one record per step: which colour is on the
// needle, whether the needle is down (stitches) or up (dashed moves), sequin mode, and the
// counters the window shows. Each step hands what it draws to a PlaybackSink; nothing here
// draws or knows about time, so a test drives it step by step.
#pragma once

#include "playback/PlaybackSink.h"
#include "playback/PlaybackTrack.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hoop {

class PlaybackSteps
{
public:
    static constexpr std::uint32_t kWhite = 0xFFFFFF;

    // `track` must outlive the steps. `colours` gives the thread colour of each colour index;
    // an index past its end is white.
    PlaybackSteps(const PlaybackTrack& track, std::vector<std::uint32_t> colours);

    // Back to the first record in the first colour, nothing drawn.
    void restart();

    // Handles the current record: draws the segment to the next record (a stitch when the
    // needle is down, else a dashed move), a sequin and the needle point when they are due,
    // then moves on. Returns false, drawing nothing, once the end is reached (or when the
    // track has nothing to play).
    bool step(bool showPoints, PlaybackSink& sink);

    bool finished() const { return finished_; }
    // Steps drawn since the last restart.
    std::size_t stepsTaken() const { return steps_; }
    // The current record (0-based) and its needle position.
    std::size_t record() const { return ln_; }
    PlaybackPoint needle() const { return at_; }
    // The counters: stitch ln + 1 of the track's records (0 of 0 when it has none) and colour
    // lc (from 1) of the track's colours.
    std::size_t stitchNumber() const;
    std::size_t colourNumber() const { return lc_; }

    // The steps that sew the whole track (the last record is reached, not handled).
    std::size_t lastStep() const { return track_.playable() ? track_.size() - 1 : 0; }

private:
    std::uint32_t colourOf(std::size_t index) const;

    const PlaybackTrack& track_;
    std::vector<std::uint32_t> colours_;
    std::size_t ln_ = 0;
    std::size_t lc_ = 1;
    std::size_t steps_ = 0;
    PlaybackPoint at_; // position of record ln_
    PlaybackPoint next_; // position of record ln_ + 1
    bool needleDown_ = false; // zhen
    bool sequinMode_ = false; // fliang
    bool finished_ = false;
    std::uint32_t threadColour_ = 0; // fcolor
    // The colour of the last thing drawn: the thread after a stitch, white after a needle
    // point. Dashed moves and sequins are drawn in it.
    std::uint32_t drawColour_ = 0;
};

// The steps after which colour `colour` (from 1) is on the needle: 0 for the first colour,
// one past the colour change that starts it for a later one; the end of the track for a
// colour past its last.
std::size_t stepsToColour(const PlaybackTrack& track, std::size_t colour);

} // namespace hoop
