// Draws playback steps into the window's kept image with a QPainter: stitches, dashed moves,
// sequin rings and needle points, antialiased, at the fitted positions. Make one per batch of
// steps (a timer tick, or the redraw after a resize); dirty() says what it changed.
#pragma once

#include "playback/PlaybackFit.h"
#include "playback/PlaybackSink.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

class QImage;

namespace hoop {

class PlaybackPainter : public PlaybackSink
{
public:
    // Draws into `image` (which must outlive the painter) with lines `lineWidth` pixels wide.
    PlaybackPainter(QImage& image, const PlaybackFit& fit, int lineWidth);

    void stitch(PlaybackPoint from, PlaybackPoint to, std::uint32_t colour) override;
    void jump(PlaybackPoint from, PlaybackPoint to, std::uint32_t colour) override;
    void sequin(PlaybackPoint at, std::uint32_t colour) override;
    void point(PlaybackPoint at) override;

    // The part of the image drawn on so far, in the image's logical pixels.
    QRectF dirty() const { return dirty_; }

private:
    QPointF place(PlaybackPoint p) const;
    const QPen& solidPen(std::uint32_t colour);
    void touch(QPointF a, QPointF b, double reach);

    QPainter painter_;
    PlaybackFit fit_;
    double width_;
    QPen pen_; // solid, the colour last asked for
    std::uint32_t penColour_ = 0;
    QPen dashPen_;
    QRectF dirty_;
};

} // namespace hoop
