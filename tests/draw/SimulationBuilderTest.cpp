// The simulation's vertex data, built without OpenGL: which points become stitches and
// sequins, in what order, and that batches add up to the whole.
#include "draw/gl/SimulationBuilder.h"
#include "DstBuilder.h"
#include "model/Tembs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace hoop {
namespace {

using test::DstBuilder;

void load(Tembs& model, const DstBuilder& dst)
{
    ASSERT_TRUE(model.loadfromdata(dst.file(), "test").isOk());
}

SimulationBatch buildAll(const Tembs& model, SimulationStyle style = {})
{
    SimulationBatch batch;
    SimulationBuilder(model.Graphlist(), style).fill(batch, SIZE_MAX);
    return batch;
}

int countSteps(const SimulationBatch& batch, SimulationStep::Kind kind)
{
    return static_cast<int>(std::count_if(batch.steps.begin(), batch.steps.end(),
        [kind](const SimulationStep& s) { return s.kind == kind; }));
}

TEST(SimulationBuilder, BlockOfTwoPointsDrawsNothingAndThreePointsOneStitch)
{
    Tembs model;
    // Block 0: a stitch closed at once by a jump (two points). Block 1: two stitches and the
    // jump that closes it (three points: one stitch, from point 0 to point 1).
    load(model, DstBuilder().stitch(0, 0).jump(10, 0).stitch(0, 0).stitch(30, 0).jump(10, 0));
    ASSERT_EQ(model.Graphlist().Count(), 2);
    EXPECT_EQ(SimulationBuilder::countStitches(model.Graphlist()), 1u);
    const SimulationBatch batch = buildAll(model);
    EXPECT_EQ(batch.stitches, 1u);
    EXPECT_EQ(batch.vertices.size(), 12u);
    ASSERT_EQ(countSteps(batch, SimulationStep::Block), 1);
    EXPECT_EQ(batch.steps.front().index, 1u); // block 0 contributed nothing
}

TEST(SimulationBuilder, SequinsLieUnderTheStitchEndingAtThemOnlyInSequinBlocks)
{
    Tembs model;
    DstBuilder dst;
    dst.stitch(0, 0).stitch(20, 0).sequinSwitch(); // a plain start, then sequin mode on
    dst.record(20, 0, DstBuilder::kJump); // a sequin dropped: 0x83 inside sequin mode
    dst.stitch(20, 0);
    dst.record(90, 0, DstBuilder::kJump); // another, its control byte carrying +81 x (0x87)
    dst.sequinSwitch().stitch(10, 0).jump(10, 0); // mode off; the jump closes the block
    dst.stitch(0, 0).stitch(20, 0).jump(0, 20); // a plain block: no sequins
    load(model, dst);
    ASSERT_EQ(model.Graphlist().Count(), 2);
    ASSERT_TRUE(model.Graphlist()[0]->issequin());
    ASSERT_FALSE(model.Graphlist()[1]->issequin());

    ASSERT_EQ(model.Graphlist()[0]->PointList()[5].Z, 0x87);
    const SimulationStyle style{0.9f, 8.7f, 2.61f, 1};
    const SimulationBatch batch = buildAll(model, style);
    EXPECT_EQ(countSteps(batch, SimulationStep::Sequin), 2);
    EXPECT_EQ(batch.sequins.size(), 2u * kSequinVertices);
    // The first sequin comes after the stitches to point 2 (the switch record) and before
    // the stitch to point 3, where it lies.
    const TPoint3F& at = model.Graphlist()[0]->PointList()[3];
    std::size_t verticesBefore = 0;
    for (const SimulationStep& s : batch.steps) {
        if (s.kind == SimulationStep::Sequin) {
            break;
        }
        if (s.kind == SimulationStep::Stitches) {
            verticesBefore += s.count;
        }
    }
    EXPECT_EQ(verticesBefore, 2u * kStitchVertexCount);
    // Its ring's first corner lies on the hole radius from the sequin's point.
    const Vec2 corner = batch.sequins.front();
    EXPECT_NEAR(corner.x - at.X, style.sequinHole, 1e-4);
    EXPECT_NEAR(corner.y - at.Y, 0, 1e-4);
}

TEST(SimulationBuilder, BatchesAddUpToTheWholeDesign)
{
    Tembs model;
    DstBuilder dst;
    for (int block = 0; block < 5; ++block) {
        dst.stitch(0, 0);
        for (int i = 0; i < 37; ++i) {
            dst.stitch(i % 2 ? 15 : -12, 7);
        }
        dst.jump(30, 0);
        if (block == 2) {
            dst.colorChange();
        }
    }
    load(model, dst);
    const SimulationStyle style{1.5f, 4, 1, 7};
    const SimulationBatch whole = buildAll(model, style);

    SimulationBuilder builder(model.Graphlist(), style);
    SimulationBatch batch;
    std::vector<ThreadVertex> joined;
    int batches = 0;
    while (builder.fill(batch, 10)) {
        EXPECT_LE(batch.stitches, 10u);
        EXPECT_EQ(batch.steps.front().kind, SimulationStep::Block);
        joined.insert(joined.end(), batch.vertices.begin(), batch.vertices.end());
        batch.clear();
        ++batches;
    }
    EXPECT_EQ(batches, static_cast<int>((whole.stitches + 9) / 10));
    ASSERT_EQ(joined.size(), whole.vertices.size());
    for (std::size_t i = 0; i < joined.size(); ++i) {
        ASSERT_EQ(joined[i].x, whole.vertices[i].x) << i;
        ASSERT_EQ(joined[i].u, whole.vertices[i].u) << i; // same texture offsets, same order
    }
}

TEST(SimulationBuilder, TextureOffsetsFollowTheSeed)
{
    Tembs model;
    DstBuilder dst;
    dst.stitch(0, 0);
    for (int i = 0; i < 50; ++i) {
        dst.stitch(20, 0);
    }
    dst.jump(0, 0);
    load(model, dst);
    const auto offsets = [&](std::uint32_t seed) {
        SimulationStyle style;
        style.seed = seed;
        const SimulationBatch b = buildAll(model, style);
        std::vector<float> r;
        for (std::size_t i = 2; i < b.vertices.size(); i += kStitchVertexCount) {
            r.push_back(b.vertices[i].u); // E1+ of each stitch: u = R
        }
        return r;
    };
    const std::vector<float> first = offsets(42);
    EXPECT_EQ(first, offsets(42));
    EXPECT_NE(first, offsets(43));
    for (const float r : first) {
        const float tenths = r * 10;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-4);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 0.4f + 1e-6f);
    }
}

} // namespace
} // namespace hoop
