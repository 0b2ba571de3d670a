/*
 * Small value types with public fields, plus free helpers on floats. Angles are passed in degrees
 * and converted to radians only around the trigonometric calls. Lerp functions clamp their factor
 * to 0..1 unless the name ends in Unclamped. Quaternions compose right to left, so in a * b the
 * rotation b acts first, and the rotation code relies on unit length without checking it.
 */
#pragma once
// Vectors, colours, rectangles, quaternions and the float helpers every layer shares.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kesh {

constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares components exactly, with no tolerance, so computed values that differ by a rounding
    // error are unequal.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths; compare against a squared limit, as (3,
    // 4) gives 25, not 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Vectors no longer than 1e-5 become zero instead of being divided by almost nothing: (3, 4)
    // gives (0.6, 0.8) and (0, 0) stays (0, 0).
    Vector2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Implicit and lossy: a Vector3 passed where a Vector2 is expected compiles and drops z, so
    // (1, 2, 3) becomes (1, 2).
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Argument order matters: crossing (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping them
    // negates the result.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};

struct Vector2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

// RGBA colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too, so white times 0.5 is a half-transparent grey.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Results are not clamped; Lerp depends on that, because b - a is negative in a channel that
    // gets darker.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color a, Color b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    // Half-open: a rectangle from 0 to 10 contains x = 0 but not x = 10, so two that share an edge
    // never both claim a point on it. A zero or negative size contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // The comparisons are strict, so rectangles that merely touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
    // Expects ordered corners: (2, 3) and (10, 8) give width 8 and height 5, while swapped corners
    // give a negative size.
    static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quaternion&) const = default;
    static constexpr Quaternion identity() { return {}; }

    // Not commutative: swapping the operands generally gives a different rotation.
    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const {
        // v' = q v q^-1
        Vector3 u{x, y, z};
        // Expands q v q^-1 into two cross products, valid for unit length only. A 90 degree turn
        // about z on (1, 0, 0) gives t = (0, 1.414, 0), then (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) =
        // (0, 1, 0).
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // This is the conjugate, which equals the inverse only at unit length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    // Rotation order of the engine the content was made for: Z, then X, then Y.
    static Quaternion Euler(float ex, float ey, float ez) {
        Quaternion qx = AngleAxis(ex, {1, 0, 0});
        Quaternion qy = AngleAxis(ey, {0, 1, 0});
        Quaternion qz = AngleAxis(ez, {0, 0, 1});
        return qy * qx * qz;
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        // The axis may have any length except near zero, which would leave only the w part and no
        // unit quaternion.
        Vector3 n = axis.Normalized();
        float h = degrees * Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    static float Angle(const Quaternion& a, const Quaternion& b) {
        // The absolute value treats q and -q as the same rotation. Identity against a 90 degree
        // turn gives d = 0.7071, and twice its arc cosine is 90.
        float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
        // Rounding can lift d above 1, where acos returns NaN.
        return d >= 1.f ? 0.f : 2.f * std::acos(d) * Rad2Deg;
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
};

namespace Mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0 instead of dividing by zero. The range may also run downwards: from 20 to
// 10, the value 15 still gives 0.5.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000, and a small fixed
    // floor keeps values close to zero comparable.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}
// Rounds halves to even, as the content's engine does.
inline float Round(float v) { return std::nearbyint(v); }
// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
// The value must fit in an int.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Rounds towards minus infinity, unlike a plain cast: -1.5 gives -2, not -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Floor keeps negative input in range: -30 with length 360 gives -30 + 360 = 330. The clamp
// absorbs rounding error, so the result can equal length itself; length must be positive.
inline float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.f, length); }
inline float PingPong(float t, float length) {
    // Folds a cycle of twice the length: with length 3, t = 4 stays 4 and returns 3 - |4 - 3| = 2,
    // already on the way back.
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0 ? 1.f : -1.f; }
// Signed shortest turn: 350 to 10 gives 20, and 10 to 350 gives 340, folded to -20. An exact half
// turn is returned as +180.
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.f);
    return d > 180.f ? d - 360.f : d;
}
// Lands exactly on the target once it is within maxDelta, so it does not overshoot: 9 towards 10
// by 3 gives 10.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
}  // namespace Mathf

// Normalises an angle in degrees to [0, 360).
inline float NormalizeAngle(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and the next step lifts it to 270.
    float a = std::fmod(degrees, 360.f);
    if (a < 0) a += 360.f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to keep the
    // upper bound open.
    if (a >= 360.f) a -= 360.f;
    return a;
}

}  // namespace kesh
