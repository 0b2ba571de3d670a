#pragma once
// Gb18Rules: the token trail over a board of path tiles. Each tile has open sides by its type and
// a point its path runs through; the token slides along the tiles' path lines, at most 4 units a
// drag event on one axis, and every tile it reaches joined by open sides extends the trail (going
// back over the trail cuts it back). The board is clear when the trail is the fixed route.
// Positions are in the board's own units, y up; cells are (row from the top, column).

#include <array>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::gb18 {

using kit::RowCol;

enum class GridType { A1, A2, A3, A4, B1, B2, C1, C2, C3, C4, D1 };

struct Gb18Doors {
    bool up = false, right = false, down = false, left = false;
};

struct Gb18Point {
    float x = 0, y = 0;
};

Gb18Doors DoorsOf(GridType type);
// Open towards one of the four unit directions; false for any other.
bool IsOpenInDir(const Gb18Doors& doors, RowCol dir);
// The token's step for a pointer movement: along its larger axis (x on a tie), limited to 4.
Gb18Point DragStep(Gb18Point delta);
// A board position in the trail line's 0 to 1 space.
Gb18Point LinePos(Gb18Point p);

// The one route that clears the board, start first.
inline constexpr std::array<RowCol, 21> kGb18Route{{{2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 3}, {0, 4},
                                                   {1, 4}, {1, 3}, {2, 3}, {2, 4}, {2, 5}, {1, 5}, {0, 5}, {0, 6}, {1, 6}, {2, 6}}};

class Gb18Rules {
public:
    static constexpr RowCol NoCell{-1, -1};
    static constexpr RowCol StartCell{2, 0};
    static constexpr float Lane = 32;
    static constexpr float Reach = 50;

    struct Tile {
        GridType type = GridType::B1;
        // Where its path line runs.
        Gb18Point wayPos;
    };

    Gb18Rules() = default;
    // `tiles` row by row from the top left, hCount rows of vCount.
    Gb18Rules(int hCount, int vCount, std::vector<Tile> tiles, Gb18Point gridSize, Gb18Point originPoint);

    bool Valid(RowCol c) const { return c.row >= 0 && c.row < hCount_ && c.col >= 0 && c.col < vCount_; }
    const Tile* Get(RowCol c) const;
    // The cell under a position, clamped to the board.
    RowCol GetCoord(Gb18Point p) const;
    bool IsGridConnected(RowCol a, RowCol b) const;
    // Whether the token may step by `s` to `t` in cell `c`.
    bool TryMove(RowCol c, Gb18Point t, Gb18Point s) const;
    // The trail's bookkeeping for the token at `t` in cell `c`.
    void AddWayPoint(RowCol c, Gb18Point t);
    void AddPoint(RowCol c);
    // One drag step of the token to `target`: the move's answer; the trail is kept either way.
    bool Move(Gb18Point target, Gb18Point step);
    // The token at `at` dragged by a pointer movement `delta`: where it goes, kept within the
    // bounds (it stays when the step is refused).
    Gb18Point DragToken(Gb18Point at, Gb18Point delta, Gb18Point minPos, Gb18Point maxPos);
    bool IsGameClear() const;

    const std::vector<RowCol>& Trail() const { return trail_; }
    RowCol LastCoord() const { return lastCoord_; }

private:
    int hCount_ = 0, vCount_ = 0;
    std::vector<Tile> tiles_;
    Gb18Point gridSize_{100, 100}, originPoint_;
    std::vector<RowCol> trail_;
    RowCol lastCoord_ = NoCell;
};

}  // namespace kesh::gb18
