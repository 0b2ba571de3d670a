// One frame over 10,000 active components with an empty Update, against 10,000 virtual calls
// over a plain vector in the same run.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Registration.h"
#include "engine/scene/Engine.h"

using namespace kesh;

namespace {

constexpr int Count = 10000;

class Empty : public MonoBehaviour {
    KESH_OBJECT(Empty, MonoBehaviour)
public:
    // Does the same work as Plain::Update. Keeping it out of line with a memory clobber stops the
    // compiler from dropping the empty call, so the timings compare the cost of reaching it.
    __attribute__((noinline)) void Update() override { benchmark::ClobberMemory(); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct Plain : PlainBase {
    __attribute__((noinline)) void Update() override { benchmark::ClobberMemory(); }
};

// Leaves a running engine behind, so each caller must pair it with Engine::Shutdown. All of this
// setup runs before the timed loop.
void BootWithComponents() {
    EngineConfig config;
    config.contentDir = "/nonexistent";
    config.dataDir = "/tmp/kesh-bench-data";
    RegisterLinkedTypes();
    Engine::Init(config);
    for (int i = 0; i < Count; ++i) GameObject::Create("E")->AddComponent<Empty>();
    Engine::Step(1);  // runs every Start
}

void BM_PlainVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    // Each item is its own heap object, so the baseline also follows one pointer per call.
    for (int i = 0; i < Count; ++i) items.push_back(std::make_unique<Plain>());
    for (auto _ : state)
        for (auto& p : items) p->Update();
    // Makes the reported rate per Update call: 3 iterations count as 30,000 items.
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_PlainVirtualCalls);

void BM_EngineUpdatePass(benchmark::State& state) {
    BootWithComponents();
    for (auto _ : state) Lifecycle::RunUpdate();
    state.SetItemsProcessed(state.iterations() * Count);
    // The library may call this function several times while settling on an iteration count, and
    // every call boots the engine again.
    Engine::Shutdown();
}
BENCHMARK(BM_EngineUpdatePass);

void BM_EngineWholeFrame(benchmark::State& state) {
    BootWithComponents();
    // Passes a fixed step of about 16.7 ms, however long the frame really takes.
    for (auto _ : state) Engine::Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * Count);
    Engine::Shutdown();
}
BENCHMARK(BM_EngineWholeFrame);

}  // namespace

KESH_TYPE(Empty) {}

BENCHMARK_MAIN();
