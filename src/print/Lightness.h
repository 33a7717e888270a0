// The colours of the shaded thread on the design sheet: a thread colour made darker or lighter
// by moving its lightness in HSL, hue and saturation kept. Standard library only.
#pragma once

#include <cstdint>

namespace hoop {

// `colour` (red in the low byte) with `change` added to its HSL lightness (0 .. 1, clamped).
// Each channel is rounded to the nearest integer, halves to even.
std::uint32_t changeLightness(std::uint32_t colour, double change);

// The shading of a stitch: dark (lightness - 0.2) at both ends, the thread colour, and light
// (lightness + 0.1) in the middle.
struct ThreadShades
{
    std::uint32_t dark;
    std::uint32_t base;
    std::uint32_t light;
};
ThreadShades threadShades(std::uint32_t colour);

} // namespace hoop
