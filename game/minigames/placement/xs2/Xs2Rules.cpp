/*
 * Holds the whole state in one array, at_, from place to tile: a move empties one entry and fills
 * another, so a tile stands in one place at a time. Dealt fills the tray half, Move carries tiles
 * over, and BoardFull and IsSolved read only the board half.
 */
#include "game/minigames/placement/xs2/Xs2Rules.h"

#include <vector>

#include "game/minigames/kit/SeededRandom.h"

namespace kesh::xs2 {

Xs2Rules::Xs2Rules(std::array<int, Tiles> tray) {
    at_.fill(None);
    for (int i = 0; i < Tiles; ++i) at_[static_cast<size_t>(i)] = tray[static_cast<size_t>(i)];
}

Xs2Rules Xs2Rules::Dealt(uint32_t seed) {
    std::vector<int> order{0, 1, 2, 3};
    kit::SeededRandom random(seed);
    // Shuffles again while the order is still sorted. An order of 2, 0, 3, 1 puts tile 3 in place
    // 0 and tile 1 in place 1.
    do random.Shuffle(order);
    while (order == std::vector<int>{0, 1, 2, 3});
    return Xs2Rules({order[0], order[1], order[2], order[3]});
}

int Xs2Rules::PlaceOf(int tile) const {
    for (int p = 0; p < Places; ++p)
        if (at_[static_cast<size_t>(p)] == tile) return p;
    return None;
}

bool Xs2Rules::Move(int tile, int place) {
    int from = PlaceOf(tile);
    // The range test on the tile is needed besides from: PlaceOf(None) finds the first empty
    // place, so -1 would otherwise pass as a tile.
    if (tile < 0 || tile >= Tiles || from == None || place < 0 || place >= Places) return false;
    if (at_[static_cast<size_t>(place)] != None) return false;
    at_[static_cast<size_t>(from)] = None;
    at_[static_cast<size_t>(place)] = tile;
    return true;
}

bool Xs2Rules::BoardFull() const {
    for (int p = Tiles; p < Places; ++p)
        if (at_[static_cast<size_t>(p)] == None) return false;
    return true;
}

bool Xs2Rules::IsSolved() const {
    // Place 4 must hold tile index 0, place 5 index 1, up to place 7 with index 3; an empty place
    // holds None and fails.
    for (int i = 0; i < Tiles; ++i)
        if (at_[static_cast<size_t>(Tiles + i)] != i) return false;
    return true;
}

}  // namespace kesh::xs2
