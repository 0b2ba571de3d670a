// Unloading a room of 3,000 and of 30,000 objects, each with a sprite, a routine and a repeating
// timed call, through the scene manager (the unload request and the frame that carries it out),
// with the objects either all roots of the room's scene or the children of one parent. The
// room is built outside the timed part. The baseline is the same unload at 3,000 objects: the
// closing lines print the CPU time per object and its ratio to that at 3,000 (1.0 for linear work).

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/HeadlessRoom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"

using namespace kesh;

namespace teardown_bench {

class Prop : public MonoBehaviour {
    KESH_OBJECT(Prop, MonoBehaviour)
public:
    int ticks = 0;
    void Tick() { ++ticks; }
};

}  // namespace teardown_bench

KESH_TYPE(teardown_bench::Prop) { t.Method("Tick", &teardown_bench::Prop::Tick); }

namespace {

using teardown_bench::Prop;

Routine Wander(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

class Engine1 {
public:
    Engine1() {
        bench::StartHeadlessRoom("/tmp/kesh-bench-teardown");
        tex = std::make_unique<Texture2D>(8, 8);
        tex->Apply();
        art = Sprite::Create(tex.get(), {0, 0, 8, 8});
    }
    ~Engine1() {
        art.reset();
        tex.reset();
        Engine::Shutdown();
    }

    void BuildRoom(int objects, bool underOneParent) {
        Scene* main = SceneList::Active();
        Scene* room = SceneList::Create("Room");
        SceneList::SetActive(room);
        Transform* parent = underOneParent ? GameObject::Create("props")->transform() : nullptr;
        for (int i = 0; i < objects; ++i) {
            GameObject* go = GameObject::Create("prop", parent);
            go->transform()->SetLocalPosition({static_cast<float>(i % 100) * 0.1f, static_cast<float>(i / 100) * 0.1f, 0});
            go->AddComponent<SpriteRenderer>()->sprite = Ptr<Sprite>(art.get());
            auto* p = go->AddComponent<Prop>();
            p->StartCoroutine(Wander(steps));
            p->InvokeRepeating("Tick", 0.5f, 0.5f);
        }
        SceneList::SetActive(main);
        Engine::Step(1);
    }

    int steps = 0;

private:
    std::unique_ptr<Texture2D> tex;
    std::unique_ptr<Sprite> art;
};

void BM_UnloadRoom(benchmark::State& state) {
    Engine1 engine;
    const int objects = static_cast<int>(state.range(0));
    const bool underOneParent = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.BuildRoom(objects, underOneParent);
        state.ResumeTiming();
        SceneManager::UnloadSceneAsync("Room");
        Engine::Step(1);
    }
    if (SceneManager::GetSceneByName("Room") || Renderer::All().size() != 0 || Scheduler::RunningCount() != 0)
        state.SkipWithError("the room was not torn down whole");
    state.SetItemsProcessed(state.iterations() * objects);
}
// Args: objects, 1 when they are children of one parent (0: all roots).
BENCHMARK(BM_UnloadRoom)
    ->Args({3000, 0})
    ->Args({30000, 0})
    ->Args({3000, 1})
    ->Args({30000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

using kesh::bench::RatioReporter;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* layout : {"0", "1"}) {
        auto small = reporter.cpu.find(std::string("BM_UnloadRoom/3000/") + layout + "/iterations:3");
        auto large = reporter.cpu.find(std::string("BM_UnloadRoom/30000/") + layout + "/iterations:3");
        if (small == reporter.cpu.end() || large == reporter.cpu.end() || small->second <= 0) continue;
        // Both CPU times in milliseconds per unload.
        const double perSmall = small->second * 1e6 / 3000, perLarge = large->second * 1e6 / 30000;
        std::printf("unload, %-11s %8.1f ns CPU an object at 30,000, %8.1f ns at 3,000: %5.2fx\n",
                    layout[0] == '0' ? "all roots" : "one parent", perLarge, perSmall, perLarge / perSmall);
    }
    benchmark::Shutdown();
    return 0;
}
