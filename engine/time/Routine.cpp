#include "engine/core/EngineAccess.h"
#include "engine/time/Routine.h"

#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace kesh {

using Awaiter = Routine::promise_type::Awaiter;
using Kind = RoutineWait::Kind;

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("routine stopped by an exception");
    }
}

Awaiter Routine::promise_type::await_transform(NextFrame) {
    wait = {};
    wait.kind = Kind::Frame;
    wait.resumeFrame = Time::frameCount() + 1;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitFrames w) {
    if (w.frames <= 0) return {true};
    wait = {};
    wait.kind = Kind::Frame;
    wait.resumeFrame = Time::frameCount() + w.frames;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = {};
    wait.kind = Kind::Seconds;
    wait.deadline = EngineAccess::State<Time>().time + w.seconds;
    // Never resumes inside the call, even for no delay.
    wait.resumeFrame = Time::frameCount() + 1;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {};
    wait.kind = Kind::Realtime;
    wait.deadline = EngineAccess::State<Time>().unscaledTime + w.seconds;
    wait.resumeFrame = Time::frameCount() + 1;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = {};
    wait.kind = Kind::EndOfFrame;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    if (w.condition && w.condition()) return {true};
    wait = {};
    wait.kind = Kind::Until;
    wait.condition = std::move(w.condition);
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    auto c = std::move(w.condition);
    return await_transform(WaitUntil{[c] { return !c || !c(); }});
}

Awaiter Routine::promise_type::await_transform(Routine child) {
    auto owned = std::make_unique<Routine>(std::move(child));
    owned->Begin();
    if (owned->Done()) return {true};
    wait = {};
    wait.kind = Kind::Child;
    wait.child = std::move(owned);
    return {false};
}

Awaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    if (!op || op->isDone()) return {true};
    wait = {};
    wait.kind = Kind::Async;
    wait.operation = std::move(op);
    return {false};
}

void Routine::Begin() {
    if (handle && !handle.done()) handle.resume();
}

bool Routine::Tick(Phase phase) {
    if (Done()) return true;
    RoutineWait& w = handle.promise().wait;
    const auto& t = EngineAccess::State<Time>();
    bool ready = false;
    switch (w.kind) {
        case Kind::None: ready = phase == Phase::Frame; break;
        case Kind::Frame: ready = phase == Phase::Frame && t.frameCount >= w.resumeFrame; break;
        case Kind::Seconds: ready = phase == Phase::Frame && t.frameCount >= w.resumeFrame && t.time >= w.deadline - 1e-9; break;
        case Kind::Realtime:
            ready = phase == Phase::Frame && t.frameCount >= w.resumeFrame && t.unscaledTime >= w.deadline - 1e-9;
            break;
        case Kind::EndOfFrame: ready = phase == Phase::EndOfFrame; break;
        case Kind::Until: ready = phase == Phase::Frame && (!w.condition || w.condition()); break;
        case Kind::Child: ready = w.child->Tick(phase); break;
        case Kind::Async: ready = phase == Phase::Frame && w.operation->isDone(); break;
    }
    if (!ready) return false;
    w = {};
    handle.resume();
    return handle.done();
}

// ---- scheduler ------------------------------------------------------------------------------

namespace {
// A started routine. Entries of one owner are linked to each other, so that stopping an owner's
// routines visits only those; the id table finds one by id.
struct Running {
    int id = 0;
    Routine routine;
    Ptr<Object> owner;
    const Object* ownerKey = nullptr;  // the owner's address when started (null: no owner)
    Running* prevOfOwner = nullptr;
    Running* nextOfOwner = nullptr;
    bool stopped = false;
    bool executing = false;
    bool retired = false;  // out of the tables, its frame gone; the slot waits for the next compaction
};

struct SchedulerState {
    std::vector<std::unique_ptr<Running>> running;
    std::unordered_map<int, Running*> byId;
    std::unordered_map<const Object*, Running*> byOwner;  // the first of each owner's routines
    int nextId = 1;
    int live = 0;     // started and not stopped
    size_t retired = 0;
    bool ticking = false;
    // Inside a walk of the entries: a routine's frame ending may start or stop others, but the
    // slots stay where they are until the walk is over.
    int walking = 0;
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

Running* FindRunning(int id) {
    auto& s = S();
    auto it = s.byId.find(id);
    return it != s.byId.end() && !it->second->stopped ? it->second : nullptr;
}

void MarkStopped(Running* r) {
    if (r->stopped) return;
    r->stopped = true;
    --S().live;
}

// Takes a stopped routine that is not running out of the tables and ends its frame.
void Retire(Running* r) {
    auto& s = S();
    if (r->retired) return;
    r->retired = true;
    ++s.retired;
    s.byId.erase(r->id);
    if (r->ownerKey) {
        if (r->prevOfOwner) {
            r->prevOfOwner->nextOfOwner = r->nextOfOwner;
        } else {
            auto it = s.byOwner.find(r->ownerKey);
            if (r->nextOfOwner) it->second = r->nextOfOwner;
            else s.byOwner.erase(it);
        }
        if (r->nextOfOwner) r->nextOfOwner->prevOfOwner = r->prevOfOwner;
        r->prevOfOwner = r->nextOfOwner = nullptr;
    }
    // The frame's locals go now, as when the entry itself went.
    Routine gone = std::move(r->routine);
    r->owner.reset();
}

// Drops retired slots once they are at least half the list, so that each costs O(1) on average.
void CompactIfSparse() {
    auto& s = S();
    if (s.ticking || s.walking > 0 || s.retired == 0 || s.retired * 2 < s.running.size()) return;
    std::erase_if(s.running, [](const std::unique_ptr<Running>& r) { return r->retired; });
    s.retired = 0;
}

void RetireIfIdle(Running* r) {
    if (!S().ticking && r->stopped && !r->executing) Retire(r);
}

// After a pass: every stopped routine that is not running leaves the tables.
void Sweep() {
    auto& s = S();
    ++s.walking;
    for (size_t i = 0; i < s.running.size(); ++i)
        if (Running* r = s.running[i].get(); r->stopped && !r->executing) Retire(r);
    --s.walking;
    CompactIfSparse();
}

RoutineHandle StartRunning(Routine routine, Ptr<Object> owner, bool hasOwner) {
    if (!routine.Valid()) return {};
    auto& s = S();
    auto r = std::make_unique<Running>();
    r->id = s.nextId++;
    r->routine = std::move(routine);
    r->owner = owner;
    r->ownerKey = hasOwner ? EngineAccess::Raw(&r->owner) : nullptr;
    Running* raw = r.get();
    s.running.push_back(std::move(r));
    s.byId[raw->id] = raw;
    if (raw->ownerKey) {
        auto [it, added] = s.byOwner.try_emplace(raw->ownerKey, raw);
        if (!added) {
            raw->nextOfOwner = it->second;
            it->second->prevOfOwner = raw;
            it->second = raw;
        }
    }
    ++s.live;
    int id = raw->id;
    // The first segment runs inside the call, as the engine the content was made for does.
    raw->executing = true;
    raw->routine.Begin();
    raw->executing = false;
    if (raw->routine.Done()) MarkStopped(raw);
    RetireIfIdle(raw);
    CompactIfSparse();
    return RoutineHandle(id);
}

Routine DelayRoutine(float seconds, bool unscaled, std::function<void()> callback) {
    if (unscaled) co_await WaitForSecondsRealtime{seconds};
    else co_await WaitForSeconds{seconds};
    callback();
}

Routine DelayFramesRoutine(int frames, std::function<void()> callback) {
    co_await WaitFrames{frames};
    callback();
}
}  // namespace

bool RoutineHandle::IsRunning() const { return Scheduler::IsRunning(*this); }

RoutineHandle Scheduler::Start(Routine routine, Ptr<Object> owner) {
    bool hasOwner = static_cast<bool>(owner);
    return StartRunning(std::move(routine), owner, hasOwner);
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (Running* r = FindRunning(handle.Id())) {
        MarkStopped(r);
        RetireIfIdle(r);
    }
    CompactIfSparse();
}

void Scheduler::StopAllOf(const Object* owner) {
    if (!owner) return;
    auto& s = S();
    auto it = s.byOwner.find(owner);
    if (it == s.byOwner.end()) return;
    // Marked first, then retired: retiring unlinks entries from the chain being walked.
    for (Running* r = it->second; r; r = r->nextOfOwner) MarkStopped(r);
    if (!s.ticking) {
        ++s.walking;
        // Retiring one may end others of the chain (its frame's locals run): start again from the
        // chain's head until no idle entry is left in it.
        for (auto found = s.byOwner.find(owner); found != s.byOwner.end(); found = s.byOwner.find(owner)) {
            Running* r = found->second;
            while (r && !(r->stopped && !r->executing)) r = r->nextOfOwner;
            if (!r) break;
            Retire(r);
        }
        --s.walking;
    }
    CompactIfSparse();
}

bool Scheduler::IsRunning(const RoutineHandle& handle) { return handle.Id() != 0 && FindRunning(handle.Id()) != nullptr; }

int Scheduler::RunningCount() { return S().live; }

RoutineHandle Scheduler::Delay(float seconds, Ptr<Object> owner, std::function<void()> callback, bool unscaled) {
    return Start(DelayRoutine(seconds, unscaled, std::move(callback)), owner);
}

RoutineHandle Scheduler::DelayFrames(int frames, Ptr<Object> owner, std::function<void()> callback) {
    return Start(DelayFramesRoutine(frames, std::move(callback)), owner);
}

void Scheduler::Internal_Tick(Routine::Phase phase) {
    auto& s = S();
    bool outer = !s.ticking;
    s.ticking = true;
    // Routines started during this pass wait for the next one.
    size_t count = s.running.size();
    for (size_t i = 0; i < count; ++i) {
        Running* r = s.running[i].get();
        if (r->stopped) continue;
        if (r->ownerKey && !r->owner) {
            MarkStopped(r);
            continue;
        }
        r->executing = true;
        bool finished = r->routine.Tick(phase);
        r->executing = false;
        if (finished) MarkStopped(r);
    }
    if (outer) {
        s.ticking = false;
        Sweep();
    }
}

void Scheduler::Internal_Clear() {
    auto& s = S();
    s.byId.clear();
    s.byOwner.clear();
    s.running.clear();
    s.live = 0;
    s.retired = 0;
}

}  // namespace kesh
