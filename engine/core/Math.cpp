/*
 * Reads Euler angles back out of a rotation and interpolates between two rotations along the arc.
 * Both expect unit quaternions and switch formula where the usual one degenerates.
 */
#include "engine/core/Math.h"

namespace kesh {

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz.
    float sinX = 2.f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.f, 1.f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.f, sinX);
        ez = 0;
        // Gimbal lock: fold z into y.
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * Rad2Deg;
    } else {
        ex = std::asin(sinX) * Rad2Deg;
        ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y)) * Rad2Deg;
        ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z)) * Rad2Deg;
    }
    return {NormalizeAngle(ex), NormalizeAngle(ey), NormalizeAngle(ez)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosom < 0) {
        cosom = -cosom;
        // Negating all four components keeps the same rotation, and the flip makes the path take
        // the shorter arc.
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    // For nearly equal inputs sinom approaches zero, so linear weights avoid the division.
    if (1.f - cosom > 1e-6f) {
        float om = std::acos(cosom), sinom = std::sin(om);
        s0 = std::sin((1.f - t) * om) / sinom;
        s1 = std::sin(t * om) / sinom;
    } else {
        s0 = 1.f - t;
        s1 = t;
    }
    Quaternion r{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w};
    float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / n, r.y / n, r.z / n, r.w / n};
}

}  // namespace kesh
