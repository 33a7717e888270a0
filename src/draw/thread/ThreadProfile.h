// The thread profile: a 32 x 16 greyscale image with alpha that every thread texture is tinted
// from. Rows run across the thread (texture v = 0 samples row 0, v = 1 row 15), columns along
// it (u = 0 .. 1 covers all 32 columns, two turns of the twist).
#pragma once

#include <array>
#include <cstdint>

namespace hoop {

inline constexpr int kThreadProfileWidth = 32; // texels along the thread
inline constexpr int kThreadProfileHeight = 16; // texels across it

using ThreadProfileRows
    = std::array<std::array<std::uint8_t, kThreadProfileWidth>, kThreadProfileHeight>;

// Intensity of each texel, 100 .. 176: 140 above the thread (rows 0-2), 100 below it
// (rows 13-15), 107 .. 176 in the body (rows 4-11), bright along two diagonal twist bands per
// 32 columns and darker where the bands meet.
extern const ThreadProfileRows kThreadIntensity;

// Alpha of each texel: 0 outside the thread (rows 0, 1, 14, 15), 255 in the body (rows 4-11),
// partly transparent soft edges in rows 2, 3, 12 and 13.
extern const ThreadProfileRows kThreadAlpha;

} // namespace hoop
