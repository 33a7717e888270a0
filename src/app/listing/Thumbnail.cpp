#include "app/listing/Thumbnail.h"

#include "formats/DesignLoad.h"
#include "model/Tembs.h"
#include "qt/StoredColor.h"

#include <QPainter>
#include <QPoint>

#include <algorithm>
#include <cstdlib>

namespace hoop {

namespace {

// 1-pixel lines into a 32-bit image; pixels outside the image are skipped. Thumbnails draw tens
// of thousands of such short lines, so this writes the pixels directly instead of going
// through QPainter.
class LineCanvas
{
public:
    explicit LineCanvas(QImage& image)
        : bits_(image.bits())
        , stride_(image.bytesPerLine())
        , w_(image.width())
        , h_(image.height())
    { }

    void plot(int x, int y, QRgb colour)
    {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) {
            reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = colour;
        }
    }

    // From a to b, both ends included.
    void line(QPoint a, QPoint b, QRgb colour)
    {
        int x = a.x();
        int y = a.y();
        const int dx = std::abs(b.x() - x);
        const int dy = -std::abs(b.y() - y);
        if (dx <= 1 && dy >= -1) {
            // Neighbouring pixels: by far the most common step in a thumbnail.
            plot(x, y, colour);
            plot(b.x(), b.y(), colour);
            return;
        }
        const int sx = x < b.x() ? 1 : -1;
        const int sy = y < b.y() ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            plot(x, y, colour);
            if (x == b.x() && y == b.y()) {
                return;
            }
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }

private:
    uchar* bits_;
    qsizetype stride_;
    int w_;
    int h_;
};

// Model coordinate to pixel, kept within a band around the image so no line runs long.
int toPixel(float v, int limit)
{
    const auto l = static_cast<float>(limit);
    return static_cast<int>(std::clamp(v, -l, 2 * l));
}

} // namespace

Status drawthumb(
    const std::string& path, const std::string& colourPath, QImage& image, DesignSummary& summary)
{
    Tembs model;
    if (Status s = loadDesignFile(path, model); !s) {
        return s;
    }
    const float w0 = static_cast<float>(image.width());
    const float h0 = static_cast<float>(image.height());
    model.chuangkou(w0, h0);
    const float w = model.dstrect().width();
    const float h = model.dstrect().height();
    const int offX = static_cast<int>((w0 - w) / 2);
    const int offY = static_cast<int>((h0 - h) / 2);
    if (!colourPath.empty()) {
        model.loadcolorfile(colourPath);
    }
    summary = designSummary(model);

    if (image.depth() != 32) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    LineCanvas canvas(image);
    const int iw = image.width();
    const int ih = image.height();
    for (const TGraphObject* block : model.Graphlist()) {
        const TPointList& points = block->PointList();
        if (points.size() < 3) {
            continue;
        }
        // Points p[0] .. p[n-1]; the many that fall on the pixel before them add nothing.
        const QRgb colour = toQRgb(block->Color());
        QPoint last(
            toPixel(w / 2 + points[0].X, iw) + offX, toPixel(h / 2 + points[0].Y, ih) + offY);
        canvas.line(last, last, colour);
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const QPoint p(
                toPixel(w / 2 + points[i].X, iw) + offX, toPixel(h / 2 + points[i].Y, ih) + offY);
            if (p != last) {
                canvas.line(last, p, colour);
                last = p;
            }
        }
    }
    return Status::ok();
}

QImage unreadableThumb(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1));
    painter.drawRect(QRectF(0.5, 0.5, size - 1, size - 1));
    painter.setPen(QPen(QColor(0xC0, 0x40, 0x40), 3, Qt::SolidLine, Qt::RoundCap));
    const qreal a = size * 0.35;
    const qreal b = size * 0.65;
    painter.drawLine(QPointF(a, a), QPointF(b, b));
    painter.drawLine(QPointF(a, b), QPointF(b, a));
    return image;
}

} // namespace hoop
