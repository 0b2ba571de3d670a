/*
 * Holds one-shot waits in a per-run list and sweeps it from a single Update hook. Queuing a wait
 * installs the hook on first use; each sweep moves the due waits into a local batch, then runs
 * them. A wait queued by a running step is therefore left for a later sweep, even with zero
 * seconds.
 */
#include "kits/service/ServiceTimer.h"

#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/RunState.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace kesh {

namespace {
struct Wait {
    int id;
    Ptr<Object> owner;
    double due;
    std::function<void()> work;
};
// One run's waits; the frame hook goes with them.
struct ServiceTimerState {
    ~ServiceTimerState() {
        if (hook) Engine::RemoveHook(hook);
    }
    std::vector<Wait> waits;
    int nextId = 1;
    int hook = 0;
};
ServiceTimerState& S() { return RunState::Get<ServiceTimerState>(); }

void Tick() {
    double now = Time::unscaledTime();
    // Taken out first: a step may start or cancel other waits.
    std::vector<Wait> due;
    std::erase_if(S().waits, [&](Wait& w) {
        if (!w.owner) return true;
        if (w.due > now) return false;
        due.push_back(std::move(w));
        return true;
    });
    // An earlier step of this batch may have destroyed this owner.
    for (Wait& w : due)
        if (w.owner) w.work();
}
}  // namespace

int ServiceTimer::After(const Object* owner, float seconds, std::function<void()> work) {
    // 0 means nothing was queued; real ids start at 1.
    if (!owner || !work) return 0;
    if (!S().hook) S().hook = Engine::AddHook(EnginePhase::Update, Tick, 100);
    int id = S().nextId++;
    // The small allowance absorbs rounding: 0.5 s asked at 10.0 falls due at 10.4999.
    S().waits.push_back({id, Ptr<Object>(const_cast<Object*>(owner)), Time::unscaledTime() + seconds - 1e-4, std::move(work)});
    return id;
}

void ServiceTimer::Cancel(int id) {
    std::erase_if(S().waits, [id](const Wait& w) { return w.id == id; });
}

int ServiceTimer::PendingCount() { return static_cast<int>(S().waits.size()); }

// Part of the library's registration.
void RegisterServiceTimerRun() { RunState::Register<ServiceTimerState>(); }

}  // namespace kesh
