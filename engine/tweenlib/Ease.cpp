/*
 * Turns a linear fraction into an eased one through a single switch, without keeping state. The
 * ease-in shapes are the base: out forms are mostly their mirror, 1 - in(1 - t), and InOut joins
 * two half-size copies. Bounce and elastic go the other way, with the out form written out and the
 * in form mirrored from it.
 */
#include "engine/tweenlib/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace kesh::tweenlib {

namespace {
// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1/d; the later ones
// bottom out at 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t, float period) {
    // The ends are pinned because the decaying wave is not quite zero at t = 1: with period 0.3 it
    // would give about 1.0005.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    float s = period / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * PI) / period) + 1;
}

// The in-out form of any ease-in: the first half eased in, the second mirrored.
template <class F>
float InOut(float t, F in) {
    // Needs in(1) = 1 for the halves to meet at 0.5. With x * x, t = 0.25 gives 0.125 and t = 0.75
    // gives 0.875.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }
}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
    // Custom is not evaluated here; like Unset, it returns t unchanged.
    case Ease::Unset:
    case Ease::Custom:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return InOut(t, [](float x) { return x * x; });
    case Ease::InCubic: return Power(t, 3);
    case Ease::OutCubic: return 1 - Power(1 - t, 3);
    case Ease::InOutCubic: return InOut(t, [](float x) { return Power(x, 3); });
    case Ease::InQuart: return Power(t, 4);
    case Ease::OutQuart: return 1 - Power(1 - t, 4);
    case Ease::InOutQuart: return InOut(t, [](float x) { return Power(x, 4); });
    case Ease::InQuint: return Power(t, 5);
    case Ease::OutQuint: return 1 - Power(1 - t, 5);
    case Ease::InOutQuint: return InOut(t, [](float x) { return Power(x, 5); });
    case Ease::InExpo: return t <= 0 ? 0.f : std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1.f : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
        return InOut(t, [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * x - 10); });
    // The max keeps the root real when t lies slightly outside 0..1.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); });
    case Ease::InElastic: return 1 - OutElastic(1 - t, period);
    case Ease::OutElastic: return OutElastic(t, period);
    case Ease::InOutElastic: return InOut(t, [period](float x) { return 1 - OutElastic(1 - x, period); });
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InOutBack: {
        // Halving the curve would halve its dip as well; with the default overshoot, the 1.525
        // factor brings it back to about 10 percent of the range.
        float s = overshoot * 1.525f;
        return InOut(t, [s](float x) { return x * x * ((s + 1) * x - s); });
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    return t;
}

}  // namespace kesh::tweenlib
