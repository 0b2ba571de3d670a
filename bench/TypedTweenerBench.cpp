// Typed float tweeners: starting one through Begin on an object whose tweener for that slot is
// recycled, against adding (and destroying) a new tweener component per start; and 10,000 typed
// tweeners advanced per frame through the float plugin and a setter, against tweeny stepping
// 10,000 float tweens in the same run.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <tweeny/tweeny.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Registration.h"
#include "engine/scene/Engine.h"
#include "framework/tween/typed/TweenerCore.h"

using namespace kesh;
using namespace kesh::KeshGame::Tween;

namespace {

constexpr int Count = 10000;

void Boot() {
    namespace fs = std::filesystem;
    fs::path content = fs::temp_directory_path() / "kesh-bench-typed-tween";
    fs::create_directories(content / "Resources");
    std::ofstream(content / "Resources" / "KeshTweenSetting.json") << R"({"type": "KeshTweenSetting", "fields": {}})";
    Debug::SetStderrEnabled(false);
    EngineConfig config;
    config.contentDir = content.string();
    config.dataDir = (fs::temp_directory_path() / "kesh-bench-typed-tween-data").string();
    RegisterLinkedTypes();
    Engine::Init(config);
}

// Frames run now and then, as in a game, so that the routines started by enabling are dropped.
void FrameEvery64(benchmark::State& state, int& starts) {
    if (++starts % 64 != 0) return;
    state.PauseTiming();
    Engine::Step(1);
    state.ResumeTiming();
}

void Configure(FloatTweener* tween, float& out) {
    tween->startValue = 0;
    tween->endValue = 1;
    tween->setter = [&out](float v) { out = v; };
}

void BM_BeginRecycled(benchmark::State& state) {
    Boot();
    GameObject* go = GameObject::Create("Target");
    float value = 0;
    int starts = 0;
    for (auto _ : state) {
        Configure(FloatTweener::Begin(go, 1, TweenClassType::floatTween), value);
        benchmark::DoNotOptimize(value);
        FrameEvery64(state, starts);
    }
    Engine::Shutdown();
}
BENCHMARK(BM_BeginRecycled);

// Baseline: what every start would cost without recycling.
void BM_AddComponentPerStart(benchmark::State& state) {
    Boot();
    GameObject* go = GameObject::Create("Target");
    float value = 0;
    int starts = 0;
    for (auto _ : state) {
        auto* tween = go->AddComponent<FloatTweener>();
        Configure(tween, value);
        tween->duration = 1;
        DestroyImmediate(tween);
        benchmark::DoNotOptimize(value);
        FrameEvery64(state, starts);
    }
    Engine::Shutdown();
}
BENCHMARK(BM_AddComponentPerStart);

void BM_TweenyStep(benchmark::State& state) { kesh::bench::RunTweenyBaseline(state, Count); }
BENCHMARK(BM_TweenyStep);

void BM_TypedTweenerUpdate(benchmark::State& state) {
    Boot();
    std::vector<float> values(Count);
    std::vector<FloatTweener*> tweens;
    for (int i = 0; i < Count; ++i) {
        FloatTweener* tween = FloatTweener::Begin(GameObject::Create("T"), 1, TweenClassType::floatTween);
        Configure(tween, values[static_cast<size_t>(i)]);
        tween->style = KeshTweener::Style::Loop;
        tweens.push_back(tween);
    }
    Engine::Step(1);
    for (auto _ : state) {
        for (FloatTweener* tween : tweens) tween->Update();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * Count);
    Engine::Shutdown();
}
BENCHMARK(BM_TypedTweenerUpdate);

}  // namespace

BENCHMARK_MAIN();
