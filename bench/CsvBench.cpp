// Parsing a 10 MB table of 20 columns into rows of cells, against finding its line ends with
// memchr over the same bytes in the same run; also the whole table build (keyed rows). Prints
// each figure's ratio to the memchr scan at the end.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "framework/tables/CSV.h"
#include "framework/tables/CsvParser.h"

using namespace kesh;

namespace {

constexpr size_t TargetBytes = 10u << 20;
constexpr int Columns = 20;

// Numbers, names, list cells and a quoted cell with a comma, like an authored table.
const std::string& Table() {
    static const std::string text = [] {
        std::string t;
        for (int c = 0; c < Columns; ++c) t += (c ? ",c" : "id") + (c ? std::to_string(c) : std::string());
        t += '\n';
        for (int row = 1; t.size() < TargetBytes; ++row) {
            t += std::to_string(row);
            for (int c = 1; c < Columns; ++c) {
                t += ',';
                switch (c % 5) {
                    case 0: t += "\"door," + std::to_string(row % 97) + "\""; break;
                    case 1: t += "a#" + std::to_string(c) + ";b#" + std::to_string(row % 13); break;
                    case 2: t += "Level19" + std::to_string(row % 100); break;
                    default: t += std::to_string((row * 31 + c) % 10000); break;
                }
            }
            t += "\r\n";
        }
        return t;
    }();
    return text;
}

void BM_MemchrLineEnds(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        size_t lines = 0;
        const char* p = text.data();
        const char* end = p + text.size();
        while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))) {
            ++lines;
            ++p;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MemchrLineEnds)->Unit(benchmark::kMillisecond);

void BM_CsvParserRows(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        CsvRows rows = CsvParser::Parse(text);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvParserRows)->Unit(benchmark::kMillisecond);

void BM_CSVTableBuild(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        CSV csv("bench", text);
        benchmark::DoNotOptimize(csv.Count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CSVTableBuild)->Unit(benchmark::kMillisecond);

using kesh::bench::RatioReporter;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto base = reporter.seconds.find("BM_MemchrLineEnds");
    if (base != reporter.seconds.end() && base->second > 0) {
        double mb = static_cast<double>(Table().size()) / (1 << 20);
        for (const auto& [name, time] : reporter.seconds) {
            double perSecond = mb / (time / 1000.0);  // times are in milliseconds
            std::printf("%-20s %9.1f MB/s  %6.1fx the memchr scan\n", name.c_str(), perSecond, time / base->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
