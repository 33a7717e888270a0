// Listing a folder of 1,000 generated designs (10,000 to 30,000 records each, 20,000 on
// average) in the design browser: names in directory order, then every design read, fitted
// and drawn as a 100 x 100 thumbnail on the worker threads, with its summary columns and the
// folder's stitch total. Beside it, the same files only read and decoded into the design model
// one after the other: the work no listing can avoid. And drawthumb alone, one design after the
// other, to show what the thumbnails cost on one thread.
#include "app/DesignFolder.h"
#include "app/DesignListing.h"
#include "app/Thumbnail.h"
#include "model/Tembs.h"
#include "support/DstBuilder.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace {

constexpr int kDesigns = 1000;

// Designs shaped like real ones: runs of short stitches, a jump every few hundred stitches
// and a colour change every few thousand.
QTemporaryDir* makeDesignFolder()
{
    auto* dir = new QTemporaryDir;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> records(10000, 30000);
    std::uniform_int_distribution<int> step(-40, 40);
    for (int n = 0; n < kDesigns; ++n) {
        hoop::test::DstBuilder d;
        const int count = records(rng);
        int x = 0;
        int y = 0;
        for (int i = 0; i < count - 3; ++i) {
            if (i % 4000 == 3999) {
                d.colorChange();
            } else if (i % 300 == 299) {
                d.jump(step(rng), step(rng));
            } else {
                int dx = step(rng);
                int dy = step(rng) / 3;
                dx = (x + dx > 2500 || x + dx < -2500) ? -dx : dx;
                dy = (y + dy > 2500 || y + dy < -2500) ? -dy : dy;
                x += dx;
                y += dy;
                d.stitch(dx, dy);
            }
        }
        d.end().tail();
        d.write(dir->filePath(QStringLiteral("design%1.dst").arg(n)).toStdString());
    }
    return dir;
}

// Made once for the whole run; removed when the program ends.
QString designFolder()
{
    static std::unique_ptr<QTemporaryDir> dir(makeDesignFolder());
    return dir->path();
}

void BM_ReadAndDecode(benchmark::State& state)
{
    const hoop::DesignFolder folder = hoop::DesignFolder::list(designFolder().toStdString());
    for (auto _ : state) {
        std::int64_t total = 0;
        for (int i = 0; i < folder.count(); ++i) {
            hoop::Tembs model;
            model.loadfromfile(folder.filePath(i));
            total += model.stitchs();
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["designs"] = folder.count();
}

void BM_DrawthumbOneByOne(benchmark::State& state)
{
    const hoop::DesignFolder folder = hoop::DesignFolder::list(designFolder().toStdString());
    for (auto _ : state) {
        for (int i = 0; i < folder.count(); ++i) {
            QImage image(hoop::kThumbSize, hoop::kThumbSize, QImage::Format_RGB32);
            image.fill(Qt::white);
            hoop::ThumbSummary summary;
            hoop::drawthumb(folder.filePath(i), {}, image, summary);
            benchmark::DoNotOptimize(summary);
        }
    }
}
BENCHMARK(BM_DrawthumbOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ListFolderWithThumbnails(benchmark::State& state)
{
    const std::string path = designFolder().toStdString();
    hoop::DesignListing listing;
    listing.setThumbnailThreads(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&listing, &hoop::DesignListing::finished, &loop, &QEventLoop::quit);
        listing.loadfolder(path, true);
        loop.exec();
        benchmark::DoNotOptimize(listing.total());
    }
    state.counters["designs"] = listing.folder().count();
    state.counters["threads"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_ReadAndDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// 0: as many worker threads as the machine has cores; 1: one worker, to see the drawing's cost.
BENCHMARK(BM_ListFolderWithThumbnails)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    designFolder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
