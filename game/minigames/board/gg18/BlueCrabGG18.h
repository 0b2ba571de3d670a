#pragma once
// BlueCrabGG18: a blue crab that hops one cell by `direction` and back again on each `Move`
// (after `startDelay` once when `moveOnStart` is set), never onto the red crab's cell or target.
// Each hop tells the red crab to look at its running slide again.

#include <string>

#include "engine/core/Math.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg18/Gg18Rules.h"

namespace kesh::gg18 {

class GG18Data;
class RedCrabGG18;

class BlueCrabGG18 : public BaseObject {
    KESH_OBJECT(BlueCrabGG18, BaseObject)
public:
    // The start cell and the first hop (row, column).
    Vector2 originGridCoord;
    Vector2 direction{0, 1};
    bool moveOnStart = false;
    float startDelay = 0.5f;
    float hopSeconds = 0.6f;
    std::string moveAudioId;
    Ptr<GG18Data> dataMgr;
    Ptr<RedCrabGG18> redCrab;

    bool isMoving = false;

    void OnStart() override;
    void Move();
    RowCol Cell() const;

private:
    GG18Data* Data();
    int index_ = -1;
};

}  // namespace kesh::gg18
