#pragma once
// Gb8Rules: the jigsaw's board, seven cells wide, each cell numbered for the piece it wants (0 for
// none), and its pieces, each with a number and a footprint of cell offsets from its anchor cell.
// A drop whose footprint stays on the board puts the piece on its anchor cell; one that reaches
// past it leaves the piece loose (tilted). A cell has one owner: a piece dropped on an owned cell
// takes it and the piece that held it becomes loose where it lies. Solved when exactly eight
// cells hold the piece of their number.

#include <optional>
#include <vector>

#include "game/minigames/kit/Cells.h"
#include "game/minigames/kit/SeededRandom.h"

namespace kesh::gb8 {

struct Gb8Piece {
    int number = 0;                       // 0 counts for no cell
    std::vector<kit::ColRow> footprint;   // offsets from the anchor cell, (0, 0) among them
};

// What a drop did: the piece is on a cell or loose; `displaced` is the piece that lost the cell.
struct Gb8Landing {
    bool placed = false;
    int displaced = -1;
};

class Gb8Rules {
public:
    static constexpr int Cols = 7;
    static constexpr int Matches = 8;
    static constexpr int None = -1;

    Gb8Rules() = default;
    // The board's rows are the cell numbers' count over seven (a partial last row is dropped).
    Gb8Rules(std::vector<int> cellNumbers, std::vector<Gb8Piece> pieces);

    int Rows() const { return rows_; }
    bool OnBoard(kit::ColRow cell) const { return cell.col >= 0 && cell.row >= 0 && cell.col < Cols && cell.row < rows_; }
    int NumberAt(kit::ColRow cell) const;
    // The piece that owns a cell, or None.
    int OwnerOf(kit::ColRow cell) const;
    // The cell a piece stands on, or none while it is loose.
    std::optional<kit::ColRow> CellOf(int piece) const;

    // A drop with the piece's anchor over `anchor` (none: off the board).
    Gb8Landing Drop(int piece, std::optional<kit::ColRow> anchor);
    // The piece leaves its cell (it becomes loose).
    void Lift(int piece);
    int MatchCount() const;
    bool IsSolved() const { return MatchCount() == Matches; }

    // A loose piece's tilt in degrees: 20 to 29, either way.
    static float Tilt(kit::SeededRandom& random);

private:
    int Index(kit::ColRow cell) const { return cell.row * Cols + cell.col; }

    int rows_ = 0;
    std::vector<int> numbers_;
    std::vector<Gb8Piece> pieces_;
    std::vector<int> owner_;   // per cell
    std::vector<int> cellOf_;  // per piece: cell index or None
};

}  // namespace kesh::gb8
