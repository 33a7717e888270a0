/*
 * Turns a stitch into twelve textured vertices in three steps. stitchends() puts the two ends in
 * drawing order, stitchquad() works out corners, cap joints and texture lengths from them, and
 * stitchvertices() writes these out as quads with shading.
 */
#include "draw/thread/StitchGeometry.h"

#include <cmath>
#include <numbers>

namespace hoop {

namespace {

Vec2 operator+(Vec2 a, Vec2 b)
{
    return {a.x + b.x, a.y + b.y};
}

Vec2 operator-(Vec2 a, Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}

Vec2 operator*(float s, Vec2 a)
{
    return {s * a.x, s * a.y};
}

Vec2 middle(Vec2 a, Vec2 b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

float frac(float x)
{
    return x - std::floor(x);
}

ThreadVertex vertex(Vec2 p, std::uint8_t grey, float u, float v)
{
    return {p.x, p.y, u, v, grey, grey, grey, 255};
}

} // namespace

StitchEnds stitchends(Vec2 prev, Vec2 cur)
{
    const float dx = cur.x - prev.x;
    const float dy = cur.y - prev.y;
    // Equal points satisfy the second test, so a zero-length stitch keeps its order.
    if (dx > 0 || (dx == 0 && dy <= 0)) {
        return {prev, cur};
    }
    return {cur, prev};
}

StitchQuad stitchquad(Vec2 e1, Vec2 e2, float w)
{
    if (!(w >= kMinHalfWidth)) { // also catches NaN
        w = kMinHalfWidth;
    }
    const float dx = e2.x - e1.x;
    const float dy = e2.y - e1.y;
    const float length = std::sqrt(dx * dx + dy * dy);

    // The stitch angle is taken from the slope, so it lies in (-90°, 90°]; the normal is the
    // direction turned by +90°.
    const double angle = dx != 0 ? std::atan(static_cast<double>(dy) / dx) : std::numbers::pi / 2;
    const Vec2 normal{static_cast<float>(-std::sin(angle)), static_cast<float>(std::cos(angle))};
    const Vec2 side = w * normal;

    StitchQuad q;
    q.e1p = e1 + side;
    q.e1m = e1 - side;
    q.e2p = e2 + side;
    q.e2m = e2 - side;

    float cap;
    // A zero-length stitch always lands here, as w is positive, so the division by length below is
    // never by zero.
    if (14 * w >= length) {
        cap = length / 2;
        q.m1p = q.m2p = middle(q.e1p, q.e2p);
        q.m1m = q.m2m = middle(q.e1m, q.e2m);
    } else {
        cap = 7 * w;
        const Vec2 along = (cap / length) * Vec2{dx, dy};
        q.m1p = q.e1p + along;
        q.m1m = q.e1m + along;
        q.m2p = q.e2p - along;
        q.m2m = q.e2m - along;
    }
    // With w = 1 and length 32, cap is 7, lc 0.875 and lm 18 / 8 = 2.25.
    q.lc = cap / (8 * w);
    q.lm = (length - 2 * cap) / (8 * w);
    return q;
}

void stitchvertices(const StitchQuad& q, float r, ThreadVertex* out)
{
    const float lc = q.lc;
    const float lm = q.lm;
    // Only whole texture repeats are dropped, so the pattern still joins. With lc = 0.875 and lm =
    // 2.25, the middle runs from 0.875 to 3.125 and the cap at E2 starts at 0.125.
    const float mid = frac(lc);
    const float end = frac(lc + lm);
    // Cap at E1.
    out[0] = vertex(q.m1m, 255, lc + r, 1);
    out[1] = vertex(q.m1p, 255, lc + r, 0);
    out[2] = vertex(q.e1p, 100, r, 0);
    out[3] = vertex(q.e1m, 100, r, 1);
    // Middle.
    out[4] = vertex(q.m2m, 255, mid + lm + r, 1);
    out[5] = vertex(q.m2p, 255, mid + lm + r, 0);
    out[6] = vertex(q.m1p, 255, mid + r, 0);
    out[7] = vertex(q.m1m, 255, mid + r, 1);
    // Cap at E2.
    out[8] = vertex(q.e2m, 150, end + lc + r, 1);
    out[9] = vertex(q.e2p, 150, end + lc + r, 0);
    out[10] = vertex(q.m2p, 255, end + r, 0);
    out[11] = vertex(q.m2m, 255, end + r, 1);
}

} // namespace hoop
