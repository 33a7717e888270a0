// Loading designs of 10,000 / 100,000 / 1,000,000 records into the design model, next to a
// probe that only reads the file and decodes every record with lookup tables into a flat array
// of (x, y, control byte): the least any reader must do; and the same probe on the file
// mapped instead of read, to show what reading costs.
//
// Every allocation of 64 KiB or more is mapped afresh and memory is handed back between
// iterations (untimed), so each load first-touches the memory it writes, as a design opened in
// a fresh process does; otherwise the probe's single array would be recycled warm.
#include "model/DstRecord.h"
#include "model/FileBytes.h"
#include "model/Tembs.h"
#include "support/TypicalDesign.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <span>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A design shaped like real ones: runs of short stitches, a jump every few hundred stitches
// and a colour change every few thousand.
const std::string& designFile(int records)
{
    static std::map<int, std::string> files;
    auto& path = files[records];
    if (!path.empty()) {
        return path;
    }
    path = (std::filesystem::temp_directory_path()
        / ("hoop-bench-" + std::to_string(records) + ".dst"))
               .string();
    hoop::test::writeTypicalDesign(path, records);
    return path;
}

void coldMemory(benchmark::State& state)
{
    state.PauseTiming();
    ::malloc_trim(0);
    state.ResumeTiming();
}

void BM_LoadModel(benchmark::State& state)
{
    const std::string& path = designFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        {
            hoop::Tembs model;
            const hoop::Status s = model.loadfromfile(path);
            if (!s) {
                state.SkipWithError(s.message.c_str());
            }
            benchmark::DoNotOptimize(model.stitchs());
        }
        coldMemory(state);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

struct ProbeRecord
{
    std::int32_t x, y, b2;
};

// Every record into a flat table, the least a reader of the bytes must do.
void decodeProbe(std::span<const std::uint8_t> bytes)
{
    const std::size_t n = hoop::dstRecordCount(bytes.size());
    std::vector<ProbeRecord> table(n);
    const std::uint8_t* r = bytes.data() + hoop::kDstHeaderSize;
    std::int32_t x = 0, y = 0;
    for (std::size_t i = 0; i < n; ++i, r += 3) {
        const hoop::DstStep s = hoop::decodeDstStep(r[0], r[1], r[2]);
        x += s.dx;
        y += s.dy;
        table[i] = {x, y, r[2]};
    }
    benchmark::DoNotOptimize(table.data());
    benchmark::ClobberMemory();
}

// The file read into memory, as the readers do.
void BM_ProbeReadAndDecode(benchmark::State& state)
{
    const std::string& path = designFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        {
            hoop::FileBytes file;
            if (!hoop::FileBytes::open(path, file, hoop::FileBytes::kNoLimit)) {
                state.SkipWithError("cannot read");
            }
            decodeProbe(file.bytes());
        }
        coldMemory(state);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The file mapped instead, as the readers once did (a truncation by another program while it
// is read then kills the process with SIGBUS): the baseline for the cost of reading.
void BM_ProbeMapAndDecode(benchmark::State& state)
{
    const std::string& path = designFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat st
            {
            };
            ::fstat(fd, &st);
            const auto size = static_cast<std::size_t>(st.st_size);
            void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            ::close(fd);
            if (p == MAP_FAILED) {
                state.SkipWithError("cannot map");
                break;
            }
            ::madvise(p, size, MADV_SEQUENTIAL);
            decodeProbe({static_cast<const std::uint8_t*>(p), size});
            ::munmap(p, size);
        }
        coldMemory(state);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_LoadModel)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProbeReadAndDecode)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProbeMapAndDecode)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
int main(int argc, char** argv)
{
    ::mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
