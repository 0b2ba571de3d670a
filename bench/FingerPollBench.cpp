// The finger input poll with five moving touches, against reading the same five touches straight
// from the input state in the same run. Counts heap allocations inside the poll (there should be
// none) and prints the poll's time as a ratio to the raw read.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineAccess.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "framework/core/input/KeshInputManager.h"

namespace {
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace kesh;

namespace {

constexpr int Fingers = 5;
float sink = 0;
void OnMove(int, Vector2 p) { sink += p.x; }

// One engine run for one benchmark call: input state and finger handlers start empty.
class BenchRun {
public:
    BenchRun() {
        Debug::SetStderrEnabled(false);
        EngineConfig config;
        config.headless = true;
        config.contentDir = "/nonexistent-kesh-bench-content";
        config.dataDir = "/tmp/kesh-bench-finger";
        Engine::Init(config);
    }
    ~BenchRun() { Engine::Shutdown(); }
};

// Queues one frame of five touches (began on the first frame, moved after) and starts the frame.
void NextFrame(int frame) {
    for (int id = 0; id < Fingers; ++id)
        Input::InjectTouch(id, frame == 0 ? TouchPhase::Began : TouchPhase::Moved,
                           {static_cast<float>(100 * id + frame % 400), static_cast<float>(frame % 300)});
    EngineAccess::BeginFrame<Input>();
}

void BM_RawTouchRead(benchmark::State& state) {
    BenchRun run;
    int frame = 0;
    for (auto _ : state) {
        NextFrame(frame++);
        for (const Touch& t : Input::touches()) sink += t.position.x;
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_RawTouchRead);

void BM_FingerPoll(benchmark::State& state) {
    BenchRun run;
    KeshInputManager::Init(std::make_unique<KeshTouchInput>());
    KeshInputManager::OnFingerMove().Add(KeshInputManager::FingerMoveEventHandler(&OnMove));
    int frame = 0;
    long pollAllocations = 0;
    for (auto _ : state) {
        NextFrame(frame++);
        long before = allocations;
        KeshInputManager::OnUpdateHandle();
        pollAllocations += allocations - before;
        benchmark::DoNotOptimize(sink);
    }
    state.counters["allocs/poll"] = benchmark::Counter(static_cast<double>(pollAllocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FingerPoll);

using kesh::bench::RatioReporter;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto base = reporter.seconds.find("BM_RawTouchRead");
    auto poll = reporter.seconds.find("BM_FingerPoll");
    if (base != reporter.seconds.end() && poll != reporter.seconds.end() && base->second > 0)
        std::printf("finger poll: %.1f ns per frame, %.2fx the raw touch read (%.1f ns)\n", poll->second, poll->second / base->second,
                    base->second);
    benchmark::Shutdown();
    return 0;
}
