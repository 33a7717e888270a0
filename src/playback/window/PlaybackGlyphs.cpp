/*
 * Paints a button symbol as a dark filled path on transparent pixmaps and gathers them in one
 * icon. The coordinates are those of a 24 x 24 square at both scales, because the pixmap's device
 * pixel ratio does the enlarging.
 */
#include "playback/window/PlaybackGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace hoop {

QIcon playbackIcon(PlaybackGlyph glyph)
{
    constexpr int kSize = 24;
    QIcon icon;
    // Scale 2 makes a 48 x 48 pixmap, which keeps the edges sharp on high-density screens.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(kSize * scale, kSize * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        QPainterPath path;
        switch (glyph) {
        case PlaybackGlyph::Continue:
            path.addPolygon(QPolygonF({{7, 4}, {20, 12}, {7, 20}}));
            break;
        case PlaybackGlyph::Pause:
            path.addRect(6, 5, 4, 14);
            path.addRect(14, 5, 4, 14);
            break;
        case PlaybackGlyph::Halt:
            path.addRect(6, 6, 12, 12);
            break;
        case PlaybackGlyph::Restart:
            path.addRect(5, 5, 3, 14);
            path.addPolygon(QPolygonF({{19, 5}, {9, 12}, {19, 19}}));
            break;
        }
        path.closeSubpath();
        p.drawPath(path);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace hoop
