// Colours as OpenGL takes them: four floats red, green, blue, alpha in 0 .. 1, made from the
// 32-bit colour values of the design model (red in the low byte, then green, then blue).
#pragma once

#include <cstdint>

namespace hoop {

struct ColorVector
{
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;
};

// (red/255, green/255, blue/255, alpha/255); the top byte of `color` is ignored.
inline ColorVector colortovector(std::uint32_t color, std::uint8_t alpha)
{
    return {static_cast<float>(color & 0xFF) / 255.0f,
        static_cast<float>((color >> 8) & 0xFF) / 255.0f,
        static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>(alpha) / 255.0f};
}

} // namespace hoop
