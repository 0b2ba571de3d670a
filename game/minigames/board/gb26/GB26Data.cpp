/*
 * Wraps the beam board for the scene, converting between engine vectors and the rule model's
 * points.
 */
#include "game/minigames/board/gb26/GB26Data.h"

namespace kesh::gb26 {

void GB26Data::OnAwake() {
    BaseObject::OnAwake();
    InitMap();
}

void GB26Data::InitMap() {
    // Replaces the whole board, so calling this again discards every placement.
    board_ = Gb26Board({gridSize.x, gridSize.y}, {originPoint.x, originPoint.y});
    board_.InitMap();
}

Vector2 GB26Data::GetCenterPostion(RowCol c) const {
    Gb26Point p = board_.GetCenterPostion(c);
    return {p.x, p.y};
}

}  // namespace kesh::gb26

KESH_TYPE(kesh::gb26::GB26Data) { KESH_FIELDS(kesh::gb26::GB26Data, gridSize, originPoint, hCount, vCount); }
