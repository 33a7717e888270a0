// The finder's search over a generated tree of 10,000 design files (5,000 DST and 5,000 EMB in
// 100 folders) with a stitch-count criterion (on the threads the search chooses, and on one
// thread), next to `find` listing the same tree plus one
// read of each file's header (512 bytes: the least any search that looks into the files has to
// do), and `find` plus reading every file whole. A fourth figure is the search without a
// content criterion, which opens no file at all; a fifth is `hoop find` with the same
// criterion as a whole process (start, search, paths printed to a pipe). The run ends with
// the ratios.
//
// The tree is made once under the temporary folder and kept for later runs; every figure is
// taken with the files in the page cache (the first, untimed, pass warms it).
#include "RatioReporter.h"
#include "finder/search/FinderSearch.h"
#include "support/DstBuilder.h"
#include "support/EmbBuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 100; // half DST, half EMB

// A DST design of `stitches` short stitches with a colour change every 2,000.
void writeDst(const std::string& path, int stitches, std::mt19937& rng)
{
    std::uniform_int_distribution<int> step(-30, 30);
    hoop::test::DstBuilder d;
    for (int i = 0; i < stitches; ++i) {
        if (i % 2000 == 1999) {
            d.colorChange();
        } else {
            d.stitch(step(rng), step(rng));
        }
    }
    d.tail();
    d.write(path);
}

const std::string& tree()
{
    static const std::string root = [] {
        const fs::path dir = fs::temp_directory_path() / "hoop-bench-finder-tree";
        if (fs::exists(dir / "complete")) {
            return dir.string();
        }
        fs::remove_all(dir);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> stitches(200, 12000);
        // Real EMB files carry a few other streams (outlines, a true-view picture) of tens of
        // kilobytes; a filler stream gives these the same size.
        hoop::test::Bytes filler(24 * 1024);
        for (auto& b : filler) {
            b = static_cast<std::uint8_t>(rng());
        }
        const hoop::test::Bytes icon = hoop::test::makeBmp(100, 100, 200, 30, 30);
        for (int f = 0; f < kFolders; ++f) {
            const fs::path folder = dir / ("folder" + std::to_string(f));
            fs::create_directories(folder);
            for (int i = 0; i < kFilesPerFolder / 2; ++i) {
                const std::string name = "design" + std::to_string(i);
                writeDst((folder / (name + ".dst")).string(), stitches(rng), rng);
                const int embStitches = stitches(rng);
                hoop::test::writeFile((folder / (name + ".emb")).string(),
                    hoop::test::makeCompoundFile({{"\x05WilcomDesignInformationDDD",
                                                      hoop::test::makeDesignInfoStream(
                                                          3, embStitches, 800, 600)},
                        {"\x05SummaryInformation",
                            hoop::test::makeSummaryStream({"title", "", "", "key", ""})},
                        {"DESIGN_ICON", hoop::test::makeIconStream(icon)}, {"Contents", filler}}));
            }
        }
        std::ofstream(dir / "complete") << "10000 files\n";
        return dir.string();
    }();
    return root;
}

void BM_FinderSearchStitchCriterion(benchmark::State& state)
{
    const std::string& root = tree();
    hoop::FinderCriteria criteria;
    criteria.stitches = {true, 1000, 5000};
    const hoop::CodePage codepage;
    hoop::SearchHooks hooks;
    hooks.threads = static_cast<unsigned>(state.range(0));
    std::size_t results = 0;
    std::size_t candidates = 0;
    hoop::runSearch(root, criteria, codepage, hooks); // warm the page cache
    for (auto _ : state) {
        const hoop::SearchOutcome outcome = hoop::runSearch(root, criteria, codepage, hooks);
        results = outcome.results.size();
        candidates = outcome.candidates;
        benchmark::DoNotOptimize(outcome.results.data());
    }
    state.counters["files"] = static_cast<double>(candidates);
    state.counters["results"] = static_cast<double>(results);
}
// 0: as many threads as the search chooses (one per core, at most four); 1: one thread.
BENCHMARK(BM_FinderSearchStitchCriterion)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FinderSearchNoContentCriterion(benchmark::State& state)
{
    const std::string& root = tree();
    const hoop::FinderCriteria criteria;
    const hoop::CodePage codepage;
    std::size_t results = 0;
    for (auto _ : state) {
        const hoop::SearchOutcome outcome = hoop::runSearch(root, criteria, codepage);
        results = outcome.results.size();
    }
    state.counters["results"] = static_cast<double>(results);
}
BENCHMARK(BM_FinderSearchNoContentCriterion)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs `args` (no shell) and returns what it printed on its standard output.
std::string runAndRead(std::vector<std::string> args)
{
    int out[2];
    if (::pipe(out) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string output;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    if (spawned == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    return output;
}

// `find DIR -type f` (started without a shell), then every listed file read once: its first
// `limit` bytes in one read, or whole (limit 0).
std::size_t findAndRead(const std::string& root, std::size_t limit)
{
    const std::string listing = runAndRead({"find", root, "-type", "f"});
    std::size_t bytes = 0;
    std::vector<char> data(1 << 20);
    for (std::size_t start = 0, end; (end = listing.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string path = listing.substr(start, end - start);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        if (limit > 0) {
            const ssize_t n = ::read(fd, data.data(), limit);
            bytes += n > 0 ? static_cast<std::size_t>(n) : 0;
        } else {
            for (ssize_t n; (n = ::read(fd, data.data(), data.size())) > 0;) {
                bytes += static_cast<std::size_t>(n);
            }
        }
        ::close(fd);
    }
    return bytes;
}

void BM_HoopFindProcessStitchCriterion(benchmark::State& state)
{
    const std::vector<std::string> args = {HOOP_PROGRAM, "find", tree(), "--stitches", "1000:5000"};
    std::size_t results = 0;
    runAndRead(args); // warm the page cache
    // The process's own CPU time (user + system), to read next to the in-process search's.
    const auto childCpuSeconds = [] {
        rusage usage = {};
        ::getrusage(RUSAGE_CHILDREN, &usage);
        const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    };
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        const std::string output = runAndRead(args);
        results = static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n'));
    }
    state.counters["results"] = static_cast<double>(results);
    state.counters["process_cpu_ms"] = benchmark::Counter(
        (childCpuSeconds() - cpuBefore) * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HoopFindProcessStitchCriterion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindAndReadEveryFile(benchmark::State& state)
{
    const std::string& root = tree();
    const auto limit = static_cast<std::size_t>(state.range(0));
    std::size_t bytes = findAndRead(root, limit); // warm the page cache
    for (auto _ : state) {
        bytes = findAndRead(root, limit);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
// 512: each file's header; 0: each file whole.
BENCHMARK(BM_FindAndReadEveryFile)->Arg(512)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    hoop::bench::RatioReporter reporter({
        {"search / (find + read each header)", "BM_FinderSearchStitchCriterion/0/real_time",
            "BM_FindAndReadEveryFile/512/real_time"},
        {"search on one thread / (find + read each header)",
            "BM_FinderSearchStitchCriterion/1/real_time", "BM_FindAndReadEveryFile/512/real_time"},
        {"search / (find + read each file whole)", "BM_FinderSearchStitchCriterion/0/real_time",
            "BM_FindAndReadEveryFile/0/real_time"},
        {"hoop find process / (find + read each header)",
            "BM_HoopFindProcessStitchCriterion/real_time", "BM_FindAndReadEveryFile/512/real_time"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
