// Loading one generated design of 1,000,000 records (EncodedDesign.h) into the design model
// from each stitch format it is written in, from bytes in memory as the viewer loads a file it
// has read: loadDesign, the format told by name and content, the reader, the model. Every
// format's load is stated as a ratio to the DST load of the same design in the same run (DST
// has the model's own reader). PCS counts its stitches in 16 bits, so it is measured on the
// first 60,000 records of the design against DST of those.
//
// As in bench_model_load, every allocation of 64 KiB or more is mapped afresh and memory is
// handed back between iterations (untimed), so each load first-touches the memory it writes.
// Unless told otherwise the run takes 10 repetitions of each, interleaved at random so that
// the load of a shared machine falls on all of them alike, and the ratios compare the medians
// of the CPU time each load took (a loaded machine stretches wall-clock times many-fold):
//
//   build/release/bin/bench_format_load [--benchmark_repetitions=N] [--benchmark_filter=...]
#include "EncodedDesign.h"
#include "RatioReporter.h"

#include "formats/DesignLoad.h"
#include "formats/StitchFormat.h"
#include "model/Tembs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

using hoop::bench::Bytes;
using hoop::bench::Move;

constexpr int kRecords = 1'000'000;
constexpr int kSmallRecords = 60'000;

struct Encoded
{
    std::string fileName; // "design.pes": the extension and content tell the format
    Bytes bytes;
    bool compressed = false;
    bool small = false; // of the first kSmallRecords records
};

std::vector<Encoded> encodeAll()
{
    using namespace hoop::bench;
    const std::vector<Move> moves = generateDesign(kRecords);
    std::vector<Move> small(moves.begin(), moves.begin() + kSmallRecords - 1);
    small.push_back({Move::End, 0, 0});
    const HusSections packed = husSections(moves);
    return {
        {"design.dst", dstFile(moves)},
        {"design.exp", expFile(moves)},
        {"design.pec", pecFile(moves)},
        {"design.pes", pesFile(moves)},
        {"design.jef", jefFile(moves)},
        {"design.sew", sewFile(moves)},
        {"design.xxx", xxxFile(moves)},
        {"design.vp3", vp3File(moves)},
        {"design.hus", husFile(moves, packed), true},
        {"design.vip", vipFile(moves, packed), true},
        {"design.shv", shvFile(moves)},
        {"design.u01", u01File(moves)},
        {"design.dsb", dsbFile(moves)},
        {"design.dat", barudanDatFile(moves)},
        {"design.dsz", dszFile(moves)},
        {"design.fxy", fxyFile(moves)},
        {"design.tbf", tbfFile(moves)},
        {"design.tap", tapFile(moves)},
        {"design.exy", exyFile(moves)},
        {"design.10o", toyota10oFile(moves)},
        {"small.dst", dstFile(small), false, true},
        {"small.pcs", pcsFile(small), false, true},
    };
}

const std::vector<Encoded>& encoded()
{
    static const std::vector<Encoded> all = encodeAll();
    return all;
}

void BM_Load(benchmark::State& state, const Encoded* file)
{
    for (auto _ : state) {
        {
            hoop::Tembs model;
            const hoop::Status s = hoop::loadDesign(file->bytes, file->fileName, "design", model);
            if (!s) {
                state.SkipWithError(s.message.c_str());
                break;
            }
            benchmark::DoNotOptimize(model.stitchs());
        }
        state.PauseTiming();
        ::malloc_trim(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (file->small ? kSmallRecords : kRecords));
}

std::string benchName(const Encoded& file)
{
    return "BM_Load/" + file.fileName;
}

// One line a file: what it is and what the model made of it, so that a reader that reads the
// design wrong shows here before its time is believed.
bool describeAll()
{
    std::printf("%-12s %-14s %10s %9s %7s %9s %9s\n", "file", "format", "bytes", "stitches",
        "colours", "width", "height");
    bool ok = true;
    for (const Encoded& file : encoded()) {
        hoop::Tembs model;
        const hoop::StitchFormat* format = nullptr;
        const hoop::Status s
            = hoop::loadDesign(file.bytes, file.fileName, "design", model, &format);
        if (!s) {
            std::printf("%-12s cannot be read: %s\n", file.fileName.c_str(), s.message.c_str());
            ok = false;
            continue;
        }
        std::printf("%-12s %-14s %10zu %9d %7d %9.1f %9.1f\n", file.fileName.c_str(),
            format != nullptr ? std::string(format->name).c_str() : "?", file.bytes.size(),
            model.stitchs(), model.colorcount(), model.width(), model.height());
    }
    std::fflush(stdout);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    ::mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    std::vector<char*> args = {argv[0]};
    std::string repetitions = "--benchmark_repetitions=10";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {repetitions.data(), interleave.data(), aggregates.data()});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    if (!describeAll()) {
        return 1;
    }
    std::vector<hoop::bench::RatioReporter::Pair> pairs;
    for (const Encoded& file : encoded()) {
        benchmark::RegisterBenchmark(benchName(file).c_str(), BM_Load, &file)
            ->Unit(benchmark::kMillisecond);
        const char* baseline = file.small ? "BM_Load/small.dst" : "BM_Load/design.dst";
        if (benchName(file) != baseline) {
            pairs.push_back({file.fileName.substr(file.fileName.find('.') + 1) + " / dst"
                    + (file.compressed ? " (compressed)" : "")
                    + (file.small ? " (60,000 records)" : ""),
                benchName(file), baseline});
        }
    }
    hoop::bench::RatioReporter reporter(pairs, hoop::bench::RatioReporter::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
