#include "engine/core/EngineAccess.h"
#include "engine/time/Routine.h"

#include <exception>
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
struct Running {
    int id = 0;
    Routine routine;
    Ptr<Object> owner;
    bool hasOwner = false;
    bool stopped = false;
    bool executing = false;
};

struct SchedulerState {
    std::vector<std::unique_ptr<Running>> running;
    int nextId = 1;
    bool ticking = false;
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

Running* FindRunning(int id) {
    for (auto& r : S().running)
        if (r->id == id && !r->stopped) return r.get();
    return nullptr;
}

void Sweep() {
    auto& v = S().running;
    std::erase_if(v, [](const std::unique_ptr<Running>& r) { return r->stopped && !r->executing; });
}

RoutineHandle StartRunning(Routine routine, Ptr<Object> owner, bool hasOwner) {
    if (!routine.Valid()) return {};
    auto r = std::make_unique<Running>();
    r->id = S().nextId++;
    r->routine = std::move(routine);
    r->owner = owner;
    r->hasOwner = hasOwner;
    Running* raw = r.get();
    S().running.push_back(std::move(r));
    int id = raw->id;
    // The first segment runs inside the call, as the engine the content was made for does.
    raw->executing = true;
    raw->routine.Begin();
    raw->executing = false;
    if (raw->routine.Done()) raw->stopped = true;
    if (!S().ticking) Sweep();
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
    if (Running* r = FindRunning(handle.Id())) r->stopped = true;
    if (!S().ticking) Sweep();
}

void Scheduler::StopAllOf(const Object* owner) {
    if (!owner) return;
    for (auto& r : S().running)
        if (r->hasOwner && EngineAccess::Raw(&r->owner) == owner) r->stopped = true;
    if (!S().ticking) Sweep();
}

bool Scheduler::IsRunning(const RoutineHandle& handle) { return handle.Id() != 0 && FindRunning(handle.Id()) != nullptr; }

int Scheduler::RunningCount() {
    int n = 0;
    for (auto& r : S().running)
        if (!r->stopped) ++n;
    return n;
}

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
        if (r->hasOwner && !r->owner) {
            r->stopped = true;
            continue;
        }
        r->executing = true;
        bool finished = r->routine.Tick(phase);
        r->executing = false;
        if (finished) r->stopped = true;
    }
    if (outer) {
        s.ticking = false;
        Sweep();
    }
}

void Scheduler::Internal_Clear() {
    S().running.clear();
}

}  // namespace kesh
