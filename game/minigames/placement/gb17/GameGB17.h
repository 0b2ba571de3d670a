#pragma once
// GameGB17: pieces on a board. Pieces lie left of the board; one let go is judged at the cell
// under it: placed on free cells (then the win test, and the put sound), or refused: back to its
// start when it lies left of `leftSidePoint` or stood on no cell, else back onto its cells. A
// placement that leaves every piece by its key point (`data`) calls Unlock of the BaseMiniGame on
// this object.

#include <string>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/placement/GridBoard.h"
#include "game/minigames/placement/gb17/GB17Data.h"

namespace kesh::gb17 {

class GameGB17 : public BaseObject {
    KESH_OBJECT(GameGB17, BaseObject)
public:
    Ptr<gridkit::GridBoard> board;
    Ptr<GB17Data> data;
    Ptr<Transform> leftSidePoint;
    std::string putAudioId;

    void OnAwake() override;
    void OnDestroyed() override;
    int Reports() const { return reports_; }

private:
    bool OnLetGo(gridkit::GridPiece* piece);

    int reports_ = 0;
};

}  // namespace kesh::gb17
