// A room-sized frame at three sizes: N sprites of which M move on a repeating position tween,
// one framework event posted to 100 component listeners, and the draw list built, through the
// engine's own frame step. The baseline, in the same run and at the same sizes, is the frame's
// irreducible work in plain C++ over arrays: M tween evaluations, N matrix compositions from
// cached parents, a sort of N integer keys and 100 calls through function pointers.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/tweenlib/Shortcuts.h"
#include "framework/core/events/KeshEventCenter.h"

using namespace kesh;

namespace room_bench {

class Listener : public MonoBehaviour {
    KESH_OBJECT(Listener, MonoBehaviour)
public:
    int heard = 0;
    void OnTick() { ++heard; }
};

}  // namespace room_bench

KESH_TYPE(room_bench::Listener) {}

namespace {

using room_bench::Listener;

constexpr int Frames = 600;
constexpr int Listeners = 100;
constexpr float Step = 1.0f / 60.0f;

class Room {
public:
    Room(int sprites, int tweens) {
        EngineConfig config;
        config.headless = true;
        config.contentDir = "/nonexistent-kesh-bench-content";
        config.dataDir = "/tmp/kesh-bench-room";
        RegisterLinkedTypes();
        Engine::Init(config);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> x(-9, 9), y(-5, 5), c(0.3f, 1);
        for (int i = 0; i < 4; ++i) {
            auto tex = std::make_unique<Texture2D>(32, 32);
            tex->SetPixels(std::vector<Color>(32 * 32, Color(c(rng), c(rng), c(rng), 1)));
            tex->Apply();
            art.push_back(Sprite::Create(tex.get(), {0, 0, 32, 32}));
            textures.push_back(std::move(tex));
        }
        // Props in a few groups under parents, as rooms are laid out.
        std::vector<Transform*> groups;
        for (int g = 0; g < 8; ++g) groups.push_back(GameObject::Create("group")->transform());
        for (int i = 0; i < sprites; ++i) {
            GameObject* go = GameObject::Create("prop", groups[static_cast<size_t>(i) % groups.size()]);
            go->transform()->SetLocalPosition({x(rng), y(rng), 0});
            auto* r = go->AddComponent<SpriteRenderer>();
            r->sprite = Ptr<Sprite>(art[static_cast<size_t>(i) % art.size()].get());
            r->sortingOrder = i % 7;
            if (i < tweens) tweenlib::DOMove(go->transform(), {x(rng), y(rng), 0}, 1.5f)->SetLoops(-1, tweenlib::LoopType::Yoyo);
        }
        GameObject* hub = GameObject::Create("listeners");
        for (int i = 0; i < Listeners; ++i) {
            auto* l = hub->AddComponent<Listener>();
            KeshEventCenter::AddListener("RoomTick", EventHandle<>(l, &Listener::OnTick));
        }
        Engine::Step(1);
    }
    ~Room() {
        KeshEventCenter::RemoveAllEvent();
        Engine::Shutdown();
    }

    static void Frame() {
        KeshEventCenter::PostEvent("RoomTick");
        Engine::Step(1);
    }

private:
    std::vector<std::unique_ptr<Texture2D>> textures;
    std::vector<std::unique_ptr<Sprite>> art;
};

void BM_RoomFrame(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::uint64_t refreshes = SpriteRenderer::QuadRefreshes();
    for (auto _ : state) Room::Frame();
    state.counters["world_items"] = RenderDevice::Stats().worldItems;
    state.counters["quads_redone"] =
        static_cast<double>(SpriteRenderer::QuadRefreshes() - refreshes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoomFrame)->Args({300, 50})->Args({3000, 500})->Args({10000, 2000})->Iterations(Frames)->Unit(benchmark::kMicrosecond);

// The fixed cost of a frame: the engine's step over a scene of one camera and nothing else.
void BM_EmptyFrame(benchmark::State& state) {
    Room room(0, 0);
    for (auto _ : state) Engine::Step(1);
}
BENCHMARK(BM_EmptyFrame)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

struct Matrix {
    float m[12];  // 3 x 4, rows
};

Matrix Compose(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = a.m[i * 4] * b.m[j] + a.m[i * 4 + 1] * b.m[4 + j] + a.m[i * 4 + 2] * b.m[8 + j];
            r.m[i * 4 + j] = s + (j == 3 ? a.m[i * 4 + 3] : 0.f);
        }
    return r;
}

int sink = 0;
void Heard() { ++sink; }

void BM_RoomBaseline(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0)), m = static_cast<size_t>(state.range(1));
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(-9, 9);
    struct Tw {
        float from[3], to[3];
        float t = 0;
    };
    std::vector<Tw> tweens(m);
    for (auto& t : tweens)
        for (int k = 0; k < 3; ++k) t.from[k] = u(rng), t.to[k] = u(rng);
    std::vector<float> local(n * 3);
    for (auto& v : local) v = u(rng);
    std::vector<Matrix> parents(8, Matrix{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}});
    std::vector<Matrix> world(n);
    std::vector<std::uint64_t> keys(n);
    std::vector<void (*)()> calls(Listeners, &Heard);
    for (auto _ : state) {
        for (size_t i = 0; i < m; ++i) {
            Tw& t = tweens[i];
            t.t += Step / 1.5f;
            if (t.t > 2) t.t -= 2;
            float k = t.t < 1 ? t.t : 2 - t.t;
            for (int c = 0; c < 3; ++c) local[i * 3 + c] = t.from[c] + (t.to[c] - t.from[c]) * k;
        }
        for (size_t i = 0; i < n; ++i) {
            Matrix l{{1, 0, 0, local[i * 3], 0, 1, 0, local[i * 3 + 1], 0, 0, 1, local[i * 3 + 2]}};
            world[i] = Compose(parents[i % parents.size()], l);
            keys[i] =
                static_cast<std::uint64_t>(i % 7) << 40 | static_cast<std::uint32_t>(std::lround(world[i].m[11] * 1000)) << 8 | (i & 0xff);
        }
        std::sort(keys.begin(), keys.end());
        for (auto* f : calls) f();
        benchmark::DoNotOptimize(world.data());
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(BM_RoomBaseline)->Args({300, 50})->Args({3000, 500})->Args({10000, 2000})->Unit(benchmark::kMicrosecond);

using kesh::bench::RatioReporter;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* sizes[] = {"300/50", "3000/500", "10000/2000"};
    for (const char* size : sizes) {
        auto room = reporter.seconds.find(std::string("BM_RoomFrame/") + size + "/iterations:600");
        auto base = reporter.seconds.find(std::string("BM_RoomBaseline/") + size);
        if (room == reporter.seconds.end() || base == reporter.seconds.end() || base->second <= 0) continue;
        // Both are reported in microseconds.
        std::printf("room %-11s %10.1f us a frame  %6.2fx the plain-array baseline (%.1f us)\n", size, room->second,
                    room->second / base->second, base->second);
    }
    benchmark::Shutdown();
    return 0;
}
