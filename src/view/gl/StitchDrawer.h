// Draws a design's colour blocks with OpenGL 1.1 vertex arrays: the thread simulation (three
// textured quads per stitch, sequins as rings) and the line mode (stitch lines, needle points,
// machine-code marks, dashed jump connectors). Used by the on-screen view and by the offscreen
// renderer: the caller makes its context current, sets up the frame (GlFrame.h) and calls a
// draw function; nothing here knows about windows.
//
// What is built is kept between draws: the simulation's vertex arrays until the design, the
// style or the seed change, and each colour's thread texture until no block uses that colour.
#pragma once

#include "model/TGraphlist.h"
#include "view/gl/SimulationBuilder.h"
#include "view/gl/ThreadTextureCache.h"
#include "view/thread/StitchGeometry.h"

#include <GL/gl.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace hoop {

struct LineOptions
{
    bool showpoint = false; // white needle points
    bool showjiqima = false; // machine-code marks: block starts, last stitches, jump connectors
};

class StitchDrawer
{
public:
    // Designs of more stitches than this are drawn in batches built afresh on every draw,
    // so memory stays bounded (about 24 MB of vertices per 100,000 cached stitches).
    static constexpr std::size_t kMaxCachedStitches = 400'000;
    static constexpr std::size_t kBatchStitches = 16'384;

    StitchDrawer() = default;
    StitchDrawer(const StitchDrawer&) = delete;
    StitchDrawer& operator=(const StitchDrawer&) = delete;
    // Makes no OpenGL call: releaseGl() with the context current before the context goes.
    ~StitchDrawer() = default;

    // The blocks to draw (a model's Graphlist()), or null for none. Call it again after every
    // load and every zoom: the model scales its points in place. The list and its points must
    // stay valid and unchanged until the next call.
    void setDesign(const TGraphlist* blocks);

    // Thread colour per colour index (red in the low byte), and how many colour sections are
    // shown: a block whose colour index is `shown` or more, or has no entry, is drawn as not yet
    // sewn, in black (a dark grey thread in the simulation).
    void setColors(const std::vector<std::uint32_t>& colors, int shown);

    // Thread half-width, sequin radii and texture-offset seed of the simulation.
    void setStyle(const SimulationStyle& style);
    const SimulationStyle& style() const { return style_; }

    // Stitch counts above which the simulation is no longer cached but built in batches of
    // `batchStitches` on every draw (kMaxCachedStitches and kBatchStitches by default).
    void setCacheLimits(std::size_t maxCachedStitches, std::size_t batchStitches);

    // Fill colour of simulated sequins (their outlines are black). Grey 0xB4B4B4 by default.
    void setSequinColor(std::uint32_t color) { sequinColor_ = color; }

    // Draws the thread simulation with design point (0, 0) at `origin` (pixels). Turns on
    // smooth shading, the depth test (less or equal, everything at depth 0), the alpha test
    // (alpha above 0.01) and blending, and turns them off again afterwards.
    void drawSimulation(Vec2 origin);

    // Draws the line mode with design point (0, 0) at `origin`, blending on.
    void drawLines(Vec2 origin, const LineOptions& options);

    // The colour a block is drawn in under the current colours (0 for not yet sewn).
    std::uint32_t blockColor(int block) const;

    // Deletes the textures; the next draw builds them again. Needs the context current.
    void releaseGl();

private:
    void prepareTextures();
    void drawBatch(const SimulationBatch& batch);
    void drawSequin(const SimulationBatch& batch, std::uint32_t first);
    void drawLineBlock(int block, const LineOptions& options, std::optional<Vec2>& lastNeedle);
    void drawMarks();

    const TGraphlist* blocks_ = nullptr;
    std::vector<std::uint32_t> colors_;
    int shown_ = 0;
    SimulationStyle style_;
    std::uint32_t sequinColor_ = 0xB4B4B4;

    std::size_t maxCached_ = kMaxCachedStitches;
    std::size_t batchStitches_ = kBatchStitches;
    SimulationBatch cached_;
    bool cacheValid_ = false;
    ThreadTextureCache textures_;
    std::vector<GLuint> blockTextures_; // per block, valid while texturesValid_
    bool texturesValid_ = false;
    std::vector<Vec2> scratch_; // marks and sequin outlines of the line mode
};

} // namespace hoop
