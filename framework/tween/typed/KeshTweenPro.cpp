/*
 * Creates typed tweeners on a game object and applies control calls to those it already has.
 * Punches and shakes are worked out in full beforehand as a list of points with matching times;
 * the points go to To, and the times are put into the options of the tweener it returns. The
 * control calls share ForEach, which runs one action over a snapshot of handles taken at the
 * start. A failed creation comes back as null and leaves no options to set.
 */
#include "framework/tween/typed/KeshTweenPro.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"
#include "framework/core/util/KeshTool.h"

namespace kesh::KeshGame::Tween {

namespace {

// Shortens without turning: (3, 4, 0) has length 5, so a limit of 2 scales it by 0.4 to (1.2, 1.6,
// 0). The test for length above zero keeps a zero vector out of the division when the limit is
// negative.
Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float length = v.Magnitude();
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

// Entries (i + 1)/n (growing) or 1/n (even), scaled so that they sum to the duration.
std::vector<float> PointDurations(float duration, int n, bool growing) {
    // n must be positive. With duration 1 and n = 4, growing entries start as 0.25, 0.5, 0.75 and
    // 1, sum to 2.5, and are scaled by 0.4 to 0.1, 0.2, 0.3 and 0.4.
    std::vector<float> durations(static_cast<size_t>(n));
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        durations[static_cast<size_t>(i)] = growing ? static_cast<float>(i + 1) / n * duration : duration / n;
        sum += durations[static_cast<size_t>(i)];
    }
    // A duration of zero makes the sum zero, and the division would turn the entries into NaN.
    if (sum > 0)
        for (float& d : durations) d *= duration / sum;
    return durations;
}

// Limits one axis of v: when the vector is longer than `limit`, that axis is scaled by limit/length.
void LimitAxis(Vector3& v, float& axis, float limit) {
    // axis has to refer to a component of v, so a call changes the length that the next call
    // measures. For (3, 4, 0) and a limit of 2.5, x becomes 2.5 * 3 / 5 = 1.5.
    float length = v.Magnitude();
    if (length > limit && length > 0) axis = limit * axis / length;
}

// Snapshot of the typed tweeners as handles: a verb may run callbacks that destroy others.
std::vector<Ptr<KeshTweener>> Handles(GameObject* target) {
    std::vector<Ptr<KeshTweener>> out;
    for (KeshTweener* tweener : KeshTweenPro::GetValidTweeners(target)) out.emplace_back(tweener);
    return out;
}

// The handle is tested just before its turn, not when the snapshot is taken, because an earlier
// verb may have destroyed that tweener.
template <class Verb>
void ForEach(GameObject* target, Verb verb) {
    for (const Ptr<KeshTweener>& tweener : Handles(target))
        if (tweener && !tweener->IsDestroyPending()) verb(*tweener);
}

}  // namespace

ColorTweener* KeshTweenPro::To(GameObject* target, float duration, Color fromValue, float toValue, DOSetter<Color> doSetter,
                               TweenClassType classType) {
    // Start and end differ in alpha alone, so red, green and blue hold still while the general
    // colour tween runs.
    Color toColour = fromValue;
    toColour.a = toValue;
    return To(target, duration, fromValue, toColour, std::move(doSetter), classType);
}

BezierTweener* KeshTweenPro::BezierTo(GameObject* target, float duration, Vector3 fromValue, Vector3 middle1, Vector3 middle2,
                                      Vector3 toValue, DOSetter<Vector3> doSetter, TweenClassType classType) {
    BezierTweener* tweener =
        CreateTweener<BezierTweener>(target, duration, fromValue, toValue, std::move(doSetter), BezierPlugin::Shared(), classType);
    if (!tweener) return nullptr;
    tweener->plugOptions.middle1 = middle1;
    tweener->plugOptions.middle2 = middle2;
    return tweener;
}

// Swings between the direction and its opposite with a shrinking limit. With a direction of length
// 1, vibrato 5 and elasticity 0.5, the lengths are 1, 0.4 backwards, 0.6 forwards, 0.2 backwards
// and 0.
KeshTweenPro::Path KeshTweenPro::PunchPath(float duration, Vector3 direction, int vibrato, float elasticity) {
    elasticity = Mathf::Clamp01(elasticity);
    // At least two points, so that the first can be the full direction and the last zero.
    int n = std::max(vibrato, 2);
    Path path{std::vector<Vector3>(static_cast<size_t>(n)), PointDurations(duration, n, true)};
    float strength = direction.Magnitude();
    float decay = strength / n;
    for (int i = 0; i < n; ++i) {
        Vector3& point = path.points[static_cast<size_t>(i)];
        if (i == 0)
            point = direction;
        else if (i == n - 1)
            point = Vector3::zero();
        else if (i % 2 == 1)
            point = ClampMagnitude(-direction, elasticity * strength);
        else
            point = ClampMagnitude(direction, strength);
        // Also runs after the first point, so the second already has a reduced limit.
        strength -= decay;
    }
    return path;
}

KeshTweenPro::Path KeshTweenPro::ShakePath(float duration, Vector3 strength, int vibrato, float randomness, bool ignoreZAxis,
                                           bool vectorBased, bool fadeOut) {
    // m is the current radius. Without vectorBased, strength.x alone sets it and the other
    // components are ignored.
    float m = vectorBased ? strength.Magnitude() : strength.x;
    int n = std::max(vibrato, 2);
    float decay = m / n;
    // With fadeOut the later, smaller points get longer times; otherwise the times are even.
    Path path{std::vector<Vector3>(static_cast<size_t>(n)), PointDurations(duration, n, fadeOut)};
    Random& random = Random::Shared();
    float angle = random.Range(0.0f, 360.0f);
    const Vector3 up{0, 1, 0};
    for (int i = 0; i < n - 1; ++i) {
        // Turns to the opposite side, give or take randomness degrees; zero randomness would shake
        // along one line in the angle's plane.
        if (i > 0) angle = angle - 180 + random.Range(-randomness, randomness);
        Vector3 offset = KeshTool::Vector3FromAngle(angle, m);
        if (vectorBased) {
            offset = Quaternion::AngleAxis(random.Range(-randomness, randomness), up) * offset;
            LimitAxis(offset, offset.x, strength.x);
            LimitAxis(offset, offset.y, strength.y);
            LimitAxis(offset, offset.z, strength.z);
            if (fadeOut) m -= decay;
            // strength shrinks along with the radius, so the three axis limits of the next point
            // fade too. Without fadeOut, m stays at the original length and nothing is shortened.
            strength = ClampMagnitude(strength, m);
        } else {
            if (!ignoreZAxis) offset = Quaternion::AngleAxis(random.Range(-randomness, randomness), up) * offset;
            // Strength 1, vibrato 10 and fadeOut give radii 1, 0.9 and so on down to 0.2 for the
            // ninth point; the tenth is set to zero after the loop.
            if (fadeOut) m -= decay;
        }
        path.points[static_cast<size_t>(i)] = offset;
    }
    path.points.back() = Vector3::zero();
    return path;
}

Vector3ArrayTweener* KeshTweenPro::Punch(GameObject* target, float duration, Vector3 fromValue, DOSetter<Vector3> doSetter,
                                         TweenClassType classType, Vector3 direction, int vibrato, float elasticity) {
    Path path = PunchPath(duration, direction, vibrato, elasticity);
    Vector3ArrayTweener* tweener = To(target, duration, fromValue, std::move(path.points), std::move(doSetter), classType);
    // Moving the points out of path leaves its durations intact, so they can still be handed over
    // here.
    if (tweener) tweener->plugOptions.durations = std::move(path.durations);
    return tweener;
}

Vector3ArrayTweener* KeshTweenPro::Shake(GameObject* target, float duration, Vector3 fromValue, DOSetter<Vector3> doSetter,
                                         TweenClassType classType, Vector3 strength, int vibrato, float randomness, bool ignoreZAxis,
                                         bool vectorBased, bool fadeOut) {
    Path path = ShakePath(duration, strength, vibrato, randomness, ignoreZAxis, vectorBased, fadeOut);
    Vector3ArrayTweener* tweener = To(target, duration, fromValue, std::move(path.points), std::move(doSetter), classType);
    if (tweener) tweener->plugOptions.durations = std::move(path.durations);
    return tweener;
}

void KeshTweenPro::Kill(GameObject* target) {
    ForEach(target, [](KeshTweener& t) { t.Kill(); });
}
void KeshTweenPro::Flip(GameObject* target) {
    ForEach(target, [](KeshTweener& t) { t.Toggle(); });
}
void KeshTweenPro::Stop(GameObject* target, bool resetToBegining) {
    ForEach(target, [resetToBegining](KeshTweener& t) { t.Stop(resetToBegining); });
}
void KeshTweenPro::Pause(GameObject* target) {
    ForEach(target, [](KeshTweener& t) { t.Pause(); });
}
void KeshTweenPro::UnPause(GameObject* target) {
    ForEach(target, [](KeshTweener& t) { t.UnPause(); });
}
void KeshTweenPro::TogglePause(GameObject* target) {
    ForEach(target, [](KeshTweener& t) { t.TogglePause(); });
}
void KeshTweenPro::Play(GameObject* target) {
    ForEach(target, [](KeshTweener& t) { t.Play(); });
}
void KeshTweenPro::Restart(GameObject* target) {
    ForEach(target, [](KeshTweener& t) { t.Replay(); });
}
void KeshTweenPro::TogglePlay(GameObject* target) {
    ForEach(target, [](KeshTweener& t) { t.TogglePlay(); });
}
// The factor is passed on as given, with no clamping at this level.
void KeshTweenPro::Goto(GameObject* target, float factor) {
    ForEach(target, [factor](KeshTweener& t) { t.SetUpFactor(factor); });
}

// A null target gives an empty list. The pointers are plain ones, so they should not be kept
// across calls that may destroy tweeners.
std::vector<KeshTweener*> KeshTweenPro::GetTweeners(GameObject* target, int tweenGroup) {
    std::vector<KeshTweener*> out;
    if (!target) return out;
    for (KeshTweener* tweener : target->GetComponents<KeshTweener>())
        if (tweener->tweenGroup == tweenGroup && !tweener->IsDestroyPending()) out.push_back(tweener);
    return out;
}

std::vector<KeshTweener*> KeshTweenPro::GetTweeners(GameObject* target) {
    std::vector<KeshTweener*> out;
    if (!target) return out;
    for (KeshTweener* tweener : target->GetComponents<KeshTweener>())
        if (!tweener->IsDestroyPending()) out.push_back(tweener);
    return out;
}

}  // namespace kesh::KeshGame::Tween
