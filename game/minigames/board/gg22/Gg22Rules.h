#pragma once
// Gg22Rules: eight colour bars, each at one of five heights (0 the top, 4 the bottom). Six buttons
// each move a fixed group of two or three bars one step up or down together; when any bar of the
// group would leave the range nothing moves and those bars bounce. Solved with every bar at the
// middle height.

#include <array>
#include <vector>

namespace kesh::gg22 {

class Gg22Rules {
public:
    static constexpr int Bars = 8;
    static constexpr int Levels = 5;
    static constexpr int Middle = 2;
    static constexpr int Groups = 6;
    using Heights = std::array<int, Bars>;

    // One press: a group (0..5) and its direction.
    struct Press {
        int group = 0;
        bool up = false;
        bool operator==(const Press&) const = default;
    };

    // The bars each button moves, in button order.
    static const std::vector<int>& Group(int group);
    // The heights every opening starts from.
    static constexpr Heights StartHeights{3, 1, 2, 1, 0, 1, 3, 3};

    Gg22Rules() : Gg22Rules(StartHeights) {}
    // Heights out of range are clamped into it.
    explicit Gg22Rules(const Heights& heights);

    // Moves the group and returns no bars, or moves nothing and returns the bars at the boundary
    // (in group order). An unknown group moves nothing and bounces nothing.
    std::vector<int> Apply(Press press);
    bool AtBoundary(int bar, bool up) const;
    int Height(int bar) const { return heights_[static_cast<size_t>(bar)]; }
    const Heights& AllHeights() const { return heights_; }
    bool IsSolved() const;

    // The fewest presses that solve the bars from here (a breadth-first search over every state);
    // empty when solved already.
    std::vector<Press> Solution() const;

private:
    Heights heights_{};
};

}  // namespace kesh::gg22
