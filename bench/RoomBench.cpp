// A room-sized frame at five sizes: N sprites of which M move on a repeating position tween,
// one framework event posted to 100 component listeners, and the draw list built, through the
// engine's own frame step. The baseline, in the same run and at the same sizes, is the frame's
// irreducible work in plain C++ over arrays of one-line sprite records: M tween evaluations,
// the M moved sprites' matrices composed with their cached parents' and their quads redone, the
// last frame's order checked in one pass, N draw entries written in that order and 100 calls
// through function pointers.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "bench/HeadlessRoom.h"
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
        bench::StartHeadlessRoom("/tmp/kesh-bench-room");
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> c(0.3f, 1);
        room.Build(sprites, rng, [&] { return Color(c(rng), c(rng), c(rng), 1); }, [tweens](int i) { return i < tweens; });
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
    bench::GroupedRoom room;
};

void BM_RoomFrame(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::uint64_t refreshes = SpriteRenderer::QuadRefreshes();
    for (auto _ : state) Room::Frame();
    state.counters["world_items"] = RenderDevice::Stats().worldItems;
    state.counters["quads_redone"] =
        static_cast<double>(SpriteRenderer::QuadRefreshes() - refreshes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoomFrame)
    ->Args({300, 50})
    ->Args({1000, 200})
    ->Args({3000, 500})
    ->Args({10000, 2000})
    ->Args({30000, 6000})
    ->Iterations(Frames)->Unit(benchmark::kMicrosecond);

// The fixed cost of a frame: the engine's step over a scene of one camera and nothing else.
void BM_EmptyFrame(benchmark::State& state) {
    Room room(0, 0);
    for (auto _ : state) Engine::Step(1);
}
BENCHMARK(BM_EmptyFrame)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

// A 2D affine matrix: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

Affine Compose(const Affine& p, const Affine& l) {
    return {p.a * l.a + p.c * l.b, p.b * l.a + p.d * l.b, p.a * l.c + p.c * l.d, p.b * l.c + p.d * l.d,
            p.a * l.tx + p.c * l.ty + p.tx, p.b * l.tx + p.d * l.ty + p.ty};
}

// One sprite's draw inputs in one cache line: its world quad, uvs, tint, texture and sort key.
struct alignas(64) SpriteRecord {
    float x[4], y[4];
    float u0, v0, u1, v1;
    std::uint32_t color;
    std::uint32_t texture;
    std::uint64_t key;
};
static_assert(sizeof(SpriteRecord) == 64);

// What a frame hands to drawing: a record and its place in the frame.
struct DrawEntry {
    std::uint32_t record;
    std::uint32_t sequence;
};

int sink = 0;
void Heard() { ++sink; }

// The frame's irreducible work over plain arrays: the M moved sprites' tweens evaluated, their
// matrices composed with their cached parents' and their quads redone; the last frame's order
// checked in one pass over the keys; N draw entries written in that order; 100 calls through
// function pointers.
void BM_RoomBaseline(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0)), m = static_cast<size_t>(state.range(1));
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(-9, 9);
    struct Tw {
        float from[2], to[2];
        float t = 0;
    };
    std::vector<Tw> tweens(m);
    for (auto& t : tweens)
        for (int k = 0; k < 2; ++k) t.from[k] = u(rng), t.to[k] = u(rng);
    std::vector<Affine> parents(8);
    for (size_t g = 0; g < parents.size(); ++g) parents[g].tx = static_cast<float>(g) * 0.01f;
    std::vector<SpriteRecord> records(n);
    for (size_t i = 0; i < n; ++i) {
        SpriteRecord& r = records[i];
        const float px = u(rng), py = u(rng);
        const float lx[4] = {-0.16f, -0.16f, 0.16f, 0.16f}, ly[4] = {-0.16f, 0.16f, 0.16f, -0.16f};
        for (int k = 0; k < 4; ++k) r.x[k] = px + lx[k], r.y[k] = py + ly[k];
        r.u0 = r.v0 = 0, r.u1 = r.v1 = 1;
        r.color = 0xffffffffu;
        r.texture = static_cast<std::uint32_t>(i % 4);
        r.key = static_cast<std::uint64_t>(i % 7) << 32;
    }
    // The kept order: by key, then by index (creation order).
    std::vector<std::uint32_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return records[a].key < records[b].key; });
    std::vector<DrawEntry> entries(n);
    std::vector<void (*)()> calls(Listeners, &Heard);
    std::uint32_t sequence = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < m; ++i) {
            Tw& t = tweens[i];
            t.t += Step / 1.5f;
            if (t.t > 2) t.t -= 2;
            const float k = t.t < 1 ? t.t : 2 - t.t;
            Affine local;
            local.tx = t.from[0] + (t.to[0] - t.from[0]) * k;
            local.ty = t.from[1] + (t.to[1] - t.from[1]) * k;
            const Affine w = Compose(parents[i % parents.size()], local);
            SpriteRecord& r = records[i];
            const float lx[4] = {-0.16f, -0.16f, 0.16f, 0.16f}, ly[4] = {-0.16f, 0.16f, 0.16f, -0.16f};
            for (int c = 0; c < 4; ++c) {
                r.x[c] = w.a * lx[c] + w.c * ly[c] + w.tx;
                r.y[c] = w.b * lx[c] + w.d * ly[c] + w.ty;
            }
        }
        bool kept = true;
        for (size_t i = 1; i < n; ++i) kept &= records[order[i - 1]].key <= records[order[i]].key;
        if (!kept) std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return records[a].key < records[b].key; });
        for (size_t i = 0; i < n; ++i) entries[i] = {order[i], sequence++};
        for (auto* f : calls) f();
        benchmark::DoNotOptimize(records.data());
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(BM_RoomBaseline)->Args({300, 50})->Args({1000, 200})->Args({3000, 500})->Args({10000, 2000})->Args({30000, 6000})->Unit(benchmark::kMicrosecond);

using kesh::bench::RatioReporter;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Size {
        const char* name;
        int sprites;
    };
    const Size sizes[] = {{"300/50", 300}, {"1000/200", 1000}, {"3000/500", 3000}, {"10000/2000", 10000}, {"30000/6000", 30000}};
    double lowest = 0, highest = 0;
    for (const Size& size : sizes) {
        auto room = reporter.cpu.find(std::string("BM_RoomFrame/") + size.name + "/iterations:600");
        auto base = reporter.cpu.find(std::string("BM_RoomBaseline/") + size.name);
        if (room == reporter.cpu.end() || base == reporter.cpu.end() || base->second <= 0) continue;
        // Both are CPU times in microseconds.
        const double perSprite = room->second * 1000 / size.sprites;
        std::printf("room %-11s %10.1f us CPU a frame  %6.2fx the irreducible work (%.1f us)  %6.1f ns a sprite\n", size.name,
                    room->second, room->second / base->second, base->second, perSprite);
        if (size.sprites < 1000) continue;
        lowest = lowest == 0 ? perSprite : std::min(lowest, perSprite);
        highest = std::max(highest, perSprite);
    }
    if (lowest > 0) std::printf("CPU time a sprite from 1,000 to 30,000 sprites: highest %.2fx the lowest\n", highest / lowest);
    benchmark::Shutdown();
    return 0;
}
