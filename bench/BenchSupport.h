#pragma once
// Shared pieces of the benchmarks: a reporter that keeps each benchmark's time for the closing
// ratios, and the tweeny baseline the tween benchmarks measure against.

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kesh::bench {

// Keeps each benchmark's time per iteration; with repetitions the median stands for it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration && !medians.contains(run.run_name.str())) {
                seconds[run.run_name.str()] = run.GetAdjustedRealTime();
                cpu[run.run_name.str()] = run.GetAdjustedCPUTime();
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                seconds[run.run_name.str()] = run.GetAdjustedRealTime();
                cpu[run.run_name.str()] = run.GetAdjustedCPUTime();
                medians.insert(run.run_name.str());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Wall and CPU time per iteration, in the benchmark's unit.
    std::map<std::string, double> seconds, cpu;
    std::set<std::string> medians;
};

// Prints `name`'s time from `times` (a reporter's `seconds` or `cpu`) and its ratio to `baseName`'s,
// when both ran; `clock` says which time it is.
inline void PrintRatio(const std::map<std::string, double>& times, const char* clock, const char* name, const char* baseName,
                       const char* what) {
    auto it = times.find(name), base = times.find(baseName);
    if (it == times.end() || base == times.end() || base->second <= 0) return;
    std::printf("%-28s %12.1f ns%s  %7.2fx %s\n", name, it->second, clock, it->second / base->second, what);
}

// tweeny stepping `count` looping float tweens (0 to 1 over 1 s, 16 ms a frame) per iteration.
inline void RunTweenyBaseline(benchmark::State& state, int count) {
    std::vector<tweeny::tween<float>> tweens;
    std::vector<float> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) tweens.push_back(tweeny::from(0.f).to(1.f).during(1000).via(tweeny::easing::linear));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            auto& tween = tweens[static_cast<size_t>(i)];
            values[static_cast<size_t>(i)] = tween.step(16);
            if (tween.progress() >= 1) tween.seek(0);
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace kesh::bench
