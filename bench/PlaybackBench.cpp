// Playback ticks at speed 10 on a generated 1,000,000-record design, drawn the way the
// playback window draws them: ten records onto the kept image, then the changed part (and
// the needle marker) copied to the window's frame. Beside it, the baseline: one copy of the
// whole drawing area into the frame, what every tick cost when the whole image went to the
// window each time. And what drawing from the start would cost instead: the redraw up to the
// middle of the design that a resize does once (and a non-incremental tick would do each
// time). The run ends with the ratios; docs/BENCHMARKS.md says how to read them.
#include "RatioReporter.h"
#include "playback/PlaybackFit.h"
#include "playback/PlaybackSteps.h"
#include "playback/PlaybackTrack.h"
#include "playback/window/PlaybackPainter.h"
#include "support/TypicalDesign.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

constexpr int kRecords = 1'000'000;
constexpr int kSpeed = 10;
// A maximised window of a 1280 x 900 screen, less the 40-pixel panel.
constexpr int kWidth = 1280;
constexpr int kHeight = 860;

const hoop::PlaybackTrack& track()
{
    static const hoop::PlaybackTrack t = [] {
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("playback.dst")).toStdString();
        hoop::test::writeTypicalDesign(path, kRecords);
        hoop::PlaybackTrack read;
        if (!hoop::PlaybackTrack::read(path, read)) {
            std::abort();
        }
        return read;
    }();
    return t;
}

std::vector<std::uint32_t> colours()
{
    std::vector<std::uint32_t> c;
    for (std::uint32_t i = 0; i < 256; ++i) {
        c.push_back(0x204080u * (i + 1) & 0xFFFFFF);
    }
    return c;
}

QImage blackImage(QImage::Format format)
{
    QImage image(kWidth, kHeight, format);
    image.fill(Qt::black);
    return image;
}

// Steps `steps` through `count` records drawing into `image`; the dirty rectangle.
QRect sew(hoop::PlaybackSteps& steps, QImage& image, const hoop::PlaybackFit& fit, int count)
{
    hoop::PlaybackPainter painter(image, fit, 3);
    for (int i = 0; i < count; ++i) {
        if (!steps.step(false, painter)) {
            steps.restart();
        }
    }
    return painter.dirty().toAlignedRect();
}

void BM_PlaybackTick(benchmark::State& state)
{
    const hoop::PlaybackFit fit = fitPlayback(track().box(), kWidth, kHeight);
    hoop::PlaybackSteps steps(track(), colours());
    QImage kept = blackImage(QImage::Format_RGB32);
    QImage frame = blackImage(QImage::Format_ARGB32_Premultiplied);
    // Half way through the design, the image full of what was sewn before.
    sew(steps, kept, fit, kRecords / 2);
    for (auto _ : state) {
        const QRect dirty = sew(steps, kept, fit, kSpeed).adjusted(-17, -17, 17, 17);
        QPainter window(&frame);
        window.drawImage(dirty, kept, dirty);
        window.fillRect(dirty.center().x() - 2, dirty.center().y() - 15, 4, 30, Qt::black);
        window.fillRect(dirty.center().x() - 15, dirty.center().y() - 2, 30, 4, Qt::black);
    }
    state.counters["ticks/s"]
        = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FullFrameCopy(benchmark::State& state)
{
    const QImage kept = blackImage(QImage::Format_RGB32);
    QImage frame = blackImage(QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter window(&frame);
        window.drawImage(0, 0, kept);
    }
}

void BM_RedrawToMiddle(benchmark::State& state)
{
    const hoop::PlaybackFit fit = fitPlayback(track().box(), kWidth, kHeight);
    hoop::PlaybackSteps steps(track(), colours());
    QImage kept = blackImage(QImage::Format_RGB32);
    for (auto _ : state) {
        steps.restart();
        kept.fill(Qt::black);
        sew(steps, kept, fit, kRecords / 2);
    }
}

BENCHMARK(BM_PlaybackTick)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FullFrameCopy)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RedrawToMiddle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    track();
    hoop::bench::RatioReporter reporter({
        {"tick at speed 10 / copy of the whole area", "BM_PlaybackTick/real_time",
            "BM_FullFrameCopy/real_time"},
        {"redraw to the middle / tick", "BM_RedrawToMiddle/iterations:2/real_time",
            "BM_PlaybackTick/real_time"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
