/*
 * Holds the board map and walks the beam over it without touching any scene object. Mirrors enter
 * and leave the map through PlaceStart and Lift, and Trace reads the map to learn which id lies on
 * a cell, then looks that id up in the lists it is given for colour and direction. Trace changes
 * nothing on the board, so it can be repeated after every change, and IsGameClear judges the ids
 * it lit.
 */
#include "game/minigames/board/gb26/Gb26Rules.h"

#include <algorithm>

namespace kesh::gb26 {

RowCol ArrowOf(int direction) {
    switch (direction) {
        case 1:
            return RowCol::left;
        case 2:
            return RowCol::up;
        case 3:
            return RowCol::right;
        default:
            return RowCol::down;
    }
}

// With slant 1 a beam going right, (0, 1), becomes (1, 0), which is down; with slant -1 it becomes
// (-1, 0), up.
RowCol MirrorTurn(RowCol d, int slant) { return {slant * d.col, slant * d.row}; }

// Maps -50 to 0 and 50 to 1 on both axes.
Gb26Point LinePos(Gb26Point p) { return {(p.x + 50) * 0.01f, (p.y + 50) * 0.01f}; }

void Gb26Board::InitMap() {
    // This also wipes the mirrors' ids, so it must run before they are placed.
    map_.fill(0);
    UpdateMap({0, 1}, 10);
    UpdateMap({1, 3}, 4);
    UpdateMap({3, 0}, 5);
    // Has to stay the same cell as kGb26Source, where Trace begins.
    UpdateMap({3, 4}, 1);
    UpdateMap({5, 1}, 3);
    UpdateMap({5, 3}, 2);
}

RowCol Gb26Board::GetCoord(Gb26Point p) const {
    int col = static_cast<int>((p.x - originPoint_.x) / gridSize_.x);
    int row = static_cast<int>((originPoint_.y - p.y) / gridSize_.y);
    return {std::clamp(row, 0, kGb26Rows - 1), std::clamp(col, 0, kGb26Cols - 1)};
}

std::optional<RowCol> Gb26Board::CellAt(Gb26Point p) const {
    float col = (p.x - originPoint_.x) / gridSize_.x;
    float row = (originPoint_.y - p.y) / gridSize_.y;
    // The range is tested before the cast because the cast truncates toward zero: a column of -0.4
    // would otherwise pass as column 0.
    if (col < 0 || row < 0 || col >= kGb26Cols || row >= kGb26Rows) return std::nullopt;
    return RowCol{static_cast<int>(row), static_cast<int>(col)};
}

std::optional<RowCol> Gb26Board::PlaceStart(int id, Gb26Point anchored) {
    std::optional<RowCol> cell = CellAt(anchored);
    if (!cell) return std::nullopt;
    int v = GetValue(*cell);
    // A cell already holding this same id is accepted, so placing a mirror twice gives the same
    // cell; another piece's cell is left as it is.
    if (v != 0 && v != id) return std::nullopt;
    UpdateMap(*cell, id);
    return cell;
}

void Gb26Board::Lift(std::optional<RowCol> cell, int id) {
    if (cell && GetValue(*cell) == id) UpdateMap(*cell, 0);
}

Gb26Point Gb26Board::GetCenterPostion(RowCol c) const {
    return {originPoint_.x + (static_cast<float>(c.col) + 0.5f) * gridSize_.x, originPoint_.y - (static_cast<float>(c.row) + 0.5f) * gridSize_.y};
}

Gb26Point Gb26Board::GetHalfGridPosByDir(RowCol d, float percent) const {
    // Rows count downward while y points up, hence the minus sign on y.
    return {gridSize_.x * percent * static_cast<float>(d.col), -gridSize_.y * percent * static_cast<float>(d.row)};
}

// Walks cell by cell from the source, carrying the direction d and the current colour cur. add
// appends a point to the polyline of the colour it is given, with None meaning cur, and makes that
// colour current.
Gb26Beam Gb26Board::Trace(const std::vector<Gb26Fixed>& fixed, const std::vector<Gb26Mirror>& mirrors) const {
    Gb26Beam beam;
    ColorType cur = ColorType::Red;
    auto add = [&](Gb26Point p, ColorType color) {
        if (color == ColorType::None) color = cur;
        int k = static_cast<int>(color);
        if (k >= 1 && k <= 5) beam.lines[static_cast<size_t>(k)].push_back(p);
        cur = color;
    };
    RowCol d{0, 0};
    for (const Gb26Fixed& f : fixed)
        if (f.id == kGb26SourceId) d = ArrowOf(f.direction);
    RowCol c = kGb26Source;
    // Each step lights a piece or crosses a cell; a loop through mirrors alone never ends by
    // itself, so the walk stops after every cell was crossed from every side.
    for (int steps = 0; steps < kGb26Rows * kGb26Cols * 4 + 8; ++steps) {
        const int v = GetValue(c);
        const Gb26Point p = GetCenterPostion(c);
        if (v != 0) {
            for (const Gb26Fixed& f : fixed) {
                if (f.id != v) continue;
                // The old colour's line is first brought to this centre, then the new one starts
                // there, so the two meet without a gap.
                if (f.color != ColorType::None) add(p, cur);
                if (v == kGb26Targets.back()) beam.endPos = p;
                add(p, f.color);
                beam.points.push_back(v);
                d = ArrowOf(f.direction);
            }
            for (const Gb26Mirror& m : mirrors) {
                if (m.id != v) continue;
                add(p, m.color);
                d = MirrorTurn(d, m.slant);
            }
        } else {
            add(p, ColorType::None);
        }
        const RowCol n = c + d;
        if (!IsGridValid(n)) {
            if (v == 0) {
                // From a free cell the line runs half a cell further to the board's edge: going up
                // from row 0 with cells 100 high, h is (0, 50).
                Gb26Point h = GetHalfGridPosByDir(d);
                add({p.x + h.x, p.y + h.y}, cur);
            }
            return beam;
        }
        const int nv = GetValue(n);
        // Only fixed pieces enter beam.points, so a mirror can be crossed again while a fixed
        // piece met twice ends the beam at its centre.
        const bool litBefore = nv != 0 && std::find(beam.points.begin(), beam.points.end(), nv) != beam.points.end() &&
                               std::any_of(fixed.begin(), fixed.end(), [nv](const Gb26Fixed& f) { return f.id == nv; });
        if (litBefore) {
            add(GetCenterPostion(n), cur);
            return beam;
        }
        c = n;
    }
    return beam;
}

// Comparing both ranges in full makes a shorter or longer list fail, so 1, 2, 3 alone is not
// solved.
bool IsGameClear(const std::vector<int>& points) { return std::equal(points.begin(), points.end(), kGb26Targets.begin(), kGb26Targets.end()); }

}  // namespace kesh::gb26
