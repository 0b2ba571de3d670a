/*
 * Evaluates cubic Bezier points as a polynomial in t whose coefficients are kept in the curve.
 * GetFromBezierFactor overwrites the control points of one shared curve, and GetPointAtTime
 * recomputes the coefficients when those points differ from the ones last used.
 */
#include "framework/tween/KeshTweenMath.h"

namespace kesh {

Vector3 KeshTweenMath::GetFromBezierFactor(Vector3 from, Vector3 middle1, Vector3 middle2, Vector3 to, float factor) {
    Bezier& curve = Bezier::Default();
    curve.p0 = from;
    curve.p1 = middle1;
    curve.p2 = middle2;
    curve.p3 = to;
    return curve.GetPointAtTime(factor);
}

Bezier::Bezier(Vector3 p0_, Vector3 p1_, Vector3 p2_, Vector3 p3_) : p0(p0_), p1(p1_), p2(p2_), p3(p3_) {}

Bezier& Bezier::Default() {
    static Bezier shared(Vector3::zero(), Vector3::zero(), Vector3::zero(), Vector3::zero());
    return shared;
}

// On one axis, p0 = 0, p1 = 1, p2 = -1, p3 = 4 puts the handles at 1 and 3 and gives c = 3, b = 3,
// a = -2; t = 0.5 then yields 2.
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
        // The copies change only on a recompute, so moves too small to count add up until they
        // pass the threshold.
        b0 = p0, b1 = p1, b2 = p2, b3 = p3;
    }
    float t2 = t * t, t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y, Az * t3 + Bz * t2 + Cz * t + p0.z};
}

}  // namespace kesh
