#pragma once
// KeshTweenMath: the tween engine's mathematics: the shared easing table (EaseMethod, the easing
// functions, interpolation by a factor) and cubic Bezier points. All single precision.

#include "engine/core/Math.h"
#include "engine/tweenlib/EaseTable.h"

namespace kesh {

// The shared easing table with the Bezier points of the framework's tweens.
class KeshTweenMath : public EaseTable {
public:
    // The point at `factor` of the shared default Bezier with these control points (the middle
    // two are handles relative to `from` and `to`).
    static Vector3 GetFromBezierFactor(Vector3 from, Vector3 middle1, Vector3 middle2, Vector3 to, float factor);
};

// One cubic Bezier in 3D through p0, p0 + p1, p3 + p2, p3; its coefficients are recomputed only
// when a control point moved.
class Bezier {
public:
    Bezier() = default;
    Bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    // The shared curve (main thread only: it holds the last caller's points).
    static Bezier& Default();

    Vector3 GetPointAtTime(float t);

    Vector3 p0, p1, p2, p3;
    Vector3 b0, b1, b2, b3;
    float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;

private:
    void SetConstant();
};

}  // namespace kesh
