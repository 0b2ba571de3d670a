#pragma once
// PlacementBoard: the rule model of the placement games. A board of square cells (ColRow: column
// from the left, row from the top), some of them walls, and shaped pieces. A piece has a footprint
// (cell offsets from its anchor cell); it stands on an anchor cell and covers the cells of its
// footprint there. A drop is accepted only when the anchor and every footprint cell lie on the
// board and hold no wall and no other piece; a piece only ever frees the cells it holds itself.
// Also here: footprint rotation, the free sides of the direction lock and the tray's pager.

#include <optional>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::kit {

enum class CellKind { White = 0, Black = 1 };

using Footprint = std::vector<ColRow>;

// The footprint turned by a quarter clockwise on screen (rows grow downwards) `quarters` times;
// negative counts turn the other way. Four turns give the footprint back.
Footprint RotateFootprint(const Footprint& footprint, int quarters);

// The raw cell (not clamped) of a point in the board's rectangle, relative to its top-left pivot,
// y up on screen: column = floor(x / (cell + gap)), row = floor(-y / (cell + gap)).
ColRow CellOfLocalPoint(float x, float y, float cellW, float cellH, float gapW, float gapH);

// The sides a piece may move to under the direction lock.
struct FreeSides {
    bool left = true, right = true, up = true, down = true;
    bool operator==(const FreeSides&) const = default;
};

// The finger point with each coordinate held at the anchor point when the finger is on a blocked
// side of it (y up on screen: "up" is a larger y).
void HoldOnFreeSides(const FreeSides& sides, float anchorX, float anchorY, float& x, float& y);

// The free sides of a piece that moves one cell at a time, from whether it can take each step.
template <class CanStep>
FreeSides SidesOpenTo(CanStep&& canStep) {
    return {canStep(ColRow::left), canStep(ColRow::right), canStep(ColRow::up), canStep(ColRow::down)};
}

enum class DropResult { Placed, OffBoard, Blocked };

class PlacementBoard {
public:
    PlacementBoard() = default;
    // `kinds` in creation order (index row * columns + column); missing entries are White.
    PlacementBoard(int columns, int rows, const std::vector<CellKind>& kinds = {});

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool OnBoard(ColRow c) const { return c.col >= 0 && c.row >= 0 && c.col < columns_ && c.row < rows_; }
    // Off-board cells read as walls.
    CellKind Kind(ColRow c) const;
    void SetWall(ColRow c);
    // The piece holding the cell, -1 when none (or off the board).
    int Holder(ColRow c) const;
    // No piece and no wall.
    bool Admits(ColRow c) const { return OnBoard(c) && Kind(c) == CellKind::White && Holder(c) < 0; }

    // A new piece off the board (in its tray); returns its id, 0 first.
    int AddPiece(Footprint footprint);
    int PieceCount() const { return static_cast<int>(pieces_.size()); }
    Footprint FootprintOf(int piece) const;
    // Turning a piece that stands on the board takes it off first.
    void SetFootprint(int piece, Footprint footprint);
    std::optional<ColRow> AnchorOf(int piece) const;
    // The cells the piece holds now, in footprint order (its anchor first when that is marked).
    std::vector<ColRow> CellsOf(int piece) const;

    // What a drop with the anchor on `anchor` would give; the board does not change.
    DropResult Check(int piece, ColRow anchor) const;
    // Moves the piece there when Check accepts (its old cells are freed first, so the new ones
    // may overlap them); `markAnchor` also marks the anchor cell when the footprint lacks it.
    DropResult Drop(int piece, ColRow anchor, bool markAnchor = false);
    // Back to the tray: frees the cells the piece holds, and no others.
    void Remove(int piece);

    // Under the direction lock: a side is free when every footprint cell whose neighbour that way
    // is not in the footprint has a neighbour that admits a piece (a cell the piece holds itself
    // admits it too). All sides are free for a piece off the board.
    FreeSides FreeSidesOf(int piece) const;
    // Whether `cell` is within one step (|dx| + |dy| < 2) of the piece's anchor; true off the board.
    bool NearAnchor(int piece, ColRow cell) const;

private:
    struct Piece {
        Footprint footprint;
        std::optional<ColRow> anchor;
        std::vector<ColRow> cells;
    };
    bool Valid(int piece) const { return piece >= 0 && piece < PieceCount(); }
    int Index(ColRow c) const { return c.row * columns_ + c.col; }
    bool AdmitsFor(int piece, ColRow c) const;

    int columns_ = 0, rows_ = 0;
    std::vector<CellKind> kinds_;
    std::vector<int> holders_;
    std::vector<Piece> pieces_;
};

// A point of a game's win test (its own units, y up).
struct PointXY {
    float x = 0, y = 0;
};

// Every point lies within `reach` of the point at its index on x and on y (lists of two lengths
// never do).
bool AllWithin(const std::vector<PointXY>& points, const std::vector<PointXY>& targets, float reach);

// Where a tray game's piece goes when let go: into the tray (on the tray's side, or refused while
// it stood on no cell), back onto its cells (refused from the board), or onto the board.
enum class TrayDrop { ToTray, BackToCells, Placed };
TrayDrop JudgeTrayDrop(bool onTraySide, DropResult check, bool onBoard);

// The tray's pager: which tray position is in view (the first of `inView` side by side) and which
// of its two buttons show.
struct TrayPager {
    int index = 0;
    int count = 0;
    int inView = 1;

    bool ShowsLast() const { return index > 0; }
    bool ShowsNext() const { return index < count - inView; }
    // Past the last piece (the one in view was taken away): one position back; false when not past.
    bool StepBackIfPast();
    // Each is refused (false) where its button is hidden.
    bool Next();
    bool Last();
};

}  // namespace kesh::kit
