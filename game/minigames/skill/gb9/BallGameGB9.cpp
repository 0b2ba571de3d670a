/*
 * Runs the slingshot round: it slides the group in, tests the flying ball's centre against the
 * monster and the obstacles on each fixed step, and brings a fallen ball back. The ball moves
 * itself; this class just reads its position and tells it to stop or reset.
 */
#include "game/minigames/skill/gb9/BallGameGB9.h"

#include "engine/tweenlib/Shortcuts.h"

namespace kesh::gb9 {

void BallGameGB9::OnAwake() {
    BaseObject::OnAwake();
    if (monsterControl) monsterControl->Init();
    if (ballLevel) ballLevel->Init();
}

void BallGameGB9::FixedUpdate() {
    if (!ball || !ball->Flying()) return;
    const Vector3 at = ball->transform()->position();
    const Vector2 point{at.x, at.y};
    if (monsterControl && monsterControl->Waiting() && monsterControl->_collider->OverlapPoint(point)) monsterControl->OnBallEnter();
    // Stop can repeat on each step inside an obstacle: it clears the sideways speed and keeps any
    // downward one, so the ball goes on falling.
    if (ballLevel && ballLevel->Blocks(point)) ball->Stop();
    // The ball stays below the line for many steps during the delay, and each would queue another
    // reset without the IsInvoking test.
    if (lowPostion && at.y < lowPostion->position().y && !IsInvoking("BallResetPos")) Invoke("BallResetPos", resetDelay);
}

void BallGameGB9::ShowBall() {
    if (!gameGroup) return;
    gameGroup->gameObject()->SetActive(true);
    Cover(true);
    const float y = targetPos ? targetPos->localPosition().y : gameGroup->localPosition().y;
    auto* slide = tweenlib::DOLocalMoveY(gameGroup.get(), y, slideSeconds);
    slide->SetEase(tweenlib::Ease::OutBack);
    // Tagging the tween with this object lets OnDestroyed kill it before it can act on a destroyed
    // group.
    slide->SetTarget(this);
}

void BallGameGB9::Cover(bool on) {
    if (_cover) _cover->SetActive(on);
}

void BallGameGB9::SetToUpLayerArea(bool up) {
    Transform* parent = up ? onDragArea.get() : resetArea.get();
    if (parent && transform()->parent() != parent) transform()->SetParent(parent, true);
}

void BallGameGB9::BallResetPos() {
    if (ball) ball->ResetPos();
    // During a walk the cover stays on, so a late reset does not uncover the handle.
    if (!isWalking) Cover(false);
}

void BallGameGB9::OnDestroyed() {
    tweenlib::Tweens::Kill(this);
    BaseObject::OnDestroyed();
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::BallGameGB9) {
    using T = kesh::gb9::BallGameGB9;
    KESH_FIELDS(T, resetArea, onDragArea, aimLine, ball, area, ballLevel, gameGroup, targetPos, monsterControl, _cover, lowPostion,
                isWalking);
    t.Method("BallResetPos", &T::BallResetPos).Method("ShowBall", &T::ShowBall);
}
