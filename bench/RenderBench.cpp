// The high-resolution simulation picture of a 100,000-stitch design at 3004 x 3004 pixels,
// split into its stages: drawing, read-back (with the upright copy and brightening) and
// the information block with JPEG encoding and writing.
#include "DstBuilder.h" // tests/support
#include "render/Trendertobmp.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A DST builder that keeps the needle position, so designs are written in positions.
class Needle
{
public:
    // A stitch to (x, y); the step stays within one record.
    void stitchTo(int x, int y)
    {
        dst.stitch(x - x_, y - y_);
        x_ = x;
        y_ = y;
    }
    // Jumps to (x, y) in as many records as it takes.
    void jumpTo(int x, int y)
    {
        while (x != x_ || y != y_) {
            const int dx = std::clamp(x - x_, -121, 121);
            const int dy = std::clamp(y - y_, -121, 121);
            dst.jump(dx, dy);
            x_ += dx;
            y_ += dy;
        }
    }

    hoop::test::DstBuilder dst;

private:
    int x_ = 0;
    int y_ = 0;
};

// 100 cells of 10 x 10 mm in a 10 x 10 grid, each a block of 1,000 stitches in rows of
// 1 mm stitches; a jump between cells and a colour change every ten cells.
hoop::test::DstBuilder hundredThousandStitches()
{
    Needle needle;
    for (int cell = 0; cell < 100; ++cell) {
        const int x0 = (cell % 10) * 110;
        const int y0 = (cell / 10) * 110;
        if (cell > 0) {
            needle.jumpTo(x0, y0);
            if (cell % 10 == 0) {
                needle.dst.colorChange();
            }
        }
        for (int row = 0; row < 100; ++row) {
            for (int k = 0; k < 10; ++k) {
                const int step = row % 2 == 0 ? k + 1 : 9 - k;
                needle.stitchTo(x0 + step * 10, y0 + row);
            }
        }
    }
    return needle.dst;
}

void BM_SimulationPicture3004(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string design = dir.filePath("Bench.dst").toStdString();
    const std::string picture = dir.filePath("Bench.jpg").toStdString();
    hundredThousandStitches().save(design);
    double drawing = 0;
    double readBack = 0;
    double encoding = 0;
    for (auto _ : state) {
        hoop::Trendertobmp renderer({8 * 8.7f, 8 * 2.61f, 0xEEEEEE}, 3000, 3000);
        if (!renderer.contextStatus() || !renderer.loadfromfile(design)) {
            state.SkipWithError("no offscreen context or no design");
            return;
        }
        renderer.setbackcolor(0xEEEEEE);
        if (!renderer.rendertobmp(picture, 8)) {
            state.SkipWithError("the save failed");
            return;
        }
        drawing += renderer.timings().drawing;
        readBack += renderer.timings().readBack;
        encoding += renderer.timings().encoding;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["drawing_ms"] = drawing / n;
    state.counters["readback_ms"] = readBack / n;
    state.counters["jpeg_ms"] = encoding / n;
    state.counters["stitches"] = 100000;
}
BENCHMARK(BM_SimulationPicture3004)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    int qtArgc = 3;
    char arg0[] = "bench_render";
    char arg1[] = "-platform";
    char arg2[] = "offscreen";
    char* qtArgv[] = {arg0, arg1, arg2, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
