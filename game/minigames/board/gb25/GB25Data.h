#pragma once
// GB25Data: the weed trap board's geometry on its own rectangle (anchored positions of the cells,
// odd columns shifted by `y0`), the draws of the insect's ties (seeded) and the board's busy flag,
// set while the insect takes its turn.

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb25/Gb25Rules.h"

namespace kesh::gb25 {

// A cell as content writes it: a pair of whole numbers (row, column).
inline RowCol Gb25ToCell(Vector2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }

class GB25Data : public BaseObject {
    KESH_OBJECT(GB25Data, BaseObject)
public:
    Vector2 gridSize{70, 70};
    // The top-left corner of cell (0, 0) in the board's anchored space.
    Vector2 originPoint{-266, 206};
    Vector2 space{6, 6};
    float y0 = 38;
    // The seed of the tie draws.
    int seed = 25;
    bool busy = false;

    void OnAwake() override;

    Gb25Geometry Geometry() const;
    Vector2 GetCenterPostion(RowCol c) const;
    RowCol GetCoord(Vector2 p) const;
    kit::SeededRandom& Random() { return random_; }

private:
    kit::SeededRandom random_;
};

}  // namespace kesh::gb25
