/*
 * Draws a design either as simulated thread or as plain lines, both between beginDesign and
 * endDesign. For the simulation, cache_ decides the path: Stale leads to record, which ends in
 * Recorded, where display lists are called, or in Streaming, where batches are built again on each
 * draw. Recording and streaming share replay and differ in what they do at a block step: one
 * switches lists, the other binds a texture. The setters only mark the cache or the textures as
 * outdated, and the next drawSimulation does the rebuilding.
 */
#include "draw/gl/StitchDrawer.h"

#include "draw/gl/GlTexture.h"
#include "draw/thread/ColorVector.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace hoop {

namespace {

constexpr int kMarkCircleSegments = 180;
constexpr float kMarkCircleRadius = 5;
// Flush the marks to OpenGL every so many vertices, so their buffer stays small.
constexpr std::size_t kMarkFlushVertices = 65'536;

void setColor(std::uint32_t color)
{
    const ColorVector c = colortovector(color, 255);
    glColor4f(c.R, c.G, c.B, c.A);
}

void pointAt(const Vec2* vertices)
{
    glVertexPointer(2, GL_FLOAT, sizeof(Vec2), vertices);
}

// Blending on, design point (0, 0) moved to `origin`, vertex arrays on.
void beginDesign(Vec2 origin)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(origin.x, origin.y, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
}

void endDesign()
{
    // The pop acts on the current matrix mode, so code between beginDesign and here must leave
    // model-view selected. Blending ends off, whatever it was before.
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
    glDisable(GL_BLEND);
}

// Appends a circle as separate line pairs rather than a strip, so that many circles can share one
// GL_LINES call: 50 segments add 100 vertices. The closing pair reuses the stored first point, so
// rounding leaves no gap.
void appendLoop(std::vector<Vec2>& out, Vec2 centre, float radius, int segments)
{
    Vec2 first{};
    Vec2 previous{};
    for (int i = 0; i < segments; ++i) {
        const double a = i * 2 * std::numbers::pi / segments;
        const Vec2 p{centre.x + radius * static_cast<float>(std::cos(a)),
            centre.y + radius * static_cast<float>(std::sin(a))};
        if (i == 0) {
            first = p;
        } else {
            out.push_back(previous);
            out.push_back(p);
        }
        previous = p;
    }
    out.push_back(previous);
    out.push_back(first);
}

} // namespace

// Resets everything even for the same pointer, because the points behind it may have changed in
// place. A design whose recording failed gets a new attempt here.
void StitchDrawer::setDesign(const TGraphlist* blocks)
{
    blocks_ = blocks;
    cache_ = Cache::Stale;
    recordingFailed_ = false;
    texturesValid_ = false;
}

void StitchDrawer::designScaled(float factor)
{
    // Both the old and the new half-width must reach the minimum, since a width held at the
    // minimum does not follow the scale and the lists would come out too thick or too thin.
    const bool proportional = std::isfinite(factor) && factor > 0
        && style_.halfwidth >= kMinHalfWidth && style_.halfwidth * factor >= kMinHalfWidth;
    style_.halfwidth *= factor;
    style_.sequinOuter *= factor;
    style_.sequinHole *= factor;
    if (cache_ == Cache::Recorded && proportional) {
        // Factors accumulate against the size the lists were recorded at: zooms of 2 and then 1.5
        // draw them at 3.
        listScale_ *= factor;
    } else {
        cache_ = Cache::Stale;
    }
}

void StitchDrawer::setColors(const std::vector<std::uint32_t>& colors, int shown)
{
    if (colors != colors_ || shown != shown_) {
        colors_ = colors;
        shown_ = shown;
        // The recording survives, because runs are divided by colour index and not by the colour
        // behind it.
        texturesValid_ = false;
    }
}

void StitchDrawer::setStyle(const SimulationStyle& style)
{
    // Sizes equal up to float rounding (a half-width scaled by designScaled and one computed by
    // the caller from the model's new scale) keep what was built.
    const auto same = [](float a, float b) {
        // The tolerance is relative: around 0.9, a difference of up to about 0.000009 counts as
        // equal. Two zeros also match, as the comparison includes equality.
        return std::fabs(a - b) <= 1e-5f * std::max(std::fabs(a), std::fabs(b));
    };
    if (!(same(style.halfwidth, style_.halfwidth) && same(style.sequinOuter, style_.sequinOuter)
            && same(style.sequinHole, style_.sequinHole) && style.seed == style_.seed)) {
        style_ = style;
        cache_ = Cache::Stale;
    }
}

void StitchDrawer::setLimits(const DrawLimits& limits)
{
    limits_ = limits;
    // With a limit of 0 the builder would append nothing and report the design as done, so nothing
    // would be drawn.
    limits_.batchStitches = std::max<std::size_t>(limits_.batchStitches, 1);
    textures_.setCapacity(limits_.maxTextures);
    // The next draw has to weigh the design against the new limits again.
    cache_ = Cache::Stale;
}

void StitchDrawer::setSequinColor(std::uint32_t color)
{
    if (color != sequinColor_) {
        sequinColor_ = color;
        cache_ = Cache::Stale; // the recording holds the sequins' fill colour
    }
}

std::uint32_t StitchDrawer::indexColor(long index) const
{
    // With `shown` at 3, indexes 0 to 2 keep their colours and index 3 gives black, even if
    // colors_ has an entry for it.
    if (index < 0 || index >= static_cast<long>(colors_.size()) || index >= shown_) {
        return 0;
    }
    // The top byte is dropped, so colours that differ only there share one texture.
    return colors_[static_cast<std::size_t>(index)] & 0xFFFFFF;
}

std::uint32_t StitchDrawer::blockColor(int block) const
{
    if (!blocks_ || block < 0 || block >= blocks_->Count()) {
        return 0;
    }
    return indexColor((*blocks_)[block]->Colorindex());
}

void StitchDrawer::releaseGl()
{
    // recordingFailed_ is left as it is, so a design that ran out of memory while recording goes
    // on being streamed after a release.
    deleteLists();
    cache_ = Cache::Stale;
    textures_.release();
    texturesValid_ = false;
}

void StitchDrawer::prepareTextures()
{
    if (texturesValid_) {
        return;
    }
    // Only the colours some stitch is drawn in keep their textures.
    std::vector<std::uint32_t> used;
    long previous = -2; // no colour index
    for (const TGraphObject* block : *blocks_) {
        // Skips only direct repeats, to keep the list short: indexes 4, 4, 7, 4 add three entries,
        // and the sort and unique below remove the remaining duplicates.
        if (block->PointList().size() >= 3 && block->Colorindex() != previous) {
            previous = block->Colorindex();
            used.push_back(indexColor(previous));
        }
    }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    textures_.retainOnly(used);
    texturesValid_ = true;
}

Status StitchDrawer::drawSimulation(Vec2 origin)
{
    if (!blocks_ || blocks_->empty()) {
        return Status::ok();
    }
    while (glGetError() != GL_NO_ERROR) {
        // Flags raised before this draw are not this draw's.
    }
    prepareTextures();

    glShadeModel(GL_SMOOTH);
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    // All geometry lies at depth 0, so the equality is what lets later stitches cover earlier
    // ones; GL_LESS would keep the first one drawn at each pixel.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.01f);
    beginDesign(origin);

    // record changes cache_, so the choice of path below is a separate test: a first draw records
    // and then plays the lists at once.
    if (cache_ == Cache::Stale) {
        record();
    }
    if (cache_ == Cache::Recorded) {
        drawRecorded();
    } else {
        drawBatches();
    }

    endDesign();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() == GL_OUT_OF_MEMORY) {
        return Status::error(Status::Code::TooLarge, "OpenGL ran out of memory drawing the design");
    }
    return Status::ok();
}

// Groups stitched blocks by consecutive colour index: indexes 2, 2, 5, 2 give runs starting at
// blocks 0, 2 and 3. Blocks too short for a stitch do not split a run. False means there is
// nothing to record or too many runs, and runs_ is then empty.
bool StitchDrawer::findRuns()
{
    runs_.clear();
    for (int b = 0; b < blocks_->Count(); ++b) {
        const TGraphObject& block = *(*blocks_)[b];
        if (block.PointList().size() < 3) {
            continue; // no stitch: the builder skips it
        }
        if (runs_.empty() || runs_.back().colorIndex != block.Colorindex()) {
            if (runs_.size() == limits_.maxRecordedRuns) {
                runs_.clear();
                return false;
            }
            runs_.push_back({b, block.Colorindex()});
        }
    }
    return !runs_.empty();
}

void StitchDrawer::record()
{
    deleteLists();
    listScale_ = 1;
    // Set before any early return, so that each of them leaves the drawer streaming; only the end
    // of this method switches to Recorded.
    cache_ = Cache::Streaming;
    if (recordingFailed_ || SimulationBuilder::countStitches(*blocks_) > limits_.maxRecordedStitches
        || !findRuns()) {
        return;
    }
    // The names form one contiguous range, so run r is list listBase_ + r. runs_ must keep its
    // size until deleteLists, which takes the count from it.
    listBase_ = glGenLists(static_cast<GLsizei>(runs_.size()));
    if (listBase_ == 0) {
        runs_.clear();
        return; // no display lists to be had: build on every draw instead
    }
    // Built a batch at a time; a run's list stays open across batches.
    SimulationBuilder builder(*blocks_, style_);
    SimulationBatch batch;
    std::size_t run = 0;
    bool open = false;
    // Block numbers only grow, so the run index only moves forwards. With runs starting at blocks
    // 0, 2 and 3, block 1 stays in the first list, while block 2 closes it and opens the second. A
    // batch that resumes in the middle of a block finds its list still open.
    const auto switchList = [&](std::uint32_t block) {
        while (run + 1 < runs_.size() && static_cast<long>(block) >= runs_[run + 1].firstBlock) {
            ++run;
            if (open) {
                glEndList();
                open = false;
            }
        }
        if (!open) {
            glNewList(listBase_ + static_cast<GLuint>(run), GL_COMPILE);
            open = true;
        }
    };
    while (builder.fill(batch, limits_.batchStitches)) {
        // Compiling glDrawArrays copies the vertices into the list, so the batch can be cleared
        // and refilled straight afterwards.
        replay(batch, switchList);
        batch.clear();
    }
    if (open) {
        glEndList();
    }
    // Lists that may be incomplete are dropped, and the flag stops later draws from trying again
    // until setDesign clears it. cache_ is still Streaming, so this same draw goes on in batches.
    if (glGetError() == GL_OUT_OF_MEMORY) {
        deleteLists();
        recordingFailed_ = true;
        return;
    }
    cache_ = Cache::Recorded;
}

void StitchDrawer::deleteLists()
{
    if (listBase_ != 0) {
        // Needs the run count the lists were generated with, so it comes before runs_ is cleared.
        glDeleteLists(listBase_, static_cast<GLsizei>(runs_.size()));
        listBase_ = 0;
    }
    runs_.clear();
    runs_.shrink_to_fit();
}

void StitchDrawer::drawRecorded()
{
    // beginDesign has already moved the origin, so this scales about design point (0, 0). The pop
    // in endDesign undoes it.
    glScalef(listScale_, listScale_, 1);
    glEnable(GL_TEXTURE_2D);
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        glBindTexture(GL_TEXTURE_2D, textures_.texture(indexColor(runs_[r].colorIndex)));
        glCallList(listBase_ + static_cast<GLuint>(r));
    }
}

void StitchDrawer::drawBatches()
{
    // A new builder starts from the seed again, so the texture offsets do not change from one
    // redraw to the next.
    SimulationBuilder builder(*blocks_, style_);
    SimulationBatch batch;
    const auto bindTexture = [this](std::uint32_t block) {
        glBindTexture(GL_TEXTURE_2D, textures_.texture(blockColor(static_cast<int>(block))));
    };
    while (builder.fill(batch, limits_.batchStitches)) {
        replay(batch, bindTexture);
        batch.clear();
    }
}

template <typename OnBlock> void StitchDrawer::replay(const SimulationBatch& batch, OnBlock onBlock)
{
    // The builder adds a stitch with each sequin, so a batch without vertices has no sequins to
    // draw either.
    if (batch.vertices.empty()) {
        return;
    }
    const ThreadVertex* v = batch.vertices.data();
    // The pointers share one interleaved array, with the size of ThreadVertex as stride. They are
    // set again after each sequin, because drawSequin points the vertex array at its own data and
    // turns the other two arrays off.
    const auto bindStitchArrays = [v] {
        glVertexPointer(2, GL_FLOAT, sizeof(ThreadVertex), &v->x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(ThreadVertex), &v->u);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(ThreadVertex), &v->r);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
    };
    bindStitchArrays();
    for (const SimulationStep& step : batch.steps) {
        switch (step.kind) {
        case SimulationStep::Block:
            onBlock(step.index);
            // Follows onBlock, so that during recording it lands in the list just opened; each
            // list then enables texturing itself.
            glEnable(GL_TEXTURE_2D);
            break;
        case SimulationStep::Stitches:
            glDrawArrays(
                GL_QUADS, static_cast<GLint>(step.first), static_cast<GLsizei>(step.count));
            break;
        case SimulationStep::Sequin:
            drawSequin(batch, step.first);
            bindStitchArrays();
            glEnable(GL_TEXTURE_2D);
            break;
        }
    }
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
}

void StitchDrawer::drawSequin(const SimulationBatch& batch, std::uint32_t first)
{
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // With the colour array on, its values would replace the colour set by setColor.
    glDisableClientState(GL_COLOR_ARRAY);
    const Vec2* ring = batch.sequins.data() + first;
    pointAt(ring);
    setColor(sequinColor_);
    glDrawArrays(GL_QUADS, 0, kSequinRingVertices);
    // The first 200 vertices were the ring's quads; the next 200 are the line pairs of the hole
    // and the rim.
    pointAt(ring + kSequinRingVertices);
    setColor(0);
    glDrawArrays(GL_LINES, 0, kSequinOutlineVertices);
}

void StitchDrawer::drawLines(Vec2 origin, const LineOptions& options)
{
    if (!blocks_ || blocks_->empty()) {
        return;
    }
    beginDesign(origin);

    // Carried from block to block, so that a jump starts where the last block with points ended,
    // even if empty blocks lie between.
    std::optional<Vec2> lastNeedle;
    for (int b = 0; b < blocks_->Count(); ++b) {
        drawLineBlock(b, options, lastNeedle);
    }
    // Drawn in a second pass over the blocks, so that no later block's lines cover the points.
    if (options.showpoint) {
        glPointSize(2);
        setColor(0xFFFFFF);
        for (const TGraphObject* block : *blocks_) {
            const TPointList& points = block->PointList();
            if (!points.empty()) {
                glVertexPointer(2, GL_FLOAT, sizeof(TPoint3F), &points.data()->X);
                // Leaves out the closing record but still shows a lone point: five points draw 4,
                // one draws 1.
                glDrawArrays(GL_POINTS, 0,
                    static_cast<GLsizei>(std::max<std::size_t>(points.size() - 1, 1)));
            }
        }
        glPointSize(1);
    }
    if (options.showjiqima) {
        drawMarks();
    }

    endDesign();
}

void StitchDrawer::drawLineBlock(int b, const LineOptions& options, std::optional<Vec2>& lastNeedle)
{
    const TGraphObject& block = *(*blocks_)[b];
    const TPointList& points = block.PointList();
    if (points.empty()) {
        return;
    }
    setColor(blockColor(b));
    const Vec2 start{points[0].X, points[0].Y};
    if (options.showjiqima && b > 0) {
        // The jump into this block, from the last needle point drawn before it.
        const Vec2 jump[2] = {lastNeedle.value_or(start), start};
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, 0x00FF);
        pointAt(jump);
        glDrawArrays(GL_LINES, 0, 2);
        glDisable(GL_LINE_STIPPLE);
    }
    // Lines from point k to k + 1 for k = 0 .. n - 3: a strip over points 0 .. n - 2.
    const std::size_t needles = points.size() >= 2 ? points.size() - 1 : 1;
    // needles is 4 for five points and 1 for one or two; a strip needs at least two vertices.
    if (needles >= 2) {
        glVertexPointer(2, GL_FLOAT, sizeof(TPoint3F), &points.data()->X);
        glDrawArrays(GL_LINE_STRIP, 0, static_cast<GLsizei>(needles));
    }
    if (block.issequin()) {
        scratch_.clear();
        // Covers points 1 to n - 2, the same ones at which the simulation builder places sequins.
        for (std::size_t k = 1; k < needles; ++k) {
            if (points[k].Z >= kSequinControlByte) {
                const Vec2 c{points[k].X, points[k].Y};
                appendLoop(scratch_, c, style_.sequinHole, kSequinSegments);
                appendLoop(scratch_, c, style_.sequinOuter, kSequinSegments);
            }
        }
        if (!scratch_.empty()) {
            pointAt(scratch_.data());
            glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(scratch_.size()));
        }
    }
    // needles is at least 1, so the index is valid even for a block of a single point.
    lastNeedle = Vec2{points[needles - 1].X, points[needles - 1].Y};
}

void StitchDrawer::drawMarks()
{
    setColor(0);
    scratch_.clear();
    const auto flush = [this] {
        if (!scratch_.empty()) {
            pointAt(scratch_.data());
            glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(scratch_.size()));
            scratch_.clear();
        }
    };
    for (const TGraphObject* block : *blocks_) {
        const TPointList& points = block->PointList();
        if (points.empty()) {
            continue;
        }
        appendLoop(scratch_, {points[0].X, points[0].Y}, kMarkCircleRadius, kMarkCircleSegments);
        if (points.size() >= 2) {
            // The second to last point is the last one sewn to. With two points it is points[0],
            // so the triangle then sits inside the block's own circle.
            const TPoint3F& p = points[points.size() - 2];
            const Vec2 corners[3] = {{p.X - 7, p.Y + 3}, {p.X, p.Y - 10}, {p.X + 7, p.Y + 3}};
            for (int i = 0; i < 3; ++i) {
                scratch_.push_back(corners[i]);
                // The modulo closes the triangle: for i = 2 the line runs from corner 2 back to
                // corner 0.
                scratch_.push_back(corners[(i + 1) % 3]);
            }
        }
        // A block with both marks adds 360 circle vertices and 6 for the triangle, so the buffer
        // is drawn after 180 such blocks, at 65,880 vertices. It can pass the threshold by less
        // than one block's marks.
        if (scratch_.size() >= kMarkFlushVertices) {
            flush();
        }
    }
    // Draws what is left since the last full buffer, which for a small design is everything.
    flush();
}

} // namespace hoop
