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

RgbImage scaleToFit(const RgbImage& image, int side)
{
    if (image.isNull() || side < 1 || std::max(image.width, image.height) >= side) {
        return shrinkToFit(image, side);
    }
    const bool wide = image.width >= image.height;
    const int width
        = wide ? side : static_cast<int>(std::int64_t{image.width} * side / image.height);
    const int height
        = wide ? static_cast<int>(std::int64_t{image.height} * side / image.width) : side;
    RgbImage out(std::max(width, 1), std::max(height, 1), 0xFF000000u);
    // Source position of a destination pixel's centre, clamped to the source's pixel centres.
    const auto source = [](int i, int from, int to, int& low, double& t) {
        const double at = std::clamp((i + 0.5) * from / to - 0.5, 0.0, from - 1.0);
        low = std::min(static_cast<int>(at), from - 1);
        t = at - low;
    };
    const auto channel = [](std::uint32_t p, int shift) { return double((p >> shift) & 0xFFu); };
    for (int y = 0; y < out.height; ++y) {
        int y0 = 0;
        double ty = 0;
        source(y, image.height, out.height, y0, ty);
        const int y1 = std::min(y0 + 1, image.height - 1);
        for (int x = 0; x < out.width; ++x) {
            int x0 = 0;
            double tx = 0;
            source(x, image.width, out.width, x0, tx);
            const int x1 = std::min(x0 + 1, image.width - 1);
            std::uint32_t pixel = 0xFF000000u;
            for (const int shift : {16, 8, 0}) {
                const double top = channel(image.pixel(x0, y0), shift) * (1 - tx)
                    + channel(image.pixel(x1, y0), shift) * tx;
                const double bottom = channel(image.pixel(x0, y1), shift) * (1 - tx)
                    + channel(image.pixel(x1, y1), shift) * tx;
                const auto v = static_cast<std::uint32_t>(top * (1 - ty) + bottom * ty + 0.5);
                pixel |= std::min(v, 255u) << shift;
            }
            out.setPixel(x, y, pixel);
        }
    }
    return out;
}

} // namespace hoop
