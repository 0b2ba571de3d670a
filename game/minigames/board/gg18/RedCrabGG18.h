#pragma once
// RedCrabGG18: the red crab. An arrow sends it sliding (at `speed` design units a second) to where
// the rule model's slide ends; a slide right into the exit walks it off the board and solves the
// game. The arrows are shown only towards a free neighbour and hidden while it moves; a move
// asked for while it moves is ignored. When a blue crab hops, `RecheckMove` stops a running slide
// in front of it. Blue crabs in `hoppers` hop each time a slide starts.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg18/Gg18Rules.h"

namespace kesh::gg18 {

class GG18Data;
class BlueCrabGG18;

class RedCrabGG18 : public BaseObject {
    KESH_OBJECT(RedCrabGG18, BaseObject)
public:
    // The start cell (row, column).
    Vector2 originGridCoord;
    Ptr<GameObject> leftBtn, rightBtn, upBtn, downBtn;
    std::vector<Ptr<BlueCrabGG18>> hoppers;
    std::string moveAudioId;
    std::string au_out;
    float speed = 280;
    float exitWalk = 140;
    float exitSeconds = 0.4f;
    // From the end of the walk out to the solve.
    float outSeconds = 0.6f;
    Ptr<GG18Data> dataMgr;

    bool isMoving = false;
    bool refindRoad = false;
    RowCol direction;
    RowCol gridCoord;

    void OnStart() override;

    void MoveLeft() { Move(RowCol::left); }
    void MoveRight() { Move(RowCol::right); }
    void MoveUp() { Move(RowCol::up); }
    void MoveDown() { Move(RowCol::down); }
    void Move(RowCol d);
    void RecheckMove();
    void RefreshDirBtn();
    void HideAllDirBtn();
    void Loop();
    void PlayOutAudio();
    void Out();
    bool IsGameClear() const { return gridCoord == Gg18Rules::kExit; }

private:
    GG18Data* Data();
    void Slide(RowCol to);
};

}  // namespace kesh::gg18
