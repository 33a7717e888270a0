#include "image/RgbImage.h"

#include <cstdlib>

namespace hoop {

RgbImage::RgbImage(int w, int h, std::uint32_t fill)
{
    if (w > 0 && h > 0) {
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
    }
}

void RgbImage::drawLine(int x0, int y0, int x1, int y1, std::uint32_t argb)
{
    if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= width && x1 >= width)
        || (y0 >= height && y1 >= height)) {
        return;
    }
    // 64-bit steps: the ends may lie outside the picture.
    const std::int64_t dx = std::llabs(std::int64_t{x1} - x0);
    const std::int64_t dy = -std::llabs(std::int64_t{y1} - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    std::int64_t error = dx + dy;
    std::int64_t x = x0;
    std::int64_t y = y0;
    while (x != x1 || y != y1) {
        if (x >= 0 && y >= 0 && x < width && y < height) {
            setPixel(static_cast<int>(x), static_cast<int>(y), argb);
        }
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

} // namespace hoop
