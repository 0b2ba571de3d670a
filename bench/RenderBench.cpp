// A room-sized scene (300 sprites, 20 texts) drawn offscreen: the CPU time of building our draw
// list per frame, beside the time SDL's software renderer takes to rasterise that list.

#include <benchmark/benchmark.h>

#include "bench/SpriteRoom.h"

#include <chrono>
#include <memory>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/text/TextMeshLabel.h"

namespace {
using namespace kesh;

class Room {
public:
    Room() {
        EngineConfig config;
        config.contentDir = "/nonexistent-kesh-bench-content";
        config.dataDir = "/tmp/kesh-bench-render";
        RegisterLinkedTypes();
        Engine::Init(config);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> c(0.3f, 1);
        room = std::make_unique<bench::SpriteRoom>(300, rng, c);
        std::uniform_real_distribution<float> x(-9, 9), y(-5, 5);
        for (int i = 0; i < 20; ++i) {
            GameObject* go = GameObject::Create("label");
            go->transform()->SetPosition({x(rng), y(rng), 0});
            auto* t = go->AddComponent<TextMeshLabel>();
            t->text = i % 2 ? "The lamp is <color=#FFD050>lit</color> again" : "你好，世界！这是房间。";
            t->settings.fontSize = 32;
            t->settings.rectSize = {420, 80};
            t->sortingOrder = 10;
        }
        Engine::Step(1);  // first layouts and glyphs
    }
    ~Room() { Engine::Shutdown(); }

private:
    std::unique_ptr<bench::SpriteRoom> room;
};

Room& TheRoom() {
    static Room room;
    return room;
}

// Ours: gathering lights, building every renderer's mesh, sorting keys and visibility.
void BM_DrawListBuild(benchmark::State& state) {
    TheRoom();
    DrawList list;
    for (auto _ : state) {
        RenderDevice::BuildFrame(list);
        benchmark::DoNotOptimize(list.World().size());
    }
    state.counters["items"] = static_cast<double>(list.World().size());
}
BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMicrosecond);

// Baseline: SDL's software renderer drawing the same list into the 1920 x 1080 target.
void BM_SdlSoftwareRaster(benchmark::State& state) {
    TheRoom();
    DrawList list;
    RenderDevice::BuildFrame(list);
    for (auto _ : state) RenderDevice::Rasterise(list);
    state.counters["triangles"] = RenderDevice::Stats().triangles;
}
BENCHMARK(BM_SdlSoftwareRaster)->Unit(benchmark::kMicrosecond);

// Both in one frame, with the share of the build in the frame's CPU time.
void BM_FrameBuildVersusRaster(benchmark::State& state) {
    TheRoom();
    DrawList list;
    double build = 0, raster = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        RenderDevice::BuildFrame(list);
        auto t1 = std::chrono::steady_clock::now();
        RenderDevice::Rasterise(list);
        auto t2 = std::chrono::steady_clock::now();
        build += std::chrono::duration<double, std::micro>(t1 - t0).count();
        raster += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["build_us"] = build / n;
    state.counters["raster_us"] = raster / n;
    state.counters["build_over_raster"] = raster > 0 ? build / raster : 0;
}
BENCHMARK(BM_FrameBuildVersusRaster)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
