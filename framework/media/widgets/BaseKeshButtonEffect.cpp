/*
 * Pointer events and calls from a button meet in OnPress and OnHover, which drop them while the
 * effect is disabled and otherwise pass them to the handle hooks. The transform effects first make
 * sure the rest value is known, then choose the hover, pressed or rest value and start a tween
 * toward it. Disabling puts an existing tween back at rest. Each concrete effect supplies the
 * reading, tweening and resetting for its own property.
 */
#include "framework/media/widgets/BaseKeshButtonEffect.h"

#include "framework/media/widgets/KeshButtonOffset.h"
#include "framework/media/widgets/KeshButtonRotation.h"
#include "framework/media/widgets/KeshButtonScale.h"
#include "framework/tween/components/TweenPosition.h"
#include "framework/tween/components/TweenRotation.h"
#include "framework/tween/components/TweenScale.h"

namespace kesh {

void BaseKeshButtonEffect::OnPointerEnter(PointerEventData&) { OnHover(true); }
void BaseKeshButtonEffect::OnPointerExit(PointerEventData&) { OnHover(false); }
// A pointer event of its own counts as hovering, so the release that follows goes to the hover
// value and not to rest.
void BaseKeshButtonEffect::OnPointerDown(PointerEventData&) { OnPress(true, true); }
void BaseKeshButtonEffect::OnPointerUp(PointerEventData&) { OnPress(false, true); }

void BaseKeshButtonEffect::OnPress(bool isPressed, bool isHover) {
    if (enabled()) OnPressHandle(isPressed, isHover);
}

void BaseKeshButtonEffect::OnHover(bool isOver) {
    if (enabled()) OnHoverHandle(isOver);
}

void KeshTransformButtonEffect::EnsureStarted() {
    if (mStarted) return;
    // Set on the first call, because a second read could take a half-tweened value as the new
    // rest.
    mStarted = true;
    if (!tweenTarget) tweenTarget = Ptr<Transform>(transform());
    ReadRest();
}

void KeshTransformButtonEffect::OnDisable() {
    // Before the start no rest value has been read, so there is nothing valid to go back to.
    if (mStarted && tweenTarget) ResetTween();
}

void KeshTransformButtonEffect::OnPressHandle(bool isPressed, bool isHover) {
    EnsureStarted();
    if (!tweenTarget) return;
    // Pressed wins over hover; null asks for the rest value.
    TweenTo(isPressed ? &pressed : isHover ? &hover : nullptr);
}

void KeshTransformButtonEffect::OnHoverHandle(bool isOver) {
    EnsureStarted();
    if (!tweenTarget) return;
    TweenTo(isOver ? &hover : nullptr);
}

namespace {

// Gives the three kinds of tween the same easing and passes a null tween through.
template <class T>
T* Eased(T* tween) {
    if (tween) tween->SetEasyType(EaseMethod::easeInOutSine);
    return tween;
}

}  // namespace

void KeshButtonOffset::ReadRest() { mPos = tweenTarget->localPosition(); }

void KeshButtonOffset::TweenTo(const Vector3* v) {
    // Measured from rest, not from the current position, so repeated presses do not add up: rest y
    // 1 with the default pressed offset gives y 0.8 each time.
    Vector3 to = v ? mPos + *v : mPos;
    Eased(TweenPosition::Begin(tweenTarget->gameObject(), duration, to));
}

void KeshButtonOffset::ResetTween() {
    if (auto* tween = tweenTarget->gameObject()->GetComponent<TweenPosition>()) {
        tween->SetValue(mPos);
        tween->SetEnabled(false);
    }
}

void KeshButtonRotation::ReadRest() { mRot = tweenTarget->localRotation(); }

void KeshButtonRotation::TweenTo(const Vector3* v) {
    // Starting from mRot keeps an interrupted tween from leaving a lasting turn.
    Quaternion to = v ? mRot * Quaternion::Euler(*v) : mRot;
    Eased(TweenRotation::Begin(tweenTarget->gameObject(), duration, to));
}

void KeshButtonRotation::ResetTween() {
    if (auto* tween = tweenTarget->gameObject()->GetComponent<TweenRotation>()) {
        tween->cachedTransform()->SetLocalRotation(mRot);
        tween->SetEnabled(false);
    }
}

void KeshButtonScale::ReadRest() { mScale = tweenTarget->localScale(); }

void KeshButtonScale::TweenTo(const Vector3* v) { Eased(TweenScale::Begin(tweenTarget->gameObject(), duration, v ? *v : mScale)); }

void KeshButtonScale::ResetTween() {
    if (auto* tween = tweenTarget->gameObject()->GetComponent<TweenScale>()) {
        tween->SetValue(mScale);
        tween->SetEnabled(false);
    }
}

// Unlike OnPressHandle, a release here goes to the rest scale even while the pointer is over the
// object.
void KeshButtonScale::SetPress(bool isPressed) {
    if (!enabled()) return;
    EnsureStarted();
    if (tweenTarget) TweenTo(isPressed ? &pressed : nullptr);
}

void KeshButtonScale::SetHover(bool isOver) {
    if (!enabled()) return;
    EnsureStarted();
    if (tweenTarget) TweenTo(isOver ? &hover : nullptr);
}

}  // namespace kesh

KESH_TYPE(kesh::BaseKeshButtonEffect) {}

KESH_TYPE(kesh::KeshTransformButtonEffect) { KESH_FIELDS(kesh::KeshTransformButtonEffect, tweenTarget, hover, pressed, duration); }

KESH_TYPE(kesh::KeshButtonOffset) {}
KESH_TYPE(kesh::KeshButtonRotation) {}
KESH_TYPE(kesh::KeshButtonScale) {
    t.Method("SetPress", &kesh::KeshButtonScale::SetPress);
    t.Method("SetHover", &kesh::KeshButtonScale::SetHover);
}
