#pragma once
// Routine: a C++20 coroutine that resumes across frames. Inside one, co_await a wait:
//   co_await NextFrame{};  co_await WaitFrames{3};  co_await WaitForSeconds{1};
//   co_await WaitForSecondsRealtime{1};  co_await WaitForEndOfFrame{};
//   co_await WaitUntil{[&]{ return ready; }};  co_await OtherRoutine();  co_await asyncOp;
// Routines are started by a MonoBehaviour (StartCoroutine) or by the Scheduler with an owner,
// and stop when that owner is destroyed (and, for behaviours, deactivated).

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/time/AsyncOperation.h"

namespace kesh {

struct NextFrame {};
struct WaitFrames {
    int frames = 1;
};
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine;

// When a routine may next resume.
struct RoutineWait {
    enum class Kind { None, Frame, Seconds, Realtime, EndOfFrame, Until, Child, Async };
    Kind kind = Kind::None;
    int resumeFrame = 0;
    double deadline = 0;
    std::function<bool()> condition;
    std::unique_ptr<Routine> child;
    std::shared_ptr<AsyncOperation> operation;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
        Awaiter await_transform(WaitFrames w);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(Routine child);
        Awaiter await_transform(std::shared_ptr<AsyncOperation> op);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

    // Runs the routine up to its first wait (or its end).
    void Begin();
    enum class Phase { Frame, EndOfFrame };
    // Resumes when its wait is over in this phase; true once the routine has finished.
    bool Tick(Phase phase);

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// Identifies a started routine for StopCoroutine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(int id) : id(id) {}
    int Id() const { return id; }
    bool IsRunning() const;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    int id = 0;
};

class MonoBehaviour;

// Runs every started routine: the frame pass after Update and the end-of-frame pass.
class Scheduler {
public:
    // A routine owned by any object (or none: it runs until done or stopped).
    static RoutineHandle Start(Routine routine, Ptr<Object> owner = nullptr);
    static RoutineHandle StartFor(Routine routine, MonoBehaviour* behaviour);
    static void Stop(const RoutineHandle& handle);
    static void StopAllOf(const Object* owner);
    static bool IsRunning(const RoutineHandle& handle);
    static int RunningCount();

    // A delay usable from code that is not a component:
    //   Scheduler::Delay(0.5f, owner, [] { ... });
    // runs the callback after that much game time unless the owner is destroyed first.
    static RoutineHandle Delay(float seconds, Ptr<Object> owner, std::function<void()> callback, bool unscaled = false);
    static RoutineHandle DelayFrames(int frames, Ptr<Object> owner, std::function<void()> callback);

private:
    friend struct EngineAccess;
    static void Internal_Tick(Routine::Phase phase);
    static void Internal_Clear();
};

}  // namespace kesh
