#pragma once
// GG18Data: the crab beach's geometry (anchored cell positions on the board's rectangle) and its
// rule model; `ClearGame` reports the solved game through the BaseMiniGame on this object.

#include "engine/core/Math.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg18/Gg18Rules.h"

namespace kesh::gg18 {

// A cell as content writes it: a pair of whole numbers (row, column).
inline RowCol Gg18ToCell(Vector2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }

class GG18Data : public BaseObject {
    KESH_OBJECT(GG18Data, BaseObject)
public:
    Vector2 gridSize{70, 70};
    // The anchored position of cell (0, 0).
    Vector2 originPoint{-335, 205};

    Gg18Geometry Geometry() const { return {{gridSize.x, gridSize.y}, {originPoint.x, originPoint.y}}; }
    Vector3 GetPostion(RowCol c) const;
    RowCol GetCoord(Vector3 p) const { return Geometry().Coord({p.x, p.y}); }
    Gg18Rules& Rules() { return rules_; }
    void ClearGame();
    bool Cleared() const { return cleared_; }

private:
    Gg18Rules rules_;
    bool cleared_ = false;
};

}  // namespace kesh::gg18
