#pragma once
// Coord2: the integer cell of the board mini-games. x is the row (grows downwards), y the column
// (grows to the right); a board keeps cell (i, j) at i * columns + j. Arithmetic wraps like the
// platform's 32-bit integers.

#include <cstdint>
#include <functional>

namespace kesh {

struct Coord2 {
    int x = 0, y = 0;

    constexpr Coord2() = default;
    constexpr Coord2(int x_, int y_) : x(x_), y(y_) {}

    static const Coord2 zero, one, up, down, left, right;

    friend constexpr Coord2 operator+(Coord2 a, Coord2 b) { return {Wrap(int64_t{a.x} + b.x), Wrap(int64_t{a.y} + b.y)}; }
    friend constexpr Coord2 operator-(Coord2 a, Coord2 b) { return {Wrap(int64_t{a.x} - b.x), Wrap(int64_t{a.y} - b.y)}; }
    friend constexpr Coord2 operator-(Coord2 a) { return {Wrap(-int64_t{a.x}), Wrap(-int64_t{a.y})}; }
    friend constexpr Coord2 operator*(Coord2 a, int d) { return {Wrap(int64_t{a.x} * d), Wrap(int64_t{a.y} * d)}; }
    friend constexpr Coord2 operator*(int d, Coord2 a) { return a * d; }
    constexpr bool operator==(const Coord2&) const = default;

private:
    // Two's complement wrap of the exact result.
    static constexpr int Wrap(int64_t v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
};

inline constexpr Coord2 Coord2::zero{0, 0};
inline constexpr Coord2 Coord2::one{1, 1};
inline constexpr Coord2 Coord2::up{-1, 0};
inline constexpr Coord2 Coord2::down{1, 0};
inline constexpr Coord2 Coord2::left{0, -1};
inline constexpr Coord2 Coord2::right{0, 1};

}  // namespace kesh

template <>
struct std::hash<kesh::Coord2> {
    size_t operator()(const kesh::Coord2& c) const noexcept {
        return std::hash<uint64_t>()((uint64_t{static_cast<uint32_t>(c.x)} << 32) | static_cast<uint32_t>(c.y));
    }
};
