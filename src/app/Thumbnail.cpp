#include "app/Thumbnail.h"

#include "model/Tembs.h"

#include <QPainter>
#include <QPoint>

#include <vector>

namespace hoop {

namespace {

QColor threadColour(std::uint32_t c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
        static_cast<int>((c >> 16) & 0xFF));
}

} // namespace

Status drawthumb(
    const QString& path, const QString& colourPath, QImage& image, ThumbSummary& summary)
{
    Tembs model;
    if (Status s = model.loadfromfile(path.toStdString()); !s) {
        return s;
    }
    const float w0 = static_cast<float>(image.width());
    const float h0 = static_cast<float>(image.height());
    model.chuangkou(w0, h0);
    const float w = model.dstrect().width();
    const float h = model.dstrect().height();
    const int offX = static_cast<int>((w0 - w) / 2);
    const int offY = static_cast<int>((h0 - h) / 2);
    if (!colourPath.isEmpty()) {
        model.loadcolorfile(colourPath.toStdString());
    }
    summary = {model.stitchs(), model.colorcount(), model.width(), model.height(), model.sequins()};

    QPainter painter(&image);
    QPen pen;
    pen.setCosmetic(true);
    std::vector<QPoint> line;
    for (const TGraphObject* block : model.Graphlist()) {
        const TPointList& points = block->PointList();
        if (points.size() < 3) {
            continue;
        }
        // Points p[0] .. p[n-1]; many fall on the same pixel, which is drawn once.
        line.clear();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const QPoint p(static_cast<int>(w / 2 + points[i].X) + offX,
                static_cast<int>(h / 2 + points[i].Y) + offY);
            if (line.empty() || line.back() != p) {
                line.push_back(p);
            }
        }
        pen.setColor(threadColour(block->Color()));
        painter.setPen(pen);
        if (line.size() == 1) {
            painter.drawPoint(line.front());
        } else {
            painter.drawPolyline(line.data(), static_cast<int>(line.size()));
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
