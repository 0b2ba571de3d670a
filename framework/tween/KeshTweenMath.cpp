#include "framework/tween/KeshTweenMath.h"

#include <array>
#include <cmath>

namespace kesh {

namespace {

// The single-precision constants of the easing formulas.
constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticShift = ElasticPeriod / 4;  // 0.075

// Transcendentals are taken in double and rounded back to float.
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float Sqrt(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }
float Pow(float x, float p) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(p))); }
float Clamp01(float x) { return x < 0 ? 0.f : (x > 1 ? 1.f : x); }

}  // namespace

float KeshTweenMath::easeInQuad(float start, float end, float value) {
    float c = end - start;
    return c * value * value + start;
}

float KeshTweenMath::easeOutQuad(float start, float end, float value) {
    float c = end - start;
    return -c * value * (value - 2) + start;
}

float KeshTweenMath::easeInOutQuad(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * u * u + start;
    u -= 1;
    return -c * 0.5f * (u * (u - 2) - 1) + start;
}

float KeshTweenMath::easeInCubic(float start, float end, float value) {
    float c = end - start;
    return c * value * value * value + start;
}

float KeshTweenMath::easeOutCubic(float start, float end, float value) {
    float c = end - start;
    float u = value - 1;
    return c * (u * u * u + 1) + start;
}

float KeshTweenMath::easeInOutCubic(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * u * u * u + start;
    u -= 2;
    return c * 0.5f * (u * u * u + 2) + start;
}

float KeshTweenMath::easeInQuart(float start, float end, float value) {
    float c = end - start;
    return c * value * value * value * value + start;
}

float KeshTweenMath::easeOutQuart(float start, float end, float value) {
    float c = end - start;
    float u = value - 1;
    return -c * (u * u * u * u - 1) + start;
}

float KeshTweenMath::easeInOutQuart(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * u * u * u * u + start;
    u -= 2;
    return -c * 0.5f * (u * u * u * u - 2) + start;
}

float KeshTweenMath::easeInQuint(float start, float end, float value) {
    float c = end - start;
    return c * value * value * value * value * value + start;
}

float KeshTweenMath::easeOutQuint(float start, float end, float value) {
    float c = end - start;
    float u = value - 1;
    return c * (u * u * u * u * u + 1) + start;
}

float KeshTweenMath::easeInOutQuint(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * u * u * u * u * u + start;
    u -= 2;
    return c * 0.5f * (u * u * u * u * u + 2) + start;
}

float KeshTweenMath::easeInSine(float start, float end, float value) {
    float c = end - start;
    return -c * Cos(value * HalfPi) + c + start;
}

float KeshTweenMath::easeOutSine(float start, float end, float value) {
    float c = end - start;
    return c * Sin(value * HalfPi) + start;
}

float KeshTweenMath::easeInOutSine(float start, float end, float value) {
    float c = end - start;
    return -c * 0.5f * (Cos(Pi * value) - 1) + start;
}

float KeshTweenMath::easeInExpo(float start, float end, float value) {
    float c = end - start;
    return c * Pow(2, 10 * (value - 1)) + start;
}

float KeshTweenMath::easeOutExpo(float start, float end, float value) {
    float c = end - start;
    return c * (-Pow(2, -10 * value) + 1) + start;
}

float KeshTweenMath::easeInOutExpo(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * Pow(2, 10 * (u - 1)) + start;
    u -= 1;
    return c * 0.5f * (-Pow(2, -10 * u) + 2) + start;
}

float KeshTweenMath::easeInCirc(float start, float end, float value) {
    float c = end - start;
    return -c * (Sqrt(1 - value * value) - 1) + start;
}

float KeshTweenMath::easeOutCirc(float start, float end, float value) {
    float c = end - start;
    float u = value - 1;
    return c * Sqrt(1 - u * u) + start;
}

float KeshTweenMath::easeInOutCirc(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return -c * 0.5f * (Sqrt(1 - u * u) - 1) + start;
    u -= 2;
    return c * 0.5f * (Sqrt(1 - u * u) + 1) + start;
}

float KeshTweenMath::linear(float start, float end, float value) { return (end - start) * Clamp01(value) + start; }

float KeshTweenMath::spring(float start, float end, float value) {
    float c = end - start;
    float s = Clamp01(value);
    float shaped = (Sin(s * Pi * (0.2f + 2.5f * s * s * s)) * Pow(1 - s, 2.2f) + s) * (1 + 1.2f * (1 - s));
    return shaped * c + start;
}

float KeshTweenMath::easeInBounce(float start, float end, float value) {
    float c = end - start;
    return c - easeOutBounce(0, c, 1 - value) + start;
}

float KeshTweenMath::easeOutBounce(float start, float end, float value) {
    float c = end - start;
    if (value < 1 / 2.75f) return c * (7.5625f * value * value) + start;
    if (value < 2 / 2.75f) {
        float u = value - 1.5f / 2.75f;
        return c * (7.5625f * u * u + 0.75f) + start;
    }
    // This one threshold is compared in double precision.
    if (static_cast<double>(value) < 2.5 / 2.75) {
        float u = value - 2.25f / 2.75f;
        return c * (7.5625f * u * u + 0.9375f) + start;
    }
    float u = value - 2.625f / 2.75f;
    return c * (7.5625f * u * u + 0.984375f) + start;
}

float KeshTweenMath::easeInOutBounce(float start, float end, float value) {
    float c = end - start;
    if (value < 0.5f) return (c - easeOutBounce(0, c, 1 - value * 2)) * 0.5f + start;
    return easeOutBounce(0, c, value * 2 - 1) * 0.5f + c * 0.5f + start;
}

float KeshTweenMath::easeInBack(float start, float end, float value) {
    float c = end - start;
    float s = BackOvershoot;
    return c * value * value * ((s + 1) * value - s) + start;
}

float KeshTweenMath::easeOutBack(float start, float end, float value) {
    float c = end - start;
    float s = BackOvershoot;
    float u = value - 1;
    return c * (u * u * ((s + 1) * u + s) + 1) + start;
}

float KeshTweenMath::easeInOutBack(float start, float end, float value) {
    float c = end - start;
    float s = BackOvershoot * 1.525f;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * (u * u * ((s + 1) * u - s)) + start;
    u -= 2;
    return c * 0.5f * (u * u * ((s + 1) * u + s) + 2) + start;
}

// The elastic eases use period 0.3, shift 0.075 and amplitude c in all three forms.
float KeshTweenMath::easeInElastic(float start, float end, float value) {
    float c = end - start;
    if (value == 0) return start;
    if (value == 1) return start + c;
    float u = value - 1;
    return -(c * Pow(2, 10 * u) * Sin((u - ElasticShift) * TwoPi / ElasticPeriod)) + start;
}

float KeshTweenMath::easeOutElastic(float start, float end, float value) {
    float c = end - start;
    if (value == 0) return start;
    if (value == 1) return start + c;
    return c * Pow(2, -10 * value) * Sin((value - ElasticShift) * TwoPi / ElasticPeriod) + c + start;
}

float KeshTweenMath::easeInOutElastic(float start, float end, float value) {
    float c = end - start;
    if (value == 0) return start;
    float twice = value / 0.5f;
    if (twice == 2) return start + c;
    float u = twice - 1;
    float wave = Sin((u - ElasticShift) * TwoPi / ElasticPeriod);
    if (twice < 1) return -0.5f * (c * Pow(2, 10 * u) * wave) + start;
    return c * Pow(2, -10 * u) * wave * 0.5f + c + start;
}

float KeshTweenMath::clerp(float start, float end, float value) {
    constexpr float full = 360, half = 180;
    float d = end - start;
    if (d < -half) return start + (full - start + end) * value;
    if (d > half) return start - (full - end + start) * value;
    return start + d * value;
}

float KeshTweenMath::punch(float amplitude, float value) {
    if (value == 0 || value == 1) return 0;
    return amplitude * Pow(2, -10 * value) * Sin(value * TwoPi / ElasticPeriod);
}

KeshTweenMath::EasingFunction KeshTweenMath::GetEasingFunction(EaseMethod easeType) {
    // In EaseMethod order.
    static constexpr std::array<EasingFunction, EaseMethodCount> table{
        easeInQuad,     easeOutQuad,     easeInOutQuad, easeInCubic,    easeOutCubic,  easeInOutCubic, easeInQuart,    easeOutQuart,
        easeInOutQuart, easeInQuint,     easeOutQuint,  easeInOutQuint, easeInSine,    easeOutSine,    easeInOutSine,  easeInExpo,
        easeOutExpo,    easeInOutExpo,   easeInCirc,    easeOutCirc,    easeInOutCirc, linear,         spring,         easeInBounce,
        easeOutBounce,  easeInOutBounce, easeInBack,    easeOutBack,    easeInOutBack, easeInElastic,  easeOutElastic, easeInOutElastic};
    int index = static_cast<int>(easeType);
    if (index < 0 || index >= EaseMethodCount) return nullptr;
    return table[static_cast<size_t>(index)];
}

float KeshTweenMath::GetValueFromFactor(float from, float to, float factor) { return to * factor + from * (1 - factor); }

double KeshTweenMath::GetValueFromFactor(double from, double to, float factor) {
    double f = factor;
    return to * f + from * (1 - f);
}

int KeshTweenMath::GetValueFromFactor(int from, int to, float factor) {
    return static_cast<int>(static_cast<float>(to) * factor + static_cast<float>(from) * (1 - factor));
}

Vector2 KeshTweenMath::GetValueFromFactor(Vector2 from, Vector2 to, float factor) {
    return {GetValueFromFactor(from.x, to.x, factor), GetValueFromFactor(from.y, to.y, factor)};
}

Vector3 KeshTweenMath::GetValueFromFactor(Vector3 from, Vector3 to, float factor) {
    return {GetValueFromFactor(from.x, to.x, factor), GetValueFromFactor(from.y, to.y, factor), GetValueFromFactor(from.z, to.z, factor)};
}

Vector4 KeshTweenMath::GetValueFromFactor(Vector4 from, Vector4 to, float factor) {
    return {GetValueFromFactor(from.x, to.x, factor), GetValueFromFactor(from.y, to.y, factor), GetValueFromFactor(from.z, to.z, factor),
            GetValueFromFactor(from.w, to.w, factor)};
}

Color KeshTweenMath::GetValueFromFactor(Color from, Color to, float factor) {
    return {GetValueFromFactor(from.r, to.r, factor), GetValueFromFactor(from.g, to.g, factor), GetValueFromFactor(from.b, to.b, factor),
            GetValueFromFactor(from.a, to.a, factor)};
}

Color KeshTweenMath::GetValueFromFactor(Color from, Color to, float factor, bool alphaOnly) {
    if (!alphaOnly) return GetValueFromFactor(from, to, factor);
    return {from.r, from.g, from.b, GetValueFromFactor(from.a, to.a, factor)};
}

Vector3 KeshTweenMath::GetFromBezierFactor(Vector3 from, Vector3 middle1, Vector3 middle2, Vector3 to, float factor) {
    Bezier& curve = Bezier::Default();
    curve.p0 = from;
    curve.p1 = middle1;
    curve.p2 = middle2;
    curve.p3 = to;
    return curve.GetPointAtTime(factor);
}

float KeshTweenMath::EaseAnimationCurve::Evaluate(float, float, float value) const { return animationCurve.Evaluate(value); }

Bezier::Bezier(Vector3 p0_, Vector3 p1_, Vector3 p2_, Vector3 p3_) : p0(p0_), p1(p1_), p2(p2_), p3(p3_) {}

Bezier& Bezier::Default() {
    static Bezier shared(Vector3::zero(), Vector3::zero(), Vector3::zero(), Vector3::zero());
    return shared;
}

void Bezier::SetConstant() {
    Vector3 handle0 = p0 + p1, handle1 = p3 + p2;
    Vector3 c = (handle0 - p0) * 3;
    Vector3 b = (handle1 - handle0) * 3 - c;
    Vector3 a = p3 - p0 - c - b;
    Cx = c.x, Cy = c.y, Cz = c.z;
    Bx = b.x, By = b.y, Bz = b.z;
    Ax = a.x, Ay = a.y, Az = a.z;
}

Vector3 Bezier::GetPointAtTime(float t) {
    constexpr float moved = 9.99999944e-11f;
    if ((p0 - b0).SqrMagnitude() >= moved || (p1 - b1).SqrMagnitude() >= moved || (p2 - b2).SqrMagnitude() >= moved ||
        (p3 - b3).SqrMagnitude() >= moved) {
        SetConstant();
        b0 = p0, b1 = p1, b2 = p2, b3 = p3;
    }
    float t2 = t * t, t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y, Az * t3 + Bz * t2 + Cz * t + p0.z};
}

}  // namespace kesh
