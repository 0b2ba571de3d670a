#pragma once
// The general tween library: tweens of values through a getter and a setter, sequences of
// tweens and callbacks, and the manager that advances them from the engine's frame clock.
//
// Tweens are pooled: a Tween* stays valid until the tween is killed and the next update has
// recycled it. Hold a TweenHandle to keep a reference across frames.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/tweenlib/Ease.h"

namespace kesh::tweenlib {

enum class LoopType { Restart, Yoyo, Incremental };
// Normal follows the game's scaled time; Unscaled ignores the time scale.
enum class UpdateType { Normal, Unscaled };
// Fast turns the shortest way; FastBeyond360 turns by the full difference of the angles given.
enum class RotateMode { Fast, FastBeyond360 };
enum class PathType { Linear, CatmullRom };

using TweenCallback = std::function<void()>;

class Sequence;
class Tweens;

class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings; each returns the tween --------------------------------------------------------
    Tween* SetEase(Ease value);
    // `overshoot` for the back eases; amplitude and period for the elastic ones.
    Tween* SetEase(Ease value, float overshoot);
    Tween* SetEase(Ease value, float amplitude, float period);
    // A curve from 0 to 1 over time 0 to 1 (values outside overshoot).
    Tween* SetEase(const AnimationCurve& curve);
    Tween* SetEase(std::function<float(float)> function);
    Tween* SetDelay(float seconds);
    // -1 loops for ever.
    Tween* SetLoops(int count, LoopType type = LoopType::Restart);
    Tween* SetAutoKill(bool value = true);
    Tween* SetId(std::string_view value);
    Tween* SetId(int value) { return SetId(std::to_string(value)); }
    // The object whose death ends the tween and by which Kill finds it.
    Tween* SetTarget(const Object* value);
    Tween* SetRelative(bool value = true);
    // The duration given at creation is then a speed in units per second.
    Tween* SetSpeedBased(bool value = true);
    Tween* SetUpdate(UpdateType type);
    Tween* SetUpdate(bool ignoreTimeScale) { return SetUpdate(ignoreTimeScale ? UpdateType::Unscaled : UpdateType::Normal); }

    Tween* OnStart(TweenCallback callback);
    Tween* OnUpdate(TweenCallback callback);
    Tween* OnStepComplete(TweenCallback callback);
    Tween* OnComplete(TweenCallback callback);
    Tween* OnKill(TweenCallback callback);

    // ---- control ------------------------------------------------------------------------------------
    void Play();
    void Pause();
    void TogglePause();
    // Back to the start and playing; the delay runs again when `includeDelay`.
    void Restart(bool includeDelay = true);
    // Back to the start and paused.
    void Rewind(bool includeDelay = true);
    // Straight to the end (the end of the current loop for infinite loops), with the callbacks.
    void Complete();
    // To `seconds` of elapsed time over all loops (the delay excluded).
    void Goto(float seconds, bool andPlay = false);
    void Kill(bool complete = false);

    // ---- state -------------------------------------------------------------------------------------
    bool IsActive() const { return !killed; }
    bool IsPlaying() const { return !killed && playing && !complete; }
    bool IsComplete() const { return complete; }
    bool IsInSequence() const { return parent != nullptr; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float Delay() const { return delay; }
    int CompletedLoops() const { return completedLoops; }
    int Loops() const { return loops; }
    const std::string& Id() const { return x->id; }
    const void* Target() const { return x->target; }
    uint32_t Serial() const { return x->serial; }

    float timeScale = 1;

protected:
    // Read on every update: kept together at the front of the object.
    float duration = 0;
    bool relative = false, speedBased = false;
    LoopType loopType = LoopType::Restart;

    Tween() = default;
    // Reads start values once, when the tween first plays (after its delay).
    virtual void Startup() {}
    // Shows the state at `position` seconds into one loop (already turned for yoyo loops).
    virtual void ApplyPosition(float position, int loopIndex, bool callbacks) = 0;
    virtual void ResetForPool();
    virtual void ReturnToPool() = 0;
    virtual void OnKilled() {}
    // After Restart or Rewind showed the start.
    virtual void Rewound() {}
    // The eased fraction of one loop at `position` seconds; the two common eases inline.
    float EasedFraction(float position) const {
        float t = duration > 0 ? std::clamp(position / duration, 0.0f, 1.0f) : 1.0f;
        if (ease == Ease::Linear) return t;
        if (ease == Ease::OutQuad) return 1 - (1 - t) * (1 - t);
        return OtherEase(t);
    }
    float OtherEase(float t) const;
    bool TargetDead() const { return hasTargetHandle && !targetHandle->object; }

private:
    friend class Sequence;
    friend class Tweens;
    void Advance(float delta);
    void EnsureStarted();
    void GotoElapsed(float value, bool callbacks);
    void ApplyLoop(float position, int loopIndex, bool callbacks);
    void ReachEnd(bool callbacks);
    // Driven by a sequence: `local` seconds since the tween's place in it (its delay included).
    void GotoInSequence(float local, bool callbacks);
    float FullDuration() const;

    // Hot state first: one update reads these and little else.
    float delay = 0, elapsedDelay = 0, elapsed = 0;
    int loops = 1, completedLoops = 0;
    UpdateType updateType = UpdateType::Normal;
    Ease ease = Ease::OutQuad;
    bool playing = true, started = false, startupDone = false, complete = false, killed = false;
    bool autoKill = true, pooled = false, hasTargetHandle = false;
    Sequence* parent = nullptr;
    std::shared_ptr<ObjectHandle> targetHandle;
    TweenCallback onUpdate;

protected:
    // What an update rarely reads; each kind of tween keeps it after its own hot data.
    struct Extras {
        uint32_t serial = 0;
        // The back overshoot (or flash count) and elastic period of the ease, read only by the eases that use them.
        float overshoot = 1.70158f, period = 0.3f;
        const void* target = nullptr;
        std::unique_ptr<AnimationCurve> curve;
        std::function<float(float)> easeFunction;
        std::string id;
        TweenCallback onStart, onStepComplete, onComplete, onKill;
    };
    Extras* x = nullptr;
};

// A weak reference to a pooled tween: reads null once the tween is killed or recycled.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween* t) : tween(t), serial(t ? t->Serial() : 0) {}
    Tween* get() const { return tween && tween->Serial() == serial && tween->IsActive() ? tween : nullptr; }
    Tween* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Tween* tween = nullptr;
    uint32_t serial = 0;
};

namespace detail {
// Value arithmetic of the tweened types.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline int Lerp(int a, int b, float t) { return static_cast<int>(std::nearbyint(a + (b - a) * t)); }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
}
inline Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }
Quaternion Lerp(Quaternion a, Quaternion b, float t);

template <class T>
T Add(T a, T b) { return a + b; }
inline Vector4 Add(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Quaternion Add(Quaternion a, Quaternion b) { return a * b; }
template <class T>
T Sub(T a, T b) { return a - b; }
inline Vector4 Sub(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline Quaternion Sub(Quaternion a, Quaternion b) { return b.Inverse() * a; }

inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
inline float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
inline float Distance(Vector4 a, Vector4 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z) +
                     (a.w - b.w) * (a.w - b.w));
}
inline float Distance(Color a, Color b) { return Distance(Vector4{a.r, a.g, a.b, a.a}, Vector4{b.r, b.g, b.b, b.a}); }
inline float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
}  // namespace detail

// How a Vector3 tween moves besides a straight line.
enum class VectorMotion { Straight, ShortestAngles, Punch, Shake, Path };

// A tween of one value of type T, read through `getter` at start and written through `setter`.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // Runs from `endValue` (or current + endValue when `relativeFrom`) to the current value;
    // the start is shown at once.
    Tweener* From(bool relativeFrom = false);
    // Runs from `fromValue` to the end given at creation; shown at once when `setImmediately`.
    Tweener* From(T fromValue, bool setImmediately = true);

    // What a frame's step reads lies right after the tween's own fields: the setter and the values.
    Setter setter;
    T startValue{}, endValue{};
    VectorMotion motion = VectorMotion::Straight;
    T changeValue{};
    Getter getter;

    // Vector3 motions (punch, shake, path): points relative to the start, and their settings.
    std::vector<Vector3> points;
    std::vector<float> lengths;  // path: cumulative length at each point
    Vector3 strength{};
    int vibrato = 10;
    float elasticity = 1, randomness = 90;
    bool fadeOut = true;
    PathType pathType = PathType::Linear;

protected:
    void Startup() override;
    void ApplyPosition(float position, int loopIndex, bool callbacks) override;
    void ResetForPool() override;
    void ReturnToPool() override;

private:
    friend class Tweens;
    Tweener() { x = &extras; }
    Vector3 SampleMotion(float eased) const;
    bool fromSet = false;
    Extras extras;
};

// Tweens and callbacks placed on one timeline. Nested tweens are driven by the sequence: their
// own auto-kill and update settings do not apply, and their start values are read when the
// sequence first reaches them. A sequence runs linearly (its ease is not used).
class Sequence final : public Tween {
public:
    Sequence* Append(Tween* tween);
    // At the start of the last tween appended or joined.
    Sequence* Join(Tween* tween);
    Sequence* Insert(float atPosition, Tween* tween);
    // Everything placed so far moves later by the tween's duration.
    Sequence* Prepend(Tween* tween);
    Sequence* AppendInterval(float seconds);
    Sequence* PrependInterval(float seconds);
    Sequence* AppendCallback(TweenCallback callback);
    Sequence* InsertCallback(float atPosition, TweenCallback callback);

protected:
    void ApplyPosition(float position, int loopIndex, bool callbacks) override;
    void ResetForPool() override;
    void ReturnToPool() override;
    void OnKilled() override;
    void Rewound() override;

private:
    friend class Tweens;
    Sequence() { x = &extras; }
    bool Adopt(Tween* tween);
    void Place(Tween* tween, float start);
    struct Item {
        Tween* tween = nullptr;
        float start = 0;
        TweenCallback callback;
    };
    std::vector<Item> items;
    float lastStart = 0;
    float previous = -1;  // the position shown last; -1 before the first
    int previousLoop = 0;
    Extras extras;
};

// The manager: creates pooled tweens and advances them once a frame.
class Tweens {
public:
    template <class T>
    static Tweener<T>* To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T endValue,
                          float duration);
    // A tween of a plain value from `from` to `to`, handing each value to `onValue`.
    static Tweener<float>* Float(float from, float to, float duration, std::function<void(float)> onValue);
    // A one-shot timer: `callback` runs once after `delay` seconds.
    static Tween* DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = false);
    static Sequence* NewSequence();

    // Kill every tween whose target (or id) matches; the number killed.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const void* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target);
    static int ActiveCount();
    // Pooled tweens not in use (for the allocation check of the benchmark).
    static int PooledCount();

    // Advances every playing tween; the engine calls it after the components' updates.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Kills and drops everything at once, without callbacks (engine shutdown).
    static void Clear();

    // What a new tween of the run starts with.
    struct RunData {
        Ease defaultEase = Ease::OutQuad;
        bool defaultAutoKill = true;
        LoopType defaultLoopType = LoopType::Restart;
    };
    static Ease& defaultEase() { return Run().defaultEase; }
    static bool& defaultAutoKill() { return Run().defaultAutoKill; }
    static LoopType& defaultLoopType() { return Run().defaultLoopType; }

private:
    static RunData& Run() { return RunState::Get<RunData>(); }
    template <class T>
    static Tweener<T>* Acquire();
    static Sequence* AcquireSequence();
    static void Register(Tween* tween);
    static void Recycle(Tween* tween);
    template <class T>
    static std::vector<Tweener<T>*>& Pool();
    static std::vector<std::unique_ptr<Tween>>& Storage();
    static std::vector<Sequence*>& SequencePool();
    template <class T>
    friend class Tweener;
    friend class Sequence;
};

// The value types the library tweens; their code lives in Tween.cpp.
#define KESH_TWEEN_TYPES(X) X(float) X(int) X(Vector2) X(Vector3) X(Vector4) X(Color) X(Quaternion)
#define KESH_TWEEN_EXTERN(T)                                                                                 \
    extern template class Tweener<T>;                                                                       \
    extern template Tweener<T>* Tweens::To<T>(Tweener<T>::Getter, Tweener<T>::Setter, T, float);
KESH_TWEEN_TYPES(KESH_TWEEN_EXTERN)
#undef KESH_TWEEN_EXTERN

}  // namespace kesh::tweenlib

KESH_ENUM_NAMES(kesh::tweenlib::LoopType, "Restart", "Yoyo", "Incremental")
KESH_ENUM_NAMES(kesh::tweenlib::UpdateType, "Normal", "Unscaled")
