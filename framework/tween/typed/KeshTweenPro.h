#pragma once
// KeshTweenPro: the factory of typed tweeners and the control panel for them. `To` starts a tween
// of any value type on a scene object through a setter, in a value slot; BezierTo, Punch and
// Shake build the 3D-vector paths; the control verbs act on every typed tweener of one object.
// Every tweener it makes belongs to Default_Tween_Group, apart from component tweens (group 0)
// and the motions' groups, which therefore never drive it.

#include <limits>
#include <vector>

#include "framework/tween/typed/TweenerCore.h"

namespace kesh::KeshGame::Tween {

// The `To` of one typed tweener whose plugin alone tells it apart from the others: an ordinary
// function of the tweener's value types, so that arguments convert as for any overload. It
// returns the tweener, started on the target with the values and setter set, or none (with an
// error logged) when no tweener could be added.
template <class Tweener>
struct TypedTo {
    using Start = decltype(Tweener::startValue);
    using End = decltype(Tweener::endValue);
    static Tweener* To(GameObject* target, float duration, Start fromValue, End toValue, DOSetter<Start> doSetter,
                       TweenClassType classType);
};
template <class... Tweeners>
struct TypedToSet : TypedTo<Tweeners>... {
    using TypedTo<Tweeners>::To...;
};
using KeshTweenProTo = TypedToSet<FloatTweener, IntTweener, DoubleTweener, Vector2Tweener, Vector3Tweener, Vector4Tweener, ColorTweener,
                                  Color2Tweener, QuaternionTweener, RectTweener, Vector3ArrayTweener>;

class KeshTweenPro : public KeshTweenProTo {
public:
    static constexpr int Default_Tween_Group = std::numeric_limits<int>::min();

    KeshTweenPro() = default;

    // One per typed tweener (TypedTo), and the one below.
    using KeshTweenProTo::To;
    // To the colour with fromValue's red, green and blue and alpha toValue.
    static ColorTweener* To(GameObject* target, float duration, Color fromValue, float toValue, DOSetter<Color> doSetter,
                            TweenClassType classType);

    // The cubic curve from fromValue to toValue; middle1 is the start's handle, middle2 the end's,
    // each relative to its own point.
    static BezierTweener* BezierTo(GameObject* target, float duration, Vector3 fromValue, Vector3 middle1, Vector3 middle2, Vector3 toValue,
                                   DOSetter<Vector3> doSetter, TweenClassType classType);
    // An oscillation along `direction` that dies out; vibrato is the number of points (at least
    // 2), elasticity (0..1) how far each swing goes back.
    static Vector3ArrayTweener* Punch(GameObject* target, float duration, Vector3 fromValue, DOSetter<Vector3> doSetter,
                                      TweenClassType classType, Vector3 direction, int vibrato, float elasticity);
    // A random jitter around fromValue from the shared random generator; randomness in degrees.
    static Vector3ArrayTweener* Shake(GameObject* target, float duration, Vector3 fromValue, DOSetter<Vector3> doSetter,
                                      TweenClassType classType, Vector3 strength, int vibrato, float randomness, bool ignoreZAxis,
                                      bool vectorBased, bool fadeOut);

    // The common step of the creating calls: the tweener of that type driving the slot on the
    // target (or a new one), reset and enabled, with values, setter, group and plugin set.
    template <class Tweener>
    static Tweener* CreateTweener(GameObject* target, float duration, decltype(Tweener::startValue) fromValue,
                                  decltype(Tweener::endValue) endValue, DOSetter<decltype(Tweener::startValue)> doSetter,
                                  typename Tweener::Plugin& plugin, TweenClassType classType) {
        Tweener* tweener = Tweener::Begin(target, duration, classType);
        if (!tweener) return nullptr;
        tweener->startValue = std::move(fromValue);
        tweener->endValue = std::move(endValue);
        tweener->setter = std::move(doSetter);
        tweener->tweenGroup = Default_Tween_Group;
        tweener->tweenPlugin = &plugin;
        return tweener;
    }

    // Control verbs: each acts on the target's typed tweeners (GetValidTweeners), in component
    // order; an object without any is left alone.
    static void Kill(GameObject* target);
    static void Flip(GameObject* target);
    static void Stop(GameObject* target) { Stop(target, false); }
    static void Stop(GameObject* target, bool resetToBegining);
    static void Pause(GameObject* target);
    static void UnPause(GameObject* target);
    static void TogglePause(GameObject* target);
    static void Play(GameObject* target);
    static void Restart(GameObject* target);
    static void TogglePlay(GameObject* target);
    // Clamped to 0..1 and applied without playing; enabled, disabled and paused tweeners alike.
    static void Goto(GameObject* target, float factor);

    // New lists of the target's own tweeners (not its children's), skipping destroyed ones.
    static std::vector<KeshTweener*> GetTweeners(GameObject* target, int tweenGroup);
    static std::vector<KeshTweener*> GetTweeners(GameObject* target);
    static std::vector<KeshTweener*> GetValidTweeners(GameObject* target) { return GetTweeners(target, Default_Tween_Group); }

    // The points and per-point durations of the paths, worked out at the call.
    struct Path {
        std::vector<Vector3> points;
        std::vector<float> durations;
    };
    static Path PunchPath(float duration, Vector3 direction, int vibrato, float elasticity);
    static Path ShakePath(float duration, Vector3 strength, int vibrato, float randomness, bool ignoreZAxis, bool vectorBased,
                          bool fadeOut);
};

template <class Tweener>
Tweener* TypedTo<Tweener>::To(GameObject* target, float duration, Start fromValue, End toValue, DOSetter<Start> doSetter,
                              TweenClassType classType) {
    return KeshTweenPro::CreateTweener<Tweener>(target, duration, std::move(fromValue), std::move(toValue), std::move(doSetter),
                                                Tweener::SharedPlugin::Shared(), classType);
}

}  // namespace kesh::KeshGame::Tween
