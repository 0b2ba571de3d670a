// Handles and events at room scale, against two small designs measured in the same run:
// liveness checks of 10,000 Ptr<GameObject> handles (a quarter of them to destroyed objects, in a
// shuffled order) against ids {index, generation} checked in a slot table of {generation, pointer};
// one event posted to 100 component listeners through kesh::Event and KeshEventCenter against a
// list of non-owning delegates (object pointer and function-pointer thunk), with and without a
// generation check of the target; adding and removing a listener on a 100-entry kesh::Event
// against the same on a plain vector of checked non-owning delegates, and on such a vector copied
// on every change as kesh::Event does (the plain vector gives no delivery snapshot: a listener
// removed during a post would have to be deferred). Also copying the 10,000 handles of each kind.
// The ratio lines divide the engine's time by the small design's.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Registration.h"
#include "engine/scene/Engine.h"
#include "framework/core/events/KeshEventCenter.h"

using namespace kesh;

namespace handle_bench {

class Listener : public MonoBehaviour {
    KESH_OBJECT(Listener, MonoBehaviour)
public:
    int heard = 0;
    __attribute__((noinline)) void OnTick() {
        ++heard;
        benchmark::ClobberMemory();
    }
};

}  // namespace handle_bench

KESH_TYPE(handle_bench::Listener) {}

namespace {

using handle_bench::Listener;

constexpr int Objects = 10000;
constexpr int Listeners = 100;

// A checked id: an index into a slot table and the generation of the slot it was made for.
struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

class SlotTable {
public:
    // Slot 0 is never handed out: out-of-range ids read it, and a default id never matches it.
    SlotTable() { slots.push_back({1, nullptr}); }
    SlotId Add(void* object) {
        slots.push_back({1, object});
        return {static_cast<std::uint32_t>(slots.size() - 1), 1};
    }
    void Kill(SlotId id) {
        Slot& s = slots[id.index];
        ++s.generation;
        s.object = nullptr;
    }
    // Without branches on the loaded slot, so that checks in a loop overlap their loads.
    bool IsAlive(SlotId id) const {
        bool inside = id.index < slots.size();
        const Slot& s = slots[inside ? id.index : 0];
        return inside & (s.generation == id.generation);
    }

private:
    struct Slot {
        std::uint32_t generation;
        void* object;
    };
    std::vector<Slot> slots;
};

// A non-owning delegate: the target and a thunk that calls the bound method on it.
class FastDelegate {
public:
    template <auto Method, class T>
    static FastDelegate Bind(T* object) {
        FastDelegate d;
        d.object = object;
        d.thunk = [](void* o) { (static_cast<T*>(o)->*Method)(); };
        return d;
    }
    void operator()() const { thunk(object); }
    bool operator==(const FastDelegate& o) const { return object == o.object && thunk == o.thunk; }

private:
    void* object = nullptr;
    void (*thunk)(void*) = nullptr;
};

// A non-owning delegate that skips its target once the target's slot has moved on.
struct CheckedDelegate {
    FastDelegate call;
    SlotId life;
    bool operator==(const CheckedDelegate& o) const { return call == o.call; }
};

// The engine with 10,000 game objects, a quarter destroyed, and 100 listener components.
class Room {
public:
    Room() {
        Debug::SetStderrEnabled(false);
        EngineConfig config;
        config.headless = true;
        config.contentDir = "/nonexistent-kesh-bench-content";
        config.dataDir = "/tmp/kesh-bench-handle";
        Engine::Init(config);
        std::vector<GameObject*> all;
        for (int i = 0; i < Objects; ++i) all.push_back(GameObject::Create("prop"));
        for (GameObject* go : all) {
            handles.emplace_back(go);
            ids.push_back(table.Add(go));
        }
        for (int i = 0; i < Objects; i += 4) {
            table.Kill(ids[static_cast<size_t>(i)]);
            DestroyImmediate(all[static_cast<size_t>(i)]);
        }
        // Holders reach their handles in no order of creation.
        std::mt19937 rng(7);
        std::vector<size_t> order(static_cast<size_t>(Objects));
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), rng);
        std::vector<Ptr<GameObject>> shuffledHandles;
        std::vector<SlotId> shuffledIds;
        for (size_t i : order) {
            shuffledHandles.push_back(handles[i]);
            shuffledIds.push_back(ids[i]);
        }
        handles = std::move(shuffledHandles);
        ids = std::move(shuffledIds);

        GameObject* hub = GameObject::Create("listeners");
        for (int i = 0; i < Listeners; ++i) {
            auto* l = hub->AddComponent<Listener>();
            listeners.push_back(l);
            listenerIds.push_back(table.Add(l));
        }
        Engine::Step(1);
    }
    ~Room() {
        KeshEventCenter::RemoveAllEvent();
        Engine::Shutdown();
    }

    std::vector<Ptr<GameObject>> handles;
    std::vector<SlotId> ids;
    std::vector<Listener*> listeners;
    std::vector<SlotId> listenerIds;
    SlotTable table;
};

void BM_PtrCheck(benchmark::State& state) {
    Room room;
    for (auto _ : state) {
        int live = 0;
        for (const auto& h : room.handles)
            if (h) ++live;
        benchmark::DoNotOptimize(live);
    }
    state.SetItemsProcessed(state.iterations() * Objects);
}
BENCHMARK(BM_PtrCheck);

void BM_SlotIdCheck(benchmark::State& state) {
    Room room;
    for (auto _ : state) {
        int live = 0;
        for (SlotId id : room.ids)
            if (room.table.IsAlive(id)) ++live;
        benchmark::DoNotOptimize(live);
    }
    state.SetItemsProcessed(state.iterations() * Objects);
}
BENCHMARK(BM_SlotIdCheck);

void BM_EventPost(benchmark::State& state) {
    Room room;
    Event<void()> tick;
    for (Listener* l : room.listeners) tick.Add(EventHandle<>(l, &Listener::OnTick));
    for (auto _ : state) tick.Invoke();
    state.SetItemsProcessed(state.iterations() * Listeners);
}
BENCHMARK(BM_EventPost);

void BM_EventCenterPost(benchmark::State& state) {
    Room room;
    for (Listener* l : room.listeners) KeshEventCenter::AddListener("RoomTick", EventHandle<>(l, &Listener::OnTick));
    // Other names on the bus, as in a running game.
    for (int i = 0; i < 50; ++i)
        KeshEventCenter::AddListener("Other" + std::to_string(i), EventHandle<>(room.listeners[0], &Listener::OnTick));
    for (auto _ : state) KeshEventCenter::PostEvent("RoomTick");
    state.SetItemsProcessed(state.iterations() * Listeners);
}
BENCHMARK(BM_EventCenterPost);

void BM_FastDelegatePost(benchmark::State& state) {
    Room room;
    std::vector<FastDelegate> tick;
    for (Listener* l : room.listeners) tick.push_back(FastDelegate::Bind<&Listener::OnTick>(l));
    for (auto _ : state)
        for (const auto& d : tick) d();
    state.SetItemsProcessed(state.iterations() * Listeners);
}
BENCHMARK(BM_FastDelegatePost);

void BM_CheckedDelegatePost(benchmark::State& state) {
    Room room;
    std::vector<CheckedDelegate> tick;
    for (size_t i = 0; i < room.listeners.size(); ++i)
        tick.push_back({FastDelegate::Bind<&Listener::OnTick>(room.listeners[i]), room.listenerIds[i]});
    for (auto _ : state)
        for (const auto& d : tick)
            if (room.table.IsAlive(d.life)) d.call();
    state.SetItemsProcessed(state.iterations() * Listeners);
}
BENCHMARK(BM_CheckedDelegatePost);

// One listener added to and removed from a list of 100.
void BM_EventAddRemove(benchmark::State& state) {
    Room room;
    Event<void()> tick;
    for (Listener* l : room.listeners) tick.Add(EventHandle<>(l, &Listener::OnTick));
    Listener* extra = room.listeners.back();
    for (auto _ : state) {
        tick.Add(EventHandle<>(extra, &Listener::OnTick));
        benchmark::DoNotOptimize(tick.Remove(EventHandle<>(extra, &Listener::OnTick)));
    }
}
BENCHMARK(BM_EventAddRemove);

void BM_CheckedDelegateAddRemove(benchmark::State& state) {
    Room room;
    std::vector<CheckedDelegate> tick;
    for (size_t i = 0; i < room.listeners.size(); ++i)
        tick.push_back({FastDelegate::Bind<&Listener::OnTick>(room.listeners[i]), room.listenerIds[i]});
    const CheckedDelegate extra = tick.back();
    for (auto _ : state) {
        tick.push_back(extra);
        // The last equal entry, as Event::Remove does.
        auto it = std::find(tick.rbegin(), tick.rend(), extra);
        bool removed = it != tick.rend();
        if (removed) tick.erase(std::next(it).base());
        benchmark::DoNotOptimize(removed);
    }
}
BENCHMARK(BM_CheckedDelegateAddRemove);

// The same on a list copied on every change, as kesh::Event keeps one for deliveries under way:
// what the non-owning delegate alone saves.
void BM_CheckedDelegateCopiedAddRemove(benchmark::State& state) {
    Room room;
    using List = std::vector<CheckedDelegate>;
    auto tick = std::make_shared<const List>();
    for (size_t i = 0; i < room.listeners.size(); ++i) {
        auto next = std::make_shared<List>(*tick);
        next->push_back({FastDelegate::Bind<&Listener::OnTick>(room.listeners[i]), room.listenerIds[i]});
        tick = std::move(next);
    }
    const CheckedDelegate extra = tick->back();
    for (auto _ : state) {
        auto added = std::make_shared<List>(*tick);
        added->push_back(extra);
        tick = std::move(added);
        auto it = std::find(tick->rbegin(), tick->rend(), extra);
        bool removed = it != tick->rend();
        if (removed) {
            auto next = std::make_shared<List>(*tick);
            next->erase(next->begin() + (std::distance(it, tick->rend()) - 1));
            tick = std::move(next);
        }
        benchmark::DoNotOptimize(removed);
    }
}
BENCHMARK(BM_CheckedDelegateCopiedAddRemove);

// Copying the 10,000 handles, as holders take and drop them.
void BM_PtrCopy(benchmark::State& state) {
    Room room;
    std::vector<Ptr<GameObject>> copies;
    copies.reserve(room.handles.size());
    for (auto _ : state) {
        copies.assign(room.handles.begin(), room.handles.end());
        benchmark::DoNotOptimize(copies.data());
        copies.clear();
    }
    state.SetItemsProcessed(state.iterations() * Objects);
}
BENCHMARK(BM_PtrCopy);

void BM_SlotIdCopy(benchmark::State& state) {
    Room room;
    std::vector<SlotId> copies;
    copies.reserve(room.ids.size());
    for (auto _ : state) {
        copies.assign(room.ids.begin(), room.ids.end());
        benchmark::DoNotOptimize(copies.data());
        copies.clear();
    }
    state.SetItemsProcessed(state.iterations() * Objects);
}
BENCHMARK(BM_SlotIdCopy);

using kesh::bench::RatioReporter;

// One line per operation: the engine's time, the small design's, and how many times the first the second is.
void PrintRatio(const RatioReporter& reporter, const char* operation, const std::string& engine, const std::string& small) {
    auto e = reporter.seconds.find(engine);
    auto p = reporter.seconds.find(small);
    if (e == reporter.seconds.end() || p == reporter.seconds.end() || p->second <= 0) return;
    // Both are reported in nanoseconds.
    std::printf("%-20s %-18s %9.1f ns  %-34s %9.1f ns  %8.2fx\n", operation, engine.c_str(), e->second, small.c_str(), p->second,
                e->second / p->second);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RegisterLinkedTypes();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("sizeof: Ptr<GameObject> %zu, Delegate<void()> %zu, Event<void()> %zu, SlotId %zu, FastDelegate %zu, CheckedDelegate %zu\n",
                sizeof(Ptr<GameObject>), sizeof(Delegate<void()>), sizeof(Event<void()>), sizeof(SlotId), sizeof(FastDelegate),
                sizeof(CheckedDelegate));
    PrintRatio(reporter, "check 10,000", "BM_PtrCheck", "BM_SlotIdCheck");
    PrintRatio(reporter, "post to 100", "BM_EventPost", "BM_FastDelegatePost");
    PrintRatio(reporter, "post to 100", "BM_EventPost", "BM_CheckedDelegatePost");
    PrintRatio(reporter, "post to 100", "BM_EventCenterPost", "BM_FastDelegatePost");
    PrintRatio(reporter, "post to 100", "BM_EventCenterPost", "BM_CheckedDelegatePost");
    PrintRatio(reporter, "add+remove on 100", "BM_EventAddRemove", "BM_CheckedDelegateAddRemove");
    PrintRatio(reporter, "add+remove on 100", "BM_EventAddRemove", "BM_CheckedDelegateCopiedAddRemove");
    PrintRatio(reporter, "copy 10,000", "BM_PtrCopy", "BM_SlotIdCopy");
    benchmark::Shutdown();
    return 0;
}
