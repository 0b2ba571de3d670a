/*
 * Plain arithmetic behind the dart: Point and Tangent sample one curve by a parameter, which
 * Gb2Flight advances, while the swipe and swing helpers yield a pace and an end x. No clock is
 * read here, so speed depends on the amounts passed in.
 */
#include "game/minigames/skill/gb2/Gb2Rules.h"

#include <algorithm>
#include <cmath>

namespace kesh::gb2 {

Gb2Vec Gb2Curve::Point(float t) const {
    const float u = 1 - t;
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y,
            a * p[0].z + b * p[1].z + c * p[2].z + d * p[3].z};
}

// Derivative of Point, built from the gaps between neighbouring control points; at t = 0 it is 3 ×
// (P1 - P0).
Gb2Vec Gb2Curve::Tangent(float t) const {
    const float u = 1 - t;
    const float a = 3 * u * u, b = 6 * u * t, c = 3 * t * t;
    auto axis = [&](float Gb2Vec::*m) { return a * (p[1].*m - p[0].*m) + b * (p[2].*m - p[1].*m) + c * (p[3].*m - p[2].*m); };
    return {axis(&Gb2Vec::x), axis(&Gb2Vec::y), axis(&Gb2Vec::z)};
}

float Gb2Curve::Angle(Gb2Vec tangent) {
    constexpr float degrees = 180.f / 3.14159265358979f;
    if (tangent.x == 0) return tangent.y == 0 ? 0.f : (tangent.y > 0 ? 90.f : -90.f);
    return std::atan(tangent.y / tangent.x) * degrees;
}

void Gb2Curve::FollowY(float dartY) {
    const float dy = dartY - p[0].y;
    for (Gb2Vec& v : p) v.y += dy;
}

std::optional<float> Gb2Swipe::TimeDelta(float moved, float distance, float lowest, float highest) {
    // Written as !(moved > 0) so that NaN is rejected too, which moved <= 0 would let through.
    if (!(moved > 0) || !std::isfinite(moved) || !std::isfinite(distance)) return std::nullopt;
    // clamp needs ordered bounds, hence the max. Moving 0.5 with 10 left gives 40 before clamping.
    return std::clamp(distance / moved * 2, lowest, std::max(lowest, highest));
}

float Gb2Swipe::TargetX(float placedX, float timeDelta, float lowest, float highest, float leftX, float rightX) {
    if (highest == lowest) return placedX;
    // With bounds 10 and 50, a timeDelta of 20 shifts the end left by 30 / 40 of the width.
    return placedX - (highest - timeDelta) / (highest - lowest) * (rightX - leftX);
}

float Gb2Swipe::Ease(float from, float to, float step) { return from + (to - from) * std::clamp(step, 0.f, 1.f); }

bool Gb2Flight::Step(float amount) {
    if (!Flying()) return false;
    t += amount;
    return true;
}

void Gb2Swing::Step(float amount) {
    xPos += amount * static_cast<float>(dir);
    // The overshoot is dropped: 1.03 becomes 0.99 and the direction turns.
    if (xPos > 1) {
        xPos = 0.99f;
        dir = -1;
    } else if (xPos < 0) {
        xPos = 0.01f;
        dir = 1;
    }
}

}  // namespace kesh::gb2
