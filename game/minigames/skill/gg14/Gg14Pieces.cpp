/*
 * Draws the potion puzzle and forwards its clicks; which click is allowed and what it does is left
 * to the game. Lifting moves a piece between its resting height, recorded in OnStart, and a fixed
 * offset above it. Liquid levels in the containers and the flask share one helper that sets or
 * animates the height of an image. The flask also keeps its own running total, while a container
 * shows the count it is given.
 */
#include "game/minigames/skill/gg14/Gg14Pieces.h"

#include <algorithm>

#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/skill/gg14/PotionGame.h"

namespace kesh {
namespace tw = tweenlib;
}

namespace kesh::gg14 {

bool Gg14FirstPointer(const PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    return (data.pointerId == -1 || data.pointerId == 0) && data.button == InputButton::Left;
}

namespace {

// Gives null for a missing component or one whose transform is not a RectTransform, and callers
// then skip the drawing.
RectTransform* Gg14Rect(Component* c) { return c ? dynamic_cast<RectTransform*>(c->transform()) : nullptr; }

void Gg14SetHeight(Image* water, float height, float seconds) {
    RectTransform* rect = Gg14Rect(water);
    if (!rect) return;
    Vector2 size{rect->sizeDelta.x, height};
    // With no duration the size is set at once, which lets OnStart show an empty glass without an
    // animation.
    if (seconds <= 0)
        rect->sizeDelta = size;
    else
        tw::DOSizeDelta(rect, size, seconds);
}

}  // namespace

void Potion::OnStart() {
    BaseObject::OnStart();
    // Lifts are computed from this height rather than the current one, so clicks in the middle of
    // a tween cannot make the potion drift.
    if (RectTransform* rect = Gg14Rect(this)) restY_ = rect->anchoredPosition.y;
}

void Potion::OnPointerClick(PointerEventData& data) {
    if (Gg14FirstPointer(data) && game) game->OnPotionClicked(this);
}

void Potion::SetLifted(bool value) {
    // Repeating the current state starts no new tween.
    if (lifted_ == value) return;
    lifted_ = value;
    if (RectTransform* rect = Gg14Rect(this)) tw::DOAnchorPosY(rect, restY_ + (value ? liftHeight : 0), liftSeconds);
}

void Container::OnStart() {
    BaseObject::OnStart();
    if (RectTransform* rect = Gg14Rect(this)) restY_ = rect->anchoredPosition.y;
    ShowCount(0, Color{1, 1, 1, 1}, 0);
}

void Container::OnPointerClick(PointerEventData& data) {
    if (Gg14FirstPointer(data) && game) game->OnContainerClicked(this);
}

void Container::ShowCount(int count, Color colour, float seconds) {
    shown_ = count;
    if (water) {
        water->color = colour;
        // The height is the filled share of fullHeight: 5 of 10 with a full height of 200 gives
        // 100. The lower bound of 1 prevents a division by zero.
        Gg14SetHeight(water.get(), fullHeight * static_cast<float>(count) / static_cast<float>(std::max(1, maxCount)), seconds);
    }
    if (text) text->SetText(std::to_string(count) + "/" + std::to_string(maxCount));
}

void Container::SetLifted(bool value) {
    if (lifted_ == value) return;
    lifted_ = value;
    if (RectTransform* rect = Gg14Rect(this)) tw::DOAnchorPosY(rect, restY_ + (value ? liftHeight : 0), liftSeconds);
}

void Container::PlayPour(bool towardsRight, float seconds) {
    // The container is lowered as it starts to tilt, which also clears its lifted flag.
    SetLifted(false);
    const float half = seconds / 2;
    // Half the time tilts and half stands up again, so 0.6 seconds gives 0.3 each way. A negative
    // z angle leans to the right.
    tw::DOLocalRotate(transform(), {0, 0, towardsRight ? -pourAngle : pourAngle}, half)->OnComplete([self = Ptr<Container>(this), half] {
        // The container may be gone by the time the first half ends.
        if (self) tw::DOLocalRotate(self->transform(), {0, 0, 0}, half);
    });
}

void GoalPanel::OnAwake() {
    BaseObject::OnAwake();
    // Whatever state the lamps were saved in, they start dark, because IsLit reads the objects'
    // active state.
    for (const auto& lamp : goals)
        if (lamp) lamp->SetActive(false);
}

void GoalPanel::SetGoal(int lamp) {
    if (lamp < 0 || lamp >= static_cast<int>(goals.size())) return;
    if (GameObject* go = goals[static_cast<size_t>(lamp)].get()) go->SetActive(true);
}

bool GoalPanel::IsLit(int lamp) const {
    if (lamp < 0 || lamp >= static_cast<int>(goals.size())) return false;
    const GameObject* go = goals[static_cast<size_t>(lamp)].get();
    // Reads the lamp's own switch, so a lit lamp still counts while the panel around it is hidden.
    return go && go->activeSelf();
}

void Flask::OnStart() {
    BaseObject::OnStart();
    Gg14SetHeight(water.get(), 0, 0);
}

void Flask::Take(int amount, Color colour, float seconds) {
    // The five goal amounts add up to 9 + 6 + 8 + 2 + 4 = 29, the default maxCount, so a complete
    // set fills the flask exactly. The total is kept even when there is no image to draw.
    curCount_ = std::clamp(curCount_ + amount, 0, maxCount);
    if (!water) return;
    // The first potion tints the liquid at once with its own colour; each later one fades it to
    // mixedColor, whatever its colour.
    if (!mixed_) {
        water->color = colour;
        mixed_ = true;
    } else {
        tw::DOColor(water.get(), mixedColor, seconds);
    }
    Gg14SetHeight(water.get(), fullHeight * static_cast<float>(curCount_) / static_cast<float>(std::max(1, maxCount)), seconds);
}

}  // namespace kesh::gg14

KESH_TYPE(kesh::gg14::Potion) { KESH_FIELDS(kesh::gg14::Potion, game, index, liftHeight, liftSeconds); }
KESH_TYPE(kesh::gg14::Container) {
    KESH_FIELDS(kesh::gg14::Container, game, maxCount, water, fullHeight, text, liftHeight, liftSeconds, pourAngle);
}
KESH_TYPE(kesh::gg14::GoalPanel) { KESH_FIELDS(kesh::gg14::GoalPanel, goals); }
KESH_TYPE(kesh::gg14::Flask) { KESH_FIELDS(kesh::gg14::Flask, water, fullHeight, maxCount, mixedColor); }
