#pragma once
// Gb26Rules: the light beam on a board of 6 rows by 5 columns. Each cell holds the id of the piece
// on it (0 free). The beam leaves the source (id 1 at (3, 4)) along its arrow; a fixed piece it
// meets turns it along the piece's arrow and may change its colour; a mirror turns it sideways by
// its slant; it ends on the edge after a free cell, at a piece's centre when it would leave the
// board from the piece, or at a fixed piece it lit before. The board is solved when the fixed
// pieces lit are, in order, exactly 1, 2, 3, 5, 4, 10. Positions are the board's anchored ones,
// y up; cells are (row from the top, column).

#include <array>
#include <optional>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::gb26 {

using kit::RowCol;

enum class ColorType { None = 0, Red = 1, Pink = 2, Green = 3, Blue = 4, Yellow = 5 };

struct Gb26Point {
    float x = 0, y = 0;
};

inline constexpr int kGb26Rows = 6;
inline constexpr int kGb26Cols = 5;
inline constexpr RowCol kGb26Source{3, 4};
inline constexpr int kGb26SourceId = 1;
inline constexpr std::array<int, 6> kGb26Targets{1, 2, 3, 5, 4, 10};

// A fixed piece's arrow: 0 down, 1 left, 2 up, 3 right, anything else down.
RowCol ArrowOf(int direction);
// A mirror of slant m turns (r, c) into (m c, m r).
RowCol MirrorTurn(RowCol d, int slant);
// A board position in the line renderers' 0 to 1 space.
Gb26Point LinePos(Gb26Point p);

struct Gb26Fixed {
    int id = 0;
    ColorType color = ColorType::None;
    int direction = 0;
};

struct Gb26Mirror {
    int id = 0;
    ColorType color = ColorType::None;
    int slant = 1;
};

// The beam of one trace: each colour's polyline (index by ColorType; None unused) and the fixed
// pieces lit in order.
struct Gb26Beam {
    std::array<std::vector<Gb26Point>, 6> lines;
    std::vector<int> points;
    std::optional<Gb26Point> endPos;
};

class Gb26Board {
public:
    Gb26Board() = default;
    Gb26Board(Gb26Point gridSize, Gb26Point originPoint) : gridSize_(gridSize), originPoint_(originPoint) {}

    // The start layout of the fixed pieces (1 to 5 and 10); mirrors write their own cells.
    void InitMap();

    static bool IsGridValid(RowCol c) { return c.row >= 0 && c.row < kGb26Rows && c.col >= 0 && c.col < kGb26Cols; }
    int GetValue(RowCol c) const { return IsGridValid(c) ? map_[Index(c)] : 0; }
    void UpdateMap(RowCol c, int value) {
        if (IsGridValid(c)) map_[Index(c)] = value;
    }
    // The cell under a position, clamped to the board.
    RowCol GetCoord(Gb26Point p) const;
    // The cell under a position, or none off the board.
    std::optional<RowCol> CellAt(Gb26Point p) const;
    Gb26Point GetCenterPostion(RowCol c) const;
    Gb26Point GetHalfGridPosByDir(RowCol d, float percent = 0.5f) const;
    Gb26Point GridSize() const { return gridSize_; }

    // A mirror's start: on the board, its id goes into its cell (when the cell is free) and the
    // cell is its own; off the board it holds no cell.
    std::optional<RowCol> PlaceStart(int id, Gb26Point anchored);
    // A mirror lifted from its cell: the cell is freed when it holds the mirror; no cell, no change.
    void Lift(std::optional<RowCol> cell, int id);

    // The beam from the source, its direction the arrow of the fixed piece 1.
    Gb26Beam Trace(const std::vector<Gb26Fixed>& fixed, const std::vector<Gb26Mirror>& mirrors) const;

private:
    static size_t Index(RowCol c) { return static_cast<size_t>(c.row * kGb26Cols + c.col); }

    Gb26Point gridSize_{100, 100}, originPoint_;
    std::array<int, kGb26Rows * kGb26Cols> map_{};
};

bool IsGameClear(const std::vector<int>& points);

}  // namespace kesh::gb26
