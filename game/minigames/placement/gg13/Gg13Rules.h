#pragma once
// Gg13Rules: the snake puzzle's board of square cells, free or wall, with snakes and obstacles,
// each covering its owner cell plus offsets. A piece steps one cell at a time, up, down, left or
// right, where every cell it would cover is on the board and free or its own; the three leftmost
// columns are the bag, which obstacles never enter. A snake that ends a drag with a cell in the
// bag is caught and leaves the board; the second caught snake solves the puzzle.

#include <optional>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::gg13 {

class Gg13Rules {
public:
    static constexpr int BagCols = 3;
    static constexpr int CatchesToWin = 2;
    static constexpr int None = -1;

    Gg13Rules() = default;
    // `walls` row by row from the top left: non-zero for a wall; missing entries are free.
    Gg13Rules(int cols, int rows, const std::vector<int>& walls);

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    bool OnBoard(kit::ColRow c) const { return c.col >= 0 && c.row >= 0 && c.col < cols_ && c.row < rows_; }
    int OccupantOf(kit::ColRow c) const;

    // A snake or an obstacle covering `owner + offset` for each offset ((0, 0) among them).
    int AddPiece(std::vector<kit::ColRow> offsets, bool snake);
    std::optional<kit::ColRow> OwnerOf(int piece) const;
    bool IsCaught(int piece) const;
    // Puts the piece on `owner` when every cell it would cover is open to it; false otherwise.
    bool Register(int piece, kit::ColRow owner);
    // As Register, for a cell next to the current owner only (any cell while it has none).
    bool MoveTo(int piece, kit::ColRow owner);
    bool CanStep(int piece, kit::ColRow step) const;
    // At a drag's end: a snake with a cell in the bag is caught (off the board); true if so.
    bool CatchAtDragEnd(int piece);
    int CaughtCount() const { return caught_; }
    bool IsSolved() const { return caught_ >= CatchesToWin; }

private:
    struct Gg13Piece {
        std::vector<kit::ColRow> offsets;
        bool snake = false;
        bool caught = false;
        std::optional<kit::ColRow> owner;
    };
    bool Open(const Gg13Piece& piece, kit::ColRow c, int self) const;
    bool Fits(int piece, kit::ColRow owner) const;
    void Clear(int piece);
    int Index(kit::ColRow c) const { return c.row * cols_ + c.col; }
    bool Valid(int piece) const { return piece >= 0 && piece < static_cast<int>(pieces_.size()) && !pieces_[static_cast<size_t>(piece)].caught; }

    int cols_ = 0, rows_ = 0;
    std::vector<bool> wall_;
    std::vector<int> occupant_;
    std::vector<Gg13Piece> pieces_;
    int caught_ = 0;
};

}  // namespace kesh::gg13
