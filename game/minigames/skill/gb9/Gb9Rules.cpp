/*
 * Pure functions that the game's components call for their numbers and decisions; they keep no
 * state, so a result depends on the arguments alone. Out-of-range input gets a neutral answer such
 * as 0, -1 or None.
 */
#include "game/minigames/skill/gb9/Gb9Rules.h"

#include <cmath>

namespace kesh::gb9 {

std::vector<float> Gb9StageShares(const std::vector<float>& rates) {
    std::vector<float> shares(rates.size());
    // Cumulative rates 0.25, 0.5, 1 give shares 0.25, 0.25, 0.5. The rates should not decrease, or
    // a share turns negative.
    for (size_t i = 0; i < rates.size(); ++i) shares[i] = i == 0 ? rates[0] : rates[i] - rates[i - 1];
    return shares;
}

float Gb9ShareAt(const std::vector<float>& shares, int stage) {
    int at = Gb9Bounded(stage, static_cast<int>(shares.size()));
    return at < 0 ? 0.f : shares[static_cast<size_t>(at)];
}

Gb9Point Gb9AimDot(Gb9Point start, Gb9Point velocity, float gravityScale, float t) {
    return {start.x + velocity.x * t, start.y + velocity.y * t - 0.5f * Gb9Gravity * gravityScale * t * t};
}

Gb9Point Gb9ClampPull(Gb9Point centre, Gb9Point pointer, float radius) {
    float dx = pointer.x - centre.x, dy = pointer.y - centre.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // The second test covers a zero radius with the pointer on the centre, where the division
    // below would be by zero. Otherwise, centre (0, 0), pointer (3, 4) and radius 2 give length 5
    // and the point (1.2, 1.6).
    if (length < radius || length <= 0.f) return pointer;
    return {centre.x + radius * dx / length, centre.y + radius * dy / length};
}

Gb9Point Gb9ReleaseVelocity(float force, Gb9Point centre, Gb9Point handle) {
    return {force * (centre.x - handle.x), force * (centre.y - handle.y)};
}

int Gb9Wrap(int index, int count) {
    // Not a modulo: in a list of 3, index 4 gives 0 rather than 1, and -1 gives 0 rather than 2.
    if (count <= 0 || index < 0 || index >= count) return 0;
    return index;
}

int Gb9Bounded(int index, int count) { return index >= 0 && index < count ? index : -1; }

Gb9HitReaction Gb9ReactionToHit(int hp) {
    if (hp == 1) return Gb9HitReaction::RunOffForGood;
    if (hp == 2 || hp == 3) return Gb9HitReaction::RunOff;
    return Gb9HitReaction::None;
}

Gb9ObstacleStep Gb9LevelStep(int level) {
    switch (level) {
    case 1: return Gb9ObstacleStep::ShowFirst;
    case 2: return Gb9ObstacleStep::ShowSecond;
    case 3: return Gb9ObstacleStep::LiftSecond;
    default: return Gb9ObstacleStep::None;
    }
}

Gb9ObstacleStep Gb9PutAwayStep(int nextLevel) {
    if (nextLevel == 2) return Gb9ObstacleStep::PutAwayFirst;
    if (nextLevel == 3) return Gb9ObstacleStep::PutAwaySecond;
    return Gb9ObstacleStep::None;
}

}  // namespace kesh::gb9
