// Opening a design in the main window (MainWindow::opendst: the file read and decoded, its
// colour file looked for, the model handed to the view, fitted, the summary filled) next to
// the least an open must do: one read and decode of the same file into the design model.
// The run ends with the ratio open / read; an open that read the file twice (once to test it,
// once more in the view) would come out at about 2.
#include "app/MainWindow.h"
#include "model/Tembs.h"
#include "settings/ProgramSettings.h"
#include "settings/core/AppPaths.h"
#include "support/TypicalDesign.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// Designs shaped like real ones (TypicalDesign.h), made once for the whole run.
const std::string& designFile(int records)
{
    static QTemporaryDir dir;
    static std::map<int, std::string> files;
    std::string& path = files[records];
    if (!path.empty()) {
        return path;
    }
    path = dir.filePath(QStringLiteral("open-%1.dst").arg(records)).toStdString();
    hoop::test::writeTypicalDesign(path, records);
    return path;
}

void BM_ReadDesign(benchmark::State& state)
{
    const std::string& path = designFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        hoop::Tembs model;
        if (!model.loadfromfile(path)) {
            state.SkipWithError("the design did not load");
        }
        benchmark::DoNotOptimize(model.stitchs());
    }
}

void BM_OpenInMainWindow(benchmark::State& state)
{
    const QString path = QString::fromStdString(designFile(static_cast<int>(state.range(0))));
    QTemporaryDir home;
    const hoop::AppPaths paths(home.path().toStdString(), home.path().toStdString(), {}, {}, {});
    hoop::MainWindow window(paths, hoop::readProgramSettings(std::string()));
    window.resize(1000, 720);
    for (auto _ : state) {
        if (!window.opendst(path, true)) {
            state.SkipWithError("the design did not open");
        }
    }
}

BENCHMARK(BM_ReadDesign)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenInMainWindow)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Prints the console table, then each open's ratio to the read of the same design (medians
// when the run has repetitions).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                times_[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* records : {"100000", "1000000"}) {
            const std::string open = std::string("BM_OpenInMainWindow/") + records + "/real_time";
            const std::string read = std::string("BM_ReadDesign/") + records + "/real_time";
            if (times_.count(open) && times_.count(read) && times_[read] > 0) {
                std::printf("%s records: open %.2f ms, read %.2f ms, ratio %.2f\n", records,
                    times_[open], times_[read], times_[open] / times_[read]);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    // The window is never shown: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
