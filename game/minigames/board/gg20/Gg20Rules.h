#pragma once
// Gg20Rules: turning tiles over a field of marks. A tile holds the marks that lie within
// `reach` of its centre on both axes; a click turns it a quarter turn counter-clockwise about
// its centre, carrying its marks, but only when it holds exactly two. Solved when the red mark
// lies within `tolerance` of the red goal and the yellow mark of the yellow goal, on both axes.
// Points are on the board's plane, y up.

#include <vector>

namespace kesh::gg20 {

struct Gg20Point {
    float x = 0, y = 0;
    bool operator==(const Gg20Point&) const = default;
};

class Gg20Rules {
public:
    static constexpr int Yellow = 0;
    static constexpr int Red = 1;
    static constexpr float DefaultReach = 130;
    static constexpr float DefaultTolerance = 60;

    struct Setup {
        std::vector<Gg20Point> tiles;
        // The marks, yellow first, red second (more may follow; they turn with their tiles).
        std::vector<Gg20Point> marks;
        Gg20Point yellowGoal, redGoal;
        float reach = DefaultReach;
        float tolerance = DefaultTolerance;
    };

    Gg20Rules() = default;
    explicit Gg20Rules(Setup setup) : s_(std::move(setup)) {}

    // The marks that lie on the tile, in mark order.
    std::vector<int> MarksOn(int tile) const;
    // Turns the tile and its marks when it holds exactly two; false (and no change) otherwise.
    bool Click(int tile);
    bool IsSolved() const;

    Gg20Point Mark(int mark) const { return s_.marks[static_cast<size_t>(mark)]; }
    int Tiles() const { return static_cast<int>(s_.tiles.size()); }
    int Marks() const { return static_cast<int>(s_.marks.size()); }
    // The quarter turns each tile made so far.
    int Turns(int tile) const;

    // The fewest clicks (tile indexes) that solve from here, searched breadth first over at most
    // `limit` clicks; empty when solved already or not found.
    std::vector<int> Solution(int limit = 12) const;

private:
    static bool Near(Gg20Point a, Gg20Point b, float d);

    Setup s_;
    std::vector<int> turns_;
};

}  // namespace kesh::gg20
