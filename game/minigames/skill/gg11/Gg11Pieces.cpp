/*
 * Turns pointer input into calls on the cake game and plays the movements the game asks for. A
 * drag is followed from one pointer at a time, and its width on the screen goes along with each
 * movement. The fruits decide nothing on a click: the game consults its rules and calls back to
 * lift, lower or remove them.
 */
#include "game/minigames/skill/gg11/Gg11Pieces.h"

#include <cmath>

#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/skill/gg11/CakeGame.h"

namespace kesh::gg11 {

namespace tw = tweenlib;

namespace {

bool Gg11FirstPointer(const PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    return (data.pointerId == -1 || data.pointerId == 0) && data.button == InputButton::Left;
}

}  // namespace

float CakeDrag::Width() const {
    // Without an area or a rect of its own the width is 0, which the rules treat as no turn.
    const RectTransform* rect = area ? area.get() : dynamic_cast<const RectTransform*>(transform());
    if (!rect) return 0;
    // The rect's own width at its scale: the same however the area is turned.
    return rect->rect().width * std::abs(rect->lossyScale().x);
}

void CakeDrag::OnBeginDrag(PointerEventData& data) {
    // The first pointer to begin keeps the drag until it ends; -2 can mean none because the mouse
    // already uses -1.
    if (Gg11FirstPointer(data) && dragging_ == -2) dragging_ = data.pointerId;
}

void CakeDrag::OnDrag(PointerEventData& data) {
    if (data.pointerId != dragging_ || !game) return;
    game->Turn(data.delta.x, Width(), speed);
}

void CakeDrag::OnEndDrag(PointerEventData& data) {
    if (data.pointerId == dragging_) dragging_ = -2;
}

void Fruit::OnPointerClick(PointerEventData& data) {
    if (Gg11FirstPointer(data) && game) game->OnFruitClicked(this);
}

void Fruit::TweenUp(float distance) {
    up_ = true;
    // The lift is measured in world space, while TweenDown returns to the local origin, so a
    // fruit's resting place is its parent's position.
    Vector3 to = transform()->position();
    to.y += distance;
    tw::DOMove(transform(), to, time)->SetEase(tweenlib::Ease::OutSine);
}

void Fruit::TweenDown() {
    // Lowering is asked of all fruits at once, so those already down must not start a tween.
    if (!up_) return;
    up_ = false;
    tw::DOLocalMove(transform(), {0, 0, 0}, time);
}

void PoisonousFruit::OnPointerClick(PointerEventData& data) {
    if (Gg11FirstPointer(data) && game) game->OnPoisonClicked(this);
}

void PoisonousFruit::PlayRemove() {
    if (parent) transform()->SetParent(parent.get(), true);
    // The game hears of the removal only after the shrink has ended and the fruit is switched off,
    // so the win waits for the last animation.
    tw::DOScale(transform(), 0.0f, animSeconds)->OnComplete([self = Ptr<PoisonousFruit>(this)] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        if (self->game) self->game->OnPoisonGone(self.get());
    });
}

}  // namespace kesh::gg11

KESH_TYPE(kesh::gg11::CakeDrag) { KESH_FIELDS(kesh::gg11::CakeDrag, area, game, speed); }
KESH_TYPE(kesh::gg11::Fruit) { KESH_FIELDS(kesh::gg11::Fruit, game, time); }
KESH_TYPE(kesh::gg11::PoisonousFruit) { KESH_FIELDS(kesh::gg11::PoisonousFruit, game, parent, animSeconds); }
