/*
 * Turns a design's blocks into vertex arrays and a list of steps that fixes their drawing order.
 * The filling is resumable: block_, point_ and random_ carry over between calls, so a design built
 * in several batches gets the same stitches and offsets as one built at once. Each call starts
 * with a Block step even in the middle of a block, so a batch can be drawn without knowledge of
 * the one before. A batch already at its limit receives nothing, so callers clear it between
 * calls.
 */
#include "draw/gl/SimulationBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hoop {

// Clearing keeps the vectors' capacity, so a batch reused in a loop seldom allocates again.
void SimulationBatch::clear()
{
    vertices.clear();
    sequins.clear();
    steps.clear();
    stitches = 0;
}

SimulationBuilder::SimulationBuilder(const TGraphlist& blocks, const SimulationStyle& style)
    : blocks_(blocks)
    , style_(style)
    , random_(style.seed)
{ }

std::size_t SimulationBuilder::countStitches(const TGraphlist& blocks)
{
    std::size_t n = 0;
    for (const TGraphObject* block : blocks) {
        const std::size_t points = block->PointList().size();
        // The test keeps the unsigned subtraction from wrapping: blocks of 2, 3 and 10 points add
        // 0, 1 and 8.
        n += points >= 3 ? points - 2 : 0;
    }
    return n;
}

bool SimulationBuilder::fill(SimulationBatch& batch, std::size_t maxStitches)
{
    if (block_ == 0 && point_ == 1 && batch.vertices.empty()) {
        const std::size_t stitches = std::min(countStitches(blocks_), maxStitches);
        batch.vertices.reserve(stitches * kStitchVertexCount);
    }
    bool appended = false;
    while (block_ < blocks_.Count() && batch.stitches < maxStitches) {
        const TGraphObject& block = *blocks_[block_];
        const TPointList& points = block.PointList();
        // Index of the last point a stitch ends at: 3 for five points, and 0 for two or fewer,
        // which point_ = 1 already exceeds.
        const std::size_t last = points.size() >= 2 ? points.size() - 2 : 0;
        if (point_ > last) { // block done (or too short to hold a stitch)
            ++block_;
            point_ = 1;
            continue;
        }
        appended = true;
        batch.steps.push_back({SimulationStep::Block, static_cast<std::uint32_t>(block_), 0, 0});
        const auto openRun = [&batch] {
            batch.steps.push_back({SimulationStep::Stitches, 0,
                static_cast<std::uint32_t>(batch.vertices.size()), 0});
        };
        openRun();
        const bool sequinBlock = block.issequin();
        for (; point_ <= last && batch.stitches < maxStitches; ++point_) {
            const TPoint3F& p = points[point_ - 1];
            const TPoint3F& c = points[point_];
            const Vec2 prev{p.X, p.Y};
            const Vec2 cur{c.X, c.Y};
            // The sequin's step goes in before the stitch that ends on it, so the thread is drawn
            // over the sequin. A new run must follow, because one run covers a single unbroken
            // range of vertices.
            if (sequinBlock && c.Z >= kSequinControlByte) {
                batch.steps.push_back({SimulationStep::Sequin, 0,
                    static_cast<std::uint32_t>(batch.sequins.size()), kSequinVertices});
                appendSequin(batch, cur);
                openRun();
            }
            const float r = static_cast<float>(random_() % 5) / 10.0f;
            const StitchEnds ends = stitchends(prev, cur);
            ThreadVertex quads[kStitchVertexCount];
            stitchvertices(stitchquad(ends.e1, ends.e2, style_.halfwidth), r, quads);
            batch.vertices.insert(batch.vertices.end(), quads, quads + kStitchVertexCount);
            // The last step is the open run here, since openRun follows each Block and Sequin
            // step.
            batch.steps.back().count += kStitchVertexCount;
            ++batch.stitches;
        }
    }
    // Drop empty runs left where a sequin ended a run or a batch filled up.
    std::erase_if(batch.steps,
        [](const SimulationStep& s) { return s.kind == SimulationStep::Stitches && s.count == 0; });
    return appended;
}

void SimulationBuilder::appendSequin(SimulationBatch& batch, Vec2 centre) const
{
    const float ri = style_.sequinHole;
    const float ro = style_.sequinOuter;
    // One entry more than there are segments, so that i + 1 stays in range for the last segment
    // and closes the circle.
    Vec2 unit[kSequinSegments + 1];
    for (int i = 0; i <= kSequinSegments; ++i) {
        const double a = i * 2 * std::numbers::pi / kSequinSegments;
        unit[i] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
    }
    const auto at = [&](float radius, int i) {
        return Vec2{centre.x + radius * unit[i].x, centre.y + radius * unit[i].y};
    };
    for (int i = 0; i < kSequinSegments; ++i) {
        batch.sequins.push_back(at(ri, i));
        batch.sequins.push_back(at(ri, i + 1));
        batch.sequins.push_back(at(ro, i + 1));
        batch.sequins.push_back(at(ro, i));
    }
    for (const float radius : {ri, ro}) {
        for (int i = 0; i < kSequinSegments; ++i) {
            batch.sequins.push_back(at(radius, i));
            batch.sequins.push_back(at(radius, i + 1));
        }
    }
}

} // namespace hoop
