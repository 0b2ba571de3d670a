/*
 * Keeps the Start queue, the per-frame call lists, the queue of pending destructions and the table
 * that owns adopted objects, all in one static reached through S(). A behaviour that has not
 * started waits in pendingStart until RunStarts has called its Start, and only then enters the
 * lists its hooks ask for; Unregister takes it out of both places. Destroy marks and queues an
 * object, and ProcessDestroys later tears the queue down inside one root batch. Removal nulls an
 * entry instead of erasing it, so handlers may change a list while it is being walked.
 */
#include "engine/core/EngineAccess.h"
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StructureVersion.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace kesh {

namespace {
// One per-frame list: behaviours in enable order, with holes left by removals until the next compaction.
struct HookList {
    std::vector<MonoBehaviour*> items;
    int holes = 0;
    // Number of Run calls in progress on this list; compacting during one would shift entries
    // under its loop index.
    int iterating = 0;
    // The LifeState field holding a behaviour's index in this list; a negative value means it is
    // not listed.
    int MonoBehaviour::LifeState::*slot;

    explicit HookList(int MonoBehaviour::LifeState::*s) : slot(s) {}

    void Add(MonoBehaviour* b) {
        // A second entry would call the behaviour twice per pass and leave the first entry
        // unreachable for Remove.
        if (EngineAccess::Life(b).*slot >= 0) return;
        EngineAccess::Life(b).*slot = static_cast<int>(items.size());
        items.push_back(b);
    }
    void Remove(MonoBehaviour* b) {
        int i = EngineAccess::Life(b).*slot;
        if (i < 0) return;
        items[static_cast<size_t>(i)] = nullptr;
        EngineAccess::Life(b).*slot = -1;
        ++holes;
    }
    void Compact() {
        if (holes == 0 || iterating > 0) return;
        size_t w = 0;
        // Slides live entries down in order and rewrites their slots: [A, null, B] becomes [A, B]
        // and B's slot goes from 2 to 1.
        for (size_t r = 0; r < items.size(); ++r) {
            if (!items[r]) continue;
            EngineAccess::Life(items[r]).*slot = static_cast<int>(w);
            items[w++] = items[r];
        }
        items.resize(w);
        holes = 0;
    }
    template <class F>
    void Run(F&& call) {
        ++iterating;
        // Behaviours enabled during the pass start on the next one.
        size_t count = items.size();
        // Walks by index because a call may add behaviours and reallocate the vector, which would
        // invalidate iterators.
        for (size_t i = 0; i < count; ++i)
            if (MonoBehaviour* b = items[i]) call(b);
        --iterating;
        Compact();
    }
};

// A run of destructions whose roots leave their scenes' lists together at the end: until then a
// destroyed root stays in its list, dead and inactive, its memory kept.
struct RootBatch {
    std::vector<Scene*> scenes;
    std::vector<GameObject*> toFree;
};

struct LifeStateAll {
    HookList update{&MonoBehaviour::LifeState::updateSlot};
    HookList late{&MonoBehaviour::LifeState::lateSlot};
    HookList fixed{&MonoBehaviour::LifeState::fixedSlot};
    std::vector<MonoBehaviour*> pendingStart;
    std::vector<Ptr<Object>> pendingDestroy;
    std::unordered_map<const Object*, std::unique_ptr<Object>> owned;
    RootBatch* batch = nullptr;  // the innermost open one
};

LifeStateAll& S() {
    static LifeStateAll s;
    return s;
}

void AddToLists(MonoBehaviour* b) {
    const HookFlags& h = EngineAccess::Life(b).hooks;
    if (h.update) S().update.Add(b);
    if (h.lateUpdate) S().late.Add(b);
    if (h.fixedUpdate) S().fixed.Add(b);
}

// Children come before their parent: A with children B and C, where B has child D, gives D, B, C,
// A.
void CollectPostOrder(GameObject* go, std::vector<GameObject*>& out) {
    for (Transform* c : go->transform()->Children()) CollectPostOrder(c->gameObject(), out);
    out.push_back(go);
}

// Works in whole-subtree passes: mark, disable, OnDestroy, unlink, kill, free. Each pass ends
// before the next begins, so a handler never meets a relative in this subtree that this call has
// already freed.
void DestroyGameObjectNow(GameObject* root) {
    std::vector<GameObject*> order;
    CollectPostOrder(root, order);
    StructureVersion::Bump();
    for (GameObject* go : order) EngineAccess::SetDestroyPending(go);
    // OnDisable for the whole subtree, children first, then OnDestroy, children first.
    for (GameObject* go : order) {
        if (!go->activeInHierarchy()) continue;
        EngineAccess::MarkInactiveQuiet(go);
        for (auto& c : go->Components()) {
            auto* mb = dynamic_cast<MonoBehaviour*>(c.get());
            if (!mb) {
                EngineAccess::OnActiveChanged(c, false);
            } else if (EngineAccess::Life(mb).enabledCalled) {
                // Cleared before OnDisable runs, so the handler is not called again for the same
                // enabling.
                EngineAccess::Life(mb).enabledCalled = false;
                Lifecycle::Unregister(mb);
                mb->OnDisable();
            }
        }
    }
    for (GameObject* go : order) {
        for (auto& c : go->Components()) EngineAccess::OnDestroy(c);
        Scheduler::StopAllOf(go);
        Timers::Cancel(go);
    }
    RootBatch* batch = S().batch;
    Scene* rootScene = root->transform()->parent() ? nullptr : EngineAccess::RootScene(root);
    // Only a scene root destroyed inside a batch is deferred; a child is unlinked and freed at
    // once even when a batch is open.
    const bool deferred = batch && rootScene;
    if (deferred) {
        if (std::find(batch->scenes.begin(), batch->scenes.end(), rootScene) == batch->scenes.end()) batch->scenes.push_back(rootScene);
    } else {
        EngineAccess::Unlink(root->transform());
    }
    for (GameObject* go : order) {
        for (auto& c : go->Components()) EngineAccess::Kill(c);
        EngineAccess::Kill(go);
    }
    if (deferred) {
        batch->toFree.insert(batch->toFree.end(), order.begin(), order.end());
        return;
    }
    for (GameObject* go : order) EngineAccess::Free<Lifecycle>(go);
}

// Runs `destroy` with a batch open: the dead roots leave their lists in one pass per scene, then
// their memory goes.
template <class F>
void WithRootBatch(F&& destroy) {
    RootBatch batch;
    // Batches can nest when a handler starts another one; the outer batch is put back afterwards.
    RootBatch* outer = std::exchange(S().batch, &batch);
    destroy();
    S().batch = outer;
    StructureVersion::Bump();
    for (Scene* scene : batch.scenes) {
        // A scene removed meanwhile (by a handler that unloaded it) has no list to rewrite.
        const bool listed = scene == SceneList::Templates() || std::any_of(SceneList::All().begin(), SceneList::All().end(),
                                                                           [scene](const auto& s) { return s.get() == scene; });
        if (!listed) continue;
        // Asks the dead roots whether they are alive, so this has to run before the loop below
        // frees them. One sweep per scene replaces a search of the list for each root.
        std::erase_if(scene->roots, [](GameObject* go) { return !go->IsAlive(); });
    }
    for (GameObject* go : batch.toFree) {
        if (!go->transform()->parent()) EngineAccess::RootScene(go) = nullptr;
        EngineAccess::Free<Lifecycle>(go);
    }
}

void DestroyComponentNow(Component* c) {
    // A game object's transform is used throughout the teardown above, so it can only go together
    // with its object.
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError("Can't destroy the Transform of " + c->gameObject()->name + "; destroy the game object instead");
        return;
    }
    StructureVersion::Bump();
    EngineAccess::SetDestroyPending(c);
    if (!dynamic_cast<MonoBehaviour*>(c)) EngineAccess::OnActiveChanged(c, false);
    EngineAccess::OnDestroy(c);
    EngineAccess::RemoveComponent(c->gameObject(), c);
}

void DestroyNow(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) DestroyGameObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
    else {
        EngineAccess::Kill(object);
        EngineAccess::Free<Lifecycle>(object);
    }
}

// Holds a checked handle rather than a raw pointer, since the target may be gone when the wait
// ends. The final Destroy has no delay, so the object still passes through the ordinary queue.
Routine DelayedDestroy(Ptr<Object> target, float delay) {
    co_await WaitForSeconds{delay};
    if (target) Destroy(target.get());
}
}  // namespace

void Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    // A delayed request does not mark the object as pending, so a later Destroy without delay can
    // overtake it. Zero and negative delays fall through to the queue.
    if (delay > 0) {
        Scheduler::Start(DelayedDestroy(Ptr<Object>(object), delay), Ptr<Object>(object));
        return;
    }
    if (object->IsDestroyPending()) return;
    StructureVersion::Bump();
    EngineAccess::SetDestroyPending(object);
    S().pendingDestroy.emplace_back(object);
}

void DestroyImmediate(Object* object) { DestroyNow(object); }

void Lifecycle::Register(MonoBehaviour* b) {
    // The pendingStart flag keeps a behaviour from being queued twice, and pendingSlot lets
    // Unregister find its entry without a search.
    if (!EngineAccess::Life(b).started) {
        if (!EngineAccess::Life(b).pendingStart) {
            EngineAccess::Life(b).pendingStart = true;
            EngineAccess::Life(b).pendingSlot = static_cast<int>(S().pendingStart.size());
            S().pendingStart.push_back(b);
        }
        return;
    }
    AddToLists(b);
}

void Lifecycle::Unregister(MonoBehaviour* b) {
    if (EngineAccess::Life(b).pendingStart) {
        EngineAccess::Life(b).pendingStart = false;
        // Nulled in place because RunStarts may be walking the queue and the other behaviours'
        // pendingSlot values must stay valid.
        S().pendingStart[static_cast<size_t>(EngineAccess::Life(b).pendingSlot)] = nullptr;
        EngineAccess::Life(b).pendingSlot = -1;
    }
    S().update.Remove(b);
    S().late.Remove(b);
    S().fixed.Remove(b);
}

void Lifecycle::RunStarts() {
    auto& pending = S().pendingStart;
    // Starts may enable more behaviours; they start in this same pass.
    for (size_t i = 0; i < pending.size(); ++i) {
        MonoBehaviour* b = pending[i];
        if (!b || !EngineAccess::Life(b).pendingStart) continue;
        EngineAccess::Life(b).pendingStart = false;
        EngineAccess::Life(b).pendingSlot = -1;
        pending[i] = nullptr;
        // Set before Start runs, so a Register made from inside Start goes straight to the lists;
        // the AddToLists below then skips whatever is already listed.
        EngineAccess::Life(b).started = true;
        // Start may destroy its own behaviour, so the handle is checked before b is touched again.
        Ptr<MonoBehaviour> alive(b);
        b->Start();
        if (alive && EngineAccess::Life(b).enabledCalled) AddToLists(b);
    }
    pending.clear();
}

void Lifecycle::RunFixedUpdate() {
    S().fixed.Run([](MonoBehaviour* b) { b->FixedUpdate(); });
}
void Lifecycle::RunUpdate() {
    S().update.Run([](MonoBehaviour* b) { b->Update(); });
}
void Lifecycle::RunLateUpdate() {
    S().late.Run([](MonoBehaviour* b) { b->LateUpdate(); });
}

void Lifecycle::ProcessDestroys() {
    auto& pending = S().pendingDestroy;
    if (pending.empty()) return;
    WithRootBatch([&pending] {
        // Handlers may queue further destructions. Moving the queue out lets them append to an
        // emptied vector while this round is walked, and the loop repeats until nothing new
        // arrives.
        while (!pending.empty()) {
            auto batch = std::move(pending);
            pending.clear();
            for (auto& p : batch)
                if (Object* o = p.get()) DestroyNow(o);
        }
    });
}

namespace {
// Destroys the objects now, one after another as DestroyImmediate does, in one batch.
void DestroyAllOf(const std::vector<GameObject*>& objects) {
    // A copy: the list may be a scene's own, which the batch rewrites.
    std::vector<Ptr<GameObject>> list(objects.begin(), objects.end());
    // Checked handles skip an object that an earlier one's handlers have already destroyed.
    WithRootBatch([&list] {
        for (auto& go : list)
            if (GameObject* g = go.get()) DestroyNow(g);
    });
}
}  // namespace

Object* Lifecycle::Adopt(std::unique_ptr<Object> object) {
    Object* raw = object.get();
    S().owned[raw] = std::move(object);
    return raw;
}

size_t Lifecycle::OwnedCount() { return S().owned.size(); }
// Holes still occupy entries until compaction: 5 items with 2 holes count as 3.
size_t Lifecycle::EnabledUpdateCount() { return S().update.items.size() - static_cast<size_t>(S().update.holes); }

void Lifecycle::Internal_Free(Object* object) {
    auto it = S().owned.find(object);
    if (it == S().owned.end()) return;
    // Taken out of the map first, so the destructor runs at the end of this function, after the
    // entry is gone.
    std::unique_ptr<Object> owned = std::move(it->second);
    S().owned.erase(it);
}

void Lifecycle::DestroyAllNow() {
    for (auto& scene : SceneList::All()) DestroyAllOf(scene->roots);
    DestroyAllOf(SceneList::Templates()->roots);
    ProcessDestroys();
    // These are raw pointers, so they are dropped before the remaining owned objects are released.
    S().pendingStart.clear();
    S().owned.clear();
}

}  // namespace kesh
