/*
 * Scales a target in answer to pointer events. Growing needs the game to be controllable, while
 * shrinking does not, so a target cannot stay enlarged because control was lost in between.
 */
#include "game/screens/behaviours/TouchScaleEffect.h"

#include "engine/core/GameObject.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/tween/components/TweenScale.h"

namespace kesh {

void TouchScaleEffect::ScaleTo(float scale) {
    // Each change takes half the fade time: 0.05 seconds for the default 0.1.
    if (Transform* target = TarTrans()) TweenScale::Begin(target->gameObject(), fade_Time / 2, Vector3{scale, scale, scale});
}

void TouchScaleEffect::OnPointerEnter(PointerEventData&) {
    if (enableEnter && GameInputGate::Controllable()) ScaleTo(enterScale);
}

void TouchScaleEffect::OnPointerExit(PointerEventData&) {
    if (enableEnter || enableClick) ScaleTo(1);
}

void TouchScaleEffect::OnPointerDown(PointerEventData& eventData) {
    if (enableClick && GameInputGate::Controllable() && eventData.button == InputButton::Left) ScaleTo(clickScale);
}

void TouchScaleEffect::OnPointerUp(PointerEventData& eventData) {
    // A release goes to 1 even while the pointer is still over the target, not back to the hover
    // scale.
    if (enableClick && eventData.button == InputButton::Left) ScaleTo(1);
}

}  // namespace kesh

KESH_TYPE(kesh::TouchScaleEffect) {
    using T = kesh::TouchScaleEffect;
    KESH_FIELDS(T, fade_Time, enableEnter, enterScale, enableClick, clickScale, tarTrans);
}
