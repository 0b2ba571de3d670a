#pragma once
// Gb2Rules: a dart's flight along a cubic Bezier curve of four control points (P0 the start, P1
// and P2 the handles, P3 the end), and the two ways of aiming it: a quick leftward swipe whose
// speed moves the end point left and sets the flight's length, and a held dart whose end point
// swings between two x values.

#include <array>
#include <optional>

namespace kesh::gb2 {

struct Gb2Vec {
    float x = 0, y = 0, z = 0;
    bool operator==(const Gb2Vec&) const = default;
};

struct Gb2Curve {
    std::array<Gb2Vec, 4> p{};

    Gb2Vec Point(float t) const;
    Gb2Vec Tangent(float t) const;
    // The turn about z of a dart along a tangent, in degrees: atan(y / x), so a direction modulo
    // 180 degrees; a vertical tangent gives ±90 and a zero tangent 0.
    static float Angle(Gb2Vec tangent);
    // Every control point raised by the dart's height above P0.
    void FollowY(float dartY);
};

struct Gb2Swipe {
    // The flight's length in physics steps from one step's movement and the distance left to the
    // board: distance / moved × 2 within [lowest, highest]; none when the dart did not move (a
    // step without movement says nothing of the speed).
    static std::optional<float> TimeDelta(float moved, float distance, float lowest, float highest);
    // Where the end point heads: left of where it was placed by the share of the clamp's range
    // the flight is short of its longest, times the width between `leftX` and `rightX`.
    static float TargetX(float placedX, float timeDelta, float lowest, float highest, float leftX, float rightX);
    // One easing step from `from` towards `to` by the fraction clamp(step, 0, 1) of the gap.
    static float Ease(float from, float to, float step);
};

// The flight parameter: it advances while it lies in [0, 1]; the flight ends after the first step
// that takes it past 1.
struct Gb2Flight {
    float t = 0;
    bool Flying() const { return t >= 0 && t <= 1; }
    bool Step(float amount);
};

// The held dart's end point: its place in the swing range, 0 to 1, turning 0.01 short of each end.
struct Gb2Swing {
    float xPos = 0;
    int dir = 1;
    void Step(float amount);
    float X(float leftX, float rightX) const { return xPos * (rightX - leftX) + leftX; }
};

}  // namespace kesh::gb2
