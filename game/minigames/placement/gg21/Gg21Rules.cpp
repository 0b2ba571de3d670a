/*
 * Builds the wall list and makes the decisions of the boxes game from plain values, without
 * touching the board or its pieces.
 */
#include "game/minigames/placement/gg21/Gg21Rules.h"

#include <algorithm>

namespace kesh::gg21 {

std::vector<kit::ColRow> Walls() {
    std::vector<kit::ColRow> cells;
    // Both ends are included: row(0, 0, 5) adds six cells.
    auto row = [&](int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x) cells.emplace_back(x, y);
    };
    auto column = [&](int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y) cells.emplace_back(x, y);
    };
    // Columns 6 and 12 run the full height and split the 19 columns into 0 to 5, 7 to 11 and 13 to
    // 18, one part for each box.
    column(6, 0, 15);
    column(12, 0, 15);
    for (int y : {0, 5, 11, 15}) row(y, 0, 5);    // the left box
    for (int y : {0, 9, 15}) row(y, 13, 18);      // the right box
    for (int y : {5, 11}) row(y, 7, 11);          // the middle box
    column(7, 8, 10);
    column(11, 8, 10);
    for (kit::ColRow c : {kit::ColRow(8, 10), kit::ColRow(10, 10), kit::ColRow(18, 14)}) cells.push_back(c);
    return cells;
}

bool InsideBox(kit::PointXY p, kit::PointXY min, kit::PointXY max) {
    return min.x < p.x && p.x < max.x && min.y < p.y && p.y < max.y;
}

Gg21Drop JudgeDrop(bool outOfGrid, kit::DropResult check, bool onBoard) {
    if (outOfGrid) return Gg21Drop::Tilt;
    if (check == kit::DropResult::Placed) return Gg21Drop::Placed;
    // A refused piece returns only if it has cells to return to.
    return onBoard ? Gg21Drop::BackToCells : Gg21Drop::Tilt;
}

bool IsClearGame(const std::vector<bool>& insideOwnBox) {
    // This also covers the empty list, for which all_of would return true.
    if (static_cast<int>(insideOwnBox.size()) < kGg21Pieces) return false;
    return std::all_of(insideOwnBox.begin(), insideOwnBox.end(), [](bool inside) { return inside; });
}

}  // namespace kesh::gg21
