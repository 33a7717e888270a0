// Stitch geometry without OpenGL: end ordering, corners, caps and texture lengths.
#include "draw/thread/StitchGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace hoop {
namespace {

constexpr float kTol = 1e-4f;

void expectNear(Vec2 actual, Vec2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
}

struct QuadCase
{
    const char* name;
    Vec2 prev, cur;
    float w;
    Vec2 e1, e2;
    Vec2 e1p, e1m, e2p, e2m, m1p, m1m, m2p, m2m;
    float lc, lm;
};

void PrintTo(const QuadCase& c, std::ostream* os)
{
    *os << c.name;
}

class StitchQuadTest : public ::testing::TestWithParam<QuadCase>
{
};

TEST_P(StitchQuadTest, EndsCornersCapsAndTextureLengths)
{
    const QuadCase& c = GetParam();
    const StitchEnds ends = stitchends(c.prev, c.cur);
    expectNear(ends.e1, c.e1, "E1");
    expectNear(ends.e2, c.e2, "E2");
    const StitchQuad q = stitchquad(ends.e1, ends.e2, c.w);
    expectNear(q.e1p, c.e1p, "E1+");
    expectNear(q.e1m, c.e1m, "E1-");
    expectNear(q.e2p, c.e2p, "E2+");
    expectNear(q.e2m, c.e2m, "E2-");
    expectNear(q.m1p, c.m1p, "M1+");
    expectNear(q.m1m, c.m1m, "M1-");
    expectNear(q.m2p, c.m2p, "M2+");
    expectNear(q.m2m, c.m2m, "M2-");
    EXPECT_NEAR(q.lc, c.lc, kTol);
    EXPECT_NEAR(q.lm, c.lm, kTol);
}

INSTANTIATE_TEST_SUITE_P(Cases, StitchQuadTest,
    ::testing::Values(
        // Horizontal, + side below (n = (0, 1)), caps of 7, one repeat per 8 half-widths.
        QuadCase{"horizontal", {0, 0}, {100, 0}, 1, {0, 0}, {100, 0}, {0, 1}, {0, -1}, {100, 1},
            {100, -1}, {7, 1}, {7, -1}, {93, 1}, {93, -1}, 0.875f, 10.75f},
        // Sewn the other way: the same geometry, E1 still the left end.
        QuadCase{"reversed", {100, 0}, {0, 0}, 1, {0, 0}, {100, 0}, {0, 1}, {0, -1}, {100, 1},
            {100, -1}, {7, 1}, {7, -1}, {93, 1}, {93, -1}, 0.875f, 10.75f},
        // Vertical: E1 is the lower end, a = 90°, n = (-1, 0), the caps run up the screen.
        QuadCase{"vertical", {5, 0}, {5, 50}, 1, {5, 50}, {5, 0}, {4, 50}, {6, 50}, {4, 0}, {6, 0},
            {4, 43}, {6, 43}, {4, 7}, {6, 7}, 0.875f, 36.0f / 8},
        // Sewn upwards: the same.
        QuadCase{"vertical upwards", {5, 50}, {5, 0}, 1, {5, 50}, {5, 0}, {4, 50}, {6, 50}, {4, 0},
            {6, 0}, {4, 43}, {6, 43}, {4, 7}, {6, 7}, 0.875f, 36.0f / 8},
        // Short (14 >= 10): both caps meet in the middle, no middle section.
        QuadCase{"short", {0, 0}, {10, 0}, 1, {0, 0}, {10, 0}, {0, 1}, {0, -1}, {10, 1}, {10, -1},
            {5, 1}, {5, -1}, {5, 1}, {5, -1}, 0.625f, 0},
        // Half-width 0.5 is drawn as 0.63.
        QuadCase{"thin", {0, 0}, {100, 0}, 0.5f, {0, 0}, {100, 0}, {0, 0.63f}, {0, -0.63f},
            {100, 0.63f}, {100, -0.63f}, {4.41f, 0.63f}, {4.41f, -0.63f}, {95.59f, 0.63f},
            {95.59f, -0.63f}, 4.41f / 5.04f, (100 - 8.82f) / 5.04f},
        // Zero length: coincident corner pairs and zero texture lengths, no failure.
        QuadCase{"zero length", {3, 4}, {3, 4}, 1, {3, 4}, {3, 4}, {2, 4}, {4, 4}, {2, 4}, {4, 4},
            {2, 4}, {4, 4}, {2, 4}, {4, 4}, 0, 0},
        // Diagonal up-right (y down): a = -45°, the + side is (0.707, 0.707) off the line.
        QuadCase{"diagonal", {0, 0}, {30, -30}, 1, {0, 0}, {30, -30}, {0.70711f, 0.70711f},
            {-0.70711f, -0.70711f}, {30.70711f, -29.29289f}, {29.29289f, -30.70711f},
            {5.65685f, -4.24264f}, {4.24264f, -5.65685f}, {25.75736f, -24.34315f},
            {24.34315f, -25.75736f}, 0.875f, (std::sqrt(1800.0f) - 14) / 8}),
    [](const ::testing::TestParamInfo<QuadCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(StitchVertices, GreysAndTextureCoordinatesRunOnAcrossTheThreeQuads)
{
    const StitchQuad q = stitchquad({0, 0}, {100, 0}, 1); // lc 0.875, lm 10.75
    ThreadVertex v[kStitchVertexCount];
    stitchvertices(q, 0.2f, v);

    struct Expected
    {
        Vec2 p;
        int grey;
        float u, v;
    };
    const Expected expected[kStitchVertexCount] = {
        {q.m1m, 255, 1.075f, 1}, {q.m1p, 255, 1.075f, 0}, {q.e1p, 100, 0.2f, 0},
        {q.e1m, 100, 0.2f, 1}, // cap at E1, darkest at E1
        {q.m2m, 255, 11.825f, 1}, {q.m2p, 255, 11.825f, 0}, {q.m1p, 255, 1.075f, 0},
        {q.m1m, 255, 1.075f, 1}, // middle: frac(lc) + R .. frac(lc) + lm + R
        {q.e2m, 150, 1.7f, 1}, {q.e2p, 150, 1.7f, 0}, {q.m2p, 255, 0.825f, 0},
        {q.m2m, 255, 0.825f, 1}, // cap at E2: frac(lc + lm) = 0.625
    };
    for (int i = 0; i < kStitchVertexCount; ++i) {
        SCOPED_TRACE(i);
        expectNear({v[i].x, v[i].y}, expected[i].p, "position");
        EXPECT_EQ(v[i].r, expected[i].grey);
        EXPECT_EQ(v[i].g, expected[i].grey);
        EXPECT_EQ(v[i].b, expected[i].grey);
        EXPECT_EQ(v[i].a, 255);
        EXPECT_NEAR(v[i].u, expected[i].u, kTol);
        EXPECT_NEAR(v[i].v, expected[i].v, kTol);
    }
}

} // namespace
} // namespace hoop
