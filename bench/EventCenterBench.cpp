// Posting a one-string event to 10 handlers through KeshEventCenter, against calling 10
// std::functions in a loop in the same run. Both report heap allocations per post.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "framework/core/events/KeshEventCenter.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation of the program; the replaced pair uses malloc and free throughout.
// Sanitizer builds keep their own allocator and report no count.
#ifndef __SANITIZE_ADDRESS__
#define KESH_COUNT_ALLOCATIONS 1
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace {

using namespace kesh;

constexpr int Handlers = 10;

struct Sink {
    size_t total = 0;
    __attribute__((noinline)) void OnItem(std::string id) {
        total += id.size();
        benchmark::DoNotOptimize(total);
    }
};

// A short id, as the game's events carry.
const std::string itemId = "item_12";

void ReportAllocations(benchmark::State& state, long before) {
#ifndef KESH_COUNT_ALLOCATIONS
    return;
#endif
    long after = allocations.load(std::memory_order_relaxed);
    state.counters["allocs_per_post"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
}

void BM_StdFunctionLoop10(benchmark::State& state) {
    std::vector<Sink> sinks(Handlers);
    std::vector<std::function<void(std::string)>> calls;
    for (auto& s : sinks) calls.emplace_back([&s](std::string id) { s.OnItem(std::move(id)); });
    long before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state)
        for (const auto& call : calls) call(itemId);
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * Handlers);
}
BENCHMARK(BM_StdFunctionLoop10);

void BM_KeshEventCenterPost10(benchmark::State& state) {
    std::vector<Sink> sinks(Handlers);
    for (auto& s : sinks) KeshEventCenter::AddListener("OnItemGet", EventHandle<std::string>(&s, &Sink::OnItem));
    // Other names on the bus, as in a running game.
    std::vector<Sink> others(50);
    for (size_t i = 0; i < others.size(); ++i)
        KeshEventCenter::AddListener("Other" + std::to_string(i), EventHandle<std::string>(&others[i], &Sink::OnItem));
    long before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) KeshEventCenter::PostEvent("OnItemGet", itemId);
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * Handlers);
    KeshEventCenter::RemoveAllEvent();
}
BENCHMARK(BM_KeshEventCenterPost10);

}  // namespace

BENCHMARK_MAIN();
