#pragma once
// Gb9Rules: the arithmetic of the forest walk and the slingshot, in plain numbers. The walk is
// cut into stages whose shares come from the cumulative progress after each stage; the slingshot
// clamps the pull to its circle, shoots with a velocity proportional to the pull, and draws the
// aim dots along the path the ball would fall. The quiz and the dialogue lists are indexed
// through Wrap, so an index past a list never reads out of it. The monster's hit points decide
// whether a hit sends it off for a while or for good, and the obstacle groups follow a counter.

#include <vector>

namespace kesh::gb9 {

struct Gb9Point {
    float x = 0, y = 0;
    bool operator==(const Gb9Point&) const = default;
};

// The fall rate of a gravity scale of 1.
inline constexpr float Gb9Gravity = 9.8f;

// Shares of the stages: the first rate, then each rate less the one before.
std::vector<float> Gb9StageShares(const std::vector<float>& rates);
// The share of a stage; 0 for a stage outside the list.
float Gb9ShareAt(const std::vector<float>& shares, int stage);

// The world point of an aim dot `t` seconds after a release from `start` at `velocity`, falling
// at Gb9Gravity x `gravityScale`.
Gb9Point Gb9AimDot(Gb9Point start, Gb9Point velocity, float gravityScale, float t);
// A pointer at `radius` or further from `centre` is pulled onto the circle towards it; nearer
// points stay where they are.
Gb9Point Gb9ClampPull(Gb9Point centre, Gb9Point pointer, float radius);
// The shot's velocity: `force` x (centre - handle).
Gb9Point Gb9ReleaseVelocity(float force, Gb9Point centre, Gb9Point handle);

// `index` inside a list of `count`: past the last (or below 0) it is 0; 0 for an empty list.
int Gb9Wrap(int index, int count);
// `index` kept inside a list of `count` entries, or -1 when the list is empty or it is outside.
int Gb9Bounded(int index, int count);

enum class Gb9HitReaction { None, RunOff, RunOffForGood };
// What a hit does with `hp` points left before it: 2 or 3 run off and come back, 1 ends the game.
Gb9HitReaction Gb9ReactionToHit(int hp);

// What the obstacle groups do: show the first group, swap to the second, lift the second away,
// or put the current group away after the monster ran.
enum class Gb9ObstacleStep { None, ShowFirst, ShowSecond, LiftSecond, PutAwayFirst, PutAwaySecond };
// ChangeLevel(level).
Gb9ObstacleStep Gb9LevelStep(int level);
// PutAway with the counter at `nextLevel`.
Gb9ObstacleStep Gb9PutAwayStep(int nextLevel);

}  // namespace kesh::gb9
