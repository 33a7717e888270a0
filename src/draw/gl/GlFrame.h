// Frame set-up and the small pieces drawn around a design: projection and clearing, line and
// polygon smoothing, the first/last point marks, and figures drawn in inverted colours.
// All need the caller's OpenGL context current. Positions are pixels, origin top left,
// y downwards.
#pragma once

#include "draw/thread/StitchGeometry.h"

#include <cstdint>
#include <vector>

namespace hoop {

// Viewport (0, 0, pixelWidth, pixelHeight); orthographic projection with left 0, right
// `width`, bottom `height`, top 0, near -10, far 10 (width and height in the caller's pixels,
// which differ from the framebuffer's on a high-density screen); model-view identity selected;
// clear colour `backcolor` (red in the low byte), opaque.
void setupFrame(
    int pixelWidth, int pixelHeight, float width, float height, std::uint32_t backcolor);

// Clears colour and depth, depth to 1.
void clearFrame();

// Line, point and polygon smoothing with the nicest hints, or none with the fastest.
void setSmoothing(bool on);

// The first and last point marks: a red vertical line through `first` over the full height
// and a red horizontal one over the full width, then the same in blue through `last`.
void drawBeginEndLines(Vec2 first, Vec2 last, float width, float height);

// Draws polylines (closed when `closed`) so that every pixel they cover shows the inverse of
// what was there: visible on any background, and drawing the same figure twice removes it.
// The alpha channel is left alone.
void drawInvertedLines(const std::vector<std::vector<Vec2>>& polylines, bool closed);

} // namespace hoop
