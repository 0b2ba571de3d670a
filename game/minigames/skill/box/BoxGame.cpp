/*
 * Turns drags on the handles into notch numbers and has the box judge them. While dragged, a
 * handle follows the pointer between its marks; on release it stores its nearest notch in code,
 * BoxGame compares the codes of all handles, and FixedUpdate then puts the handle on its notch.
 * startLerp divides the two phases: while it is set, drag moves leave the position alone.
 */
#include "game/minigames/skill/box/BoxGame.h"

#include <cmath>

#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/skill/box/BoxRules.h"

namespace kesh::box {

bool BoxGame::IsUnlock() {
    std::vector<int> shown;
    // An empty entry counts as -1, which matches no digit of the code, and keeps the later handles
    // at their own index.
    for (const Ptr<BoxGameHandle>& handle : handles) shown.push_back(handle ? handle->code : -1);
    return BoxRules::Solved(shown);
}

bool BoxGame::JudegToWin() {
    if (!IsUnlock()) return false;
    Unlock();
    return true;
}

void BoxGame::PlayMoveAudio() {
    if (!moveAudioId.empty()) AudioSystem::PlayAudioWith(moveAudioId);
}

void BoxGameHandle::InitGame() {
    if (upPos && downPos) unitLength = BoxRules::UnitLength(upPos->position().y, downPos->position().y);
}

void BoxGameHandle::OnBeginDrag(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    const bool first = data.pointerId == -1 || data.pointerId == 0;
    if (!first || data.button != InputButton::Left) return;
    KeshDragInput::OnBeginDrag(data);
}

void BoxGameHandle::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    KeshDragInput::OnDragBeginHandle(fingerPos, startPos);
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) prePos = rect->anchoredPosition;
}

void BoxGameHandle::PutAtY(float y) {
    Vector3 at = transform()->position();
    transform()->SetPosition({at.x, y, 0});
}

void BoxGameHandle::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    KeshDragInput::OnDragMoveHandle(fingerPos, delta);
    // Measured again at each move, so the notch length follows the marks where they stand now.
    InitGame();
    if (startLerp || !upPos || !downPos) return;
    PutAtY(BoxRules::Clamp(GetWorldPos(fingerPos).y, upPos->position().y, downPos->position().y));
}

int BoxGameHandle::DistanceToCode() {
    // A release before any move has no notch length yet: work it out here rather than divide by 0.
    if (unitLength == 0) InitGame();
    code = upPos ? BoxRules::Notch(transform()->position().y, upPos->position().y, unitLength) : 0;
    return code;
}

void BoxGameHandle::OnDragEndHandle(Vector2 fingerPos) {
    KeshDragInput::OnDragEndHandle(fingerPos);
    DistanceToCode();
    startLerp = true;
    // Judging can run Unlock, which may destroy this handle, so the Ptr is taken first and tested
    // before any member is used again.
    Ptr<BoxGameHandle> self(this);
    if (boxGame) boxGame->JudegToWin();
    if (!self) return;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // Compares the release point, not the notch, with the position at the start of the drag, in
    // either direction. A move of exactly 60 is silent.
    if (rect && std::fabs(rect->anchoredPosition.y - prePos.y) > soundDistance && boxGame) boxGame->PlayMoveAudio();
}

void BoxGameHandle::FixedUpdate() {
    KeshDragInput::FixedUpdate();
    if (!startLerp || !upPos) return;
    // With marks at 400 and 0 the notch length is 100, so code 3 rests at 400 - 300 = 100.
    const float y = BoxRules::NotchY(code, upPos->position().y, unitLength);
    PutAtY(y);
    if (std::fabs(transform()->position().y - y) <= 0.01f) startLerp = false;
}

}  // namespace kesh::box

KESH_TYPE(kesh::box::BoxGame) {
    using T = kesh::box::BoxGame;
    KESH_FIELDS(T, handles, moveAudioId);
    t.Method("JudegToWin", &T::JudegToWin).Method("PlayMoveAudio", &T::PlayMoveAudio);
}
KESH_TYPE(kesh::box::BoxGameHandle) {
    KESH_FIELDS(kesh::box::BoxGameHandle, upPos, downPos, boxGame, unitLength, code, startLerp);
}
