#pragma once
// Xs1Rules: nine lights in a 3 x 3 grid. Pressing a light flips it and its neighbours up, right,
// down and left; the game is solved when every light is on. A scramble presses distinct cells of
// the solved grid, so pressing the same cells again solves it (each press undoes itself).

#include <cstdint>
#include <vector>

#include "game/minigames/kit/Cells.h"
#include "game/minigames/kit/Grid.h"

namespace kesh::xs1 {

class Xs1Rules {
public:
    static constexpr int Size = 3;

    // Every light on: solved.
    Xs1Rules();
    // The lights of `lit`, row by row from the top left (missing ones off).
    explicit Xs1Rules(const std::vector<bool>& lit);

    // The `count` distinct cells (at most nine, at least one) a seed presses to scramble.
    static std::vector<kit::RowCol> ScramblePresses(uint32_t seed, int count);
    // Every light on, then the presses of ScramblePresses.
    static Xs1Rules Scrambled(uint32_t seed, int count);

    // Flips the light and its four neighbours; false (and no change) for a cell off the grid.
    bool Press(kit::RowCol cell);
    bool Lit(kit::RowCol cell) const { return lit_.Contains(cell) && lit_.at(cell); }
    int LitCount() const;
    bool IsSolved() const { return LitCount() == Size * Size; }
    const kit::Grid<bool>& Lights() const { return lit_; }
    // The fewest distinct presses that solve the grid from here, in row-by-row order.
    std::vector<kit::RowCol> Solution() const;

private:
    kit::Grid<bool> lit_;
};

}  // namespace kesh::xs1
