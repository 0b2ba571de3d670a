/*
 * Derives the walls and the path of a covering puzzle from fixed rows and columns, and judges a
 * board by asking who holds each path cell. Nothing is stored, so the path is built anew on each
 * call.
 */
#include "game/minigames/placement/gb12/Gb12Rules.h"

namespace kesh::gb12 {

namespace {

// 0x888 has bits 3, 7 and 11 set: shifted right by 7 it is 17, which is odd, and by 8 it is 8,
// which is even. The range test comes first because a shift by a negative count is undefined.
bool Gb12OnLine(int index) { return index >= 0 && index <= 11 && ((0x888 >> index) & 1) != 0; }

std::vector<kit::ColRow> Gb12BuildPath() {
    std::vector<kit::ColRow> cells;
    auto run = [&](kit::ColRow from, kit::ColRow step, int count) {
        for (int i = 0; i < count; ++i) cells.push_back(from + step * i);
    };
    run({3, 0}, kit::ColRow::down, 8);
    run({4, 7}, kit::ColRow::right, 4);
    // Starts at row 8 because (7, 7) is already the last cell of the run before it.
    run({7, 8}, kit::ColRow::down, 7);
    run({11, 7}, kit::ColRow::right, 4);
    run({11, 0}, kit::ColRow::down, 7);
    return cells;
}

}  // namespace

bool KeepsKind(kit::ColRow cell) { return Gb12OnLine(cell.row) || Gb12OnLine(cell.col); }

std::vector<kit::ColRow> Walls(int columns, int rows) {
    std::vector<kit::ColRow> walls;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (!KeepsKind({c, r})) walls.emplace_back(c, r);
    return walls;
}

std::vector<kit::ColRow> PathCells() { return Gb12BuildPath(); }

bool IslandByPos(const kit::PlacementBoard& board) {
    for (kit::ColRow c : Gb12BuildPath())
        if (board.Holder(c) < 0) return false;
    return true;
}

}  // namespace kesh::gb12
