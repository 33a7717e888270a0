// The geometry of one simulated stitch: a strip of three textured quads (a cap at each end and
// a middle section) of twisted thread, shaded darker towards its ends. Shared by the on-screen
// view and the offscreen renderer; positions are pixels with y growing downwards.
#pragma once

#include <cstdint>

namespace hoop {

struct Vec2
{
    float x = 0;
    float y = 0;
};

// The stitch's two ends in drawing order: E1 is the end with the smaller x, and with equal x
// the lower one on the screen (larger y); a stitch of zero length keeps prev as E1. The quads
// shade E1 darker, so every stitch is lit from the same side whatever way it was sewn.
struct StitchEnds
{
    Vec2 e1;
    Vec2 e2;
};
StitchEnds stitchends(Vec2 prev, Vec2 cur);

// Corners and inner points of one stitch. The + side lies along the normal (cos(a + 90°),
// sin(a + 90°)) of the stitch angle a and takes texture row 0; the - side takes row 15.
struct StitchQuad
{
    Vec2 e1p, e1m; // corners at E1
    Vec2 e2p, e2m; // corners at E2
    Vec2 m1p, m1m; // where the cap at E1 meets the middle
    Vec2 m2p, m2m; // where the middle meets the cap at E2
    float lc = 0; // texture length of each cap (repeats of the 32-column profile)
    float lm = 0; // texture length of the middle
};

// Thinnest half-width drawn: a thread is never thinner than 1.26 pixels.
inline constexpr float kMinHalfWidth = 0.63f;

// The geometry of the stitch from e1 to e2 with half-width w (pixels). Caps are 7 half-widths
// long, or meet in the middle when the stitch is at most 14 half-widths long; one texture
// repeat (two turns of the twist) spans 8 half-widths of length.
StitchQuad stitchquad(Vec2 e1, Vec2 e2, float w);

// One vertex of the thread simulation as vertex arrays take it: position, texture coordinate,
// and a grey (r = g = b) that modulates the thread texture.
struct ThreadVertex
{
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
};
static_assert(sizeof(ThreadVertex) == 20, "vertex arrays use a 20-byte stride");

inline constexpr int kStitchVertexCount = 12; // three four-corner quads

// Writes the three quads of one stitch into out[0 .. 11], in drawing order: the cap at E1
// (grey 100 at E1), the middle (255), the cap at E2 (grey 150 at E2). `r` is the stitch's
// texture offset (0, 0.1 .. 0.4); u runs on without a break from one quad to the next.
void stitchvertices(const StitchQuad& q, float r, ThreadVertex* out);

} // namespace hoop
