// The general tween library advancing 10,000 float tweens per frame, against tweeny stepping
// 10,000 float tweens in the same run. Every tween runs 0 -> 1 over one second, looping, with
// the linear ease, and writes its value to a float. A third case starts 10,000 tweens on a warm
// pool and counts heap allocations per start (the goal is none).

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <tweeny/tweeny.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tweenlib/Tween.h"

// The replaced operators below pair malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts every heap allocation of the program.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace kesh::tweenlib;

constexpr int Count = 10000;
constexpr float Frame = 1.0f / 60.0f;

void StartAll(std::vector<float>& values) {
    for (int i = 0; i < Count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
            ->SetEase(Ease::Linear)
            ->SetLoops(-1);
    }
}

void BM_TweenyStep(benchmark::State& state) { kesh::bench::RunTweenyBaseline(state, Count); }
BENCHMARK(BM_TweenyStep);

void BM_TweenLibUpdate(benchmark::State& state) {
    std::vector<float> values(Count);
    StartAll(values);
    Tweens::Update(Frame, Frame);  // every tween reads its start
    for (auto _ : state) {
        Tweens::Update(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * Count);
    Tweens::Clear();
}
BENCHMARK(BM_TweenLibUpdate);

// Starting 10,000 tweens once the pools are warm: allocations per start.
void BM_TweenLibStartWarm(benchmark::State& state) {
    std::vector<float> values(Count);
    StartAll(values);  // warm the pool and the active list
    Tweens::Clear();
    long counted = 0;
    for (auto _ : state) {
        long before = allocations.load();
        StartAll(values);
        counted += allocations.load() - before;
        state.PauseTiming();
        Tweens::Clear();
        state.ResumeTiming();
    }
    state.counters["allocs_per_start"] =
        static_cast<double>(counted) / (static_cast<double>(state.iterations()) * Count);
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_TweenLibStartWarm);

}  // namespace

BENCHMARK_MAIN();
