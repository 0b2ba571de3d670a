/*
 * Moves one dart on two levels: the holder glides and changes height in the board, while the dart
 * flies inside it on a Bezier tween. Glides and fades are only set up by their calls and then
 * advanced by Update from the time left, so a new call replaces the one under way. Throw raises
 * the flight flag and the drag lock; Return clears the flag but leaves the lock as it is.
 */
#include "game/minigames/skill/drt/Dart.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/minigames/skill/drt/DartTargetPanel.h"
#include "game/minigames/skill/drt/DartsGameController.h"

namespace kesh::drt {

RectTransform* Dart::Holder() {
    if (!holder) holder = Ptr<RectTransform>(dynamic_cast<RectTransform*>(transform()->parent()));
    return holder.get();
}

float Dart::LandingX(float power) const {
    if (!endPos1 || !endPos2) return 0;
    // Linear between the two marks: with endPos2 at -100 and endPos1 at 300, power 25 gives -100 +
    // 400 * 0.25 = 0. Powers outside 0 to 100 are not clamped and land beyond the marks.
    return endPos2->anchoredPosition.x + (endPos1->anchoredPosition.x - endPos2->anchoredPosition.x) * power / 100.f;
}

void Dart::Throw(float power) {
    if (!dartTweenBezier) dartTweenBezier = Ptr<TweenBezier>(GetComponent<TweenBezier>());
    auto* self = dynamic_cast<RectTransform*>(transform());
    // The landing point must be moved first, because the tween's end is read from its position
    // below.
    if (endPos) endPos->anchoredPosition.x = LandingX(power);
    isPlayTween = true;
    DragLock = true;
    if (!dartTweenBezier || !endPos || !self) return;
    dartTweenBezier->start = self->localPosition();
    dartTweenBezier->end = endPos->localPosition();
    dartTweenBezier->ResetToBeginning();
    dartTweenBezier->PlayForward();
}

void Dart::MoveHolderTo(Vector2 to, float seconds) {
    RectTransform* h = Holder();
    if (!h) return;
    // Handled at once, which also keeps Update from dividing by a zero duration.
    if (seconds <= 0) {
        h->anchoredPosition = to;
        moveLeft_ = 0;
        return;
    }
    moveFrom_ = h->anchoredPosition;
    moveTo_ = to;
    moveSeconds_ = moveLeft_ = seconds;
}

void Dart::SetHeight(float y) {
    RectTransform* h = Holder();
    if (!h) return;
    h->anchoredPosition.y = y;
    // Both ends of the glide get the new height, so Update does not pull the holder back. In a
    // glide from (0, 0) to (100, 50), a height of 80 lets x run on to 100 while y stays at 80.
    moveFrom_.y = moveTo_.y = y;
}

void Dart::FadeTo(float alpha, float seconds) {
    if (!image) image = Ptr<Image>(GetComponent<Image>());
    if (!image) return;
    if (seconds <= 0) {
        image->color.a = alpha;
        fadeLeft_ = 0;
        return;
    }
    fadeFrom_ = image->color.a;
    fadeTo_ = alpha;
    fadeSeconds_ = fadeLeft_ = seconds;
}

void Dart::Return() {
    // A tween left enabled could move the dart again after it has been put back.
    if (dartTweenBezier) dartTweenBezier->SetEnabled(false);
    isPlayTween = false;
    if (auto* self = dynamic_cast<RectTransform*>(transform())) self->anchoredPosition = {0, 0};
    // Zero seconds also cancels a glide under way.
    if (DefaultPos) MoveHolderTo(DefaultPos->anchoredPosition, 0);
    if (!image) image = Ptr<Image>(GetComponent<Image>());
    if (image) image->color = Color{1, 1, 1, 1};
    // Otherwise an unfinished fade would overwrite the full alpha on the next Update.
    fadeLeft_ = 0;
}

void Dart::OnBeginDrag(PointerEventData& data) { OnDrag(data); }

void Dart::OnDrag(PointerEventData& data) {
    if (DragLock || !DartsGameController::Accepts(data) || !dartTargetPanel) return;
    dartTargetPanel->OnDartDragged(this, data.position);
}

void Dart::Update() {
    const float dt = Time::deltaTime();
    if (moveLeft_ > 0) {
        moveLeft_ = std::max(0.f, moveLeft_ - dt);
        // The time left is clamped at 0, so the last step has f = 1 and ends exactly on the
        // target.
        float f = 1.f - moveLeft_ / moveSeconds_;
        if (RectTransform* h = Holder()) h->anchoredPosition = moveFrom_ + (moveTo_ - moveFrom_) * f;
    }
    if (fadeLeft_ > 0 && image) {
        fadeLeft_ = std::max(0.f, fadeLeft_ - dt);
        image->color.a = fadeFrom_ + (fadeTo_ - fadeFrom_) * (1.f - fadeLeft_ / fadeSeconds_);
    }
    if (!shadow) return;
    Vector3 at = transform()->localPosition();
    if (isPlayTween) {
        shadow->gameObject()->SetActive(true);
        shadow->anchoredPosition.x = at.x;
        // Full size at height 0, half at 250 and nothing from 500 up; below 0 it grows past full
        // size.
        float s = std::max(0.f, (500.f - at.y) / 500.f);
        shadow->SetLocalScale(Vector3{s, s, s});
    } else {
        shadow->anchoredPosition.x = at.x;
        shadow->gameObject()->SetActive(false);
    }
}

}  // namespace kesh::drt

KESH_TYPE(kesh::drt::Dart) {
    KESH_FIELDS(kesh::drt::Dart, dartTargetPanel, holder, image, dartTweenBezier, endPos, endPos1, endPos2, DefaultPos, downPos, upPos,
                shadow);
}
