#pragma once
// Gg18Rules: the red crab's beach, an 8 x 8 board of rocks with one exit cell. The red crab slides
// until the next cell is a rock, a blue crab, the edge, or the exit (where a slide always ends).
// Blue crabs hop one cell back and forth and mark the cell they stand on once they have hopped;
// rocks are kept apart from those marks, so a crab that hops off a rock leaves the rock. The red
// crab never marks its own cell; a blue crab never hops onto the red crab's cell or target.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::gg18 {

using kit::RowCol;

// A point of the board's anchored space.
struct Gg18Point {
    float x = 0, y = 0;
};

// Cell (row, column) is anchored at (origin.x + column * size.x, origin.y - row * size.y).
struct Gg18Geometry {
    Gg18Point size{70, 70};
    Gg18Point origin{0, 0};

    Gg18Point Position(RowCol c) const;
    // The cell of a point: the whole parts of its offsets from the origin, limited to the board.
    RowCol Coord(Gg18Point p) const;
};

// The start of a red move: where it ends and whether it is the walk out through the exit.
struct Gg18Slide {
    RowCol target;
    bool moves = false;
    bool exits = false;
    bool operator==(const Gg18Slide&) const = default;
};

class Gg18Rules {
public:
    static constexpr int kSize = 8;
    static constexpr RowCol kExit{4, 3};

    // The beach as the game ships it.
    Gg18Rules();
    // A board of kSize rows of kSize characters: '#' a rock, anything else free.
    explicit Gg18Rules(const std::vector<std::string>& rows);

    static bool OnBoard(RowCol c) { return c.row >= 0 && c.row < kSize && c.col >= 0 && c.col < kSize; }
    bool Rock(RowCol c) const;
    bool Marked(RowCol c) const;
    bool Empty(RowCol c) const { return OnBoard(c) && !Rock(c) && !Marked(c); }
    bool CanMoveTo(RowCol c) const { return Empty(c); }

    // The slide from `from` along `d` (at most kSize steps).
    RowCol Slide(RowCol from, RowCol d) const;
    // Whether the arrow `d` is offered to the red crab on `at`.
    bool ArrowShown(RowCol at, RowCol d) const { return CanMoveTo(at + d); }

    // A red move from its cell along `d`: sets the red crab's target when it moves.
    Gg18Slide MoveRed(RowCol from, RowCol d);
    // The new target of a running slide seen from `at`, when it is free and strictly nearer to
    // `at` than the current target; sets it as the red crab's target.
    std::optional<RowCol> Retarget(RowCol at, RowCol d);
    // The red crab's cell or target; (0, 0) before its first move.
    RowCol RedCell() const { return red_; }

    // A blue crab on `start` that hops by `d` first; its index.
    int AddBlue(RowCol start, RowCol d);
    // Its hop: false (no change) when it would land on the red crab's cell or off the board.
    bool Hop(int blue);
    int Blues() const { return static_cast<int>(blues_.size()); }
    RowCol BlueCell(int blue) const;
    RowCol BlueDirection(int blue) const;

private:
    struct Blue {
        RowCol cell, direction;
    };
    static int Index(RowCol c) { return c.row * kSize + c.col; }

    std::array<bool, kSize * kSize> rocks_{};
    std::array<bool, kSize * kSize> marks_{};
    std::vector<Blue> blues_;
    RowCol red_{0, 0};
};

}  // namespace kesh::gg18
