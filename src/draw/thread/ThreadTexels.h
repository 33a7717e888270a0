// The texels of a thread texture: the thread profile tinted in one thread colour.
// OpenGL callers upload them with gentexture (draw/gl/GlTexture.h).
#pragma once

#include "draw/thread/ThreadProfile.h"

#include <array>
#include <cstdint>

namespace hoop {

inline constexpr std::size_t kThreadTexelBytes
    = static_cast<std::size_t>(kThreadProfileWidth) * kThreadProfileHeight * 4;

using ThreadTexels = std::array<std::uint8_t, kThreadTexelBytes>;

// 32 x 16 texels, row 0 first, four bytes red, green, blue, alpha each. Per channel c of
// `color` (red in the low byte): base = clamp(trunc(c * 0.76 + 61.2), 50, 255), so even a black
// thread shows as dark grey; each texel channel = clamp(trunc(((base * I) >> 8) * 1.6), 0, 255)
// with I the profile intensity, and alpha = the profile alpha.
ThreadTexels makethreadtexels(std::uint32_t color);

} // namespace hoop
