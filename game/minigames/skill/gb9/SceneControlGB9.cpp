/*
 * Schedules the scene: the first walk and greeting, the steps after a right answer, and the return
 * of the slingshot after a walk. Delays are built on GetCurMoveTime, so the steps follow the
 * length of the current walk. The components are initialised in OnAwake and started in OnStart,
 * and the ball game is reached through the game root, which may be unset.
 */
#include "game/minigames/skill/gb9/SceneControlGB9.h"

#include "game/minigames/skill/gb9/BallGameGB9.h"
#include "game/minigames/skill/gb9/GameGB9.h"

namespace kesh::gb9 {

BallGameGB9* SceneControlGB9::Ball() const { return game ? game->ballGame.get() : nullptr; }

void SceneControlGB9::OnAwake() {
    BaseObject::OnAwake();
    if (bgControl) bgControl->Init();
    if (characterControl) {
        characterControl->Init();
        // Subscribed before OnStart begins any walk, so the first stop is counted too.
        characterControl->onStop.AddListener(Delegate<void()>(this, &SceneControlGB9::OnCharacterStop));
    }
    if (dialogControl) dialogControl->Init();
}

void SceneControlGB9::OnStart() {
    BaseObject::OnStart();
    if (bgControl) bgControl->StartShow();
    if (characterControl) characterControl->StartShow();
    Invoke("ShowDialog", GetCurMoveTime() + greetingAfterWalk);
    Invoke("WalkForward", firstWalkAt);
}

void SceneControlGB9::WalkForward() {
    if (bgControl) bgControl->BgWalkForward();
    if (characterControl) characterControl->WalkForward(GetCurMoveTime());
}

// The background's step advances when the pair stop, not when they set off, so it stays the same
// during a walk.
void SceneControlGB9::OnCharacterStop() {
    if (bgControl) bgControl->step += 1;
}

void SceneControlGB9::ShowDialog() {
    if (dialogControl) dialogControl->ShowDiaLog();
}

void SceneControlGB9::ShowBallGame(float extra) {
    // Read once, so the three steps share one base and keep their order: monster, obstacles, then
    // control.
    const float walk = GetCurMoveTime();
    Invoke("MonsterShow", walk + 0.2f + extra);
    Invoke("BallLevelShow", walk + 1.0f + extra);
    Invoke("ActiveBallGame", walk + 1.3f + extra);
}

// For the first encounter: the plants come first, and the other three steps fall 0.5 s later than
// in ShowBallGame.
void SceneControlGB9::FirstShowBallGame(float extra) {
    const float walk = GetCurMoveTime();
    Invoke("PlantShow", walk + extra);
    Invoke("MonsterShow", walk + 0.7f + extra);
    Invoke("BallLevelShow", walk + 1.5f + extra);
    Invoke("ActiveBallGame", walk + 1.8f + extra);
}

void SceneControlGB9::PlantShow() {
    if (bgControl) bgControl->ShowPlant();
}

void SceneControlGB9::MonsterShow() {
    if (BallGameGB9* ball = Ball(); ball && ball->monsterControl) ball->monsterControl->ChangeState(MonsState::Appear);
}

void SceneControlGB9::BallLevelShow() {
    if (BallGameGB9* ball = Ball(); ball && ball->ballLevel) ball->ballLevel->ToNextLevel();
}

// Gives control back last, undoing the cover and the walking flag that GameGB9::AfterHit set.
void SceneControlGB9::ActiveBallGame() {
    if (BallGameGB9* ball = Ball()) {
        ball->Cover(false);
        ball->isWalking = false;
    }
}

void SceneControlGB9::RightEffect() {
    // A second right answer would schedule the walk and the encounter twice, so later calls are
    // dropped.
    if (answered_) return;
    answered_ = true;
    QuestionManagerGB9* quiz = Quiz();
    // Order matters: the texts fade out first, then the bubble closes, and then the ball shows and
    // the walk is scheduled.
    auto afterHide = [self = Ptr<SceneControlGB9>(this)] {
        if (!self || !self->dialogControl) return;
        self->dialogControl->HideQuestionDialog([self] {
            if (!self) return;
            if (BallGameGB9* ball = self->Ball()) ball->ShowBall();
            self->Invoke("WalkForward", walkAfterRight);
            // The walk starts walkAfterRight from now, so the same delay goes in as `extra` to
            // keep the encounter behind the end of the walk.
            self->FirstShowBallGame(walkAfterRight);
        });
    };
    if (quiz) quiz->HideAllQuestion(afterHide);
    else afterHide();
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::SceneControlGB9) {
    using T = kesh::gb9::SceneControlGB9;
    KESH_FIELDS(T, game, bgControl, characterControl, dialogControl, selectBtnAudioId);
    // Invoke is given these names as strings, so they must match the ones used in the timers
    // above.
    t.Method("ShowDialog", &T::ShowDialog)
        .Method("WalkForward", &T::WalkForward)
        .Method("PlantShow", &T::PlantShow)
        .Method("MonsterShow", &T::MonsterShow)
        .Method("BallLevelShow", &T::BallLevelShow)
        .Method("ActiveBallGame", &T::ActiveBallGame)
        .Method("RightEffect", &T::RightEffect);
}
