// Camera image effects on a full 1920 x 1080 frame of 300 sprites, drawn offscreen: the frame's
// CPU time with one effect on the camera, against the same frame without it, measured in the
// same iterations (with_us, without_us, ratio).

#include <benchmark/benchmark.h>

#include "bench/SpriteRoom.h"

#include <chrono>
#include <functional>
#include <memory>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

namespace {
using namespace kesh;

class Room {
public:
    Room() {
        EngineConfig config;
        config.contentDir = "/nonexistent-kesh-bench-content";
        config.dataDir = "/tmp/kesh-bench-effects";
        RegisterLinkedTypes();
        Engine::Init(config);
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> c(0.2f, 1);
        room = std::make_unique<bench::SpriteRoom>(300, rng, c);
        camera = room->camera;
        Engine::Step(1);
    }
    ~Room() { Engine::Shutdown(); }
    GameObject* camera = nullptr;

private:
    std::unique_ptr<bench::SpriteRoom> room;
};

Room& TheRoom() {
    static Room room;
    return room;
}

// Rasterises the frame with the effect on and off in turn; the figure of interest is the ratio.
void MeasureEffect(benchmark::State& state, const std::function<ImageEffect*(GameObject*)>& add) {
    Room& room = TheRoom();
    ImageEffect* effect = add(room.camera);
    DrawList list;
    RenderDevice::BuildFrame(list);
    double with = 0, without = 0;
    for (auto _ : state) {
        effect->SetEnabled(true);
        auto t0 = std::chrono::steady_clock::now();
        RenderDevice::Rasterise(list);
        auto t1 = std::chrono::steady_clock::now();
        effect->SetEnabled(false);
        RenderDevice::Rasterise(list);
        auto t2 = std::chrono::steady_clock::now();
        with += std::chrono::duration<double, std::micro>(t1 - t0).count();
        without += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    DestroyImmediate(effect);
    double n = static_cast<double>(state.iterations());
    state.counters["with_us"] = with / n;
    state.counters["without_us"] = without / n;
    state.counters["ratio"] = without > 0 ? with / without : 0;
}

// The widest blur the game's blur controller asks for (spread 6, three passes).
void BM_BlurEffect(benchmark::State& state) {
    MeasureEffect(state, [](GameObject* go) {
        auto* e = go->AddComponent<BlurEffect>();
        e->blurSpread = 6;
        e->iterations = 3;
        return e;
    });
}
BENCHMARK(BM_BlurEffect)->Unit(benchmark::kMillisecond);

// The default blur: one pixel, three passes.
void BM_BlurEffectDefault(benchmark::State& state) {
    MeasureEffect(state, [](GameObject* go) { return go->AddComponent<BlurEffect>(); });
}
BENCHMARK(BM_BlurEffectDefault)->Unit(benchmark::kMillisecond);

void BM_FocusBlurFilter(benchmark::State& state) {
    MeasureEffect(state, [](GameObject* go) {
        auto* e = go->AddComponent<FocusBlurFilter>();
        e->size = 5;  // the widest the game's focus controller asks for
        return e;
    });
}
BENCHMARK(BM_FocusBlurFilter)->Unit(benchmark::kMillisecond);

// A per-pixel colour filter, kept exact at full size.
void BM_GrayScaleFilter(benchmark::State& state) {
    MeasureEffect(state, [](GameObject* go) { return go->AddComponent<GrayScaleFilter>(); });
}
BENCHMARK(BM_GrayScaleFilter)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
