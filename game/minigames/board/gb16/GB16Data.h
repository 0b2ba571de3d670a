#pragma once
// GB16Data: the fishing pond's geometry (anchored cell positions on the board's rectangle: cell
// size plus spacing per step) and its rule model.

#include "engine/core/Math.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb16/Gb16Rules.h"

namespace kesh::gb16 {

// A cell as content writes it: a pair of whole numbers (row, column).
inline RowCol Gb16ToCell(Vector2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }

class GB16Data : public BaseObject {
    KESH_OBJECT(GB16Data, BaseObject)
public:
    Vector2 gridSize{100, 100};
    // The anchored position of cell (0, 0).
    Vector2 originPoint{-300, 190};
    Vector2 space{10, 10};

    Vector3 GetPosition(RowCol c) const {
        return {originPoint.x + static_cast<float>(c.col) * (gridSize.x + space.x),
                originPoint.y - static_cast<float>(c.row) * (gridSize.y + space.y), 0};
    }
    Gb16Rules& Rules() { return rules_; }

private:
    Gb16Rules rules_;
};

}  // namespace kesh::gb16
