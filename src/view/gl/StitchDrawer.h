// Draws a design's colour blocks with OpenGL 1.1 vertex arrays: the thread simulation (three
// textured quads per stitch, sequins as rings) and the line mode (stitch lines, needle points,
// machine-code marks, dashed jump connectors). Used by the on-screen view and by the offscreen
// renderer: the caller makes its context current, sets up the frame (GlFrame.h) and calls a
// draw function; nothing here knows about windows.
//
// What is built is kept between draws. The simulation is recorded once, from its vertex arrays
// with one glDrawArrays per block, into a display list, kept until the design, the style or
// the sequin colour change (a zoom keeps it, see designScaled); a redraw then sends no vertex
// data. Each colour index has its own thread texture, whose image is replaced only when that
// index's colour changes (a new thread colour, or colour stepping showing it as not yet sewn).
#pragma once

#include "model/TGraphlist.h"
#include "view/gl/SimulationBuilder.h"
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
    // so memory stays bounded (a recorded design takes about 40 MB per 100,000 stitches).
    static constexpr std::size_t kMaxCachedStitches = 300'000;
    static constexpr std::size_t kBatchStitches = 16'384;

    StitchDrawer() = default;
    StitchDrawer(const StitchDrawer&) = delete;
    StitchDrawer& operator=(const StitchDrawer&) = delete;
    // Makes no OpenGL call: releaseGl() with the context current before the context goes.
    ~StitchDrawer() = default;

    // The blocks to draw (a model's Graphlist()), or null for none. Call it again after every
    // load, and after every zoom unless designScaled() is called instead: the model scales its
    // points in place. The list and its points must stay valid and unchanged until the next
    // call.
    void setDesign(const TGraphlist* blocks);

    // The model has just scaled its points in place by `factor` (a zoom). The geometry of a
    // stitch is proportional to the scale while the thread is wider than its minimum, and its
    // texture coordinates do not change, so what was built is kept and drawn scaled; the style
    // (half-width, sequin radii) is scaled with it. Below the minimum width everything is built
    // again at the next draw.
    void designScaled(float factor);

    // Thread colour per colour index (red in the low byte), and how many colour sections are
    // shown: a block whose colour index is `shown` or more, or has no entry, is drawn as not yet
    // sewn, in black (a dark grey thread in the simulation).
    void setColors(const std::vector<std::uint32_t>& colors, int shown);

    // Thread half-width, sequin radii and texture-offset seed of the simulation.
    void setStyle(const SimulationStyle& style);
    const SimulationStyle& style() const { return style_; }

    // Stitch counts above which the simulation is no longer recorded but built in batches of
    // `batchStitches` on every draw (kMaxCachedStitches and kBatchStitches by default).
    void setCacheLimits(std::size_t maxCachedStitches, std::size_t batchStitches);

    // Fill colour of simulated sequins (their outlines are black). Grey 0xB4B4B4 by default.
    void setSequinColor(std::uint32_t color);

    // Draws the thread simulation with design point (0, 0) at `origin` (pixels). Turns on
    // smooth shading, the depth test (less or equal, everything at depth 0), the alpha test
    // (alpha above 0.01) and blending, and turns them off again afterwards.
    void drawSimulation(Vec2 origin);

    // Draws the line mode with design point (0, 0) at `origin`, blending on.
    void drawLines(Vec2 origin, const LineOptions& options);

    // The colour a block is drawn in under the current colours (0 for not yet sewn).
    std::uint32_t blockColor(int block) const;

    // Deletes the textures and the display list; the next draw builds them again. Needs the
    // context current.
    void releaseGl();

private:
    std::uint32_t indexColor(std::size_t index) const;
    GLuint blockTexture(int block) const;
    void prepareTextures();
    void record();
    void deleteList();
    // Draws steps [first, last) of `batch`, binding each block's texture.
    void replay(const SimulationBatch& batch, std::size_t first, std::size_t last);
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

    enum class Cache { Stale, Recorded, Streaming };
    Cache cache_ = Cache::Stale;
    GLuint list_ = 0;
    float listScale_ = 1; // design coordinates now / design coordinates the list holds

    // One thread texture per colour index, and a last one for blocks without an entry; the
    // colour each holds (kNoColor before its first upload).
    static constexpr std::uint32_t kNoColor = 0xFFFFFFFF;
    std::vector<GLuint> indexTextures_;
    std::vector<std::uint32_t> indexTextureColors_;
    bool texturesValid_ = false;

    std::vector<Vec2> scratch_; // marks and sequin outlines of the line mode
};

} // namespace hoop
