#pragma once
// GridView: the screen side of a board: where each cell of `rows` x `cols` lies in its rectangle,
// filled from the top left with `spacing` between cells, and which cell a screen point falls in.

#include <optional>

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/kit/Cells.h"

namespace kesh::mgview {

class GridView : public BaseObject {
    KESH_OBJECT(GridView, BaseObject)
public:
    int rows = 3;
    int cols = 3;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    // The rectangle the cells start from (its top left corner); this object's own when none.
    Ptr<RectTransform> area;

    // The cell under a screen point; none in a gap between cells or off the grid.
    std::optional<kit::RowCol> CellAt(Vector2 screenPoint) const;
    std::optional<kit::ColRow> ColRowAt(Vector2 screenPoint) const;
    // The centre of a cell in the area's local space, and in world space.
    Vector2 LocalPositionOf(kit::RowCol cell) const;
    Vector2 LocalPositionOf(kit::ColRow cell) const { return LocalPositionOf(kit::ToRowCol(cell)); }
    // A world point in the area's local space.
    Vector2 LocalPointOf(Vector3 world) const;
    // The cell whose pitch (the cell and the gap after it) holds a point of the area's local space;
    // off the grid the count goes on (negative above or left of it).
    kit::ColRow ColRowOfLocal(Vector2 local) const;
    Vector3 PositionOf(kit::RowCol cell) const;
    Vector3 PositionOf(kit::ColRow cell) const { return PositionOf(kit::ToRowCol(cell)); }

    RectTransform* Area() const;
};

}  // namespace kesh::mgview
