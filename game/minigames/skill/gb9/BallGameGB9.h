#pragma once
// BallGameGB9: the slingshot group of the forest game. It slides in after the quiz, keeps its
// cover over the handle while the ball flies or the pair walks, and watches the ball on every
// physics step: a ball in the monster's waiting hit area hits it, one in a shown obstacle stops
// and falls, and one below lowPostion is reset 0.4 s later (one reset pending at a time).

#include "engine/core/GameObject.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/gb9/BallDragAreaGB9.h"
#include "game/minigames/skill/gb9/BallGB9.h"
#include "game/minigames/skill/gb9/BallGameAimLineGB9.h"
#include "game/minigames/skill/gb9/BallGameLevelGB9.h"
#include "game/minigames/skill/gb9/MonsterControlGB9.h"

namespace kesh::gb9 {

class BallGameGB9 : public BaseObject {
    KESH_OBJECT(BallGameGB9, BaseObject)
public:
    static constexpr float slideSeconds = 0.7f, resetDelay = 0.4f;

    Ptr<Transform> resetArea;
    Ptr<Transform> onDragArea;
    Ptr<BallGameAimLineGB9> aimLine;
    Ptr<BallGB9> ball;
    Ptr<BallDragAreaGB9> area;
    Ptr<BallGameLevelGB9> ballLevel;
    Ptr<Transform> gameGroup;
    Ptr<Transform> targetPos;
    Ptr<MonsterControlGB9> monsterControl;
    Ptr<GameObject> _cover;
    Ptr<Transform> lowPostion;
    bool isWalking = false;

    void OnAwake() override;
    void FixedUpdate() override;
    void OnDestroyed() override;

    // The group slides in with its cover on.
    void ShowBall();
    void Cover(bool on);
    bool Covered() const { return _cover && _cover->activeSelf(); }
    void SetToUpLayerArea(bool up);
    void BallResetPos();
};

}  // namespace kesh::gb9
