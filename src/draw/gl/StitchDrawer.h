// Draws a design's colour blocks with OpenGL 1.1 vertex arrays: the thread simulation (three
// textured quads per stitch, sequins as rings) and the line mode (stitch lines, needle points,
// machine-code marks, dashed jump connectors). Used by the on-screen view and by the offscreen
// renderer: the caller makes its context current, sets up the frame (GlFrame.h) and calls a
// draw function; nothing here knows about windows.
//
// What is built is kept between draws. The simulation is recorded once into display lists,
// one per run of consecutive blocks of one colour index, from its vertex arrays with one
// glDrawArrays per block, and kept until the design, the style or the sequin colour change (a
// zoom keeps it, see designScaled); a redraw then binds each run's thread texture and calls its
// list, sending no vertex data. Thread textures are kept per distinct colour and chosen at draw
// time, so a new thread colour or colour stepping records nothing again.
//
// Memory follows the design's stitches and distinct colours, never its number of colour
// sections: a design of more stitches or more runs than DrawLimits allows is not recorded but
// built in batches on every draw, and at most DrawLimits::maxTextures textures are kept
// (docs/ARCHITECTURE.md states the bounds).
#pragma once

#include "draw/gl/SimulationBuilder.h"
#include "draw/gl/ThreadTextureCache.h"
#include "draw/thread/StitchGeometry.h"
#include "model/Status.h"
#include "model/TGraphlist.h"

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

// What the drawer may keep. A design of more stitches or more runs (consecutive blocks of one
// colour index) than allowed here is built in batches on every draw instead of recorded.
struct DrawLimits
{
    std::size_t maxRecordedStitches = 300'000;
    std::size_t maxRecordedRuns = 4'096; // display lists
    std::size_t batchStitches = 16'384; // stitches built at a time, recorded or not
    std::size_t maxTextures = ThreadTextureCache::kDefaultCapacity;
};

class StitchDrawer
{
public:
    static constexpr std::size_t kBatchStitches = DrawLimits{}.batchStitches;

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

    // What may be recorded and kept (the renderer, which draws once, records nothing).
    void setLimits(const DrawLimits& limits);

    // Fill colour of simulated sequins (their outlines are black). Grey 0xB4B4B4 by default.
    void setSequinColor(std::uint32_t color);

    // Draws the thread simulation with design point (0, 0) at `origin` (pixels). Turns on
    // smooth shading, the depth test (less or equal, everything at depth 0), the alpha test
    // (alpha above 0.01) and blending, and turns them off again afterwards. When OpenGL runs
    // out of memory while recording, the design is drawn in batches instead; when it runs out
    // while drawing, the picture is incomplete and the Status says so. Reads (and so clears)
    // the context's error flags.
    Status drawSimulation(Vec2 origin);

    // Draws the line mode with design point (0, 0) at `origin`, blending on.
    void drawLines(Vec2 origin, const LineOptions& options);

    // The colour a block is drawn in under the current colours (0 for not yet sewn).
    std::uint32_t blockColor(int block) const;

    // Deletes the textures and the display lists; the next draw builds them again. Needs the
    // context current.
    void releaseGl();

private:
    // Consecutive blocks of one colour index that hold stitches: one display list.
    struct Run
    {
        int firstBlock;
        int colorIndex;
    };

    std::uint32_t indexColor(long index) const;
    void prepareTextures();
    bool findRuns();
    void record();
    void deleteLists();
    void drawRecorded();
    void drawBatches();
    // Draws the steps of `batch`; at each block step calls onBlock(block), which binds the
    // block's texture or switches the list being recorded.
    template <typename OnBlock> void replay(const SimulationBatch& batch, OnBlock onBlock);
    void drawSequin(const SimulationBatch& batch, std::uint32_t first);
    void drawLineBlock(int block, const LineOptions& options, std::optional<Vec2>& lastNeedle);
    void drawMarks();

    const TGraphlist* blocks_ = nullptr;
    std::vector<std::uint32_t> colors_;
    int shown_ = 0;
    SimulationStyle style_;
    std::uint32_t sequinColor_ = 0xB4B4B4;
    DrawLimits limits_;

    enum class Cache { Stale, Recorded, Streaming };
    Cache cache_ = Cache::Stale;
    bool recordingFailed_ = false; // OpenGL ran out of memory recording this design
    std::vector<Run> runs_; // of the recording
    GLuint listBase_ = 0; // runs_.size() lists from here
    float listScale_ = 1; // design coordinates now / design coordinates the lists hold

    ThreadTextureCache textures_;
    bool texturesValid_ = false; // textures_ holds no colour the design no longer uses

    std::vector<Vec2> scratch_; // marks and sequin outlines of the line mode
};

} // namespace hoop
