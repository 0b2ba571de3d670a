#pragma once
// PencilRules: the packing board of cells, some forbidden, and which pencil covers each cell. A
// pencil goes on a set of cells only when every one is on the board, allowed and free; lifted, it
// frees its cells; put back on its old cells it fails when one has been taken meanwhile. The
// board is packed when every cell holds a pencil (a forbidden cell never does).

#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::pencil {

class PencilRules {
public:
    static constexpr int None = -1;

    PencilRules() = default;
    // `forbidden` row by row from the top left: non-zero for a cell that takes no pencil.
    PencilRules(int cols, int rows, const std::vector<int>& forbidden);

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    bool OnBoard(kit::ColRow c) const { return c.col >= 0 && c.row >= 0 && c.col < cols_ && c.row < rows_; }
    bool Admits(kit::ColRow c) const;
    int OccupantOf(kit::ColRow c) const;
    std::vector<kit::ColRow> CellsOf(int pencil) const;

    // The pencil (any non-negative number) onto the cells; false and no change unless each admits it.
    bool Place(int pencil, const std::vector<kit::ColRow>& cells);
    // The pencil's cells forget it; it keeps its list for Restore.
    void Lift(int pencil);
    // The pencil back onto the cells it had before Lift; false (it holds none) when one is taken.
    bool Restore(int pencil);
    // The pencil leaves the board for good (back to the tray).
    void Remove(int pencil);
    bool IsPacked() const;

private:
    int Index(kit::ColRow c) const { return c.row * cols_ + c.col; }
    std::vector<kit::ColRow>& Slot(int pencil);

    int cols_ = 0, rows_ = 0;
    std::vector<bool> forbidden_;
    std::vector<int> occupant_;
    std::vector<std::vector<kit::ColRow>> cells_;
};

}  // namespace kesh::pencil
