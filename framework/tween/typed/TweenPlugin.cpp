/*
 * Turns an eased factor into a value of each tweened type and hands it to the tweener's setter.
 * TweenerCore's OnUpdate makes the call, and only once a setter is present, so the plugins call it
 * unchecked; an empty one would throw. Start, end and options are read from the tweener on every
 * call and nothing is kept here, which is what lets one shared plugin serve all tweeners of its
 * type. Axis constraints and snapping are applied after or around the interpolation, before the
 * single setter call.
 */
#include "framework/tween/typed/TweenPlugin.h"

#include <algorithm>
#include <cmath>

#include "framework/tween/KeshTweenMath.h"
#include "framework/tween/typed/TweenerCore.h"

namespace kesh::KeshGame::Tween {

namespace {

bool Moves(AxisConstraint constraint, AxisConstraint axis) { return constraint == axis; }

// False for None and for combined axes, which callers then treat as unconstrained.
bool SingleAxis(AxisConstraint c) {
    return c == AxisConstraint::X || c == AxisConstraint::Y || c == AxisConstraint::Z || c == AxisConstraint::W;
}

float Interpolate(float from, float to, float f) { return KeshTweenMath::GetValueFromFactor(from, to, f); }

// A cheaper blend than Slerp: mixes the components linearly, then scales the result back to unit
// length.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    // q and -q are the same rotation; flipping b when the dot product is negative keeps the blend
    // on the shorter way round.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A zero length, as from all-zero inputs, gives identity instead of a division by zero.
    return length > 0 ? Quaternion{q.x / length, q.y / length, q.z / length, q.w / length} : Quaternion::identity();
}

// Vector3 under an axis constraint: one axis moves from `from` while the others stay there.
Vector3 ConstrainedVector3(Vector3 from, Vector3 to, float f, AxisConstraint axis, bool snapping) {
    Vector3 v = from;
    if (SingleAxis(axis)) {
        float* moved = Moves(axis, AxisConstraint::X) ? &v.x : Moves(axis, AxisConstraint::Y) ? &v.y : nullptr;
        if (Moves(axis, AxisConstraint::Z)) moved = &v.z;
        if (!moved) return from;  // W moves nothing of a 3D vector
        float start = Moves(axis, AxisConstraint::X) ? from.x : Moves(axis, AxisConstraint::Y) ? from.y : from.z;
        float end = Moves(axis, AxisConstraint::X) ? to.x : Moves(axis, AxisConstraint::Y) ? to.y : to.z;
        *moved = Interpolate(start, end, f);
        // Only the moving axis is rounded; the held ones keep any fraction they had in `from`.
        if (snapping) *moved = Snap(*moved);
        return v;
    }
    v = KeshTweenMath::GetValueFromFactor(from, to, f);
    if (snapping) v = {Snap(v.x), Snap(v.y), Snap(v.z)};
    return v;
}

}  // namespace

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
float Snap(float value) { return std::nearbyint(value); }

void FloatPlugin::EvaluateAndApply(TweenerCore<float, float, float, FloatOption>& t, float f) {
    t.setter(Interpolate(t.startValue, t.endValue, f));
}

void IntPlugin::EvaluateAndApply(TweenerCore<int, int, int, IntOption>& t, float f) {
    t.setter(KeshTweenMath::GetValueFromFactor(t.startValue, t.endValue, f));
}

void DoublePlugin::EvaluateAndApply(TweenerCore<double, double, double, NoOption>& t, float f) {
    t.setter(KeshTweenMath::GetValueFromFactor(t.startValue, t.endValue, f));
}

void Vector2Plugin::EvaluateAndApply(TweenerCore<Vector2, Vector2, Vector2, VectorOption>& t, float f) {
    Vector2 v = KeshTweenMath::GetValueFromFactor(t.startValue, t.endValue, f);
    AxisConstraint axis = t.plugOptions.axisConstraint;
    // The other component is put back to its start; Z, W and combined constraints match neither
    // test, so both components move.
    if (axis == AxisConstraint::X) v.y = t.startValue.y;
    if (axis == AxisConstraint::Y) v.x = t.startValue.x;
    // Runs after the constraint, so the held component is rounded too: a start of 0.4 is written
    // as 0.
    if (t.plugOptions.snapping) v = {Snap(v.x), Snap(v.y)};
    t.setter(v);
}

void Vecotr3Plugin::EvaluateAndApply(TweenerCore<Vector3, Vector3, Vector3, VectorOption>& t, float f) {
    AxisConstraint axis = t.plugOptions.axisConstraint;
    // W is no axis of a 3D vector: all three move, as for any other combination.
    if (axis == AxisConstraint::W) axis = AxisConstraint::None;
    t.setter(ConstrainedVector3(t.startValue, t.endValue, f, axis, t.plugOptions.snapping));
}

void Vector4Plugin::EvaluateAndApply(TweenerCore<Vector4, Vector4, Vector4, VectorOption>& t, float f) {
    const Vector4& a = t.startValue;
    Vector4 v = KeshTweenMath::GetValueFromFactor(a, t.endValue, f);
    switch (t.plugOptions.axisConstraint) {
        case AxisConstraint::X:
            v = {v.x, a.y, a.z, a.w};
            break;
        case AxisConstraint::Y:
            v = {a.x, v.y, a.z, a.w};
            break;
        case AxisConstraint::Z:
            v = {a.x, a.y, v.z, a.w};
            break;
        case AxisConstraint::W:
            v = {a.x, a.y, a.z, v.w};
            break;
        // None and combined axes leave all four components moving.
        default:
            break;
    }
    if (t.plugOptions.snapping) v = {Snap(v.x), Snap(v.y), Snap(v.z), Snap(v.w)};
    t.setter(v);
}

void ColorPlugin::EvaluateAndApply(TweenerCore<Color, Color, Color, ColorOption>& t, float f) {
    t.setter(KeshTweenMath::GetValueFromFactor(t.startValue, t.endValue, f, t.plugOptions.alphaOnly));
}

Color2 Color2Plugin::GetValue(const Color2& from, const Color2& to, float f, bool alphaOnly) {
    return {KeshTweenMath::GetValueFromFactor(from.ca, to.ca, f, alphaOnly),
            KeshTweenMath::GetValueFromFactor(from.cb, to.cb, f, alphaOnly)};
}

void Color2Plugin::EvaluateAndApply(TweenerCore<Color2, Color2, Color2, ColorOption>& t, float f) {
    t.setter(GetValue(t.startValue, t.endValue, f, t.plugOptions.alphaOnly));
}

void QuaternionPlugin::EvaluateAndApply(TweenerCore<Quaternion, Quaternion, Quaternion, QuaternionOption>& t, float f) {
    // Unlike the other plugins, this one clamps: an ease that overshoots to 1.1 rests at the end
    // rotation.
    float clamped = Mathf::Clamp01(f);
    t.setter(t.plugOptions.quaternionSlerp ? Quaternion::Slerp(t.startValue, t.endValue, clamped)
                                           : Nlerp(t.startValue, t.endValue, clamped));
}

Rect RectPlugin::GetValue(const Rect& from, const Rect& to, float f, bool snapping) {
    Rect r{Interpolate(from.x, to.x, f), Interpolate(from.y, to.y, f), Interpolate(from.width, to.width, f),
           Interpolate(from.height, to.height, f)};
    // Width and height are rounded on their own, not the far edges: x 0.4 with width 1.4 becomes 0
    // and 1, so the right edge goes from 1.8 to 1.
    if (snapping) r = {Snap(r.x), Snap(r.y), Snap(r.width), Snap(r.height)};
    return r;
}

void RectPlugin::EvaluateAndApply(TweenerCore<Rect, Rect, Rect, RectOption>& t, float f) {
    t.setter(GetValue(t.startValue, t.endValue, f, t.plugOptions.snapping));
}

// The points are offsets from the start, each owning an equal share of the factor.
void Vecotr3ArrayPlugin::EvaluateAndApply(TweenerCore<Vector3, std::vector<Vector3>, Vector3, Vector3ArrayOption>& t, float f) {
    const std::vector<Vector3>& points = t.endValue;
    const Vector3 start = t.startValue;
    // Without points the clamped indices below would be -1, so the start is written instead.
    if (points.empty()) {
        t.setter(start);
        return;
    }
    int n = static_cast<int>(points.size());
    // Factors below 0 (overshooting eases) extend the first segment.
    int k = std::max(0, static_cast<int>(f * n));
    // Segment k runs from point k-1 (the start itself for k = 0) to point k. With 4 points and f =
    // 0.6, k is 2, so it runs from points[1] to points[2]. The min keeps both indices in range
    // once f reaches 1.
    Vector3 p = k - 1 < 0 ? start : start + points[std::min(n - 1, k - 1)];
    Vector3 q = start + points[std::min(n - 1, k)];
    // Progress within the segment: (0.6 - 2/4) * 4 = 0.4 in that example. From f = 1 on, p and q
    // are both the last point, so the value rests there.
    float local = f >= 1 ? 1.0f : (f - static_cast<float>(k) / n) * n;
    AxisConstraint axis = t.plugOptions.axisConstraint;
    // Left as W, ConstrainedVector3 would return p and the value would jump from point to point.
    if (axis == AxisConstraint::W) axis = AxisConstraint::None;
    t.setter(ConstrainedVector3(p, q, local, axis, t.plugOptions.snapping));
}

void BezierPlugin::EvaluateAndApply(TweenerCore<Vector3, Vector3, Vector3, BezierOption>& t, float f) {
    // The two handles come from plugOptions, so they must be set there besides the start and end
    // values.
    t.setter(KeshTweenMath::GetFromBezierFactor(t.startValue, t.plugOptions.middle1, t.plugOptions.middle2, t.endValue, f));
}

}  // namespace kesh::KeshGame::Tween
