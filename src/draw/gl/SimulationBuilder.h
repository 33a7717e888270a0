// Builds the vertex data of the thread simulation of a whole design: three textured quads per
// stitch, and a ring with two outlines per sequin, in drawing order. No OpenGL here:
// StitchDrawer draws what this builds. Positions are design coordinates (the model's points:
// relative to the design centre, at its current scale); the drawer adds the origin.
#pragma once

#include "draw/thread/StitchGeometry.h"
#include "model/TGraphlist.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace hoop {

// Control bytes from this value on mark a dropped sequin inside a sequin block.
inline constexpr std::uint8_t kSequinControlByte = 0x83;
inline constexpr int kSequinSegments = 50;
// Vertices of one sequin in SimulationBatch::sequins: 50 ring quads, then the hole and the rim
// as 50 line pairs each.
inline constexpr int kSequinRingVertices = 4 * kSequinSegments;
inline constexpr int kSequinOutlineVertices = 4 * kSequinSegments;
inline constexpr int kSequinVertices = kSequinRingVertices + kSequinOutlineVertices;

struct SimulationStyle
{
    float halfwidth = 0.9f; // thread half-width in pixels (model scale x 0.9 on screen)
    float sequinOuter = 0; // sequin radius in pixels
    float sequinHole = 0; // radius of its hole
    std::uint32_t seed
        = 1; // of the per-stitch texture offsets; the same seed draws the same picture

    bool operator==(const SimulationStyle&) const = default;
};

// One step of the drawing order.
struct SimulationStep
{
    enum Kind : std::uint8_t {
        Block, // the following stitches belong to block `index` (bind its thread texture)
        Stitches, // vertices[first .. first + count) as quads
        Sequin, // sequins[first .. first + kSequinVertices): ring, then outlines
    };
    Kind kind;
    std::uint32_t index;
    std::uint32_t first;
    std::uint32_t count;
};

struct SimulationBatch
{
    std::vector<ThreadVertex> vertices;
    std::vector<Vec2> sequins;
    std::vector<SimulationStep> steps;
    std::size_t stitches = 0;

    void clear();
};

// Walks the blocks in order. Of a block of n points, stitches run from point k - 1 to point k
// for k = 1 .. n - 2 (the last point is the record that closed the block and is never sewn to);
// in a sequin block, a sequin lies under the stitch ending at each point whose control byte
// is 0x83 or more. Each stitch takes a texture offset of 0, 0.1 .. 0.4 from a generator seeded
// with style.seed, so a design built twice with one seed comes out the same.
class SimulationBuilder
{
public:
    // `blocks` must stay unchanged while the builder is used.
    SimulationBuilder(const TGraphlist& blocks, const SimulationStyle& style);

    // Appends the next stitches to `batch`, stopping once it holds `maxStitches` stitches
    // (a block may be split between two batches). Returns false when the design was already
    // done and nothing was appended.
    bool fill(SimulationBatch& batch, std::size_t maxStitches);

    // Stitches the whole design holds (the sum of n - 2 over blocks of three points or more).
    static std::size_t countStitches(const TGraphlist& blocks);

private:
    void appendSequin(SimulationBatch& batch, Vec2 centre) const;

    const TGraphlist& blocks_;
    SimulationStyle style_;
    std::minstd_rand random_;
    int block_ = 0;
    std::size_t point_ = 1; // next stitch ends at this point of block_
};

} // namespace hoop
