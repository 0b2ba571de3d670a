#pragma once
// FishhookGB16: the hook. An arrow moves it one cell (at `speed` design units a second); on
// arrival the rule model counts the cell, the pieces there are taken (a bait waits
// `addBaitSeconds`, a catch waits for the hook's bite of `eatSeconds`, before the cell's value is
// counted), and the hook tells the game of the clear or resets the board when no bait is left.
// The arrows ride on `btnRoot` with the hook and are hidden while it moves or waits.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gb16/Gb16Rules.h"

namespace kesh::gb16 {

class GB16Data;
class GameGB16;
class PieceGB16;

class FishhookGB16 : public BaseObject {
    KESH_OBJECT(FishhookGB16, BaseObject)
public:
    // The start cell (row, column).
    Vector2 originGridCoord;
    Ptr<Transform> btnRoot;
    Ptr<GameObject> leftBtn, rightBtn, upBtn, downBtn;
    // The bait gauge: one, two, three or more baits.
    Ptr<Graphic> baitBg, baitBg2, baitBg3;
    std::vector<Ptr<PieceGB16>> pieces;
    Ptr<GameGB16> game;
    Ptr<GB16Data> dataMgr;
    std::string au_move;
    float speed = 480;
    float addBaitSeconds = 1.3f;
    float eatSeconds = 1.0f;

    bool isMoving = false;
    RowCol direction;
    RowCol gridCoord;

    void OnStart() override;
    void Update() override;

    void MoveLeft() { Move(RowCol::left); }
    void MoveRight() { Move(RowCol::right); }
    void MoveUp() { Move(RowCol::up); }
    void MoveDown() { Move(RowCol::down); }
    void Move(RowCol d);
    void RefreshDirBtn();
    void HideAllDirBtn();
    void RefreshBaitBg(int count);
    void CheckReset();
    void EatOutBait() { RefreshBaitBg(0); }
    void RestartGame();

private:
    GB16Data* Data();
    void Arrive();
    void EndWait();
    void ShowCount();
};

}  // namespace kesh::gb16
