/*
 * Value types that give the engine's vectors component-wise arithmetic, exact equality, text and
 * hashing. Implicit conversions let a vector stand in for a point and the point go back to a
 * vector; going from three components to two drops z, and going from two to three sets it to 0.
 * The hash specialisations combine the same components that equality compares, so points can key
 * unordered containers.
 */
#pragma once
// KeshPoint2 and KeshPoint3: float points with integer getters (truncated) and a text form
// "x,y" / "x,y,z" (at most 7 significant digits, "." as the decimal mark).

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace kesh {

struct KeshPoint2 {
    float x = 0, y = 0;

    constexpr KeshPoint2() = default;
    constexpr KeshPoint2(float x_, float y_) : x(x_), y(y_) {}
    constexpr KeshPoint2(Vector2 v) : x(v.x), y(v.y) {}
    constexpr KeshPoint2(Vector3 v) : x(v.x), y(v.y) {}
    constexpr operator Vector2() const { return {x, y}; }

    constexpr KeshPoint2 operator+(KeshPoint2 o) const { return {x + o.x, y + o.y}; }
    constexpr KeshPoint2 operator-(KeshPoint2 o) const { return {x - o.x, y - o.y}; }
    constexpr KeshPoint2 operator*(KeshPoint2 o) const { return {x * o.x, y * o.y}; }
    constexpr KeshPoint2 operator/(KeshPoint2 o) const { return {x / o.x, y / o.y}; }
    // Exact comparison with no tolerance: 0 equals -0, and a point holding NaN is unequal even to
    // itself.
    constexpr bool operator==(const KeshPoint2&) const = default;
    bool Equals(const KeshPoint2& other) const { return *this == other; }

    // Truncation goes toward zero, so 1.9 gives 1 and -1.9 gives -1. The value must fit an int,
    // since the cast is undefined otherwise.
    int IntX() const { return static_cast<int>(x); }
    int IntY() const { return static_cast<int>(y); }
    std::string ToString() const;
};

struct KeshPoint3 {
    float x = 0, y = 0, z = 0;

    constexpr KeshPoint3() = default;
    constexpr KeshPoint3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr KeshPoint3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr KeshPoint3(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr Vector2 ToVector2() const { return {x, y}; }

    constexpr KeshPoint3 operator+(KeshPoint3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr KeshPoint3 operator-(KeshPoint3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr KeshPoint3 operator*(KeshPoint3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr KeshPoint3 operator/(KeshPoint3 o) const { return {x / o.x, y / o.y, z / o.z}; }
    constexpr bool operator==(const KeshPoint3&) const = default;
    bool Equals(const KeshPoint3& other) const { return *this == other; }

    int IntX() const { return static_cast<int>(x); }
    int IntY() const { return static_cast<int>(y); }
    std::string ToString() const;
};

}  // namespace kesh

template <>
struct std::hash<kesh::KeshPoint2> {
    // Multiplication binds before the exclusive or, so x and y weigh differently and swapped
    // coordinates normally hash apart.
    size_t operator()(const kesh::KeshPoint2& p) const noexcept {
        return std::hash<float>()(p.x) * 31 ^ std::hash<float>()(p.y);
    }
};

template <>
struct std::hash<kesh::KeshPoint3> {
    size_t operator()(const kesh::KeshPoint3& p) const noexcept {
        return (std::hash<float>()(p.x) * 31 ^ std::hash<float>()(p.y)) * 31 ^ std::hash<float>()(p.z);
    }
};
