#pragma once
// Cells of the rule models in both axis orders. RowCol is (row from the top, column from the left),
// the order of Coord2 and the board games' vectors; ColRow is (column, row), the order of
// KeshInstanceList boards and KeshPoint2. They are distinct types with no implicit conversion, so a
// cell cannot be read in the wrong order by accident: ToColRow and ToRowCol say so in the code.

#include <compare>
#include <cstddef>
#include <functional>

namespace kesh::kit {

struct RowCol {
    int row = 0, col = 0;

    constexpr RowCol() = default;
    constexpr RowCol(int row_, int col_) : row(row_), col(col_) {}

    static const RowCol zero, one, up, down, left, right;

    friend constexpr RowCol operator+(RowCol a, RowCol b) { return {a.row + b.row, a.col + b.col}; }
    friend constexpr RowCol operator-(RowCol a, RowCol b) { return {a.row - b.row, a.col - b.col}; }
    friend constexpr RowCol operator-(RowCol a) { return {-a.row, -a.col}; }
    friend constexpr RowCol operator*(RowCol a, int k) { return {a.row * k, a.col * k}; }
    constexpr auto operator<=>(const RowCol&) const = default;
};

struct ColRow {
    int col = 0, row = 0;

    constexpr ColRow() = default;
    constexpr ColRow(int col_, int row_) : col(col_), row(row_) {}

    static const ColRow zero, one, up, down, left, right;

    friend constexpr ColRow operator+(ColRow a, ColRow b) { return {a.col + b.col, a.row + b.row}; }
    friend constexpr ColRow operator-(ColRow a, ColRow b) { return {a.col - b.col, a.row - b.row}; }
    friend constexpr ColRow operator-(ColRow a) { return {-a.col, -a.row}; }
    friend constexpr ColRow operator*(ColRow a, int k) { return {a.col * k, a.row * k}; }
    constexpr auto operator<=>(const ColRow&) const = default;
};

inline constexpr RowCol RowCol::zero{0, 0};
inline constexpr RowCol RowCol::one{1, 1};
inline constexpr RowCol RowCol::up{-1, 0};
inline constexpr RowCol RowCol::down{1, 0};
inline constexpr RowCol RowCol::left{0, -1};
inline constexpr RowCol RowCol::right{0, 1};

inline constexpr ColRow ColRow::zero{0, 0};
inline constexpr ColRow ColRow::one{1, 1};
inline constexpr ColRow ColRow::up{0, -1};
inline constexpr ColRow ColRow::down{0, 1};
inline constexpr ColRow ColRow::left{-1, 0};
inline constexpr ColRow ColRow::right{1, 0};

constexpr ColRow ToColRow(RowCol c) { return {c.col, c.row}; }
constexpr RowCol ToRowCol(ColRow c) { return {c.row, c.col}; }

// The same cell or one of its four neighbours.
constexpr bool WithinOneStep(ColRow a, ColRow b) {
    int dc = a.col - b.col, dr = a.row - b.row;
    return (dc < 0 ? -dc : dc) + (dr < 0 ? -dr : dr) < 2;
}

}  // namespace kesh::kit

template <>
struct std::hash<kesh::kit::RowCol> {
    size_t operator()(const kesh::kit::RowCol& c) const noexcept {
        return std::hash<unsigned long long>()((static_cast<unsigned long long>(static_cast<unsigned>(c.row)) << 32) |
                                               static_cast<unsigned>(c.col));
    }
};

template <>
struct std::hash<kesh::kit::ColRow> {
    size_t operator()(const kesh::kit::ColRow& c) const noexcept { return std::hash<kesh::kit::RowCol>()(kesh::kit::ToRowCol(c)); }
};
