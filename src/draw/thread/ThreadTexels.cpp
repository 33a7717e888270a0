#include "draw/thread/ThreadTexels.h"

#include <algorithm>

namespace hoop {

namespace {

// The decimal factors 0.76, 61.2 and 1.6 in integer arithmetic: exact by construction, and
// equal to the double-precision results for every byte value.
int baseOf(std::uint32_t channel)
{
    return std::clamp(static_cast<int>((channel * 76 + 6120) / 100), 50, 255);
}

std::uint8_t shade(int base, int intensity)
{
    return static_cast<std::uint8_t>(std::clamp(((base * intensity) >> 8) * 16 / 10, 0, 255));
}

} // namespace

ThreadTexels makethreadtexels(std::uint32_t color)
{
    const int red = baseOf(color & 0xFF);
    const int green = baseOf((color >> 8) & 0xFF);
    const int blue = baseOf((color >> 16) & 0xFF);
    ThreadTexels texels{};
    std::size_t i = 0;
    for (int row = 0; row < kThreadProfileHeight; ++row) {
        for (int col = 0; col < kThreadProfileWidth; ++col) {
            const int intensity = kThreadIntensity[row][col];
            texels[i++] = shade(red, intensity);
            texels[i++] = shade(green, intensity);
            texels[i++] = shade(blue, intensity);
            texels[i++] = kThreadAlpha[row][col];
        }
    }
    return texels;
}

} // namespace hoop
