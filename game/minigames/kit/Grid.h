#pragma once
// Grid<T>: a rectangle of cells kept row by row from the top left, addressed by RowCol or ColRow.

#include <stdexcept>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::kit {

// The size of a grid, for the searches that do not need its cells.
struct GridSize {
    int rows = 0, cols = 0;

    constexpr bool Contains(RowCol c) const { return c.row >= 0 && c.row < rows && c.col >= 0 && c.col < cols; }
    constexpr bool Contains(ColRow c) const { return Contains(ToRowCol(c)); }
    constexpr int Count() const { return rows * cols; }
    constexpr bool operator==(const GridSize&) const = default;
};

template <typename T>
class Grid {
public:
    Grid() = default;
    // A grid of at least 0 x 0 cells, each `fill`.
    Grid(int rows, int cols, const T& fill = T{})
        : size_{rows > 0 && cols > 0 ? rows : 0, rows > 0 && cols > 0 ? cols : 0}, cells_(static_cast<size_t>(size_.Count()), Slot{fill}) {}
    // A grid whose cells take `values` row by row from the top left; cells past the end of the
    // values keep T{}, values past the last cell are dropped.
    static Grid FromRows(int rows, int cols, const std::vector<T>& values) {
        Grid g(rows, cols);
        for (size_t i = 0; i < values.size() && i < g.cells_.size(); ++i) g.cells_[i].value = values[i];
        return g;
    }

    int rows() const { return size_.rows; }
    int cols() const { return size_.cols; }
    GridSize Size() const { return size_; }
    bool Contains(RowCol c) const { return size_.Contains(c); }
    bool Contains(ColRow c) const { return size_.Contains(c); }

    // A cell outside the grid is a fault of the caller: it throws std::out_of_range.
    T& at(RowCol c) { return cells_[Index(c)].value; }
    const T& at(RowCol c) const { return cells_[Index(c)].value; }
    T& at(ColRow c) { return at(ToRowCol(c)); }
    const T& at(ColRow c) const { return at(ToRowCol(c)); }

    // The cell of `index` in row-by-row order, and the other way round.
    RowCol CellOf(int index) const {
        if (index < 0 || index >= size_.Count()) throw std::out_of_range("Grid: index outside the grid");
        return {index / size_.cols, index % size_.cols};
    }
    int IndexOf(RowCol c) const { return static_cast<int>(Index(c)); }

    // Every cell in row-by-row order from the top left.
    std::vector<RowCol> Cells() const {
        std::vector<RowCol> all;
        all.reserve(cells_.size());
        for (int r = 0; r < size_.rows; ++r)
            for (int c = 0; c < size_.cols; ++c) all.push_back({r, c});
        return all;
    }
    // The values in row-by-row order.
    std::vector<T> Values() const {
        std::vector<T> all;
        all.reserve(cells_.size());
        for (const auto& s : cells_) all.push_back(s.value);
        return all;
    }

    bool operator==(const Grid& o) const { return size_ == o.size_ && Values() == o.Values(); }

private:
    // A wrapper so Grid<bool> hands out real references.
    struct Slot {
        T value;
    };

    size_t Index(RowCol c) const {
        if (!Contains(c)) throw std::out_of_range("Grid: cell outside the grid");
        return static_cast<size_t>(c.row) * static_cast<size_t>(size_.cols) + static_cast<size_t>(c.col);
    }

    GridSize size_;
    std::vector<Slot> cells_;
};

}  // namespace kesh::kit
