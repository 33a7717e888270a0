#include "image/ImageScale.h"

#include <algorithm>
#include <cstdint>

namespace hoop {

namespace {

// The source span [begin, end) in 1/scale units that destination index `i` covers, as whole
// source indices; every destination pixel covers at least one source pixel.
struct Span
{
    int begin;
    int end;
};

Span coverage(int i, int source, int target)
{
    const int begin = static_cast<int>(std::int64_t{i} * source / target);
    const int end = static_cast<int>((std::int64_t{i} + 1) * source / target);
    return {begin, std::max(end, begin + 1)};
}

} // namespace

RgbImage shrinkToFit(const RgbImage& image, int maxSide)
{
    if (image.isNull() || maxSide < 1 || (image.width <= maxSide && image.height <= maxSide)) {
        return image;
    }
    int width = maxSide;
    int height = maxSide;
    if (image.width >= image.height) {
        height = static_cast<int>(std::int64_t{image.height} * maxSide / image.width);
    } else {
        width = static_cast<int>(std::int64_t{image.width} * maxSide / image.height);
    }
    RgbImage out(std::max(width, 1), std::max(height, 1), 0xFF000000u);
    for (int y = 0; y < out.height; ++y) {
        const Span ys = coverage(y, image.height, out.height);
        for (int x = 0; x < out.width; ++x) {
            const Span xs = coverage(x, image.width, out.width);
            std::uint64_t r = 0;
            std::uint64_t g = 0;
            std::uint64_t b = 0;
            for (int sy = ys.begin; sy < ys.end; ++sy) {
                for (int sx = xs.begin; sx < xs.end; ++sx) {
                    const std::uint32_t p = image.pixel(sx, sy);
                    r += (p >> 16) & 0xFFu;
                    g += (p >> 8) & 0xFFu;
                    b += p & 0xFFu;
                }
            }
            const std::uint64_t n = static_cast<std::uint64_t>(ys.end - ys.begin)
                * static_cast<std::uint64_t>(xs.end - xs.begin);
            out.setPixel(x, y,
                0xFF000000u | static_cast<std::uint32_t>((r + n / 2) / n) << 16
                    | static_cast<std::uint32_t>((g + n / 2) / n) << 8
                    | static_cast<std::uint32_t>((b + n / 2) / n));
        }
    }
    return out;
}

} // namespace hoop
