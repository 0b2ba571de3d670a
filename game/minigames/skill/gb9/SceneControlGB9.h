#pragma once
// SceneControlGB9: the timeline of the forest game. It opens the landscape and the pair, walks
// the first stage, starts the tree's greeting at the end of it, answers the quiz's right answer
// with the slingshot, and between the shots walks the next stage and brings the monster back.
// Every step is a timed call by name on this component, computed from the stage current when the
// call is made.

#include <string>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/gb9/BgControlGB9.h"
#include "game/minigames/skill/gb9/CharacterControlGB9.h"
#include "game/minigames/skill/gb9/DialogControlGB9.h"

namespace kesh::gb9 {

class GameGB9;
class BallGameGB9;

class SceneControlGB9 : public BaseObject {
    KESH_OBJECT(SceneControlGB9, BaseObject)
public:
    static constexpr float firstWalkAt = 1.f, greetingAfterWalk = 1.f, walkAfterRight = 1.3f;

    Ptr<GameGB9> game;
    Ptr<BgControlGB9> bgControl;
    Ptr<CharacterControlGB9> characterControl;
    Ptr<DialogControlGB9> dialogControl;
    std::string selectBtnAudioId;

    void OnAwake() override;
    void OnStart() override;

    // The current stage's walk: the landscape moves and the pair walks for the stage's time.
    void WalkForward();
    void OnCharacterStop();
    float GetCurMoveTime() const { return bgControl ? bgControl->GetCurMoveTime() : 0.f; }
    void ShowDialog();
    // The monster, its obstacles and the live slingshot, `extra` seconds after the coming walk.
    void ShowBallGame(float extra);
    // As ShowBallGame, with the plant first (the first encounter).
    void FirstShowBallGame(float extra);
    void PlantShow();
    void MonsterShow();
    void BallLevelShow();
    void ActiveBallGame();
    // The quiz's right answer.
    void RightEffect();

    QuestionManagerGB9* Quiz() const { return dialogControl ? dialogControl->questionManager.get() : nullptr; }
    BallGameGB9* Ball() const;
    bool Answered() const { return answered_; }

private:
    bool answered_ = false;
};

}  // namespace kesh::gb9
