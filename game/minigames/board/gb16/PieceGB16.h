#pragma once
// PieceGB16: a bait, small fish, big fish or octopus on its cell of the pond. When the hook takes
// it, it plays its take (a pulse for `animSeconds`) and then hides; a small fish's take holds the
// board's reset back until it ends. A reset shows it again.

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb16/Gb16Rules.h"

namespace kesh::gb16 {

class GB16Data;

class PieceGB16 : public BaseObject {
    KESH_OBJECT(PieceGB16, BaseObject)
public:
    Gb16Piece kind = Gb16Piece::Bait;
    // Its cell (row, column).
    Vector2 Coord;
    float animSeconds = 1.0f;
    Ptr<GB16Data> dataMgr;

    bool isDone = false;

    void OnStart() override;
    RowCol Cell() const { return {static_cast<int>(Coord.x), static_cast<int>(Coord.y)}; }
    void Take();
    void ResetPiece();

private:
    GB16Data* Data();
    bool added_ = false;
};

}  // namespace kesh::gb16

KESH_ENUM_NAMES(kesh::gb16::Gb16Piece, "None", "Bait", "SmallFish", "BigFish", "Octopus");
