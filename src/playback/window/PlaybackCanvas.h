// The playback's drawing area: a kept image that each batch of steps draws onto (never
// redrawn from the start while the size stays), shown with the needle marker over it. The
// track is fitted to the area's real size: the first size it gets, and again at every later
// size, when what was sewn so far is drawn anew.
#pragma once

#include "playback/PlaybackFit.h"
#include "playback/PlaybackSteps.h"
#include "playback/PlaybackTrack.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

namespace hoop {

class PlaybackCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit PlaybackCanvas(QWidget* parent = nullptr);
    ~PlaybackCanvas() override;

    // Plays `track` (which must outlive the canvas or the next setTrack) in `colours` (per
    // colour index, 0x00BBGGRR) from the start. `message` is shown over an empty area.
    void setTrack(const PlaybackTrack& track, std::vector<std::uint32_t> colours,
        const QString& message = QString());

    // Sews up to `count` more records. False when there is no fitted area yet (nothing done).
    bool advance(int count);
    // Back to the start: the image black, the first record, the first colour.
    void restart();
    // Sews from the start again up to `steps` steps (or the end): stepping back or jumping.
    void seek(std::size_t steps);

    void setShowPoints(bool on) { showPoints_ = on; }
    void setLineWidth(int width) { lineWidth_ = width; }
    bool showPoints() const { return showPoints_; }
    int lineWidth() const { return lineWidth_; }

    // Whether the area has been fitted (it has had a size).
    bool fitted() const { return fit_.has_value(); }
    const PlaybackSteps* steps() const { return steps_.get(); }
    // The kept image (tests and screenshots).
    const QImage& image() const { return image_; }

    const QString& message() const { return message_; }

    // Where the needle marker is drawn, in the canvas's pixels.
    QPoint markerPosition() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refit();
    // Restarts on a black image and sews `steps` steps onto it.
    void replay(std::size_t steps);
    QRect markerRect() const;

    const PlaybackTrack* track_ = nullptr;
    std::unique_ptr<PlaybackSteps> steps_;
    std::optional<PlaybackFit> fit_;
    QImage image_;
    QString message_;
    bool showPoints_ = false;
    int lineWidth_ = 3;
};

} // namespace hoop
