// 10,000 float tween components advanced per frame, against tweeny stepping 10,000 float tweens
// in the same run. Every tween runs 0 -> 1 over one second on a loop with the linear ease (the
// tween components evaluate their default curve), and its value is written to a float.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <tweeny/tweeny.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/scene/Engine.h"
#include "framework/tween/components/KeshTweener.h"

using namespace kesh;

namespace bench_tween {

constexpr int Count = 10000;

// Writes the eased value between two floats.
class FloatTween : public KeshTweener {
    KESH_OBJECT(FloatTween, KeshTweener)
public:
    float from = 0, to = 1, value = 0;

protected:
    void OnUpdate(float factor, bool) override { value = from + (to - from) * factor; }
};

std::vector<FloatTween*> BootWithTweens() {
    namespace fs = std::filesystem;
    fs::path content = fs::temp_directory_path() / "kesh-bench-tween";
    fs::create_directories(content / "Resources");
    std::ofstream(content / "Resources" / "KeshTweenSetting.json") << R"({"type": "KeshTweenSetting", "fields": {}})";
    Debug::SetStderrEnabled(false);
    EngineConfig config;
    config.contentDir = content.string();
    config.dataDir = (fs::temp_directory_path() / "kesh-bench-tween-data").string();
    RegisterLinkedTypes();
    Engine::Init(config);
    std::vector<FloatTween*> tweens;
    for (int i = 0; i < Count; ++i) {
        auto* tween = GameObject::Create("T")->AddComponent<FloatTween>();
        tween->style = KeshTweener::Style::Loop;
        tweens.push_back(tween);
    }
    Engine::Step(1);  // every Start, and the first update of each tween
    return tweens;
}

void BM_TweenyStep(benchmark::State& state) { kesh::bench::RunTweenyBaseline(state, Count); }
BENCHMARK(BM_TweenyStep);

// The tweens' own per-frame work, called directly.
void BM_KeshTweenerUpdate(benchmark::State& state) {
    std::vector<FloatTween*> tweens = BootWithTweens();
    for (auto _ : state) {
        for (FloatTween* tween : tweens) tween->Update();
        benchmark::DoNotOptimize(tweens.back()->value);
    }
    state.SetItemsProcessed(state.iterations() * Count);
    Engine::Shutdown();
}
BENCHMARK(BM_KeshTweenerUpdate);

// Whole engine frames in which the 10,000 components advance themselves.
void BM_KeshTweenerFrame(benchmark::State& state) {
    std::vector<FloatTween*> tweens = BootWithTweens();
    for (auto _ : state) {
        Engine::Frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(tweens.back()->value);
    }
    state.SetItemsProcessed(state.iterations() * Count);
    Engine::Shutdown();
}
BENCHMARK(BM_KeshTweenerFrame);

}  // namespace bench_tween

KESH_TYPE(bench_tween::FloatTween) {}

BENCHMARK_MAIN();
