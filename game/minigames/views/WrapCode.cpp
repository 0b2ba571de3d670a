/*
 * Turns a wheel by raising a step count and easing the view to the height that belongs to it.
 * InitCode sets count, target and view together, ClickToNextCode moves only the count and target,
 * and Update closes the distance while active is set.
 */
#include "game/minigames/views/WrapCode.h"

#include "engine/time/Time.h"
#include "framework/core/util/KeshMath.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::mgview {

void WrapCode::OnStart() {
    KeshWrapContent::OnStart();
    InitCode();
}

// The floor of 1 keeps the modulo in ClickToNextCode from dividing by zero on an empty wheel.
int WrapCode::SymbolCount() const { return mChildren.empty() ? 1 : static_cast<int>(mChildren.size()); }

void WrapCode::InitCode() {
    index = code;
    if (!mWrapView) return;
    Vector3 at = mWrapView->LocalPosition();
    // The height follows the unwrapped count: with itemSize 80, index 3 lies at 240 and index 4 at
    // 320.
    target = Vector3{at.x, itemSize * static_cast<float>(index), 0};
    mWrapView->LocalPosition(target);
    active = false;
}

void WrapCode::ClickToNextCode() {
    if (!VellicorGameManager::Controllable()) return;
    ++index;
    // With 10 symbols, index 12 shows code 2. It is set before onClick, so listeners read the new
    // code.
    code = index % SymbolCount();
    if (mWrapView) {
        Vector3 at = mWrapView->LocalPosition();
        target = Vector3{at.x, itemSize * static_cast<float>(index), 0};
        active = true;
    }
    // A click listener may destroy the wheel, so its fields are read again only if it is still
    // alive.
    Ptr<WrapCode> self(this);
    onClick.Invoke();
    if (!self) return;
    if (!clickAudioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(clickAudioId);
}

void WrapCode::Update() {
    KeshWrapContent::Update();
    if (!active || !mWrapView) return;
    Vector3 at = KeshMath::SpringLerp(mWrapView->LocalPosition(), target, strength, Time::deltaTime());
    // Within 0.001 of the target the view snaps onto it and the easing stops, so no tiny remainder
    // keeps it running.
    if ((target - at).Magnitude() < 0.001f) {
        at = target;
        active = false;
    }
    mWrapView->LocalPosition(at);
}

}  // namespace kesh::mgview

KESH_TYPE(kesh::mgview::WrapCode) {
    KESH_FIELDS(kesh::mgview::WrapCode, code, index, target, strength, active, onClick, clickAudioId);
    t.Method("ClickToNextCode", &kesh::mgview::WrapCode::ClickToNextCode).Method("InitCode", &kesh::mgview::WrapCode::InitCode);
}

namespace kesh::mgview {

void WrapCodeButton::OnPointerClick(PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !wheel) return;
    wheel->ClickToNextCode();
}

}  // namespace kesh::mgview

KESH_TYPE(kesh::mgview::WrapCodeButton) { KESH_FIELDS(kesh::mgview::WrapCodeButton, wheel); }
