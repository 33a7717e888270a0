// `hoop info` and `hoop summary` on a small design as whole processes (started, run, waited
// for), next to dst_start_probe, a plain C program that reads and decodes the same file and
// prints one line: what a script calling the tool once per file pays. `hoop thumbnail` (a
// 256-pixel PNG, as a file manager asks for) against `hoop info` on the same file, for the
// small design and a typical one of 50,000 stitches: a file manager starts the thumbnailer
// once per file. `hoop info` on the same small design written as Brother PES and Janome JEF
// (made here from its records), against the same probe: other formats must start as fast.
// Every run starts the
// program afresh with posix_spawn (no shell), output to /dev/null. Unless told otherwise the
// run takes 10 repetitions of each, interleaved at random so that the load of a shared
// machine falls on all of them alike, and the ratios compare medians:
//
//   build/release/bin/bench_startup [--benchmark_repetitions=N]
#include "EncodedDesign.h"
#include "RatioReporter.h"
#include "support/TypicalDesign.h"

#include "formats/DesignLoad.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const char* const kDesign = HOOP_TEST_DATA "/Star.DST";

// Starts `argv` with its output thrown away and waits for it; false unless it exits 0.
bool runProcess(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void runEach(benchmark::State& state, const std::vector<std::string>& args)
{
    for (auto _ : state) {
        if (!runProcess(args)) {
            state.SkipWithError(("cannot run " + args.front()).c_str());
            break;
        }
    }
}

void BM_ProbeProcess(benchmark::State& state)
{
    runEach(state, {HOOP_START_PROBE, kDesign});
}
BENCHMARK(BM_ProbeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HoopInfoProcess(benchmark::State& state)
{
    runEach(state, {HOOP_PROGRAM, "info", kDesign});
}
BENCHMARK(BM_HoopInfoProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HoopSummaryProcess(benchmark::State& state)
{
    runEach(state, {HOOP_PROGRAM, "summary", kDesign});
}
BENCHMARK(BM_HoopSummaryProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// A typical design, the small design as PES and JEF, and the thumbnails' folder, made once for
// the run.
struct Files
{
    std::filesystem::path dir;
    std::string typical;
    std::string pes;
    std::string jef;
    Files()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "hoop-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        typical = (dir / "typical.dst").string();
        hoop::test::writeTypicalDesign(typical, 50000);
        hoop::StitchPattern star;
        if (!hoop::readPatternFile(kDesign, star)) {
            throw std::runtime_error(std::string("cannot read ") + kDesign);
        }
        const std::vector<hoop::bench::Move> moves = hoop::bench::movesOf(star);
        pes = (dir / "Star.pes").string();
        jef = (dir / "Star.jef").string();
        writeFile(pes, hoop::bench::pesFile(moves));
        writeFile(jef, hoop::bench::jefFile(moves));
    }
    ~Files()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Files& files()
{
    static Files f;
    return f;
}

void BM_HoopInfoPesProcess(benchmark::State& state)
{
    runEach(state, {HOOP_PROGRAM, "info", files().pes});
}
BENCHMARK(BM_HoopInfoPesProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HoopInfoJefProcess(benchmark::State& state)
{
    runEach(state, {HOOP_PROGRAM, "info", files().jef});
}
BENCHMARK(BM_HoopInfoJefProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HoopThumbnailProcess(benchmark::State& state)
{
    runEach(
        state, {HOOP_PROGRAM, "thumbnail", "-s", "256", kDesign, (files().dir / "s.png").string()});
}
BENCHMARK(BM_HoopThumbnailProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HoopInfoTypicalProcess(benchmark::State& state)
{
    runEach(state, {HOOP_PROGRAM, "info", files().typical});
}
BENCHMARK(BM_HoopInfoTypicalProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HoopThumbnailTypicalProcess(benchmark::State& state)
{
    runEach(state,
        {HOOP_PROGRAM, "thumbnail", "-s", "256", files().typical,
            (files().dir / "t.png").string()});
}
BENCHMARK(BM_HoopThumbnailTypicalProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Defaults first: flags given on the command line come later and win.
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
    hoop::bench::RatioReporter reporter({
        {"hoop info / probe", "BM_HoopInfoProcess/real_time", "BM_ProbeProcess/real_time"},
        {"hoop info PES / probe", "BM_HoopInfoPesProcess/real_time", "BM_ProbeProcess/real_time"},
        {"hoop info JEF / probe", "BM_HoopInfoJefProcess/real_time", "BM_ProbeProcess/real_time"},
        {"hoop summary / probe", "BM_HoopSummaryProcess/real_time", "BM_ProbeProcess/real_time"},
        {"hoop thumbnail / hoop info (Star.DST)", "BM_HoopThumbnailProcess/real_time",
            "BM_HoopInfoProcess/real_time"},
        {"hoop thumbnail / hoop info (50,000 stitches)", "BM_HoopThumbnailTypicalProcess/real_time",
            "BM_HoopInfoTypicalProcess/real_time"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
