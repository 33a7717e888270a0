// A picture in memory as plain data, for the programs and commands that draw without Qt: width
// x height pixels, row by row from the top, each a 32-bit 0xAARRGGBB value (the layout of
// QImage::Format_ARGB32, so a window shows one without converting pixel by pixel).
#pragma once

#include <cstdint>
#include <vector>

namespace hoop {

// A Windows colour value (red in the low byte) as an opaque 0xAARRGGBB pixel.
constexpr std::uint32_t argbFromColorref(std::uint32_t c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

struct RgbImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // width * height, row 0 at the top

    RgbImage() = default;
    // A picture of the given size filled with `fill`; sizes below 1 give a null picture.
    RgbImage(int w, int h, std::uint32_t fill);

    bool isNull() const { return width <= 0 || height <= 0; }
    std::uint32_t pixel(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
            + static_cast<std::size_t>(x)];
    }
    void setPixel(int x, int y, std::uint32_t argb)
    {
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
            + static_cast<std::size_t>(x)]
            = argb;
    }

    // A one-pixel line from (x0, y0) towards (x1, y1) that leaves out its last pixel, as a pen
    // moving from point to point draws (Bresenham steps); pixels outside the picture are
    // skipped, and a line whose box misses the picture costs nothing. The time taken grows
    // with the line's length: callers keep their ends near the picture. A line of zero length
    // draws nothing.
    void drawLine(int x0, int y0, int x1, int y1, std::uint32_t argb);
};

} // namespace hoop
