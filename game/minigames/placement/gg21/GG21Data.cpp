/*
 * Collects the pieces as they start and answers two questions from world positions: whether a
 * point is off the board area, and whether the game is solved. The comparisons themselves are in
 * the rules.
 */
#include "game/minigames/placement/gg21/GG21Data.h"

#include <algorithm>

#include "game/minigames/placement/gg21/DragGG21.h"
#include "game/minigames/placement/gg21/Gg21Rules.h"

namespace kesh::gg21 {

void GG21Data::Register(DragGG21* piece) {
    Ptr<DragGG21> ptr(piece);
    // A piece that registers twice is kept once, so it can't raise the count towards the win.
    if (std::find(goLst_.begin(), goLst_.end(), ptr) == goLst_.end()) goLst_.push_back(ptr);
}

bool GG21Data::OutOfGrid(Vector3 position) const {
    if (!minSidePoint || !maxSidePoint) return true;
    Vector3 lo = minSidePoint->position(), hi = maxSidePoint->position();
    return gg21::OutOfGrid({position.x, position.y}, {lo.x, lo.y}, {hi.x, hi.y});
}

bool GG21Data::IsClearGame() const {
    std::vector<bool> inside;
    inside.reserve(goLst_.size());
    // An empty entry counts as outside its box and so blocks the win.
    for (const Ptr<DragGG21>& piece : goLst_) inside.push_back(piece && piece->IsClear());
    return gg21::IsClearGame(inside);
}

}  // namespace kesh::gg21

KESH_TYPE(kesh::gg21::GG21Data) { KESH_FIELDS(kesh::gg21::GG21Data, minSidePoint, maxSidePoint); }
