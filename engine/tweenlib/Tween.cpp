/*
 * Runs the tweens: it makes them from pools, advances them on each engine update and takes killed
 * ones back. Tweens::Update calls Advance, which uses up the delay, starts the tween and passes
 * the time through loop handling to ApplyPosition; there a Tweener writes an eased value, while a
 * Sequence moves its nested tweens. Kill only marks a tween, and the update's closing pass
 * recycles it, so callbacks may kill tweens while the list is walked. The active list and the
 * pools are statics without locks, so all calls must stay on one thread.
 */
#include "engine/tweenlib/Tween.h"

#include <algorithm>
#include <random>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace kesh::tweenlib {

namespace detail {
// Lets the generic code call detail::Lerp for quaternions as for every other type.
Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }

// Needs only Add of T. It expects times to be at least 1, since 0 would still return one change;
// Repeat(2, 3) gives 6.
template <class T>
T Repeat(T change, int times) {
    T out = change;
    for (int i = 1; i < times; ++i) out = Add(out, change);
    return out;
}
}  // namespace detail

namespace {
// Stands for the length of an endless tween, so comparisons and clamps against the end need no
// special case.
constexpr float Infinity = std::numeric_limits<float>::infinity();
// Loop boundaries handled in one update at most; a huge step on a tiny loop lands on the last ones.
constexpr int MaxLoopsPerStep = 1000;

// The list does not own its tweens. Killed and nested ones stay in it until the next compaction,
// so each walk has to skip them.
struct Manager {
    std::vector<Tween*> active;
    // Set when a tween was killed or nested, so the next update compacts the list.
    bool needsCompaction = false;
};

Manager& M() {
    static Manager m;
    return m;
}

// Kept so that the module can remove its hook again.
int updateHook = 0;
}  // namespace

// Part of the library's registration.
void RegisterTweenlibModule() {
    Engine::RegisterModule({"tweenlib", 50,
                            [] {
                                updateHook = Engine::AddHook(
                                    EnginePhase::Update,
                                    [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); }, 100);
                            },
                            {},
                            [] {
                                // The hook goes first, so no update can run on the list being
                                // cleared.
                                Engine::RemoveHook(updateHook);
                                Tweens::Clear();
                            }});
}

// ---- settings -------------------------------------------------------------------------------------

Tween* Tween::SetEase(Ease value) {
    // Drops an earlier curve or function, so a tween never keeps two kinds of ease. The custom
    // overloads therefore call this before storing theirs.
    ease = value;
    x->curve.reset();
    x->easeFunction = nullptr;
    return this;
}

Tween* Tween::SetEase(Ease value, float overshootValue) {
    SetEase(value);
    x->overshoot = overshootValue;
    return this;
}

Tween* Tween::SetEase(Ease value, float amplitude, float periodValue) {
    SetEase(value);
    // Amplitude and overshoot share one field; the chosen ease decides how it is read.
    x->overshoot = amplitude;
    x->period = periodValue;
    return this;
}

Tween* Tween::SetEase(const AnimationCurve& value) {
    SetEase(Ease::Custom);
    // The curve is copied, so the caller's own may change or go away.
    x->curve = std::make_unique<AnimationCurve>(value);
    return this;
}

// The function receives the fraction of the loop, and its result is used without a clamp, so it
// may overshoot. An empty function acts as linear.
Tween* Tween::SetEase(std::function<float(float)> function) {
    SetEase(Ease::Custom);
    x->easeFunction = std::move(function);
    return this;
}

Tween* Tween::SetDelay(float seconds) {
    delay = std::max(0.0f, seconds);
    return this;
}

Tween* Tween::SetLoops(int count, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 becomes 1, so a tween plays at least
    // once.
    loops = count < 0 ? -1 : std::max(1, count);
    loopType = type;
    return this;
}

Tween* Tween::SetAutoKill(bool value) {
    autoKill = value;
    return this;
}

Tween* Tween::SetId(std::string_view value) {
    x->id = value;
    return this;
}

// The raw pointer serves only for matching in calls such as Kill, and the handle for noticing that
// the object is gone. The flag tells a tween that never had a target from one whose target died.
Tween* Tween::SetTarget(const Object* value) {
    x->target = value;
    targetHandle = value ? value->Handle() : nullptr;
    hasTargetHandle = value != nullptr;
    return this;
}

// Takes effect at startup, where the start value is added to the end, so setting it later changes
// nothing.
Tween* Tween::SetRelative(bool value) {
    relative = value;
    return this;
}

// Makes the duration a speed in units per second, converted at startup: a distance of 10 with
// duration 5 lasts 2 seconds.
Tween* Tween::SetSpeedBased(bool value) {
    speedBased = value;
    return this;
}

Tween* Tween::SetUpdate(UpdateType type) {
    updateType = type;
    return this;
}

// Setting a callback replaces the former one; this holds for all five.
Tween* Tween::OnStart(TweenCallback callback) {
    x->onStart = std::move(callback);
    return this;
}
Tween* Tween::OnUpdate(TweenCallback callback) {
    onUpdate = std::move(callback);
    return this;
}
Tween* Tween::OnStepComplete(TweenCallback callback) {
    x->onStepComplete = std::move(callback);
    return this;
}
Tween* Tween::OnComplete(TweenCallback callback) {
    x->onComplete = std::move(callback);
    return this;
}
Tween* Tween::OnKill(TweenCallback callback) {
    x->onKill = std::move(callback);
    return this;
}

// ---- timing ---------------------------------------------------------------------------------------

float Tween::FullDuration() const { return loops < 0 ? Infinity : duration * static_cast<float>(loops); }

float Tween::Duration(bool includeLoops) const { return includeLoops ? FullDuration() : duration; }

// Without loops, gives the time inside the current loop: with duration 2, elapsed 5 and 2 loops
// done it is 1.
float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return elapsed;
    // At the end all loops count as done, so the subtraction below would give 0 rather than a full
    // loop.
    if (complete) return duration;
    return elapsed - duration * static_cast<float>(completedLoops);
}

// A curve takes precedence over a function, and Custom with neither is linear.
float Tween::OtherEase(float t) const {
    if (ease == Ease::Custom) {
        if (x->curve) return x->curve->Evaluate(t);
        if (x->easeFunction) return x->easeFunction(t);
        return t;
    }
    return Evaluate(ease, t, x->overshoot, x->period);
}

// Each flag is set before its call, so a callback that reenters the tween cannot start it twice.
// Restart leaves both flags alone, so a replay keeps the start value and does not repeat OnStart.
void Tween::EnsureStarted() {
    if (!startupDone) {
        startupDone = true;
        Startup();
    }
    if (!started) {
        started = true;
        if (x->onStart) x->onStart();
    }
}

void Tween::Advance(float delta) {
    // A nested tween is moved only by its sequence, through GotoInSequence.
    if (killed || !playing || complete || parent) return;
    if (TargetDead()) {
        Kill();
        return;
    }
    // The tween's own time scale also stretches its delay.
    delta *= timeScale;
    if (elapsedDelay < delay) {
        elapsedDelay += delta;
        if (elapsedDelay < delay) return;
        // Time beyond the delay is carried into the tween: with delay 1, 0.9 waited and a step of
        // 0.25, it starts 0.15 in.
        delta = elapsedDelay - delay;
        elapsedDelay = delay;
    }
    if (!started || !startupDone) {
        EnsureStarted();
        // OnStart may have killed the tween.
        if (killed) return;
    }
    float next = elapsed + delta;
    // The common case: still inside the current loop.
    float loopStart = duration * static_cast<float>(completedLoops);
    // The comparison is strict, so a step landing exactly on a loop's end takes the full path
    // below, which reports the step.
    if (duration > 0 && delta >= 0 && next < loopStart + duration) {
        elapsed = next;
        ApplyLoop(next - loopStart, completedLoops, true);
        if (onUpdate && !killed) onUpdate();
        return;
    }
    GotoElapsed(next, true);
}

// Odd Yoyo loops run backwards: with duration 2, position 0.5 of loop 1 shows 1.5.
void Tween::ApplyLoop(float position, int loopIndex, bool callbacks) {
    bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    ApplyPosition(backwards ? duration - position : position, loopIndex, callbacks);
}

// Moves to an absolute time over all loops, delay not counted. Moving backwards, or without
// callbacks, goes straight to the place without reporting loops in between.
void Tween::GotoElapsed(float value, bool callbacks) {
    float full = FullDuration();
    value = std::clamp(value, 0.0f, full);
    bool forward = value >= elapsed;
    bool atEnd = duration <= 0 || value >= full;
    // The last loop is picked directly at the end, because the division would name one too many: 3
    // loops of 2 seconds at time 6 give 3, while the last index is 2.
    int loopIndex = atEnd ? (loops < 0 ? completedLoops : loops - 1) : static_cast<int>(std::floor(value / duration));
    if (forward && callbacks) {
        // Each loop boundary passed shows the loop's end and reports the step.
        for (int l = std::max(completedLoops, loopIndex - MaxLoopsPerStep); l < loopIndex; ++l) {
            // Showing the loop's end first means OnStepComplete sees the final value, and a
            // sequence still reaches its last items.
            ApplyLoop(duration, l, true);
            if (x->onStepComplete) x->onStepComplete();
            if (killed) return;
        }
    }
    elapsed = value;
    if (atEnd) {
        ReachEnd(callbacks);
        return;
    }
    // Going back from the end makes the tween live again.
    complete = false;
    completedLoops = loopIndex;
    ApplyLoop(value - duration * static_cast<float>(loopIndex), loopIndex, callbacks);
    if (callbacks && onUpdate && !killed) onUpdate();
}

void Tween::ReachEnd(bool callbacks) {
    int last = loops < 0 ? completedLoops : loops - 1;
    ApplyLoop(duration, last, callbacks);
    completedLoops = last + 1;
    // A tween that is already complete may be placed at its end again without repeating its
    // callbacks.
    if (complete || killed) return;
    if (callbacks && onUpdate) onUpdate();
    // Set before OnComplete, so a callback that calls Restart clears it again and the check below
    // then spares the tween.
    complete = true;
    if (callbacks && x->onStepComplete && !killed) x->onStepComplete();
    if (callbacks && x->onComplete && !killed) x->onComplete();
    // Nested tweens are kept, since their sequence may loop or rewind and play them again.
    if (autoKill && !parent && complete) Kill();
}

// The local time includes the tween's delay. The nested tween's own pause and time scale are not
// consulted.
void Tween::GotoInSequence(float local, bool callbacks) {
    if (killed) return;
    float t = local - delay;
    if (t < 0) {
        // Still waiting and never started: the start value must not be read yet, because earlier
        // tweens in the sequence may change it.
        if (!startupDone) return;
        t = 0;
    }
    EnsureStarted();
    GotoElapsed(t, callbacks);
}

// ---- control --------------------------------------------------------------------------------------

void Tween::Play() {
    if (!killed) playing = true;
}

void Tween::Pause() { playing = false; }

void Tween::TogglePause() {
    if (!killed) playing = !playing;
}

// Replays with the start value already captured. Skipping the delay marks it as fully waited.
void Tween::Restart(bool includeDelay) {
    if (killed) return;
    complete = false;
    elapsedDelay = includeDelay ? 0 : delay;
    // Before startup there is no captured start value to write back, so an unstarted tween leaves
    // its object untouched.
    if (startupDone) GotoElapsed(0, false);
    completedLoops = 0;
    // Lets a sequence reset its own cursor; otherwise it would treat callbacks already passed as
    // done.
    Rewound();
    playing = true;
}

void Tween::Rewind(bool includeDelay) {
    Restart(includeDelay);
    playing = false;
}

void Tween::Complete() {
    if (killed || complete) return;
    elapsedDelay = delay;
    EnsureStarted();
    if (killed) return;
    // An endless tween has no final time, so it completes at the end of its current loop: with
    // duration 2 and 3 loops done, at 8.
    if (loops < 0) {
        elapsed = duration * static_cast<float>(completedLoops + 1);
        ReachEnd(true);
    } else {
        GotoElapsed(FullDuration(), true);
    }
}

// The seconds count from after the delay, over all loops, and steps passed on the way are
// reported.
void Tween::Goto(float seconds, bool andPlay) {
    if (killed) return;
    elapsedDelay = delay;
    EnsureStarted();
    if (killed) return;
    GotoElapsed(seconds, true);
    playing = andPlay;
}

void Tween::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !complete) {
        bool keep = autoKill;
        // With auto kill on, Complete would kill the tween itself. Switching it off leaves the
        // kill to the code below, unless a callback did it already.
        autoKill = false;
        Complete();
        autoKill = keep;
        if (killed) return;
    }
    // Set before OnKill runs, so a Kill from inside the callback returns at once.
    killed = true;
    playing = false;
    M().needsCompaction = true;
    if (x->onKill) x->onKill();
    OnKilled();
}

// Puts every setting back, so nothing of one use leaks into the next. Clearing the callbacks also
// frees what they captured.
void Tween::ResetForPool() {
    duration = delay = elapsedDelay = elapsed = 0;
    loops = 1;
    completedLoops = 0;
    loopType = LoopType::Restart;
    updateType = UpdateType::Normal;
    ease = Ease::OutQuad;
    x->overshoot = 1.70158f;
    x->period = 0.3f;
    x->curve.reset();
    x->easeFunction = nullptr;
    playing = true;
    started = startupDone = complete = false;
    // A pooled tween stays marked as killed, so control calls through an old pointer do nothing
    // until Register hands it out again.
    killed = true;
    autoKill = true;
    speedBased = relative = false;
    x->id.clear();
    x->target = nullptr;
    targetHandle.reset();
    hasTargetHandle = false;
    parent = nullptr;
    x->onStart = onUpdate = x->onStepComplete = x->onComplete = x->onKill = nullptr;
    timeScale = 1;
}

// ---- Tweener --------------------------------------------------------------------------------------

template <class T>
Tweener<T>* Tweener<T>::From(bool relativeFrom) {
    // Swaps the direction: the current value becomes the end. With x at 3 and an end of 10, it
    // runs from 10 to 3, or from 13 to 3 when relative.
    T current = getter ? getter() : startValue;
    startValue = relativeFrom ? detail::Add(current, endValue) : endValue;
    endValue = current;
    fromSet = true;
    // The end is absolute now, so startup must not add the start to it.
    relative = false;
    // Written at once, so the object does not show its old value until the tween starts.
    if (setter) setter(startValue);
    return this;
}

// Fixes the start and leaves the end alone, so a relative end is later counted from this value,
// not from the object's current one.
template <class T>
Tweener<T>* Tweener<T>::From(T fromValue, bool setImmediately) {
    startValue = fromValue;
    fromSet = true;
    if (setImmediately && setter) setter(startValue);
    return this;
}

namespace {
// The fixed seed makes the random series the same on each run. All shakes draw from this one
// generator, so their order matters too.
std::mt19937& ShakeRandom() {
    static std::mt19937 rng(20240611u);
    return rng;
}

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// Covers points i to i + 1, so i + 1 must exist. At either end of the route the missing neighbour
// is replaced by the end point itself.
Vector3 PathSegment(const std::vector<Vector3>& p, size_t i, float t, PathType type) {
    if (type == PathType::Linear) return Vector3::LerpUnclamped(p[i], p[i + 1], t);
    Vector3 before = i > 0 ? p[i - 1] : p[i];
    Vector3 after = i + 2 < p.size() ? p[i + 2] : p[i + 1];
    return CatmullRom(before, p[i], p[i + 1], after, t);
}
}  // namespace

// Captures the start as late as possible and prepares what the motion needs. It runs once per use,
// since the path branch adds to the points.
template <class T>
void Tweener<T>::Startup() {
    if (!fromSet && getter) startValue = getter();
    if (relative) endValue = detail::Add(startValue, endValue);
    float distance = detail::Distance(startValue, endValue);
    if constexpr (std::is_same_v<T, Vector3>) {
        if (motion == VectorMotion::ShortestAngles) {
            // The end is moved to the equivalent angle nearest the start, so plain interpolation
            // goes the short way: from 350 to 10 it becomes 370.
            endValue = {startValue.x + Mathf::DeltaAngle(startValue.x, endValue.x),
                        startValue.y + Mathf::DeltaAngle(startValue.y, endValue.y),
                        startValue.z + Mathf::DeltaAngle(startValue.z, endValue.z)};
            distance = detail::Distance(startValue, endValue);
        } else if (motion == VectorMotion::Shake) {
            // Offsets that swing across the start, each turned from the last by up to `randomness`.
            int count = std::max(2, static_cast<int>(std::lround(vibrato * std::max(duration, 0.1f))));
            std::uniform_real_distribution<float> spread(-randomness, randomness);
            // The first and last offsets are zero, so a shake leaves from the start value and
            // settles on it.
            points.assign(1, Vector3{});
            float angle = spread(ShakeRandom()) * 2;
            for (int i = 1; i < count; ++i) {
                // Later swings are weaker: with a count of 5, the first keeps 0.8 of the strength
                // and the fourth 0.2.
                float fade = fadeOut ? 1.0f - static_cast<float>(i) / count : 1.0f;
                // The half turn throws each swing to the opposite side, and the random part keeps
                // it from retracing one line.
                angle += 180 + spread(ShakeRandom());
                float r = angle * Deg2Rad;
                float z = strength.z * fade * (i % 2 ? 1.0f : -1.0f);
                points.push_back({std::cos(r) * strength.x * fade, std::sin(r) * strength.y * fade, z});
            }
            points.push_back(Vector3{});
        } else if (motion == VectorMotion::Path) {
            // The route begins where the object stands, so even a single given point makes a
            // segment.
            points.insert(points.begin(), startValue);
            // Holds the distance from the start to each point, one entry per point: points at 0, 3
            // and 7 on a line give 0, 3, 7.
            lengths.assign(1, 0.0f);
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                // Curved segments are measured in small straight steps.
                float length = 0;
                Vector3 last = points[i];
                int steps = pathType == PathType::Linear ? 1 : 10;
                for (int s = 1; s <= steps; ++s) {
                    Vector3 next = PathSegment(points, i, static_cast<float>(s) / steps, pathType);
                    length += Vector3::Distance(last, next);
                    last = next;
                }
                lengths.push_back(lengths.back() + length);
            }
            // A speed-based path is timed by the length of its route, not by the straight distance
            // to its end.
            distance = lengths.back();
            if (points.size() >= 2) endValue = points.back();
        }
    }
    changeValue = detail::Sub(endValue, startValue);
    // A speed of 0 gives a duration of 0, so the tween ends at once rather than dividing by zero.
    if (speedBased) duration = duration > 0 ? distance / duration : 0;
}

// Works for Vector3 only; the other types need a body because ApplyPosition is one template, but
// never reach it.
template <class T>
Vector3 Tweener<T>::SampleMotion(float e) const {
    if constexpr (std::is_same_v<T, Vector3>) {
        switch (motion) {
        case VectorMotion::Punch: {
            // Swings about the start, losing strength to nothing at the end.
            float swing = std::sin(e * static_cast<float>(vibrato) * PI);
            // With vibrato 10, e = 0.05 is the first peak at 0.95 of the strength; the next, at
            // 0.15, is on the other side and is scaled by elasticity.
            if (swing < 0) swing *= elasticity;
            return startValue + strength * ((1 - e) * swing);
        }
        case VectorMotion::Shake: {
            float at = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
            // Keeps i + 1 inside the list when e is 1; startup makes at least three points.
            size_t i = std::min(static_cast<size_t>(at), points.size() - 2);
            return startValue + Vector3::LerpUnclamped(points[i], points[i + 1], at - static_cast<float>(i));
        }
        case VectorMotion::Path: {
            // A route without length has no segment to find, so the object goes to its last point.
            if (points.size() < 2 || lengths.back() <= 0) return points.empty() ? startValue : points.back();
            float d = std::clamp(e, 0.0f, 1.0f) * lengths.back();
            // Finds the segment containing the distance: with lengths 0, 3, 7 and d = 5, the
            // search gives 2, so i becomes 1 and the fraction is (5 - 3) / 4 = 0.5. The clamp
            // holds d = 7 on the last segment.
            size_t i = std::upper_bound(lengths.begin(), lengths.end(), d) - lengths.begin();
            i = std::clamp<size_t>(i, 1, points.size() - 1) - 1;
            float span = lengths[i + 1] - lengths[i];
            return PathSegment(points, i, span > 0 ? (d - lengths[i]) / span : 1.0f, pathType);
        }
        default: return detail::Lerp(startValue, endValue, e);
        }
    } else {
        return {};
    }
}

template <class T>
void Tweener<T>::ApplyPosition(float position, int loopIndex, bool) {
    // Without a setter the tween only measures time, as DelayedCall needs.
    if (!setter || TargetDead()) return;
    float e = EasedFraction(position);
    T value;
    if constexpr (std::is_same_v<T, Vector3>) {
        value = motion == VectorMotion::Straight || motion == VectorMotion::ShortestAngles
                    ? detail::Lerp(startValue, endValue, e)
                    : SampleMotion(e);
    } else {
        value = detail::Lerp(startValue, endValue, e);
    }
    // Each loop goes on from where the last ended: from 0 to 10, halfway through loop 2 with a
    // linear ease gives 5 + 20 = 25.
    if (loopType == LoopType::Incremental && loopIndex > 0)
        value = detail::Add(value, detail::Repeat(changeValue, loopIndex));
    setter(value);
}

template <class T>
void Tweener<T>::ResetForPool() {
    Tween::ResetForPool();
    startValue = endValue = changeValue = T{};
    // Clearing the functions frees their captures while the tweener waits in the pool.
    getter = nullptr;
    setter = nullptr;
    motion = VectorMotion::Straight;
    points.clear();
    lengths.clear();
    strength = {};
    vibrato = 10;
    elasticity = 1;
    randomness = 90;
    fadeOut = true;
    pathType = PathType::Linear;
    fromSet = false;
}

template <class T>
void Tweener<T>::ReturnToPool() {
    Tweens::Pool<T>().push_back(this);
}

// ---- Sequence -------------------------------------------------------------------------------------

bool Sequence::Adopt(Tween* tween) {
    // A tween can have only one parent, as the sequence that adopts it also kills and recycles it.
    if (!tween || tween == this || !tween->IsActive() || tween->parent || tween->pooled) {
        Debug::LogError("a tween that is killed or already nested cannot join a sequence");
        return false;
    }
    if (tween->loops < 0) tween->loops = 1;  // a nested tween must end
    tween->parent = this;
    // The next compaction takes the nested tween off the active list, leaving it to the sequence.
    M().needsCompaction = true;
    return true;
}

void Sequence::Place(Tween* tween, float start) {
    items.push_back({tween, start, {}});
    // The length is taken when the tween is added, so its delay, loops and duration should be set
    // before that.
    duration = std::max(duration, start + tween->delay + tween->FullDuration());
}

Sequence* Sequence::Append(Tween* tween) {
    if (!Adopt(tween)) return this;
    // Remembered for Join: after appending A of 2 seconds and then B, both B and a joined C start
    // at 2.
    lastStart = duration;
    Place(tween, duration);
    return this;
}

Sequence* Sequence::Join(Tween* tween) {
    if (Adopt(tween)) Place(tween, lastStart);
    return this;
}

Sequence* Sequence::Insert(float atPosition, Tween* tween) {
    if (!Adopt(tween)) return this;
    lastStart = std::max(0.0f, atPosition);
    Place(tween, lastStart);
    return this;
}

Sequence* Sequence::Prepend(Tween* tween) {
    if (!Adopt(tween)) return this;
    // Everything already placed moves back by the newcomer's full length, delay and loops
    // included.
    float shift = tween->delay + tween->FullDuration();
    for (auto& item : items) item.start += shift;
    duration += shift;
    // Goes to the front because items are applied in list order, so earlier tweens should stand
    // first.
    items.insert(items.begin(), Item{tween, 0, {}});
    lastStart = 0;
    return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
    // A gap has no item of its own, and a following Join still pairs with the last tween placed.
    duration += std::max(0.0f, seconds);
    return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.0f, seconds);
    for (auto& item : items) item.start += seconds;
    duration += seconds;
    return this;
}

// A callback is an item without a tween, which is how the other methods tell the two apart.
Sequence* Sequence::AppendCallback(TweenCallback callback) {
    items.push_back({nullptr, duration, std::move(callback)});
    return this;
}

Sequence* Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    atPosition = std::max(0.0f, atPosition);
    items.push_back({nullptr, atPosition, std::move(callback)});
    duration = std::max(duration, atPosition);
    return this;
}

// Plays the stretch between the previous position and p, forwards or backwards. Both loops stop
// when a callback kills the sequence.
void Sequence::ApplyPosition(float p, int loopIndex, bool callbacks) {
    if (loopIndex != previousLoop) {
        // A restarting loop puts every nested tween back to its start first.
        if (loopType != LoopType::Yoyo) {
            // Rewinds in reverse list order, so when several tweens drive one property, the first
            // one's start value is written last and stays.
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (it->tween && it->tween->startupDone) it->tween->GotoInSequence(0, false);
            // Below every start, so a callback at position 0 fires again in the new loop.
            previous = -1;
        }
        previousLoop = loopIndex;
    }
    if (p >= previous) {
        for (size_t i = 0; i < items.size() && !killed; ++i) {
            Item& item = items[i];
            if (!item.tween) {
                // The range leaves out the previous position and includes p, so a callback at 1
                // fires once for steps 0.5 to 1 and 1 to 1.5.
                if (callbacks && item.callback && item.start > previous && item.start <= p) item.callback();
                continue;
            }
            float end = item.start + item.tween->delay + item.tween->FullDuration();
            // A tween whose end lies within this step still gets its final call, and its own clamp
            // puts it exactly at its end. Those finished earlier are skipped.
            if (p >= item.start && previous < end) item.tween->GotoInSequence(p - item.start, callbacks);
        }
    } else {
        // Backwards, the list is undone from its end, so the earlier tweens have the last word on
        // a shared property.
        for (size_t i = items.size(); i-- > 0 && !killed;) {
            Item& item = items[i];
            if (!item.tween) {
                if (callbacks && item.callback && item.start <= previous && item.start > p) item.callback();
                continue;
            }
            float end = item.start + item.tween->delay + item.tween->FullDuration();
            if (previous > item.start && p < end) item.tween->GotoInSequence(std::max(0.0f, p - item.start), callbacks);
        }
    }
    previous = p;
}

// Nested tweens are killed too, which runs their OnKill callbacks, but they are recycled only
// together with the sequence.
void Sequence::OnKilled() {
    for (auto& item : items)
        if (item.tween) item.tween->Kill();
}

void Sequence::Rewound() {
    previous = -1;
    previousLoop = 0;
}

void Sequence::ResetForPool() {
    // Nested tweens return to their pools here; a nested sequence does the same for its own items
    // in turn.
    for (auto& item : items)
        if (item.tween) Tweens::Recycle(item.tween);
    items.clear();
    lastStart = 0;
    previous = -1;
    previousLoop = 0;
    Tween::ResetForPool();
}

void Sequence::ReturnToPool() { Tweens::SequencePool().push_back(this); }

// ---- manager --------------------------------------------------------------------------------------

std::vector<std::unique_ptr<Tween>>& Tweens::Storage() {
    // Owns the sequences; the pools and the active list hold plain pointers to them.
    static std::vector<std::unique_ptr<Tween>> storage;
    return storage;
}

template <class T>
std::vector<Tweener<T>*>& Tweens::Pool() {
    static std::vector<Tweener<T>*> pool;
    return pool;
}

std::vector<Sequence*>& Tweens::SequencePool() {
    static std::vector<Sequence*> pool;
    return pool;
}

// Gives a pooled tween the run's default ease, auto kill and loop type, so settings chained by the
// caller override them.
void Tweens::Register(Tween* tween) {
    tween->pooled = false;
    tween->killed = false;
    const RunData& run = Run();
    tween->ease = run.defaultEase;
    tween->autoKill = run.defaultAutoKill;
    tween->loopType = run.defaultLoopType;
    M().active.push_back(tween);
}

void Tweens::Recycle(Tween* tween) {
    // The reset must precede the return, so the pool holds only blank tweens. The serial then
    // differs for each use of the same object.
    tween->ResetForPool();
    tween->pooled = true;
    ++tween->x->serial;
    tween->ReturnToPool();
}

namespace {
// Tweeners are made in blocks, so a run of tweens sits together in memory and updates walk it in order.
constexpr size_t BlockSize = 256;

// Owns the tweeners. Blocks are never moved or freed while the program runs, so tweener pointers
// stay valid memory.
template <class T>
std::vector<std::unique_ptr<Tweener<T>[]>>& Blocks() {
    static std::vector<std::unique_ptr<Tweener<T>[]>> blocks;
    return blocks;
}
}  // namespace

template <class T>
Tweener<T>* Tweens::Acquire() {
    auto& pool = Pool<T>();
    if (pool.empty()) {
        auto& block = Blocks<T>().emplace_back(new Tweener<T>[BlockSize]);
        pool.reserve(pool.size() + BlockSize);
        // Filled from the back because the pool hands out its last entry first, so tweeners are
        // given out in memory order.
        for (size_t i = BlockSize; i-- > 0;) {
            block[i].pooled = true;
            pool.push_back(&block[i]);
        }
    }
    Tweener<T>* t = pool.back();
    pool.pop_back();
    Register(t);
    return t;
}

Sequence* Tweens::AcquireSequence() {
    auto& pool = SequencePool();
    Sequence* s;
    if (!pool.empty()) {
        s = pool.back();
        pool.pop_back();
    } else {
        s = new Sequence();
        Storage().emplace_back(s);
    }
    Register(s);
    return s;
}

template <class T>
Tweener<T>* Tweens::To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T endValue,
                       float duration) {
    Tweener<T>* t = Acquire<T>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->endValue = endValue;
    // A negative duration counts as 0, which finishes at the first advance after the delay.
    t->duration = std::max(0.0f, duration);
    return t;
}

// There is no object to read, so the start is fixed here instead of by a getter.
Tweener<float>* Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    Tweener<float>* t = To<float>(nullptr, std::move(onValue), to, duration);
    t->From(from, false);
    return t;
}

Tween* Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    // A tween of no length and no setter: it completes as soon as its delay has passed.
    Tweener<float>* t = To<float>(nullptr, nullptr, 0, 0);
    t->SetDelay(delay)->SetUpdate(ignoreTimeScale)->OnComplete(std::move(callback));
    return t;
}

Sequence* Tweens::NewSequence() { return AcquireSequence(); }

namespace {
// Top-level tweens that match, by index so callbacks may start new tweens meanwhile.
template <class Match, class Act>
int ForEachTop(Match match, Act act) {
    int n = 0;
    auto& a = M().active;
    // The size is read again at each step, so a matching tween started by a callback is visited
    // too.
    for (size_t i = 0; i < a.size(); ++i) {
        Tween* t = a[i];
        if (!t->IsActive() || t->IsInSequence() || !match(*t)) continue;
        act(*t);
        ++n;
    }
    return n;
}
}  // namespace

int Tweens::Kill(const Object* target, bool complete) { return Kill(static_cast<const void*>(target), complete); }

int Tweens::Kill(const void* target, bool complete) {
    // Tweens without a target store null, so a null key would otherwise match all of them.
    if (!target) return 0;
    return ForEachTop([target](Tween& t) { return t.x->target == target; }, [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::KillById(std::string_view id, bool complete) {
    return ForEachTop([id](Tween& t) { return t.x->id == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
    return ForEachTop([](Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::Complete(const Object* target) {
    const void* key = target;
    return ForEachTop([key](Tween& t) { return key && t.x->target == key && !t.complete; },
                      [](Tween& t) { t.Complete(); });
}

int Tweens::Pause(const Object* target) {
    const void* key = target;
    return ForEachTop([key](Tween& t) { return key && t.x->target == key; }, [](Tween& t) { t.Pause(); });
}

int Tweens::Play(const Object* target) {
    const void* key = target;
    return ForEachTop([key](Tween& t) { return key && t.x->target == key; }, [](Tween& t) { t.Play(); });
}

bool Tweens::IsTweening(const Object* target) {
    const void* key = target;
    // Asks for playing tweens, so a paused one does not count.
    return ForEachTop([key](Tween& t) { return key && t.x->target == key && t.IsPlaying(); }, [](Tween&) {}) > 0;
}

int Tweens::ActiveCount() {
    return ForEachTop([](Tween&) { return true; }, [](Tween&) {});
}

int Tweens::PooledCount() {
    size_t n = SequencePool().size();
#define KESH_TWEEN_POOL_SIZE(T) n += Pool<T>().size();
    KESH_TWEEN_TYPES(KESH_TWEEN_POOL_SIZE)
#undef KESH_TWEEN_POOL_SIZE
    return static_cast<int>(n);
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& a = M().active;
    // Tweens started during this pass wait for the next update.
    size_t count = a.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed afresh each time, since a callback that starts a tween may make the list move in
        // memory.
        Tween* t = a[i];
        if (t->killed || t->parent) continue;
        t->Advance(t->updateType == UpdateType::Unscaled ? unscaledDeltaTime : deltaTime);
    }
    // Killed top-level tweens go back to their pools; nested ones now belong to their sequence.
    if (!M().needsCompaction) return;
    M().needsCompaction = false;
    // Closes the gaps in place and keeps the order, so the remaining tweens update in the order
    // they were started.
    size_t kept = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        Tween* t = a[i];
        // A nested tween leaves the list without being recycled, as its sequence does that. If the
        // sequence was recycled earlier in this pass, the tween has lost its parent and only the
        // pooled flag keeps it from being returned twice.
        if (t->pooled || t->parent) continue;
        if (t->killed) {
            Recycle(t);
            continue;
        }
        a[kept++] = t;
    }
    a.resize(kept);
}

void Tweens::Clear() {
    auto& a = M().active;
    // Marks the tweens directly instead of calling Kill, so no OnKill callback runs during a
    // clear.
    for (Tween* t : a)
        if (!t->pooled) t->killed = true;
    // Only top-level tweens are recycled here; a sequence brings its nested ones along, and the
    // pooled check then passes over them.
    for (Tween* t : a)
        if (!t->pooled && !t->parent) Recycle(t);
    a.clear();
    M().needsCompaction = false;
}

// The templates are defined in this source file, so each type must be instantiated here; a type
// missing from KESH_TWEEN_TYPES would fail to link.
#define KESH_TWEEN_INSTANTIATE(T)  \
    template class Tweener<T>;     \
    template Tweener<T>* Tweens::To<T>(Tweener<T>::Getter, Tweener<T>::Setter, T, float);
KESH_TWEEN_TYPES(KESH_TWEEN_INSTANTIATE)
#undef KESH_TWEEN_INSTANTIATE

}  // namespace kesh::tweenlib
