#pragma once
// Gb25Rules: the weed trap board. A board of 6 rows and 7 columns whose odd columns sit half a
// cell lower, so each cell has six neighbours; row 5 of the even columns and row 0 of the odd ones
// are holes. The insect heads for the nearest edge cell (a depth-first flood from its cell), takes
// first steps that open onto more free cells, and draws among equally good steps (a step shared by
// several edge cells is drawn more often). Weeds of one or more cells block cells; each placement
// on a new anchor cell gives the insect a turn once it is awake. Cells are (row, column).

#include <array>
#include <optional>
#include <vector>

#include "game/minigames/kit/Cells.h"
#include "game/minigames/kit/SeededRandom.h"

namespace kesh::gb25 {

using kit::RowCol;

// The cell values of the map.
enum class Gb25Cell { Hole = -1, Free = 0, Blocked = 1 };

class Gb25Board {
public:
    static constexpr int Rows = 6;
    static constexpr int Cols = 7;
    static constexpr int Unreached = 99;
    // The six steps as written for an even column: up, down, upper right, lower right, lower
    // left, upper left.
    static constexpr std::array<RowCol, 6> Dirs{{{-1, 0}, {1, 0}, {0, 1}, {1, 1}, {1, -1}, {0, -1}}};

    // One flood record.
    struct Tag {
        int value = Unreached;
        int dirIndex = 0;
        RowCol pos;
        int score = 0;
    };

    Gb25Board();

    // The step d as it applies at c (odd columns shift the diagonal steps up a row).
    static RowCol Direction(RowCol c, RowCol d);
    static bool IsValid(RowCol c) { return c.row >= 0 && c.row < Rows && c.col >= 0 && c.col < Cols; }
    // Off the board or a hole.
    bool IsOff(RowCol c) const { return !IsValid(c) || At(c) == Gb25Cell::Hole; }
    Gb25Cell At(RowCol c) const;
    bool CanMoveTo(RowCol c) const { return IsValid(c) && At(c) == Gb25Cell::Free; }
    void Set(RowCol c, Gb25Cell v);
    // The fixed edge cells of the board, unless blocked.
    bool IsBoundary(RowCol c) const;

    // The candidate first steps from `start` (indexes into Dirs, duplicates kept), or the one
    // index of a way off the board from an edge cell. Empty: no edge cell can be reached.
    struct Choice {
        std::optional<int> exit;
        std::vector<int> candidates;
    };
    Choice Candidates(RowCol start);
    // The step to take (an entry of Dirs as written), or (0, 0) when trapped.
    RowCol MoveDirection(RowCol start, kit::SeededRandom& random);
    // An entry of the list drawn uniformly; (0, 0) for none.
    static RowCol Draw(const std::vector<int>& candidates, kit::SeededRandom& random);

    // The last flood's records.
    const Tag& TagAt(RowCol c) const { return tags_[Index(c)]; }
    const std::vector<Tag>& BoundaryList() const { return boundary_; }

private:
    static size_t Index(RowCol c) { return static_cast<size_t>(c.row * Cols + c.col); }
    void SetTag(RowCol c, int value, int dirIndex);
    void TagGrid(RowCol c, int value, int dirIndex);
    int Score(RowCol c) const;

    std::array<Gb25Cell, Rows * Cols> map_{};
    std::array<Tag, Rows * Cols> tags_{};
    std::vector<Tag> boundary_;
    int minValue_ = Unreached;
};

// The insect, the weeds and the turns on one board.
class Gb25Rules {
public:
    enum class Escape { Playing = 0, Escaped = 1, Trapped = 2 };
    enum class Turn { Asleep, Moved, Escaped, Trapped };
    struct Drop {
        bool placed = false;
        bool turn = false;
    };

    Gb25Rules() = default;
    // The insect's start cell and each weed's shape (steps from its anchor cell, (0, 0) for the
    // anchor itself). With `eggUsed` the insect is awake and its start cell blocked.
    Gb25Rules(RowCol insect, std::vector<std::vector<RowCol>> shapes, bool eggUsed = false);

    // The insect wakes: its start cell blocked, and each placement gives it a turn.
    void EggUsed();
    // A weed is picked up: its cells are free again.
    void Lift(int weed);
    // A weed dropped with its anchor on `anchor`: refused (back to the tray) when any of its
    // cells is off the board, a hole, blocked or the insect's; placed otherwise, with a turn when
    // the anchor differs from the weed's last placement that gave one.
    Drop Place(int weed, RowCol anchor);
    // A weed back in its tray.
    void Back(int weed);
    // The cells a weed's shape covers from `anchor`, in shape order.
    std::vector<RowCol> Footprint(int weed, RowCol anchor) const;
    // The insect's turn (nothing while asleep).
    Turn TakeTurn(kit::SeededRandom& random);
    // After an escape: every weed back, the insect on its start cell, the cell blocked again.
    void Reset();

    const Gb25Board& Board() const { return board_; }
    Gb25Board& Board() { return board_; }
    RowCol Insect() const { return insect_; }
    RowCol Origin() const { return origin_; }
    Escape State() const { return escape_; }
    bool Awake() const { return eggUsed_; }
    int Weeds() const { return static_cast<int>(weeds_.size()); }
    const std::vector<RowCol>& Cells(int weed) const { return weeds_[static_cast<size_t>(weed)].cells; }

private:
    struct Weed {
        std::vector<RowCol> shape;
        std::vector<RowCol> cells;
        std::optional<RowCol> previous;
    };
    bool IsWeed(int weed) const { return weed >= 0 && weed < Weeds(); }

    Gb25Board board_;
    RowCol insect_, origin_;
    std::vector<Weed> weeds_;
    bool eggUsed_ = false;
    Escape escape_ = Escape::Playing;
};

// Where the cells lie on the board's plane (y up): the top-left corner of cell (0, 0), the cell
// size, the gap between cells, and the shift of the odd columns' centres.
struct Gb25Geometry {
    float originX = 0, originY = 0;
    float cellW = 100, cellH = 100;
    float spaceX = 0, spaceY = 0;
    float y0 = -50;

    // The top-left corner and the centre of a cell.
    void Corner(RowCol c, float& x, float& y) const;
    void Centre(RowCol c, float& x, float& y) const;
    // The cell a point lies in (truncated towards zero); odd columns measured with their shift.
    RowCol CellAt(float x, float y) const;

private:
    RowCol Calculate(float x, float y) const;
};

}  // namespace kesh::gb25
