#pragma once
// AntiTweenMath: the easing functions of the kit's tweens, chosen by AntiEaseMethod, and the
// linear mixes of tweened values. Single precision throughout.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

// `linear` makes a tween use its animation curve instead of a function.
enum class AntiEaseMethod {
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
constexpr int AntiEaseMethodCount = 32;

class AntiTweenMath {
public:
    // (start, end, value) -> the eased value between start and end.
    using EasingFunction = float (*)(float start, float end, float value);

    // None outside 0..31.
    static EasingFunction GetEasingFunction(AntiEaseMethod method);
    static EasingFunction GetEasingFunction(int method) { return GetEasingFunction(static_cast<AntiEaseMethod>(method)); }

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

    // A decaying shake, 0 at value 0 and 1.
    static float punch(float amplitude, float value);
    // Degrees on the 0..360 circle, the short way round.
    static float clerp(float start, float end, float value);

    // to·f + from·(1 − f), per component; f is not clamped.
    static float GetValueFromFactor(float from, float to, float f);
    static double GetValueFromFactor(double from, double to, float f);
    // Cut toward zero.
    static int GetValueFromFactor(int from, int to, float f);
    static Vector2 GetValueFromFactor(Vector2 from, Vector2 to, float f);
    static Vector3 GetValueFromFactor(Vector3 from, Vector3 to, float f);
    static Vector4 GetValueFromFactor(Vector4 from, Vector4 to, float f);
    static Color GetValueFromFactor(Color from, Color to, float f);
    // With alphaOnly, from's red, green and blue with the alpha mixed.
    static Color GetValueFromFactor(Color from, Color to, float f, bool alphaOnly);

    // A curve used as an ease: its value at `value`; start and end are not used.
    class EaseAnimationCurve {
    public:
        EaseAnimationCurve() = default;
        explicit EaseAnimationCurve(AnimationCurve c) : curve(std::move(c)) {}
        float Evaluate(float start, float end, float value) const;
        AnimationCurve curve;
    };
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::AntiEaseMethod, "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic", "easeInOutCubic",
                "easeInQuart", "easeOutQuart", "easeInOutQuart", "easeInQuint", "easeOutQuint", "easeInOutQuint", "easeInSine",
                "easeOutSine", "easeInOutSine", "easeInExpo", "easeOutExpo", "easeInOutExpo", "easeInCirc", "easeOutCirc", "easeInOutCirc",
                "linear", "spring", "easeInBounce", "easeOutBounce", "easeInOutBounce", "easeInBack", "easeOutBack", "easeInOutBack",
                "easeInElastic", "easeOutElastic", "easeInOutElastic")
