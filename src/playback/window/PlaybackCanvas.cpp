/*
 * Keeps the sewn design in an off-screen image and paints from that, so a repaint takes no steps.
 * advance() adds to the image, while seek() and a new size sew again from the first record onto
 * black. The fit and the image are made together in refit(), which needs both a track and a size,
 * so advance() and seek() do nothing until it has run. The needle marker is painted on the widget
 * only and does not enter the image.
 */
#include "playback/window/PlaybackCanvas.h"

#include "playback/window/PlaybackPainter.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace hoop {

namespace {

// The needle marker: two black bars crossed, with white hairlines along them.
constexpr int kMarkerReach = 15;
constexpr int kMarkerHalfWidth = 2;

} // namespace

PlaybackCanvas::PlaybackCanvas(QWidget* parent)
    : QWidget(parent)
{
    // Qt then does not clear the background; paintEvent covers the exposed area itself, with black
    // or with the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(40, 40);
}

PlaybackCanvas::~PlaybackCanvas() = default;

void PlaybackCanvas::setTrack(
    const PlaybackTrack& track, std::vector<std::uint32_t> colours, const QString& message)
{
    track_ = &track;
    steps_ = std::make_unique<PlaybackSteps>(track, std::move(colours));
    message_ = message;
    // Without this, refit() would return early at an unchanged size and keep the fit of the
    // previous track's box.
    fit_.reset();
    refit();
    update();
}

void PlaybackCanvas::restart()
{
    if (!steps_) {
        return;
    }
    steps_->restart();
    image_.fill(Qt::black);
    update();
}

bool PlaybackCanvas::advance(int count)
{
    if (!steps_ || !fit_) {
        return false;
    }
    // The marker moves with the needle, so its old and new places are both repainted along with
    // what the painter touched.
    const QRect markerBefore = markerRect();
    PlaybackPainter painter(image_, *fit_, lineWidth_);
    for (int i = 0; i < count && steps_->step(showPoints_, painter); ++i) { }
    update(painter.dirty().toAlignedRect() | markerBefore | markerRect());
    return true;
}

void PlaybackCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refit();
}

// Fits the track to the current size and draws what has been sewn so far onto a new image.
void PlaybackCanvas::refit()
{
    if (!steps_ || width() <= 0 || height() <= 0) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Compared in device pixels: a canvas of 800 x 600 at ratio 2 needs an image of 1600 x 1200.
    if (fit_ && image_.size() == size() * ratio) {
        return;
    }
    const PlaybackBox box = track_->hasSequins() ? withSequinRoom(track_->box()) : track_->box();
    fit_ = fitPlayback(box, width(), height());
    image_ = QImage(size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    // The count is taken before replay() restarts the steps, so the same number is sewn at the new
    // scale.
    replay(steps_->stepsTaken());
}

void PlaybackCanvas::seek(std::size_t steps)
{
    if (steps_ && fit_) {
        replay(steps);
    }
}

void PlaybackCanvas::replay(std::size_t steps)
{
    image_.fill(Qt::black);
    steps_->restart();
    if (steps > 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        PlaybackPainter painter(image_, *fit_, lineWidth_);
        while (steps_->stepsTaken() < steps && steps_->step(showPoints_, painter)) { }
        QApplication::restoreOverrideCursor();
    }
    update();
}

QPoint PlaybackCanvas::markerPosition() const
{
    const PlaybackXY xy = fit_->place(steps_->needle());
    return {static_cast<int>(std::trunc(xy.x)), static_cast<int>(std::trunc(xy.y))};
}

QRect PlaybackCanvas::markerRect() const
{
    if (!fit_ || !steps_ || track_->size() == 0) {
        return {};
    }
    const QPoint at = markerPosition();
    // With a reach of 15 this is 33 pixels wide, from 16 left of the needle to 16 right of it, so
    // the bars fit inside.
    return QRect(at.x() - kMarkerReach - 1, at.y() - kMarkerReach - 1, 2 * kMarkerReach + 3,
        2 * kMarkerReach + 3);
}

void PlaybackCanvas::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(event->rect(), Qt::black);
    } else {
        const QRect area = event->rect();
        // The source rectangle is in the image's device pixels: at ratio 2, x from 10 to 30 is
        // read from 20 to 60.
        const qreal ratio = image_.devicePixelRatio();
        p.drawImage(
            area, image_, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }
    if (!message_.isEmpty()) {
        p.setPen(Qt::lightGray);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, message_);
    }
    if (markerRect().isNull()) {
        return;
    }
    const QPoint at = markerPosition();
    const int x = at.x();
    const int y = at.y();
    p.fillRect(
        x - kMarkerHalfWidth, y - kMarkerReach, 2 * kMarkerHalfWidth, 2 * kMarkerReach, Qt::black);
    p.fillRect(
        x - kMarkerReach, y - kMarkerHalfWidth, 2 * kMarkerReach, 2 * kMarkerHalfWidth, Qt::black);
    p.setPen(Qt::white);
    p.drawLine(x, y - kMarkerReach + 1, x, y + kMarkerReach - 2);
    p.drawLine(x - kMarkerReach + 1, y, x + kMarkerReach - 2, y);
}

} // namespace hoop
