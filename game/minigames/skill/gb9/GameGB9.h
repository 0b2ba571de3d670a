#pragma once
// GameGB9: the forest game's root. It hears the monster (each hit, each run-off, the last hit)
// and the slingshot's pulls, and reports the game with Unlock after the third hit.

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gb9/BallGameGB9.h"
#include "game/minigames/skill/gb9/SceneControlGB9.h"

namespace kesh::gb9 {

class GameGB9 : public BaseMiniGame {
    KESH_OBJECT(GameGB9, BaseMiniGame)
public:
    Ptr<SceneControlGB9> sceneController;
    Ptr<BallGameGB9> ballGame;

    void OnStart() override;

    void AfterRunAction();
    void AfterWin();
    void AfterHit();
    void OnDragBgin();
    void OnDrag();
    void OnDragEnd();

    bool Won() const { return won_; }

private:
    CharacterControlGB9* Pair() const;

    bool won_ = false;
};

}  // namespace kesh::gb9
