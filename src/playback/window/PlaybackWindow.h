// The playback window ("走针"): sews the current design out record by record at 1 to 10
// records per 10 ms tick, with running counters, pause/halt/continue/restart, stitch points
// and thick or thin lines. Space pauses and continues, Left and Right step a record back or
// on, Home and End go to the start and the end, and two boxes jump to a stitch or a colour.
// An ordinary window (moved, resized, left for another) that opens maximised. Make one, call
// play() with the DST file and the thread colours per colour index, then exec() it (modal);
// Esc or "关闭" closes it.
#pragma once

#include "model/CodePage.h"
#include "playback/PlaybackControls.h"
#include "playback/PlaybackTrack.h"
#include "playback/window/PlaybackOptions.h"

#include <QDialog>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QKeySequence;
class QSlider;
class QSpinBox;
class QToolButton;

namespace hoop {

class PlaybackCanvas;

class PlaybackWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 10;

    explicit PlaybackWindow(QWidget* parent = nullptr);
    ~PlaybackWindow() override;

    // Reads the DST file and starts playing from its first record at speed 1. A file that
    // cannot be read, or holds fewer than two records, shows why with nothing to play.
    void play(const std::filesystem::path& dstFile, std::vector<std::uint32_t> colours);
    // The code page a file name that is not UTF-8 is shown in (the viewer's setting; empty
    // keeps the default).
    void setCodePage(std::string codePage)
    {
        if (!codePage.empty()) {
            codePage_ = std::move(codePage);
        }
    }

    // The needle points and line width, set on the panel's controls.
    void setOptions(const PlaybackOptions& options);
    PlaybackOptions options() const;

    // One timer tick: `speed` more records (tests call it with the timer held).
    void tick();

    // The keys' actions. Stepping and jumping pause a playing window (the end finishes it).
    void togglePause(); // Space: pause, or continue after pause or halt; replay after the end
    void stepForward(); // Right
    void stepBack(); // Left
    void seekTo(std::size_t steps); // the two boxes
    void seekToStart(); // Home
    void seekToEnd(); // End
    // The stitch (from 1, as the counter shows) and colour (from 1) boxes.
    void jumpToStitch(int stitch);
    void jumpToColour(int colour);
    // Keeps the timer from firing (tests drive tick() themselves); the state still says
    // whether it runs.
    void holdTimer(bool hold);

    PlaybackState state() const { return state_; }
    bool ticking() const { return ticking_; }
    bool timerRunning() const { return timer_.isActive(); }
    int speed() const;
    PlaybackCanvas* canvas() const { return canvas_; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* buildPanel();
    void setState(PlaybackState state);
    void showCounters();
    void addKey(const QKeySequence& key, void (PlaybackWindow::*action)());

    PlaybackTrack track_;
    std::string codePage_ = kDefaultCodePage;
    PlaybackState state_ = PlaybackState::Empty;
    bool ticking_ = false;
    bool held_ = false;
    QTimer timer_;
    PlaybackCanvas* canvas_;
    QSlider* speedBar_ = nullptr;
    QLabel* stitchCounter_ = nullptr;
    QLabel* colourCounter_ = nullptr;
    QSpinBox* stitchBox_ = nullptr;
    QSpinBox* colourBox_ = nullptr;
    QToolButton* continue_ = nullptr;
    QToolButton* pause_ = nullptr;
    QToolButton* halt_ = nullptr;
    QToolButton* restart_ = nullptr;
    QCheckBox* points_ = nullptr;
    QRadioButton* thick_ = nullptr;
    QRadioButton* thin_ = nullptr;
};

} // namespace hoop
