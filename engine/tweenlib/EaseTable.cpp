/*
 * Eases a value between start and end with one stateless function per curve, and blends numbers,
 * vectors and colours by a factor. Most curves take c = end - start, shape the 0..1 value and
 * return c times the shape plus start, so a falling range works like a rising one.
 * GetEasingFunction picks a curve by its enum index, which lets callers hold a plain function
 * pointer. Only linear and spring clamp the value; the other curves follow their formula beyond
 * 0..1.
 */
#include "engine/tweenlib/EaseTable.h"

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
// A NaN fails both comparisons and passes through unchanged.
float Clamp01(float x) { return x < 0 ? 0.f : (x > 1 ? 1.f : x); }

}  // namespace

float EaseTable::easeInQuad(float start, float end, float value) {
    float c = end - start;
    return c * value * value + start;
}

float EaseTable::easeOutQuad(float start, float end, float value) {
    float c = end - start;
    // The parabola -v * (v - 2) peaks at v = 1, so the speed falls to zero at the end; 0.5 gives
    // 0.75 of the change.
    return -c * value * (value - 2) + start;
}

float EaseTable::easeInOutQuad(float start, float end, float value) {
    float c = end - start;
    // Rescales to 0..2, so that each half of the curve spans one unit of u. For 0 to 1, value 0.25
    // gives u = 0.5 and 0.125; value 0.75 gives u = 1.5, then 0.5 after the shift, and 0.875.
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * u * u + start;
    u -= 1;
    return -c * 0.5f * (u * (u - 2) - 1) + start;
}

float EaseTable::easeInCubic(float start, float end, float value) {
    float c = end - start;
    return c * value * value * value + start;
}

float EaseTable::easeOutCubic(float start, float end, float value) {
    float c = end - start;
    // Shifted to -1..0, where the cube rises from -1 to 0; adding 1 turns that into 0..1. Value
    // 0.5 gives -0.125 + 1 = 0.875.
    float u = value - 1;
    return c * (u * u * u + 1) + start;
}

float EaseTable::easeInOutCubic(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * u * u * u + start;
    // The second half runs u from -1 to 0, so the cube plus 2, halved, goes from 0.5 to 1 and
    // joins the first half without a jump.
    u -= 2;
    return c * 0.5f * (u * u * u + 2) + start;
}

float EaseTable::easeInQuart(float start, float end, float value) {
    float c = end - start;
    return c * value * value * value * value + start;
}

float EaseTable::easeOutQuart(float start, float end, float value) {
    float c = end - start;
    float u = value - 1;
    // An even power is positive for negative u, hence the flipped sign compared with the cubic and
    // quintic forms: value 0.5 gives -(0.0625 - 1) = 0.9375.
    return -c * (u * u * u * u - 1) + start;
}

float EaseTable::easeInOutQuart(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * u * u * u * u + start;
    u -= 2;
    // Sign flipped for the even power again: value 0.75 gives u = -0.5 and -0.5 * (0.0625 - 2) =
    // 0.96875.
    return -c * 0.5f * (u * u * u * u - 2) + start;
}

float EaseTable::easeInQuint(float start, float end, float value) {
    float c = end - start;
    return c * value * value * value * value * value + start;
}

float EaseTable::easeOutQuint(float start, float end, float value) {
    float c = end - start;
    float u = value - 1;
    return c * (u * u * u * u * u + 1) + start;
}

float EaseTable::easeInOutQuint(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * u * u * u * u * u + start;
    u -= 2;
    return c * 0.5f * (u * u * u * u * u + 2) + start;
}

float EaseTable::easeInSine(float start, float end, float value) {
    float c = end - start;
    // The cosine falls from 1 to 0 over a quarter turn, so the result climbs from start to start +
    // c.
    return -c * Cos(value * HalfPi) + c + start;
}

float EaseTable::easeOutSine(float start, float end, float value) {
    float c = end - start;
    return c * Sin(value * HalfPi) + start;
}

float EaseTable::easeInOutSine(float start, float end, float value) {
    float c = end - start;
    // Half a turn of cosine goes from 1 to -1; subtracting 1 and scaling by -0.5 maps it to 0..1.
    return -c * 0.5f * (Cos(Pi * value) - 1) + start;
}

float EaseTable::easeInExpo(float start, float end, float value) {
    float c = end - start;
    // The power is 1/1024 at value 0, so the curve begins slightly off start: for 0 to 100, at
    // about 0.098. The end is exact.
    return c * Pow(2, 10 * (value - 1)) + start;
}

float EaseTable::easeOutExpo(float start, float end, float value) {
    float c = end - start;
    // Mirror of easeInExpo: start is exact, and value 1 stops c / 1024 short of end.
    return c * (-Pow(2, -10 * value) + 1) + start;
}

float EaseTable::easeInOutExpo(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * Pow(2, 10 * (u - 1)) + start;
    u -= 1;
    // Both halves equal c / 2 at u = 1 before the shift, so they join; the ends are each off by c
    // / 2048.
    return c * 0.5f * (-Pow(2, -10 * u) + 2) + start;
}

float EaseTable::easeInCirc(float start, float end, float value) {
    float c = end - start;
    // A quarter circle, so value must stay within -1..1 for the root to be real. Value 0.6 gives a
    // root of 0.8 and 0.2 of the change.
    return -c * (Sqrt(1 - value * value) - 1) + start;
}

float EaseTable::easeOutCirc(float start, float end, float value) {
    float c = end - start;
    float u = value - 1;
    return c * Sqrt(1 - u * u) + start;
}

float EaseTable::easeInOutCirc(float start, float end, float value) {
    float c = end - start;
    float u = value / 0.5f;
    if (u < 1) return -c * 0.5f * (Sqrt(1 - u * u) - 1) + start;
    u -= 2;
    // The second quarter circle, with u from -1 to 0: value 0.7 gives u = -0.6, a root of 0.8 and
    // (0.8 + 1) / 2 = 0.9 of the change.
    return c * 0.5f * (Sqrt(1 - u * u) + 1) + start;
}

float EaseTable::linear(float start, float end, float value) { return (end - start) * Clamp01(value) + start; }

float EaseTable::spring(float start, float end, float value) {
    float c = end - start;
    // The clamp also keeps 1 - s from going negative, where the fractional power below would give
    // NaN.
    float s = Clamp01(value);
    // A sine whose frequency grows with s is damped by the power of 1 - s and added to s. The last
    // factor lifts the middle, so the curve passes its target early: s = 0.5 gives about 1.05. At
    // s = 1 the damping is 0 and the result is exactly 1.
    float shaped = (Sin(s * Pi * (0.2f + 2.5f * s * s * s)) * Pow(1 - s, 2.2f) + s) * (1 + 1.2f * (1 - s));
    return shaped * c + start;
}

float EaseTable::easeInBounce(float start, float end, float value) {
    float c = end - start;
    // Calls the out form with a range of 0 to c, so it returns a bare offset and start is added
    // only once.
    return c - easeOutBounce(0, c, 1 - value) + start;
}

// Parabolas that each touch the end value where they meet. Value 0.5 falls in the second: u is
// about -0.045, giving 0.765625 of the change.
float EaseTable::easeOutBounce(float start, float end, float value) {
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

float EaseTable::easeInOutBounce(float start, float end, float value) {
    float c = end - start;
    // The first half is the in form at half height, the second the out form at half height raised
    // by c / 2. Value 0.25 gives (1 - 0.765625) * 0.5, about 0.117 of the change.
    if (value < 0.5f) return (c - easeOutBounce(0, c, 1 - value * 2)) * 0.5f + start;
    return easeOutBounce(0, c, value * 2 - 1) * 0.5f + c * 0.5f + start;
}

float EaseTable::easeInBack(float start, float end, float value) {
    float c = end - start;
    float s = BackOvershoot;
    // Negative while value is below s / (s + 1), about 0.63, so the result first backs away from
    // end, by up to about a tenth of c.
    return c * value * value * ((s + 1) * value - s) + start;
}

float EaseTable::easeOutBack(float start, float end, float value) {
    float c = end - start;
    float s = BackOvershoot;
    float u = value - 1;
    // The same curve mirrored: it passes end by about a tenth of c, then settles back on it.
    return c * (u * u * ((s + 1) * u + s) + 1) + start;
}

float EaseTable::easeInOutBack(float start, float end, float value) {
    float c = end - start;
    float s = BackOvershoot * 1.525f;
    float u = value / 0.5f;
    if (u < 1) return c * 0.5f * (u * u * ((s + 1) * u - s)) + start;
    u -= 2;
    return c * 0.5f * (u * u * ((s + 1) * u + s) + 2) + start;
}

// The elastic eases use period 0.3, shift 0.075 and amplitude c in all three forms.
float EaseTable::easeInElastic(float start, float end, float value) {
    float c = end - start;
    // The wave is small but not zero here, so start is returned exactly instead of about 0.0005 *
    // c away from it.
    if (value == 0) return start;
    if (value == 1) return start + c;
    float u = value - 1;
    return -(c * Pow(2, 10 * u) * Sin((u - ElasticShift) * TwoPi / ElasticPeriod)) + start;
}

float EaseTable::easeOutElastic(float start, float end, float value) {
    float c = end - start;
    if (value == 0) return start;
    // The remaining wave would leave the result about 0.0005 * c past end.
    if (value == 1) return start + c;
    return c * Pow(2, -10 * value) * Sin((value - ElasticShift) * TwoPi / ElasticPeriod) + c + start;
}

float EaseTable::easeInOutElastic(float start, float end, float value) {
    float c = end - start;
    if (value == 0) return start;
    float twice = value / 0.5f;
    if (twice == 2) return start + c;
    float u = twice - 1;
    // Both halves share this wave. At u = 0 it is -1, which makes either branch give start + c /
    // 2, so they join at the middle.
    float wave = Sin((u - ElasticShift) * TwoPi / ElasticPeriod);
    if (twice < 1) return -0.5f * (c * Pow(2, 10 * u) * wave) + start;
    return c * Pow(2, -10 * u) * wave * 0.5f + c + start;
}

// Interpolates degrees the short way round. From 350 to 10 the difference is -340, so it moves up
// by 20 and ends at 370; from 10 to 350 it ends at -10. The result is not wrapped, and only one
// full turn is corrected, so both angles should lie within the same 0..360 range.
float EaseTable::clerp(float start, float end, float value) {
    constexpr float full = 360, half = 180;
    float d = end - start;
    if (d < -half) return start + (full - start + end) * value;
    if (d > half) return start - (full - end + start) * value;
    return start + d * value;
}

float EaseTable::punch(float amplitude, float value) {
    // An offset that swings around 0 and must leave nothing behind. The sine is not zero at value
    // 1, so the end is pinned.
    if (value == 0 || value == 1) return 0;
    return amplitude * Pow(2, -10 * value) * Sin(value * TwoPi / ElasticPeriod);
}

EaseTable::EasingFunction EaseTable::GetEasingFunction(EaseMethod easeType) {
    // In EaseMethod order.
    static constexpr std::array<EasingFunction, EaseMethodCount> table{
        easeInQuad,     easeOutQuad,     easeInOutQuad, easeInCubic,    easeOutCubic,  easeInOutCubic, easeInQuart,    easeOutQuart,
        easeInOutQuart, easeInQuint,     easeOutQuint,  easeInOutQuint, easeInSine,    easeOutSine,    easeInOutSine,  easeInExpo,
        easeOutExpo,    easeInOutExpo,   easeInCirc,    easeOutCirc,    easeInOutCirc, linear,         spring,         easeInBounce,
        easeOutBounce,  easeInOutBounce, easeInBack,    easeOutBack,    easeInOutBack, easeInElastic,  easeOutElastic, easeInOutElastic};
    // The index is checked before use because an enum can hold a number outside its names; callers
    // must be ready for nullptr.
    int index = static_cast<int>(easeType);
    if (index < 0 || index >= EaseMethodCount) return nullptr;
    return table[static_cast<size_t>(index)];
}

// Weighting both ends gives exactly from at factor 0 and exactly to at factor 1 for finite input.
// The factor is not clamped, so values outside 0..1 extrapolate.
float EaseTable::GetValueFromFactor(float from, float to, float factor) { return to * factor + from * (1 - factor); }

double EaseTable::GetValueFromFactor(double from, double to, float factor) {
    // Widened first, so that 1 - f is also computed in double.
    double f = factor;
    return to * f + from * (1 - f);
}

int EaseTable::GetValueFromFactor(int from, int to, float factor) {
    // The cast cuts toward zero rather than rounding: 0 to 10 at 0.99 gives 9. Going through float
    // also loses exactness for integers beyond 2^24.
    return static_cast<int>(static_cast<float>(to) * factor + static_cast<float>(from) * (1 - factor));
}

Vector2 EaseTable::GetValueFromFactor(Vector2 from, Vector2 to, float factor) {
    return {GetValueFromFactor(from.x, to.x, factor), GetValueFromFactor(from.y, to.y, factor)};
}

Vector3 EaseTable::GetValueFromFactor(Vector3 from, Vector3 to, float factor) {
    return {GetValueFromFactor(from.x, to.x, factor), GetValueFromFactor(from.y, to.y, factor), GetValueFromFactor(from.z, to.z, factor)};
}

Vector4 EaseTable::GetValueFromFactor(Vector4 from, Vector4 to, float factor) {
    return {GetValueFromFactor(from.x, to.x, factor), GetValueFromFactor(from.y, to.y, factor), GetValueFromFactor(from.z, to.z, factor),
            GetValueFromFactor(from.w, to.w, factor)};
}

Color EaseTable::GetValueFromFactor(Color from, Color to, float factor) {
    return {GetValueFromFactor(from.r, to.r, factor), GetValueFromFactor(from.g, to.g, factor), GetValueFromFactor(from.b, to.b, factor),
            GetValueFromFactor(from.a, to.a, factor)};
}

Color EaseTable::GetValueFromFactor(Color from, Color to, float factor, bool alphaOnly) {
    if (!alphaOnly) return GetValueFromFactor(from, to, factor);
    // Red, green and blue stay at from, whatever to holds.
    return {from.r, from.g, from.b, GetValueFromFactor(from.a, to.a, factor)};
}

// Start and end are ignored: the curve's own output is returned without being scaled to that
// range.
float EaseTable::EaseAnimationCurve::Evaluate(float, float, float value) const { return animationCurve.Evaluate(value); }

}  // namespace kesh
