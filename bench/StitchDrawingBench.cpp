// Redraw speed of the stitch drawing on Mesa's software renderer, offscreen (EGL): a
// simulation redraw and a line redraw of a generated 100,000-stitch design, each next to a
// probe that draws the same number of textured quads (or lines) with one glDrawArrays call.
// The ratio redraw / probe is what the drawing's own structure costs (per block texture
// binds, draw calls, sequins); docs/BENCHMARKS.md says how to read it.
#include "DstBuilder.h"
#include "ProcStatus.h"
#include "RatioReporter.h"
#include "draw/gl/GlFrame.h"
#include "draw/gl/GlStateGuard.h"
#include "draw/gl/SimulationBuilder.h"
#include "draw/gl/StitchDrawer.h"
#include "draw/gl/ThreadTextureCache.h"
#include "draw/offscreen/OffscreenContext.h"
#include "model/Tembs.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace hoop {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kStitches = 100'000;

// A 10 x 10 grid of fill patches, 1,000 stitches each in rows of 3 mm stitches 0.4 mm apart,
// 20 colour sections, jumps between the patches: the shape of a large real design.
std::vector<std::uint8_t> generatedDesign()
{
    test::DstBuilder dst;
    const auto jumpBy = [&dst](int dx, int dy) {
        while (dx != 0 || dy != 0) {
            const int sx = std::clamp(dx, -120, 120);
            const int sy = std::clamp(dy, -120, 120);
            dst.jump(sx, sy);
            dx -= sx;
            dy -= sy;
        }
    };
    constexpr int kRow = 10; // stitches per row
    constexpr int kLength = 30; // 3 mm
    for (int patch = 0; patch < 100; ++patch) {
        dst.stitch(0, 0);
        for (int i = 1; i < kStitches / 100; ++i) {
            const int row = i / kRow;
            if (i % kRow == 0) {
                dst.stitch(0, -4); // next row, 0.4 mm down
            } else {
                dst.stitch(row % 2 ? -kLength : kLength, (i * 7) % 3 - 1);
            }
        }
        // Back to the patch's top left corner, then on to the next patch of the grid.
        const bool lastInRow = patch % 10 == 9;
        jumpBy(lastInRow ? -9 * 320 : 320, lastInRow ? -420 : 400);
        if (patch % 5 == 4) {
            dst.colorChange();
        }
    }
    return dst.file();
}

struct Scene
{
    std::unique_ptr<OffscreenContext> context;
    Tembs model;
    StitchDrawer drawer;
    Vec2 origin{kWidth / 2.0f, kHeight / 2.0f};
    SimulationStyle style;

    Scene()
        : context(std::make_unique<OffscreenContext>(kWidth, kHeight))
    {
        if (!context->valid()) {
            std::fprintf(stderr, "no offscreen OpenGL: %s\n", context->error().c_str());
            std::exit(1);
        }
        model.loadfromdata(generatedDesign(), "generated");
        model.chuangkou(kWidth, kHeight);
        std::vector<std::uint32_t> colors;
        for (int k = 0; k < model.colorcount(); ++k) {
            colors.push_back(0x203040u * static_cast<std::uint32_t>(k % 7 + 1) & 0xFFFFFF);
        }
        style = {model.scale() * 0.9f, 8.7f * model.scale(), 2.61f * model.scale(), 1};
        drawer.setDesign(&model.Graphlist());
        drawer.setColors(colors, model.colorcount());
        drawer.setStyle(style);
    }

    void beginFrame()
    {
        setupFrame(kWidth, kHeight, kWidth, kHeight, 0xEEEEEE);
        clearFrame();
        setSmoothing(true); // the view draws with smoothing on
    }
};

Scene& scene()
{
    static Scene s;
    return s;
}

void BM_SimulationRedraw(benchmark::State& state)
{
    Scene& s = scene();
    s.beginFrame();
    s.drawer.drawSimulation(s.origin); // built once, as after a load or zoom
    for (auto _ : state) {
        s.beginFrame();
        s.drawer.drawSimulation(s.origin);
        glFinish();
    }
    state.counters["stitches"]
        = static_cast<double>(SimulationBuilder::countStitches(s.model.Graphlist()));
}

void BM_SimulationProbe(benchmark::State& state)
{
    Scene& s = scene();
    SimulationBatch all;
    SimulationBuilder(s.model.Graphlist(), s.style).fill(all, SIZE_MAX);
    ThreadTextureCache textures;
    const GLuint texture = textures.texture(0x3060C0);
    for (auto _ : state) {
        s.beginFrame();
        const GlStateGuard guard;
        glShadeModel(GL_SMOOTH);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.01f);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glTranslatef(s.origin.x, s.origin.y, 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnable(GL_TEXTURE_2D);
        const ThreadVertex* v = all.vertices.data();
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(2, GL_FLOAT, sizeof(ThreadVertex), &v->x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(ThreadVertex), &v->u);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(ThreadVertex), &v->r);
        glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(all.vertices.size()));
        glFinish();
    }
    textures.release();
    state.counters["quads"] = static_cast<double>(all.vertices.size() / 4);
}

void BM_LineRedraw(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.beginFrame();
        s.drawer.drawLines(s.origin, {});
        glFinish();
    }
}

void BM_LineProbe(benchmark::State& state)
{
    Scene& s = scene();
    // The same lines as one strip: every block's points 0 .. n - 2.
    std::vector<Vec2> points;
    for (const TGraphObject* block : s.model.Graphlist()) {
        const TPointList& p = block->PointList();
        for (std::size_t k = 0; k + 1 < p.size(); ++k) {
            points.push_back({p[k].X, p[k].Y});
        }
    }
    for (auto _ : state) {
        s.beginFrame();
        const GlStateGuard guard;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glTranslatef(s.origin.x, s.origin.y, 0);
        glColor4f(0.2f, 0.4f, 0.7f, 1);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(2, GL_FLOAT, sizeof(Vec2), points.data());
        glDrawArrays(GL_LINE_STRIP, 0, static_cast<GLsizei>(points.size()));
        glFinish();
    }
    state.counters["lines"] = static_cast<double>(points.size() - 1);
}

// A zoom step in and back: the model scales its points and the drawing follows. Arg 0: at the
// fitted scale, where the thread is drawn at its minimum width and every zoom builds the
// simulation again; arg 1: at actual size, where a zoom reuses what was built.
void BM_SimulationZoomRedraw(benchmark::State& state)
{
    Scene& s = scene();
    const float fitted = s.model.scale();
    const auto rescale = [&s](float factor) {
        s.model.Setscale(factor);
        s.drawer.designScaled(factor);
    };
    if (state.range(0) == 1) {
        rescale(1 / fitted);
    }
    s.beginFrame();
    s.drawer.drawSimulation(s.origin);
    bool in = true;
    for (auto _ : state) {
        rescale(in ? 1.2f : 1 / 1.2f);
        s.beginFrame();
        s.drawer.drawSimulation(s.origin);
        glFinish();
        in = !in;
    }
    rescale(fitted / s.model.scale());
}

// Building the simulation after a load, then drawing it once.
void BM_SimulationBuildAndDraw(benchmark::State& state)
{
    Scene& s = scene();
    s.beginFrame();
    s.drawer.drawSimulation(s.origin); // shaders compiled before timing
    for (auto _ : state) {
        s.drawer.setDesign(&s.model.Graphlist());
        s.beginFrame();
        s.drawer.drawSimulation(s.origin);
        glFinish();
    }
}

// 100,000 stitches of 3 mm in a zigzag, either in one block or in 50,000 colour sections of
// two stitches each (every section a colour index of its own).
std::vector<std::uint8_t> hundredThousandStitchesIn(int blocks)
{
    test::DstBuilder dst;
    const int perBlock = 100'000 / blocks;
    int row = 0;
    for (int b = 0; b < blocks; ++b) {
        if (b > 0) {
            dst.colorChange();
        }
        dst.stitch(0, 0);
        for (int i = 0; i < perBlock; ++i, ++row) {
            dst.stitch(row % 2 ? -30 : 30, (row / 500) % 2 ? -1 : 1);
        }
    }
    return dst.file();
}

// In a child process (so every case starts from the same heap): a context and the design
// loaded, then the peak resident memory reset; the simulation drawn twice as the view draws it
// (recorded when it fits), or as the renderer does (streamed). Returns the growth of the peak
// over the resident memory before drawing, in megabytes, or a negative value on failure.
double drawingPeakMegabytes(int blocks, bool streamed)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        double result = -1;
        {
            OffscreenContext context(kWidth, kHeight);
            Tembs model;
            if (context.valid() && model.loadfromdata(hundredThousandStitchesIn(blocks), "m")) {
                model.chuangkou(kWidth, kHeight);
                StitchDrawer drawer;
                if (streamed) {
                    DrawLimits limits;
                    limits.maxRecordedStitches = 0;
                    drawer.setLimits(limits);
                }
                std::vector<std::uint32_t> colors;
                for (int k = 0; k < model.colorcount(); ++k) {
                    colors.push_back(0x102030u * static_cast<std::uint32_t>(k % 9 + 1) & 0xFFFFFF);
                }
                drawer.setDesign(&model.Graphlist());
                drawer.setColors(colors, model.colorcount());
                drawer.setStyle({model.scale() * 0.9f, 0, 0, 1});
                hoop::bench::resetPeakMemory(); // the peak starts again here
                const long before = hoop::bench::statusKilobytes("VmRSS");
                for (int i = 0; i < 2; ++i) {
                    setupFrame(kWidth, kHeight, kWidth, kHeight, 0xEEEEEE);
                    clearFrame();
                    drawer.drawSimulation({kWidth / 2.0f, kHeight / 2.0f});
                    glFinish();
                }
                result
                    = static_cast<double>(hoop::bench::statusKilobytes("VmHWM") - before) / 1024.0;
                drawer.releaseGl();
            }
        }
        const ssize_t written = write(fds[1], &result, sizeof result);
        _exit(written == sizeof result ? 0 : 1);
    }
    close(fds[1]);
    double result = -1;
    if (child < 0 || read(fds[0], &result, sizeof result) != sizeof result) {
        result = -1;
    }
    close(fds[0]);
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    return result;
}

// Peak memory of drawing 100,000 stitches: arg 0 the number of blocks (1 or 50,000), arg 1
// streamed (the renderer) or not (the view). The time is that of the whole child process.
void BM_SimulationPeakMemory(benchmark::State& state)
{
    double peak = -1;
    for (auto _ : state) {
        peak = drawingPeakMegabytes(static_cast<int>(state.range(0)), state.range(1) == 1);
    }
    if (peak < 0) {
        state.SkipWithError("the child could not draw");
        return;
    }
    state.counters["peak_MB"] = peak;
}

BENCHMARK(BM_SimulationRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulationProbe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LineRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LineProbe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulationZoomRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulationBuildAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_SimulationPeakMemory)
    ->ArgsProduct({{1, 50'000}, {0, 1}})
    ->ArgNames({"blocks", "streamed"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace hoop

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Each redraw against its probe.
    hoop::bench::RatioReporter reporter({
        {"simulation redraw / probe", "BM_SimulationRedraw/real_time",
            "BM_SimulationProbe/real_time"},
        {"line redraw / probe", "BM_LineRedraw/real_time", "BM_LineProbe/real_time"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    hoop::scene().drawer.releaseGl();
    benchmark::Shutdown();
    return 0;
}
