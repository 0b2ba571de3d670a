#pragma once
// Gg8Rules: bottles on a grid of places, one per place. A bottle dropped on another place swaps
// with the bottle there; the grid is sorted when each place p, counted row by row from the top
// left, holds bottle p.

#include <optional>
#include <vector>

namespace kesh::gg8 {

enum class Gg8Drop { Back, Stay, Swap };

class Gg8Rules {
public:
    Gg8Rules() = default;
    // `order` gives the bottle of each place, row by row; it is used only when it has cols x rows
    // entries that are a permutation of 0 .. cols x rows - 1 (else the bottles stand in order).
    Gg8Rules(int cols, int rows, std::vector<int> order);

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    int Places() const { return cols_ * rows_; }
    int BottleAt(int place) const;
    int PlaceOf(int bottle) const;
    // The place of a cell (column, row), or none off the grid.
    std::optional<int> PlaceAt(int col, int row) const;
    // A bottle dropped on a place (none: off the grid). Back leaves every bottle where it was;
    // Stay is a drop on the bottle's own place; Swap exchanges the two bottles.
    Gg8Drop Drop(int bottle, std::optional<int> place);
    bool IsSorted() const;

private:
    int cols_ = 0;
    int rows_ = 0;
    std::vector<int> at_;
};

}  // namespace kesh::gg8
