/*
 * Turns a progress t, normally 0 to 1, into a value on the way from start to end, with a choice of
 * curves. The "in" forms begin slowly and the "out" forms mirror them, while the "in-out" forms
 * double t and join half of each at the midpoint. GetEasingFunction picks a curve by enum value;
 * the GetValueFromFactor overloads mix two values by a factor that is already eased. The functions
 * hold no state, and unless a curve clamps t itself, the caller must keep it in range.
 */
#include "kits/antiaddiction/AntiTweenMath.h"

#include <array>
#include <cmath>

namespace kesh {

namespace {

// With this constant the back eases swing about 10% of the range beyond an end.
constexpr float BackOvershoot = 1.70158f;
// Period of the elastic eases and of punch, and the quarter period they start from.
constexpr float ElasticPeriod = 0.3f;
// Starting a quarter period early makes ElasticWave(0) equal -1, which lets the elastic curves
// meet their end points.
constexpr float ElasticShift = ElasticPeriod / 4;

float Exp2(float power) { return std::pow(2.0f, power); }
float ElasticWave(float t) { return std::sin((t - ElasticShift) * (2 * PI) / ElasticPeriod); }

}  // namespace

float AntiTweenMath::easeInQuad(float start, float end, float t) { return start + (end - start) * t * t; }
// The product t * (t - 2) runs from 0 to -1, hence the minus sign: from 0 to 10, t = 0.5 gives
// 7.5.
float AntiTweenMath::easeOutQuad(float start, float end, float t) { return start - (end - start) * t * (t - 2); }
float AntiTweenMath::easeInOutQuad(float start, float end, float t) {
    float c = end - start, u = t * 2;
    if (u < 1) return start + c / 2 * u * u;
    // The second half restarts at u = 0 from the midpoint: t = 0.75 makes u 0.5, and the result is
    // 87.5% of the way.
    u -= 1;
    return start - c / 2 * (u * (u - 2) - 1);
}

float AntiTweenMath::easeInCubic(float start, float end, float t) { return start + (end - start) * t * t * t; }
float AntiTweenMath::easeOutCubic(float start, float end, float t) {
    // Shifting t to the range -1 to 0 lets the cube rise to 0 with a flat finish; adding 1 moves
    // it back to 0 to 1. At t = 0.5 that is -0.125 + 1 = 0.875.
    t -= 1;
    return start + (end - start) * (t * t * t + 1);
}
float AntiTweenMath::easeInOutCubic(float start, float end, float t) {
    float c = end - start, u = t * 2;
    if (u < 1) return start + c / 2 * u * u * u;
    u -= 2;
    return start + c / 2 * (u * u * u + 2);
}

float AntiTweenMath::easeInQuart(float start, float end, float t) { return start + (end - start) * t * t * t * t; }
float AntiTweenMath::easeOutQuart(float start, float end, float t) {
    // An even power of the shifted t is positive, so the signs are reversed against the cubic and
    // quintic forms: t = 0.5 gives 1 - 0.0625 = 0.9375.
    t -= 1;
    return start - (end - start) * (t * t * t * t - 1);
}
float AntiTweenMath::easeInOutQuart(float start, float end, float t) {
    float c = end - start, u = t * 2;
    if (u < 1) return start + c / 2 * u * u * u * u;
    u -= 2;
    return start - c / 2 * (u * u * u * u - 2);
}

float AntiTweenMath::easeInQuint(float start, float end, float t) { return start + (end - start) * t * t * t * t * t; }
float AntiTweenMath::easeOutQuint(float start, float end, float t) {
    t -= 1;
    return start + (end - start) * (t * t * t * t * t + 1);
}
float AntiTweenMath::easeInOutQuint(float start, float end, float t) {
    float c = end - start, u = t * 2;
    if (u < 1) return start + c / 2 * u * u * u * u * u;
    // Here u becomes -1 to 0, so the bracket runs from 1 to 2 and, halved, covers the upper half
    // of the range.
    u -= 2;
    return start + c / 2 * (u * u * u * u * u + 2);
}

float AntiTweenMath::easeInSine(float start, float end, float t) {
    float c = end - start;
    // A quarter cosine falls from 1 to 0, so the share subtracted from the end shrinks from all of
    // c to none.
    return start + c - c * std::cos(t * (PI / 2));
}
float AntiTweenMath::easeOutSine(float start, float end, float t) { return start + (end - start) * std::sin(t * (PI / 2)); }
float AntiTweenMath::easeInOutSine(float start, float end, float t) { return start - (end - start) / 2 * (std::cos(PI * t) - 1); }

// The power of two never reaches 0: at t = 0 the result lies 1/1024 of the range past start, while
// t = 1 gives the end itself.
float AntiTweenMath::easeInExpo(float start, float end, float t) { return start + (end - start) * Exp2(10 * (t - 1)); }
float AntiTweenMath::easeOutExpo(float start, float end, float t) { return start + (end - start) * (1 - Exp2(-10 * t)); }
float AntiTweenMath::easeInOutExpo(float start, float end, float t) {
    float c = end - start, u = t * 2 - 1;
    // Both branches give the midpoint at u = 0, so the curve has no jump there.
    if (t * 2 < 1) return start + c / 2 * Exp2(10 * u);
    return start + c / 2 * (2 - Exp2(-10 * u));
}

// The root needs t between -1 and 1; outside that it yields NaN, unlike the polynomial eases,
// which simply run on. At t = 0.6 the root is 0.8 and the value is 20% of the way.
float AntiTweenMath::easeInCirc(float start, float end, float t) { return start - (end - start) * (std::sqrt(1 - t * t) - 1); }
float AntiTweenMath::easeOutCirc(float start, float end, float t) {
    t -= 1;
    return start + (end - start) * std::sqrt(1 - t * t);
}
float AntiTweenMath::easeInOutCirc(float start, float end, float t) {
    float c = end - start, u = t * 2;
    if (u < 1) return start - c / 2 * (std::sqrt(1 - u * u) - 1);
    u -= 2;
    return start + c / 2 * (std::sqrt(1 - u * u) + 1);
}

// Clamped, so an out-of-range t stops at start or end.
float AntiTweenMath::linear(float start, float end, float t) { return start + (end - start) * Mathf::Clamp01(t); }

float AntiTweenMath::spring(float start, float end, float t) {
    // The clamp also protects the power below: a negative rest with a fractional exponent would be
    // NaN.
    t = Mathf::Clamp01(t);
    float rest = 1 - t;
    float wobble = std::pow(rest, 2.2f) * std::sin(PI * t * (0.2f + 2.5f * t * t * t));
    // The rest factor enlarges the early motion and fades to nothing, as the wobble does, so t = 1
    // lands on end.
    return start + (end - start) * (1 + 1.2f * rest) * (t + wobble);
}

// Since k is d squared, the first arc reaches the end at t = 1 / d. Each later arc is centred on
// its own t and dips to 0.75, 0.9375 and 0.984375 of the range, so gaps to the end shrink by a
// factor of four. The branches must be tested in rising order of t.
float AntiTweenMath::easeOutBounce(float start, float end, float t) {
    // Four arcs of one parabola, each lower than the one before.
    constexpr float k = 7.5625f, d = 2.75f;
    float c = end - start;
    if (t < 1 / d) return start + c * k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return start + c * (k * t * t + 0.75f);
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return start + c * (k * t * t + 0.9375f);
    }
    t -= 2.625f / d;
    return start + c * (k * t * t + 0.984375f);
}
float AntiTweenMath::easeInBounce(float start, float end, float t) {
    float c = end - start;
    // The out curve run backwards and measured from the far end; passing 0 and c keeps start from
    // being counted twice.
    return start + c - easeOutBounce(0, c, 1 - t);
}
float AntiTweenMath::easeInOutBounce(float start, float end, float t) {
    float c = end - start;
    // The first half plays the "in" bounce at double speed and half height; the second plays the
    // "out" bounce from the midpoint.
    if (t < 0.5f) return start + (c - easeOutBounce(0, c, 1 - t * 2)) * 0.5f;
    return start + easeOutBounce(0, c, t * 2 - 1) * 0.5f + c * 0.5f;
}

float AntiTweenMath::easeInBack(float start, float end, float t) {
    constexpr float s = BackOvershoot;
    // The bracket is negative while t is below s / (s + 1), about 0.63, which pulls the value
    // behind start first.
    return start + (end - start) * t * t * ((s + 1) * t - s);
}
float AntiTweenMath::easeOutBack(float start, float end, float t) {
    constexpr float s = BackOvershoot;
    t -= 1;
    return start + (end - start) * (t * t * ((s + 1) * t + s) + 1);
}
float AntiTweenMath::easeInOutBack(float start, float end, float t) {
    // Each half covers only half the range, so the constant is enlarged to keep the swing near 10%
    // of the full range.
    constexpr float s = BackOvershoot * 1.525f;
    float c = end - start, u = t * 2;
    if (u < 1) return start + c / 2 * (u * u * ((s + 1) * u - s));
    u -= 2;
    return start + c / 2 * (u * u * ((s + 1) * u + s) + 2);
}

float AntiTweenMath::easeInElastic(float start, float end, float t) {
    float c = end - start;
    if (t == 0) return start;
    // The ends return early because the wave is not zero there: at t = 0 the formula would be off
    // by about 0.0005 of the range.
    if (t == 1) return start + c;
    return start - c * Exp2(10 * (t - 1)) * ElasticWave(t - 1);
}
float AntiTweenMath::easeOutElastic(float start, float end, float t) {
    float c = end - start;
    if (t == 0) return start;
    if (t == 1) return start + c;
    return start + c * Exp2(-10 * t) * ElasticWave(t) + c;
}
float AntiTweenMath::easeInOutElastic(float start, float end, float t) {
    float c = end - start;
    if (t == 0) return start;
    if (t * 2 == 2) return start + c;
    float u = t * 2 - 1;
    // The swing grows up to the midpoint and decays after it. At u = 0 the wave is -1, so both
    // formulas give start + c / 2.
    if (t * 2 < 1) return start - c / 2 * Exp2(10 * u) * ElasticWave(u);
    return start + c / 2 * Exp2(-10 * u) * ElasticWave(u) + c;
}

// Gives a decaying swing around 0, to be added to a resting value, and not a point between two
// values. An amplitude of 10 peaks near 5.9 at value 0.075, and both ends return exactly 0.
float AntiTweenMath::punch(float amplitude, float value) {
    if (value == 0 || value == 1) return 0;
    return amplitude * Exp2(-10 * value) * std::sin(value * (2 * PI) / ElasticPeriod);
}

// Mixes angles in degrees along the shorter way round. From 350 to 10 the span is -340, so it adds
// 20 * value and passes 360 halfway. The result is not wrapped, so that case ends at 370.
float AntiTweenMath::clerp(float start, float end, float value) {
    float span = end - start;
    if (span < -180) return start + (360 - start + end) * value;
    if (span > 180) return start - (360 - end + start) * value;
    return start + span * value;
}

AntiTweenMath::EasingFunction AntiTweenMath::GetEasingFunction(AntiEaseMethod method) {
    // In AntiEaseMethod order.
    static constexpr std::array<EasingFunction, AntiEaseMethodCount> table{
        easeInQuad,     easeOutQuad,     easeInOutQuad, easeInCubic,    easeOutCubic,  easeInOutCubic, easeInQuart,    easeOutQuart,
        easeInOutQuart, easeInQuint,     easeOutQuint,  easeInOutQuint, easeInSine,    easeOutSine,    easeInOutSine,  easeInExpo,
        easeOutExpo,    easeInOutExpo,   easeInCirc,    easeOutCirc,    easeInOutCirc, linear,         spring,         easeInBounce,
        easeOutBounce,  easeInOutBounce, easeInBack,    easeOutBack,    easeInOutBack, easeInElastic,  easeOutElastic, easeInOutElastic};
    int index = static_cast<int>(method);
    // A method outside the enum's range gives a null function, which the caller must check before
    // calling.
    return index >= 0 && index < AntiEaseMethodCount ? table[static_cast<size_t>(index)] : nullptr;
}

// The factor is not clamped, so overshooting eases pass beyond either value.
float AntiTweenMath::GetValueFromFactor(float from, float to, float f) { return to * f + from * (1 - f); }
double AntiTweenMath::GetValueFromFactor(double from, double to, float f) { return to * f + from * (1.0 - f); }
int AntiTweenMath::GetValueFromFactor(int from, int to, float f) {
    // The cast drops the fraction towards zero: 0 to 5 at 0.5 gives 2. Integers beyond 2^24 may
    // lose precision on the way through float.
    return static_cast<int>(GetValueFromFactor(static_cast<float>(from), static_cast<float>(to), f));
}
Vector2 AntiTweenMath::GetValueFromFactor(Vector2 from, Vector2 to, float f) { return to * f + from * (1 - f); }
Vector3 AntiTweenMath::GetValueFromFactor(Vector3 from, Vector3 to, float f) { return to * f + from * (1 - f); }
Vector4 AntiTweenMath::GetValueFromFactor(Vector4 from, Vector4 to, float f) {
    return {GetValueFromFactor(from.x, to.x, f), GetValueFromFactor(from.y, to.y, f), GetValueFromFactor(from.z, to.z, f),
            GetValueFromFactor(from.w, to.w, f)};
}
Color AntiTweenMath::GetValueFromFactor(Color from, Color to, float f) {
    return {GetValueFromFactor(from.r, to.r, f), GetValueFromFactor(from.g, to.g, f), GetValueFromFactor(from.b, to.b, f),
            GetValueFromFactor(from.a, to.a, f)};
}
Color AntiTweenMath::GetValueFromFactor(Color from, Color to, float f, bool alphaOnly) {
    if (!alphaOnly) return GetValueFromFactor(from, to, f);
    // Red, green and blue stay those of `from`, whatever the factor.
    Color mixed = from;
    mixed.a = GetValueFromFactor(from.a, to.a, f);
    return mixed;
}

// The curve's output is returned as it is; the start and end arguments play no part.
float AntiTweenMath::EaseAnimationCurve::Evaluate(float, float, float value) const { return curve.Evaluate(value); }

}  // namespace kesh
