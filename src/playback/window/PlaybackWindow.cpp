/*
 * Runs a PlaybackCanvas from a timer, buttons, keys and number boxes, and shows how far the sewing
 * has got. State changes go through setState(), which sets the buttons and the timer together from
 * controlsFor(). A tick sews as many records as the speed slider says, while seeks and single
 * steps leave the playback paused, or finished at the end. After the needle has moved,
 * showCounters() writes the canvas's counts back to the labels and boxes. play() has to come
 * before anything that reads the canvas's steps.
 */
#include "playback/window/PlaybackWindow.h"

#include "model/PathText.h"
#include "playback/PlaybackSteps.h"
#include "playback/window/PlaybackCanvas.h"
#include "playback/window/PlaybackGlyphs.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace hoop {

namespace {

constexpr int kPanelHeight = 40;
constexpr int kThickLine = 3;
constexpr int kThinLine = 1;

// The label has no parent yet; the layout it is added to gives it one, and with that an owner.
QLabel* colouredLabel(const QString& text, Qt::GlobalColor colour)
{
    auto* label = new QLabel(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QToolButton* glyphButton(PlaybackGlyph glyph, const QString& name)
{
    auto* button = new QToolButton;
    button->setIcon(playbackIcon(glyph));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setToolTip(name);
    button->setAccessibleName(name);
    // A tool button takes the focus only by Tab unless told otherwise; this adds clicking, which
    // also takes the focus out of a number box.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QString ofTotal(std::size_t n, std::size_t total)
{
    return QStringLiteral("%1 / %2").arg(n).arg(total);
}

// Room for a counter's widest text, so the panel does not shift as the numbers grow.
void fitCounter(QLabel* label, const QString& caption, std::size_t total)
{
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(caption + ofTotal(total, total)));
}

} // namespace

PlaybackWindow::PlaybackWindow(QWidget* parent)
    : QDialog(parent, Qt::Window)
    , canvas_(new PlaybackCanvas)
{
    setWindowTitle(tr("走针"));
    setObjectName(QStringLiteral("playbackWindow"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buildPanel() connects its widgets to canvas_, so the canvas has to exist by now, as the
    // initialiser list sees to.
    layout->addWidget(buildPanel());
    layout->addWidget(canvas_, 1);

    timer_.setInterval(kTickMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PlaybackWindow::tick);
    addKey(QKeySequence(Qt::Key_Space), &PlaybackWindow::togglePause);
    addKey(QKeySequence(Qt::Key_Right), &PlaybackWindow::stepForward);
    addKey(QKeySequence(Qt::Key_Left), &PlaybackWindow::stepBack);
    addKey(QKeySequence(Qt::Key_Home), &PlaybackWindow::seekToStart);
    addKey(QKeySequence(Qt::Key_End), &PlaybackWindow::seekToEnd);
    // Comes last because it enables and disables the buttons that buildPanel() makes.
    setState(PlaybackState::Empty);
}

void PlaybackWindow::addKey(const QKeySequence& key, void (PlaybackWindow::*action)())
{
    // A box being typed in keeps its keys (ShortcutOverride); elsewhere they drive the needle.
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, action);
}

PlaybackWindow::~PlaybackWindow() = default;

QWidget* PlaybackWindow::buildPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("playbackPanel"));
    panel->setFixedHeight(kPanelHeight);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 0, 8, 0);

    speedBar_ = new QSlider(Qt::Horizontal);
    // The value is the number of records sewn at each timer tick.
    speedBar_->setRange(1, 10);
    speedBar_->setPageStep(1);
    speedBar_->setSingleStep(1);
    speedBar_->setValue(1);
    speedBar_->setTickPosition(QSlider::TicksBelow);
    speedBar_->setFixedWidth(100);
    speedBar_->setAccessibleName(tr("速度："));
    row->addWidget(new QLabel(tr("速度：")));
    row->addWidget(colouredLabel(tr("慢"), Qt::red));
    row->addWidget(speedBar_);
    row->addWidget(colouredLabel(tr("快"), Qt::darkGreen));
    row->addSpacing(12);

    stitchCounter_ = new QLabel(tr("针数："));
    colourCounter_ = new QLabel(tr("颜色："));
    row->addWidget(stitchCounter_);
    row->addWidget(colourCounter_);

    // Jumps: to a stitch by its number and to the start of a colour.
    stitchBox_ = new QSpinBox;
    colourBox_ = new QSpinBox;
    stitchBox_->setToolTip(tr("Go to stitch"));
    colourBox_->setToolTip(tr("Go to colour"));
    for (QSpinBox* box : {stitchBox_, colourBox_}) {
        box->setAccessibleName(box->toolTip());
        box->setKeyboardTracking(false); // jump once the number is typed, not at each digit
        box->setRange(1, 1);
    }
    stitchBox_->setObjectName(QStringLiteral("goToStitch"));
    colourBox_->setObjectName(QStringLiteral("goToColour"));
    // Connected after the range is set: a minimum of 1 moves the box from its initial 0, which
    // would already emit valueChanged.
    connect(stitchBox_, &QSpinBox::valueChanged, this, &PlaybackWindow::jumpToStitch);
    connect(colourBox_, &QSpinBox::valueChanged, this, &PlaybackWindow::jumpToColour);
    row->addWidget(new QLabel(tr("到针：")));
    row->addWidget(stitchBox_);
    row->addWidget(new QLabel(tr("到色：")));
    row->addWidget(colourBox_);

    continue_ = glyphButton(PlaybackGlyph::Continue, tr("Continue"));
    pause_ = glyphButton(PlaybackGlyph::Pause, tr("Pause"));
    halt_ = glyphButton(PlaybackGlyph::Halt, tr("Halt"));
    restart_ = glyphButton(PlaybackGlyph::Restart, tr("Restart"));
    for (QToolButton* b : {continue_, pause_, halt_, restart_}) {
        row->addWidget(b);
    }
    connect(continue_, &QToolButton::clicked, this, [this] { setState(PlaybackState::Playing); });
    connect(pause_, &QToolButton::clicked, this, [this] { setState(PlaybackState::Paused); });
    connect(halt_, &QToolButton::clicked, this, [this] { setState(PlaybackState::Halted); });
    // The canvas goes back before the counters are read, so they show the first record when
    // playing begins.
    connect(restart_, &QToolButton::clicked, this, [this] {
        canvas_->restart();
        showCounters();
        setState(PlaybackState::Playing);
    });
    row->addSpacing(12);

    points_ = new QCheckBox(tr("针迹点"));
    thick_ = new QRadioButton(tr("粗线"));
    thin_ = new QRadioButton(tr("细线"));
    // Checked before the signals are connected; nothing is lost, since the canvas starts with a
    // width of 3 itself.
    thick_->setChecked(true);
    connect(points_, &QCheckBox::toggled, canvas_, &PlaybackCanvas::setShowPoints);
    // Both radio buttons emit toggled when the choice changes, so only the one switched on sets
    // the width. Records already sewn keep their old width until a seek or a new size draws them
    // again.
    connect(thick_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            canvas_->setLineWidth(kThickLine);
        }
    });
    connect(thin_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            canvas_->setLineWidth(kThinLine);
        }
    });
    row->addWidget(points_);
    row->addWidget(thick_);
    row->addWidget(thin_);
    row->addStretch(1);

    auto* close = new QPushButton(tr("关闭"));
    // Push buttons in a dialog are auto-default, so Enter in a number box could otherwise press
    // this one and close the window.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    return panel;
}

// Takes any format PlaybackTrack::read accepts, not just DST. A failed read leaves an empty track,
// so a failure and a file of fewer than two records both end in Empty, with a message in the
// drawing area.
void PlaybackWindow::play(const std::filesystem::path& dstFile, std::vector<std::uint32_t> colours)
{
    // Steps from an earlier play() refer to this same track_, so setTrack() has to follow before
    // the canvas steps or paints again.
    const Status read = PlaybackTrack::read(dstFile.string(), track_);
    QString message;
    if (!read) {
        message = tr("%1 cannot be played: %2")
                      .arg(QString::fromStdString(pathText(dstFile.filename().string(), codePage_)),
                          QString::fromStdString(read.message));
    } else if (!track_.playable()) {
        message
            = tr("%1 holds no stitches to play")
                  .arg(QString::fromStdString(pathText(dstFile.filename().string(), codePage_)));
    }
    canvas_->setTrack(track_, std::move(colours), message);
    fitCounter(stitchCounter_, tr("针数："), track_.size());
    fitCounter(colourCounter_, tr("色序："), track_.colours());
    speedBar_->setValue(1);
    {
        // A new range can move a box's value and emit valueChanged, which would seek; the blockers
        // last to the end of this scope.
        const QSignalBlocker quiet1(stitchBox_);
        const QSignalBlocker quiet2(colourBox_);
        // The playback ends with the needle at the last record but one, so 100 records give
        // stitches 1 to 99.
        stitchBox_->setRange(1, static_cast<int>(std::max<std::size_t>(track_.size() - 1, 1)));
        colourBox_->setRange(1, static_cast<int>(std::max<std::size_t>(track_.colours(), 1)));
    }
    showCounters();
    setState(track_.playable() ? PlaybackState::Playing : PlaybackState::Empty);
}

void PlaybackWindow::togglePause()
{
    switch (state_) {
    case PlaybackState::Playing:
        setState(PlaybackState::Paused);
        return;
    case PlaybackState::Paused:
    case PlaybackState::Halted:
        setState(PlaybackState::Playing);
        return;
    case PlaybackState::Finished:
        // Goes through the button so that key and button do the same; click() has no effect while
        // the button is disabled.
        restart_->click();
        return;
    case PlaybackState::Empty:
        return;
    }
}

// Also works while playing or halted, and leaves the playback paused, so the timer does not run on
// past the record just sewn.
void PlaybackWindow::stepForward()
{
    if (state_ == PlaybackState::Empty || state_ == PlaybackState::Finished) {
        return;
    }
    canvas_->advance(1);
    showCounters();
    setState(canvas_->steps()->finished() ? PlaybackState::Finished : PlaybackState::Paused);
}

// A drawn step cannot be taken off the image, so going back from 500 steps sews 499 again from the
// start.
void PlaybackWindow::stepBack()
{
    // Empty is tested first because the canvas has no steps before the first play(). The count is
    // unsigned, so 0 must not reach the subtraction below.
    const std::size_t taken = state_ == PlaybackState::Empty ? 0 : canvas_->steps()->stepsTaken();
    if (taken > 0) {
        seekTo(taken - 1);
    }
}

void PlaybackWindow::seekToStart()
{
    seekTo(0);
}

void PlaybackWindow::seekToEnd()
{
    if (state_ != PlaybackState::Empty) {
        seekTo(canvas_->steps()->lastStep());
    }
}

// The keys that go back or to an end and both number boxes come through here. A target beyond the
// end stops at the last step and gives Finished.
void PlaybackWindow::seekTo(std::size_t steps)
{
    if (state_ == PlaybackState::Empty || !canvas_->fitted()) {
        return;
    }
    canvas_->seek(steps);
    showCounters();
    setState(canvas_->steps()->finished() ? PlaybackState::Finished : PlaybackState::Paused);
}

// Numbers start at 1 and name the current record, so stitch 1 needs 0 steps and stitch 120 needs
// 119.
void PlaybackWindow::jumpToStitch(int stitch)
{
    seekTo(static_cast<std::size_t>(std::max(stitch, 1) - 1));
}

// The steps include the colour change itself, so the needle stops with the new colour already on
// it.
void PlaybackWindow::jumpToColour(int colour)
{
    seekTo(stepsToColour(track_, static_cast<std::size_t>(std::max(colour, 1))));
}

void PlaybackWindow::showEvent(QShowEvent* event)
{
    // Opens over the whole work area, maximised (a window manager often maximises it only
    // after it is shown, so the canvas fits again at the final size); the user may move it,
    // make it smaller or go to another window.
    if (QScreen* s = parentWidget() != nullptr ? parentWidget()->screen() : screen()) {
        setGeometry(s->availableGeometry());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    QDialog::showEvent(event);
}

// Set through the widgets, whose toggled signals pass the choice on to the canvas; an unchanged
// choice emits nothing.
void PlaybackWindow::setOptions(const PlaybackOptions& options)
{
    points_->setChecked(options.points);
    (options.thinLines ? thin_ : thick_)->setChecked(true);
}

PlaybackOptions PlaybackWindow::options() const
{
    return {points_->isChecked(), thin_->isChecked()};
}

int PlaybackWindow::speed() const
{
    return speedBar_->value();
}

void PlaybackWindow::tick()
{
    // Until the canvas has been fitted advance() returns false; the timer keeps running, so sewing
    // begins at the first tick after that.
    if (state_ != PlaybackState::Playing || !canvas_->advance(speed())) {
        return;
    }
    showCounters();
    if (canvas_->steps()->finished()) {
        setState(PlaybackState::Finished);
    }
}

// Stops the timer or lets it go on without touching the state: setState() with the same state
// works out anew whether it should run.
void PlaybackWindow::holdTimer(bool hold)
{
    held_ = hold;
    setState(state_);
}

void PlaybackWindow::setState(PlaybackState state)
{
    state_ = state;
    const PlaybackControls controls = controlsFor(state);
    continue_->setEnabled(controls.continueEnabled);
    pause_->setEnabled(controls.pauseEnabled);
    halt_->setEnabled(controls.haltEnabled);
    restart_->setEnabled(controls.restartEnabled);
    // Keeps what the state asks for even while held, so ticking_ can be true with the timer
    // stopped.
    ticking_ = controls.ticking;
    if (ticking_ && !held_) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void PlaybackWindow::showCounters()
{
    const PlaybackSteps* steps = canvas_->steps();
    stitchCounter_->setText(tr("针数：") + ofTotal(steps->stitchNumber(), track_.size()));
    colourCounter_->setText(tr("色序：") + ofTotal(steps->colourNumber(), track_.colours()));
    // Without the blockers each setValue() that changes a box would seek, sewing everything again
    // and pausing the playback at the first tick.
    const QSignalBlocker quiet1(stitchBox_);
    const QSignalBlocker quiet2(colourBox_);
    stitchBox_->setValue(static_cast<int>(steps->stitchNumber()));
    colourBox_->setValue(static_cast<int>(steps->colourNumber()));
}

// The close button, Escape and the window frame's close all arrive here through reject(), so no
// tick follows once the window is gone.
void PlaybackWindow::done(int result)
{
    timer_.stop();
    QDialog::done(result);
}

} // namespace hoop
