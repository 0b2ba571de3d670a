#pragma once
// GB26Data: the beam board's geometry (cell size, the top left corner in its pieces' anchored
// space) and its map of piece ids, with the start layout written at creation. Once the board is
// solved, `unlocked` stops every click and drag.

#include <optional>

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb26/Gb26Rules.h"

namespace kesh::gb26 {

class GB26Data : public BaseObject {
    KESH_OBJECT(GB26Data, BaseObject)
public:
    Vector2 gridSize{100, 100};
    Vector2 originPoint;
    int hCount = kGb26Rows;
    int vCount = kGb26Cols;
    bool unlocked = false;

    void OnAwake() override;
    void InitMap();

    RowCol GetCoord(Vector2 anchored) const { return board_.GetCoord({anchored.x, anchored.y}); }
    Vector2 GetCenterPostion(RowCol c) const;
    int GetValue(RowCol c) const { return board_.GetValue(c); }
    void UpdateMap(RowCol c, int value) { board_.UpdateMap(c, value); }
    std::optional<RowCol> PlaceStart(int id, Vector2 anchored) { return board_.PlaceStart(id, {anchored.x, anchored.y}); }
    void Lift(std::optional<RowCol> cell, int id) { board_.Lift(cell, id); }
    const Gb26Board& Board() const { return board_; }

private:
    Gb26Board board_;
};

}  // namespace kesh::gb26
