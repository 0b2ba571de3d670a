/*
 * Gathers pointer events from the buttons into four key records that the character copies through
 * Fill. The down and up flags are cleared in LateUpdate, after the character's Update has had its
 * chance to read them, while hold stays until the button is released. Each JoyButton writes its
 * record through Record and remembers which pointer pressed it.
 */
#include "game/minigames/skill/gb31/Controls.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace kesh::gb31 {

void Controls::Awake() {
    if (!group) group = Ptr<CanvasGroup>(GetComponent<CanvasGroup>());
}

void Controls::LateUpdate() {
    if (!isEnable) return;
    for (Gb31Key* k : {&jump_, &crouch_, &left_, &right_}) k->down = k->up = false;
}

Gb31Key& Controls::Record(Gb31Button button) {
    switch (button) {
    case Gb31Button::Crouch: return crouch_;
    case Gb31Button::Left: return left_;
    case Gb31Button::Right: return right_;
    case Gb31Button::Jump: break;
    }
    // Jump and any value outside the enum end here, so the returned reference is always valid.
    return jump_;
}

void Controls::Fill(Gb31Keys& keys) const {
    keys.jumpUi = jump_;
    keys.crouchUi = crouch_;
    keys.leftUi = left_;
    keys.rightUi = right_;
}

void Controls::InDialog() {
    // Cleared before the group check, so the records empty even when no group is set.
    jump_ = crouch_ = left_ = right_ = {};
    if (!group) return;
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
}

void JoyButton::Awake() {
    if (!bg) bg = Ptr<Image>(GetComponent<Image>());
    if (bg) originColor_ = bg->color;
}

void JoyButton::Update() {
    // Pressed at 1.00 with a delay of 0.02, the hold flag rises in the first frame past 1.02; a
    // shorter tap gives only down and up.
    if (isDown_ && controls && Time::time() - lastDownTime_ > delay) controls->Record(joyType).hold = true;
}

void JoyButton::OnPointerDown(PointerEventData& e) {
    // A finger, or the mouse's left button; a second pointer on a pressed button is ignored.
    if (isDown_ || e.button != InputButton::Left || !controls) return;
    isDown_ = true;
    pointer_ = e.pointerId;
    lastDownTime_ = Time::time();
    controls->Record(joyType).down = true;
    if (bg) bg->color = pointerColor;
}

void JoyButton::OnPointerUp(PointerEventData& e) {
    // Lifting a different finger must not end this press.
    if (!isDown_ || e.pointerId != pointer_) return;
    Release(true);
}

void JoyButton::OnPointerExit(PointerEventData& e) {
    if (!isDown_ || e.pointerId != pointer_) return;
    Release(false);
}

void JoyButton::Release(bool up) {
    // OnDisable calls this without checking for a press; the guard keeps it from clearing a record
    // the button is not holding.
    if (!isDown_) return;
    isDown_ = false;
    if (controls) {
        Gb31Key& k = controls->Record(joyType);
        k.hold = false;
        if (up) k.up = true;
    }
    if (bg) bg->color = originColor_;
}

}  // namespace kesh::gb31

KESH_TYPE(kesh::gb31::Controls) { KESH_FIELDS(kesh::gb31::Controls, group); }
KESH_TYPE(kesh::gb31::JoyButton) { KESH_FIELDS(kesh::gb31::JoyButton, controls, joyType, delay, bg, pointerColor); }
