/*
 * Connects the monster, the slingshot handle and the scene, which do not call each other for these
 * events. OnStart subscribes to both event sources; a pull then drives the aim line and the pair's
 * pose, and a hit leads either to another walk and encounter or to the win. The ball game's cover
 * and its isWalking flag are set here and cleared by the scene's ActiveBallGame.
 */
#include "game/minigames/skill/gb9/GameGB9.h"

#include "engine/core/Debug.h"

namespace kesh::gb9 {

CharacterControlGB9* GameGB9::Pair() const { return sceneController ? sceneController->characterControl.get() : nullptr; }

void GameGB9::OnStart() {
    BaseMiniGame::OnStart();
    if (!ballGame) return;
    if (MonsterControlGB9* monster = ballGame->monsterControl.get()) {
        monster->afterRun.AddListener(Delegate<void()>(this, &GameGB9::AfterRunAction));
        monster->afterWin.AddListener(Delegate<void()>(this, &GameGB9::AfterWin));
        monster->afterHit.AddListener(Delegate<void()>(this, &GameGB9::AfterHit));
    }
    if (BallDragAreaGB9* handle = ballGame->area.get()) {
        handle->onDragBegin.AddListener(Delegate<void()>(this, &GameGB9::OnDragBgin));
        handle->onDrag.AddListener(Delegate<void()>(this, &GameGB9::OnDrag));
        handle->onDragEnd.AddListener(Delegate<void()>(this, &GameGB9::OnDragEnd));
    }
}

// Runs on the last hit too, ahead of afterRun or afterWin, which wait for the monster's animations
// to end.
void GameGB9::AfterHit() {
    if (!ballGame) return;
    ballGame->Cover(true);
    ballGame->isWalking = true;
}

void GameGB9::AfterRunAction() {
    if (sceneController) {
        sceneController->WalkForward();
        // The 0.3 s is added to the scene's delays: the monster appears 0.2 + 0.3 = 0.5 s after
        // the walk time.
        sceneController->ShowBallGame(0.3f);
    }
    if (ballGame && ballGame->ballLevel) ballGame->ballLevel->PutAway();
}

void GameGB9::AfterWin() {
    // Keeps Unlock to one call even if afterWin is raised again.
    if (won_) return;
    won_ = true;
    Debug::Log("Win");
    Unlock();
    if (ballGame && ballGame->ballLevel) ballGame->ballLevel->PutAway();
}

void GameGB9::OnDragBgin() {
    if (CharacterControlGB9* pair = Pair()) pair->ChangeState(CharacterState::Ready);
    if (!ballGame) return;
    ballGame->SetToUpLayerArea(true);
    if (ballGame->aimLine) ballGame->aimLine->SetAnimLinePoint();
}

void GameGB9::OnDrag() {
    if (ballGame && ballGame->aimLine) ballGame->aimLine->SetAnimLinePoint();
}

void GameGB9::OnDragEnd() {
    if (ballGame && ballGame->aimLine) ballGame->aimLine->HideLine();
    if (CharacterControlGB9* pair = Pair()) pair->ChangeState(CharacterState::Attack);
    if (ballGame) ballGame->Cover(true);
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::GameGB9) { KESH_FIELDS(kesh::gb9::GameGB9, sceneController, ballGame); }
