/*
 * Shifts the lightness of a packed colour by a trip through HSL and back. changeLightness unpacks
 * the bytes to 0..1, toHsl converts them, and hueToChannel rebuilds each channel for toByte to
 * round. threadShades calls it twice to get the dark and light companions of a thread colour.
 */
#include "print/Lightness.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace hoop {

namespace {

// Hue is a fraction of a full turn, not degrees; a grey keeps hue and saturation 0.
struct Hsl
{
    double h = 0;
    double s = 0;
    double l = 0;
};

Hsl toHsl(double r, double g, double b)
{
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    Hsl hsl;
    hsl.l = (max + min) / 2;
    if (max == min) {
        return hsl;
    }
    const double d = max - min;
    // Here max > min, so neither divisor can be zero.
    hsl.s = hsl.l >= 0.5 ? d / (2 - max - min) : d / (max + min);
    if (max == r) {
        hsl.h = (g - b) / d;
    } else if (max == g) {
        hsl.h = (b - r) / d + 2;
    } else {
        hsl.h = (r - g) / d + 4;
    }
    hsl.h /= 6;
    // With red largest and blue above green the hue comes out negative; adding a full turn brings
    // it back into 0..1.
    if (hsl.h < 0) {
        hsl.h += 1;
    }
    return hsl;
}

// `t` is the hue moved by up to a third either way, so one wrap is enough.
double hueToChannel(double p, double q, double t)
{
    if (t < 0) {
        t += 1;
    }
    if (t > 1) {
        t -= 1;
    }
    if (t < 1.0 / 6) {
        return p + (q - p) * 6 * t;
    }
    if (t < 1.0 / 2) {
        return q;
    }
    if (t < 2.0 / 3) {
        return p + (q - p) * (2.0 / 3 - t) * 6;
    }
    return p;
}

// Rounds to the nearest integer with halves to even, whatever rounding mode is set.
std::uint32_t toByte(double channel)
{
    const double scaled = std::clamp(channel, 0.0, 1.0) * 255;
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(saved);
    return static_cast<std::uint32_t>(rounded);
}

} // namespace

std::uint32_t changeLightness(std::uint32_t colour, double change)
{
    const double r = (colour & 0xFF) / 255.0;
    const double g = ((colour >> 8) & 0xFF) / 255.0;
    const double b = ((colour >> 16) & 0xFF) / 255.0;
    Hsl hsl = toHsl(r, g, b);
    hsl.l = std::clamp(hsl.l + change, 0.0, 1.0);
    hsl.s = std::clamp(hsl.s, 0.0, 1.0);
    double nr = hsl.l;
    double ng = hsl.l;
    double nb = hsl.l;
    if (hsl.s != 0) {
        // Pure red darkened by 0.2 has l = 0.3 and s = 1, so q = 0.6 and p = 0; red becomes 153,
        // green and blue 0.
        const double q = hsl.l > 0.5 ? hsl.l + hsl.s - hsl.l * hsl.s : hsl.l * (1 + hsl.s);
        const double p = 2 * hsl.l - q;
        nr = hueToChannel(p, q, hsl.h + 1.0 / 3);
        ng = hueToChannel(p, q, hsl.h);
        nb = hueToChannel(p, q, hsl.h - 1.0 / 3);
    }
    return toByte(nr) | (toByte(ng) << 8) | (toByte(nb) << 16);
}

ThreadShades threadShades(std::uint32_t colour)
{
    const std::uint32_t base = colour & 0xFFFFFF;
    return {changeLightness(base, -0.2), base, changeLightness(base, 0.1)};
}

} // namespace hoop
