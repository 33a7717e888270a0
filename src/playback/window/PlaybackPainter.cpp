/*
 * Turns the calls of a playback step into lines on the image, with needle positions mapped to
 * pixels by the fit. Each drawing method also widens dirty_ to take in what it drew, so the canvas
 * can repaint just that part. The QPainter stays open on the image for as long as this object
 * lives.
 */
#include "playback/window/PlaybackPainter.h"

#include "qt/StoredColor.h"

#include <QImage>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

namespace hoop {

namespace {

constexpr int kSequinVertices = 50;
// Divided by the line width for the pen's pattern: at width 3 that is about 2.67 pen widths, again
// 8 pixels.
constexpr double kDashPixels = 8; // 8 on, 8 off

// Worked out on first use and then shared: 50 points 7.2 degrees apart, scaled by each ring's
// radius.
const std::array<QPointF, kSequinVertices>& unitCircle()
{
    static const auto circle = [] {
        std::array<QPointF, kSequinVertices> c;
        for (int i = 0; i < kSequinVertices; ++i) {
            const double a = i * 2 * std::numbers::pi / kSequinVertices;
            c[static_cast<std::size_t>(i)] = QPointF(std::cos(a), std::sin(a));
        }
        return c;
    }();
    return circle;
}

} // namespace

PlaybackPainter::PlaybackPainter(QImage& image, const PlaybackFit& fit, int lineWidth)
    : painter_(&image)
    , fit_(fit)
    , width_(lineWidth)
    , pen_(QBrush(Qt::black), width_, Qt::SolidLine, Qt::FlatCap)
    , dashPen_(QBrush(Qt::black), width_, Qt::CustomDashLine, Qt::FlatCap)
{
    painter_.setRenderHint(QPainter::Antialiasing);
    // Dashes are measured in pen widths.
    dashPen_.setDashPattern({kDashPixels / width_, kDashPixels / width_});
    painter_.setPen(pen_);
}

QPointF PlaybackPainter::place(PlaybackPoint p) const
{
    const PlaybackXY xy = fit_.place(p);
    return {xy.x, xy.y};
}

const QPen& PlaybackPainter::solidPen(std::uint32_t colour)
{
    // penColour_ starts at 0, the black the pen is made with, so the comparison holds from the
    // first call.
    if (colour != penColour_) {
        pen_.setColor(toQColor(colour));
        penColour_ = colour;
    }
    return pen_;
}

void PlaybackPainter::touch(QPointF a, QPointF b, double reach)
{
    // A line running left or up gives a rectangle of negative size, which the reach would shrink
    // instead of grow.
    const QRectF r = QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach);
    dirty_ = dirty_.isNull() ? r : dirty_.united(r);
}

void PlaybackPainter::stitch(PlaybackPoint from, PlaybackPoint to, std::uint32_t colour)
{
    const QPointF p = place(from);
    const QPointF q = place(to);
    // A stitch 12 pixels long gets dark ends of 2 pixels each and a middle of 8.
    const QPointF s = (q - p) / 6;
    painter_.setPen(solidPen(darkenedColour(colour)));
    const QLineF ends[2] = {{p, p + s}, {q - s, q}};
    painter_.drawLines(ends, 2);
    painter_.setPen(solidPen(colour));
    painter_.drawLine(QLineF(p + s, q - s));
    touch(p, q, width_ + 1);
}

void PlaybackPainter::jump(PlaybackPoint from, PlaybackPoint to, std::uint32_t colour)
{
    const QPointF p = place(from);
    const QPointF q = place(to);
    dashPen_.setColor(toQColor(colour));
    painter_.setPen(dashPen_);
    painter_.drawLine(QLineF(p, q));
    touch(p, q, width_ + 1);
}

void PlaybackPainter::sequin(PlaybackPoint at, std::uint32_t colour)
{
    const QPointF c = place(at);
    painter_.setPen(solidPen(colour));
    for (const double radius : {fit_.sequinHole, fit_.sequinOuter}) {
        QPolygonF ring;
        ring.reserve(kSequinVertices);
        for (const QPointF& u : unitCircle()) {
            ring << c + u * radius;
        }
        painter_.drawPolygon(ring);
    }
    // The hole lies inside the outer ring, so the outer radius covers both.
    const QPointF r(fit_.sequinOuter, fit_.sequinOuter);
    touch(c - r, c + r, width_ + 1);
}

void PlaybackPainter::point(PlaybackPoint at)
{
    const QPointF c = place(at);
    painter_.fillRect(QRectF(c.x() - 1, c.y() - 1, 2, 2), Qt::white);
    touch(c, c, 2);
}

} // namespace hoop
