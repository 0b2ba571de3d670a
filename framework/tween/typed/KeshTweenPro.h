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

class KeshTweenPro {
public:
    static constexpr int Default_Tween_Group = std::numeric_limits<int>::min();

    KeshTweenPro() = default;

    // Each returns the tweener, started on the target with the values and setter set, or none
    // (with an error logged) when no tweener could be added.
    static FloatTweener* To(GameObject* target, float duration, float fromValue, float toValue, DOSetter<float> doSetter,
                            TweenClassType classType);
    static IntTweener* To(GameObject* target, float duration, int fromValue, int toValue, DOSetter<int> doSetter, TweenClassType classType);
    static DoubleTweener* To(GameObject* target, float duration, double fromValue, double toValue, DOSetter<double> doSetter,
                             TweenClassType classType);
    static Vector2Tweener* To(GameObject* target, float duration, Vector2 fromValue, Vector2 toValue, DOSetter<Vector2> doSetter,
                              TweenClassType classType);
    static Vector3Tweener* To(GameObject* target, float duration, Vector3 fromValue, Vector3 toValue, DOSetter<Vector3> doSetter,
                              TweenClassType classType);
    static Vector4Tweener* To(GameObject* target, float duration, Vector4 fromValue, Vector4 toValue, DOSetter<Vector4> doSetter,
                              TweenClassType classType);
    static ColorTweener* To(GameObject* target, float duration, Color fromValue, Color toValue, DOSetter<Color> doSetter,
                            TweenClassType classType);
    static Color2Tweener* To(GameObject* target, float duration, Color2 fromValue, Color2 toValue, DOSetter<Color2> doSetter,
                             TweenClassType classType);
    static QuaternionTweener* To(GameObject* target, float duration, Quaternion fromValue, Quaternion toValue,
                                 DOSetter<Quaternion> doSetter, TweenClassType classType);
    static RectTweener* To(GameObject* target, float duration, Rect fromValue, Rect toValue, DOSetter<Rect> doSetter,
                           TweenClassType classType);
    // To the colour with fromValue's red, green and blue and alpha toValue.
    static ColorTweener* To(GameObject* target, float duration, Color fromValue, float toValue, DOSetter<Color> doSetter,
                            TweenClassType classType);
    // Along points that are offsets from fromValue, each taking an equal share of the tween.
    static Vector3ArrayTweener* To(GameObject* target, float duration, Vector3 fromValue, std::vector<Vector3> endValue,
                                   DOSetter<Vector3> doSetter, TweenClassType classType);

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

}  // namespace kesh::KeshGame::Tween
