// The console report of a benchmark run, followed by the ratio of each measured benchmark to
// its baseline measured in the same run: machines are shared and noisy, so a figure is read
// against its baseline, never alone. With repetitions the medians are compared.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hoop::bench {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    struct Pair
    {
        std::string label;
        std::string measured; // run names as reported, e.g. "BM_Open/100/real_time"
        std::string baseline;
    };

    explicit RatioReporter(std::vector<Pair> pairs)
        : pairs_(std::move(pairs))
    { }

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
        for (const Pair& p : pairs_) {
            const auto measured = times_.find(p.measured);
            const auto baseline = times_.find(p.baseline);
            if (measured != times_.end() && baseline != times_.end() && baseline->second > 0) {
                std::printf("%s: %.2f ms against %.2f ms, ratio %.2f\n", p.label.c_str(),
                    measured->second, baseline->second, measured->second / baseline->second);
            }
        }
    }

private:
    std::vector<Pair> pairs_;
    std::map<std::string, double> times_;
};

} // namespace hoop::bench
