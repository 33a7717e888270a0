// Listing a folder of 1,000 generated designs (10,000 to 30,000 records each, 20,000 on
// average) in the design browser: names in directory order, then every design read, fitted
// and drawn as a 100 x 100 thumbnail on the worker threads, with its summary columns and the
// folder's stitch total. Beside it, the same files only read and decoded into the design model
// one after the other: the work no listing can avoid. And drawthumb alone, one design after the
// other, to show what the thumbnails cost on one thread. And the peak memory of the thumbnail
// jobs on large designs, with and without the budget they share. The listing and the reading
// run on two folders: one of DST files, and one of the same designs in turn as DST, Melco EXP
// and Janome JEF files (a shop's mixed folder), read through the format table.
#include "ProcStatus.h"
#include "app/listing/DesignFolder.h"
#include "app/listing/DesignListing.h"
#include "app/listing/Thumbnail.h"
#include "app/listing/ThumbnailLoader.h"
#include "formats/DesignLoad.h"
#include "model/Tembs.h"
#include "support/DstBuilder.h"
#include "support/TypicalDesign.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <random>

namespace {

constexpr int kDesigns = 1000;

struct Move
{
    char kind; // 's'titch, 'j'ump, 'c'olour change
    int dx;
    int dy;
};

// A design shaped like real ones: runs of short stitches, a jump every few hundred stitches
// and a colour change every few thousand.
std::vector<Move> typicalMoves(std::mt19937& rng)
{
    std::uniform_int_distribution<int> records(10000, 30000);
    std::uniform_int_distribution<int> step(-40, 40);
    std::vector<Move> moves;
    const int count = records(rng);
    int x = 0;
    int y = 0;
    for (int i = 0; i < count - 3; ++i) {
        if (i % 4000 == 3999) {
            moves.push_back({'c', 0, 0});
        } else if (i % 300 == 299) {
            moves.push_back({'j', step(rng), step(rng)});
        } else {
            int dx = step(rng);
            int dy = step(rng) / 3;
            dx = (x + dx > 2500 || x + dx < -2500) ? -dx : dx;
            dy = (y + dy > 2500 || y + dy < -2500) ? -dy : dy;
            x += dx;
            y += dy;
            moves.push_back({'s', dx, dy});
        }
    }
    return moves;
}

void writeDst(const std::vector<Move>& moves, const std::string& path)
{
    hoop::test::DstBuilder d;
    for (const Move& m : moves) {
        if (m.kind == 'c') {
            d.colorChange();
        } else if (m.kind == 'j') {
            d.jump(m.dx, m.dy);
        } else {
            d.stitch(m.dx, m.dy);
        }
    }
    d.end().tail();
    d.write(path);
}

// The two-byte steps Melco EXP and Janome JEF share: a stitch is its step, a command 0x80, its
// code and a step (EXP: jump 04, colour 01; JEF: jump 02, colour 01, end 10).
std::string escapedSteps(const std::vector<Move>& moves, char jump, bool withEnd)
{
    std::string out;
    for (const Move& m : moves) {
        if (m.kind != 's') {
            out += '\x80';
            out += m.kind == 'c' ? '\x01' : jump;
        }
        out += static_cast<char>(m.dx);
        out += static_cast<char>(-m.dy);
    }
    if (withEnd) {
        out += std::string("\x80\x10", 2);
    }
    return out;
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

void writeJef(const std::vector<Move>& moves, const std::string& path)
{
    int colours = 1;
    for (const Move& m : moves) {
        colours += m.kind == 'c' ? 1 : 0;
    }
    std::string header(116 + 8 * static_cast<std::size_t>(colours), '\0');
    const auto put32 = [&header](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            header[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
        }
    };
    put32(0, static_cast<std::uint32_t>(header.size()));
    put32(24, static_cast<std::uint32_t>(colours));
    for (int k = 0; k < colours; ++k) {
        put32(116 + 4 * static_cast<std::size_t>(k), static_cast<std::uint32_t>(k % 78 + 1));
    }
    writeBytes(path, header + escapedSteps(moves, '\x02', true));
}

// 1,000 designs, all DST files or (mixed) DST, EXP and JEF files in turn.
QTemporaryDir* makeDesignFolder(bool mixed)
{
    auto* dir = new QTemporaryDir;
    std::mt19937 rng(7);
    for (int n = 0; n < kDesigns; ++n) {
        const std::vector<Move> moves = typicalMoves(rng);
        const std::string stem = dir->filePath(QStringLiteral("design%1").arg(n)).toStdString();
        switch (mixed ? n % 3 : 0) {
        case 0:
            writeDst(moves, stem + ".dst");
            break;
        case 1:
            writeBytes(stem + ".exp", escapedSteps(moves, '\x04', false));
            break;
        default:
            writeJef(moves, stem + ".jef");
            break;
        }
    }
    return dir;
}

// Made once for the whole run; removed when the program ends.
QString designFolder(bool mixed = false)
{
    static std::unique_ptr<QTemporaryDir> dst(makeDesignFolder(false));
    static std::unique_ptr<QTemporaryDir> formats(makeDesignFolder(true));
    return mixed ? formats->path() : dst->path();
}

// Arg 0: the DST folder; 1: the mixed folder.
void BM_ReadAndDecode(benchmark::State& state)
{
    const hoop::DesignFolder folder
        = hoop::DesignFolder::list(designFolder(state.range(0) == 1).toStdString());
    for (auto _ : state) {
        std::int64_t total = 0;
        for (int i = 0; i < folder.count(); ++i) {
            hoop::Tembs model;
            hoop::loadDesignFile(folder.filePath(i), model);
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
            hoop::DesignSummary summary;
            hoop::drawthumb(folder.filePath(i), {}, image, summary);
            benchmark::DoNotOptimize(summary);
        }
    }
}
BENCHMARK(BM_DrawthumbOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Args: worker threads (0: one per core), then the folder (0 DST, 1 mixed).
void BM_ListFolderWithThumbnails(benchmark::State& state)
{
    const std::string path = designFolder(state.range(1) == 1).toStdString();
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
    state.counters["unreadable"] = listing.unreadable();
    state.counters["threads"] = static_cast<double>(state.range(0));
}

// Large designs for the memory row: 2,000,000 records each (a 6 MB file, a 24 MB model),
// four of them, so two worker threads always have two to read at once.
constexpr int kLargeDesigns = 4;
constexpr int kLargeRecords = 2'000'000;

QString largeDesignFolder()
{
    static std::unique_ptr<QTemporaryDir> dir = [] {
        auto made = std::make_unique<QTemporaryDir>();
        for (int n = 0; n < kLargeDesigns; ++n) {
            hoop::test::writeTypicalDesign(
                made->filePath(QStringLiteral("large%1.dst").arg(n)).toStdString(), kLargeRecords,
                static_cast<unsigned>(n + 1));
        }
        return made;
    }();
    return dir->path();
}

// Run in a process of its own (this program started again with "--thumbnail-peak BUDGET
// FOLDER"), so each case starts from a fresh heap: the thumbnails of the folder drawn by two
// worker threads sharing BUDGET bytes (0: no budget, as before it). Prints the growth of the
// peak resident memory over the memory before, in megabytes.
int thumbnailPeakChild(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::uint64_t budget = std::stoull(argv[2]);
    const hoop::DesignFolder folder = hoop::DesignFolder::list(argv[3]);
    std::vector<hoop::ThumbJob> jobs;
    for (int i = 0; i < folder.count(); ++i) {
        jobs.push_back({folder.filePath(i), {}});
    }
    hoop::ThumbnailLoader loader(
        nullptr, budget == 0 ? std::numeric_limits<std::uint64_t>::max() : budget);
    loader.setThreads(2);
    hoop::bench::resetPeakMemory(); // the peak starts again here
    const long before = hoop::bench::statusKilobytes("VmRSS");
    int readable = 0;
    QObject::connect(&loader, &hoop::ThumbnailLoader::thumbReady,
        [&readable](const hoop::ThumbResult& r) { readable += r.readable ? 1 : 0; });
    QEventLoop loop;
    QObject::connect(&loader, &hoop::ThumbnailLoader::finished, &loop, &QEventLoop::quit);
    loader.start(std::move(jobs));
    loop.exec();
    if (readable != folder.count()) {
        return 1;
    }
    std::printf(
        "%.1f\n", static_cast<double>(hoop::bench::statusKilobytes("VmHWM") - before) / 1024.0);
    return 0;
}

// Peak memory of the thumbnails of four large designs on two threads: arg 0 is 1 for the
// shared budget (ThumbnailLoader's default), 0 for none. The time is that of the whole child.
void BM_ThumbnailPeakMemory(benchmark::State& state)
{
    const QString folder = largeDesignFolder();
    const QString budget = state.range(0) == 1
        ? QString::number(hoop::ThumbnailLoader::kDefaultMemoryBudget)
        : QStringLiteral("0");
    double peak = -1;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--thumbnail-peak"), budget, folder});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the child could not draw the thumbnails");
            return;
        }
        peak = child.readAllStandardOutput().trimmed().toDouble();
    }
    state.counters["peak_MB"] = peak;
}

BENCHMARK(BM_ReadAndDecode)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("mixed")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
// 0: as many worker threads as the machine has cores; 1: one worker, to see the drawing's cost.
BENCHMARK(BM_ListFolderWithThumbnails)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"threads", "mixed"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_ThumbnailPeakMemory)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("budget")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--thumbnail-peak") == 0) {
        return thumbnailPeakChild(argc, argv);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    designFolder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
