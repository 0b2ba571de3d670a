/*
 * Builds the geometry afresh from the fields at each request, so a changed field counts in both
 * conversions at once. The draws are seeded on awake, so one seed gives one sequence.
 */
#include "game/minigames/board/gb25/GB25Data.h"

namespace kesh::gb25 {

void GB25Data::OnAwake() {
    BaseObject::OnAwake();
    random_.Seed(static_cast<uint32_t>(seed));
}

Gb25Geometry GB25Data::Geometry() const { return {originPoint.x, originPoint.y, gridSize.x, gridSize.y, space.x, space.y, y0}; }

Vector2 GB25Data::GetCenterPostion(RowCol c) const {
    Vector2 p;
    Geometry().Centre(c, p.x, p.y);
    return p;
}

RowCol GB25Data::GetCoord(Vector2 p) const { return Geometry().CellAt(p.x, p.y); }

}  // namespace kesh::gb25

KESH_TYPE(kesh::gb25::GB25Data) { KESH_FIELDS(kesh::gb25::GB25Data, gridSize, originPoint, space, y0, seed); }
