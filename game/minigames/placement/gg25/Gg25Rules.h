#pragma once
// Gg25Rules: one piece moved onto a goal point. It is there when it lies strictly within the
// tolerance of the goal on both axes; a solved piece is set exactly on the goal.

namespace kesh::gg25 {

struct Gg25Point {
    float x = 0;
    float y = 0;
};

struct Gg25Rules {
    static constexpr float defaultTolerance = 10;

    static bool AtGoal(Gg25Point piece, Gg25Point goal, float tolerance = defaultTolerance);
};

}  // namespace kesh::gg25
