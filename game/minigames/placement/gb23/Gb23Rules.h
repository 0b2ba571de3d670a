#pragma once
// Gb23Rules: the key puzzle's board of square cells, free or wall, and its pieces, each covering
// its owner cell plus offsets. A piece steps one cell at a time, up, down, left or right, where
// every cell it would cover is on the board and free or its own. The board is at least 11 x 7; the
// cells (10, 0), (10, 5) and (10, 6) are walls whatever the cell list says, so the last column
// opens only on rows 1 to 4, where the exit lane starts.

#include <optional>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::gb23 {

class Gb23Rules {
public:
    static constexpr int MinCols = 11, MinRows = 7;
    static constexpr int None = -1;

    Gb23Rules() = default;
    // `walls` row by row from the top left: non-zero for a wall; missing entries are free.
    Gb23Rules(int cols, int rows, const std::vector<int>& walls);

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    bool OnBoard(kit::ColRow c) const { return c.col >= 0 && c.row >= 0 && c.col < cols_ && c.row < rows_; }
    bool IsWall(kit::ColRow c) const;
    int OccupantOf(kit::ColRow c) const;

    // A piece covering `owner + offset` for each offset ((0, 0) among them); its number.
    int AddPiece(std::vector<kit::ColRow> offsets);
    std::optional<kit::ColRow> OwnerOf(int piece) const;
    // Puts the piece on `owner` when every cell it would cover is on the board and free or its
    // own; false (and no change) otherwise.
    bool Register(int piece, kit::ColRow owner);
    // As Register, for a cell next to the current owner only (any cell while it has none).
    bool MoveTo(int piece, kit::ColRow owner);
    // Whether one step from the owner is open (false for a piece without owner).
    bool CanStep(int piece, kit::ColRow step) const;

private:
    bool Fits(int piece, kit::ColRow owner) const;
    int Index(kit::ColRow c) const { return c.row * cols_ + c.col; }

    int cols_ = 0, rows_ = 0;
    std::vector<bool> wall_;
    std::vector<int> occupant_;
    std::vector<std::vector<kit::ColRow>> offsets_;
    std::vector<std::optional<kit::ColRow>> owner_;
};

}  // namespace kesh::gb23
