#pragma once
// EaseTable: the 32 easing functions chosen by EaseMethod and the interpolation of tweened values
// by a factor, shared by every tweener kind above the engine. All single precision.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

// The easing functions by index; `linear` makes a tweener use its animation curve instead.
enum class EaseMethod {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
};
constexpr int EaseMethodCount = 32;

class EaseTable {
public:
    // (start, end, value) -> eased value between start and end.
    using EasingFunction = float (*)(float start, float end, float value);

    // The function of an ease index; null outside 0..31.
    static EasingFunction GetEasingFunction(EaseMethod easeType);
    static EasingFunction GetEasingFunction(int easeIndex) { return GetEasingFunction(static_cast<EaseMethod>(easeIndex)); }

    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float linear(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);

    // Angles in degrees on the 0..360 circle, the short way round.
    static float clerp(float start, float end, float value);
    // A decaying shake: 0 at value 0 and 1.
    static float punch(float amplitude, float value);

    // to·factor + from·(1 − factor), per component; the factor is not clamped.
    static float GetValueFromFactor(float from, float to, float factor);
    static double GetValueFromFactor(double from, double to, float factor);
    // Truncated toward zero.
    static int GetValueFromFactor(int from, int to, float factor);
    static Vector2 GetValueFromFactor(Vector2 from, Vector2 to, float factor);
    static Vector3 GetValueFromFactor(Vector3 from, Vector3 to, float factor);
    static Vector4 GetValueFromFactor(Vector4 from, Vector4 to, float factor);
    static Color GetValueFromFactor(Color from, Color to, float factor);
    // With alphaOnly, keeps from's red, green and blue.
    static Color GetValueFromFactor(Color from, Color to, float factor, bool alphaOnly);

    // A curve used as an ease: its value at `value`; start and end are not used.
    class EaseAnimationCurve {
    public:
        EaseAnimationCurve() = default;
        explicit EaseAnimationCurve(AnimationCurve curve) : animationCurve(std::move(curve)) {}
        float Evaluate(float start, float end, float value) const;
        AnimationCurve animationCurve;
    };
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::EaseMethod, "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic", "easeInOutCubic",
                "easeInQuart", "easeOutQuart", "easeInOutQuart", "easeInQuint", "easeOutQuint", "easeInOutQuint", "easeInSine",
                "easeOutSine", "easeInOutSine", "easeInExpo", "easeOutExpo", "easeInOutExpo", "easeInCirc", "easeOutCirc", "easeInOutCirc",
                "linear", "spring", "easeInBounce", "easeOutBounce", "easeInOutBounce", "easeInBack", "easeOutBack", "easeInOutBack",
                "easeInElastic", "easeOutElastic", "easeInOutElastic")
