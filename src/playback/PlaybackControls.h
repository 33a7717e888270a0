// Which of the playback window's controls work in each state: the timer that drives the
// playback and the four buttons continue, pause, halt and restart.
#pragma once

namespace hoop {

enum class PlaybackState {
    Playing, // sewing out (after opening, continue or restart)
    Paused, // pause: continue, halt or restart
    Halted, // halt: only continue
    Finished, // the end is reached: only restart
    Empty, // the design has nothing to play: nothing
};

struct PlaybackControls
{
    bool ticking = false;
    bool continueEnabled = false;
    bool pauseEnabled = false;
    bool haltEnabled = false;
    bool restartEnabled = false;

    bool operator==(const PlaybackControls&) const = default;
};

constexpr PlaybackControls controlsFor(PlaybackState state)
{
    switch (state) {
    case PlaybackState::Playing:
        return {true, false, true, true, true};
    case PlaybackState::Paused:
        return {false, true, false, true, true};
    case PlaybackState::Halted:
        return {false, true, false, false, false};
    case PlaybackState::Finished:
        return {false, false, false, false, true};
    case PlaybackState::Empty:
        break;
    }
    return {};
}

} // namespace hoop
