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

    // Which of each run's times is compared: the wall clock's, or the CPU time the process took
    // (user and system: what a run costs however much of the machine others hold).
    enum class Clock { Real, Cpu };

    explicit RatioReporter(std::vector<Pair> pairs, Clock clock = Clock::Real)
        : pairs_(std::move(pairs))
        , clock_(clock)
    { }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                const double time
                    = clock_ == Clock::Real ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
                times_[run.run_name.str()] = {time, benchmark::GetTimeUnitString(run.time_unit),
                    time / benchmark::GetTimeUnitMultiplier(run.time_unit)};
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Pair& p : pairs_) {
            const auto measured = times_.find(p.measured);
            const auto baseline = times_.find(p.baseline);
            if (measured == times_.end() || baseline == times_.end()) {
                continue;
            }
            const Time& m = measured->second;
            const Time& b = baseline->second;
            // Each in its benchmark's own unit; the ratio of the times in seconds.
            if (b.seconds > 0) {
                std::printf("%s: %.3g %s against %.3g %s, ratio %.3g\n", p.label.c_str(), m.value,
                    m.unit.c_str(), b.value, b.unit.c_str(), m.seconds / b.seconds);
            }
        }
    }

private:
    struct Time
    {
        double value = 0;
        std::string unit;
        double seconds = 0;
    };
    std::vector<Pair> pairs_;
    Clock clock_;
    std::map<std::string, Time> times_;
};

} // namespace hoop::bench
