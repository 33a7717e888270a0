// What a picture shows, for tests: the area and the colours of its non-white pixels.
#pragma once

#include <QImage>
#include <QMap>
#include <QRect>

namespace hoop::test {

// Non-white colours and how many pixels have each.
inline QMap<QRgb, int> inkColours(const QImage& image)
{
    QMap<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c != qRgb(255, 255, 255)) {
                ++colours[c];
            }
        }
    }
    return colours;
}

// The smallest rectangle holding every non-white pixel.
inline QRect inkBounds(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                r |= QRect(x, y, 1, 1);
            }
        }
    }
    return r;
}

} // namespace hoop::test
